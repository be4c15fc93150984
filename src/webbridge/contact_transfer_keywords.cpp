// The keywords that export the address book to a workbook of the user's choice, and import one.
#include "frame/host_lists.h"
#include "webbridge/contacts_workbook.h"
#include "webbridge/page_call.h"

#include <classlib/file_dialog.h>
#include <plinth/webbridge/yk_web_ctrl.h>

#include <functional>

using namespace plinth;

namespace {

struct WorkbookDialog {
    BOOL open;
    const wchar_t* fileName;
    DWORD ownFlag;
};

constexpr WorkbookDialog kExportDialog{FALSE, L"Contacts", OFN_OVERWRITEPROMPT};
constexpr WorkbookDialog kImportDialog{TRUE, L"Contacts.xls", OFN_FILEMUSTEXIST};

// The window that owns the dialog, while it lives: the service's answer may close it.
using DialogOwner = std::function<const CWnd*()>;

DialogOwner Watched(CYKWebCtrl* control) {
    return [control, alive = control ? control->WatchWnd() : util::Lifetime::Watch()]() -> const CWnd* {
        return alive ? control : nullptr;
    };
}

// Nothing when the user cancels.
std::optional<std::wstring> AskForPath(const WorkbookDialog& kind, const CWnd* parent) {
    const DWORD flags = kind.ownFlag | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST;
    CFileDialog dialog(kind.open, L"xls", kind.fileName, flags, L"Excel文件 (*.xls)|*.xls||", parent);
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName().Str();
}

// Hands the host the book's arrays, and trims them to what it says they hold afterwards.
bool Exchange(DWORD command, AddressBook& book) {
    tagAddressBook record{.groupCount = static_cast<long>(book.groups.size()),
                          .groups = book.groups.data(),
                          .contactCount = static_cast<long>(book.contacts.size()),
                          .contacts = book.contacts.data()};
    if (HostCall(DataService(), &_IDataInterface::DoInfoCmd, command, &record) < 0)
        return false;
    book.groups.resize(ClampCount(record.groupCount, book.groups.size()));
    book.contacts.resize(ClampCount(record.contactCount, book.contacts.size()));
    return true;
}

std::optional<AddressBook> FetchAddressBook() {
    tagAddressBookCount counts;
    if (HostCall(DataService(), &_IDataInterface::GetInfo, MAILCMD_EXPORTCONTACTS, &counts) < 0)
        return std::nullopt;
    AddressBook book;
    book.groups.resize(std::max(0L, counts.groupCount));
    book.contacts.resize(std::max(0L, counts.contactCount));
    if (!book.IsEmpty() && !Exchange(MAILCMD_EXPORTCONTACTS, book))
        return std::nullopt;
    return book;
}

// For both, having nothing to do and being cancelled count as success.

bool Export(const DialogOwner& parent) {
    const auto book = FetchAddressBook();
    if (!book)
        return false;
    const auto path = book->IsEmpty() ? std::nullopt : AskForPath(kExportDialog, parent());
    return !path || SaveContactsWorkbook(*path, *book);
}

bool Import(const DialogOwner& parent) {
    const auto path = AskForPath(kImportDialog, parent());
    if (!path)
        return true;
    auto book = LoadContactsWorkbook(*path);
    return book && (book->IsEmpty() || Exchange(MAILCMD_IMPORTCONTACTS, *book));
}

} // namespace

void CWebProcess::OnExportContract(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.ReplyNumber(Export(Watched(Control())) ? OBJR_OK : OBJR_ERROR);
}

void CWebProcess::OnImportContract(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    call.ReplyNumber(Import(Watched(Control())) ? OBJR_OK : OBJR_ERROR);
}
