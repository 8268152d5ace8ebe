#pragma once

#include <QString>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <functional>

class QPainter;

namespace vitrano {

// A grid of texts, row by row, with column titles in the header. A dialog may draw cells itself
// (colours, pictures, alignment of numbers) and may let the user edit cells in place. Clicking a
// column title emits columnTitleClicked, for dialogs that sort by their own rules.
class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    // Draws one cell; returns false to leave it to the standard drawing.
    using TCellPainter = std::function<bool(QPainter& painter, const QStyleOptionViewItem& option,
                                            int row, int column)>;

    explicit TStringGrid(QWidget* parent = nullptr);

    void SetColumnTitles(const QStringList& titles);
    // The designed widths in pixels, widened where a (translated) title would be clipped.
    void SetColumnWidths(const QList<int>& widths);
    // Grows the grid as needed.
    void SetCell(int row, int column, const QString& text);
    // Empty outside the grid.
    QString Cell(int row, int column) const;
    void SetCellPainter(TCellPainter painter);
    // Read-only grids select whole rows; editable ones edit a cell on double-click, F2 or typing.
    void SetEditable(bool editable);
    bool Editable() const { return FEditable; }
    // The titles and every row, cells separated by tabs, rows by line ends: what Ctrl+C puts on
    // the clipboard, ready to paste into a spreadsheet.
    QString TabSeparatedText() const;

Q_SIGNALS:
    void columnTitleClicked(int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TStringGridDelegate;
    TCellPainter FCellPainter;
    bool FEditable = false;
};

} // namespace vitrano
