// Times one block of code, in "[Performance]" lines of the diagnostic log.
#pragma once

#include <util/stopwatch.h>

#include <string>

class CPerformanceScope {
public:
    // Only an enabled scope writes a line when it is entered and when it is left.
    CPerformanceScope(const wchar_t* name, bool enabled);
    CPerformanceScope(const CPerformanceScope&) = delete;
    CPerformanceScope& operator=(const CPerformanceScope&) = delete;
    ~CPerformanceScope();

    // Ends a lap and writes its time, also when the scope is not enabled.
    void CheckPoint(const wchar_t* label = nullptr);
    void Restart();
    // Ends a lap. Like Total, it answers the ticks since the start.
    std::int64_t Lap();
    std::int64_t Total();

private:
    unsigned long LastLapInMicroseconds() const;

    std::wstring m_name;
    YKExactitudeCount m_watch;
    std::int64_t m_lastMark = 0;
    std::int64_t m_lastLap = 0;
    bool m_enabled;
};
