// A date and a time to the minute, packed into one word whose numeric order is the order in time.
#pragma once

#include <plinth/base.h>

struct tagYkDateTime {
    unsigned minute : 6;
    unsigned hour : 5;
    unsigned day : 5;
    unsigned month : 4;
    unsigned year : 12;
};
PLINTH_ASSERT_SIZE(tagYkDateTime, 4);
