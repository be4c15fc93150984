/*
 * Gives a popup menu with a submenu to CYKXPMenuEx and then plays the part of Windows, calling
 * MeasureItem and DrawItem with hand-made structures. RemapMenu has to come first, since the
 * drawer knows the items from there. The pixels of an off-screen canvas show what was drawn.
 */
#include <classlib/dc.h>
#include <classlib/geometry.h>
#include <util/menu_drawer.h>

#include <gtest/gtest.h>

namespace {

constexpr UINT kAdd = 18000;
constexpr UINT kNested = 18001;

// Looks an item up by position, since separators and submenus have no useful command number.
UINT TypeAt(HMENU menu, UINT position) {
    MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_FTYPE};
    ::GetMenuItemInfoW(menu, position, TRUE, &item);
    return item.fType;
}

TEST(MenuDrawer, TakesOverTheTextItemsOfAMenuAndItsSubMenus) {
    const util::UniqueMenu menu(::CreatePopupMenu());
    // Needs no owner of its own: once appended with MF_POPUP it is destroyed together with menu.
    const HMENU sub = ::CreatePopupMenu();
    ::AppendMenuW(menu.get(), MF_STRING, kAdd, L"加入自选");
    ::AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(sub, MF_STRING, kNested, L"&Nested");
    ::AppendMenuW(menu.get(), MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"More");

    CYKXPMenuEx drawer;
    drawer.RemapMenu(menu.get());
    EXPECT_TRUE(TypeAt(menu.get(), 0) & MFT_OWNERDRAW);
    EXPECT_EQ(TypeAt(menu.get(), 1), UINT{MFT_SEPARATOR});
    EXPECT_TRUE(TypeAt(sub, 0) & MFT_OWNERDRAW);

    MEASUREITEMSTRUCT measured{.CtlType = ODT_MENU, .itemID = kAdd};
    ASSERT_TRUE(drawer.MeasureItem(measured));
    EXPECT_GT(measured.itemWidth, 40u);
    EXPECT_GT(measured.itemHeight, 0u);
    // An item that was not in the remapped menu must be left to others.
    measured.itemID = kAdd + 7;
    EXPECT_FALSE(drawer.MeasureItem(measured));

    // A chosen item is lit; any other has its gutter.
    util::Canvas canvas(CClientDC(nullptr), {200, 22});
    DRAWITEMSTRUCT drawn{.CtlType = ODT_MENU, .itemID = kAdd, .hDC = canvas, .rcItem = {0, 0, 200, 22}};
    ASSERT_TRUE(drawer.DrawItem(drawn));
    // The point is near the left edge and halfway down the 22 pixels, inside the gutter of an item
    // that is not chosen.
    const COLORREF gutter = ::GetPixel(canvas, 2, 11);
    drawn.itemState = ODS_SELECTED;
    drawer.DrawItem(drawn);
    EXPECT_NE(::GetPixel(canvas, 2, 11), gutter);
    // The same colour at both ends shows that the highlight covers the gutter too.
    EXPECT_EQ(::GetPixel(canvas, 190, 11), ::GetPixel(canvas, 2, 11));
    drawn.CtlType = ODT_BUTTON;
    EXPECT_FALSE(drawer.DrawItem(drawn));
}

} // namespace
