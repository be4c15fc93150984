/*
 * Checks CYkProfile, which reads and changes ini files itself, partly by comparing it with the
 * Windows functions of the same names. Most tests put exact bytes at path, go through the Write
 * and Read helpers and then compare values or the whole file. Byte comparison matters because a
 * write must leave the encoding, the comments and the unrelated lines as they were. The last test
 * lets several threads write to one file.
 */
#include "support/scratch.h"

#include <util/code_page.h>
#include <util/file.h>
#include <util/ini.h>
#include <util/utf16.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::literals;

// T2C without a code page gives code page 936, the encoding of a file without a byte order mark.
std::string Gbk(std::wstring_view text) {
    return T2C(text);
}
std::string Utf8(std::wstring_view text) {
    return "\xEF\xBB\xBF" + T2C(text, CP_UTF8);
}
std::string Utf16(std::wstring_view text) {
    return "\xFF\xFE" + std::string(util::Utf16Bytes(text));
}

class IniTest : public testing::Test {
protected:
    bool Write(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
        return CYkProfile::WritePrivateProfileStringW(section, key, value, path);
    }
    std::wstring Read(std::wstring_view section, std::wstring_view key) {
        // The default L"(none)" tells a missing key from one with an empty value, which reads as
        // L"".
        return CYkProfile::GetPrivateProfileStringW(section, key, L"(none)", path);
    }

    test::ScratchFolder folder;
    std::wstring path = folder.Path(L"设置.ini");
};

TEST_F(IniTest, ReadsLooseLinesAndSkipsDamagedOnes) {
    // The sv suffix matters, since the text would otherwise end at the zero bytes after [other].
    // The lone lead byte \xD6 must not swallow the line feed, or the line with the spaced key
    // would be lost. The unclosed bracket must not start a section, and [MAIN] carries on the
    // first [ Main ], which is how last is found.
    test::WriteBytes(path, "orphan=1\r\n"
                           "  [ Main ] trailing\r\n"
                           "; hidden=1\r\n"
                           "no equals sign\n"
                           "=no key\r"
                           "[unclosed=1\r\n"
                           "half=\xD6\n"
                           "\t spaced key \t=  a = b ; c  \r\n"
                           "quoted=\" x \"\r\n"
                           "lone=\"\r\n"
                           "empty=\r\n"
                           "twice=first\r\n"
                           "TWICE=second\r\n"
                           "[other]\0\0\r\n"
                           "[MAIN]\r\n"
                           "last=no line break"sv);
    // Spaces around key and value go, one pair of quotes goes, and a single quote stays. Names
    // match in any case and the first of two equal keys wins.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"orphan", L"(none)"},        {L"; hidden", L"(none)"},    {L"", L"(none)"}, {L"[unclosed", L"(none)"},
        {L"Spaced Key", L"a = b ; c"}, {L"quoted", L" x "},         {L"lone", L"\""}, {L"empty", L""},
        {L"twice", L"first"},          {L"last", L"no line break"},
    };
    for (const auto& [key, value] : cases)
        EXPECT_EQ(Read(L"main", key), value) << key;
}

TEST_F(IniTest, ReadsIntegersAsTheSystemDoes) {
    test::WriteBytes(path, "[n]\r\na=-7\r\nb=12px\r\nc=text\r\nd=\r\ne=4294967295\r\nf=\"5\"\r\n");
    for (const wchar_t* key : {L"a", L"b", L"c", L"d", L"e", L"f", L"missing"}) {
        // The expected values come from Windows itself, so signs, trailing letters, overflow and
        // quotes need no rules here. The cast is there because the system function returns an
        // unsigned number.
        EXPECT_EQ(CYkProfile::GetPrivateProfileIntW(L"n", key, 99, path),
                  static_cast<int>(::GetPrivateProfileIntW(L"n", key, 99, path.c_str())))
            << key;
    }
}

TEST_F(IniTest, WriteKeepsTheEncodingAndEveryOtherLine) {
    // The same text goes through each encoding, so the result must differ only in its bytes.
    for (const auto encode : {Gbk, Utf8, Utf16}) {
        test::WriteBytes(path, encode(L"; 说明\r\n[行情]\r\n宽度 = 1\r\n坏行\r\n\r\n; 下一节\r\n[B]\r\nk=尾"));
        EXPECT_TRUE(Write(L"行情", L"宽度", L"2"));
        EXPECT_TRUE(Write(L"行情", L"高度", L"三"));
        EXPECT_TRUE(Write(L"b", L"n", L"4"));
        EXPECT_TRUE(Write(L"新", L"k", L"5"));
        // The changed line loses the spaces around its equals sign. A new key goes behind the last
        // entry of its section, ahead of 坏行 and the blank line. L"b" finds [B], whose last line
        // first needs a line break, and an unknown section is added at the end.
        EXPECT_EQ(test::ReadBytes(path), encode(L"; 说明\r\n[行情]\r\n宽度=2\r\n高度=三\r\n坏行\r\n\r\n; "
                                                L"下一节\r\n[B]\r\nk=尾\r\nn=4\r\n[新]\r\nk=5\r\n"));
        EXPECT_EQ(Read(L"行情", L"高度"), L"三");
    }
}

