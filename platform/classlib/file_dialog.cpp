#include <classlib/file_dialog.h>

#include <algorithm>
#include <utility>

namespace {

util::FileChooser g_chooser;

std::optional<std::wstring> AskWithSystemDialog(const util::FileRequest& request) {
    std::wstring filter = request.filter + L'|';
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    std::wstring path = request.fileName;
    path.resize(path.size() + MAX_PATH);

    OPENFILENAMEW dialog{.lStructSize = sizeof dialog,
                         .hwndOwner = request.owner,
                         .lpstrFilter = filter.c_str(),
                         .lpstrFile = path.data(),
                         .nMaxFile = static_cast<DWORD>(path.size()),
                         .Flags = request.flags | OFN_EXPLORER,
                         .lpstrDefExt = request.defaultExtension.c_str()};
    if (!(request.open ? ::GetOpenFileNameW(&dialog) : ::GetSaveFileNameW(&dialog)))
        return std::nullopt;
    path.resize(path.find(L'\0'));
    return path;
}

} // namespace

util::FileChooser util::SetFileChooser(FileChooser chooser) {
    return std::exchange(g_chooser, std::move(chooser));
}

CFileDialog::CFileDialog(BOOL open, const wchar_t* defaultExtension, const wchar_t* fileName, DWORD flags,
                         const wchar_t* filter, const CWnd* parent)
    : m_request{.open = open != FALSE,
                .defaultExtension = std::wstring(util::ViewOf(defaultExtension)),
                .fileName = std::wstring(util::ViewOf(fileName)),
                .flags = flags,
                .filter = std::wstring(util::ViewOf(filter)),
                .owner = SafeHwnd(parent)} {}

INT_PTR CFileDialog::DoModal() {
    const auto path = g_chooser ? g_chooser(m_request) : AskWithSystemDialog(m_request);
    m_path = path.value_or(L"");
    return path ? IDOK : IDCANCEL;
}
