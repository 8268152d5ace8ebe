/*
 * A text grid that grows when cells are set beyond it, copies itself as tab-separated text on
 * Copy, and lets a caller's painter replace the default drawing of cells. The delegate reads the
 * painter on every paint, so SetCellPainter takes effect at the repaint it requests.
 */
#include "ui/common/StringGrid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace vitrano {

class TStringGridDelegate : public QStyledItemDelegate {
public:
    explicit TStringGridDelegate(TStringGrid& grid)
        : QStyledItemDelegate(&grid)
        , FGrid(grid) {}

    // The painter's state is restored after the caller's painter, so its pen, brush or clipping
    // never reaches other cells; when it returns false, the default drawing follows.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (FGrid.FCellPainter) {
            painter->save();
            const bool drawn = FGrid.FCellPainter(*painter, option, index.row(), index.column());
            painter->restore();
            if (drawn) {
                return;
            }
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TStringGrid& FGrid;
};

TStringGrid::TStringGrid(QWidget* parent)
    : QTableWidget(parent) {
    // Parented to the grid and holding a reference to it, the delegate is deleted with the grid.
    setItemDelegate(new TStringGridDelegate(*this));
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TStringGrid::columnTitleClicked);
    setTabKeyNavigation(false); // Tab leaves the grid, as in every other control of a dialog
    SetEditable(false);
}

void TStringGrid::SetColumnTitles(const QStringList& titles) {
    setColumnCount(static_cast<int>(titles.size()));
    setHorizontalHeaderLabels(titles);
}

void TStringGrid::SetColumnWidths(const QList<int>& widths) {
    for (int column = 0; column < std::min(columnCount(), static_cast<int>(widths.size()));
         ++column) {
        // A width below what the title needs is raised to the header's size hint; widths beyond
        // the column count are ignored.
        setColumnWidth(column,
                       std::max(widths[column], horizontalHeader()->sectionSizeHint(column)));
    }
}

QString TStringGrid::TabSeparatedText() const {
    QStringList lines;
    QStringList titles;
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem* title = horizontalHeaderItem(column);
        titles << (title != nullptr ? title->text() : QString());
    }
    // The first line holds the titles, empty for a column without a header item; every line, the
    // last included, ends with a line break.
    lines << titles.join(u'\t');
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column) {
            // A tab or line end inside a cell would split it in the spreadsheet.
            cells << Cell(row, column).simplified();
        }
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // While a cell is being edited, the key takes the default handling.
    if (event->matches(QKeySequence::Copy) && state() != QAbstractItemView::EditingState) {
        QGuiApplication::clipboard()->setText(TabSeparatedText());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void TStringGrid::SetCell(int row, int column, const QString& text) {
    if (row < 0 || column < 0) {
        return;
    }
    // SetCell(4, 2, ...) on a 3-by-2 grid makes it 5 rows by 3 columns.
    if (row >= rowCount()) {
        setRowCount(row + 1);
    }
    if (column >= columnCount()) {
        setColumnCount(column + 1);
    }
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        setItem(row, column, new QTableWidgetItem(text));
        return;
    }
    cell->setText(text);
}

QString TStringGrid::Cell(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

void TStringGrid::SetCellPainter(TCellPainter painter) {
    FCellPainter = std::move(painter);
    viewport()->update();
}

void TStringGrid::SetEditable(bool editable) {
    FEditable = editable;
    if (editable) {
        setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
        setSelectionBehavior(QAbstractItemView::SelectItems);
    } else {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    // One selection at a time: a whole row when read-only, a single cell when editable.
    setSelectionMode(QAbstractItemView::SingleSelection);
}

} // namespace vitrano
