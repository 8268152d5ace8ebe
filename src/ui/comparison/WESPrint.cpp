/*
 * Builds the comparison report with the program title and the first three characters of the
 * version, prepares its template from the program folder and shows it in a preview; when preparing
 * fails, it shows the error message instead of the preview.
 */
#include "ui/comparison/WESPrint.h"

#include "core/GlobalSettings.h"
#include "reports/WESReport.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/ReportPreview.h"

namespace vitrano {

bool ZeigeVergleichsbericht(QWidget* parent, TWESDatensatz& satz) {
    const TGlobalSettings& settings = GlobalSettings();
    TWESReport report(satz, settings.ProgramTitle + u' ' + settings.ProgramVersion.left(3));
    // Both paths answer report.Gerechnet(), so a missing template still reports whether the
    // differences could be calculated.
    if (const TFileResult prepared = report.Prepare(settings.ProgramFolder); !prepared.Ok()) {
        TDialogSeam::ShowMessage(QStringLiteral("strReportVorlage"), prepared.Error,
                                 TMessageKind::Error);
        return report.Gerechnet();
    }
    ShowReportPreview(parent, report.Engine());
    return report.Gerechnet();
}

} // namespace vitrano
