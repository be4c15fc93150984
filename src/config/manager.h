// The state of the settings service between Init and Release: its folders, its cached files, colours and fonts.
#pragma once

#include "config/color_cfg.h"
#include "config/font_cfg.h"
#include "config/store_rules.h"

#include <util/ini.h>
#include <util/lock.h>

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>

// The ini operations may be called by several threads at once. In each, `name` is the page that owns the setting.
class YConfigManagerImpl {
public:
    explicit YConfigManagerImpl(_IConfigFuncs* table) : m_colors(table), m_fonts(table) {}
    YConfigManagerImpl(const YConfigManagerImpl&) = delete;
    YConfigManagerImpl& operator=(const YConfigManagerImpl&) = delete;
    virtual ~YConfigManagerImpl() = default;

    // False when a folder cannot be made. The paths are published even then.
    bool Init(const wchar_t* ownCfg, const wchar_t* sysCfg, const wchar_t* commUsrCfg, const wchar_t* dataCfg,
              const wchar_t* userName, bool guest);

    CColorCfg& Colors() { return m_colors; }
    CFontCfg& Fonts() { return m_fonts; }

    int GetInt(std::wstring_view section, std::wstring_view key, int fallback, std::wstring_view name, DWORD type);
    size_t GetString(std::wstring_view section, std::wstring_view key, std::wstring_view fallback,
                     std::span<wchar_t> buffer, std::wstring_view name, DWORD type);
    // Reads the disk, and so sees none of the writes that stay in memory.
    size_t GetSection(std::wstring_view section, std::span<wchar_t> buffer, std::wstring_view name, DWORD type);

    // The only write that reaches the disk; hosts rely on the others being gone after the next Init.
    bool WriteInt(std::wstring_view section, std::wstring_view key, int value, std::wstring_view name, DWORD type);
    void WriteString(std::wstring_view section, std::wstring_view key, std::wstring_view value, std::wstring_view name,
                     DWORD type);
    // Line breaks or NULs separate the entries. The memory store merges them in; a file's image has them replaced.
    void WriteSection(std::wstring_view section, std::wstring_view entries, std::wstring_view name, DWORD type);
    void ClearSection(std::wstring_view section, std::wstring_view name, DWORD type);
    void WriteAllString(std::wstring_view text, std::wstring_view name, DWORD type);

private:
    enum Side { kUser, kSystem, kSideCount };

    struct Store {
        DWORD type;
        Side side;
    };

    void PublishFolders();
    bool CreateFolders() const;
    void SeedCommonUseFile() const;

    std::wstring GetConfigFile(std::wstring_view name, DWORD type, Side side);
    YIniMapMemory& GetIniFile(const std::wstring& path);
    YIniMapMemory& ImageOf(Store store, std::wstring_view name);

    // Calls `find(store, section)` for each place that a read of the type looks in, until it answers true.
    template <class Find>
    bool SearchStores(std::wstring_view section, DWORD type, Find find);

    Store TextTarget(std::wstring_view section, std::wstring_view name, DWORD type);
    Store IntTarget(std::wstring_view section, std::wstring_view key, std::wstring_view name, DWORD type);
    void MergeIntoMemory(std::wstring_view section, std::wstring_view entries);

    // Each folder ends in a backslash; the user's is empty when there is no user.
    std::wstring m_systemFolder;
    std::wstring m_userFolder;
    std::wstring m_commonUserFolder;
    std::wstring m_ownFolder;
    std::wstring m_dataFolder;
    std::wstring m_webFolder;
    std::wstring m_userName;
    bool m_guest = true;
    std::map<std::wstring, YIniMapMemory> m_files;
    CColorCfg m_colors;
    CFontCfg m_fonts;
    YKCriticalSection m_lock;

    // Short cuts into m_files for the types whose path never changes: building it would cost more than the read.
    std::array<std::array<YIniMapMemory*, kSideCount>, std::size(plinth::kStoreRules)> m_fixedImages{};
};
