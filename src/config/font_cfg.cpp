#include "config/font_cfg.h"

#include "config/schemes.h"

#include <plinth/helpers/strings.h>

#include <util/fixed_text.h>
#include <util/font.h>
#include <util/text.h>

using plinth::KeyOfId;
using plinth::ReadSettingText;

namespace {

constexpr wchar_t kListSection[] = L"FontCfg";
constexpr wchar_t kCurrentSchemeKey[] = L"CurFontType";
constexpr wchar_t kSelfSection[] = L"font_self";
constexpr DWORD kSchemeRecordRoom = std::extent_v<decltype(tagFontScheme::name)>;
// A listed name is read one character shorter than the current one, so a name of 31 characters never matches.
constexpr DWORD kListedNameRoom = kSchemeRecordRoom - 1;
constexpr DWORD kCurrentNameRoom = 100;
constexpr DWORD kDescriptionRoom = 1000;

struct BuiltInFont {
    DWORD id;
    const wchar_t* face;
    float points;
    LONG weight = FW_DONTCARE;
};

constexpr BuiltInFont kBuiltInFonts[] = {
    {2001, L"宋体", 9},
    {2020, L"宋体", 12},
    {2021, L"宋体", 10.5},
    {2022, L"宋体", 9},
    {2023, L"宋体", 9, FW_BOLD},
    {2040, L"楷体_GB2312", 14},
    {2041, L"楷体_GB2312", 15},
    {2060, L"Microsoft Sans Serif", 8},
    {2080, L"tahoma", 8},
    {2081, L"tahoma", 8, FW_BOLD},
    {2100, L"Arial", 14},
    {2101, L"Arial", 14, FW_BOLD},
    {2102, L"Arial", 12, FW_BOLD},
    {2140, L"Sylfaen", 14},
    {2141, L"Sylfaen", 12},
    {2150, L"Microsoft YaHei", 9},
    {2151, L"Microsoft YaHei", 9, FW_BOLD},
    {2152, L"Microsoft YaHei", 10.5},
    {2153, L"Microsoft YaHei", 12},
};
constexpr BuiltInFont kAnyOtherFont{0, L"System", 10};

// "face,points,weight,character set". Missing fields are empty.
class Description {
public:
    explicit Description(std::wstring text) { splitStringW(text.data(), &m_fields, L','); }

    bool IsComplete() const { return m_fields.count >= kFieldCount; }

    tagYFontDes ToFontDes() const {
        tagYFontDes font{.points = std::wcstof(m_fields.items[kPoints], nullptr),
                         .weight = Number(kWeight),
                         .charSet = static_cast<BYTE>(Number(kCharSet))};
        util::CopyCut(font.faceName, m_fields.items[kFace]);
        return font;
    }

    // Callers expect the height in whole points, not in logical units.
    void Fill(LOGFONTW& font) const {
        util::CopyCut(font.lfFaceName, m_fields.items[kFace]);
        font.lfHeight = Number(kPoints);
        font.lfWeight = Number(kWeight);
        font.lfCharSet = static_cast<BYTE>(Number(kCharSet));
    }

private:
    enum Field { kFace, kPoints, kWeight, kCharSet, kFieldCount };

    long Number(Field field) const { return YK_wtol(m_fields.items[field]); }

    MAINDTLW m_fields{};
};

} // namespace

void CFontCfg::Init() {
    m_schemes.clear();
    m_currentScheme = 0;
    const std::wstring current =
        ReadSettingText(m_config, kListSection, kCurrentSchemeKey, CFGTYPE_GLOBAL, kSchemeRecordRoom);
    m_schemes.resize(plinth::ReadListLength(m_config, kListSection, L"FontTypeCount"));
    for (long index = 0; index < std::ssize(m_schemes); ++index) {
        const std::wstring key = util::Format(L"FontType%02d", index + 1);
        const std::wstring name = ReadSettingText(m_config, kListSection, key.c_str(), CFGTYPE_GLOBAL, kListedNameRoom);
        util::CopyCut(m_schemes[index].name, name);
        if (name == current)
            m_currentScheme = index;
    }
}

