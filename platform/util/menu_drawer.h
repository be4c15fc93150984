// Draws a window's pop-up menus in the terminal's flat look.
#pragma once

#include <classlib/base.h>

#include <map>
#include <string>

class UTIL_API CYKXPMenuEx {
public:
    // Makes the text items of the menu and its sub-menus owner-drawn. Items that somebody else draws are left alone.
    void RemapMenu(HMENU menu);

    // Both answer false for an item that RemapMenu did not take over.
    bool MeasureItem(MEASUREITEMSTRUCT& item) const;
    bool DrawItem(const DRAWITEMSTRUCT& item) const;

private:
    // By command, because WM_MEASUREITEM does not name the menu.
    std::map<UINT, std::wstring> m_texts;
};
