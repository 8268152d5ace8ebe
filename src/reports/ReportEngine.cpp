/*
 * Lays out a report template as HTML and paints it page by page. Expand first replaces {{...}}
 * fixed texts through the translation callback, then [name:pattern] references with values from
 * the element and document callbacks. Html repeats the Elements...End part once per element, joins
 * adjacent table lines into one table, and skips hidden memos and blocks. BuildDocument loads that
 * HTML with the pictures registered as resources, and Render splits it into pages with header and
 * footer lines. WritePdf renders into memory at 300 dpi and writes the file in one step.
 */
#include "reports/ReportEngine.h"

#include "core/DecimalRounding.h"
#include "core/WholeFile.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <cmath>

namespace vitrano {

namespace {

// Any page size name other than A3 or Letter, in any letter case, gives A4; an empty name does
// too.
QPageSize::PageSizeId PageSizeOf(const QString& name) {
    if (name.compare(u"A3", Qt::CaseInsensitive) == 0) {
        return QPageSize::A3;
    }
    if (name.compare(u"Letter", Qt::CaseInsensitive) == 0) {
        return QPageSize::Letter;
    }
    return QPageSize::A4;
}

const QRegularExpression& FixedTextPattern() {
    // The match is non-greedy, so "{{a}} x {{b}}" yields two matches, a and b, rather than one
    // spanning both.
    static const QRegularExpression fixed(QStringLiteral(R"(\{\{(.+?)\}\})"));
    return fixed;
}

// The layout's line breaking takes time in the square of a word's length: a field longer than
// any real one is cut, with an ellipsis, so that every report prints in about the time of its
// element count.
QString Shortened(const QString& text) {
    // With the limit at N, a text of N+1 characters becomes its first N-1 characters plus one
    // ellipsis, N characters in all.
    if (text.size() <= MaxPrintedFieldLength) {
        return text;
    }
    return text.left(MaxPrintedFieldLength - 1) + QChar(0x2026);
}

bool IsTableLine(TReportItemKind kind) {
    return kind == TReportItemKind::Row || kind == TReportItemKind::TableHead;
}

} // namespace

QString FormatNumber(double value, const QString& pattern) {
    const qsizetype point = pattern.indexOf(u'.');
    // Decimals are counted after the first point in the pattern: "0.00" gives 2, while "#" and
    // "0." give 0.
    const int decimals = point < 0 ? 0 : static_cast<int>(pattern.size() - point - 1);
    // Rounded as the editor rounds what it shows, so the report prints the same figures.
    return FormatFixed(value, decimals, QLocale().decimalPoint().front());
}

QString ReportDate(const QDate& date, const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A two-digit year in the locale's short format is widened to four, so "dd.MM.yy" becomes
    // "dd.MM.yyyy". A format that already holds yyyy is left alone.
    if (!format.contains(QStringLiteral("yyyy"))) {
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    }
    return locale.toString(date, format);
}

QLocale ReportDateLocale(int languageCode, const QLocale& user) {
    // Language codes 81 and 33 choose German and French, and any other code chooses English.
    const QLocale::Language language = languageCode == 81   ? QLocale::German
                                       : languageCode == 33 ? QLocale::French
                                                            : QLocale::English;
    // A C-locale user has no language to match, so the plain locale of the chosen language is
    // used.
    if (user.language() == QLocale::C) {
        return QLocale(language);
    }
    if (user.language() == language) {
        return user;
    }
    // Otherwise the user's territory is paired with the chosen language. When Qt does not keep
    // that language for the pair, the territory is dropped.
    const QLocale inCountry(language, user.territory());
    return inCountry.language() == language ? inCountry : QLocale(language);
}

bool TReportEngine::HasObject(const QString& name) const {
    // A name is found if it belongs to a Picture or Memo item, or if any item's Block has that
    // name. SetPicture and HideMemo accept only such names and return false for any other.
    for (const TReportItem& item : FTemplate.Items) {
        if ((item.Kind == TReportItemKind::Picture || item.Kind == TReportItemKind::Memo) &&
            item.Name == name) {
            return true;
        }
        if (item.Block == name) {
            return true;
        }
    }
    return false;
}

bool TReportEngine::SetPicture(const QString& name, const QImage& image) {
    if (!HasObject(name)) {
        return false;
    }
    FPictures.insert(name, image);
    return true;
}

bool TReportEngine::HideMemo(const QString& name) {
    if (!HasObject(name)) {
        return false;
    }
    FHidden.insert(name);
    return true;
}

QString TReportEngine::ValueText(const QString& name, const QString& pattern, int element) const {
    // DATE is the one built-in name, and it gives today's date in the report's date locale.
    if (name == u"DATE") {
        return ReportDate(QDate::currentDate(), FDateLocale);
    }
    std::optional<QVariant> value;
    // A value callback that fails leaves the variable empty; the layout goes on.
    try {
        // When an element is given, its callback is asked first. The document callback answers
        // only names the element callback leaves empty.
        if (element >= 0 && FElement) {
            value = FElement(element, name);
        }
        if (!value && FDocument) {
            value = FDocument(name);
        }
    } catch (...) {
        value.reset();
    }
    if (!value || !value->isValid()) {
        return {};
    }
    const auto type = value->typeId();
    // Without a pattern, floating values use the current locale's formatting and integers print as
    // plain digits. With a pattern both go through FormatNumber, so 3 with "0.0" prints as 3.0 in
    // the locale's separator.
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double number = value->toDouble();
        return pattern.isEmpty() ? QLocale().toString(number) : FormatNumber(number, pattern);
    }
    if (type == QMetaType::Int || type == QMetaType::LongLong) {
        return pattern.isEmpty() ? QString::number(value->toLongLong())
                                 : FormatNumber(value->toDouble(), pattern);
    }
    // Every other type is printed as its text, cut to the printable length.
    return Shortened(value->toString());
}

