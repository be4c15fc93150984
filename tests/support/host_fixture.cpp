#include "support/host_fixture.h"

#include "frame/settings.h"
#include "helpers/commodity_text.h"

#include <util/code_page.h>

namespace host {

void PrintTo(const Message& message, std::ostream* out) {
    *out << std::hex << std::showbase << '{' << message.message << ", " << message.wParam << ", " << message.lParam
         << '}';
}

} // namespace host

namespace test {

HostTest::HostTest() = default;
HostTest::~HostTest() = default;

std::wstring TextOf(const tagYCommodityReference& key) {
    return plinth::CommodityName(&host::table<_IDataInterface>, key);
}

Texts HostTest::Members(WORD blockId) {
    Texts texts;
    for (const tagYCommodityReference& key : blocks.Find(blockId)->members)
        texts.push_back(TextOf(key));
    return texts;
}

void HostTest::NoteKeyTexts() {
    sample.Spy<&_IDataInterface::MarketFromText>([this](BYTE*, const wchar_t* text) { keyTexts.push_back(text); });
    sample.Spy<&_IDataInterface::SetCodeTextEx>(
        [this](tagYCommodityReference*, const wchar_t* code) { keyTexts.push_back(code); });
    sample.Spy<&_IDataInterface::SetCodeText>(
        [this](tagYCommodityReference*, const char* code) { keyTexts.push_back(C2T(code)); });
}

std::vector<std::string> HostTest::CallsAmong(std::initializer_list<std::string_view> slots) {
    std::vector<std::string> called;
    std::ranges::copy_if(sample.Calls(), std::back_inserter(called),
                         [&](const std::string& name) { return std::ranges::find(slots, name) != slots.end(); });
    return called;
}

void HostTest::Set(const wchar_t* section, const wchar_t* key, const std::wstring& value, DWORD type,
                   const wchar_t* name) {
    ASSERT_EQ(sample.Config().pIni->WriteLongString(section, key, value.c_str(), name, type), OBJR_OK);
}

std::wstring HostTest::Setting(const wchar_t* section, const wchar_t* key, DWORD type) {
    return plinth::ReadSettingText(&sample.Config(), section, key, type, 16384);
}

void HostTest::SetColor(DWORD id, COLORREF color, const wchar_t* pageName) {
    Set(L"ColorCfg", L"CurColorType", L"test", CFGTYPE_GLOBAL);
    Set(L"color_test", std::to_wstring(id).c_str(),
        util::Format(L"%d,%d,%d", GetRValue(color), GetGValue(color), GetBValue(color)),
        pageName ? CFGTYPE_PAGEEX : CFGTYPE_GLOBAL, pageName);
}

} // namespace test
