/*
 * Works out a bond's present value from a yield, and its yield from a price. getShouYi chooses by
 * the kind of bond and the days left: a closed formula where one payment remains, otherwise a
 * bisection in SearchYield over PresentValue, fed by the schedule from PaymentsAfter. getPV calls
 * PresentValue directly. Nothing is kept between calls, and kNoResult stands for an answer that
 * could not be found.
 */
#include <plinth/helpers/bonds.h>

#include "helpers/calendar.h"

#include <plinth/helpers/dates.h>

#include <algorithm>
#include <cmath>

using namespace plinth;

namespace {

constexpr double kNoResult = -1;
constexpr double kUnderflow = 1e-20;

constexpr short kYearly = 1;
constexpr short kHalfYearly = 2;
constexpr int kLongestHalfYear = 183;

constexpr double kLowestRate = -0.5;
constexpr double kHighestRate = 2.0;
constexpr int kMostSteps = 35;

// What a coupon bond has still to pay.
struct Payments {
    int frequency;
    long yearlyCoupon;
    long redemption;
    int coupons;
    // Counted in periods, not days: 91 days of a 182-day half year are 0.5.
    double periodsToFirst;
};

int PeriodDays(int frequency) {
    return kDaysPerYear / frequency;
}

int PeriodsBegun(int days, int frequency) {
    // Rounds up to whole periods. With the half-yearly 182 days, 182 gives 1, 183 gives 2 and 365
    // gives 3.
    return (days - 1) / PeriodDays(frequency) + 1;
}

double PresentValue(const Payments& bond, double rate) {
    const double growth = 1 + rate / bond.frequency;
    const double coupon = static_cast<double>(bond.yearlyCoupon) / bond.frequency;
    double coupons = 0;
    for (int period = 0; period < bond.coupons; ++period) {
        const double discount = std::pow(growth, period + bond.periodsToFirst);
        // Stops before a discounted coupon would exceed 1e20. A zero coupon makes this quotient
        // infinite, so it passes and adds nothing.
        if (discount / coupon < kUnderflow)
            return kNoResult;
        coupons += coupon / discount;
    }
    // The redemption falls due with the last coupon. Two yearly coupons of 5 on 100, the first a
    // full period away, are worth 100 at a rate of 0.05.
    const double redemption = bond.redemption / std::pow(growth, bond.coupons - 1 + bond.periodsToFirst);
    return redemption < kUnderflow ? kNoResult : redemption + coupons;
}

// The day is held to the end of a shorter month.
tagYkDateTime MonthsBefore(tagYkDateTime date, int months) {
    // Months are counted from zero so that the division borrows from the year: six months before
    // March 2024 is 24284, which is September 2023.
    const int monthNumber = date.year * kMonthsPerYear + date.month - 1 - months;
    date.year = monthNumber / kMonthsPerYear;
    date.month = monthNumber % kMonthsPerYear + 1;
    // MonthLength must see the new year and month, so this comes last. 31 August 2024 less six
    // months becomes 29 February.
    date.day = std::min(unsigned{date.day}, MonthLength(date));
    return date;
}

Payments PaymentsAfter(tagYkDateTime settlement, tagYkDateTime maturity, int frequency, long coupon, long redemption) {
    // From 1 March 2023 to 1 March 2024 the half-yearly count starts at 3. The first of those
    // coupons falls on the settlement day itself, so the loop drops it and leaves 2, the next one
    // 184 days away.
    int coupons = PeriodsBegun(getDays(settlement, maturity), frequency);
    const auto daysToFirst = [&] {
        return getDays(settlement, MonthsBefore(maturity, (coupons - 1) * (kMonthsPerYear / frequency)));
    };
    // Two periods of 182 days are short of a year, so that count can take in a coupon that has been paid.
    while (coupons > 1 && daysToFirst() <= 0)
        --coupons;
    return {frequency, coupon, redemption, coupons, static_cast<double>(daysToFirst()) / PeriodDays(frequency)};
}

double SearchYield(const Payments& bond, double price) {
    struct Trial {
        double rate;
        double value;
    };
    const auto at = [&bond](double rate) { return Trial{rate, PresentValue(bond, rate)}; };
    // The window is lopsided, from 1.5 below the price to 0.5 above; callers rely on the yields that it gives.
    const auto isCloseEnough = [price](const Trial& trial) { return std::trunc(trial.value - price + 0.5) == 0; };

    Trial low = at(kLowestRate);
    Trial high = at(kHighestRate);
    Trial middle = at((low.rate + high.rate) / 2);
    for (int step = 1; !isCloseEnough(middle); ++step) {
        // The price must lie strictly between the two ends. Each step then replaces the end on the
        // same side of the price as the middle, so the root stays enclosed whichever way the
        // values run.
        const bool isBracketed = std::min(low.value, high.value) < price && price < std::max(low.value, high.value);
        if (!isBracketed || step > kMostSteps)
            return kNoResult;
        ((middle.value > price) == (low.value > price) ? low : high) = middle;
        middle = at((low.rate + high.rate) / 2);
        // The marker is below any price and could pass for a lower bound. Tested after the move,
        // this also catches a marker in the first middle, which is an end by now.
        if (low.value == kNoResult || high.value == kNoResult || middle.value == kNoResult)
            return kNoResult;
    }
    return middle.rate;
}

// For a bond that makes one more payment, without compounding.
double SimpleYield(double price, double payment, int days) {
    return (payment - price) / price * kDaysPerYear / days;
}

} // namespace