TEST_F(IniTest, WriteKeepsUndecodableBytesAndBareLineFeeds) {
    test::WriteBytes(path, "[a]\nbad=\xFF\x81\n");
    EXPECT_TRUE(Write(L"a", L"k", L"1"));
    // Decoding and encoding the whole file would not preserve \xFF\x81, so untouched lines must be
    // carried over as bytes. The added line ends in a bare line feed like the others.
    EXPECT_EQ(test::ReadBytes(path), "[a]\nbad=\xFF\x81\nk=1\n");
}

TEST_F(IniTest, NewFileIsCodePage936) {
    EXPECT_TRUE(Write(L"中", L"k", L"1"));
    EXPECT_EQ(test::ReadBytes(path), "[\xD6\xD0]\r\nk=1\r\n");
}

TEST_F(IniTest, RefusesWhatWouldNotReadBackAsOneEntry) {
    const std::string before = "[a]\r\nk=1\r\n";
    test::WriteBytes(path, before);
    // Each case would read back as something else: a line break adds lines, so L"1\nadmin=1" would
    // plant a second entry, L"k=2" would read as key k, and L"[b]" or L";k" as a header or a
    // comment. 한 has no place in code page 936. The sv suffix keeps the zero inside its value.
    const std::wstring_view cases[][3] = {
        {L"a]\r\n[b", L"k", L"1"}, {L"a\nb", L"k", L"1"},       {L"a]b", L"k", L"1"},    {L"a", L"x=1\r\ny", L"1"},
        {L"a", L"x\ry", L"1"},     {L"a", L"k=2", L"1"},        {L"a", L"[b]", L"1"},    {L"a", L";k", L"1"},
        {L"a", L"", L"1"},         {L"a", L"k", L"1\nadmin=1"}, {L"a", L"k", L"1\0x"sv}, {L"a", L"k", L"한"},
    };
    for (const auto& [section, key, value] : cases)
        EXPECT_FALSE(Write(section, key, value)) << std::wstring(section) << '/' << std::wstring(key);
    EXPECT_EQ(test::ReadBytes(path), before);
}

TEST_F(IniTest, UnreadableFileIsNotOverwritten) {
    test::WriteBytes(path, "[a]\r\nk=1\r\n");
    {
        // The handle forbids reading but allows replacement. A writer that took the unreadable
        // file for an empty one could replace it with nothing but [b].
        const auto busy = util::OwnFile(
            CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(busy);
        EXPECT_FALSE(Write(L"b", L"k", L"2"));
    }
    EXPECT_EQ(test::ReadBytes(path), "[a]\r\nk=1\r\n");
}

TEST_F(IniTest, SectionIsCutLikeTheSystems) {
    test::WriteBytes(path, "[s]\r\n; note\r\na = 1\r\nbb=\"2\"\r\n[t]\r\nc=3\r\n");
    // The full list is a=1 and bb="2", each with a zero, which makes 4 + 7 = 11 characters, and a
    // closing zero makes 12. With room for 11 the text is cut to 9 characters and two zeros.
    // Comments and spaces go, but quotes stay, unlike when a single key is read.
    const std::pair<size_t, std::wstring_view> cases[] = {
        {20, L"a=1\0bb=\"2\"\0\0"sv},
        {12, L"a=1\0bb=\"2\"\0\0"sv},
        {11, L"a=1\0bb=\"2\0\0"sv},
        {2, L"\0\0"sv},
        {1, L"\0"sv},
    };
    for (const auto& [room, expected] : cases) {
        // The extra character behind the room must still be # afterwards, which shows that nothing
        // was written past the end.
        std::wstring buffer(room + 1, L'#');
        const size_t length = CYkProfile::GetPrivateProfileSectionW(L"S", std::span(buffer).first(room), path);
        // Taking the larger of room and 2 first keeps the unsigned subtraction from wrapping when
        // room is 1.
        EXPECT_EQ(length, room >= 12 ? 11 : std::max<size_t>(room, 2) - 2) << room;
        EXPECT_EQ(buffer.substr(0, expected.size()), std::wstring(expected)) << room;
        EXPECT_EQ(buffer.back(), L'#');
    }
}

TEST_F(IniTest, ConcurrentWritersLoseNothing) {
    constexpr int kKeys = 10;
    const std::wstring sections[] = {L"a", L"b", L"c"};
    {
        // The threads are joined when the vector is destroyed at the end of this block, so the
        // checks below start after the last write.
        std::vector<std::jthread> writers;
        for (const std::wstring& section : sections) {
            // section refers to an element of the array outside the block, which outlives the
            // threads.
            writers.emplace_back([&] {
                // Writers that read the file, change it and replace it without taking turns would
                // drop each other's keys; all 30 must be there at the end.
                for (int key = 0; key < kKeys; ++key)
                    Write(section, std::to_wstring(key), L"v");
            });
        }
    }
    for (const std::wstring& section : sections) {
        for (int key = 0; key < kKeys; ++key)
            EXPECT_EQ(Read(section, std::to_wstring(key)), L"v");
    }
}

} // namespace
