#include "core/DecimalRounding.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace vitrano {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// The largest finite double, which must come back unchanged because it has no digits after the
// point.
constexpr double Largest = std::numeric_limits<double>::max();

// One table row. Rows are compared with EXPECT_EQ, so the expected double must match exactly, with
// no tolerance.
struct TRoundCase {
    double Value;
    int Decimals;
    double Expected;
};

// Trace label for a failing row. The value is printed with 17 significant digits so that two
// doubles differing only in their last bit show different text.
std::string Describe(double value, int decimals) {
    return std::to_string(decimals) + " places of " + QString::number(value, 'g', 17).toStdString();
}

TEST(RoundToDecimals, RoundsHalvesAwayFromZeroAtFifteenDigits) {
    // Negative rows mirror positive ones to show that halves go away from zero, for example
    // -1.23455 at 4 places gives -1.2346. The row 0.49999999999999994 at 0 places gives 1.0
    // because at 15 digits it reads as a half. The row 123456789012345678.0 gives
    // 123456789012346000.0 because only 15 significant digits survive, whatever the place count.
    const std::vector<TRoundCase> cases = {
        {1.23456, 4, 1.2346},
        {-1.23455, 4, -1.2346},
        {0.00005, 4, 0.0001},
        {0.00004999, 4, 0.0},
        {-10.5, 0, -11.0},
        {-10.4, 0, -10.0},
        {10.5, 0, 11.0},
        {0.5, 0, 1.0},
        {0.3675, 2, 0.37},
        // Just below the half in binary, exactly the half at 15 digits.
        {1.005, 2, 1.01},
        {2.675, 2, 2.68},
        {-2.675, 2, -2.68},
        {999999.995, 2, 1000000.0},
        {0.49999999999999994, 0, 1.0},
        {9.9999, 2, 10.0},
        {0.1 + 0.2, 15, 0.3},
        {1.0 / 3.0, 15, 0.333333333333333},
        {2.0 / 3.0, 4, 0.6667},
        {123.456, 0, 123.0},
        {0.0, 4, 0.0},
        {5e-324, 15, 0.0},
        {1e20, 0, 1e20},
        {1e20, 15, 1e20},
        {123456789012345678.0, 2, 123456789012346000.0},
        {-1e300, 3, -1e300},
        {Largest, 2, Largest},
        {Infinity, 2, Infinity},
        {-Infinity, 0, -Infinity},
    };
    for (const TRoundCase& c : cases) {
        SCOPED_TRACE(Describe(c.Value, c.Decimals));
        // Exact equality, so a result one bit off fails the row.
        EXPECT_EQ(RoundToDecimals(c.Value, c.Decimals), c.Expected);
    }
}

// The shortcut must give the very double the digits give, also next to halves, for values of
// every size the program rounds and a few it never meets.
TEST(RoundToDecimals, TheShortcutGivesTheSameDoubleAsTheDigits) {
    // A fixed seed makes every run draw the same 400000 values, so a failure can be reproduced.
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    // Mantissas in -10..10 scaled by 1e-12 up to 1e14 give magnitudes up to about 1e15.
    std::uniform_int_distribution<int> exponent(-12, 14);
    std::uniform_int_distribution<int> places(0, 15);
    std::uniform_int_distribution<long long> units(-99999999, 99999999);
    int differences = 0;
    for (int i = 0; i < 400000; ++i) {
        const int decimals = places(random);
        double value = mantissa(random) * std::pow(10.0, exponent(random));
        // Odd iterations replace the random value with one built on a decimal half. For example,
        // units 123 at 2 places gives (123 + 0.5) / 100 = 1.235.
        if (i % 2 == 1) {
            // A decimal half, or the double next to it, at the place that decides.
            value = (static_cast<double>(units(random)) + 0.5) / std::pow(10.0, decimals);
            // When i % 4 is 1 the value steps one double toward zero; otherwise it steps toward
            // value * 2, which lies away from zero for either sign.
            value = std::nextafter(value, i % 4 == 1 ? 0.0 : value * 2.0);
        }
        const double shortcut = RoundToDecimals(value, decimals);
        const double digits = RoundToDecimalsByDigits(value, decimals);
        // memcmp compares the bit patterns, so +0 against -0 counts as a difference even though ==
        // would accept it. Only the first five differences are reported, to keep the output short.
        if (std::memcmp(&shortcut, &digits, sizeof(double)) != 0 && ++differences <= 5) {
            ADD_FAILURE() << std::setprecision(17) << value << " at " << decimals << ": "
                          << shortcut << " instead of " << digits;
        }
    }
    // Fails the test even when no single failure was printed, because the total counts every
    // mismatch.
    EXPECT_EQ(differences, 0);
}

