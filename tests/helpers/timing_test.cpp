#include "support/log_recorder.h"

#include "helpers/performance_scope.h"

#include <plinth/helpers/benchmark.h>

#include <gtest/gtest.h>

#include <atomic>
#include <clocale>
#include <thread>

namespace {

using Texts = std::vector<std::wstring>;

class TimingTest : public testing::Test {
protected:
    // The lines with "#" for each number and the blanks before it.
    Texts Shapes() const {
        Texts shapes;
        for (const std::wstring& line : log.Texts()) {
            std::wstring& shape = shapes.emplace_back();
            for (const wchar_t c : line) {
                if (std::iswdigit(c))
                    shape = shape.substr(0, shape.find_last_not_of(L" #") + 1) + L'#';
                else
                    shape += c;
            }
        }
        return shapes;
    }

    // In microseconds: since the benchmark was made, since the checker's start, and since its last check.
    std::array<int, 3> TimesOfLastLine() const {
        int n[6] = {};
        EXPECT_EQ(swscanf(log.Lines().back().text.c_str(), L"BENCHMARK(%d.%d:%d.%d:%d.%d", n, n + 1, n + 2, n + 3,
                          n + 4, n + 5),
                  6);
        return {n[0] * 1000 + n[1], n[2] * 1000 + n[3], n[4] * 1000 + n[5]};
    }

    static void LetTimePass() {
        for (const YKExactitudeCount watch; YKExactitudeCount::ToMicroseconds(watch.GetTicks()) < 2000;) {
        }
    }

    test::LogRecorder log;
    CBenchmark benchmark{BENCHMARK_TO_LOG};
};

TEST_F(TimingTest, ACheckerWritesLinesOnlyWhileItLives) {
    benchmark.CheckPoint(L"load", L"unknown");
    benchmark.AddChecker(L"", L"no name");
    benchmark.AddChecker(L"load", nullptr);
    EXPECT_FALSE(benchmark.AddCheckerEx(L"load", L""));
    benchmark.AddChecker(L"Load", L"%s", L"%s stays");
    EXPECT_FALSE(benchmark.AddCheckerEx(L"LOAD", L"%d too"));
    benchmark.CheckOnce(L"load", L"once");
    benchmark.RemoveChecker(L"load", L"gone");
    EXPECT_TRUE(benchmark.AddCheckerEx(L"load", L"again"));
    benchmark.RemoveChecker(L"load", L"end");
    benchmark.CheckPoint(L"load", L"gone");

    EXPECT_EQ(Shapes(), (Texts{L"BENCHMARK(#.#:#.#:#.#) Load | %s stays", L"BENCHMARK(#.#:#.#:#.#) LOAD | %d too",
                               L"BENCHMARK(#.#:#.#) load | once", L"BENCHMARK(#.#:#.#:#.#) load | again",
                               L"BENCHMARK(#.#:#.#:#.#) load | end"}));
    EXPECT_TRUE(log.Texts()[0].ends_with(L":   0.000:   0.000) Load | %s stays"));
    EXPECT_EQ(log.Lines()[0].level, 1);

    benchmark.AddCheckerEx(L"long", std::wstring(3000, L'x'));
    EXPECT_EQ(log.Texts().back().size(), 2044u);
}

TEST_F(TimingTest, NamesAreKnownByTheirFirst259Characters) {
    const std::wstring stem(259, L'n');
    benchmark.AddChecker(stem + L"a", L"x");
    benchmark.CheckPoint(stem + L"b", L"y");
    benchmark.CheckOnce(stem, L"z");
    benchmark.CheckOnce(stem, L"gone");
    ASSERT_EQ(log.Texts().size(), 3u);
    EXPECT_TRUE(log.Texts()[1].ends_with(stem + L"b | y"));
}

TEST_F(TimingTest, TheThreeTimesAddUp) {
    LetTimePass();
    benchmark.AddChecker(L"a", L"");
    const int started = TimesOfLastLine()[0];
    EXPECT_GE(started, 2000);
    LetTimePass();
    benchmark.CheckPoint(L"a", L"");
    const int checked = TimesOfLastLine()[0];
    LetTimePass();
    benchmark.CheckPoint(L"a", L"");
    const auto [age, total, lap] = TimesOfLastLine();
    EXPECT_NEAR(total, age - started, 1);
    EXPECT_NEAR(lap, age - checked, 1);

    benchmark.AddChecker(L"a", L"");
    EXPECT_EQ(TimesOfLastLine()[1], 0);
}

TEST_F(TimingTest, OnlyOneThreadStartsAChecker) {
    CBenchmark silent(0);
    std::atomic<int> started = 0;
    std::array<std::thread, 4> threads;
    for (std::thread& thread : threads) {
        thread = std::thread([&] {
            for (int name = 0; name < 2000; ++name)
                started += silent.AddCheckerEx(std::to_wstring(name), L"text");
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(started, 2000);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TimingTest, OnlyTheScopeThatAddedACheckerRemovesIt) {
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    {
        const CLocalBenchmark outer(L"n", L"outer %s");
        const CLocalBenchmark inner(L"n", L"inner");
    }
    CBenchmark::Get()->CheckPoint(L"n", L"gone");
    const std::wstring prefix = L"BENCHMARK(#.#:#.#:#.#) n | ";
    EXPECT_EQ(Shapes(), (Texts{prefix + L"Enter > outer %s", prefix + L"Enter > inner", prefix + L"Leave < inner",
                               prefix + L"Leave < outer %s"}));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
}

TEST_F(TimingTest, APerformanceScopeWritesCheckPointsEvenWhenDisabled) {
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    const std::string chinese = std::setlocale(LC_ALL, "chs");
    std::setlocale(LC_ALL, locale.c_str());
    ASSERT_NE(chinese, locale);

    CPerformanceScope(L"draw", true).CheckPoint(L"half");
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), chinese);
    std::setlocale(LC_ALL, locale.c_str());
    CPerformanceScope(nullptr, false).CheckPoint();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), chinese) << "a check point sets it also when disabled";
    std::setlocale(LC_ALL, locale.c_str());
    EXPECT_EQ(Shapes(), (Texts{L"[Performance] Enter > draw", L"[Performance] draw : half =#(us)",
                               L"[Performance] Leave < draw =#(us)", L"[Performance] Unknown =#(us)"}));
}

} // namespace
