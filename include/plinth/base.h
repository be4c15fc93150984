// What every public header starts from: the export mark, and the checks that pin the layout of records and tables.
#pragma once

#include <classlib/base.h>

#include <cstddef>

#ifdef plinth_EXPORTS
#define PLINTH_API __declspec(dllexport)
#else
#define PLINTH_API __declspec(dllimport)
#endif

// For records without pointers, which are the same in both builds.
#define PLINTH_ASSERT_SIZE(Record, bytes) static_assert(sizeof(Record) == (bytes))
#define PLINTH_ASSERT_OFFSET(Record, field, bytes) static_assert(offsetof(Record, field) == (bytes))

// For records with pointers or handles, whose layout is fixed in the 32-bit build.
#define PLINTH_ASSERT_SIZE32(Record, bytes) static_assert(sizeof(void*) != 4 || sizeof(Record) == (bytes))
#define PLINTH_ASSERT_OFFSET32(Record, field, bytes)                                                                   \
    static_assert(sizeof(void*) != 4 || offsetof(Record, field) == (bytes))

// Slot n of a service table is its n-th pointer-sized word; word 0 holds the table's size in bytes.
#define PLINTH_ASSERT_SLOT(Table, slot, n) static_assert(offsetof(Table, slot) == (n) * sizeof(void*))
#define PLINTH_ASSERT_WORDS(Table, n) static_assert(sizeof(Table) == (n) * sizeof(void*))
