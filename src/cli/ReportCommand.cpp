// vitrano-cli report FILE OUT.pdf [--condensation TI TE RH]: the report of a window or facade as
// the editor prints it, with the designations of the record's print texts.

#include "calculators/TauwasserCalculator.h"
#include "cli/Commands.h"
#include "cli/OpenedFile.h"
#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/UserMessages.h"
#include "rating/EnergyRating.h"
#include "refdata/PsiTabellenLaden.h"
#include "refdata/Satzdaten.h"
#include "reports/RatingScale.h"
#include "reports/Report.h"

#include <QLocale>

namespace vitrano::cli {

namespace {

// The condensation block, as the calculator form shows it after a calculation.
void AddCondensation(TReportContext& context, TFassadenSatz& satz,
                     const TCondensationInputs& inputs) {
    TTauwasserCalculator calculator;
    calculator.SetDatensatz(&satz);
    calculator.SetEinnentemp(inputs.inside);
    calculator.SetAussentemp(inputs.outside);
    calculator.SetRelFeuchte(inputs.humidity);
    // A failed calculation returns before anything is set, so the context keeps no condensation
    // values.
    if (!calculator.Rechne()) {
        return;
    }
    context.TauwasserFRsi = calculator.m_fRsi;
    // The inputs are whole numbers, so these texts have no decimals.
    context.Ti = QString::number(inputs.inside);
    context.Te = QString::number(inputs.outside);
    context.RelFeuchte = QString::number(inputs.humidity);
    context.Tsi = calculator.Anzeige().LTsi;
    context.Ttau = calculator.Anzeige().LTtaupunkt;
    context.Tauwasser = calculator.Anzeige().Ltauwasser;
    // The condensation text and the condensation result get the same displayed text.
    context.TauwasserErgebnis = calculator.Anzeige().Ltauwasser;
}

TReportContext ContextFor(TFassadenSatz& satz) {
    const TGlobalSettings& settings = GlobalSettings();
    TReportContext context;
    // Title, a blank and the first three characters of the version; a version "5.12.3" would give
    // "Vitrano 5.1".
    context.Programmname = settings.ProgramTitle + u' ' + settings.ProgramVersion.left(3);
    context.ProgramVersion = settings.ProgramVersion;
    context.EditorResults = EditorResultVariables(satz);
    // The record's print texts in the order frame, glass, spacer, panel.
    context.PrintOptions = std::array<QString, 4>{satz.DruckRahmen, satz.DruckGlas,
                                                  satz.DruckAbstand, satz.DruckPaneel};
    context.Abstandhalter = Satzdaten().Namen(TPsiTabelle::Abstandhalter);
    return context;
}

} // namespace

int ReportCommand(const QStringList& givenArguments, TStreams streams) {
    // The options are taken out of a copy, so the caller's list stays as given.
    QStringList arguments = givenArguments;
    std::optional<TCondensationInputs> condensation;
    // Both options are removed here, so what remains must be IN OUT for the commands below.
    if (!TakeLanguage(arguments) || !TakeCondensation(arguments, condensation)) {
        PrintUsage(streams.err);
        return ExitUsage;
    }
    // A comparison file is recognised by the extension of its name, before anything is opened.
    if (!arguments.isEmpty() && FileKindOf(arguments[0]) == TFileKind::Comparison) {
        if (condensation) {
            PrintUsage(streams.err); // a comparison has no glass edge of its own
            return ExitUsage;
        }
        // WESReportCommand checks itself that exactly IN OUT remain.
        return WESReportCommand(arguments, streams);
    }
    TOpenedFile opened;
    if (const int status = OpenInOutArguments(
            arguments, QStringLiteral("a comparison file has no report of its own"), opened,
            streams);
        status != ExitOk) {
        return status;
    }
    TFassadenSatz& satz = opened.Project;
    {
        // While this block runs, messages raised by loading the psi tables are printed as
        // warnings; the receiver ends at the closing brace, before the calculation.
        TScopedMessageReceiver warnings(
            [&streams](const QString& text) { Warn(streams, text.simplified()); });
        PsiTabellenLaden(satz.Fassade);
    }
    // Rechne reports whether the calculation is complete; an incomplete one is only warned about
    // and the report is still written.
    WarnIfIncomplete(streams, satz.Rechne());
    TReportContext context = ContextFor(satz);
    // The condensation block is added after ContextFor, which builds a new context.
    if (condensation) {
        AddCondensation(context, satz, *condensation);
    }
    // The context is moved into the report and must not be used after this line.
    TReport report(satz, std::move(context));
    TReportPictures pictures;
    pictures.ShowLogo = EditionData(GlobalSettings().Edition).ShowsPartnerLogos;
    if (satz.IsEnergyRating()) {
        // The rating scale picture is added only for an energy rating project.
        pictures.RatingScale = RatingScalePicture(RatingIndexOf(satz));
    }
    const QString& output = arguments[1];
    if (const TFileResult prepared = report.Prepare(GlobalSettings().ProgramFolder, pictures);
        !prepared.Ok()) {
        // A preparation error is reported against the input file, a write error against the
        // output.
        return FileError(streams, arguments[0], prepared.Error);
    }
    if (const TFileResult written = report.WritePdf(output); !written.Ok()) {
        return FileError(streams, output,
                         QStringLiteral("the report could not be written: ") + written.Error);
    }
    return ExitOk;
}

} // namespace vitrano::cli
