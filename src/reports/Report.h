#pragma once

// One printed report of a record: the template of its kind, read from the program folder, filled
// with the record's variables and the dialogs' texts, with the whole picture, the rating scale,
// the logo of the edition and the condensation block only where it applies.

#include "core/FileResult.h"
#include "reports/ReportEngine.h"
#include "reports/ReportVariables.h"

#include <QImage>
#include <memory>

namespace vitrano {

class TFassadenSatz;

struct TReportPictures {
    bool ShowLogo = false; // editions with a partner logo
    QImage Logo;           // none: the edition's logo file in the picture folder
    QImage RatingScale; // the rating table of a rated window
};

class TReport {
public:
    TReport(TFassadenSatz& satz, TReportContext context);

    // Reads the template of the record's kind from the program folder and prepares the run; the
    // error names the template and the reason.
    TFileResult Prepare(const QString& programFolder, const TReportPictures& pictures);

    const TReportEngine& Engine() const { return FEngine; }
    const TReportVariables& Variables() const { return *FVariables; }
    TFileResult WritePdf(const QString& fileName) const { return FEngine.WritePdf(fileName); }

private:
    TFassadenSatz& FSatz;
    std::unique_ptr<TReportVariables> FVariables;
    TReportEngine FEngine;
};

// The editor's result texts under the names the templates ask for.
QMap<QString, QString> EditorResultVariables(TFassadenSatz& satz);

} // namespace vitrano
