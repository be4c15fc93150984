// Commands to the host's smart keyboard, and merging the lists that objects offer to it.
#pragma once

#include <plinth/host/smart_kb_table.h>

// Both do nothing when the host has no smart keyboard.
PLINTH_API void ReInitSmartKB();
PLINTH_API void RegistSmartKB(const wchar_t* text);

// The rooms are those of `into`; what does not fit is left out. When either list takes no entries, neither does the
// merged one.
PLINTH_API void MergeSmartKBSupport(tagSmartKBItemList* into, tagSmartKBItemList& from, int itemRoom, int entryRoom);
// Puts `from` in front, and drops the old items whose key is there already. When `from` has items and either list has
// more than 400, nothing is merged.
PLINTH_API void MergeSmartKBSupportFront(tagSmartKBItemList* into, tagSmartKBItemList& from, int itemRoom,
                                         int entryRoom);
