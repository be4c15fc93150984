// Comparing packed dates, and the buckets that bars are gathered in.
#include <plinth/helpers/dates.h>

#include <bit>
#include <chrono>

namespace {

constexpr unsigned kMonthsPerHalfYear = 6;
constexpr unsigned kMonthsPerSeason = 3;
constexpr unsigned kHalfHour = 30;
constexpr unsigned kQuarterHour = 15;

// The buckets are 1 to `size`, then the next `size` values, and so on, which leaves 0 on its own.
bool SameBucket(unsigned a, unsigned b, unsigned size) {
    return (a + size - 1) / size == (b + size - 1) / size;
}

tagYkDateTime EndOfWeek(tagYkDateTime date) {
    for (unsigned weekday = lon_weekday(date); weekday < std::chrono::Saturday.c_encoding(); ++weekday)
        date = lon_nextday(date);
    return date;
}

} // namespace

int operator==(tagYkDateTime a, tagYkDateTime b) {
    return datecmp(a, b) == 0;
}

int operator!=(tagYkDateTime a, tagYkDateTime b) {
    return datecmp(a, b) != 0;
}

int datecmp(tagYkDateTime a, tagYkDateTime b) {
    return static_cast<int>(std::bit_cast<unsigned>(a) - std::bit_cast<unsigned>(b));
}

int datecmp_nohm(tagYkDateTime a, tagYkDateTime b) {
    a.hour = a.minute = b.hour = b.minute = 0;
    return datecmp(a, b);
}

int datecmp_nodhm(tagYkDateTime a, tagYkDateTime b) {
    a.day = b.day = 0;
    return datecmp_nohm(a, b);
}

int datetimecmp(unsigned long date1, unsigned long time1, unsigned long date2, unsigned long time2) {
    const std::pair first(date1, time1);
    const std::pair second(date2, time2);
    return (first > second) - (first < second);
}

int same_year(tagYkDateTime a, tagYkDateTime b) {
    return a.year == b.year;
}

int same_halfyear(tagYkDateTime a, tagYkDateTime b) {
    return same_year(a, b) && SameBucket(a.month, b.month, kMonthsPerHalfYear);
}

int same_season(tagYkDateTime a, tagYkDateTime b) {
    return same_year(a, b) && SameBucket(a.month, b.month, kMonthsPerSeason);
}

int same_month(tagYkDateTime a, tagYkDateTime b) {
    return datecmp_nodhm(a, b) == 0;
}

int same_week(tagYkDateTime a, tagYkDateTime b) {
    return same_day(EndOfWeek(a), EndOfWeek(b));
}

int same_day(tagYkDateTime a, tagYkDateTime b) {
    return datecmp_nohm(a, b) == 0;
}

int same_hour(tagYkDateTime a, tagYkDateTime b) {
    return same_day(a, b) && a.hour == b.hour;
}

int same_30min(tagYkDateTime a, tagYkDateTime b) {
    return same_hour(a, b) && SameBucket(a.minute, b.minute, kHalfHour);
}

int same_15min(tagYkDateTime a, tagYkDateTime b) {
    return same_hour(a, b) && SameBucket(a.minute, b.minute, kQuarterHour);
}
