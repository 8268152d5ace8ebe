/*
 * Computes the BFRC energy index of a window record and turns it into a rating index and letter
 * band. The L-factor and the solar factor both divide by the window area through PerWindowArea,
 * which yields nothing for a near-zero area or a non-finite quotient. The public getters replace
 * that nothing with a fallback of 1. RatedEnergyIndex instead checks both quotients itself, so a
 * fallback never reaches a shown rating. GetBFRCRating combines the rounded g, U and L values, and
 * RatingIndex with RatingForIndex maps the result onto the bands table.
 */
#include "rating/EnergyRating.h"

#include "core/DecimalRounding.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace vitrano {

namespace {

constexpr double ZeroArea = 1e-4; // m²
constexpr double FailedValue = 1.0;
constexpr double LeakageFactor = 0.0165;
constexpr double GlazingFactor = 0.9;
constexpr double SolarWeight = 218.6;
constexpr double LossWeight = 68.5;

double RoundTwoDecimals(double value) {
    return RoundToDecimals(value, 2);
}

// numerator / window area, or nothing when the area counts as zero or the quotient is not a
// finite number.
std::optional<double> PerWindowArea(const TFassadenSatz& satz, double numerator) {
    const double area = satz.ErgebnisFlaecheGesamt;
    // Written as a negated comparison so that a NaN area fails here too, along with negative and
    // tiny areas.
    if (!(area > ZeroArea)) {
        return std::nullopt;
    }
    const double result = numerator / area;
    if (!std::isfinite(result)) {
        return std::nullopt;
    }
    return result;
}

// g-value of the whole window in the unit of `scale` (1 for per cent, 1/100 for a fraction):
// the first infill's g-value over the glass without the gasket-covered strips.
std::optional<double> WindowGValue(const TFassadenSatz& satz, double scale) {
    if (satz.Elemente.Count() == 0) {
        return std::nullopt;
    }
    const std::optional<double> glasFlaeche = satz.GlasFlaecheOhneDichtungGeprueft();
    if (!glasFlaeche) {
        return std::nullopt;
    }
    const double gWert = satz.Elemente.GetItem(0).Fuellung.GWert * scale;
    // Example: a g-value of 60 % with scale 0.01 gives 0.6; with 1.2 m² of glass and a 1.5 m²
    // window, 0.6 * 0.9 * 1.2 / 1.5 = 0.432.
    return PerWindowArea(satz, gWert * GlazingFactor * *glasFlaeche);
}

struct TBandLimit {
    int Lowest; // smallest index of the band
    const char16_t* Letter;
    const char16_t* Text;
};

constexpr std::array<TBandLimit, 7> Bands{{
    {0, u"A", u">= 0"},
    {-10, u"B", u"-10 to < 0"},
    {-20, u"C", u"-20 to < -10"},
    {-30, u"D", u"-30 to < -20"},
    {-50, u"E", u"-50 to < -30"},
    {-70, u"F", u"-70 to < -50"},
    {std::numeric_limits<int>::min(), u"G", u"< -70"},
}};

} // namespace

double GetLFactor(const TFassadenSatz& satz) {
    // Example: air leakage 3 and light length 5 give 3 * 0.0165 * 5 = 0.2475, which over a 1.5 m²
    // window gives 0.165.
    const double loss = satz.Airleakage * LeakageFactor * satz.OpeningLightLength;
    return PerWindowArea(satz, loss).value_or(FailedValue);
}

double GetSolarFactor(const TFassadenSatz& satz) {
    if (!satz.IsEnergyRating()) {
        return FailedValue;
    }
    return WindowGValue(satz, 0.01).value_or(FailedValue);
}

double GetUwWER(const TFassadenSatz& satz) {
    return satz.HotBox ? satz.UValueHotBox : satz.ErgebnisUwertGesamt;
}

double GetBFRCRating(const TFassadenSatz& satz) {
    if (!satz.IsEnergyRating()) {
        return FailedValue;
    }
    const double g = RoundTwoDecimals(GetSolarFactor(satz));
    const double u = RoundTwoDecimals(GetUwWER(satz));
    const double l = RoundTwoDecimals(GetLFactor(satz));
    // Example: g 0.43, U 1.4 and L 0.17 give 218.6 * 0.43 - 68.5 * 1.57 = 93.998 - 107.545 =
    // -13.547, which rounds to index -14 and falls in band C.
    return SolarWeight * g - LossWeight * (u + l);
}

double GetGwWER(const TFassadenSatz& satz) {
    const std::optional<double> gWert = WindowGValue(satz, 1.0);
    return gWert ? RoundTwoDecimals(*gWert) : 0.0;
}

int RatingIndex(double energyIndex) {
    const double rounded = RoundToDecimals(energyIndex, 0);
    // NaN must be caught first, because every comparison with it is false and it would otherwise
    // reach the int cast.
    if (std::isnan(rounded) || rounded >= NoRatingIndex) {
        return NoRatingIndex;
    }
    constexpr int Lowest = std::numeric_limits<int>::min();
    // Clamping before the cast keeps the conversion inside int's range.
    if (rounded <= Lowest) {
        return Lowest;
    }
    return static_cast<int>(rounded);
}

TRatingBand RatingForIndex(int index) {
    TRatingBand rating;
    rating.Index = index;
    // An unrated index returns with Band -1 and empty texts.
    if (index >= NoRatingIndex) {
        return rating;
    }
    // The bands are sorted by falling lower bound, so the first bound the index reaches decides
    // its band; the last bound, int's minimum, catches every remaining index. For example, -14
    // misses 0 and -10 and stops at -20, which is "C".
    for (std::size_t band = 0; band < Bands.size(); ++band) {
        if (index >= Bands[band].Lowest) {
            rating.Band = static_cast<int>(band);
            rating.Letter = QString::fromUtf16(Bands[band].Letter);
            rating.BandText = QString::fromUtf16(Bands[band].Text);
            break;
        }
    }
    return rating;
}

TRatingBand RatingForEnergyIndex(double energyIndex) {
    return RatingForIndex(RatingIndex(energyIndex));
}

std::optional<double> RatedEnergyIndex(const TFassadenSatz& satz) {
    if (!satz.IsEnergyRating()) {
        return std::nullopt;
    }
    const double loss = satz.Airleakage * LeakageFactor * satz.OpeningLightLength;
    // Both quotients are tested directly, because the getters would hide a failure behind their
    // fallback of 1.
    if (!PerWindowArea(satz, loss) || !WindowGValue(satz, 0.01)) {
        return std::nullopt;
    }
    return GetBFRCRating(satz);
}

int RatingIndexOf(const TFassadenSatz& satz) {
    const std::optional<double> energyIndex = RatedEnergyIndex(satz);
    return energyIndex ? RatingIndex(*energyIndex) : NoRatingIndex;
}

} // namespace vitrano
