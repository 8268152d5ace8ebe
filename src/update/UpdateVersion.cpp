/*
 * Compares versions as doubles. Both separators are mapped to a point before parsing, so with ','
 * as the decimal separator and '.' for thousands, "5,516" and "5.516" both become 5.516.
 * Unparsable text counts as 0.
 */
#include "update/UpdateVersion.h"

namespace vitrano {

double VersionNumber(const QString& version, QChar decimalSeparator, QChar thousandsSeparator) {
    QString text = version.trimmed();
    text.replace(thousandsSeparator, decimalSeparator);
    text.replace(decimalSeparator, u'.');
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok ? number : 0.0;
}

bool IsNewerVersion(const QString& announced, const QString& installed, QChar decimalSeparator,
                    QChar thousandsSeparator) {
    return VersionNumber(announced, decimalSeparator, thousandsSeparator) >
           VersionNumber(installed, decimalSeparator, thousandsSeparator);
}

} // namespace vitrano