QStringList FixedTexts(const TReportTemplate& report) {
    // Header, footer and every item's cells are scanned, and each match is listed, repeats
    // included.
    QStringList lines{report.Page.Header, report.Page.Footer};
    for (const TReportItem& item : report.Items) {
        lines += item.Cells;
    }
    QStringList texts;
    for (const QString& line : lines) {
        for (auto match = FixedTextPattern().globalMatch(line); match.hasNext();) {
            texts += match.next().captured(1);
        }
    }
    return texts;
}

QString TReportEngine::Translated(const QString& text) const {
    QString out;
    qsizetype position = 0;
    for (auto match = FixedTextPattern().globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        out += text.mid(position, found.capturedStart() - position);
        // Without a translation callback the braces are dropped and the text is kept as written.
        out += FTranslation ? FTranslation(found.captured(1)) : found.captured(1);
        position = found.capturedEnd();
    }
    out += text.mid(position);
    return out;
}

QString TReportEngine::Expand(const QString& rawText, int element) const {
    // A reference is [name] or [name:pattern], where the name has no bracket or colon and the
    // pattern uses only 0, # and point; other bracketed text stays as written. Translation runs
    // first, so references inside translated texts are filled as well.
    static const QRegularExpression reference(QStringLiteral(R"(\[([^\[\]:]+)(?::([0.#]+))?\])"));
    const QString text = Translated(rawText);
    QString out;
    qsizetype position = 0;
    for (auto match = reference.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        out += text.mid(position, found.capturedStart() - position);
        out += ValueText(found.captured(1), found.captured(2), element);
        position = found.capturedEnd();
    }
    out += text.mid(position);
    return out;
}

