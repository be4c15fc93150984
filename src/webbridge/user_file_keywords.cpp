// The keywords for the two files that pages keep in the user's folder: the user's own information and the brokers.
#include "frame/settings.h"
#include "webbridge/page_call.h"

#include <util/file.h>
#include <util/fixed_text.h>
#include <util/record_file.h>
#include <util/utf16.h>

using namespace plinth;

namespace {

constexpr std::wstring_view kSelfInfoFile = L"selinfo";
constexpr std::wstring_view kBrokerFile = L"broker";
constexpr size_t kBrokerKeyRoom = 64;
constexpr size_t kBrokerDataRoom = 16384;

std::wstring UserFilePath(std::wstring_view name) {
    return PublishedFolder(CFunctionObjEx::m_pIConfig, L"UsrCfg").append(name);
}

// One that does not open has no records and refuses every change.
YFileIOEx OpenBrokerFile() {
    YFileIOEx file;
    file.Create(UserFilePath(kBrokerFile), kBrokerKeyRoom, kBrokerDataRoom, &util::EqualsNoCase);
    return file;
}

} // namespace

void CWebProcess::OnSaveSelfInfo(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    // An empty text empties the file; a forgotten argument must not.
    if (call.HasArgument())
        util::WriteWholeFile(UserFilePath(kSelfInfoFile), util::Utf16Bytes(call.Argument()));
}

void CWebProcess::OnGetSelfInfo(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    if (const auto bytes = util::ReadWholeFile(UserFilePath(kSelfInfoFile)))
        call.Reply(util::FieldText(util::Utf16Text(*bytes)));
}

void CWebProcess::OnChgBroker(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const auto operation = util::SplitOnce(call.Argument(), L"|");
    const auto record = operation ? util::SplitOnce(operation->after, L"|") : std::nullopt;
    if (!record)
        return;
    if (util::EqualsNoCase(operation->before, L"add"))
        OpenBrokerFile().SaveCommData(record->before, record->after);
    else if (util::EqualsNoCase(operation->before, L"del"))
        OpenBrokerFile().RemoveComm(record->before);
}

void CWebProcess::OnGetBroker(UINT, NMHDR* header, long* handled) {
    const PageCall call(header, handled);
    const YFileIOEx file = OpenBrokerFile();
    std::wstring lines;
    for (size_t i = 0; i < file.GetRecordCount(); ++i) {
        if (!file.IsCommDataDelete(i))
            lines.append(file.GetKeyData(i)).append(L",").append(file.GetCommData(i)).append(kLineBreak);
    }
    call.Reply(lines);
}
