#include <plinth/helpers/system.h>

#include "helpers/caller_array.h"

#include <classlib/boundary.h>
#include <classlib/handles.h>
#include <util/fixed_text.h>
#include <util/text.h>

#include <shlobj.h>

namespace {

struct FolderMacro {
    std::wstring_view macro;
    int folder;
};
constexpr FolderMacro kFolderMacros[] = {
    {L"$ALTSTARTUP\\", CSIDL_ALTSTARTUP},
    {L"$APPDATA\\", CSIDL_APPDATA},
    {L"$COMMON_DESKTOPDIRECTORY\\", CSIDL_COMMON_DESKTOPDIRECTORY},
    {L"$COMMON_FAVORITES\\", CSIDL_COMMON_FAVORITES},
    {L"$COMMON_PROGRAMS\\", CSIDL_COMMON_PROGRAMS},
    {L"$COMMON_STARTMENU\\", CSIDL_COMMON_STARTMENU},
    {L"$COMMON_STARTUP\\", CSIDL_COMMON_STARTUP},
    {L"$DESKTOP\\", CSIDL_DESKTOP},
    {L"$DESKTOPDIRECTORY\\", CSIDL_DESKTOPDIRECTORY},
    {L"$FAVORITES\\", CSIDL_FAVORITES},
    {L"$PERSONAL\\", CSIDL_PERSONAL},
    {L"$TEMPLATES\\", CSIDL_TEMPLATES},
};

template <class Char, class FolderLookup>
void ExpandFolderMacro(std::span<Char> buffer, FolderLookup lookUpFolder) {
    const auto path = util::FieldText(buffer);
    // The macros are ASCII, so 8-bit text can be widened byte by byte to look for them.
    const std::wstring widened(path.begin(), path.end());
    for (const auto& [macro, folderId] : kFolderMacros) {
        Char folder[MAX_PATH] = {};
        if (!util::StartsWithNoCase(widened, macro) || !lookUpFolder(nullptr, folder, folderId, FALSE))
            continue;
        // The macro's backslash stays to join the two.
        const auto expanded = std::basic_string<Char>(folder).append(path.substr(macro.size() - 1));
        // A path that was cut would name another file.
        if (expanded.size() < buffer.size())
            util::CopyCut(buffer, expanded);
        return;
    }
}

} // namespace

void YkGetFullPathA(char* path, int room) {
    util::Guarded([&] { ExpandFolderMacro(plinth::CallerArray(path, room), SHGetSpecialFolderPathA); });
}

void YkGetFullPathW(wchar_t* path, int room) {
    util::Guarded([&] { ExpandFolderMacro(plinth::CallerArray(path, room), SHGetSpecialFolderPathW); });
}

int BrowseFolder(HWND owner, const wchar_t* title, wchar_t* path) {
    if (!path)
        return FALSE;
    BROWSEINFOW request{.hwndOwner = owner,
                        .pszDisplayName = path,
                        .lpszTitle = title,
                        .ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT};
    const util::Unique<ITEMIDLIST*, &::CoTaskMemFree> chosen(SHBrowseForFolderW(&request));
    return chosen && SHGetPathFromIDListW(chosen.get(), path);
}
