#include "helpers/performance_scope.h"

#include <util/log.h>

#include <clocale>
#include <utility>

namespace {

// The lines were once also printed to a console in Chinese, so each one still sets the process's locale first.
void UseChineseLocale() {
    _wsetlocale(LC_ALL, L"chs");
}

} // namespace

CPerformanceScope::CPerformanceScope(const wchar_t* name, bool enabled)
    : m_name(name ? name : L"Unknown"), m_enabled(enabled) {
    if (!m_enabled)
        return;
    UseChineseLocale();
    YkWriteLogW(LOGLEVEL_DEBUG, LOGCATEGORY_GENERAL, L"[Performance] Enter > %s", m_name.c_str());
}

CPerformanceScope::~CPerformanceScope() {
    Total();
    if (!m_enabled)
        return;
    UseChineseLocale();
    YkWriteLogW(LOGLEVEL_DEBUG, LOGCATEGORY_GENERAL, L"[Performance] Leave < %s = %lu(us)", m_name.c_str(),
                LastLapInMicroseconds());
}

void CPerformanceScope::CheckPoint(const wchar_t* label) {
    Lap();
    const unsigned long lap = LastLapInMicroseconds();
    UseChineseLocale();
    if (label)
        YkWriteLogW(LOGLEVEL_DEBUG, LOGCATEGORY_GENERAL, L"[Performance] %s : %s = %lu(us)", m_name.c_str(), label,
                    lap);
    else
        YkWriteLogW(LOGLEVEL_DEBUG, LOGCATEGORY_GENERAL, L"[Performance] %s = %lu(us)", m_name.c_str(), lap);
}

void CPerformanceScope::Restart() {
    m_lastMark = 0;
    m_lastLap = 0;
    m_watch.Start();
}

std::int64_t CPerformanceScope::Lap() {
    const std::int64_t ticks = m_watch.GetTicks();
    m_lastLap = ticks - std::exchange(m_lastMark, ticks);
    return ticks;
}

std::int64_t CPerformanceScope::Total() {
    m_lastLap = m_watch.GetTicks();
    return m_lastLap;
}

unsigned long CPerformanceScope::LastLapInMicroseconds() const {
    return static_cast<unsigned long>(YKExactitudeCount::ToMicroseconds(m_lastLap));
}
