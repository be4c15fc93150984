/*
 * Checks two things: how lists of rights are put to the account, and what is painted in place of a
 * view. The fixture's account answers from its set of rights and records each question, so the
 * tests can see what was asked as well as what was concluded. Formula and level checks build on
 * the same questions, with one right standing for each level. The painting tests wipe a canvas in
 * a marker colour, draw, and then sample pixels and count those of the text.
 */
#include "support/host_fixture.h"

#include <plinth/views.h>

#include <util/draw.h>

namespace {

using Rights = test::HostTest;
using Ids = std::vector<short>;

// The same two IDs pass in the any mode and fail in the all mode, so the account has to hold one
// of them and lack the other.
TEST_F(Rights, TheListIsPutToTheAccountUntilItIsCleared) {
    CYRightsObj rights;
    short ids[] = {5, 6};
    rights.SetRights(ids, 2, RIGHTSMODE_ANY);
    EXPECT_TRUE(rights.HaveRights());
    rights.SetRights(ids, 2, RIGHTS_UNCHECKED);
    EXPECT_TRUE(rights.HaveRights());
    rights.SetRights(ids, 2, RIGHTSMODE_ALL);
    EXPECT_FALSE(rights.HaveRights());

    // The copy keeps a list of its own: clearing the source turns the source's answer to yes but
    // leaves the copy's at no.
    CYRightsObj copy = rights;
    rights.Clear();
    EXPECT_TRUE(rights.HaveRights());
    EXPECT_FALSE(copy.HaveRights());
}

TEST_F(Rights, AFreeExchangeSettlesAnyButNotAll) {
    CYRightsObj rights;
    // 14 is the free exchange here, while 2 stands for the rights 1, 2 and 205. In the any mode
    // the free one decides without a question to the account; in the all mode the rights of the
    // other are still asked for.
    unsigned char exchanges[] = {2, 14};
    rights.SetRightsForExch(exchanges, 2, RIGHTSMODE_ANY);
    EXPECT_TRUE(rights.HaveRights());
    EXPECT_TRUE(account.questions.empty());

    rights.SetRightsForExch(exchanges, 2, RIGHTSMODE_ALL);
    EXPECT_FALSE(rights.HaveRights());
    ASSERT_EQ(account.questions.size(), 1u);
    EXPECT_EQ(account.questions[0].ids, (Ids{1, 2, 205}));

    // A free exchange ends the list wherever it stands; the mode reaches the account as a byte.
    unsigned char freeFirst[] = {14, 2};
    rights.SetRightsForExch(freeFirst, 2, RIGHTSMODE_ANY);
    EXPECT_TRUE(rights.HaveRights());
    // 0x100 lies above the low byte, so cutting the mode to a byte leaves plain RIGHTSMODE_ALL.
    rights.SetRightsForExch(freeFirst, 2, 0x100 | RIGHTSMODE_ALL);
    EXPECT_FALSE(rights.HaveRights());
    ASSERT_EQ(account.questions.size(), 2u);
    EXPECT_EQ(account.questions[1].ids, (Ids{1, 2, 205}));
    EXPECT_EQ(account.questions[1].mode, RIGHTSMODE_ALL);
}

// The highest level bit decides: 0x72 holds 0x40, 0x20 and 0x10 and needs level 3, 0x32 needs 2
// and 0x12 needs 1. 0x71 has the same level bits but other low bits, and needs nothing. With no
// level bit, as in 0x02, the name decides, whatever its case, if names are to be checked and the
// kind is 0; a name without a level is open to everyone.
TEST_F(Rights, AFormulaNeedsTheLevelOfItsFlagsOrElseOfItsName) {
    struct Case {
        unsigned long flags;
        bool checkNames;
        unsigned short kind;
        std::wstring name;
        int lowestLevel;
    };
    Case cases[] = {
        {0x71, true, 0, L"JGCC", 0}, {0x72, false, 0, L"", 3},    {0x32, true, 0, L"JGCC", 2},
        {0x12, false, 0, L"", 1},    {0x02, false, 0, L"DDX", 0}, {0x02, true, 0, L"DDX", 1},
        {0x02, true, 0, L"zlyd", 2}, {0x02, true, 0, L"FJX2", 3}, {0x02, true, 1, L"FJX2", 0},
        {0x02, true, 0, L"DH", 0},
    };
    // Indexed by level: right 13 gives level 1, 21 gives 2 and 22 gives 3. Level 3 goes without 21
    // and level 2 without 13, so a higher level must cover the lower ones by itself.
    const std::set<short> rightsOfLevel[] = {{}, {13}, {21}, {13, 22}};
    for (Case& formula : cases) {
        for (int level = 0; level <= 3; ++level) {
            account.rights = rightsOfLevel[level];
            EXPECT_EQ(CYLarkEyesRightsObj().HaveFormulaExecuteRight(formula.flags, formula.checkNames, formula.kind,
                                                                    formula.name.data()),
                      level >= formula.lowestLevel)
                << "case " << &formula - cases << ", level " << level;
        }
    }
}

TEST_F(Rights, ALevelMustBeInTheListItself) {
    account.rights = {13, 22};
    CYLarkEyesRightsObj rights;
    // The account has level 3, which would cover level 2 in a formula check, but a list naming
    // just 2 is not met by it.
    short second = 2;
    rights.SetRights(&second, 1, RIGHTS_UNCHECKED);
    EXPECT_FALSE(rights.HaveRights());
    // Without a name to look up the formula is refused, even at the highest level.
    EXPECT_FALSE(rights.HaveFormulaExecuteRight(0x02, true, 0, nullptr));
    // Leaves the three questions of the next call to be counted from zero.
    account.questions.clear();
    EXPECT_EQ(rights.HaveLarkEyeRights(), 3);
    // Each level's right is asked alone, and all three are asked even when the first settles nothing.
    const std::vector<Ids> asked = {{13}, {21}, {22}};
    ASSERT_EQ(account.questions.size(), 3u);
    for (size_t each = 0; each < asked.size(); ++each) {
        EXPECT_EQ(account.questions[each].ids, asked[each]);
        EXPECT_EQ(account.questions[each].mode, RIGHTSMODE_ALL);
    }
    // Neither the account nor the list given above has changed since the no, so the calls in
    // between have altered what the object itself holds. Don't count on its list surviving them.
    EXPECT_TRUE(rights.HaveRights());
}

struct Placeholder : test::HostTest {
    static constexpr COLORREF kUntouched = RGB(1, 2, 3);
    static constexpr COLORREF kBack = RGB(0, 0, 0);
    static constexpr COLORREF kEdge = RGB(0xA8, 0, 0);

