// A menu, and one of its items while the menu is about to be shown.
#pragma once

#include <classlib/base.h>

// Names a menu without owning it; util::UniqueMenu owns one.
class CMenu {
public:
    explicit CMenu(HMENU menu = nullptr) : m_hMenu(menu) {}

    HMENU m_hMenu;
};

// Handed to a command's update handler, which decides how the command's menu item looks.
class CCmdUI {
public:
    CCmdUI(UINT command, HMENU menu) : m_nID(command), m_menu(menu) {}

    void Enable(bool enabled = true) { ::EnableMenuItem(m_menu, m_nID, enabled ? MF_ENABLED : MF_GRAYED); }
    void SetCheck(bool checked = true) { ::CheckMenuItem(m_menu, m_nID, checked ? MF_CHECKED : MF_UNCHECKED); }

    UINT m_nID;

private:
    HMENU m_menu;
};
