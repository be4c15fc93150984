// Average prices, and the value and yield of bonds. Amounts are in one unit of the caller's choice.
#pragma once

#include <plinth/helpers/date_time.h>

inline constexpr BYTE BONDKIND_COUPON = 0;
inline constexpr BYTE BONDKIND_DISCOUNT = 1;
inline constexpr BYTE BONDKIND_INTEREST_AT_MATURITY = 2;

// The amount over the volume; the fallback when either of them, or the fallback itself, is not plausible.
PLINTH_API double SmartAvgPrice(double volume, double amount, float fallback);

// The present value of a coupon bond at an annual rate. `coupon` is that of a whole year, `days` the time to maturity,
// and `fraction` the part of a period until the next coupon. -1 when a discount factor underflows, and for a frequency
// outside 1 to 365.
PLINTH_API double getPV(double rate, short frequency, long coupon, long redemption, short days, double fraction);

// The annual yield to maturity as a fraction, or -1. `interestYears` is for BONDKIND_INTEREST_AT_MATURITY, and
// `frequency`, 1 or 2, for BONDKIND_COUPON. The yield of a coupon bond is searched from -0.5 to 2, until the value is
// within about one unit of the price: choose a small unit.
PLINTH_API double getShouYi(long price, tagYkDateTime settlement, tagYkDateTime maturity, short frequency, long coupon,
                            long redemption, unsigned char interestYears, unsigned char bondKind);