QString TReportEngine::Html(double pixelsPerMm) const {
    // The element part is written once for each element; table lines next to each other form
    // one table.
    struct TLine {
        const TReportItem* Item;
        int Element;
    };
    std::vector<TLine> lines;
    const auto& items = FTemplate.Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Items outside an Elements part appear once with element -1. End items outside such a
        // part produce no line.
        if (items[i].Kind != TReportItemKind::Elements) {
            if (items[i].Kind != TReportItemKind::End) {
                lines.push_back({&items[i], -1});
            }
            continue;
        }
        // The part runs to the next End or to the end of the list, and with zero elements it
        // produces nothing. Setting i to the End makes the loop resume after it.
        std::size_t end = i + 1;
        while (end < items.size() && items[end].Kind != TReportItemKind::End) {
            ++end;
        }
        for (int element = 0; element < FElementCount; ++element) {
            for (std::size_t j = i + 1; j < end; ++j) {
                lines.push_back({&items[j], element});
            }
        }
        i = end;
    }

    QString html = QStringLiteral("<html><body>");
    bool inTable = false;
    bool inHead = false;
    bool firstRow = false;
    QStringList columnWidths; // of the next table
    for (const TLine& line : lines) {
        const TReportItem& item = *line.Item;
        // A line whose block is hidden is skipped whatever its kind. Because it is skipped before
        // the table check, it does not split a table.
        if (!item.Block.isEmpty() && FHidden.contains(item.Block)) {
            continue;
        }
        const auto text = [&](int cell = 0) {
            return Expand(item.Cells.value(cell), line.Element).toHtmlEscaped();
        };
        // Any shown line that is not a table line closes the open table, so rows separated by such
        // a line form separate tables.
        if (inTable && !IsTableLine(item.Kind)) {
            html += inHead ? QStringLiteral("</thead></table>") : QStringLiteral("</table>");
            inTable = false;
            inHead = false;
        }
        switch (item.Kind) {
        case TReportItemKind::Title:
            html += QStringLiteral("<h1>%1</h1>").arg(text());
            break;
        case TReportItemKind::Heading:
            html += QStringLiteral("<h3>%1</h3>").arg(text());
            break;
        case TReportItemKind::Text:
            html += QStringLiteral("<p>%1</p>").arg(text());
            break;
        case TReportItemKind::Memo:
            if (!FHidden.contains(item.Name)) {
                html += QStringLiteral("<p>%1</p>").arg(text());
            }
            break;
        case TReportItemKind::Row:
        case TReportItemKind::TableHead: {
            if (!inTable) {
                html += QStringLiteral(
                    "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"0.5\">");
                inTable = true;
                firstRow = true;
                // Heading rows at the top of a table are repeated on every page it runs onto.
                inHead = item.Kind == TReportItemKind::TableHead;
                if (inHead) {
                    html += QStringLiteral("<thead>");
                }
            }
            // The first body row ends the head, so only head rows at the top of a table go into
            // thead. A TableHead row further down becomes a th row in the body.
            if (inHead && item.Kind != TReportItemKind::TableHead) {
                html += QStringLiteral("</thead>");
                inHead = false;
            }
            const QString tag = item.Kind == TReportItemKind::TableHead ? QStringLiteral("th")
                                                                        : QStringLiteral("td");
            html += QStringLiteral("<tr>");
            for (int cell = 0; cell < item.Cells.size(); ++cell) {
                // Widths from the last Columns item apply only to the first row of the next table
                // and are then cleared. For example, Columns "40","60" give that row's cells 40%
                // and 60%, and any extra cells get no width.
                const QString width = firstRow && cell < columnWidths.size()
                                          ? QStringLiteral(" width=\"%1%\"").arg(columnWidths[cell])
                                          : QString();
                html += QStringLiteral("<%1%2>%3</%1>").arg(tag, width, text(cell));
            }
            html += QStringLiteral("</tr>");
            if (firstRow) {
                firstRow = false;
                columnWidths.clear();
            }
            break;
        }
        case TReportItemKind::Columns:
            columnWidths = item.Cells;
            break;
        case TReportItemKind::Picture:
            // A picture that was never set, or whose image is null, leaves no trace in the output.
            if (FPictures.contains(item.Name) && !FPictures[item.Name].isNull()) {
                const QImage& image = FPictures[item.Name];
                // The item's number is the height in mm, and the width follows the image's aspect
                // ratio. For example, 30 mm at 96/25.4 px/mm is 113 px high, so a 400 by 200 image
                // is 227 px wide. The max with 1 avoids dividing by a zero height.
                const double height = item.Number * pixelsPerMm;
                const double width = height * image.width() / std::max(1, image.height());
                html += QStringLiteral("<p align=\"center\"><img src=\"picture:%1\" width=\"%2\" "
                                       "height=\"%3\"/></p>")
                            .arg(item.Name.toHtmlEscaped())
                            .arg(std::lround(width))
                            .arg(std::lround(height));
            }
            break;
        case TReportItemKind::Space:
            // A Space item's number is a gap in mm, converted with the same pixels per mm as
            // pictures.
            html += QStringLiteral("<div style=\"margin-top:%1px\"></div>")
                        .arg(std::lround(item.Number * pixelsPerMm));
            break;
        case TReportItemKind::Elements:
        case TReportItemKind::End:
            break;
        }
    }
    if (inTable) {
        html += inHead ? QStringLiteral("</thead></table>") : QStringLiteral("</table>");
    }
    return html + QStringLiteral("</body></html>");
}

