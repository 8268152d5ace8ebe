#include "reports/Report.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureLayout.h"
#include "l10n/Language.h"
#include "reports/EditorResults.h"

#include <QDir>

namespace vitrano {

namespace {

const char* const TauwasserMemos[] = {"Memo47", "Memo46", "Memo45", "Memo44", "Memo43", "Memo42"};

// The picture prints a few centimetres tall: 4 megapixels give a page-wide picture 300 dpi and
// more. Small windows and facades keep their 2 pixels per centimetre. The picture is drawn from
// a copy, so the caller's record keeps its own pictures.
QImage PrintedPicture(const TFassadenSatz& satz) {
    constexpr qint64 PrintedPicturePixels = qint64{4} << 20;
    TFassadenSatz druck(satz);
    druck.SetBildGrenzen({StandardBildMassstab, PrintedPicturePixels});
    return druck.GeneriereGesamtBild();
}

} // namespace

QMap<QString, QString> EditorResultVariables(TFassadenSatz& satz) {
    const TFensterErgebnisse e = FensterErgebnisse(satz, UserDecimalSeparator());
    return {{QStringLiteral("Sprossentyp"), e.Sprossentyp},
            {QStringLiteral("Uf"), e.Uf},
            {QStringLiteral("Ug"), e.Ug},
            {QStringLiteral("PsiRahmen"), e.PsiRahmen},
            {QStringLiteral("PsiSprossen"), e.PsiSprossen},
            {QStringLiteral("Glasrand"), e.Glasrand},
            {QStringLiteral("Sprossenlange"), e.Sprossenlaenge},
            {QStringLiteral("Af"), e.Af},
            {QStringLiteral("Ages"), e.Aw},
            {QStringLiteral("Rahmenanteil"), e.Rahmenanteil},
            {QStringLiteral("Glasanteil"), e.Glasanteil}};
}

TReport::TReport(TFassadenSatz& satz, TReportContext context)
    : FSatz(satz)
    , FVariables(std::make_unique<TReportVariables>(satz, std::move(context))) {
    FEngine.SetDocumentVariables(
        [this](const QString& name) { return FVariables->Document(name); });
    FEngine.SetElementVariables(
        [this](int element, const QString& name) { return FVariables->Element(element, name); });
    FEngine.SetTranslation([](const QString& german) { return Translator().Uebersetze(german); });
    FEngine.SetDateLocale(ReportDateLocale(Translator().SprachCode()));
}

TFileResult TReport::Prepare(const QString& programFolder, const TReportPictures& pictures) {
    const QString file = QDir(programFolder).filePath(TReportVariables::TemplateFile(FSatz));
    TTemplateResult read = ReadReportTemplate(file);
    if (!read.Result.Ok()) {
        return read.Result;
    }
    FEngine.SetTemplate(std::move(read.Template));
    FEngine.SetElementCount(FSatz.Elemente.Count());
    if (pictures.ShowLogo) {
        // The edition's own logo from the picture folder, unless the caller gives one.
        const QImage logo = pictures.Logo.isNull()
                                ? QImage(QDir(programFolder)
                                             .filePath(QStringLiteral("jpg/") +
                                                       PartnerLogoFile(GlobalSettings().Edition)))
                                : pictures.Logo;
        FEngine.SetPicture(QStringLiteral("pLogo"), logo);
    }
    FEngine.SetPicture(QStringLiteral("pFassade"), PrintedPicture(FSatz));
    FEngine.SetPicture(QStringLiteral("pBFRC"), pictures.RatingScale);
    // The surcharge counts only in the component method (1); the other methods ignore it (2).
    if (FVariables->Document(QStringLiteral("bVerschraubung")).value_or(0).toInt() != 1) {
        FEngine.HideMemo(QStringLiteral("MemoVerschraubung"));
    }
    // A rated window without the seven profile positions (a single sash) prints no empty table.
    if (!FVariables->Document(QStringLiteral("fjUf"))) {
        FEngine.HideMemo(QStringLiteral("Profile"));
    }
    if (!FVariables->TauwasserVerfuegbar()) {
        for (const char* memo : TauwasserMemos) {
            FEngine.HideMemo(QString::fromLatin1(memo));
        }
    }
    return TFileResult::Success();
}

} // namespace vitrano