    // The marker colour makes a pixel that was never painted differ from one painted in the
    // background colour.
    void Wipe() { YKDRAWFUN::FillSolidRect(canvas, area, kUntouched); }
    // Text is the only thing with green in it, away from the edges.
    int TextPixels(int top, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            // The first and last columns are left out because a cyan frame has green in it too.
            for (int x = 1; x < area.right - 1; ++x)
                count += GetGValue(::GetPixel(canvas, x, y)) > 40;
        }
        return count;
    }

    RECT area{0, 0, 360, 60};
    util::Canvas canvas{CClientDC(nullptr), {360, 60}};
};

TEST_F(Placeholder, EachHasItsTextInTheLowerHalfAndItsOwnLines) {
    CYRightsObj plain;
    CYLarkEyesRightsObj branded;
    tagRectParam own{.rect = area};
    plain.SetParam(IDOBJP_RECT, &own);
    // Neither a short record nor a missing one moves the area painted by default.
    tagRectParam shortRecord{.cbSize = 16, .rect = {5, 5, 9, 9}};
    EXPECT_EQ(plain.SetParam(IDOBJP_RECT, &shortRecord), OBJR_OK);
    EXPECT_EQ(plain.SetParam(IDOBJP_RECT, nullptr), OBJR_OK);
    // Setting ignores a bad record and answers OK, but reading into one is refused.
    EXPECT_EQ(plain.GetParam(IDOBJP_RECT, &shortRecord), OBJR_BADARG);
    EXPECT_EQ(plain.GetParam(IDOBJP_RECT, nullptr), OBJR_BADARG);
    // Its right edge is x = 20. The pixel sampled at (20, 10) lies below its bottom, so an edge
    // colour there means a line that runs on past the reference.
    RECT reference{0, 0, 20, 5};
    // A COLORREF is laid out as 0x00BBGGRR, so this is full blue and green without red.
    constexpr COLORREF kCyan = 0xFFFF00;

    struct Case {
        std::function<void()> draw;
        COLORREF topLeft, bottomRight, atReference;
    };
    // Three pixels tell the paintings apart. An edge colour in a corner means that a line passes
    // there, and the marker colour means that the painting stops short of that corner. The plain
    // object gets a null area in these calls and must fall back on the one set above.
    const Case cases[] = {
        {[&] { plain.DrawRightsView(&canvas, nullptr); }, kBack, kEdge, kBack},
        {[&] { plain.DrawSupportView(canvas, nullptr, L"分时"); }, kEdge, kEdge, kBack},
        {[&] { plain.DrawSupportTechView(canvas, &area, nullptr, &reference, nullptr); }, kBack, kUntouched, kEdge},
        {[&] { branded.DrawRightsView(&canvas, &area); }, kCyan, kCyan, kBack},
        {[&] { branded.DrawRightsView2(&canvas, &area); }, kBack, kUntouched, kBack},
        {[&] { branded.DrawTechView(canvas, &area, &area, &reference); }, kBack, kBack, kEdge},
        {[&] { branded.DrawTrechView(canvas, &area); }, kEdge, kEdge, kBack},
        {[&] { branded.DrawRightView(canvas, &area); }, kBack, kEdge, kBack},
    };
    for (const Case& painting : cases) {
        SCOPED_TRACE(&painting - cases);
        Wipe();
        painting.draw();
        EXPECT_EQ(::GetPixel(canvas, 0, 0), painting.topLeft);
        EXPECT_EQ(::GetPixel(canvas, 359, 59), painting.bottomRight);
        EXPECT_EQ(::GetPixel(canvas, 20, 10), painting.atReference);
        // The middle of the 60 rows is 30, so no text may show above row 29 and some has to show
        // below.
        EXPECT_EQ(TextPixels(1, 29), 0);
        EXPECT_GT(TextPixels(29, 59), 0);
    }
}

