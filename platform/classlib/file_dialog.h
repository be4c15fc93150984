// Asking the user for a file to open or to save.
#pragma once

#include <classlib/wnd.h>

#include <commdlg.h>

#include <functional>
#include <optional>
#include <string>

namespace util {

struct FileRequest {
    bool open; // False: save.
    std::wstring defaultExtension;
    std::wstring fileName;
    DWORD flags;         // OFN_ values.
    std::wstring filter; // "Text (*.txt)|*.txt||"
    HWND owner;
};

// Answers the path, or nothing when the user cancels.
using FileChooser = std::function<std::optional<std::wstring>(const FileRequest&)>;

// Lets a host put the question its own way; an empty chooser brings the system's dialog back. Answers the previous one.
UTIL_API FileChooser SetFileChooser(FileChooser chooser);

} // namespace util

class UTIL_API CFileDialog {
public:
    CFileDialog(BOOL open, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                const CWnd* parent);

    // IDOK or IDCANCEL.
    INT_PTR DoModal();
    CString GetPathName() const { return m_path; }

private:
    util::FileRequest m_request;
    CString m_path;
};