double SmartAvgPrice(double volume, double amount, float fallback) {
    constexpr double kLeastTurnover = 0.1;
    constexpr double kLeastPrice = 0.0001;
    constexpr double kMostAmount = 1e15;
    if (volume < kLeastTurnover || amount < kLeastTurnover || fallback < kLeastPrice || amount > kMostAmount)
        return fallback;
    return amount / volume;
}

double getPV(double rate, short frequency, long coupon, long redemption, short days, double fraction) {
    // The upper limit keeps PeriodDays at 1 or more, since it is a divisor in PeriodsBegun.
    if (frequency < 1 || frequency > kDaysPerYear)
        return kNoResult;
    return PresentValue({frequency, coupon, redemption, PeriodsBegun(days, frequency), fraction}, rate);
}

double getShouYi(long price, tagYkDateTime settlement, tagYkDateTime maturity, short frequency, long coupon,
                 long redemption, unsigned char interestYears, unsigned char bondKind) {
    const int days = getDays(settlement, maturity);
    // getDays gives -1 for reversed or impossible dates, so the test on days rejects those along
    // with a settlement on the day of maturity.
    if (price <= 0 || coupon < 0 || redemption <= 0 || days <= 0)
        return kNoResult;

    if (bondKind == BONDKIND_DISCOUNT)
        return SimpleYield(price, redemption, days);

    if (bondKind == BONDKIND_INTEREST_AT_MATURITY && interestYears > 0) {
        // All the interest arrives with the redemption. Three years at 5 on 100 pay 115; bought at
        // 100 with 730 days left, that yields the square root of 1.15 less 1, about 0.072.
        const double total = static_cast<double>(interestYears) * coupon + redemption;
        return days <= kDaysPerYear ? SimpleYield(price, total, days)
                                    : std::pow(total / price, static_cast<double>(kDaysPerYear) / days) - 1;
    }

    if (bondKind != BONDKIND_COUPON || (frequency != kYearly && frequency != kHalfYearly))
        return kNoResult;
    if (days > (frequency == kYearly ? kDaysPerYear : kLongestHalfYear))
        return SearchYield(PaymentsAfter(settlement, maturity, frequency, coupon, redemption), price);
    const long lastCoupon = coupon / frequency; // In whole units, as it is paid.
    return SimpleYield(price, static_cast<double>(lastCoupon) + redemption, days);
}
