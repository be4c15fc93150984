/*
 * Measures named stretches of running code and writes the elapsed times to the log, the debugger
 * or both. Run reads the clock, has Apply look up or change the timer in m_checkers under m_lock,
 * and passes the finished line to Write once the lock is released. The public methods differ
 * mainly in the Action they pass, which decides whether a timer is started, checked or removed.
 * CLocalBenchmark ties one timer to a scope through the shared instance from Get.
 */
#include <plinth/helpers/benchmark.h>

#include <classlib/boundary.h>
#include <util/fixed_text.h>
#include <util/log.h>
#include <util/stopwatch.h>
#include <util/text.h>

#include <cstdlib>

namespace {

constexpr size_t kLongestKey = 259;
constexpr size_t kLongestLine = 2044;
constexpr wchar_t kLineEnd[] = L"\r\n";

// Whole milliseconds, and the microseconds that remain.
struct Milliseconds {
    int whole;
    int rest;
};

// 1234567 microseconds become whole 1234 and rest 567, which "%d.%03d" prints as 1234.567.
Milliseconds Between(std::int64_t from, std::int64_t to, std::int64_t frequency) {
    // The counter is read outside the lock, so another thread may have stored a later value.
    const std::int64_t ticks = std::max<std::int64_t>(to - from, 0);
    const std::lldiv_t parts = std::lldiv(YKExactitudeCount::ToMicroseconds(ticks, frequency), 1000);
    return {static_cast<int>(parts.quot), static_cast<int>(parts.rem)};
}

} // namespace

CBenchmark::CBenchmark(unsigned char flags)
    : m_flags(flags), m_frequency(YKExactitudeCount::Frequency()), m_baseCounter(YKExactitudeCount::Now()) {}

CBenchmark* CBenchmark::Get() {
    static CBenchmark instance;
    return &instance;
}

void CBenchmark::AddChecker(std::wstring name, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Restart overwrites a timer that already runs under this name, whereas AddCheckerEx keeps it
    // and takes a lap.
    RunFormatted(Action::Restart, std::move(name), format, arguments);
    va_end(arguments);
}

bool CBenchmark::AddCheckerEx(std::wstring name, std::wstring text) {
    return !text.empty() &&
           util::Guarded(false, [&] { return Run(Action::StartOrCheck, std::move(name), std::move(text)); });
}

void CBenchmark::CheckPoint(std::wstring name, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    RunFormatted(Action::Check, std::move(name), format, arguments);
    va_end(arguments);
}

void CBenchmark::RemoveChecker(std::wstring name, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    RunFormatted(Action::Remove, std::move(name), format, arguments);
    va_end(arguments);
}

void CBenchmark::CheckOnce(std::wstring name, const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    RunFormatted(Action::RemoveBriefly, std::move(name), format, arguments);
    va_end(arguments);
}

void CBenchmark::RunFormatted(Action action, std::wstring name, const wchar_t* format, va_list arguments) {
    // With a null format the timer is not touched either. The text is formatted before Run reads
    // the clock, so that time counts towards the lap.
    if (format)
        util::Guarded([&] { Run(action, std::move(name), util::FormatV(format, arguments)); });
}

bool CBenchmark::Run(Action action, std::wstring name, std::wstring message) {
    if (name.empty())
        return false;
    const std::wstring key = YK_LowercaseStrW(util::Cut(name, kLongestKey));
    // Read before Apply waits for the lock, so that the wait does not lengthen the result.
    const std::int64_t now = YKExactitudeCount::Now();
    const std::optional<Reading> reading = Apply(action, key, now);
    if (!reading)
        return false;

    // With the base at 0 s, the start at 2 s, the last check at 5 s and now at 6 s, the line opens
    // with (6000.000:4000.000:1000.000).
    const Milliseconds age = Between(m_baseCounter, now, m_frequency);
    const Milliseconds total = Between(reading->checker.start, now, m_frequency);
    const Milliseconds lap = Between(reading->checker.lastCheck, now, m_frequency);
    std::wstring prefix = util::Format(L"BENCHMARK(%d.%03d:%4d.%03d", age.whole, age.rest, total.whole, total.rest);
    if (action != Action::RemoveBriefly)
        prefix += util::Format(L":%4d.%03d", lap.whole, lap.rest);
    Write(prefix + L") " + std::move(name) + L" | " + std::move(message));
    return reading->isNew;
}

std::optional<CBenchmark::Reading> CBenchmark::Apply(Action action, const std::wstring& key, std::int64_t now) {
    const YKLocalSection guard(m_lock);
    const auto found = m_checkers.find(key);
    const bool isRunning = found != m_checkers.end();
    if (action == Action::Restart || (action == Action::StartOrCheck && !isRunning))
        return Reading{.checker = m_checkers[key] = {now, now}, .isNew = true};
    if (!isRunning)
        return std::nullopt;

    // Taken before the entry changes: the lap runs from the previous check, and found is invalid
    // once erased.
    const Reading reading{.checker = found->second, .isNew = false};
    if (action == Action::Remove || action == Action::RemoveBriefly)
        m_checkers.erase(found);
    else
        found->second.lastCheck = now;
    return reading;
}

void CBenchmark::Write(std::wstring line) const {
    line.resize(util::Cut(line, kLongestLine).size());
    // The line goes in as an argument, so percent signs in a message are not read as format codes.
    if (m_flags & BENCHMARK_TO_LOG)
        YkWriteLogW(LOGLEVEL_INFO, LOGCATEGORY_GENERAL, L"%s", line.c_str());
    if (m_flags & BENCHMARK_LINE_END)
        line += kLineEnd;
    if (m_flags & BENCHMARK_TO_DEBUGGER)
        OutputDebugStringW((line + kLineEnd).c_str());
}

CLocalBenchmark::CLocalBenchmark(std::wstring name, std::wstring text)
    : m_name(std::move(name)), m_text(std::move(text)),
      m_added(util::Guarded(false, [this] { return CBenchmark::Get()->AddCheckerEx(m_name, L"Enter > " + m_text); })) {}

CLocalBenchmark::~CLocalBenchmark() {
    // Only the scope that started the timer ends it. When a function calls itself, the inner call
    // finds the name running, gets m_added false and leaves with a checkpoint; the outer call
    // still removes the timer.
    const auto report = m_added ? &CBenchmark::RemoveChecker : &CBenchmark::CheckPoint;
    (CBenchmark::Get()->*report)(std::move(m_name), L"Leave < %s", m_text.c_str());
}
