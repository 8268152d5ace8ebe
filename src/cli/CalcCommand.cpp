// vitrano-cli calc FILE: calculates a project or comparison and prints the
// results as one JSON object.

#include "calculators/TauwasserCalculator.h"
#include "cli/Commands.h"
#include "cli/JsonWriter.h"
#include "cli/OpenedFile.h"
#include "core/UserMessages.h"
#include "rating/EnergyRating.h"
#include "refdata/PsiTabellenLaden.h"

#include <optional>

namespace vitrano::cli {

namespace {

void WriteElement(TJsonWriter& json, TFassadenSatz& satz, const TElement& element) {
    json.BeginObject();
    // Elements beyond the record's grid have no position.
    const bool placed = satz.GetElement(element.FZeile + 1, element.FSpalte + 1) == &element;
    // Row and column are written 1-based, the form GetElement is asked in; comparing the pointer
    // confirms that the grid cell holds this very element and not merely one at the same position.
    if (placed) {
        json.Integer(QStringLiteral("row"), element.FZeile + 1);
        json.Integer(QStringLiteral("column"), element.FSpalte + 1);
    } else {
        json.Null(QStringLiteral("row"));
        json.Null(QStringLiteral("column"));
    }
    json.Number(QStringLiteral("FlaecheElement"), element.FlaecheElement);
    json.Number(QStringLiteral("FlaecheFuellung"), element.FlaecheFuellung);
    // The element's frame area is taken from its frame's total frame area.
    json.Number(QStringLiteral("RahmenFlaeche"), element.Rahmen.FGesamtRahmenflaeche);
    json.Number(QStringLiteral("Uwert"), element.Uwert);
    json.Number(QStringLiteral("SprossenLaenge"), element.SprossenLaenge);
    json.EndObject();
}

// Writes the record's fields under their own names, then one object per element in Elemente order,
// unplaced elements included. complete is the result of Rechne; the values are written even when
// it is false.
void WriteProject(TJsonWriter& json, TFassadenSatz& satz, bool complete) {
    json.String(QStringLiteral("kind"), QStringLiteral("project"));
    json.Boolean(QStringLiteral("CalculationComplete"), complete);
    json.Integer(QStringLiteral("Fenstertyp"), satz.Fenstertyp);
    json.Boolean(QStringLiteral("Fassade"), satz.Fassade);
    json.Integer(QStringLiteral("AnzahlHorizontal"), satz.AnzahlHorizontal);
    json.Integer(QStringLiteral("AnzahlVertikal"), satz.AnzahlVertikal);
    json.Number(QStringLiteral("Gesamtbreite"), satz.Gesamtbreite);
    json.Number(QStringLiteral("Gesamthoehe"), satz.Gesamthoehe);
    json.Number(QStringLiteral("ErgebnisFlaecheGesamt"), satz.ErgebnisFlaecheGesamt);
    json.Number(QStringLiteral("ErgebnisFlaecheRahmen"), satz.ErgebnisFlaecheRahmen);
    json.Number(QStringLiteral("ErgebnisFlaecheGlase"), satz.ErgebnisFlaecheGlase);
    json.Number(QStringLiteral("ErgebnisUwertGesamt"), satz.ErgebnisUwertGesamt);
    json.Number(QStringLiteral("ErgebnisUGlas"), satz.ErgebnisUGlas);
    json.Number(QStringLiteral("ErgebnisURahmen"), satz.ErgebnisURahmen);
    json.Number(QStringLiteral("ErgebnisProzentRahmen"), satz.ErgebnisProzentRahmen);
    json.Number(QStringLiteral("ErgebnisGlasrandlaenge"), satz.ErgebnisGlasrandlaenge);
    json.Number(QStringLiteral("ErgebnisSprossenlaenge"), satz.ErgebnisSprossenlaenge);
    json.BeginArray(QStringLiteral("elements"));
    for (const TElement& element : satz.Elemente) {
        WriteElement(json, satz, element);
    }
    json.EndArray();
}

// Only the differences between the two windows are written, not the windows themselves.
void WriteComparison(TJsonWriter& json, const TWESDatensatz& satz, bool complete) {
    json.String(QStringLiteral("kind"), QStringLiteral("comparison"));
    json.Boolean(QStringLiteral("CalculationComplete"), complete);
    json.Number(QStringLiteral("FDiffernzWaermeverluste"), satz.FDiffernzWaermeverluste);
    json.Number(QStringLiteral("FDifferenzWaermebedarf"), satz.FDifferenzWaermebedarf);
    json.Number(QStringLiteral("FDifferenzHeizoelBedarf"), satz.FDifferenzHeizoelBedarf);
    json.Number(QStringLiteral("FDiffernzHeizoelKosten"), satz.FDiffernzHeizoelKosten);
    json.Number(QStringLiteral("FDifferenzCO2"), satz.FDifferenzCO2);
}

void WriteRating(TJsonWriter& json, const TFassadenSatz& satz) {
    // The energy index is computed once and serves both as the printed number and as the input for
    // the band.
    const double energyIndex = GetBFRCRating(satz);
    const TRatingBand band = RatingForEnergyIndex(energyIndex);
    json.BeginObject(QStringLiteral("rating"));
    json.Number(QStringLiteral("LFactor"), GetLFactor(satz));
    json.Number(QStringLiteral("SolarFactor"), GetSolarFactor(satz));
    json.Number(QStringLiteral("UwWER"), GetUwWER(satz));
    json.Number(QStringLiteral("GwWER"), GetGwWER(satz));
    json.Number(QStringLiteral("EnergyIndex"), energyIndex);
    json.Integer(QStringLiteral("Index"), band.Index);
    json.String(QStringLiteral("Letter"), band.Letter);
    json.String(QStringLiteral("BandText"), band.BandText);
    // The row the rating table marks (2 for "A" to 8 for "G"); -1 where the table shows no
    // rating because the rating cannot be computed, e.g. for a window without area.
    const TRatingBand shown = RatingForIndex(RatingIndexOf(satz));
    // A negative band means no row; e.g. band 0 gives row 2 and band 6 gives row 8.
    json.Integer(QStringLiteral("TableRow"), shown.Band >= 0 ? shown.Band + 2 : -1);
    json.EndObject();
}

// Runs the condensation check on the record with the given inputs. Rechne reports whether a
// critical point was found; only then is KritischenGlasrandSuchen asked, and of what it returns
// only the side is written. When nothing is found the side stays SeiteKeine, row and column are 0
// and the three results are null.
void WriteCondensation(TJsonWriter& json, TFassadenSatz& satz, const TCondensationInputs& inputs) {
    TTauwasserCalculator calculator;
    calculator.SetDatensatz(&satz);
    calculator.SetEinnentemp(inputs.inside);
    calculator.SetAussentemp(inputs.outside);
    calculator.SetRelFeuchte(inputs.humidity);
    const bool found = calculator.Rechne();
    int zeile = calculator.m_i;
    int spalte = calculator.m_j;
    int seite = TTauwasserCalculator::SeiteKeine;
    if (found) {
        calculator.KritischenGlasrandSuchen(zeile, spalte, seite);
    }
    json.BeginObject(QStringLiteral("condensation"));
    // The inputs as the calculator took them: it holds them within its ranges.
    json.Integer(QStringLiteral("inside"), calculator.Einnentemp());
    json.Integer(QStringLiteral("outside"), calculator.Aussentemp());
    json.Integer(QStringLiteral("humidity"), calculator.RelFeuchte());
    json.Integer(QStringLiteral("row"), found ? calculator.m_i : 0);
    json.Integer(QStringLiteral("column"), found ? calculator.m_j : 0);
    json.Integer(QStringLiteral("side"), seite);
    // fRsi is written whether or not a point was found.
    json.Number(QStringLiteral("fRsi"), calculator.m_fRsi);
    if (found) {
        json.Number(QStringLiteral("Tsi"), calculator.Anzeige().Tsi);
        json.Number(QStringLiteral("DewPoint"), calculator.Anzeige().Taupunkt);
        json.Boolean(QStringLiteral("Condensation"), calculator.Anzeige().Tauwasser);
    } else {
        json.Null(QStringLiteral("Tsi"));
        json.Null(QStringLiteral("DewPoint"));
        json.Null(QStringLiteral("Condensation"));
    }
    json.EndObject();
}

} // namespace

// Works on a copy of the arguments, because TakeCondensation removes the option and its three
// values; exactly the file name must remain. Errors in usage or reading return before anything is
// written to standard output, since the JSON is built in memory and printed once at the end.
int CalcCommand(const QStringList& givenArguments, TStreams streams) {
    QStringList arguments = givenArguments;
    std::optional<TCondensationInputs> condensation;
    if (!TakeCondensation(arguments, condensation) || arguments.size() != 1) {
        PrintUsage(streams.err);
        return ExitUsage;
    }
    const QString& fileName = arguments[0];
    TOpenedFile opened;
    // OpenFile decides from the file whether it holds a project or a comparison.
    const TFileResult result = OpenFile(fileName, opened);
    if (!result.Ok()) {
        return FileError(streams, fileName, result.Error);
    }
    TJsonWriter json;
    json.BeginObject();
    if (opened.Kind == TFileKind::Comparison) {
        // The comparison form recalculates both windows before comparing.
        const bool complete = opened.Comparison.FensterUndVergleichRechnen();
        WarnIfIncomplete(streams, complete);
        WriteComparison(json, opened.Comparison, complete);
    } else {
        TFassadenSatz& satz = opened.Project;
        {
            // A missing or damaged table is worth a warning, not a refusal:
            // the calculation itself does not look values up.
            TScopedMessageReceiver warnings(
                [&streams](const QString& text) { Warn(streams, text.simplified()); });
            PsiTabellenLaden(satz.Fassade);
        }
        // An incomplete calculation still prints a full object, with a warning and
        // CalculationComplete set to false.
        const bool complete = satz.Rechne();
        WarnIfIncomplete(streams, complete);
        WriteProject(json, satz, complete);
        // The rating object appears only for records that are energy ratings; the condensation
        // object only when the option was given.
        if (satz.IsEnergyRating()) {
            WriteRating(json, satz);
        }
        if (condensation) {
            WriteCondensation(json, satz, *condensation);
        }
    }
    json.EndObject();
    streams.out << json.Text();
    return ExitOk;
}

} // namespace vitrano::cli
