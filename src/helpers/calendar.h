// What the helpers on dates, bonds and logs share of the calendar.
#pragma once

#include <plinth/helpers/date_time.h>

namespace plinth {

inline constexpr int kDaysPerYear = 365; // As bonds count them.
inline constexpr int kMonthsPerYear = 12;

// The length of the date's month; 31 for a month that does not exist.
unsigned MonthLength(tagYkDateTime date);

// The local time, to the minute.
tagYkDateTime LocalNow();

} // namespace plinth
