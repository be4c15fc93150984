#include "bench.h"

#include <classlib/string.h>
#include <util/code_page.h>
#include <util/file.h>

namespace {

constexpr int kFewKeys = 100;
constexpr int kManyKeys = 10'000;

std::wstring KeyOf(int number) {
    return util::Format(L"Column%05d", number);
}

void WriteSettings(const std::wstring& path, const std::wstring& section, int keys) {
    std::wstring text = L"[" + section + L"]\r\n";
    for (int number = 0; number < keys; ++number)
        text += util::Format(L"%s=%d\r\n", KeyOf(number).c_str(), number);
    util::WriteWholeFile(path, T2C(text));
}

// Reads a hundred keys, spread over the whole section.
template <class Read>
bench::Work Reading(int keys, Read read) {
    std::vector<std::wstring> names;
    for (int number = 0; number < keys; number += keys / kFewKeys)
        names.push_back(KeyOf(number));
    return {[names, read] {
                for (const std::wstring& name : names)
                    bench::Keep(read(name.c_str()));
            },
            kFewKeys};
}

bench::Work CachedReading(const wchar_t* section, int keys) {
    return Reading(keys, [section, ini = host::SampleHost::Config().pIni](const wchar_t* key) {
        return ini->GetLongInt(section, key, 0, nullptr, CFGTYPE_GLOBAL);
    });
}

} // namespace

BENCHMARK(Settings) {
    // The large section is on the system's side, so its reads also pay for missing the user's file first.
    const std::wstring userFile = sample.UserFolder() + L"global_conf.ini";
    WriteSettings(userFile, L"Small", kFewKeys);
    WriteSettings(sample.SystemFolder() + L"global_conf.ini", L"Large", kManyKeys);
    sample.InitConfig();

    const auto readProfile = [&](const wchar_t* key) {
        return GetPrivateProfileIntW(L"Small", key, 0, userFile.c_str());
    };
    bench::Compare("cached GetLongInt / GetPrivateProfileIntW", CachedReading(L"Small", kFewKeys),
                   Reading(kFewKeys, readProfile), 1.0 / 200);
    bench::Compare("GetLongInt among 10,000 keys / among 100", CachedReading(L"Large", kManyKeys),
                   CachedReading(L"Small", kFewKeys), 2);
}
