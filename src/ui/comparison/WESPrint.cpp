#include "ui/comparison/WESPrint.h"

#include "core/GlobalSettings.h"
#include "l10n/FRStringResource.h"
#include "reports/WESReport.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FileDialogs.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace vitrano {

namespace {

void PdfKnopf(QPrintPreviewDialog& preview, const TWESReport& report) {
    auto* bar = preview.findChild<QToolBar*>();
    if (bar == nullptr) {
        return;
    }
    QAction* pdf = bar->addAction(QStringLiteral("PDF"));
    pdf->setObjectName(QStringLiteral("actPdf"));
    pdf->setToolTip(Msg(u"strAlsPdfSpeichern"));
    QObject::connect(pdf, &QAction::triggered, &preview, [&report, &preview] {
        const auto dialog =
            CreateSaveDialog(&preview, QStringLiteral("PDF (*.pdf)|*.pdf"), QStringLiteral("pdf"));
        const QString file = RunFileDialog(*dialog);
        if (file.isEmpty()) {
            return;
        }
        if (const TFileResult written = report.WritePdf(file); !written.Ok()) {
            TDialogSeam::ShowMessage(QStringLiteral("strPdfNichtGeschrieben"), written.Error,
                                     TMessageKind::Error);
        }
    });
}

} // namespace

bool ZeigeVergleichsbericht(QWidget* parent, TWESDatensatz& satz) {
    const TGlobalSettings& settings = GlobalSettings();
    TWESReport report(satz, settings.ProgramTitle + u' ' + settings.ProgramVersion.left(3));
    if (const TFileResult prepared = report.Prepare(settings.ProgramFolder); !prepared.Ok()) {
        TDialogSeam::ShowMessage(QStringLiteral("strReportVorlage"), prepared.Error,
                                 TMessageKind::Error);
        return report.Gerechnet();
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("frxPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* device) { report.Engine().Render(*device); });
    PdfKnopf(preview, report);
    TDialogSeam::ExecModal(preview);
    return report.Gerechnet();
}

} // namespace vitrano
