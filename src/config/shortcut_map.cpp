// The one place where config calls upwards: to the function objects' service pointer and to the name converter.
#include <plinth/config/shortcut_map.h>

#include "config/key_spec.h"
#include "config/schemes.h"
#include "frame/load_order.h"

#include <plinth/funcobj/function_obj_ex.h>
#include <plinth/views/name_id_converter.h>
#include <util/fixed_text.h>

using plinth::ParseKeySpec;
using util::ViewOf;

namespace {

constexpr wchar_t kListSection[] = L"SHORTCUT";
constexpr wchar_t kActiveKey[] = L"Active";
constexpr wchar_t kHotKeys[] = L"HOTKEY";
constexpr wchar_t kMenu[] = L"MENU";
constexpr wchar_t kSmartKB[] = L"SMARTKB";
constexpr DWORD kTextRoom = 256;

[[gnu::init_priority(plinth::load_order::kShortcuts)]] CYKShortcutMap g_shortcutMap;

// Null while the service or its ini table is missing, or cannot read the list of styles.
const _IConfigFuncs* Config() {
    const _IConfigFuncs* config = CFunctionObjEx::m_pIConfig;
    return plinth::Offers(plinth::IniOf(config), &_IIniFuncs::GetLongInt) ? config : nullptr;
}

std::wstring ReadText(const std::wstring& section, const std::wstring& key, const wchar_t* fallback = L"") {
    return plinth::ReadSettingText(Config(), section.c_str(), key.c_str(), CFGTYPE_GLOBAL, kTextRoom, fallback);
}

util::TextHalves TakeField(std::wstring_view line) {
    return util::SplitOnce(line, L",").value_or(util::TextHalves{line, {}});
}

struct LineFields {
    std::wstring_view object;
    std::wstring_view second;
    std::wstring_view rest;
};

// "object,second,rest": the rest keeps its commas. The lines were always scanned field by field, so an empty field
// ends the scan, and it and the fields after it are empty: ",Zoom,note" files nothing under "Zoom".
LineFields SplitLine(std::wstring_view line) {
    const util::TextHalves object = TakeField(line);
    if (object.before.empty())
        return {};
    const util::TextHalves second = TakeField(object.after);
    if (second.before.empty())
        return {.object = object.before};
    return {object.before, second.before, second.after};
}

// Calls `take(objectId, second, rest)` for each numbered line "object name,second,rest" of the section.
template <class Take>
void ForEachLine(const std::wstring& section, const wchar_t* keyPrefix, Take take) {
    const int count = plinth::ReadListLength(Config(), section.c_str(), L"Count");
    for (int number = 1; number <= count; ++number) {
        const std::wstring line = ReadText(section, keyPrefix + std::to_wstring(number));
        const LineFields fields = SplitLine(line);
        DWORD objectId = 0;
        CYNameIDConverter::ObjStr2ID(std::wstring(fields.object).c_str(), objectId);
        take(objectId, fields.second, fields.rest);
    }
}

long CopyOut(std::wstring_view source, wchar_t* text, int room) {
    if (!text || room <= 0)
        return OBJR_BADARG;
    util::CopyCut({text, static_cast<size_t>(room)}, source);
    return OBJR_OK;
}

template <class Map>
const typename Map::mapped_type& FindOrEmpty(const Map& map, const typename Map::key_type& key) {
    static const typename Map::mapped_type kEmpty;
    const auto found = map.find(key);
    return found == map.end() ? kEmpty : found->second;
}

const tagMenuShortcut* FindMenuItem(const std::vector<tagMenuShortcut>& items, std::wstring_view name) {
    name = util::Cut(name, std::extent_v<decltype(tagMenuShortcut::name)> - 1);
    const auto item =
        std::ranges::find_if(items, [&](const tagMenuShortcut& each) { return util::EqualsNoCase(each.name, name); });
    return item == items.end() ? nullptr : &*item;
}

// Replaces the keys pressed with the program keys of the first record whose style keys fit them.
template <class Record, class Fits>
void Translate(const std::vector<Record>& records, Fits fits, WORD& key, BOOL& ctrl, BOOL& alt, BOOL& shift) {
    const auto match = std::ranges::find_if(records, [&](const Record& record) {
        const tagKeyCombination& style = record.style;
        return style.key != 0 && record.program.key != 0 && style.key == key && fits(ctrl, style.ctrl) &&
               fits(alt, style.alt) && fits(shift, style.shift);
    });
    if (match == records.end())
        return;
    key = match->program.key;
    ctrl = match->program.ctrl;
    alt = match->program.alt;
    shift = match->program.shift;
}

} // namespace

