#include "field_fixture.h"

namespace test {
namespace {

constexpr COLORREF kInk = 0x123456;
constexpr int kSide = 20;

class SignMarks : public FieldTest {
protected:
    SignMarks() {
        const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), kSide, kSide, 1, 32}};
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
        SelectObject(dc, bitmap);
    }
    ~SignMarks() override {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

    struct Drawn {
        std::map<COLORREF, int> pixels;
        std::pair<int, int> topLeft{kSide, kSide};
    };

    // Looks at what was drawn, and wipes it.
    Drawn Take() {
        Drawn drawn;
        for (int at = 0; at < kSide * kSide; ++at) {
            const int x = at % kSide, y = at / kSide;
            if (const COLORREF color = GetPixel(dc, x, y)) {
                ++drawn.pixels[color];
                drawn.topLeft = {std::min(drawn.topLeft.first, x), std::min(drawn.topLeft.second, y)};
            }
        }
        PatBlt(dc, 0, 0, kSide, kSide, BLACKNESS);
        return drawn;
    }

    using Pixels = std::map<COLORREF, int>;
    Pixels Draw(char type, char subType) {
        YKDRAWFUNEX::DrawYkSignEx(dc, 1, 1, type, subType, kInk, 0);
        return Take().pixels;
    }

    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
};

TEST_F(SignMarks, HaveTheirSizesAndColours) {
    const auto sizeOf = [](char type, char subType) {
        SIZE size{-1, -1};
        YKDRAWFUNEX::GetYkSignExSize(type, subType, &size);
        return std::pair<int, int>(size.cx, size.cy);
    };
    EXPECT_EQ(sizeOf(SIGN_CHEVRONS, 2), std::pair(7, 7));
    EXPECT_EQ(sizeOf(SIGN_ARROW, 4), std::pair(7, 14));
    EXPECT_EQ(sizeOf(SIGN_EMBLEM, 0), std::pair(11, 11));
    EXPECT_EQ(sizeOf(SIGN_RING, 1), std::pair(0, 0));

    EXPECT_EQ(Draw(7, 0), Pixels{});
    EXPECT_EQ(Draw(SIGN_CROSS, 0), (Pixels{{kInk, 13}}));
    EXPECT_EQ(Draw(SIGN_ARROW, 4), (Pixels{{0x0000FF, 25}, {0x00FF00, 25}}));
    {
        // The trend marks ask for the scheme's colours on every draw.
        const ColorReads reads;
        EXPECT_EQ(Draw(SIGN_TREND, 4), (Pixels{{kUp, 16}, {kDown, 16}}));
        EXPECT_EQ(Draw(SIGN_TREND, 0), (Pixels{{kDown, 31}}));
        EXPECT_EQ(reads.All(), (std::vector<ColorReads::Read>{{20, L""}, {22, L""}, {20, L""}, {22, L""}}));
    }
    sample.Withdraw(MODID_CONFIG);
    EXPECT_EQ(Draw(SIGN_TREND, 4), (Pixels{{0x5454FC, 16}, {0x54FC54, 16}}));
}

TEST_F(SignMarks, ArePlacedByTheirFlags) {
    const RECT rect{2, 3, 12, 15};
    const std::pair<int, std::pair<int, int>> cases[] = {{0, {2, 3}},
                                                         {8, {2, 3}},
                                                         {SIGNPOS_HCENTER | SIGNPOS_VCENTER, {3, 5}},
                                                         {SIGNPOS_END, {5, 8}},
                                                         {SIGNPOS_END | SIGNPOS_VCENTER, {5, 5}},
                                                         {SIGNPOS_END | SIGNPOS_HCENTER, {3, 8}}};
    for (const auto& [flags, topLeft] : cases) {
        YKDRAWFUNEX::DrawYkRptRadSign(dc, &rect, kInk, SIGN_BOX, flags);
        EXPECT_EQ(Take().topLeft, topLeft) << flags;
    }
    // Half of a negative room rounds toward zero: a mark wider than its rectangle starts at its corner.
    const RECT narrow{5, 5, 11, 11};
    YKDRAWFUNEX::DrawYkRptRadSign(dc, &narrow, kInk, SIGN_BOX, SIGNPOS_HCENTER | SIGNPOS_VCENTER);
    EXPECT_EQ(Take().topLeft, std::pair(5, 5));
}

} // namespace
} // namespace test
