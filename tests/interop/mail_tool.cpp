// Lets mail_check.py pass mails through a page bridge over the sample host. Documents are UTF-8 files.
//   save IN OUT    from a page's document to the stored one
//   read IN OUT    from a stored document to the one that a page is shown
#include "host/services/mail_store.h"
#include "host/temp_folder.h"

#include <plinth/webbridge/web_process.h>

#include <util/code_page.h>
#include <util/file.h>

int wmain(int, wchar_t** argv) {
    const host::TempFolder folder;
    host::SampleHost sample({.folder = folder.Path(), .realTimers = false});
    auto& store = sample.Get<host::MailStore>();
    CWebProcess bridge(nullptr);
    const auto call = [&bridge](const wchar_t* keyword, const std::wstring& argument) {
        CString reply;
        CWebProcess::_ObjCallbackFunc(reinterpret_cast<LONG_PTR>(&bridge), keyword, argument.c_str(), nullptr, nullptr,
                                      reply);
        return reply.Str();
    };

    std::wstring document = C2T(util::ReadWholeFile(argv[2]).value(), CP_UTF8);
    if (std::wstring_view(argv[1]) == L"save")
        document = store.mails.at(std::stoul(call(L"S_MSG_SAVE", document))).document;
    else
        document = call(L"G_MSG_GET", std::to_wstring(store.Receive(document).header.seq));
    return util::WriteWholeFile(argv[3], T2C(document, CP_UTF8)) ? 0 : 1;
}
