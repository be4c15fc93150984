#include <plinth/helpers/logs.h>

#include "frame/host_services.h"
#include "frame/settings.h"
#include "helpers/log_files.h"

#include <classlib/boundary.h>
#include <classlib/string.h>
#include <util/code_page.h>
#include <util/file.h>
#include <util/log.h>

#include <ctime>

using namespace plinth;

namespace {

// Values of the setting; any other one only logs.
constexpr long kLogOff = 0;
constexpr long kLogAndWatchSize = 2;

constexpr size_t kCodeRoom = 32;
constexpr size_t kTextRoom = 256;
constexpr std::uint64_t kBytesBeforeClosing = 51200;

std::string LineOf(std::wstring_view code, std::wstring_view text) {
    char narrowCode[kCodeRoom];
    char narrowText[kTextRoom];
    T2C(narrowCode, code.empty() ? L"00" : code);
    T2C(narrowText, text);
    return '[' + std::to_string(static_cast<int>(_time64(nullptr))) + ']' + narrowCode + narrowText + '\n';
}

std::uint64_t LengthOf(const std::wstring& path) {
    YKFile file;
    file.Open(path, YKFile::kOpenAlways);
    return file.GetFileLength();
}

void AppendWatchingSize(const std::wstring& path, const std::string& line) {
    static std::uint64_t bytes = 0;
    if (bytes == 0)
        bytes = LengthOf(path);
    YkWriteLogA(T2C(path), line);
    bytes += line.size();
    if (bytes >= kBytesBeforeClosing) {
        YkCloseLogW(path);
        bytes = 1; // With 0 the file would be measured again, and from then on closed after every line.
    }
}

} // namespace

void WriteOPLog(const wchar_t* code, const wchar_t* text) {
    util::Guarded([&] {
        const auto* config = HostTable<_IConfigFuncs>();
        const long mode = ReadSettingInt(config, L"SomeCfg", L"UserOPLog", CFGTYPE_GLOBAL, kLogOff);
        if (mode == kLogOff)
            return;
        static std::wstring keptPath;
        const std::wstring& path = OperationLogPath(config, keptPath);
        if (path.empty())
            return;
        const std::string line = LineOf(util::ViewOf(code), util::ViewOf(text));
        if (mode == kLogAndWatchSize)
            AppendWatchingSize(path, line);
        else
            YkWriteLogA(T2C(path), line);
    });
}
