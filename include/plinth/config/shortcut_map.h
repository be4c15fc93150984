// Keyboard styles. Windows are written for program keys ("Y"); the chosen style maps its own keys ("S") onto them.
#pragma once

#include <plinth/base.h>
#include <util/text.h>

#include <map>
#include <string>
#include <vector>

class CFunctionObj;

struct tagShortcutStyle {
    wchar_t name[64];
    wchar_t displayName[256];
};
PLINTH_ASSERT_SIZE(tagShortcutStyle, 640);

#pragma pack(push, 2)
struct tagKeyCombination {
    BOOL ctrl;
    BOOL alt;
    BOOL shift;
    WORD key; // a virtual-key code; 0 when the key's name is unknown
};
PLINTH_ASSERT_SIZE(tagKeyCombination, 14);

struct tagHotKey {
    tagKeyCombination program;
    tagKeyCombination style;
};
PLINTH_ASSERT_SIZE(tagHotKey, 28);

struct tagMenuShortcut {
    BOOL hasKeys;
    wchar_t name[32];
    tagKeyCombination program;
    wchar_t styleText[32];
    tagKeyCombination style;
};
PLINTH_ASSERT_SIZE(tagMenuShortcut, 160);
#pragma pack(pop)

// Every operation but Clear first loads the styles from the global settings, and answers -1 when there is no
// configuration service to load them from. Otherwise they answer 1 unless stated. Texts are cut to fit `room`, which
// counts the terminator; a missing buffer gives -7.
class PLINTH_API CYKShortcutMap {
public:
    CYKShortcutMap() = default;
    CYKShortcutMap(const CYKShortcutMap&) = delete;
    CYKShortcutMap& operator=(const CYKShortcutMap&) = delete;

    // Styles are numbered from 1. An unknown number or name switches styles off. The choice is saved, and objects must
    // add their menu shortcuts again.
    long SetCurShortKeyStyle(int number);
    long SetCurShortKeyStyle(const wchar_t* name);
    // 0 when no style is current.
    long GetCurShortKeyStyle(int& number);
    // -1 when no style is current.
    long GetCurShortKeyStyle(tagShortcutStyle& style);
    long GetShortKeyStyleList(std::vector<tagShortcutStyle>& styles);

    // Registers a menu item, if the current style has a text for it. With `hasKeys`, the item's name and that text are
    // key specs such as "Ctrl+F5". -7 for a null name.
    long AddShortKey(CFunctionObj* object, const wchar_t* name, BOOL hasKeys);
    long RemoveShortKeyList(CFunctionObj* object);
    // Turns the keys pressed into the program's, or leaves them alone. A menu item also matches when some of its
    // modifiers are not pressed.
    long ShortKeyS2Y(CFunctionObj* object, WORD& key, BOOL& ctrl, BOOL& alt, BOOL& shift);
    // The style's text for a menu item; -1 when the object has not registered it.
    long ShortKeyY2S(CFunctionObj* object, const wchar_t* name, wchar_t* text, int room);

    // As ShortKeyS2Y, but for a class of objects, and the modifiers must be exactly the hot key's.
    long HotKeyS2Y(DWORD objectId, WORD& key, BOOL& ctrl, BOOL& alt, BOOL& shift);

    // The smart keyboard's note for a class of objects; -1 when there is none.
    long SmartKBY2S(DWORD objectId, const wchar_t* name, wchar_t* text, int room);
    // The note that all objects share, or the key itself when there is none.
    long SmartKBY2S(CFunctionObj* object, const wchar_t* key, wchar_t* text, int room);
    long SmartKBMatchSpec(DWORD objectId, wchar_t* text, int room);

    // Always -1.
    long MenuY2S(DWORD objectId, const wchar_t* name, wchar_t* text, int room);

    // Forgets everything; the next call loads again.
    long Clear();

    // The one instance, which lives as long as the library.
    static CYKShortcutMap* m_pShortcut;

private:
    using Notes = std::map<std::wstring, std::wstring, StringCmp>;
    static constexpr int kNoStyle = -1;

    bool _Inner_Initialize();
    bool _Inner_Initialize_Style();
    void _Inner_Initialize_SHT();
    void ClearDefinitions();

    int IndexOfNumber(long number) const;
    // Needs a current style.
    std::wstring StyleSection(const wchar_t* kind) const;
    // Empty when no style is current.
    std::wstring StyleText(const wchar_t* kind, const wchar_t* key) const;

    int m_currentStyle = kNoStyle;
    std::vector<tagShortcutStyle> m_styles;
    std::map<CFunctionObj*, std::vector<tagMenuShortcut>> m_menuShortcuts;
    std::map<DWORD, std::vector<tagHotKey>> m_hotKeys;
    Notes m_noteCache;
    std::map<DWORD, Notes> m_notes;
    std::wstring m_matchSpec;
};
