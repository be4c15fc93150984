// The keywords that the dispatcher answers itself, unseen by the notify window.
#include "frame/settings.h"
#include "webbridge/keywords.h"
#include "webbridge/page_call.h"

#include <plinth/helpers.h>
#include <plinth/host/client_info.h>

#include <classlib/wnd.h>
#include <util/fixed_text.h>
#include <util/message_box.h>
#include <util/pinyin.h>

using namespace plinth;

namespace {

constexpr DWORD kColorIdAccent = 2;

// The colours that pages may ask for, with their defaults.
constexpr std::pair<DWORD, COLORREF> kPageColors[] = {
    {COLORID_BACKGROUND, RGB(0x00, 0x00, 0x00)}, {kColorIdAccent, RGB(0x00, 0x00, 0xA8)},
    {COLORID_UP, RGB(0xFF, 0x50, 0x50)},         {COLORID_FLAT, RGB(0xFF, 0xFF, 0xFF)},
    {COLORID_DOWN, RGB(0x54, 0xFC, 0x54)},
};

// Only the first line break becomes a blank; the rest reaches the host as the page wrote it.
std::wstring Goto(const _IMarketIntra& main, std::wstring command, std::wstring_view target) {
    if (const auto halves = util::SplitOnce(target, kLineBreak))
        command.append(halves->before).append(L" ").append(halves->after);
    else
        command.append(target);
    HostCall(SubTable(&main, &_IMarketIntra::pCommand), &_ICommandFuncs::ExecCommand, command.c_str());
    return {};
}

std::optional<std::wstring> PinyinItem(wchar_t character) {
    const auto letter = character <= UCHAR_MAX ? character : CYKMatchCH::GetFirstPinYin(character);
    const auto position = CYKMatchCH::GetPosPinYin(character);
    return letter && position ? std::optional(util::Format(L"%c,%05d", *letter, *position)) : std::nullopt;
}

} // namespace

std::wstring WebKeywords::Color(CWebProcess&, const Tables& tables, const Arguments& arguments) {
    const auto wanted = static_cast<DWORD>(YK_wtol(arguments.a1));
    for (const auto& [id, fallback] : kPageColors) {
        if (id != wanted)
            continue;
        const COLORREF color = ReadColor(tables.config, id, fallback);
        return util::Format(L"%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    }
    return {};
}

std::wstring WebKeywords::SuitUrl(CWebProcess&, const Tables& tables, const Arguments& arguments) {
    tagSuiteUrl record{};
    if (util::CopyWhole(record.name, arguments.a1))
        HostCall(tables.data, &_IDataInterface::DoInfoCmd, INFOCMD_SUITE_URL, &record);
    return std::wstring(util::FieldText(record.url));
}

std::wstring WebKeywords::CharInfo(CWebProcess&, const Tables&, const Arguments& arguments) {
    wchar_t items[256];
    return CWebProcess::GetCharInfo(arguments.a1, items, std::size(items)) ? items : L"";
}

bool CWebProcess::GetCharInfo(const wchar_t* text, wchar_t* out, int room) {
    if (!out || room <= 0)
        return false;
    std::wstring items;
    for (const wchar_t character : util::ViewOf(text)) {
        const auto item = PinyinItem(character);
        if (!item)
            continue;
        // The separator and the terminator need room too.
        if (std::ssize(items) + std::ssize(*item) + 2 > room)
            break;
        items.append(items.empty() ? L"" : L"|").append(*item);
    }
    return util::CopyCut({out, static_cast<size_t>(room)}, items) > 0;
}

std::wstring WebKeywords::GotoWorkTable(CWebProcess&, const Tables& tables, const Arguments& arguments) {
    return Goto(*tables.main, L"S_WT_Goto ", arguments.a1);
}

std::wstring WebKeywords::GotoView(CWebProcess&, const Tables& tables, const Arguments& arguments) {
    return Goto(*tables.main, L"S_View_Goto ", arguments.a1);
}

std::wstring WebKeywords::ShowMessageBox(CWebProcess& process, const Tables&, const Arguments& arguments) {
    enum { kText, kCaption, kStyle, kLineCount };
    const auto lines = SplitLines(util::ViewOf(arguments.a1));
    if (lines.size() != kLineCount)
        return {};
    return std::to_wstring(YkMessageBox(SafeHwnd(process.Owner()), lines[kText].c_str(), lines[kCaption].c_str(),
                                        static_cast<UINT>(YK_wtol(lines[kStyle]))));
}

std::wstring WebKeywords::LogOperation(CWebProcess&, const Tables&, const Arguments& arguments) {
    enum { kCode, kText, kLineCount };
    const auto lines = SplitLines(util::ViewOf(arguments.a1));
    if (lines.size() == kLineCount)
        WriteOPLog(lines[kCode].c_str(), lines[kText].c_str());
    return {};
}

std::wstring WebKeywords::SetPageTimer(CWebProcess& process, const Tables&, const Arguments& arguments) {
    enum { kStop, kStart };
    constexpr size_t kLongestField = 15;
    constexpr unsigned kMillisecondsPerSecond = 1000;

    const auto fields = util::SplitOnce(arguments.a1, L"\r");
    if (!fields)
        return {};
    const std::wstring_view flagText = fields->after.substr(fields->after.empty() ? 0 : 1);
    const long seconds = YK_wtol(fields->before.substr(0, kLongestField));
    const long flag = YK_wtol(flagText.substr(0, kLongestField));
    if (flag == kStop) {
        process.StopTimer(process.m_pageTimer);
    } else if (flag == kStart && arguments.a2) {
        process.m_pageTimerCall = {.second = arguments.a2, .third = std::wstring(util::ViewOf(arguments.a3))};
        // Whatever the page asks, in the host's unsigned milliseconds, so that a negative interval wraps.
        process.RestartTimer(process.m_pageTimer, static_cast<unsigned>(seconds) * kMillisecondsPerSecond);
    }
    return {};
}
