// Steps through the calendar, and the counts of days between two dates.
#include "helpers/calendar.h"

#include "frame/host_services.h"

#include <plinth/helpers/dates.h>
#include <plinth/host/data_table.h>

#include <chrono>
#include <optional>

using namespace plinth;
namespace chrono = std::chrono;

namespace {

constexpr long kNoCount = -1;
constexpr unsigned kDecember = 12;
constexpr unsigned kChristmasEve = 24;
constexpr unsigned kNewYearsEve = 31;

// A field beyond its range carries over, so that 30 February is a day in March, as the runtime's local time has it.
chrono::sys_days DayOf(tagYkDateTime date) {
    const chrono::year_month month = chrono::year(date.year) / chrono::January + chrono::months(date.month - 1);
    return chrono::sys_days(month / 1) + chrono::days(date.day - 1);
}

bool IsWeekend(tagYkDateTime date) {
    const short weekday = lon_weekday(date);
    return weekday == chrono::Saturday.c_encoding() || weekday == chrono::Sunday.c_encoding();
}

// Hong Kong trades for half of these days, so its host does not report them, but they do not count as trading days.
bool IsHalfDay(tagYkDateTime date, const tagYCommodityReference* commodity) {
    return commodity && commodity->market == MARKET_HONGKONG && date.month == kDecember &&
           (date.day == kChristmasEve || date.day == kNewYearsEve);
}

template <class Skips>
tagYkDateTime StepOver(tagYkDateTime date, tagYkDateTime (*step)(tagYkDateTime), Skips skips) {
    do {
        date = step(date);
    } while (skips(date));
    return date;
}

// The number of the day in a calendar without leap days, where 29 February is the 28th again.
std::optional<int> BondDayNumber(tagYkDateTime date) {
    constexpr chrono::year kCommonYear(1970);
    chrono::month_day day = chrono::month(date.month) / chrono::day(date.day);
    if (!day.ok())
        return std::nullopt;
    if (day == chrono::February / 29)
        day = chrono::February / 28;
    const chrono::days intoYear = chrono::sys_days(kCommonYear / day) - chrono::sys_days(kCommonYear / 1 / 1);
    return date.year * kDaysPerYear + static_cast<int>(intoYear.count());
}

} // namespace

unsigned plinth::MonthLength(tagYkDateTime date) {
    const chrono::month month(date.month);
    const auto lastDay = chrono::year(date.year) / (month.ok() ? month : chrono::December) / chrono::last;
    return static_cast<unsigned>(lastDay.day());
}

// The fields are taken as they stand, also beyond their ranges: callers compare the answers with the old ones.
short lon_weekday(tagYkDateTime date) {
    constexpr int kDaysPerWeek = 7;
    constexpr int kMarch = 3;
    // March is month 1 and January and February are months 11 and 12 of the year before, so that a leap day ends
    // the year.
    int month = static_cast<int>(date.month) - (kMarch - 1);
    int year = static_cast<int>(date.year);
    if (month < 1) {
        month += kMonthsPerYear;
        --year;
    }
    const int century = year / 100;
    const int inCentury = year % 100;
    const int weekday =
        (inCentury / 4 + inCentury + (13 * month - 1) / 5 + century / 4 - 2 * century + static_cast<int>(date.day)) %
        kDaysPerWeek;
    return static_cast<short>((weekday + kDaysPerWeek) % kDaysPerWeek);
}

bool lon_holiday(tagYkDateTime date, const tagYCommodityReference* commodity) {
    const auto* data = commodity ? HostTable<_IDataInterface>() : nullptr;
    return HostCall(data, &_IDataInterface::IsHoliday, &date, commodity) == OBJR_OK;
}

tagYkDateTime lon_nextday(tagYkDateTime date) {
    if (date.day < MonthLength(date)) {
        ++date.day;
        return date;
    }
    date.day = 1;
    if (date.month < kDecember) {
        ++date.month;
    } else {
        date.month = 1;
        ++date.year;
    }
    return date;
}

tagYkDateTime lon_prevday(tagYkDateTime date) {
    if (date.day > 1) {
        --date.day;
        return date;
    }
    if (date.month > 1) {
        --date.month;
    } else {
        date.month = kDecember;
        --date.year;
    }
    date.day = MonthLength(date);
    return date;
}

tagYkDateTime lon_nextday_noweekend(tagYkDateTime date) {
    return StepOver(date, lon_nextday, IsWeekend);
}

tagYkDateTime lon_prevday_noweekend(tagYkDateTime date) {
    return StepOver(date, lon_prevday, IsWeekend);
}

tagYkDateTime lon_nextday_noholiday(tagYkDateTime date, const tagYCommodityReference* commodity) {
    return StepOver(date, lon_nextday, [commodity](tagYkDateTime day) { return lon_holiday(day, commodity); });
}

tagYkDateTime lon_prevday_noholiday(tagYkDateTime date, const tagYCommodityReference* commodity) {
    return StepOver(date, lon_prevday, [commodity](tagYkDateTime day) { return lon_holiday(day, commodity); });
}

long CalcDays(tagYkDateTime a, tagYkDateTime b) {
    long days = 0;
    for (; datecmp_nohm(a, b) < 0; b = lon_prevday(b))
        ++days;
    return same_day(a, b) ? days : kNoCount;
}

long CalcDays_noholiday(tagYkDateTime a, tagYkDateTime b, const tagYCommodityReference* commodity) {
    const auto isClosed = [commodity](tagYkDateTime day) {
        return IsWeekend(day) || lon_holiday(day, commodity) || IsHalfDay(day, commodity);
    };
    long days = 0;
    for (; isClosed(a); a = lon_nextday_noholiday(a, commodity))
        days = 1;
    while (isClosed(b))
        b = lon_prevday_noholiday(b, commodity);

    // Between the two ends, a weekend is skipped only if the host reports it. Callers rely on that.
    for (; datecmp_nohm(a, b) < 0; ++days) {
        b = lon_prevday_noholiday(b, commodity);
        if (IsHalfDay(b, commodity))
            b = lon_prevday_noholiday(b, commodity);
    }
    return same_day(a, b) ? days : kNoCount;
}

short getDays(tagYkDateTime a, tagYkDateTime b) {
    const auto from = BondDayNumber(a);
    const auto to = BondDayNumber(b);
    return static_cast<short>(from && to && londate_to_long(a) <= londate_to_long(b) ? *to - *from : kNoCount);
}

// Both are read as the local standard time, so the zone's offset drops out of the difference.
int lon_diffdays(tagYkDateTime a, tagYkDateTime b) {
    const auto moment = [](tagYkDateTime time) {
        return DayOf(time) + chrono::hours(time.hour) + chrono::minutes(time.minute);
    };
    return static_cast<int>(chrono::duration_cast<chrono::days>(moment(a) - moment(b)).count());
}
