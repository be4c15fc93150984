#include <util/log.h>

#include <classlib/boundary.h>
#include <classlib/handles.h>
#include <util/code_page.h>
#include <util/lock.h>
#include <util/text.h>

#include <algorithm>
#include <map>

namespace {

YKCriticalSection g_lock;
util::LogSink g_sink;
std::map<std::wstring, util::UniqueHandle, StringCmp> g_openLogs;

void Append(const std::wstring& path, std::string_view bytes) {
    const YKLocalSection guard(g_lock);
    util::UniqueHandle& file = g_openLogs[path];
    if (!file) {
        file = util::OwnFile(CreateFileW(path.c_str(), FILE_APPEND_DATA,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    DWORD written = 0;
    if (file)
        WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::string FileLine(const util::LogLine& line) {
    // Pages and servers supply some of the text, and must not be able to forge a line.
    std::wstring text = line.text;
    std::replace_if(
        text.begin(), text.end(), [](wchar_t c) { return c == L'\r' || c == L'\n'; }, L' ');

    SYSTEMTIME now;
    GetLocalTime(&now);
    return T2C(util::Format(L"%04d-%02d-%02d %02d:%02d:%02d.%03d %d %08lx %s\r\n", now.wYear, now.wMonth, now.wDay,
                            now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, line.level, line.category,
                            text.c_str()),
               CP_UTF8);
}

} // namespace

void YkWriteLogW(int level, DWORD category, const wchar_t* format, ...) {
    const YKLocalSection guard(g_lock);
    if (!g_sink || !format)
        return;
    va_list arguments;
    va_start(arguments, format);
    // Destructors log too, so a failure to log stops here.
    util::Guarded([&] { g_sink({level, category, util::FormatV(format, arguments)}); });
    va_end(arguments);
}

void YkWriteLogA(std::string_view path, std::string_view line) {
    Append(C2T(path), line);
}

void YkCloseLogW(std::wstring_view path) {
    const YKLocalSection guard(g_lock);
    g_openLogs.erase(std::wstring(path));
}

namespace util {

LogSink SetLogSink(LogSink sink) {
    const YKLocalSection guard(g_lock);
    return std::exchange(g_sink, std::move(sink));
}

LogSink FileLogSink(std::wstring path) {
    return [path = std::move(path)](const LogLine& line) { Append(path, FileLine(line)); };
}

} // namespace util
