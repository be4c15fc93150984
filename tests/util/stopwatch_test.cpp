/*
 * Checks the conversion of counter ticks to whole microseconds.
 */
#include <util/stopwatch.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(StopwatchTest, TruncatesToMicrosecondsAndSurvivesLongRuns) {
    constexpr std::int64_t kFrequency = 10'000'000;
    constexpr std::int64_t kYear = 365LL * 24 * 3600;
    EXPECT_EQ(YKExactitudeCount::ToMicroseconds(19, kFrequency), 1);
    // A year of ticks times 1,000,000 is about 3 * 10^20, too much for 64 bits, so seconds and
    // remainder must be converted apart. The 25 ticks are 2.5 microseconds and count as 2.
    EXPECT_EQ(YKExactitudeCount::ToMicroseconds(kYear * kFrequency + 25, kFrequency), kYear * 1'000'000 + 2);
}

} // namespace