bool CFontCfg::SetCurSchemeId(long index) {
    if (index < 0 || index >= std::ssize(m_schemes))
        return false;
    m_currentScheme = index;
    plinth::HostCall(plinth::IniOf(m_config), &_IIniFuncs::WriteLongString, kListSection, kCurrentSchemeKey,
                     m_schemes[index].name, nullptr, CFGTYPE_GLOBAL);
    return true;
}

std::wstring CFontCfg::FindDescription(const std::wstring& scheme, DWORD id, const wchar_t* name) const {
    if (scheme.empty())
        return {};
    const auto readFrom = [&](const std::wstring& section) {
        return ReadSettingText(m_config, section.c_str(), KeyOfId(id).c_str(), CFGTYPE_PAGE, kDescriptionRoom, L"",
                               name);
    };
    const std::wstring forLanguage = readFrom(util::Format(L"font_%s_%d", scheme.c_str(), m_language));
    return forLanguage.empty() ? readFrom(L"font_" + scheme) : forLanguage;
}

bool CFontCfg::GetLogFont(DWORD id, LOGFONTW& font, const wchar_t* name) const {
    const std::wstring scheme =
        ReadSettingText(m_config, kListSection, kCurrentSchemeKey, CFGTYPE_GLOBAL, kCurrentNameRoom);
    const std::wstring text = FindDescription(scheme, id, name);
    if (text.empty())
        return false;
    Description(text).Fill(font);

    constexpr LONG kSystemFontPoints = 12; // a raster font, which comes in this size only
    if (util::StartsWithNoCase(font.lfFaceName, L"system"))
        font.lfHeight = kSystemFontPoints;
    return true;
}

HFONT CFontCfg::CreateFont(DWORD id, DWORD defaultId, const wchar_t* name) const {
    // Here, but not in GetLogFont, a page may choose a scheme of its own.
    const std::wstring scheme =
        ReadSettingText(m_config, kListSection, kCurrentSchemeKey, CFGTYPE_PAGE, kCurrentNameRoom, L"", name);
    const Description description(FindDescription(scheme, id, name));
    return description.IsComplete() ? Y_CreateFont(description.ToFontDes()) : CreateDefaultFont(defaultId);
}

HFONT CFontCfg::CreateDefaultFont(DWORD id) {
    const BuiltInFont* row = std::ranges::find(kBuiltInFonts, id, &BuiltInFont::id);
    const BuiltInFont& builtIn = row == std::end(kBuiltInFonts) ? kAnyOtherFont : *row;
    tagYFontDes font{.points = builtIn.points, .weight = builtIn.weight, .charSet = DEFAULT_CHARSET};
    util::CopyCut(font.faceName, builtIn.face);
    return Y_CreateFont(font);
}

void CFontCfg::GetSelfFont(DWORD id, LOGFONTW& font) const {
    const std::wstring text =
        ReadSettingText(m_config, kSelfSection, KeyOfId(id).c_str(), CFGTYPE_GLOBAL, kDescriptionRoom);
    if (!text.empty())
        Description(text).Fill(font);
}

void CFontCfg::WriteSelfFont(DWORD id, const LOGFONTW& font) const {
    const std::wstring face(util::Cut(util::FieldText(font.lfFaceName), LF_FACESIZE - 1));
    const std::wstring text = util::Format(L"%s,%d,%d,%d", face.c_str(), font.lfHeight, font.lfWeight, font.lfCharSet);
    plinth::HostCall(plinth::IniOf(m_config), &_IIniFuncs::WriteLongString, kSelfSection, KeyOfId(id).c_str(),
                     text.c_str(), nullptr, CFGTYPE_GLOBAL);
}
