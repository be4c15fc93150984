#include "config/manager.h"

#include <classlib/handles.h>
#include <util/file.h>
#include <util/text.h>

#include <vector>

namespace {

std::wstring WithBackslash(const wchar_t* folder) {
    std::wstring text(util::ViewOf(folder));
    return text.ends_with(L'\\') ? text : text + L'\\';
}

// By a search, not by the attributes: so a path that ends in a backslash names no folder.
bool IsFolder(const std::wstring& path) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(path.c_str(), &found);
    const util::Unique<HANDLE, &::FindClose> owner(search == INVALID_HANDLE_VALUE ? nullptr : search);
    return owner && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Makes the missing folders from the outermost in; only the last one's success counts. Makes nothing unless the path
// starts at a drive or at a folder that exists. A doubled backslash at the end, as an empty user name gives, names a
// folder that can never be made.
bool CreateDirTree(std::wstring_view folder) {
    if (folder.ends_with(L'\\'))
        folder.remove_suffix(1);
    std::wstring path(folder);
    if (IsFolder(path))
        return true;

    std::vector<std::wstring> missing{path};
    for (;;) {
        const size_t parentEnd = path.rfind(L'\\');
        if (parentEnd == std::wstring::npos) {
            if (!path.ends_with(L':'))
                return false;
            break;
        }
        path.resize(parentEnd);
        if (IsFolder(path))
            break;
        missing.push_back(path);
    }
    bool made = false;
    for (auto each = missing.rbegin(); each != missing.rend(); ++each)
        made = CreateDirectoryW(each->c_str(), nullptr);
    return made;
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
    // Writes reach the disk in these two folders: the user's, with "global_conf.ini", the page files and the user's
    // own files, and the installation's, with "downtrade.ini" and the login files.
    for (const std::wstring& folder : {m_userFolder, m_ownFolder})
        util::RemoveStaleDraftsIn(folder);
    SeedCommonUseFile();
    m_fonts.Init();
    return true;
}

void YConfigManagerImpl::PublishFolders() {
    const auto publish = [this](const wchar_t* key, const std::wstring& folder) {
        if (!folder.empty())
            WriteString(L"PATH", key, folder, {}, CFGTYPE_TMPMEM);
    };
    const std::pair<const wchar_t*, const std::wstring&> folders[] = {
        {L"SysCfg", m_systemFolder},         {L"OwnCfg", m_ownFolder}, {L"DataCfg", m_dataFolder},
        {L"CommUsrCfg", m_commonUserFolder}, {L"WebCfg", m_webFolder}, {L"UserName", m_userName},
        {L"UsrCfg", m_userFolder},
    };
    for (const auto& [key, folder] : folders)
        publish(key, folder);
    // Every reader knows the key by this spelling.
    WriteString(L"SomeCfg", L"bGuset", m_guest ? L"1" : L"0", {}, CFGTYPE_TMPMEM);
    publish(L"WebSysCfg", m_webFolder + L"sys\\");

    const std::wstring tempFolder = m_commonUserFolder + L"temp";
    CreateDirTree(tempFolder);
    publish(L"TempDir", tempFolder);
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
