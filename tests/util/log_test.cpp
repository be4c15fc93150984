/*
 * Follows log lines from the write functions to the current sink, or to a log file chosen by name.
 * Sinks are global to the process, so a test that sets one by hand has to take it away again.
 */
#include "support/log_recorder.h"
#include "support/scratch.h"

#include <util/code_page.h>
#include <util/file.h>

#include <gtest/gtest.h>

namespace {

TEST(LogTest, LinesReachTheInnermostSinkOnly) {
    YkWriteLogW(LOGLEVEL_INFO, 0, L"dropped");
    const test::LogRecorder outer;
    {
        const test::LogRecorder inner;
        // %S takes narrow text in a wide format. The percent sign in the argument must come out as
        // it is and not be read as a format.
        YkWriteLogW(LOGLEVEL_ERROR, 0x1010202, L"代理 %S=%s %d", "a", L"100%", 7);
        EXPECT_EQ(inner.Lines(), (std::vector<util::LogLine>{{3, 0x1010202, L"代理 a=100% 7"}}));
    }
    YkWriteLogW(LOGLEVEL_DEBUG, 0, L"after");
    // The outer recorder has neither the line from before it existed nor the inner one's, and it
    // is the sink again once the inner one is gone.
    EXPECT_EQ(outer.Texts(), std::vector<std::wstring>{L"after"});
}

TEST(LogTest, FileSinkWritesOneLineWhateverTheText) {
    const test::ScratchFolder folder;
    util::SetLogSink(util::FileLogSink(folder.Path(L"terminal.log")));
    YkWriteLogW(LOGLEVEL_WARNING, 0x1000002, L"%s", L"行情\r\nforged");
    util::SetLogSink({});

    const std::wstring text = C2T(test::ReadBytes(folder.Path(L"terminal.log")), CP_UTF8);
    // std::size counts the closing zero, so the 23 characters of the time and the space behind it
    // are skipped. The line break became two spaces, so text cannot forge a line of its own.
    EXPECT_EQ(text.substr(std::size("2024-01-02 03:04:05.678")), L"2 01000002 行情  forged\r\n");
}

TEST(LogTest, NamedLogAppendsAndStartsAfreshOnceClosedAndDeleted) {
    const test::ScratchFolder folder;
    const std::wstring path = folder.Path(L"操作.log");
    test::WriteBytes(path, "old\n");
    // The text is no format here: %s has to reach the file unchanged.
    YkWriteLogA(T2C(path), "100%s\n");
    EXPECT_EQ(util::ReadWholeFile(path), "old\n100%s\n");

    // The name is given in another letter case and must still find the open log.
    YkCloseLogW(folder.Path(L"操作.LOG"));
    EXPECT_TRUE(YkDelFileW(path));
    YkWriteLogA(T2C(path), "new\n");
    EXPECT_EQ(test::ReadBytes(path), "new\n");
}

} // namespace