CYKShortcutMap* CYKShortcutMap::m_pShortcut = &g_shortcutMap;

bool CYKShortcutMap::_Inner_Initialize() {
    if (!m_styles.empty())
        return true;
    if (!_Inner_Initialize_Style())
        return false;
    _Inner_Initialize_SHT();
    return true;
}

bool CYKShortcutMap::_Inner_Initialize_Style() {
    m_styles.clear();
    m_currentStyle = kNoStyle;
    if (!Config())
        return false;

    const int count = plinth::ReadListLength(Config(), kListSection, L"Count");
    if (count == 0)
        return true;
    for (int number = 1; number <= count; ++number) {
        tagShortcutStyle& style = m_styles.emplace_back();
        util::CopyCut(style.name, ReadText(kListSection, util::Format(L"ShortcutName%d", number)));
        util::CopyCut(style.displayName, ReadText(kListSection, util::Format(L"ShortcutDispName%d", number)));
    }
    m_currentStyle = IndexOfNumber(plinth::ReadSettingInt(Config(), kListSection, kActiveKey, CFGTYPE_GLOBAL));
    return true;
}

void CYKShortcutMap::_Inner_Initialize_SHT() {
    ClearDefinitions();
    if (m_currentStyle == kNoStyle)
        return;

    ForEachLine(StyleSection(kHotKeys), kHotKeys, [&](DWORD objectId, auto programKeys, auto styleKeys) {
        m_hotKeys[objectId].push_back({ParseKeySpec(programKeys), ParseKeySpec(styleKeys)});
    });
    m_matchSpec = StyleText(kSmartKB, L"MATCHSPEC");
    ForEachLine(StyleSection(kSmartKB), L"Note",
                [&](DWORD objectId, auto name, auto note) { m_notes[objectId][std::wstring(name)] = note; });
}

void CYKShortcutMap::ClearDefinitions() {
    m_menuShortcuts.clear();
    m_hotKeys.clear();
    m_noteCache.clear();
    m_notes.clear();
    m_matchSpec.clear();
}

int CYKShortcutMap::IndexOfNumber(long number) const {
    return number >= 1 && number <= std::ssize(m_styles) ? number - 1 : kNoStyle;
}

std::wstring CYKShortcutMap::StyleSection(const wchar_t* kind) const {
    return util::Format(L"%s_%s_%s", kListSection, m_styles[m_currentStyle].name, kind);
}

std::wstring CYKShortcutMap::StyleText(const wchar_t* kind, const wchar_t* key) const {
    return m_currentStyle == kNoStyle ? L"" : ReadText(StyleSection(kind), key);
}

long CYKShortcutMap::SetCurShortKeyStyle(int number) {
    if (!_Inner_Initialize() || !Config())
        return OBJR_ERROR;
    m_currentStyle = IndexOfNumber(number);
    plinth::HostCall(plinth::IniOf(Config()), &_IIniFuncs::WriteLongInt, kListSection, kActiveKey, m_currentStyle + 1,
                     nullptr, CFGTYPE_GLOBAL);
    _Inner_Initialize_SHT();
    return OBJR_OK;
}

long CYKShortcutMap::SetCurShortKeyStyle(const wchar_t* name) {
    if (!_Inner_Initialize())
        return OBJR_ERROR;
    const auto style = std::ranges::find_if(
        m_styles, [&](const tagShortcutStyle& each) { return name && util::EqualsNoCase(each.name, name); });
    return SetCurShortKeyStyle(style == m_styles.end() ? 0 : static_cast<int>(style - m_styles.begin()) + 1);
}

long CYKShortcutMap::GetCurShortKeyStyle(int& number) {
    if (!_Inner_Initialize())
        return OBJR_ERROR;
    number = m_currentStyle + 1;
    return OBJR_OK;
}

long CYKShortcutMap::GetCurShortKeyStyle(tagShortcutStyle& style) {
    if (!_Inner_Initialize() || m_currentStyle == kNoStyle)
        return OBJR_ERROR;
    style = m_styles[m_currentStyle];
    return OBJR_OK;
}

