/*
 * Compares the date helpers with std::chrono day by day from 1970 to 2099, then pins their answers
 * at the edges: irregular fields, short buffers, bar limits, year 2048 and reversed spans. Day
 * packs a yyyymmdd number and an hhmm number into the helpers' own type, and NumberOf turns a
 * chrono day into the same kind of number, so both calendars meet as plain numbers. Only the
 * trading-day test needs the host fixture, because its answers come from the host's holiday
 * calendar.
 */
#include "support/host_fixture.h"

#include <plinth/helpers/dates.h>

#include <chrono>

namespace {

using DatesTest = test::HostTest;

tagYkDateTime Day(long yyyymmdd, long hhmm = 0) {
    return long_to_londate(yyyymmdd, hhmm);
}

// 5 March 2024 becomes 2024 * 10000 + 3 * 100 + 5 = 20240305.
long NumberOf(std::chrono::sys_days day) {
    const std::chrono::year_month_day date(day);
    return static_cast<long>(int{date.year()} * 10000 + unsigned{date.month()} * 100 + unsigned{date.day()});
}

TEST(Dates, EveryRegularDayAgreesWithTheStandardCalendar) {
    using namespace std::chrono;
    const sys_days first = 1970y / 1 / 1;
    int weekdayNumber = 4; // That was a Thursday.
    for (sys_days day = first; day <= sys_days(2099y / 12 / 31); day += days(1)) {
        const long number = NumberOf(day);
        const tagYkDateTime date = Day(number, 1435);
        ASSERT_EQ(londate_to_long(date), number);
        ASSERT_TRUE(IsRegularDate(date) && IsRegularDate(static_cast<unsigned long>(number))) << number;
        ASSERT_EQ(lon_weekday(date), weekdayNumber) << number;
        ASSERT_TRUE(lon_nextday(date) == Day(NumberOf(day + days(1)), 1435)) << number;
        // On the first pass this asks for 31 December 1969, which IsRegularDate refuses, so
        // stepping and packing must work outside the regular range too.
        ASSERT_TRUE(lon_prevday(date) == Day(NumberOf(day - days(1)), 1435)) << number;
        // The later date comes first here, while CalcDays below takes the earlier one first. The
        // extra 14:35 must not add a day.
        ASSERT_EQ(lon_diffdays(date, Day(19700101)), (day - first).count());
        ASSERT_EQ(CalcDays(date, Day(NumberOf(day + days(40)))), 40) << number;
        // Weeks run from Sunday (0) to Saturday (6), so only a Saturday has its next day in
        // another week.
        ASSERT_EQ(same_week(date, lon_nextday(date)), weekdayNumber != 6) << number;

        // Friday (5) needs 8 - 5 = 3 days to Monday and Saturday (6) needs 2; from Sunday to
        // Thursday the next day is already a weekday.
        const days toNextWeekday(weekdayNumber >= 5 ? 8 - weekdayNumber : 1);
        // Monday (1) goes back 2 + 1 = 3 days to Friday and Sunday (0) goes back 2; any other day
        // goes back one.
        const days toPreviousWeekday(weekdayNumber <= 1 ? 2 + weekdayNumber : 1);
        ASSERT_EQ(londate_to_long(lon_nextday_noweekend(date)), NumberOf(day + toNextWeekday));
        ASSERT_EQ(londate_to_long(lon_prevday_noweekend(date)), NumberOf(day - toPreviousWeekday));
        weekdayNumber = (weekdayNumber + 1) % 7;
    }
    // 2100 is divisible by 100 but not by 400, so it has no 29 February. The loop ends before it
    // and cannot show this.
    EXPECT_EQ(londate_to_long(lon_nextday(Day(21000228))), 21000301);
}

// Month 15 of 2024 is not March 2025 (a Saturday): the formula takes the fields as they stand.
TEST(Dates, TheWeekdayOfIrregularFieldsIsTheFormulasOwn) {
    // Day 0 of March 2024 gives 4, the Thursday of 29 February, and 30 February gives 5, the day
    // after it.
    const std::pair<long, short> cases[] = {{20241501, 1}, {20240001, 5}, {20240300, 4}, {20240230, 5}, {101, 0}};
    for (const auto& [yyyymmdd, weekday] : cases)
        EXPECT_EQ(lon_weekday(Day(yyyymmdd)), weekday) << yyyymmdd;
}

TEST(Dates, ANumberIsJudgedBeforeItIsPacked) {
    // 17 is 1 + 16, 33 is 1 + 32 and 6120 is 2024 + 4096, so fields of 4, 5 and 12 bits would turn
    // these numbers into regular dates. The check has to see the number itself.
    for (const unsigned long bad : {20241701UL, 20240133UL, 20241301UL, 20240100UL, 21000101UL, 19691231UL, 61200101UL})
        EXPECT_FALSE(IsRegularDate(bad)) << bad;
    // The day is held to a fixed range, not to the length of its month, so 30 February passes.
    // Likewise hour 31 passes below, but minute 60 does not.
    EXPECT_TRUE(IsRegularDate(20240230UL));
    EXPECT_TRUE(IsRegularDate(Day(20240101, 3159)));
    EXPECT_FALSE(IsRegularDate(Day(20240101, 960)));
}

TEST(Dates, TextsFillExactlyTheirBuffers) {
    // Ten characters for the date and five for the time, each with one more for the terminator.
    char date[11], time[6];
    wchar_t wideTime[6];
    // Digits above the eighth are dropped: 120240305 leaves 20240305.
    DateToString(date, 120240305L);
    EXPECT_STREQ(date, "2024/03/05");
    DateToString(date, Day(9991231));
    EXPECT_STREQ(date, "0999/12/31");
    TimeToString(time, Day(20240305, 905));
    EXPECT_STREQ(time, "09:05");
    // The number is read as hhmmss without its leading digit: 1093059 leaves 093059, and the
    // seconds are not shown.
    TimeToString(wideTime, 1093059L);
    EXPECT_STREQ(wideTime, L"09:30");
    // The year is left out: 2 * 1000000 + 29 * 10000 + 930.
    EXPECT_EQ(londate_to_minute(Day(20240229, 930)), 2290930);
}

TEST(Dates, BucketsEndWhereBarsDo) {
    // Each row gives the first and last moment of one bucket and a moment outside it. A minute bar
    // includes its end, so 10:15 belongs with 10:01, while 10:00 closes the bar before. Several
    // rows put the outside moment at the same place in another hour, day, month or year, which
    // catches a comparison of the small field alone.
    const struct {
        int (*same)(tagYkDateTime, tagYkDateTime);
        tagYkDateTime first, last, next;
    } buckets[] = {
        {same_15min, Day(20240305, 1000), Day(20240305, 1000), Day(20240305, 1001)},
        {same_15min, Day(20240305, 1001), Day(20240305, 1015), Day(20240305, 1016)},
        {same_15min, Day(20240305, 1046), Day(20240305, 1059), Day(20240305, 1146)},
        {same_30min, Day(20240305, 1001), Day(20240305, 1030), Day(20240305, 1031)},
        {same_hour, Day(20240305, 1000), Day(20240305, 1059), Day(20240306, 1000)},
        {same_day, Day(20240305), Day(20240305, 2359), Day(20240405)},
        {same_week, Day(20231231), Day(20240106, 2359), Day(20240107)},
        {same_month, Day(20240301), Day(20240331, 2359), Day(20250301)},
        {same_season, Day(20240401), Day(20240630), Day(20240701)},
        {same_halfyear, Day(20240101), Day(20240630), Day(20240701)},
        {same_year, Day(20240101), Day(20241231), Day(20250101)},
    };
    for (const auto& [same, first, last, next] : buckets) {
        EXPECT_EQ(same(first, last), 1) << londate_to_minute(first);
        EXPECT_EQ(same(last, next), 0) << londate_to_minute(next);
    }
}

TEST(Dates, OrderHoldsWhereTheYearSetsTheTopBit) {
    EXPECT_LT(datecmp(Day(19700101), Day(20991231)), 0);
    // 2048 is the first year to need a twelfth bit, so a signed comparison of a date with the year
    // on top would sort it before 2047. The time of day does not count here.
    EXPECT_GT(datecmp_nohm(Day(20480101), Day(20471231, 2359)), 0);
    EXPECT_TRUE(Day(20240101, 1) != Day(20240101));
    // The first pair decides unless both are equal: 0x80000000 beats 1 as an unsigned value,
    // whatever the second numbers say.
    EXPECT_EQ(datetimecmp(0x80000000, 0, 1, 9), 1);
    EXPECT_EQ(datetimecmp(5, 1, 5, 2), -1);
    EXPECT_EQ(datetimecmp(5, 2, 5, 2), 0);
}

TEST(Dates, CountsOfDays) {
    // These counts leave out 29 February: a year across it is 365, and 28 to 29 February is 0.
    // Reversed or impossible dates give -1. The last row expects a 16-bit result: 90 * 365 = 32850
    // comes back as 32850 - 65536 = -32686.
    const struct {
        long from, to, days;
    } bondDays[] = {{20230228, 20240229, 365},
                    {20241115, 20250210, 87},
                    {20240228, 20240229, 0},
                    {20240229, 20240228, -1},
                    {20240230, 20250101, -1},
                    {20240101, 20241301, -1},
                    {20000101, 20900101, 90 * 365 - 65536}};
    for (const auto& [from, to, days] : bondDays)
        EXPECT_EQ(getDays(Day(from), Day(to)), days) << from << ' ' << to;

    EXPECT_EQ(CalcDays(Day(20240301, 1500), Day(20240301, 900)), 0);
    EXPECT_EQ(CalcDays(Day(20240302), Day(20240301)), -1);
    EXPECT_EQ(CalcDays({}, Day(20240301)), -1);
    // Only full days count, and the rest is cut towards zero: 23:59 hours give 0, and minus 47:59
    // hours give -1.
    EXPECT_EQ(lon_diffdays(Day(20240302), Day(20240301, 1)), 0);
    EXPECT_EQ(lon_diffdays(Day(20240301, 1), Day(20240303)), -1);
    // Beyond the years that the runtime's local time knows, 1970 to 3000, the days are still true ones.
    EXPECT_EQ(lon_diffdays(Day(19700101), Day(19691231, 2359)), 0);
    EXPECT_EQ(lon_diffdays(Day(19700101), Day(16000228)), 135'082);
    EXPECT_EQ(lon_diffdays(Day(30010301), Day(30001231)), 60);
    EXPECT_EQ(lon_diffdays(Day(40951231), Day(19700101)), 776'505);
}

TEST(Dates, LocalTimeIsTheRuntimes) {
    const __time64_t times[] = {1710000000, -1000000};
    tm local{};
    ASSERT_EQ(YKLocalTime()(&times[0], &local), &local);
    // Converting back must give the starting value, whatever time zone the machine is set to.
    EXPECT_EQ(_mktime64(&local), times[0]);
    EXPECT_EQ(YKLocalTime()(&times[1], &local), nullptr);
}

TEST_F(DatesTest, TradingDaysFollowTheHostsCalendar) {
    const auto shanghai = Key(L"SH600000");
    const auto hongKong = Key(L"HK00700");
    EXPECT_EQ(londate_to_long(lon_nextday_noholiday(Day(20240208), &shanghai)), 20240219);
    EXPECT_EQ(londate_to_long(lon_prevday_noholiday(Day(20240219), &shanghai)), 20240208);

    // A span counts the trading days after its start: 7 to 20 February gives 3, for the 8th, 19th
    // and 20th. The same span from 23 December differs between the two keys, so the calendar goes
    // by commodity.
    const struct {
        long from, to;
        const tagYCommodityReference* commodity;
        long days;
    } cases[] = {
        {20240301, 20240304, &shanghai, 1}, {20240302, 20240304, &shanghai, 1},  {20240302, 20240303, &shanghai, -1},
        {20240301, 20240303, &shanghai, 0}, {20240304, 20240301, &shanghai, -1}, {20240207, 20240220, &shanghai, 3},
        {20241223, 20250102, &shanghai, 8}, {20241223, 20250102, &hongKong, 6},  {20241224, 20241231, &hongKong, 4},
        {20240301, 20240304, nullptr, 3}, // Nobody reports the weekend between the two.
    };
    for (const auto& [from, to, commodity, days] : cases)
        EXPECT_EQ(CalcDays_noholiday(Day(from), Day(to), commodity), days) << from << ' ' << to;
}

} // namespace
