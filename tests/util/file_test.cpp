/*
 * Checks whole-file reading and replacing, the removal of leftover drafts, and the small file
 * helpers, against real files in a scratch folder. Handles opened with chosen sharing modes stand
 * in for other programs that hold a file. Each test makes its own folder, so the tests share no
 * state.
 */
#include "support/scratch.h"

#include <util/file.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace std::literals;

TEST(FileTest, ReadsWhatWasWrittenAndTellsEmptyFromMissing) {
    const test::ScratchFolder folder;
    const std::wstring path = folder.Path(L"数据");
    EXPECT_EQ(util::ReadWholeFile(path), std::nullopt);
    // A folder is no readable file, so it gives nullopt like a missing path.
    EXPECT_EQ(util::ReadWholeFile(folder.Path()), std::nullopt);
    // The sv suffix keeps the zero byte inside the text. Line breaks and \x1A would change or end
    // the data in text mode, and the empty case must give an empty string, not nullopt.
    for (const std::string_view bytes : {"a\0\r\n\x1A\xFF"sv, "x"sv, ""sv}) {
        ASSERT_TRUE(util::WriteWholeFile(path, bytes));
        EXPECT_EQ(util::ReadWholeFile(path), bytes);
    }
}

TEST(FileTest, FailedReplacementLeavesTheOldFileAndNoDraft) {
    const test::ScratchFolder folder;
    const std::wstring path = folder.Path(L"kept");
    test::WriteBytes(path, "old");
    {
        // The handle shares reading but not deletion, so Windows refuses to replace the file while
        // it is open.
        const auto busy =
            util::OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(util::WriteWholeFile(path, "new"));
    }
    EXPECT_FALSE(util::WriteWholeFile(folder.Path(L"missing\\file"), "new"));
    EXPECT_EQ(test::ReadBytes(path), "old");
    // One entry means that neither failed write left a draft and that the missing folder was not
    // created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// As a write stopped midway leaves them, and as a write still going on holds its own.
TEST(FileTest, DraftsOfStoppedWritesGoAtTheNextWriteAndTheDraftsBeingWrittenStay) {
    const test::ScratchFolder folder;
    const std::wstring file = folder.Path(L"数据.ini");
    // A draft is the full file name, a hexadecimal number and .tmp, in either letter case.
    const std::wstring stopped[] = {file + L".1a2b.tmp", file + L".FF.TMP"};
    // The first two are drafts of other files, 数据.ini.txt and 其他, so a write to 数据.ini must leave
    // them. The last two are no drafts: x is not hexadecimal, and .tmp alone has no number.
    const std::wstring others[] = {file + L".txt.12.tmp", folder.Path(L"其他.12.tmp"), file + L".x.tmp",
                                   file + L".tmp"};
    for (const std::wstring& path : {stopped[0], stopped[1], others[0], others[1], others[2], others[3]})
        test::WriteBytes(path, "part");
    const std::wstring going = file + L".3039.tmp";
    // FILE_SHARE_DELETE would let a plain delete succeed, so the cleanup has to notice in some
    // other way that the draft is in use. The handle is declared after the folder and therefore
    // closes before it goes.
    const auto writing =
        util::OwnFile(CreateFileW(going.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(writing);

    ASSERT_TRUE(util::WriteWholeFile(file, "whole"));
    EXPECT_EQ(test::ReadBytes(file), "whole");
    for (const std::wstring& path : stopped)
        EXPECT_FALSE(test::Exists(path)) << path;
    for (const std::wstring& path : others)
        EXPECT_TRUE(test::Exists(path)) << path;
    EXPECT_TRUE(test::Exists(going));

    // Of every file; but only what is named as a draft.
    util::RemoveStaleDraftsIn(folder.Path());
    EXPECT_FALSE(test::Exists(others[0]));
    EXPECT_FALSE(test::Exists(others[1]));
    EXPECT_TRUE(test::Exists(others[2]));
    EXPECT_TRUE(test::Exists(others[3]));
    EXPECT_TRUE(test::Exists(going));
    EXPECT_EQ(test::ReadBytes(file), "whole");
}

TEST(FileTest, OpenMakesAFileOnlyWhenAskedAndNeverEmptiesOne) {
    const test::ScratchFolder folder;
    const std::wstring path = folder.Path(L"log");
    YKFile file;
    // A negative result is a failure; zero or more is success. Without kOpenAlways a missing file
    // stays missing.
    EXPECT_LT(file.Open(path), 0);
    EXPECT_GE(file.Open(path, YKFile::kOpenAlways), 0);
    file.Close();
    EXPECT_TRUE(YKFile::IsExist(path));

    test::WriteBytes(path, "12345");
    file.Open(path, YKFile::kOpenAlways);
    // The five bytes written in between are still there, so kOpenAlways opens an existing file
    // without cutting it.
    EXPECT_EQ(file.GetFileLength(), 5U);
}

TEST(FileTest, DeletesReadOnlyFilesButNoFolders) {
    const test::ScratchFolder folder;
    const std::wstring path = folder.Path(L"sub\\file");
    test::WriteBytes(path, "x");
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(YkDelFileW(path));
    // The second call finds no file and must say so.
    EXPECT_FALSE(YkDelFileW(path));
    // The folder is empty by now, so the refusal cannot come from its contents.
    EXPECT_FALSE(YkDelFileW(folder.Path(L"sub")));
}

TEST(FileTest, JoinsWithOneSeparator) {
    EXPECT_EQ(util::JoinPath(L"C:\\a", L"b"), L"C:\\a\\b");
    EXPECT_EQ(util::JoinPath(L"C:\\a\\", L"b"), L"C:\\a\\b");
    // An empty folder adds no separator, which would turn a relative name into one at the root of
    // the drive.
    EXPECT_EQ(util::JoinPath(L"", L"b"), L"b");
}

} // namespace
