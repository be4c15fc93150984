// A lock that its holder may enter again, and the guard that holds it for a scope.
#pragma once

#include <classlib/base.h>

class YKCriticalSection {
public:
    YKCriticalSection() { InitializeCriticalSection(&m_section); }
    // So that the owner of a lock can be copied: the copy is a free lock of its own.
    YKCriticalSection(const YKCriticalSection&) : YKCriticalSection() {}
    YKCriticalSection& operator=(const YKCriticalSection&) { return *this; }
    ~YKCriticalSection() { DeleteCriticalSection(&m_section); }

private:
    friend class YKLocalSection;
    CRITICAL_SECTION m_section;
};

class [[nodiscard]] YKLocalSection {
public:
    explicit YKLocalSection(YKCriticalSection& lock) : m_section(lock.m_section) { EnterCriticalSection(&m_section); }
    YKLocalSection(const YKLocalSection&) = delete;
    YKLocalSection& operator=(const YKLocalSection&) = delete;
    ~YKLocalSection() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION& m_section;
};
