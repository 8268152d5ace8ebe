#pragma once

// The texts of the editor's results (the results bar under the canvas and the results panel of
// the window view), which the reports print too. Pure functions of the record, in the user's
// decimal separator.

#include <QChar>
#include <QString>

namespace vitrano {

class TFassadenSatz;

// Total area, two decimals.
QString FlaecheText(double flaeche, QChar trenner);
// Total U-value: one decimal from 1 up, two below.
QString GesamtUText(double uWert, QChar trenner);
// The same value unrounded, three decimals in brackets.
QString UngerundetText(double uWert, QChar trenner);
// Uf of the window, or "***" when it differs by 0.01 or more from the left frame side of the
// first field (the frames of the window are not all alike).
QString UfText(double ergebnisUf, double ufLinks, QChar trenner);

struct TFensterErgebnisse {
    QString Ag;
    QString Af;
    QString Aw;
    QString Rahmenanteil;
    QString Glasanteil;
    QString Uf;
    QString Ug;
    QString Glasrand;
    QString PsiRahmen;
    bool PsiKorrigiert = false;
    QString Glasdicken;
    QString PsiSprossen;
    QString Sprossenlaenge;
    QString Sprossentyp;
    QString Rahmen;
    QString Glas;
    QString Abstandhalter;
};

// The window results panel from the record's results and its first field. Without a first field
// every text is empty.
TFensterErgebnisse FensterErgebnisse(TFassadenSatz& satz, QChar trenner);

// The decimal separator of the user's number format.
QChar UserDecimalSeparator();

} // namespace vitrano
