#include <plinth/helpers/logs.h>

#include "frame/host_lists.h"
#include "frame/host_services.h"
#include "frame/settings.h"
#include "helpers/calendar.h"
#include "helpers/log_files.h"

#include <plinth/host/address_book.h>
#include <plinth/host/data_table.h>

#include <classlib/boundary.h>
#include <util/code_page.h>
#include <util/file.h>
#include <util/fixed_text.h>
#include <util/log.h>
#include <util/zip.h>

#include <array>
#include <ctime>
#include <functional>
#include <optional>

using namespace plinth;

namespace {

constexpr size_t kUploadNameRoom = sizeof "yyyymmddhhmmss";
constexpr DWORD kUploadSizeLimit = 0x100000;
constexpr size_t kAccountRoom = 30;

std::wstring ZipPathOf(const std::wstring& logPath) {
    return logPath + L".zip";
}

// Answers whether a complete zip file has taken the log's place.
bool Pack(const std::wstring& logPath, std::wstring_view entryName) {
    YkCloseLogW(logPath);
    YKFile log;
    if (log.Open(logPath) < 0)
        return false;
    const bool isEmpty = log.GetFileLength() == 0;
    log.Close();

    if (!isEmpty) {
        YkDelFileW(ZipPathOf(logPath));
        util::ZipArchive zip = CreateZipZ(ZipPathOf(logPath));
        if (!ZipAdd(zip, entryName, logPath) || !CloseZipZ(zip))
            return false;
    }
    YkDelFileW(logPath);
    return !isEmpty;
}

using UploadName = std::array<char, kUploadNameRoom>;

UploadName MakeUploadName() {
    UploadName name{};
    CreateUpFileMd5(name.data());
    return name;
}

// The zip file stays until the next upload, because the host sends it in its own time. The data table is asked for
// once the log is packed, and the name is that of this moment, unless the caller has them already.
void Upload(const std::function<const _IDataInterface*()>& dataTable, const std::wstring& logPath,
            std::wstring_view entryName, const char* tag, std::optional<UploadName> name = std::nullopt) {
    if (!Pack(logPath, entryName))
        return;
    const _IDataInterface* data = dataTable();
    if (!Offers(data, &_IDataInterface::CheckInFile))
        return;
    if (!name)
        name = MakeUploadName();
    HostCall(data, &_IDataInterface::CheckInFile, ZipPathOf(logPath).c_str(), name->data(), kUploadSizeLimit, tag, 0);
}

std::string ContactLines(const _IDataInterface* data) {
    std::string lines;
    for (const tagContact& contact :
         FetchList(data, MAILCMD_CONTACTLIST, tagContactCount{}, tagContactList{}, Success::ExactlyOne)) {
        char account[kAccountRoom];
        T2C(account, util::FieldText(contact.account), CP_OEMCP);
        lines.append(account).append("\r\n");
    }
    return lines;
}

void TraceMailUpload(const wchar_t* step) {
    YkWriteLogW(LOGLEVEL_INFO, MODID_DATA, L"[tvr debug]%s", step);
}

} // namespace

void CreateUpFileMd5(char* buffer) {
    const __time64_t now = _time64(nullptr);
    if (buffer)
        std::strftime(buffer, kUploadNameRoom, "%Y%m%d%H%M%S", _localtime64(&now));
}

void CheckInUserOpLog() {
    util::Guarded([] {
        const auto* config = HostTable<_IConfigFuncs>();
        if (!Offers(IniOf(config), &_IIniFuncs::GetLongString))
            return;
        static std::wstring keptPath;
        Upload(HostTable<_IDataInterface>, OperationLogPath(config, keptPath), kOperationLogName, "OPLOG");
    });
}

void CheckInContactLog() {
    util::Guarded([] {
        const auto* data = HostTable<_IDataInterface>();
        const auto* config = HostTable<_IConfigFuncs>();
        const std::wstring path = UserLogPath(config, L"Contact.log");
        if (!Offers(data, &_IDataInterface::GetInfo) || path.empty())
            return;
        YkDelFileW(path);
        const std::string lines = ContactLines(data);
        // The host is given the same file's name in capitals.
        constexpr wchar_t kUploadedName[] = L"CONTACT.LOG";
        if (!lines.empty() && util::WriteWholeFile(path, lines))
            Upload([data] { return data; }, UserLogPath(config, kUploadedName), kUploadedName, "CONTACT");
    });
}

void CheckInMailLog() {
    util::Guarded([] {
        TraceMailUpload(L"开始上传邮件日志文件：");
        const auto* data = HostTable<_IDataInterface>();
        const auto* config = HostTable<_IConfigFuncs>();
        if (!Offers(data, &_IDataInterface::DoInfoCmd) || !Offers(IniOf(config), &_IIniFuncs::GetLongString))
            return;

        // The name is that of the moment before the mail service begins to write the log.
        const UploadName uploadName = MakeUploadName();
        TraceMailUpload(L"开始生成邮件日志文件：");
        const bool written = HostCall(data, &_IDataInterface::DoInfoCmd, MAILCMD_MAILLOG, nullptr) == OBJR_OK;
        TraceMailUpload(written ? L"生成成邮件日志文件成功：" : L"生成成邮件日志文件失败：");
        const std::wstring name = MailLogName(LocalNow());
        const std::wstring path = UserLogPath(config, L"mail\\" + name);
        if (!written || !YKFile::IsExist(path))
            return;
        // Unlike the others, this zip file goes even when the new log turns out to be empty.
        YkDelFileW(ZipPathOf(path));
        Upload([data] { return data; }, path, name, T2C(name).c_str(), uploadName);
    });
}