TEST_F(Placeholder, TheBackgroundIsReadEachTimeButTheBrandedTextOnlyOnce) {
    CYLarkEyesRightsObj branded;
    const auto configure = [&](const std::string& text) {
        // The text comes from the configuration file, so the file has to be written before
        // InitConfig reads it again.
        test::WriteBytes(sample.OwnFolder() + L"OEM_RES\\DEFCONF_0.ini", "[LarkEye]\r\nInfoShowStr=" + text + "\r\n");
        sample.InitConfig();
    };
    configure("-");
    branded.DrawRightsView2(&canvas, &area);
    const int dash = TextPixels(29, 59);
    // So few pixels can only be the dash, which shows that the configured text was really used.
    EXPECT_LT(dash, 40);

    configure("Please subscribe");
    branded.DrawRightsView2(&canvas, &area);
    // The longer text would colour many more pixels; an equal count means that the first text is
    // still drawn.
    EXPECT_EQ(TextPixels(29, 59), dash);

    SetColor(COLORID_BACKGROUND, RGB(0, 0, 99));
    branded.DrawRightView(canvas, &area);
    // DrawRightView keeps to black whatever the configured background is, unlike DrawRightsView2
    // below.
    EXPECT_EQ(::GetPixel(canvas, 0, 0), kBack);
    branded.DrawRightsView2(&canvas, &area);
    EXPECT_EQ(::GetPixel(canvas, 0, 0), RGB(0, 0, 99));
}

} // namespace
