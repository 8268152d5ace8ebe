#include "core/Elemente.h"

#include "core/CoreErrors.h"
#include "core/DecimalRounding.h"
#include "core/FiniteCheck.h"

#include <atomic>

namespace vitrano {

namespace {
constexpr double AreaThreshold = 1e-4;

// Versions are unique across all collections of the process, so a grid index
// never mistakes another collection's items for its own.
std::uint64_t NextStructureVersion() {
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
} // namespace

TElemente::TElemente()
    : FStructureVersion(NextStructureVersion()) {}

TElemente::TElemente(const TElemente& source)
    : TElemente() {
    Assign(source);
}

TElemente& TElemente::operator=(const TElemente& source) {
    Assign(source);
    return *this;
}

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

TElement& TElemente::Add() {
    FItems.push_back(std::make_unique<TElement>());
    StructureChanged();
    return *FItems.back();
}

TElement& TElemente::Insert(int index) {
    if (index < 0 || index > Count()) {
        throw EListError(index);
    }
    auto inserted = FItems.insert(FItems.begin() + index, std::make_unique<TElement>());
    StructureChanged();
    return **inserted;
}

void TElemente::Delete(int index) {
    CheckIndex(index);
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

void TElemente::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) {
        throw EListError(index);
    }
}

void TElemente::InnenlaengenBerechnen() {
    for (TElement& element : *this) {
        element.Rahmen.InnenlaengenBerechnen();
    }
}

double TElemente::GetGesamtFlaeche() const {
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
    return ZeroOnCalcError([this] {
        const double flaeche = GesamtFlaecheGeprueft();
        if (flaeche <= AreaThreshold) {
            return 0.0;
        }
        return Finite(Sum(*this, [](const TElement& e) { return e.FlaecheElement * e.Uwert; }) /
                      flaeche);
    });
}

double TElemente::GetUWertGlas() const {
    return ZeroOnCalcError([this] {
        const double flaeche = GlasFlaecheGeprueft();
        if (flaeche <= AreaThreshold) {
            return 0.0;
        }
        return Finite(
            Sum(*this, [](const TElement& e) { return e.FlaecheFuellung * e.Fuellung.UWert; }) /
            flaeche);
    });
}

double TElemente::GetUWertRahmen() const {
    return ZeroOnCalcError([this] {
        const double flaeche = RahmenFlaecheGeprueft();
        if (flaeche <= AreaThreshold) {
            return 0.0;
        }
        return Finite(
            Sum(*this,
                [](const TElement& e) { return e.Rahmen.FGesamtRahmenflaeche * e.Rahmen.FUWert; }) /
            flaeche);
    });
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
    // Rounding the largest doubles can carry them past the range.
    return Finite(
        RoundToDecimals(Sum(*this, [](const TElement& e) { return e.FlaecheFuellung; }), 4));
}

double TElemente::GlasRandLaengeGeprueft() const {
    return Sum(*this, [](const TElement& e) { return e.Rahmen.GetGlasrandlaenge(); });
}

double TElemente::SprossenLaengeGeprueft() const {
    return Sum(*this, [](const TElement& e) { return e.SprossenLaenge; });
}

double TElemente::AnteilRahmenGeprueft() const {
    const double flaeche = GesamtFlaecheGeprueft();
    if (flaeche <= AreaThreshold) {
        return 0.0;
    }
    return Finite(RahmenFlaecheGeprueft() * 100.0 / flaeche);
}

double TElemente::DichtungsFlaecheGeprueft() const {
    return Finite(RoundToDecimals(
        Sum(*this, [](const TElement& e) { return e.Rahmen.FGesamtDichtungsFlaeche; }), 4));
}

} // namespace vitrano
