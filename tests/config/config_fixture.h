// The configuration service over scratch folders with Chinese names. It needs no host.
#pragma once

#include "support/scratch.h"

#include <plinth/config.h>
#include <plinth/frame.h>
#include <util/code_page.h>

#include <gtest/gtest.h>

namespace test {

class ConfigTest : public testing::Test {
protected:
    static constexpr wchar_t kPage[] = L"行情";
    static constexpr wchar_t kAbsent[] = L"(absent)";

    ~ConfigTest() override { config.Release(); }

    // Files are cached from their first use, so a test writes them first.
    static void WriteIni(const std::wstring& path, std::wstring_view text) { WriteBytes(path, T2C(text)); }
    static std::wstring ReadIni(const std::wstring& path) { return C2T(ReadBytes(path)); }

    long Init(const wchar_t* userName = L"张三", bool guest = false) {
        return config.Init(own.c_str(), system.c_str(), users.c_str(), data.c_str(), userName, guest);
    }

    std::wstring Text(const wchar_t* section, const wchar_t* key, DWORD type, const wchar_t* page = kPage) {
        wchar_t buffer[MAX_PATH];
        const long length = ini.GetLongString(section, key, kAbsent, buffer, std::size(buffer), page, type);
        EXPECT_EQ(length, static_cast<long>(std::wcslen(buffer)));
        return buffer;
    }

    // With "|" for each NUL.
    std::wstring Section(const wchar_t* section, DWORD type) {
        std::wstring buffer(MAX_PATH, L'#');
        const long length = ini.GetLongSection(section, buffer.data(), MAX_PATH, kPage, type);
        EXPECT_EQ(buffer.at(length), L'\0');
        buffer.resize(length);
        std::ranges::replace(buffer, L'\0', L'|');
        return buffer;
    }

    static _IConfigFuncs& Table() {
        void* table = nullptr;
        GetModuleInterface(MODID_CONFIG, &table);
        return *static_cast<_IConfigFuncs*>(table);
    }

    _IConfigFuncs& config = Table();
    _IIniFuncs& ini = *config.pIni;
    _IColorFuncs& colors = *config.pColor;
    _IFontFuncs& fonts = *config.pFont;

    ScratchFolder folder;
    std::wstring own = folder.Path(L"终端\\");
    std::wstring system = folder.Path(L"终端\\系统\\");
    std::wstring users = folder.Path(L"用户\\");
    std::wstring data = folder.Path(L"数据\\缓存\\");
    const std::wstring user = users + L"张三\\";
    const std::wstring userGlobal = user + L"global_conf.ini";
    const std::wstring systemGlobal = system + L"global_conf.ini";
    const std::wstring userPage = user + L"行情_wsconf.ini";
    const std::wstring systemPage = system + L"行情_wsconf.ini";
};

} // namespace test
