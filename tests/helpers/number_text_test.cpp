#include "helpers/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <random>
#include <vector>

namespace {

using plinth::NumberText;
using plinth::Sign;

template <class... Args>
std::wstring Printed(const wchar_t* format, Args... args) {
    wchar_t text[1024];
    return {text, static_cast<size_t>(_snwprintf(text, std::size(text), format, args...))};
}

testing::AssertionResult MatchesRuntime(double magnitude, int decimals) {
    for (const double value : {magnitude, -magnitude}) {
        std::wstring text;
        plinth::AppendFixed(text, value, decimals);
        plinth::AppendFixed(text, value, decimals, Sign::Always);
        const std::wstring expected = Printed(L"%.*f%+.*f", decimals, value, decimals, value);
        if (text != expected)
            return testing::AssertionFailure() << text << " is not " << expected;
    }
    return testing::AssertionSuccess();
}

TEST(NumberText, MatchesTheRuntimeOnRandomValues) {
    std::mt19937_64 random(1);
    std::uniform_real_distribution exponent(-12.0, 15.0);
    for (int round = 0; round < 100000; ++round)
        ASSERT_TRUE(MatchesRuntime(std::pow(10, exponent(random)), round % 11));
}

TEST(NumberText, MatchesTheRuntimeOnTiesAndTheirNeighbours) {
    std::mt19937_64 random(2);
    for (int round = 0; round < 20000; ++round) {
        const int decimals = round % 10;
        const auto steps = static_cast<double>(random() >> (24 + random() % 40));
        const double nearTie = (steps + 0.5) / std::pow(10, decimals);
        const double exactTie = std::ldexp(2 * steps + 1, -decimals - 1);
        for (const double tie : {nearTie, exactTie}) {
            for (const double value : {std::nextafter(tie, 0), tie, std::nextafter(tie, DBL_MAX)})
                ASSERT_TRUE(MatchesRuntime(value, decimals));
        }
    }
    EXPECT_EQ(NumberText::Fixed(122.5, 0).View(), L"123");
}

// Where a word stops holding the number with its decimals, or its whole part, and where a carry adds a digit.
TEST(NumberText, MatchesTheRuntimeWhereItsArithmeticChanges) {
    constexpr double kWord = 2147483648.0;
    std::vector<double> bases{kWord, 2 * kWord, 1e9, 2e9, 3e9, 1e10, 123456789e6, 999999999e6, 1e15 - 1};
    for (int decimals = 0; decimals < 10; ++decimals) {
        const double step = std::pow(10, -decimals);
        bases.insert(bases.end(), {kWord * step, (kWord - 0.5) * step, 2999999999.5 * step, 9.5 * step, 99.5 * step,
                                   999999.5 * step, 1999999999 + 0.5 * step, 2999999999 + 0.5 * step});
    }
    for (const double base : bases) {
        for (const double value : {std::nextafter(base, 0), base, std::nextafter(base, DBL_MAX)}) {
            for (int decimals = 0; decimals < 10; ++decimals)
                ASSERT_TRUE(MatchesRuntime(value, decimals));
        }
    }
    for (const long long value : {4294967295LL, 4294967296LL, 999999999999LL, 1000000000000000007LL}) {
        for (const int width : {0, 11, 25})
            EXPECT_EQ(NumberText::Integer(-value, width).View(), Printed(L"%0*I64d", width, -value));
    }
}

TEST(NumberText, MatchesTheRuntimeAtTheLimits) {
    for (const double value : {0.0, DBL_TRUE_MIN, 0.004, 0.49999999999999994, 9.9999999999, 1e15 - 0.125, 1e15, 1e300,
                               HUGE_VAL, std::nan("")}) {
        for (const int decimals : {0, 2, 9, 10, 30})
            EXPECT_TRUE(MatchesRuntime(value, decimals));
    }
    EXPECT_EQ(NumberText::Fixed(-DBL_MAX, INT_MAX).View(), Printed(L"%.*f", NumberText::kMostDecimals, -DBL_MAX));
    EXPECT_EQ(NumberText::Fixed(1.5, INT_MIN).View(), L"1.500000");
}

TEST(NumberText, PadsIntegersWithZeros) {
    for (const long long value : {0LL, 7LL, -7LL, 20240305LL, LLONG_MAX, LLONG_MIN}) {
        for (const int width : {0, 2, 4, 30})
            EXPECT_EQ(NumberText::Integer(value, width).View(), Printed(L"%0*I64d", width, value));
    }
}

TEST(NumberText, IgnoresTheLocale) {
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "German"));
    EXPECT_EQ(Printed(L"%.1f", 1.5), L"1,5");
    EXPECT_EQ(NumberText::Fixed(1.5, 1).View(), L"1.5");
    EXPECT_EQ(NumberText::Fixed(-2e15, 1).View(), L"-2000000000000000.0");
    EXPECT_EQ(NumberText::General(1.25, Sign::Always).View(), L"+1.25");
    EXPECT_EQ(NumberText::General(2e6).View(), Printed(L"%g", 2e6));
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