long CYKShortcutMap::GetShortKeyStyleList(std::vector<tagShortcutStyle>& styles) {
    if (!_Inner_Initialize())
        return OBJR_ERROR;
    styles = m_styles;
    return OBJR_OK;
}

long CYKShortcutMap::AddShortKey(CFunctionObj* object, const wchar_t* name, BOOL hasKeys) {
    if (!_Inner_Initialize())
        return OBJR_ERROR;
    if (!name)
        return OBJR_BADARG;
    std::vector<tagMenuShortcut>& items = m_menuShortcuts[object];
    if (FindMenuItem(items, name))
        return OBJR_OK;
    if (!Config())
        return OBJR_ERROR;
    const std::wstring styleText = StyleText(kMenu, name);
    if (styleText.empty())
        return OBJR_OK;

    tagMenuShortcut& item = items.emplace_back(tagMenuShortcut{.hasKeys = hasKeys});
    util::CopyCut(item.name, name);
    util::CopyCut(item.styleText, styleText);
    // Without keys both combinations stay zero, and so never match.
    if (hasKeys) {
        item.program = ParseKeySpec(name);
        item.style = ParseKeySpec(styleText);
    }
    return OBJR_OK;
}

long CYKShortcutMap::RemoveShortKeyList(CFunctionObj* object) {
    if (!_Inner_Initialize())
        return OBJR_ERROR;
    m_menuShortcuts.erase(object);
    return OBJR_OK;
}

long CYKShortcutMap::ShortKeyS2Y(CFunctionObj* object, WORD& key, BOOL& ctrl, BOOL& alt, BOOL& shift) {
    if (!_Inner_Initialize())
        return OBJR_ERROR;
    // Users rely on a plain F5 reaching the item for Ctrl+F5.
    const auto fits = [](bool pressed, bool wanted) { return !pressed || wanted; };
    if (object)
        Translate(FindOrEmpty(m_menuShortcuts, object), fits, key, ctrl, alt, shift);
    return OBJR_OK;
}

long CYKShortcutMap::ShortKeyY2S(CFunctionObj* object, const wchar_t* name, wchar_t* text, int room) {
    if (!_Inner_Initialize() || !object)
        return OBJR_ERROR;
    const tagMenuShortcut* item = FindMenuItem(FindOrEmpty(m_menuShortcuts, object), ViewOf(name));
    return item ? CopyOut(item->styleText, text, room) : OBJR_ERROR;
}

long CYKShortcutMap::HotKeyS2Y(DWORD objectId, WORD& key, BOOL& ctrl, BOOL& alt, BOOL& shift) {
    if (!_Inner_Initialize())
        return OBJR_ERROR;
    Translate(FindOrEmpty(m_hotKeys, objectId), std::equal_to<bool>(), key, ctrl, alt, shift);
    return OBJR_OK;
}

long CYKShortcutMap::SmartKBY2S(DWORD objectId, const wchar_t* name, wchar_t* text, int room) {
    if (!_Inner_Initialize() || !name)
        return OBJR_ERROR;
    const Notes& notes = FindOrEmpty(m_notes, objectId);
    const auto note = notes.find(name);
    return note == notes.end() ? OBJR_ERROR : CopyOut(note->second, text, room);
}

long CYKShortcutMap::SmartKBY2S(CFunctionObj*, const wchar_t* key, wchar_t* text, int room) {
    if (!_Inner_Initialize())
        return OBJR_ERROR;
    if (!key)
        return OBJR_BADARG;
    auto cached = m_noteCache.find(key);
    if (cached == m_noteCache.end()) {
        // The key is the default of the read, so a note that is absent is the key cut like any note, while one that
        // is empty is the whole key.
        const std::wstring note = m_currentStyle == kNoStyle ? L"" : ReadText(StyleSection(kSmartKB), key, key);
        cached = m_noteCache.emplace(key, note.empty() ? key : note).first;
    }
    return CopyOut(cached->second, text, room);
}

long CYKShortcutMap::SmartKBMatchSpec(DWORD, wchar_t* text, int room) {
    return _Inner_Initialize() ? CopyOut(m_matchSpec, text, room) : OBJR_ERROR;
}

long CYKShortcutMap::MenuY2S(DWORD, const wchar_t*, wchar_t*, int) {
    _Inner_Initialize();
    return OBJR_ERROR;
}

long CYKShortcutMap::Clear() {
    m_styles.clear();
    m_currentStyle = kNoStyle;
    ClearDefinitions();
    return OBJR_OK;
}
