/*
 * Checks bond yields, present values and average prices. Bond supplies valid defaults, so a test
 * sets just the fields it is about and calls Rate, which converts the dates and asks getShouYi.
 * PriceAt goes the other way, from a yield back to a price, with its own calendar walk, so that
 * the two can be held against each other. Where no yield or present value can be given, -1 is
 * expected.
 */
#include <plinth/helpers/bonds.h>
#include <plinth/helpers/dates.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

constexpr long kPar = 1000000;
constexpr long kCoupon = 50000;

struct Bond {
    long price = kPar;
    long settlement = 20240320;
    long maturity = 20340315;
    short frequency = 1;
    long coupon = kCoupon;
    long redemption = kPar;
    BYTE interestYears = 0;
    BYTE kind = BONDKIND_COUPON;

    double Rate() const {
        return getShouYi(price, long_to_londate(settlement, 0), long_to_londate(maturity, 0), frequency, coupon,
                         redemption, interestYears, kind);
    }

    // From the real coupon dates, walked back from maturity.
    double PriceAt(double rate) const {
        using namespace std::chrono;
        // The walk steps by year and month and takes the day from maturity each time, so a coupon
        // clamped to 29 February is followed by one on 31 August again. It stops at the first date
        // not after settlement, which leaves out a coupon due that very day and leaves in wait the
        // days to the nearest one ahead.
        year_month paid = year(maturity / 10000) / (maturity / 100 % 100);
        int coupons = 0;
        double wait = 0;
        for (;; paid -= months(12 / frequency), ++coupons) {
            const long day = std::min<long>(maturity % 100, unsigned{(paid / last).day()});
            const long date = int{paid.year()} * 10000 + static_cast<long>(unsigned{paid.month()}) * 100 + day;
            const short ahead = getDays(long_to_londate(settlement, 0), long_to_londate(date, 0));
            if (ahead <= 0)
                break;
            wait = ahead;
        }
        const double growth = 1 + rate / frequency;
        double value = redemption;
        // Each coupon but the nearest is a whole period away from the one before it. With the
        // default dates ten coupons remain, so nine whole periods are discounted here and the last
        // 360 days as 360/365 of a period below.
        for (int later = 1; later < coupons; ++later)
            value = (value + 1.0 * coupon / frequency) / growth;
        return (value + 1.0 * coupon / frequency) / std::pow(growth, wait / (frequency == 1 ? 365 : 182));
    }
};

TEST(Bonds, YieldsPriceBackOnEverySettlementDay) {
    for (const long maturity : {20260315L, 20340831L, 20320229L, 20541231L}) {
        for (const short frequency : {1, 2}) {
            for (auto day = long_to_londate(20240101, 0); day.year == 2024; day = lon_nextday(day)) {
                // Prices run from 907000 to 1117000 with the day of the month, so yields both
                // above and below the coupon rate are tried.
                const Bond bond{900000 + day.day * 7000, londate_to_long(day), maturity, frequency};
                ASSERT_NEAR(bond.PriceAt(bond.Rate()), bond.price - 0.5, 1.0)
                    << bond.settlement << " to " << maturity << ", " << frequency;
            }
        }
    }
}

TEST(Bonds, APaidCouponIsLeftOut) {
    EXPECT_NEAR((Bond{.frequency = 2}.Rate()), 0.05, 0.0002);
    EXPECT_NEAR((Bond{.settlement = 20240315, .frequency = 2}.Rate()), 0.05, 0.0002);
    // Exactly 365 days to the next coupon make one whole period, so a bond at par yields its 5%
    // coupon rate almost exactly.
    EXPECT_NEAR((Bond{.settlement = 20240315}.Rate()), 0.05, 0.000001);
}

TEST(Bonds, InterestAtMaturityCompoundsOverPartsOfAYear) {
    // The interest stays at three years' worth whatever the maturity: 1150000 is repaid, which is
    // 15% over 365 days but about 7.24% a year over 730.
    Bond bond{.settlement = 20210101, .interestYears = 3, .kind = BONDKIND_INTEREST_AT_MATURITY};
    for (const auto& [maturity, days] : {std::pair{20220101, 365}, {20221231, 729}, {20230101, 730}}) {
        bond.maturity = maturity;
        EXPECT_NEAR(kPar * std::pow(1 + bond.Rate(), days / 365.0), kPar + 3 * kCoupon, 0.001) << days;
    }
}

TEST(Bonds, ASinglePaymentYieldsSimpleInterest) {
    Bond bond{.price = 98000, .settlement = 20230101, .maturity = 20230703, .coupon = 5001, .redemption = 100000};
    const auto yieldOf = [](double gain) { return gain / 98000 * 365 / 183; };
    EXPECT_DOUBLE_EQ(bond.Rate(), yieldOf(7001));
    bond.frequency = 2;
    // Half the coupon is taken in whole numbers, 5001 / 2 = 2500, so the gain is 100000 + 2500 -
    // 98000 = 4500.
    EXPECT_DOUBLE_EQ(bond.Rate(), yieldOf(4500));
    bond.kind = BONDKIND_DISCOUNT;
    EXPECT_DOUBLE_EQ(bond.Rate(), yieldOf(2000));
}

TEST(Bonds, WhatHasNoYieldGivesMinusOne) {
    // Each entry spoils one field of a valid bond. The last fails because interestYears is still
    // 0.
    const Bond bonds[] = {{.price = 0},           {.price = 1},
                          {.price = 2000000000},  {.maturity = 20240320},
                          {.frequency = 4},       {.coupon = -1},
                          {.redemption = 0},      {.kind = 3},
                          {.maturity = 20250230}, {.kind = BONDKIND_INTEREST_AT_MATURITY}};
    for (const Bond& bond : bonds)
        EXPECT_EQ(bond.Rate(), -1) << &bond - bonds;
}

TEST(Bonds, PresentValueCountsEveryPeriodBegun) {
    EXPECT_NEAR(getPV(0.05, 1, 5, 100, 730, 1), 100, 1e-9);
    // 365 days hold two periods of 182 days and begin a third, so three coupons of 2.5 are added
    // to 100.
    EXPECT_DOUBLE_EQ(getPV(0, 2, 5, 100, 365, 0), 107.5);
    EXPECT_DOUBLE_EQ(getPV(0, 365, 0, 100, 10, 0), 100);
    EXPECT_EQ(getPV(0.05, 0, 5, 100, 730, 1), -1);
    EXPECT_EQ(getPV(0.05, 366, 5, 100, 730, 1), -1);
    // Twenty periods make the growth factor 0.01^20 = 1e-40 here and 100^20 = 1e40 below.
    EXPECT_EQ(getPV(-0.99, 1, 5, 100, 7300, 1), -1);
    EXPECT_EQ(getPV(99, 1, 5, 100, 7300, 1), -1);
}

TEST(AveragePrice, FallsBackOnImplausibleFigures) {
    EXPECT_EQ(SmartAvgPrice(1000, 10500, 10.25f), 10.5);
    EXPECT_EQ(SmartAvgPrice(0.05, 10500, 10.25f), 10.25);
    EXPECT_EQ(SmartAvgPrice(1000, 0.05, 10.25f), 10.25);
    EXPECT_EQ(SmartAvgPrice(1000, 2e15, 10.25f), 10.25);
    EXPECT_EQ(SmartAvgPrice(1000, 10500, 0), 0);
    // NaN is passed on and not replaced by the fallback price.
    EXPECT_TRUE(std::isnan(SmartAvgPrice(NAN, 10500, 10.25f)));
}

} // namespace
