#pragma once

// The printed comparison of two windows: both windows with picture, U-value, area and count, the
// values of the heating period and the five differences, on one page.

#include "core/FileResult.h"
#include "reports/ReportEngine.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace vitrano {

class TWESDatensatz;

class TWESReport {
public:
    // The record is recalculated (both windows, then the comparison); it must outlive the
    // report.
    TWESReport(TWESDatensatz& satz, QString programmname);

    // Reads the template from the program folder; the error names the template and the reason.
    TFileResult Prepare(const QString& programFolder);

    const TReportEngine& Engine() const { return FEngine; }
    TFileResult WritePdf(const QString& fileName) const { return FEngine.WritePdf(fileName); }
    // Whether the five differences belong to the values printed (no division by zero).
    bool Gerechnet() const { return FGerechnet; }

    // The variables of the template, by name; none for an unknown name.
    std::optional<QVariant> Variable(const QString& name) const;

    // The names of the labels printed in the user's language.
    static QStringList LabelNames();

    static QString TemplateFile() { return QStringLiteral("report/report_WES.fr3"); }

private:
    std::optional<QVariant> FensterVariable(int fenster, const QString& name) const;
    std::optional<QVariant> Ergebnis(const QString& name) const;

    TWESDatensatz& FSatz;
    QString FProgrammname;
    bool FGerechnet = false;
    TReportEngine FEngine;
};

} // namespace vitrano
