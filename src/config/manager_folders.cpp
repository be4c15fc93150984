#include "config/manager.h"

#include <util/text.h>

namespace {

std::wstring WithBackslash(const wchar_t* folder) {
    std::wstring text(util::ViewOf(folder));
    return text.ends_with(L'\\') ? text : text + L'\\';
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Makes nothing unless the path starts at a drive or a folder that exists.
bool CreateDirTree(std::wstring_view folder) {
    const std::wstring path(YK_TrimRightMW(folder, L"\\"));
    if (IsFolder(path))
        return true;
    const size_t parentEnd = path.rfind(L'\\');
    return parentEnd != std::wstring::npos && CreateDirTree(folder.substr(0, parentEnd)) &&
           CreateDirectoryW(path.c_str(), nullptr);
}

} // namespace

bool YConfigManagerImpl::Init(const wchar_t* ownCfg, const wchar_t* sysCfg, const wchar_t* commUsrCfg,
                              const wchar_t* dataCfg, const wchar_t* userName, bool guest) {
    m_ownFolder = WithBackslash(ownCfg);
    m_systemFolder = WithBackslash(sysCfg);
    m_commonUserFolder = WithBackslash(commUsrCfg);
    m_dataFolder = WithBackslash(dataCfg);
    m_webFolder = m_ownFolder + L"Web\\";
    m_guest = guest;
    if (userName) {
        m_userName = userName;
        m_userFolder = m_commonUserFolder + m_userName + L'\\';
    }

    PublishFolders();
    if (!CreateFolders())
        return false;
    SeedCommonUseFile();
    m_fonts.Init();
    return true;
}

void YConfigManagerImpl::PublishFolders() {
    const std::wstring tempFolder = m_commonUserFolder + L"temp";
    CreateDirTree(tempFolder);

    const std::pair<const wchar_t*, std::wstring> paths[] = {
        {L"SysCfg", m_systemFolder}, {L"OwnCfg", m_ownFolder},
        {L"DataCfg", m_dataFolder},  {L"CommUsrCfg", m_commonUserFolder},
        {L"WebCfg", m_webFolder},    {L"UserName", m_userName},
        {L"UsrCfg", m_userFolder},   {L"WebSysCfg", m_webFolder + L"sys\\"},
        {L"TempDir", tempFolder},
    };
    for (const auto& [key, value] : paths) {
        if (!value.empty())
            WriteString(L"PATH", key, value, {}, CFGTYPE_TMPMEM);
    }
    // Every reader knows the key by this spelling.
    WriteInt(L"SomeCfg", L"bGuset", m_guest, {}, CFGTYPE_TMPMEM);
}

bool YConfigManagerImpl::CreateFolders() const {
    return CreateDirTree(m_dataFolder) && CreateDirTree(m_systemFolder) && CreateDirTree(m_ownFolder) &&
           CreateDirTree(m_commonUserFolder) && (m_userFolder.empty() || CreateDirTree(m_userFolder));
}

void YConfigManagerImpl::SeedCommonUseFile() const {
    if (m_userFolder.empty())
        return;
    constexpr wchar_t kFile[] = L"BLOCK\\CommonUse.ini";
    CreateDirTree(m_userFolder + L"BLOCK");
    CopyFileW((m_systemFolder + kFile).c_str(), (m_userFolder + kFile).c_str(), /*bFailIfExists=*/TRUE);
}
