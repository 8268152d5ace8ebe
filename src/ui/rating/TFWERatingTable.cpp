/*
 * Shows the BFRC rating scale as a fixed-size, read-only grid inside a titled panel. The cell
 * texts, band colours and marked row all come from the RatingScale functions for the current
 * index. SetRatingIndex, or SetDatensatz through RatingIndexOf, stores the index, looks up the
 * marked row, refills the texts and repaints. The custom cell painter draws every cell itself, in
 * bold on the marked row. GetImage draws the scale independently of the grid.
 */
#include "ui/rating/TFWERatingTable.h"

#include "core/FassadenSatz.h"
#include "reports/RatingScale.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/StringGrid.h"
#include "ui/common/TitlePanel.h"

#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace vitrano {

namespace {

QColor Zeilenfarbe(int zeile, int spalte, const QPalette& palette) {
    // Cells that have no scale colour fall back to the palette's button colour.
    return RatingScaleColour(zeile, spalte).value_or(palette.color(QPalette::Button));
}

} // namespace

TFWERatingTable::TFWERatingTable(QWidget* parent)
    : QFrame(parent)
    , jvsgTabelle(new TStringGrid(this)) {
    setObjectName(QStringLiteral("FWERatingTable"));
    auto* panel = new TTitlePanel(this);
    panel->setObjectName(QStringLiteral("tpRating"));
    panel->SetTitle(QStringLiteral("BFRC Rating result"));

    jvsgTabelle->setObjectName(QStringLiteral("jvsgTabelle"));
    jvsgTabelle->setAccessibleName(QStringLiteral("BFRC Rating result"));
    jvsgTabelle->setColumnCount(RatingScaleColumns);
    jvsgTabelle->setRowCount(RatingScaleRows);
    jvsgTabelle->horizontalHeader()->hide();
    jvsgTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jvsgTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jvsgTabelle->setFocusPolicy(Qt::NoFocus);
    jvsgTabelle->setSelectionMode(QAbstractItemView::NoSelection);
    jvsgTabelle->SetCellPainter(
        [this](QPainter& painter, const QStyleOptionViewItem& option, int zeile, int spalte) {
            painter.fillRect(option.rect, Zeilenfarbe(zeile, spalte, palette()));
            QFont schrift = option.font;
            // FZeile is -1 when nothing is marked, so no row is bold.
            schrift.setBold(zeile == FZeile);
            painter.setFont(schrift);
            painter.setPen(Qt::black);
            painter.drawText(option.rect, Qt::AlignCenter, jvsgTabelle->Cell(zeile, spalte));
            return true;
        });
    // The cells are filled before the widths are measured, because the measurement reads the cell
    // texts.
    Ausfuellen();

    // The designed widths, wider where a text would be clipped; the grid shows every cell.
    QFont fett = jvsgTabelle->font();
    // Widths are measured in bold because any row may become the marked, bold one.
    fett.setBold(true);
    const QFontMetrics masse(fett);
    int breite = 2 * jvsgTabelle->frameWidth();
    for (int spalte = 0; spalte < RatingScaleColumns; ++spalte) {
        int spaltenbreite = RatingScaleColumnWidth(spalte);
        for (int zeile = 0; zeile < RatingScaleRows; ++zeile) {
            // For example, a designed width of 60 with a 70-pixel bold text gives a column of 78
            // pixels (8 pixels of padding).
            spaltenbreite = std::max(spaltenbreite,
                                     masse.horizontalAdvance(jvsgTabelle->Cell(zeile, spalte)) + 8);
        }
        jvsgTabelle->setColumnWidth(spalte, spaltenbreite);
        breite += spaltenbreite;
    }
    const int zeilenhoehe = masse.height() + 6;
    for (int zeile = 0; zeile < RatingScaleRows; ++zeile) {
        jvsgTabelle->setRowHeight(zeile, zeilenhoehe);
    }
    // The fixed size is the column widths plus both frames, which together with the disabled
    // scroll bars keeps every cell visible without scrolling.
    jvsgTabelle->setFixedSize(breite,
                              RatingScaleRows * zeilenhoehe + 2 * jvsgTabelle->frameWidth());

    auto* inhalt = new QVBoxLayout(panel->Content());
    inhalt->addWidget(jvsgTabelle, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    UebersetzeForm(this);
}

void TFWERatingTable::Ausfuellen() {
    for (int zeile = 0; zeile < RatingScaleRows; ++zeile) {
        for (int spalte = 0; spalte < RatingScaleColumns; ++spalte) {
            // Texts depend on the index, so they are rebuilt on every index change and not only
            // the highlight.
            jvsgTabelle->SetCell(zeile, spalte, RatingScaleText(zeile, spalte, FRatingIndex));
        }
    }
}

void TFWERatingTable::SetRatingIndex(int index) {
    FRatingIndex = index;
    // The row is derived before the refill so that the repaint bolds the new band.
    FZeile = RatingScaleMarkedRow(index);
    Ausfuellen();
    // Refilling alone does not repaint the changed bold state, so the viewport is updated
    // explicitly.
    jvsgTabelle->viewport()->update();
}

void TFWERatingTable::SetDatensatz(const TFassadenSatz* satz) {
    // A null record gives NoRatingIndex, which clears the mark.
    SetRatingIndex(satz != nullptr ? RatingIndexOf(*satz) : NoRatingIndex);
}

QImage TFWERatingTable::GetImage() const {
    return RatingScalePicture(FRatingIndex);
}

} // namespace vitrano
