/*
 * Owns a record's elements through unique_ptr and keeps a structure version that changes on every
 * add, insert, delete, clear and move. Totals come in two forms. The ...Geprueft functions raise
 * ECalcError through Finite, while the Get... getters wrap them and answer 0 instead.
 * TElementSummen gathers every sum in one pass, either through Summen or during Rechne, which
 * gives each element the parameters, calculates it and adds it. U-values are area-weighted means
 * of the area × U sums, and the frame share is a percentage of the total area.
 */
#include "core/Elemente.h"

#include "core/CoreErrors.h"
#include "core/DecimalRounding.h"
#include "core/FiniteCheck.h"

#include <atomic>

namespace vitrano {

namespace {
// Areas at or below 1e-4 m² give no mean and no frame share.
constexpr double AreaThreshold = 1e-4;

// Versions are unique across all collections of the process, so a grid index
// never mistakes another collection's items for its own.
std::uint64_t NextStructureVersion() {
    // Shared by all threads. The first version handed out is 1.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

template <class Value>
double Sum(const TElemente& elemente, Value value) {
    double sum = 0.0;
    for (const TElement& element : elemente) {
        sum = Finite(sum + value(element));
    }
    return sum;
}
// An area sum rounded to four places; rounding the largest doubles can carry them past the range.
double GerundeteFlaeche(double summe) {
    // For example, 1.23456 becomes 1.2346.
    return Finite(RoundToDecimals(summe, 4));
}

// The area-weighted mean of a sum of area x value; 0 for an area too small to weigh by.
double Mittelwert(double summeFlaecheMalWert, double flaeche) {
    // Example: a sum of 2.52 over 2.0 m² gives 1.26, while an area of 0.00005 m² gives 0.
    if (flaeche <= AreaThreshold) {
        return 0.0;
    }
    return Finite(Finite(summeFlaecheMalWert) / flaeche);
}

// The frame's share of the area in per cent; the frame area is only summed for an area that
// counts.
template <class Rahmenflaeche>
double RahmenAnteil(double flaeche, Rahmenflaeche rahmenflaeche) {
    if (flaeche <= AreaThreshold) {
        return 0.0;
    }
    // Example: a frame area of 0.6 m² in 2.0 m² gives 30 %.
    return Finite(rahmenflaeche() * 100.0 / flaeche);
}

} // namespace

TElemente::TElemente()
    : FStructureVersion(NextStructureVersion()) {}

// Delegates to the default constructor so that the copy gets its own version before the items are
// added.
TElemente::TElemente(const TElemente& source)
    : TElemente() {
    Assign(source);
}

TElemente& TElemente::operator=(const TElemente& source) {
    Assign(source);
    return *this;
}

// The source gets a new version as well, because its items were taken.
TElemente::TElemente(TElemente&& source) noexcept
    : FItems(std::move(source.FItems))
    , FParameter(source.FParameter)
    , FStructureVersion(NextStructureVersion()) {
    source.StructureChanged();
}

TElemente& TElemente::operator=(TElemente&& source) noexcept {
    FItems = std::move(source.FItems);
    FParameter = source.FParameter;
    StructureChanged();
    source.StructureChanged();
    return *this;
}

TElemente::~TElemente() = default;

// The guard matters: Clear on the same object would empty the source before anything is copied.
// The items keep default parameters, because only the collection's FParameter is taken and
// SetParameter is not called.
void TElemente::Assign(const TElemente& source) {
    if (&source == this) {
        return;
    }
    Clear();
    FItems.reserve(source.FItems.size());
    for (const TElement& item : source) {
        Add().Assign(item);
    }
    FParameter = source.FParameter;
}

// The returned reference stays valid when more elements are added, because each element is held on
// the heap.
TElement& TElemente::Add() {
    FItems.push_back(std::make_unique<TElement>());
    StructureChanged();
    return *FItems.back();
}

TElement& TElemente::Insert(int index) {
    // An index equal to Count appends, and an index beyond it raises EListError.
    if (index < 0 || index > Count()) {
        throw EListError(index);
    }
    auto inserted = FItems.insert(FItems.begin() + index, std::make_unique<TElement>());
    StructureChanged();
    return **inserted;
}

void TElemente::Delete(int index) {
    CheckIndex(index);
    // Destroys the element, so references and pointers to it become invalid.
    FItems.erase(FItems.begin() + index);
    StructureChanged();
}

void TElemente::Clear() {
    FItems.clear();
    StructureChanged();
}

TElement& TElemente::GetItem(int index) {
    CheckIndex(index);
    return *FItems[static_cast<std::size_t>(index)];
}

const TElement& TElemente::GetItem(int index) const {
    CheckIndex(index);
    return *FItems[static_cast<std::size_t>(index)];
}

void TElemente::SetItem(int index, const TElement& element) {
    // The item is copied into with TElement::Assign, so its parameters and pictures stay.
    GetItem(index).Assign(element);
}

void TElemente::SetParameter(const TBerechnungsParameter& parameter) {
    FParameter = parameter;
    for (TElement& element : *this) {
        element.SetParameter(parameter);
    }
}

void TElemente::StructureChanged() {
    FStructureVersion = NextStructureVersion();
}

// Valid indices run from 0 to Count() - 1, so an empty collection rejects every index.
void TElemente::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) {
        throw EListError(index);
    }
}

void TElemente::InnenlaengenBerechnen() {
    for (TElement& element : *this) {
        // An ECalcError from a frame propagates and leaves the later frames unchanged.
        element.Rahmen.InnenlaengenBerechnen();
    }
}

double TElemente::GetGesamtFlaeche() const {
    // Each getter runs its checked counterpart and answers 0 on an ECalcError.
    return ZeroOnCalcError([this] { return GesamtFlaecheGeprueft(); });
}

