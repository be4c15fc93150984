#include <util/base64.h>
#include <util/gzip.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using namespace std::literals;

TEST(Base64, WritesPaddedAndReadsWithOrWithoutLineBreaksAndPadding) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\0\xff\xfe\xfb\xef"sv, "AP/+++8="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    EXPECT_EQ(Base64Encode(std::string(300, '\0')), std::string(400, 'A'));
    EXPECT_EQ(Base64Decode("Zm9v\r\nYg=\n=\r\n"), "foob");
    EXPECT_EQ(Base64Decode("Zm9vYg"), "foob");
    for (const char* bad : {"Z", "Zm9vY", "Zm9v=", "Zg===", "Zg==Zg==", "Zm-v", "Zm\xe9v", "="})
        EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
}

TEST(Gzip, InflatesUpToTheLimitAndNoFurther) {
    std::string bytes;
    for (int i = 0; i < 30000; ++i)
        bytes += std::to_string(i * i);
    const std::string packed = GZCompress(bytes).value();
    EXPECT_EQ(GZUncompress(packed, bytes.size()), bytes);
    EXPECT_EQ(GZUncompress(packed, SIZE_MAX), bytes);
    EXPECT_EQ(GZUncompress(packed, bytes.size() - 1), std::nullopt);
    EXPECT_EQ(GZUncompress(packed + packed, SIZE_MAX), bytes + bytes);
    EXPECT_EQ(GZUncompress(GZCompress("").value(), 0), "");
}

TEST(Gzip, RefusesWhatIsCutShortOrDamaged) {
    std::string packed = GZCompress("some text, some text").value();
    for (size_t length = 0; length < packed.size(); ++length)
        EXPECT_EQ(GZUncompress(packed.substr(0, length), SIZE_MAX), std::nullopt) << length;
    packed[packed.size() - 5] ^= 1;
    EXPECT_EQ(GZUncompress(packed, SIZE_MAX), std::nullopt);
}

TEST(Gzip, AnHttpBodyMayComeInAnyWrapping) {
    constexpr auto kBare = "\xcb\x48\xcd\xc9\xc9\x07\x00"sv;
    const std::string zlib = "\x78\x9c"s.append(kBare).append("\x06\x2c\x02\x15");
    const std::string gzip = "\x1f\x8b\x08\0\0\0\0\0\x02\x03"s.append(kBare).append("\x86\xa6\x10\x36\x05\0\0\0"sv);
    for (const std::string_view body : {kBare, std::string_view(zlib), std::string_view(gzip)}) {
        EXPECT_EQ(util::InflateHttpBody(body, 5), "hello");
        EXPECT_EQ(util::InflateHttpBody(body, 4), std::nullopt);
    }
    EXPECT_EQ(GZUncompress(zlib, 5), std::nullopt);
}

} // namespace
