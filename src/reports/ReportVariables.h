#pragma once

// The values a report template can ask for: the document's variables (object data, results,
// labels, the energy rating, the condensation block) and the fields of each element. What the
// record does not hold comes from the dialogs of the moment, gathered in TReportContext.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace vitrano {

class TFassadenSatz;

struct TReportContext {
    QString Programmname;         // the main window's title: program title and short version
    QString ProgramVersion;       // all of it
    double TauwasserFRsi = 0.0;   // temperature factor of the last condensation calculation
    QString TauwasserErgebnis;    // the calculator's result text
    QString Ti, Te, RelFeuchte;   // its inputs as shown
    QString Tsi, Ttau, Tauwasser; // its results as shown
    QString PsiAbstandCaption;    // the editor's spacer-psi caption
    QString KorrigiertCaption;    // the editor's "(korrigiert)" caption
    // The editor's result texts by variable: Sprossentyp, AbstandSprosse, Uf, Ug, PsiRahmen,
    // PsiSprossen, Glasrand, Sprossenlange, Af, Ages, Rahmenanteil, Glasanteil.
    QMap<QString, QString> EditorResults;
    // The print options' designations of frame, glass, spacer and panel, once it was shown.
    std::optional<std::array<QString, 4>> PrintOptions;
    QStringList Abstandhalter; // the spacer names of the facade spacer list, in order
};

class TReportVariables {
public:
    TReportVariables(const TFassadenSatz& satz, TReportContext context);

    // The template of the record, relative to the program folder.
    static QString TemplateFile(const TFassadenSatz& satz);

    // Frames not entered by hand and a condensation result: the block is printed.
    bool TauwasserVerfuegbar() const;

    std::optional<QVariant> Document(const QString& name) const;
    std::optional<QVariant> Element(int index, const QString& name) const;

private:
    std::optional<QVariant> EnergyRating(const QString& name) const;
    std::optional<QVariant> ProfilePosition(const QString& name) const;
    std::optional<QVariant> Label(const QString& name) const;
    std::optional<QVariant> Results(const QString& name) const;
    QString SpacerName(int number, bool withPrintOption) const;

    const TFassadenSatz& FSatz;
    TReportContext FContext;
};

} // namespace vitrano
