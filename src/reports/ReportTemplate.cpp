/*
 * Turns the text of a report template into a TReportTemplate. ParseReportTemplate walks the lines
 * in order and lets ReadPageSetting take the four page settings. It opens and closes named blocks
 * itself and turns every other known instruction into a TReportItem marked with its line number
 * and open block. Parsing stops at the first bad line and reports it, and an unclosed element part
 * or block is reported after the last line. ReadReportTemplate reads and decodes a file first,
 * then refuses a template without items and puts the file name before any message.
 */
#include "reports/ReportTemplate.h"

#include "core/TextDecoding.h"
#include "core/TextLines.h"
#include "core/WholeFile.h"

#include <QFile>

namespace vitrano {

namespace {

// 1 << 20 is 1,048,576 bytes, the 1 MB limit the header states.
constexpr qint64 MaxTemplateSize = 1 << 20;

// Splits a row at every "|" and trims each cell: "a | b |" gives "a", "b" and an empty third cell,
// and an empty rest gives one empty cell.
QStringList Cells(const QString& rest) {
    QStringList cells = rest.split(u'|');
    for (QString& cell : cells) {
        cell = cell.trimmed();
    }
    return cells;
}

// "page A4 portrait 20 15 15 15" and the other page settings; false when it is none of them.
bool ReadPageSetting(const QString& word, const QString& rest, TReportPage& page, bool& ok) {
    // ok starts true so that settings which cannot fail leave it so; the return value says only
    // whether the word was a page setting, and ok says whether its values read.
    ok = true;
    const QStringList parts = rest.split(u' ', Qt::SkipEmptyParts);
    if (word == u"page") {
        // Without any word the size already set stays, while a missing or other second word gives
        // portrait.
        page.Size = parts.value(0, page.Size);
        page.Landscape = parts.value(1) == u"landscape";
        double* margins[] = {&page.MarginLeft, &page.MarginTop, &page.MarginRight,
                             &page.MarginBottom};
        // Margins are the third to sixth words, in left, top, right, bottom order. Fewer words
        // leave the remaining margins as they were, so "page A5 landscape 10" changes only the
        // left one. The first unreadable margin stops the loop with ok false.
        for (int i = 0; i < 4 && i + 2 < parts.size(); ++i) {
            *margins[i] = parts[i + 2].toDouble(&ok);
            if (!ok) {
                return true;
            }
        }
        return true;
    }
    if (word == u"font") {
        // An unreadable or non-positive size sets ok false, which the caller turns into an error;
        // the value is stored either way.
        page.FontSize = rest.trimmed().toDouble(&ok);
        ok = ok && page.FontSize > 0;
        return true;
    }
    if (word == u"header") {
        page.Header = rest.trimmed();
        return true;
    }
    if (word == u"footer") {
        page.Footer = rest.trimmed();
        return true;
    }
    return false;
}

} // namespace

TTemplateResult ParseReportTemplate(const QString& text) {
    TTemplateResult result;
    TReportTemplate& report = result.Template;
    const QStringList lines = TextLines(text);
    bool inElements = false;
    QString block; // the open block's name
    // number counts from 1 over all lines, blank and comment lines included, so messages name the
    // line as it stands in the file.
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines[number - 1].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        // The instruction is the text up to the first space; rest is everything after it, trimmed.
        const qsizetype blank = line.indexOf(u' ');
        const QString word = blank < 0 ? line : line.left(blank);
        const QString rest = blank < 0 ? QString() : line.mid(blank + 1).trimmed();
        bool ok = true;
        // Page settings are tried first, so "page", "font", "header" and "footer" never become
        // items.
        if (ReadPageSetting(word, rest, report.Page, ok)) {
            if (!ok) {
                result.Result = TFileResult::Failure(
                    QStringLiteral("line %1: \"%2\" is no valid setting").arg(number).arg(line));
                return result;
            }
            continue;
        }
        // A block opens only when none is open and its name is one word; any other "block" line
        // falls through and fails as unknown, so blocks do not nest.
        if (word == u"block" && block.isEmpty() && !rest.isEmpty() && !rest.contains(u' ')) {
            block = rest;
            continue;
        }
        // Likewise "endblock" closes only an open block and takes no words.
        if (word == u"endblock" && !block.isEmpty() && rest.isEmpty()) {
            block.clear();
            continue;
        }
        TReportItem item;
        item.Line = number;
        // Every item records the block open at its line, empty outside any block.
        item.Block = block;
        if (word == u"title" || word == u"heading" || word == u"text") {
            item.Kind = word == u"title"     ? TReportItemKind::Title
                        : word == u"heading" ? TReportItemKind::Heading
                                             : TReportItemKind::Text;
            item.Cells = QStringList{rest};
        } else if (word == u"row" || word == u"tablehead") {
            item.Kind = word == u"row" ? TReportItemKind::Row : TReportItemKind::TableHead;
            item.Cells = Cells(rest);
        } else if (word == u"picture" || word == u"memo") {
            const qsizetype space = rest.indexOf(u' ');
            item.Name = space < 0 ? rest : rest.left(space);
            const QString after = space < 0 ? QString() : rest.mid(space + 1).trimmed();
            if (word == u"picture") {
                item.Kind = TReportItemKind::Picture;
                // A picture without a height is 60 mm high; a height that does not read as a
                // number makes the line fail.
                item.Number = after.isEmpty() ? 60.0 : after.toDouble(&ok);
            } else {
                item.Kind = TReportItemKind::Memo;
                item.Cells = QStringList{after};
            }
            // Both kinds need a name; the text after a memo's name becomes its one cell.
            ok = ok && !item.Name.isEmpty();
        } else if (word == u"columns") {
            item.Kind = TReportItemKind::Columns;
            item.Cells = Cells(rest);
            for (const QString& width : item.Cells) {
                bool isNumber = false;
                const double percent = width.toDouble(&isNumber);
                // Each width must be a number above 0 and at most 100: "columns 30 | 70" passes,
                // "columns 0 | 100" fails on its first cell.
                ok = ok && isNumber && percent > 0 && percent <= 100;
            }
        } else if (word == u"space") {
            item.Kind = TReportItemKind::Space;
            item.Number = rest.toDouble(&ok);
        } else if (word == u"elements" && !inElements) {
            item.Kind = TReportItemKind::Elements;
            inElements = true;
        } else if (word == u"end" && inElements) {
            item.Kind = TReportItemKind::End;
            inElements = false;
        } else {
            ok = false;
        }
        // The first bad line ends parsing; the items read before it stay in the result.
        if (!ok) {
            result.Result = TFileResult::Failure(
                QStringLiteral("line %1: \"%2\" is no instruction of a report template")
                    .arg(number)
                    .arg(line));
            return result;
        }
        report.Items.push_back(item);
    }
    // An open element part is reported in preference to an open block when both are left open.
    if (inElements) {
        result.Result =
            TFileResult::Failure(QStringLiteral("the element part (\"elements\") has no \"end\""));
    } else if (!block.isEmpty()) {
        result.Result =
            TFileResult::Failure(QStringLiteral("the block \"%1\" has no \"endblock\"").arg(block));
    }
    return result;
}

TTemplateResult ReadReportTemplate(const QString& fileName) {
    TTemplateResult result;
    QByteArray bytes;
    // Checked before it is opened: a pipe or a device is no template.
    if (const TFileResult read = ReadRegularFile(fileName, MaxTemplateSize, bytes); !read.Ok()) {
        // The read error gets the file name and a colon; this path returns before the comma prefix
        // below, so the name appears once.
        result.Result = TFileResult::Failure(fileName + QStringLiteral(": ") + read.Error);
        return result;
    }
    result = ParseReportTemplate(DecodeText(bytes, TNoBomFallback::Utf8OrWindows1252));
    // A template that parses but holds only page settings, blocks or comments has no items and is
    // refused.
    if (result.Result.Ok() && result.Template.Items.empty()) {
        result.Result = TFileResult::Failure(QStringLiteral("the template prints nothing"));
    }
    if (!result.Result.Ok()) {
        result.Result.Error = fileName + QStringLiteral(", ") + result.Result.Error;
    }
    return result;
}

} // namespace vitrano
