#include "support/scratch.h"

#include <util/zip.h>

#include <gtest/gtest.h>

namespace {

TEST(Zip, AnArchiveThatLacksAFileIsNotWritten) {
    const test::ScratchFolder folder;
    test::WriteBytes(folder.Path(L"log"), "text");
    test::WriteBytes(folder.Path(L"a.zip"), "old");

    auto zip = CreateZipZ(folder.Path(L"a.zip"));
    EXPECT_FALSE(ZipAdd(zip, L"first", folder.Path(L"missing")));
    EXPECT_TRUE(ZipAdd(zip, L"second", folder.Path(L"log")));
    EXPECT_FALSE(CloseZipZ(zip));
    EXPECT_EQ(test::ReadBytes(folder.Path(L"a.zip")), "old");

    EXPECT_FALSE(CloseZipZ(CreateZipZ(folder.Path(L"no folder\\a.zip"))));
}

} // namespace
