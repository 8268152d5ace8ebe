/*
 * Shows a prepared report in a modal print preview whose pages the report engine draws, and adds a
 * PDF action to the preview's tool bar.
 */
#include "ui/editor/ReportPreview.h"

#include "l10n/FRStringResource.h"
#include "reports/ReportEngine.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FileDialogs.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolBar>

namespace vitrano {

namespace {

void PdfKnopf(QPrintPreviewDialog& preview, const TReportEngine& engine) {
    auto* bar = preview.findChild<QToolBar*>();
    // Without a tool bar there is nowhere to put the button, so the preview shows without it.
    if (bar == nullptr) {
        return;
    }
    QAction* pdf = bar->addAction(QStringLiteral("PDF"));
    pdf->setObjectName(QStringLiteral("actPdf"));
    pdf->setToolTip(Msg(u"strAlsPdfSpeichern"));
    // The lambda keeps references to the engine and the preview; in this file both live until
    // ExecModal returns in ShowReportPreview.
    QObject::connect(pdf, &QAction::triggered, &preview, [&engine, &preview] {
        const auto dialog =
            CreateSaveDialog(&preview, QStringLiteral("PDF (*.pdf)|*.pdf"), QStringLiteral("pdf"));
        const QString file = RunFileDialog(*dialog);
        // With no file name, nothing is written and no message is shown.
        if (file.isEmpty()) {
            return;
        }
        if (const TFileResult written = engine.WritePdf(file); !written.Ok()) {
            TDialogSeam::ShowMessage(QStringLiteral("strPdfNichtGeschrieben"), written.Error,
                                     TMessageKind::Error);
        }
    });
}

} // namespace

void ShowReportPreview(QWidget* parent, const TReportEngine& engine) {
    // HighResolution makes the printer use its device resolution, so the preview and the print
    // draw at print quality.
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("frxPreview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&engine](QPrinter* device) { engine.Render(*device); });
    PdfKnopf(preview, engine);
    TDialogSeam::ExecModal(preview);
}

} // namespace vitrano
