// Named stopwatches that write "BENCHMARK" lines for developers.
#pragma once

#include <plinth/base.h>

#include <util/lock.h>

#include <cstdarg>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

inline constexpr BYTE BENCHMARK_TO_LOG = 1;
inline constexpr BYTE BENCHMARK_LINE_END = 2; // Writes nothing itself; the debugger's line gets one more line end.
inline constexpr BYTE BENCHMARK_TO_DEBUGGER = 4;
inline constexpr BYTE BENCHMARK_DEFAULT = BENCHMARK_TO_LOG | BENCHMARK_LINE_END | BENCHMARK_TO_DEBUGGER;

// Any thread may use it. Names match without regard to case. Nothing happens for an empty name, a null format or an
// empty text, nor when a checker is needed and there is none.
class PLINTH_API CBenchmark {
public:
    explicit CBenchmark(unsigned char flags = BENCHMARK_DEFAULT);

    // The instance of the whole process.
    static CBenchmark* Get();

    // Starts or restarts the checker.
    void AddChecker(std::wstring name, const wchar_t* format, ...);
    // Starts the checker and answers true; for one that is running, acts as CheckPoint and answers false.
    bool AddCheckerEx(std::wstring name, std::wstring text);
    // Report the time since the start and since the last check.
    void CheckPoint(std::wstring name, const wchar_t* format, ...);
    void RemoveChecker(std::wstring name, const wchar_t* format, ...);
    // Reports the time since the start, and removes the checker.
    void CheckOnce(std::wstring name, const wchar_t* format, ...);

private:
    enum class Action { Restart, StartOrCheck, Check, Remove, RemoveBriefly };

    // Values of the performance counter.
    struct Checker {
        std::int64_t start;
        std::int64_t lastCheck;
    };
    // A checker as an action found it.
    struct Reading {
        Checker checker;
        bool isNew;
    };

    void RunFormatted(Action action, std::wstring name, const wchar_t* format, va_list arguments);
    // Answers whether the checker is new.
    bool Run(Action action, std::wstring name, std::wstring message);
    std::optional<Reading> Apply(Action action, const std::wstring& key, std::int64_t now);
    void Write(std::wstring line) const;

    BYTE m_flags;
    std::map<std::wstring, Checker> m_checkers;
    std::int64_t m_frequency;
    std::int64_t m_baseCounter;
    YKCriticalSection m_lock;
};

// Times a scope with a checker of the process's benchmark. A checker that was running before goes on running.
class PLINTH_API CLocalBenchmark {
public:
    CLocalBenchmark(std::wstring name, std::wstring text);
    CLocalBenchmark(const CLocalBenchmark&) = default;
    CLocalBenchmark& operator=(const CLocalBenchmark&) = default;
    ~CLocalBenchmark();

private:
    std::wstring m_name;
    std::wstring m_text;
    bool m_added;
};
