#pragma once

// Lays out a report template into pages. The program answers the template's variables through
// two functions: one for the document and one for the fields of the element being printed; it
// can also fill the template's named pictures and hide its named text objects.

#include "core/FileResult.h"
#include "reports/ReportTemplate.h"

#include <QImage>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QTextDocument;

namespace vitrano {

// A variable's text is printed up to this many characters, the last an ellipsis.
inline constexpr qsizetype MaxPrintedFieldLength = 1000;

class TReportEngine {
public:
    using TDocumentVariable = std::function<std::optional<QVariant>(const QString& name)>;
    using TElementVariable =
        std::function<std::optional<QVariant>(int element, const QString& name)>;
    using TTranslation = std::function<QString(const QString& german)>;

    void SetTemplate(TReportTemplate report) { FTemplate = std::move(report); }
    const TReportTemplate& Template() const { return FTemplate; }

    // False when the template has no picture, text object or block of that name; then nothing
    // happens. Hiding a block leaves out every line of it.
    bool SetPicture(const QString& name, const QImage& image);
    bool HideMemo(const QString& name);
    bool HasObject(const QString& name) const;

    void SetElementCount(int count) { FElementCount = count; }
    void SetDocumentVariables(TDocumentVariable variables) { FDocument = std::move(variables); }
    void SetElementVariables(TElementVariable variables) { FElement = std::move(variables); }
    // Fixed texts of a template are written in German as {{text}}; the translation gives them
    // in the user's language. Without one they print as written.
    void SetTranslation(TTranslation translation) { FTranslation = std::move(translation); }
    // [DATE] is today's date in this locale's short format with the full year.
    void SetDateLocale(const QLocale& locale) { FDateLocale = locale; }

    // The text with every {{text}} translated and then every [name] or [name:pattern] replaced
    // by its value; element < 0 means the document, otherwise that element's fields come first.
    // An unknown name gives empty text.
    QString Expand(const QString& text, int element = -1) const;

    // The pages drawn on the device (a PDF writer or a printer); the number of pages.
    int Render(QPagedPaintDevice& device) const;
    TFileResult WritePdf(const QString& fileName) const;
    // The filled-in text of the report, laid out for the device, before it is cut into pages.
    std::unique_ptr<QTextDocument> BuildDocument(QPagedPaintDevice& device) const;

private:
    QString ValueText(const QString& name, const QString& pattern, int element) const;
    QString Translated(const QString& text) const;
    QString Html(double pixelsPerMm) const;

    TReportTemplate FTemplate;
    QMap<QString, QImage> FPictures;
    QSet<QString> FHidden;
    int FElementCount = 0;
    TDocumentVariable FDocument;
    TElementVariable FElement;
    TTranslation FTranslation;
    QLocale FDateLocale;
};

// The fixed texts ({{text}}) of a template's lines, in order of appearance.
QStringList FixedTexts(const TReportTemplate& report);

// A number in a pattern such as "0.000", "0.0" or "0", rounded as the editor rounds, with the
// locale's decimal separator and no grouping.
QString FormatNumber(double value, const QString& pattern);

// The date as a report prints it: the locale's short format, with the full year.
QString ReportDate(const QDate& date, const QLocale& locale);

// The locale of a report's date in the language of the code (81 German, 44 English, 33 French,
// others English): the user's own where it speaks that language, else that language in the
// user's country, and the language's own where the user's locale is the C locale.
QLocale ReportDateLocale(int languageCode, const QLocale& user = QLocale::system());

} // namespace vitrano
