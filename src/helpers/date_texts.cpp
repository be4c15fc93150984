// Packed dates to and from decimal numbers, texts and the clock.
#include <plinth/helpers/dates.h>

#include "helpers/calendar.h"

#include <cstdio>

namespace {

constexpr unsigned kFirstYear = 1970;
constexpr unsigned kLastYear = 2099;
constexpr unsigned kLongestMonth = 31;
constexpr unsigned kMinutesPerHour = 60;

// A number such as yyyymmdd or hhmmss: two pairs of digits, and all that stands before them.
struct Digits {
    explicit Digits(unsigned long number) : high(number / 10000), middle(number / 100 % 100), low(number % 100) {}
    unsigned high, middle, low;
};

bool IsRegularDay(unsigned year, unsigned month, unsigned day) {
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= plinth::kMonthsPerYear && day >= 1 &&
           day <= kLongestMonth;
}

void WriteDate(char* buffer, unsigned year, unsigned month, unsigned day) {
    if (buffer)
        std::snprintf(buffer, sizeof "yyyy/mm/dd", "%04u/%02u/%02u", year % 10000, month % 100, day % 100);
}

} // namespace

tagYkDateTime long_to_londate(long yyyymmdd, long hhmm) {
    const auto field = [](long value) { return static_cast<unsigned>(value); };
    return {.minute = field(hhmm % 100),
            .hour = field(hhmm / 100),
            .day = field(yyyymmdd % 100),
            .month = field(yyyymmdd / 100 % 100),
            .year = field(yyyymmdd / 10000)};
}

long londate_to_long(tagYkDateTime date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

long londate_to_minute(tagYkDateTime date) {
    return date.month * 1000000 + date.day * 10000 + date.hour * 100 + date.minute;
}

bool IsRegularDate(tagYkDateTime date) {
    return IsRegularDay(date.year, date.month, date.day) && date.minute < kMinutesPerHour;
}

// Packing first would turn month 17 into January.
bool IsRegularDate(unsigned long yyyymmdd) {
    const Digits date(yyyymmdd);
    return IsRegularDay(date.high, date.middle, date.low);
}

void DateToString(char* buffer, long yyyymmdd) {
    const Digits date(yyyymmdd);
    WriteDate(buffer, date.high, date.middle, date.low);
}

void DateToString(char* buffer, tagYkDateTime date) {
    WriteDate(buffer, date.year, date.month, date.day);
}

void TimeToString(wchar_t* buffer, long hhmmss) {
    const Digits time(hhmmss);
    if (buffer)
        _snwprintf(buffer, sizeof "hh:mm", L"%02u:%02u", time.high % 100, time.middle);
}

void TimeToString(char* buffer, tagYkDateTime time) {
    if (buffer)
        std::snprintf(buffer, sizeof "hh:mm", "%02d:%02d", time.hour, time.minute);
}

tm* YKLocalTime::operator()(const __time64_t* time, tm* out) {
    // The runtime keeps one result for each thread.
    const tm* local = time && out ? _localtime64(time) : nullptr;
    if (!local)
        return nullptr;
    *out = *local;
    return out;
}

tagYkDateTime plinth::LocalNow() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {.minute = now.wMinute, .hour = now.wHour, .day = now.wDay, .month = now.wMonth, .year = now.wYear};
}