// EXPECT_EQ cannot see the sign here because -0.0 == 0.0, so signbit is checked separately.
TEST(RoundToDecimals, ZeroResultIsPositiveZero) {
    for (double value : {-0.0, -0.004, -0.00004999}) {
        SCOPED_TRACE(value);
        const double rounded = RoundToDecimals(value, 2);
        EXPECT_EQ(rounded, 0.0);
        EXPECT_FALSE(std::signbit(rounded));
    }
}

TEST(RoundToDecimals, NotANumberStaysNotANumber) {
    EXPECT_TRUE(std::isnan(RoundToDecimals(std::numeric_limits<double>::quiet_NaN(), 2)));
}

// A place count of -3 acts as 0 places, so 2.5 rounds to 3.0. A count of 40 still gives 0.3, as 15
// places would.
TEST(RoundToDecimals, DecimalsOutsideTheRangeAreClamped) {
    EXPECT_EQ(RoundToDecimals(2.5, -3), 3.0);
    EXPECT_EQ(RoundToDecimals(0.1 + 0.2, 40), 0.3);
}

struct TFormatCase {
    double Value;
    int Decimals;
    QChar Separator;
    QString Expected;
};

// Negative values that round to zero print without a minus sign ("0.00"), while -0.005 rounds to
// -0.01 and keeps it. At 0 places no separator appears. Large values print all their digits
// instead of an exponent, and anything past 15 significant digits prints as zeros.
TEST(FormatFixed, WritesTheRoundedValueWithExactlyTheGivenPlaces) {
    const QChar dot(u'.');
    const QChar comma(u',');
    const std::vector<TFormatCase> cases = {
        {1.23456, 4, dot, "1.2346"},
        {-0.001, 2, dot, "0.00"},
        {-0.0, 2, dot, "0.00"},
        {-0.005, 2, dot, "-0.01"},
        {1234.5, 2, comma, "1234,50"},
        {-1.5, 3, comma, "-1,500"},
        {9.9999, 2, dot, "10.00"},
        {1234567.891, 2, dot, "1234567.89"},
        {0.000123, 4, dot, "0.0001"},
        {0.05, 1, dot, "0.1"},
        {2.675, 2, dot, "2.68"},
        {12.5, 0, dot, "13"},
        {-12.5, 0, dot, "-13"},
        {0.0, 0, dot, "0"},
        {0.3, 15, dot, "0.300000000000000"},
        {1e20, 2, dot, "100000000000000000000.00"},
        {123456789012345678.0, 0, dot, "123456789012346000"},
        {std::numeric_limits<double>::quiet_NaN(), 2, dot, "NAN"},
        {Infinity, 2, dot, "INF"},
        {-Infinity, 2, dot, "-INF"},
    };
    for (const TFormatCase& c : cases) {
        SCOPED_TRACE(Describe(c.Value, c.Decimals));
        EXPECT_EQ(FormatFixed(c.Value, c.Decimals, c.Separator), c.Expected);
    }
}

// Every value is tried at each place count from 0 to 15.
TEST(FormatFixed, ReadsBackAsTheRoundedValue) {
    const std::vector<double> values = {0.0,  1.005, -2.675,  0.3675,    123.456789, -9.9995,
                                        1e-7, 1e15,  4.35e-3, 1.0 / 7.0, -0.0004,    98765.4321};
    for (double value : values) {
        for (int decimals = 0; decimals <= 15; ++decimals) {
            SCOPED_TRACE(Describe(value, decimals));
            bool ok = false;
            const double readBack = FormatFixed(value, decimals).toDouble(&ok);
            // ASSERT stops the test at the first text that does not parse, because comparing its
            // value would be meaningless.
            ASSERT_TRUE(ok);
            EXPECT_EQ(readBack, RoundToDecimals(value, decimals));
        }
    }
}

} // namespace
} // namespace vitrano