double TElemente::GetRahmenFlaeche() const {
    return ZeroOnCalcError([this] { return RahmenFlaecheGeprueft(); });
}

double TElemente::GetGlasFlaeche() const {
    return ZeroOnCalcError([this] { return GlasFlaecheGeprueft(); });
}

double TElemente::GetGlasRandLaenge() const {
    return ZeroOnCalcError([this] { return GlasRandLaengeGeprueft(); });
}

double TElemente::GetSprossenLaenge() const {
    return ZeroOnCalcError([this] { return SprossenLaengeGeprueft(); });
}

double TElemente::GetUWertGesamt() const {
    // Builds all the sums even though only one U-value is read, and the U-value catches its own
    // errors.
    return Summen().UWertGesamt();
}

double TElemente::GetUWertGlas() const {
    return Summen().UWertGlas();
}

double TElemente::GetUWertRahmen() const {
    return Summen().UWertRahmen();
}

double TElemente::GetAnteilRahmen() const {
    return ZeroOnCalcError([this] { return AnteilRahmenGeprueft(); });
}

double TElemente::GetDichtungsFlaeche() const {
    return ZeroOnCalcError([this] { return DichtungsFlaecheGeprueft(); });
}

double TElemente::GesamtFlaecheGeprueft() const {
    return Sum(*this, [](const TElement& e) { return e.FlaecheElement; });
}

double TElemente::RahmenFlaecheGeprueft() const {
    return Sum(*this, [](const TElement& e) { return e.Rahmen.FGesamtRahmenflaeche; });
}

double TElemente::GlasFlaecheGeprueft() const {
    // Rounds once after summing, not per element.
    return GerundeteFlaeche(Sum(*this, [](const TElement& e) { return e.FlaecheFuellung; }));
}

double TElemente::GlasRandLaengeGeprueft() const {
    return Sum(*this, [](const TElement& e) { return e.Rahmen.GetGlasrandlaenge(); });
}

double TElemente::SprossenLaengeGeprueft() const {
    return Sum(*this, [](const TElement& e) { return e.SprossenLaenge; });
}

double TElemente::AnteilRahmenGeprueft() const {
    return RahmenAnteil(GesamtFlaecheGeprueft(), [this] { return RahmenFlaecheGeprueft(); });
}

double TElemente::DichtungsFlaecheGeprueft() const {
    return GerundeteFlaeche(
        Sum(*this, [](const TElement& e) { return e.Rahmen.FGesamtDichtungsFlaeche; }));
}

// The additions are unchecked, so an overflow surfaces as a non-finite sum that the checked totals
// reject.
TElementSummen TElemente::Summen() const {
    TElementSummen summen;
    for (const TElement& e : *this) {
        summen.Hinzufuegen(e);
    }
    return summen;
}

// vollstaendig is only ANDed, so the caller must start it at true. Putting RechneImGanzen first
// means every element is still calculated after one fails. An ECalcError leaves the later elements
// without the new parameters and uncalculated, and no sums are returned.
TElementSummen TElemente::Rechne(const TBerechnungsParameter& parameter, bool& vollstaendig) {
    FParameter = parameter;
    TElementSummen summen;
    for (TElement& element : *this) {
        element.SetParameter(parameter);
        vollstaendig = element.RechneImGanzen() && vollstaendig;
        summen.Hinzufuegen(element);
    }
    return summen;
}

void TElementSummen::Hinzufuegen(const TElement& e) {
    Flaeche += e.FlaecheElement;
    RahmenFlaeche += e.Rahmen.FGesamtRahmenflaeche;
    GlasFlaeche += e.FlaecheFuellung;
    GlasRandLaenge += e.Rahmen.GetGlasrandlaenge();
    SprossenLaenge += e.SprossenLaenge;
    // The element's area × U, the numerator of UWertGesamt.
    FlaecheMalU += e.FlaecheElement * e.Uwert;
    GlasFlaecheMalUg += e.FlaecheFuellung * e.Fuellung.UWert;
    RahmenFlaecheMalUf += e.Rahmen.FGesamtRahmenflaeche * e.Rahmen.FUWert;
}

// A running sum that overflows never comes back to a finite value: checking the total is
// checking every step.
double TElementSummen::GesamtFlaecheGeprueft() const {
    return Finite(Flaeche);
}

double TElementSummen::RahmenFlaecheGeprueft() const {
    return Finite(RahmenFlaeche);
}

double TElementSummen::GlasFlaecheGeprueft() const {
    // Finite comes before rounding, so an overflowed sum raises instead of being rounded.
    return GerundeteFlaeche(Finite(GlasFlaeche));
}

double TElementSummen::GlasRandLaengeGeprueft() const {
    return Finite(GlasRandLaenge);
}

double TElementSummen::SprossenLaengeGeprueft() const {
    return Finite(SprossenLaenge);
}

double TElementSummen::AnteilRahmenGeprueft() const {
    return RahmenAnteil(GesamtFlaecheGeprueft(), [this] { return RahmenFlaecheGeprueft(); });
}

double TElementSummen::UWertGesamt() const {
    // Example: FlaecheMalU 2.52 over a total area of 2.0 gives 1.26.
    return ZeroOnCalcError([this] { return Mittelwert(FlaecheMalU, GesamtFlaecheGeprueft()); });
}

double TElementSummen::UWertGlas() const {
    return ZeroOnCalcError([this] { return Mittelwert(GlasFlaecheMalUg, GlasFlaecheGeprueft()); });
}

double TElementSummen::UWertRahmen() const {
    return ZeroOnCalcError(
        [this] { return Mittelwert(RahmenFlaecheMalUf, RahmenFlaecheGeprueft()); });
}

} // namespace vitrano
