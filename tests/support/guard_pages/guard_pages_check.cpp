// Shows once that guard pages catch what they are for. Without arguments it runs itself once per case, with guard
// pages on, and checks how each child ended.
#include "guard_pages.h"

#include <plinth/helpers/benchmark.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr DWORD kAccessViolation = 0xC0000005;
constexpr DWORD kDoubleFree = 0xE0000F4E;

// The compiler must not see through these: each touches what it must not.
char* volatile g_block = nullptr;

int PlantOverrun() {
    g_block = static_cast<char*>(::operator new(13));
    g_block[13] = 'x'; // One past the end.
    return 0;
}

int PlantUseAfterFree() {
    g_block = static_cast<char*>(::operator new(64));
    ::operator delete(g_block);
    return g_block[0];
}

int PlantDoubleFree() {
    g_block = static_cast<char*>(::operator new(64));
    ::operator delete(g_block);
    ::operator delete(g_block);
    return 0;
}

// More blocks come and go than a 32-bit address space holds; the blocks still live keep what was written to them, and
// a block freed last is still untouchable after many more have come and gone.
int ReuseTheLongestFreed() {
    constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
    constexpr std::size_t kBlocks = 6 * 1024; // 6 GiB in all.
    constexpr std::size_t kLive = 64;
    char* live[kLive] = {};
    std::size_t index = 0;
    auto churn = [&](std::size_t blocks) {
        for (const std::size_t end = index + blocks; index < end; ++index) {
            char*& slot = live[index % kLive];
            if (slot) {
                if (slot[0] != static_cast<char>(index - kLive) || slot[kBlockBytes - 1] != 'z')
                    return false;
                ::operator delete(slot);
            }
            slot = static_cast<char*>(::operator new(kBlockBytes));
            slot[0] = static_cast<char>(index);
            slot[kBlockBytes - 1] = 'z';
        }
        return true;
    };
    if (!churn(kBlocks))
        return 1;
    g_block = static_cast<char*>(::operator new(64));
    ::operator delete(g_block);
    if (!churn(kLive))
        return 1;
    return g_block[0];
}

// The library's own blocks come from guard pages, and go back when another module frees them.
int ServeTheLibrary() {
    const std::size_t before = GuardPagesLiveBlocks();
    bool served = false;
    {
        CBenchmark benchmark(0);
        benchmark.AddCheckerEx(L"a checker whose name is longer than any short-text buffer", L"started");
        served = GuardPagesLiveBlocks() > before;
    }
    const bool returned = GuardPagesLiveBlocks() == before;
    std::printf("served: %d, returned: %d\n", served, returned);
    return served && returned ? 0 : 1;
}

struct Case {
    const char* name;
    int (*run)();
    DWORD exitCode;
};

constexpr Case kCases[] = {
    {"overrun", PlantOverrun, kAccessViolation},
    {"use-after-free", PlantUseAfterFree, kAccessViolation},
    {"double-free", PlantDoubleFree, kDoubleFree},
    {"reuse", ReuseTheLongestFreed, kAccessViolation},
    {"served", ServeTheLibrary, 0},
};

DWORD RunChild(const char* name) {
    char self[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string command = std::string("\"") + self + "\" " + name;
    SetEnvironmentVariableW(L"PLINTH_GUARD_PAGES", L"1");
    STARTUPINFOA startup{.cb = sizeof(STARTUPINFOA)};
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return GetLastError();
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2) {
        if (!GuardPagesEnabled())
            return 2;
        for (const Case& each : kCases)
            if (std::strcmp(argv[1], each.name) == 0)
                return each.run();
        return 2;
    }
    int failures = 0;
    for (const Case& each : kCases) {
        const DWORD code = RunChild(each.name);
        const bool passed = code == each.exitCode;
        std::printf("%-16s ended with 0x%08lX, expected 0x%08lX: %s\n", each.name, code, each.exitCode,
                    passed ? "ok" : "FAILED");
        failures += passed ? 0 : 1;
    }
    std::printf("%d passed, %d failed\n", static_cast<int>(std::size(kCases)) - failures, failures);
    return failures == 0 ? 0 : 1;
}
