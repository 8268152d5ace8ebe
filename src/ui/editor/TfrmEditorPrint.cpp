// The editor's print command: the print options, then the report of the record in a preview
// from which it is printed or saved as PDF.

#include "core/Edition.h"
#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "reports/Report.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/NumericEdit.h"
#include "ui/editor/ReportPreview.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/rating/TFWERatingTable.h"
#include "ui/sidedialogs/TFRprePrintOptions.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/window/TFRverschraubung.h"

#include <QLabel>
#include <QLineEdit>

namespace vitrano {

// Collects the report's values from the settings, the record, labels on the form and the print
// options dialog. The condensation values are added only when that dialog exists.
TReportContext TfrmEditor::ReportContext(const TFRprePrintOptions& options) {
    const TGlobalSettings& settings = GlobalSettings();
    TReportContext context;
    // Only the first three characters of the version go into the name; for example, "2.15.1" gives
    // "2.1".
    context.Programmname = settings.ProgramTitle + u' ' + settings.ProgramVersion.left(3);
    context.ProgramVersion = settings.ProgramVersion;
    context.EditorResults = EditorResultVariables(*FDatensatz);
    context.EditorResults.insert(QStringLiteral("AbstandSprosse"), LabstandSprosse->text());
    context.KorrigiertCaption = lPsikorrigiert->text();
    context.PsiAbstandCaption = Msg(u"lPSIGlasrand");
    context.PrintOptions =
        std::array<QString, 4>{options.ERahmen->text(), options.EGlas->text(),
                               options.EAbstandhalter->text(), options.EPaneel->text()};
    context.Abstandhalter = Satzdaten().Namen(TPsiTabelle::Abstandhalter);
    // When the condensation dialog was never created, its fields keep the context's defaults.
    if (FTauwasser != nullptr) {
        context.TauwasserFRsi = FTauwasser->fRsi();
        context.Ti = FTauwasser->SEinnentemp->text();
        context.Te = FTauwasser->SEaussentemp->text();
        context.RelFeuchte = FTauwasser->SErelFeuchte->text();
        context.Tsi = FTauwasser->LTsi->text();
        context.Ttau = FTauwasser->LTtaupunkt->text();
        context.Tauwasser = FTauwasser->Ltauwasser->text();
        context.TauwasserErgebnis = FTauwasser->Ltauwasser->text();
    }
    return context;
}

void TfrmEditor::DruckenClick() {
    if (FDatensatz == nullptr) {
        return;
    }
    TFRprePrintOptions options(this);
    options.SetDatensatz(FDatensatz);
    // Cancelling the print options leaves the marks and the pictures as they were.
    if (TDialogSeam::ExecModal(options) != TModalResult::OK) {
        return;
    }
    uncheckAll();
    RefreshPictures();
    TReport report(*FDatensatz, ReportContext(options));
    TReportPictures pictures;
    pictures.ShowLogo = EditionData(GlobalSettings().Edition).ShowsPartnerLogos;
    // The rating scale picture is added only for an energy rating record whose rating page has
    // been built.
    if (FDatensatz->IsEnergyRating() && fWERatingTable != nullptr) {
        pictures.RatingScale = fWERatingTable->GetImage();
    }
    // A failed preparation shows its error text and opens no preview.
    if (const TFileResult prepared = report.Prepare(GlobalSettings().ProgramFolder, pictures);
        !prepared.Ok()) {
        // Nothing to preview; the user learns which template is missing or broken.
        TDialogSeam::ShowMessage(QStringLiteral("strReportVorlage"), prepared.Error,
                                 TMessageKind::Error);
        return;
    }
    ShowReportPreview(this, report.Engine());
}

} // namespace vitrano
