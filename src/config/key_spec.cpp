#include "config/key_spec.h"

#include <algorithm>

namespace plinth {
namespace {

struct KeyName {
    const wchar_t* name;
    WORD key;
};

// Digits, Insert, Delete and the page keys have no names.
constexpr KeyName kKeyNames[] = {
    {L"SPACE", VK_SPACE}, {L"Tab", VK_TAB},   {L"<-", VK_BACK},     {L"Enter", VK_RETURN}, {L"ESC", VK_ESCAPE},
    {L"Home", VK_HOME},   {L"End", VK_END},   {L"Pause", VK_PAUSE}, {L"Print", VK_PRINT},  {L"Down", VK_DOWN},
    {L"Up", VK_UP},       {L"Left", VK_LEFT}, {L"Right", VK_RIGHT}, {L"F1", VK_F1},        {L"F2", VK_F2},
    {L"F3", VK_F3},       {L"F4", VK_F4},     {L"F5", VK_F5},       {L"F6", VK_F6},        {L"F7", VK_F7},
    {L"F8", VK_F8},       {L"F9", VK_F9},     {L"F10", VK_F10},     {L"F11", VK_F11},      {L"F12", VK_F12},
    {L"F13", VK_F13},     {L"A", 'A'},        {L"B", 'B'},          {L"C", 'C'},           {L"D", 'D'},
    {L"E", 'E'},          {L"F", 'F'},        {L"G", 'G'},          {L"H", 'H'},           {L"I", 'I'},
    {L"J", 'J'},          {L"K", 'K'},        {L"L", 'L'},          {L"M", 'M'},           {L"N", 'N'},
    {L"O", 'O'},          {L"P", 'P'},        {L"Q", 'Q'},          {L"R", 'R'},           {L"S", 'S'},
    {L"T", 'T'},          {L"U", 'U'},        {L"V", 'V'},          {L"W", 'W'},           {L"X", 'X'},
    {L"Y", 'Y'},          {L"Z", 'Z'},
};
static_assert(std::size(kKeyNames) == 52);

} // namespace

tagKeyCombination ParseKeySpec(std::wstring_view text) {
    tagKeyCombination keys{};
    while (const auto halves = util::SplitOnce(text, L"+")) {
        // Each token names one modifier at most. The empty one shortens "Ctrl" too, so "+F9" is Ctrl+F9.
        const auto shortens = [&](std::wstring_view modifier) {
            return util::StartsWithNoCase(modifier, halves->before);
        };
        if (shortens(L"Ctrl"))
            keys.ctrl = TRUE;
        else if (shortens(L"Alt"))
            keys.alt = TRUE;
        else if (shortens(L"Shift"))
            keys.shift = TRUE;
        text = halves->after;
    }

    const KeyName* row =
        std::ranges::find_if(kKeyNames, [&](const KeyName& each) { return util::EqualsNoCase(each.name, text); });
    if (row != std::end(kKeyNames))
        keys.key = row->key;
    return keys;
}

} // namespace plinth
