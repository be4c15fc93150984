// The diagnostic log, and log files that callers name themselves. Any thread may write.
#pragma once

#include <classlib/base.h>

#include <functional>
#include <string>
#include <string_view>

enum LogLevel : int { LOGLEVEL_DEBUG = 0, LOGLEVEL_INFO = 1, LOGLEVEL_WARNING = 2, LOGLEVEL_ERROR = 3 };

// A category is the ID of the module or class that a line is about, or this.
inline constexpr DWORD LOGCATEGORY_GENERAL = 0;

// Writes one line to the diagnostic log, formatted as by util::Format.
UTIL_API void YkWriteLogW(int level, DWORD category, const wchar_t* format, ...);

// Appends the bytes as they are. The path is in code page 936; the file stays open for the next line.
UTIL_API void YkWriteLogA(std::string_view path, std::string_view line);
// Lets go of a log file, so that it can be packed or deleted. The next line opens it again.
UTIL_API void YkCloseLogW(std::wstring_view path);

namespace util {

struct LogLine {
    int level;
    DWORD category;
    std::wstring text;

    bool operator==(const LogLine&) const = default;
};

// Called for one line at a time.
using LogSink = std::function<void(const LogLine&)>;

// Sends the diagnostic log to the sink and answers the previous one. Without a sink, lines are dropped. A module
// must take its sink back before it is unloaded.
UTIL_API LogSink SetLogSink(LogSink sink);

// A sink that appends each line to the file, in UTF-8, after its time, level and category.
UTIL_API LogSink FileLogSink(std::wstring path);

} // namespace util
