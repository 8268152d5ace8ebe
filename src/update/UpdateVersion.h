#pragma once

#include <QChar>
#include <QString>

namespace vitrano {

// A program version as a number: the user's thousands separator counts as the decimal
// separator, so "5.516" is 5.516 under German and English settings alike. A text that is no
// number counts as 0.
double VersionNumber(const QString& version, QChar decimalSeparator, QChar thousandsSeparator);

// Whether the announced version is strictly newer than the installed one.
bool IsNewerVersion(const QString& announced, const QString& installed, QChar decimalSeparator,
                    QChar thousandsSeparator);

} // namespace vitrano
