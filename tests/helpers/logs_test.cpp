/*
 * Checks debug output, the log of user operations and the upload of the operation, contact and
 * mail logs. WriteOPLog appends lines according to the UserOPLog setting, and the CheckIn
 * functions pack or fetch a log and hand it to the host, whose fake core records it in uploads.
 * File names carry a 14-digit time stamp from CreateUpFileMd5, so the tests take stamps around a
 * call and compare them as text.
 */
#include "support/host_fixture.h"
#include "support/log_recorder.h"

#include "helpers/calendar.h"
#include "helpers/log_files.h"
#include "host/services/address_book.h"

#include <plinth/helpers/dates.h>
#include <plinth/helpers/logs.h>
#include <plinth/host/address_book.h>

#include <classlib/handles.h>
#include <util/code_page.h>

#include <ctime>

namespace {

using test::Exists;

class LogsTest : public test::HostTest {
protected:
    // In mode 2 the log stays open between writes, so the handle has to be closed before the
    // test's folder can be cleared away.
    ~LogsTest() override { YkCloseLogW(path); }

    void SetMode(const wchar_t* mode) { Set(L"SomeCfg", L"UserOPLog", mode, CFGTYPE_GLOBAL); }
    // Asking for the file without sharing fails while another handle is open. It fails for a
    // missing file as well, so the answer means something only once the log exists.
    bool IsLogOpen() const {
        return !util::OwnFile(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    }

    const std::wstring path = sample.UserFolder() + L"UserOpLog.log";
    // Built from path, which must therefore stay declared before it.
    const std::wstring zipPath = path + L".zip";
};

TEST_F(LogsTest, DebugValuesReachTheHostWithTheirKind) {
    std::wstring seen;
    sample.Spy<&_IHostCore::OutputDebugMsg>([&](const wchar_t* title, const void* value, int kind) {
        seen += util::Format(L" %s%d=", title, kind);
        // Text is passed as a pointer to its characters and numbers as pointers to their values.
        // From DEBUGVALUE_WINDOW on, the pointer itself is the value, so following it would read
        // address 1 for HWND_BOTTOM. A POINT or RECT is sampled by its first long, hence 3 and 6
        // below.
        if (kind == DEBUGVALUE_TEXT)
            seen += static_cast<const wchar_t*>(value);
        else if (kind == DEBUGVALUE_DOUBLE_PTR)
            seen += util::Format(L"%g", *static_cast<const double*>(value));
        else
            seen += std::to_wstring(kind >= DEBUGVALUE_WINDOW ? PtrToLong(value) : *static_cast<const long*>(value));
    });
    OutputDebugMsg(L"a");
    OutputDebugMsg(L"b", L"text");
    OutputDebugMsg(L"c", -5);
    OutputDebugMsg(L"d", 2.5);
    OutputDebugMsg(L"e", POINT{3, 4});
    OutputDebugMsg(L"f", RECT{6, 7, 8, 9});
    OutputDebugMsg(L"g", HWND_BOTTOM);
    OutputDebugMsg(L"h", 5UL);
    EXPECT_EQ(seen, L" a0= b0=text c1=-5 d3=2.5 e4=3 f5=6 g6=1 h7=5");
}

TEST_F(LogsTest, OperationsAreLoggedWhenSwitchedOnAndCutBetweenCharacters) {
    WriteOPLog(L"01", L"off");
    EXPECT_FALSE(Exists(path));

    SetMode(L"1");
    const std::time_t before = std::time(nullptr);
    // A null code is written as 00, and the percent sign must come out as it went in, not be taken
    // as a format.
    WriteOPLog(nullptr, L"100%s");
    // The code is cut to 31 characters and the text to 127 whole ones, so no character is split in
    // the file.
    WriteOPLog(std::wstring(40, L'c').c_str(), std::wstring(200, L'买').c_str());

    std::istringstream lines(test::ReadBytes(path));
    for (const std::string& expected :
         {std::string("]00100%s"), ']' + std::string(31, 'c') + T2C(std::wstring(127, L'买'))}) {
        char bracket = 0;
        std::time_t time = 0;
        std::string rest;
        // The extraction stops at the closing bracket, which therefore begins the rest of the
        // line.
        std::getline(lines >> bracket >> time, rest);
        EXPECT_TRUE(bracket == '[' && time >= before && time <= std::time(nullptr)) << time;
        EXPECT_EQ(rest, expected);
    }
}

TEST_F(LogsTest, AnOperationBeforeTheUserIsKnownDoesNotEndTheLogging) {
    SetMode(L"1");
    // An empty folder leaves the first operation with nowhere to go. The second one must still be
    // written once the folder is known.
    Set(L"PATH", L"UsrCfg", L"", CFGTYPE_TMPMEM);
    WriteOPLog(L"01", L"nobody");
    Set(L"PATH", L"UsrCfg", sample.UserFolder().c_str(), CFGTYPE_TMPMEM);
    WriteOPLog(L"02", L"somebody");
    EXPECT_TRUE(test::ReadBytes(path).ends_with("]02somebody\n"));
}

TEST_F(LogsTest, AWatchedLogIsClosedAtItsLimit) {
    // The array size counts the terminator, which stands in for the line's newline: 14 + 1 = 15.
    constexpr size_t kLineLength = sizeof "[1234567890]00";
    SetMode(L"2");
    // The file starts at 51200 - 30 = 51170 bytes. The first line brings it to 51185 and it stays
    // open, the second reaches 51200 and closes it, and the third opens it again.
    test::WriteBytes(path, std::string(51200 - 2 * kLineLength, 'x'));
    for (const bool staysOpen : {true, false, true}) {
        WriteOPLog(L"", L"");
        EXPECT_EQ(IsLogOpen(), staysOpen);
    }
}

TEST_F(LogsTest, AnUploadReplacesTheLogWithAZipFile) {
    // An empty log is deleted without being packed or sent.
    test::WriteBytes(path, "");
    CheckInUserOpLog();
    EXPECT_FALSE(Exists(path) || Exists(zipPath));

    SetMode(L"1");
    WriteOPLog(L"01", L"text");
    char before[15], after[15];
    CreateUpFileMd5(before);
    CheckInUserOpLog();
    CreateUpFileMd5(after);
    EXPECT_FALSE(Exists(path));
    EXPECT_TRUE(Exists(zipPath));
    ASSERT_EQ(core.uploads.size(), 1u);
    const auto& [uploaded, name, tag, sizeLimit] = core.uploads[0];
    EXPECT_EQ(std::tie(uploaded, tag, sizeLimit), std::tuple(zipPath, "OPLOG", 0x100000UL));
    // All stamps have the same length, so comparing them as text puts them in order of time.
    EXPECT_TRUE(name.size() == 14 && before <= name && name <= after) << name;

    WriteOPLog(L"02", L"after");
    EXPECT_TRUE(test::ReadBytes(path).ends_with("]02after\n"));
}

TEST_F(LogsTest, ALogThatCannotBePackedStays) {
    test::WriteBytes(path, "precious");
    // Writing a file below the archive's name turns that name into a folder, so the archive cannot
    // be created there.
    test::WriteBytes(zipPath + L"\\a folder is in the way", "");
    CheckInUserOpLog();
    EXPECT_EQ(test::ReadBytes(path), "precious");
    EXPECT_TRUE(core.uploads.empty());
}

TEST_F(LogsTest, WithoutContactsNoContactLogRemains) {
    const std::wstring contactLog = sample.UserFolder() + L"Contact.log";
    test::WriteBytes(contactLog, "stale");
    // The query succeeds but leaves the count untouched, so there are no contacts to list.
    feed.OnQuery<tagContactCount>(MAILCMD_CONTACTLIST, [](auto&) { return OBJR_OK; });
    CheckInContactLog();
    EXPECT_FALSE(Exists(contactLog));
    EXPECT_TRUE(core.uploads.empty());
}

TEST_F(LogsTest, TheContactsAreUploadedAsAPackedList) {
    auto& book = sample.Get<host::AddressBook>();
    for (const std::wstring& account : {std::wstring(L"alice"), std::wstring(31, L'b')})
        account.copy(book.contacts.emplace_back().account, account.size());
    CheckInContactLog();
    ASSERT_EQ(core.uploads.size(), 1u);
    const auto& [uploaded, name, tag, sizeLimit] = core.uploads[0];
    EXPECT_EQ(std::tie(tag, sizeLimit), std::tuple("CONTACT", 0x100000UL));
    EXPECT_EQ(name.size(), 14u);
    EXPECT_TRUE(Exists(uploaded) && uploaded.ends_with(L".zip")) << uploaded;
    // Without its last four characters, .zip, the path names the plain list, which must be gone
    // after packing.
    EXPECT_FALSE(Exists(uploaded.substr(0, uploaded.size() - 4)));
}

TEST_F(LogsTest, TheMailLogGoesOnlyWhenTheHostHasWrittenIt) {
    const test::LogRecorder log;
    // A file with today's name already lies there, so its mere presence must not lead to an upload
    // when the command fails.
    test::WriteBytes(sample.UserFolder() + L"mail\\" + plinth::MailLogName(plinth::LocalNow()), "stale");
    feed.FailCommand(MAILCMD_MAILLOG, OBJR_FAILED);
    CheckInMailLog();
    EXPECT_TRUE(core.uploads.empty());
    EXPECT_EQ(log.Lines(), (std::vector<util::LogLine>{{1, 0x1000002, L"[tvr debug]开始上传邮件日志文件："},
                                                       {1, 0x1000002, L"[tvr debug]开始生成邮件日志文件："},
                                                       {1, 0x1000002, L"[tvr debug]生成成邮件日志文件失败："}}));
}

TEST_F(LogsTest, TheMailLogIsUploadedUnderTheTimeBeforeItWasWritten) {
    // The user's folder is published without its closing backslash.
    const std::wstring userFolder = sample.UserFolder();
    Set(L"PATH", L"UsrCfg", userFolder.substr(0, userFolder.size() - 1));
    // Filled inside the handler but compared after the upload, so it has to live outside the
    // lambda.
    char written[15];
    feed.OnBareCommand(MAILCMD_MAILLOG, [&] {
        char asked[15];
        CreateUpFileMd5(asked);
        // The mail service takes until the clock shows another second.
        do {
            // Stamps count whole seconds. Waiting for a new one makes a name taken before the
            // command strictly smaller than the one noted here.
            Sleep(10);
            CreateUpFileMd5(written);
        } while (std::string_view(written) == asked);
        test::WriteBytes(userFolder + L"mail\\" + plinth::MailLogName(plinth::LocalNow()), "mail");
        return OBJR_OK;
    });
    CheckInMailLog();
    ASSERT_EQ(core.uploads.size(), 1u);
    // A helper that took its stamp after the command would produce an equal or later name.
    EXPECT_LT(core.uploads[0].name, written);
    EXPECT_TRUE(core.uploads[0].path.starts_with(userFolder + L"mail\\MAILLOG_"));
}

TEST(MailLog, ItsDayBeginsAtSevenInTheEvening) {
    EXPECT_EQ(plinth::MailLogName(long_to_londate(20231231, 1859)), L"MAILLOG_20231231");
    // One minute after 18:59 the name moves on to the next day, here across the end of the year.
    EXPECT_EQ(plinth::MailLogName(long_to_londate(20231231, 1900)), L"MAILLOG_20240101");
}

} // namespace
