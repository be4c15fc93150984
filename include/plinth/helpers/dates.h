// Packed dates and times: their texts, steps through the calendar, comparisons, buckets and day counts.
#pragma once

#include <plinth/helpers/commodity_key.h>
#include <plinth/helpers/date_time.h>

#include <ctime>

// Tests nothing: each value is cut to the width of its field.
PLINTH_API tagYkDateTime long_to_londate(long yyyymmdd, long hhmm);
PLINTH_API long londate_to_long(tagYkDateTime date);   // yyyymmdd
PLINTH_API long londate_to_minute(tagYkDateTime date); // mmddhhmm

// The years 1970 to 2099. Neither the hour nor the length of the month is tested, so 30 February passes.
PLINTH_API bool IsRegularDate(tagYkDateTime date);
PLINTH_API bool IsRegularDate(unsigned long yyyymmdd);

// "yyyy/mm/dd", into 11 characters.
PLINTH_API void DateToString(char* buffer, long yyyymmdd);
PLINTH_API void DateToString(char* buffer, tagYkDateTime date);
// "hh:mm", into 6 characters.
PLINTH_API void TimeToString(wchar_t* buffer, long hhmmss);
PLINTH_API void TimeToString(char* buffer, tagYkDateTime time);

// 0 is Sunday.
PLINTH_API short lon_weekday(tagYkDateTime date);
// Whether the host says that the commodity's market is closed. False without a commodity or a host.
PLINTH_API bool lon_holiday(tagYkDateTime date, const tagYCommodityReference* commodity);

// Each moves by at least one day and keeps the time. The holiday steps skip a weekend only if the host reports it.
PLINTH_API tagYkDateTime lon_nextday(tagYkDateTime date);
PLINTH_API tagYkDateTime lon_prevday(tagYkDateTime date);
PLINTH_API tagYkDateTime lon_nextday_noweekend(tagYkDateTime date);
PLINTH_API tagYkDateTime lon_prevday_noweekend(tagYkDateTime date);
PLINTH_API tagYkDateTime lon_nextday_noholiday(tagYkDateTime date, const tagYCommodityReference* commodity);
PLINTH_API tagYkDateTime lon_prevday_noholiday(tagYkDateTime date, const tagYCommodityReference* commodity);

PLINTH_API int operator==(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int operator!=(tagYkDateTime a, tagYkDateTime b);

// Negative, zero or positive as `a` is before, at or after `b`: to the minute, to the day and to the month.
PLINTH_API int datecmp(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int datecmp_nohm(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int datecmp_nodhm(tagYkDateTime a, tagYkDateTime b);
// -1, 0 or 1, for any encoding whose numeric order is the order in time.
PLINTH_API int datetimecmp(unsigned long date1, unsigned long time1, unsigned long date2, unsigned long time2);

// 1 when both fall into one bucket. Weeks run from Sunday to Saturday.
PLINTH_API int same_year(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int same_halfyear(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int same_season(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int same_month(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int same_week(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int same_day(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int same_hour(tagYkDateTime a, tagYkDateTime b);
// Minute 0 is a bucket of its own; the others end on the half or quarter hour, as in 1-30 and 31-59.
PLINTH_API int same_30min(tagYkDateTime a, tagYkDateTime b);
PLINTH_API int same_15min(tagYkDateTime a, tagYkDateTime b);

// Calendar days from `a` to `b`; -1 when `a` is the later.
PLINTH_API long CalcDays(tagYkDateTime a, tagYkDateTime b);
// Trading days after `a` up to and including `b`; -1 when none lies from `a` to `b`.
PLINTH_API long CalcDays_noholiday(tagYkDateTime a, tagYkDateTime b, const tagYCommodityReference* commodity);
// Days from `a` to `b` in years of 365 days; -1 for a bad or reversed pair. Wraps round after 89 years.
PLINTH_API short getDays(tagYkDateTime a, tagYkDateTime b);
// Whole days of 24 hours from `b` to `a`, so positive when `a` is the later.
PLINTH_API int lon_diffdays(tagYkDateTime a, tagYkDateTime b);

class PLINTH_API YKLocalTime {
public:
    // Answers `out`, or null for a time that the runtime cannot convert.
    tm* operator()(const __time64_t* time, tm* out);
};
