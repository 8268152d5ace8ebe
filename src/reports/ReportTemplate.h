#pragma once

// A report template: a text file a user can edit, one instruction per line (see
// data/report/README.md). Text may refer to the program's variables as [name] or [name:0.00].

#include "core/FileResult.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vitrano {

enum class TReportItemKind {
    Title,     // the document's headline
    Heading,   // a section heading
    Text,      // a paragraph
    Row,       // a line of a two- or more-column table (cells separated by "|")
    TableHead, // the header line of the element table
    Picture,   // a named picture object
    Memo,      // a named text object the program may hide
    Space,     // vertical space in millimetres
    Columns,   // widths in percent of the page for the columns of the next table
    Elements,  // starts the part repeated for each element
    End,       // ends it
};

struct TReportItem {
    TReportItemKind Kind = TReportItemKind::Text;
    QString Name;      // pictures and memos
    QStringList Cells; // text, or the cells of a row
    double Number = 0; // picture height or space, mm
    int Line = 0;      // line in the file, for messages
    QString Block;     // the named block the item belongs to, which the program may leave out
};

struct TReportPage {
    QString Size = QStringLiteral("A4");
    bool Landscape = false;
    double MarginLeft = 20, MarginTop = 15, MarginRight = 15, MarginBottom = 15; // mm
    double FontSize = 9;                                                         // points
    QString Header; // line at the top of every page
    QString Footer; // line at the bottom of every page; [PAGE] and [PAGES] are the numbers
};

struct TReportTemplate {
    TReportPage Page;
    std::vector<TReportItem> Items;
};

struct TTemplateResult {
    TReportTemplate Template;
    TFileResult Result;
};

// Reads a template; the error names the file and line of the first instruction it does not know.
// A template that prints nothing, or a file that is no regular file of at most 1 MB, is refused.
TTemplateResult ReadReportTemplate(const QString& fileName);
TTemplateResult ParseReportTemplate(const QString& text);

} // namespace vitrano
