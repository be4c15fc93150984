#include "bench.h"

#include "host/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace bench {
namespace {

constexpr int kRounds = 21;
constexpr double kShortestSampleSeconds = 0.01;

bool g_missed = false;

std::map<std::string_view, Body>& Benchmarks() {
    static std::map<std::string_view, Body> benchmarks;
    return benchmarks;
}

double Seconds(const Work& work, int repeats) {
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < repeats; ++run)
        work.run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Samples one piece of work, each time over enough runs for the clock to tell.
class Sampler {
public:
    explicit Sampler(const Work& work) : m_work(work) {
        m_work.run();
        while (Seconds(m_work, m_repeats) < kShortestSampleSeconds)
            m_repeats *= 2;
    }

    void Sample() { m_nanoseconds.push_back(Seconds(m_work, m_repeats) * 1e9 / m_repeats / m_work.units); }

    double Median() {
        std::ranges::sort(m_nanoseconds);
        return m_nanoseconds[m_nanoseconds.size() / 2];
    }

private:
    const Work& m_work;
    int m_repeats = 1;
    std::vector<double> m_nanoseconds;
};

void PrintLine(std::string_view name, double figure, std::optional<double> atMost, const char* detail) {
    char target[32] = "no target";
    if (atMost)
        std::snprintf(target, sizeof(target), "target <= %g", *atMost);
    const bool missed = atMost && !(figure <= *atMost);
    g_missed |= missed;
    std::printf("%-68.*s %9.4f  %-16s %-30s %s\n", static_cast<int>(name.size()), name.data(), figure, target, detail,
                missed ? "MISS" : "ok");
    std::fflush(stdout);
}

} // namespace

void Compare(std::string_view name, const Work& measured, const Work& baseline, std::optional<double> atMost,
             bool wholeRun) {
    Sampler first(measured);
    Sampler second(baseline);
    for (int round = 0; round < kRounds; ++round) {
        first.Sample();
        second.Sample();
    }
    char times[64];
    if (wholeRun) {
        constexpr double kNanosecondsPerMillisecond = 1e6;
        std::snprintf(times, sizeof(times), "(%.0f ns / %.0f ns, %.1f ms a run)", first.Median(), second.Median(),
                      first.Median() * measured.units / kNanosecondsPerMillisecond);
    } else {
        std::snprintf(times, sizeof(times), "(%.0f ns / %.0f ns)", first.Median(), second.Median());
    }
    PrintLine(name, first.Median() / second.Median(), atMost, times);
}

void Report(std::string_view name, double figure, double atMost) {
    PrintLine(name, figure, atMost, "");
}

bool Register(std::string_view name, Body body) {
    return Benchmarks().emplace(name, body).second;
}

} // namespace bench

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    for (const auto& [name, body] : bench::Benchmarks()) {
        if (argc > 1 && name.find(argv[1]) == std::string_view::npos)
            continue;
        const host::TempFolder folder;
        host::SampleHost sample({.folder = folder.Path(), .realTimers = false});
        body(sample);
    }
    return bench::g_missed ? 1 : 0;
}
