// Runs the three log uploads against the sample host in the current folder, and lists them in the file "uploads".
#include "host/sample_host.h"
#include "host/services/core.h"
#include "host/services/data_feed.h"

#include <plinth/helpers/logs.h>
#include <plinth/host/address_book.h>

#include <util/code_page.h>
#include <util/file.h>

int main() {
    host::SampleHost sample({.folder = L".\\", .recording = true, .realTimers = false});
    sample.Config().pIni->WriteLongInt(L"SomeCfg", L"UserOPLog", 1, nullptr, CFGTYPE_GLOBAL);

    const std::vector<tagContact> contacts{{.account = L"张三"}, {.account = L"0123456789012345678901234567890"}};
    auto& feed = sample.Get<host::DataFeed>();
    feed.OnQuery<tagContactCount>(MAILCMD_CONTACTLIST, [&](auto& query) { return host::AnswerCount(query, contacts); });
    feed.OnCommand<tagContactList>(MAILCMD_CONTACTLIST, [&](auto& list) { return host::AnswerItems(list, contacts); });
    // The check has written the mail log.
    feed.OnBareCommand(MAILCMD_MAILLOG, [] { return OBJR_OK; });

    for (int line = 0; line < 1000; ++line)
        WriteOPLog(L"买入", std::to_wstring(line).c_str());
    CheckInUserOpLog();
    CheckInContactLog();
    CheckInMailLog();

    std::string uploads;
    for (const host::Core::Upload& upload : sample.Get<host::Core>().uploads)
        uploads += upload.tag + '\t' + T2C(upload.path, CP_UTF8) + '\n';
    return util::WriteWholeFile(L"uploads", uploads) ? 0 : 1;
}
