// The eight plain entry points, exported under these undecorated names.
#pragma once

#include <plinth/base.h>

// The host's resolver. It answers 1 and stores the table's address when it knows the module ID, and is expected to
// answer this library's own IDs too. Any other answer means that there is no such table.
using HostResolver = long (*)(DWORD moduleId, void** table);

extern "C" {

// Keeps the resolver and loads CommRes.dll from the folder of the host's executable. Always 1.
PLINTH_API long Initialize(HostResolver resolver);

// Without an array, stores the number of this library's tables. With one, `count` is its room on the way in and the
// number of IDs written, in ascending order, on the way out. Always 1.
PLINTH_API long GetModuleIDList(DWORD* ids, DWORD* count);

// 1 and one of this library's tables, which live as long as the library; for any other ID, the resolver's answer.
PLINTH_API long GetModuleInterface(DWORD moduleId, void** table);

// Frees a block that came from the global allocation operator. No destructor runs. Always 1.
PLINTH_API long ReleaseObj(void* block);

// This module offers no objects and reports no version: these do nothing and answer 1.
PLINTH_API long CreateObj(DWORD classId, void** object, void* parent);
PLINTH_API long GetObjectIDList(DWORD* ids, DWORD* count);
PLINTH_API long Release();
PLINTH_API long GetModualVersion();
}