std::unique_ptr<QTextDocument> TReportEngine::BuildDocument(QPagedPaintDevice& device) const {
    auto document = std::make_unique<QTextDocument>();
    // The layout measures text on the target device, so its line breaks match what gets painted.
    document->documentLayout()->setPaintDevice(&device);
    QFont font = document->defaultFont();
    font.setPointSizeF(FTemplate.Page.FontSize);
    document->setDefaultFont(font);
    document->setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: x-large; margin-bottom: 6px; }"
                       "h3 { margin-top: 10px; margin-bottom: 3px; }"
                       "th { background-color: #e8e8e8; font-weight: bold; }"
                       "table { margin-bottom: 4px; }"));
    // Each picture is registered as picture:<name>, the source the img tags from Html refer to.
    for (auto picture = FPictures.constBegin(); picture != FPictures.constEnd(); ++picture) {
        document->addResource(QTextDocument::ImageResource,
                              QUrl(QStringLiteral("picture:") + picture.key()), picture.value());
    }
    // Sizes in the text are in the document's pixels of 1/96 inch, whatever the device.
    document->setHtml(Html(96.0 / 25.4));
    return document;
}

int TReportEngine::Render(QPagedPaintDevice& device) const {
    const TReportPage& page = FTemplate.Page;
    device.setPageSize(QPageSize(PageSizeOf(page.Size)));
    device.setPageOrientation(page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins(
        QMarginsF(page.MarginLeft, page.MarginTop, page.MarginRight, page.MarginBottom),
        QPageLayout::Millimeter);
    const std::unique_ptr<QTextDocument> document = BuildDocument(device);
    QPainter painter(&device);
    const QRectF area(QPointF(0, 0), QSizeF(device.width(), device.height()));
    QFont font = document->defaultFont();
    painter.setFont(font);
    // Header and footer each take 1.6 line heights, and only when their text is not empty. The
    // document's page is the device area less both.
    const double line = painter.fontMetrics().height() * 1.6;
    const double header = page.Header.isEmpty() ? 0.0 : line;
    const double footer = page.Footer.isEmpty() ? 0.0 : line;
    const QSizeF content(area.width(), area.height() - header - footer);
    document->setPageSize(content);
    // At least one page is painted, even for an empty document.
    const int pages = std::max(1, document->pageCount());
    for (int number = 1; number <= pages; ++number) {
        if (number > 1) {
            device.newPage();
        }
        const auto pageText = [&](QString text) {
            // Page numbers are put in before Expand, so [PAGES] and [PAGE] are not looked up as
            // variables.
            text.replace(QStringLiteral("[PAGES]"), QString::number(pages));
            text.replace(QStringLiteral("[PAGE]"), QString::number(number));
            return Expand(text);
        };
        painter.setFont(font);
        if (header > 0) {
            painter.drawText(QRectF(0, 0, area.width(), header), Qt::AlignLeft | Qt::AlignTop,
                             pageText(page.Header));
        }
        if (footer > 0) {
            painter.drawText(QRectF(0, area.height() - footer, area.width(), footer),
                             Qt::AlignRight | Qt::AlignBottom, pageText(page.Footer));
        }
        painter.save();
        // Shifting the painter up by the earlier pages' height and drawing only this page's slice
        // places page n's content directly under the header. For example, with a content height of
        // 900, page 3 draws document y 1800 to 2700 at y = header.
        painter.translate(0, header - (number - 1) * content.height());
        document->drawContents(&painter,
                               QRectF(QPointF(0, (number - 1) * content.height()), content));
        painter.restore();
    }
    return pages;
}

TFileResult TReportEngine::WritePdf(const QString& fileName) const {
    // The PDF is built in memory and then handed whole to WriteWholeFile.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and its rendering end with this scope, before the buffer's data is taken.
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("Vitrano"));
        Render(writer);
    }
    return WriteWholeFile(fileName, buffer.data());
}

} // namespace vitrano
