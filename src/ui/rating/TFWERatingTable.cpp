#include "ui/rating/TFWERatingTable.h"

#include "core/FassadenSatz.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/StringGrid.h"
#include "ui/common/TitlePanel.h"

#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace vitrano {

namespace {

constexpr int Spalten = 7;
constexpr int Zeilen = 9;
constexpr int ErsteBandZeile = 2;
constexpr std::array<int, Spalten> Spaltenbreiten{80, 25, 50, 25, 63, 25, 50};

constexpr std::array<const char*, Zeilen> BandTexte{"BFRC Rating",  "kWh/(m²*yr)",  ">= 0",
                                                    "-10 to < 0",   "-20 to < -10", "-30 to < -20",
                                                    "-50 to < -30", "-70 to < -50", "< -70"};
constexpr std::array<const char*, Zeilen> Buchstaben{
    "EWER", "Rating scale", "A", "B", "C", "D", "E", "F", "G"};

QColor Zeilenfarbe(int zeile, int spalte, const QPalette& palette) {
    if (zeile < ErsteBandZeile) {
        return palette.color(QPalette::Button);
    }
    if (spalte == 2 || spalte == 6) {
        return {153, 204, 255};
    }
    static const std::array<QColor, Zeilen - ErsteBandZeile> farben{
        QColor(0, 128, 0),   QColor(51, 153, 102), QColor(0, 255, 0),  QColor(255, 255, 0),
        QColor(255, 153, 0), QColor(255, 0, 0),    QColor(153, 51, 0),
    };
    return farben[static_cast<std::size_t>(zeile - ErsteBandZeile)];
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
    jvsgTabelle->setColumnCount(Spalten);
    jvsgTabelle->setRowCount(Zeilen);
    jvsgTabelle->horizontalHeader()->hide();
    jvsgTabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jvsgTabelle->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jvsgTabelle->setFocusPolicy(Qt::NoFocus);
    jvsgTabelle->setSelectionMode(QAbstractItemView::NoSelection);
    jvsgTabelle->SetCellPainter(
        [this](QPainter& painter, const QStyleOptionViewItem& option, int zeile, int spalte) {
            painter.fillRect(option.rect, Zeilenfarbe(zeile, spalte, palette()));
            QFont schrift = option.font;
            schrift.setBold(zeile == FZeile);
            painter.setFont(schrift);
            painter.setPen(Qt::black);
            painter.drawText(option.rect, Qt::AlignCenter, jvsgTabelle->Cell(zeile, spalte));
            return true;
        });
    Ausfuellen();

    // The designed widths, wider where a text would be clipped; the grid shows every cell.
    QFont fett = jvsgTabelle->font();
    fett.setBold(true);
    const QFontMetrics masse(fett);
    int breite = 2 * jvsgTabelle->frameWidth();
    for (int spalte = 0; spalte < Spalten; ++spalte) {
        int spaltenbreite = Spaltenbreiten[static_cast<std::size_t>(spalte)];
        for (int zeile = 0; zeile < Zeilen; ++zeile) {
            spaltenbreite = std::max(spaltenbreite,
                                     masse.horizontalAdvance(jvsgTabelle->Cell(zeile, spalte)) + 8);
        }
        jvsgTabelle->setColumnWidth(spalte, spaltenbreite);
        breite += spaltenbreite;
    }
    const int zeilenhoehe = masse.height() + 6;
    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        jvsgTabelle->setRowHeight(zeile, zeilenhoehe);
    }
    jvsgTabelle->setFixedSize(breite, Zeilen * zeilenhoehe + 2 * jvsgTabelle->frameWidth());

    auto* inhalt = new QVBoxLayout(panel->Content());
    inhalt->addWidget(jvsgTabelle, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    UebersetzeForm(this);
}

void TFWERatingTable::Ausfuellen() {
    jvsgTabelle->clearContents();
    for (int zeile = 0; zeile < Zeilen; ++zeile) {
        const auto z = static_cast<std::size_t>(zeile);
        jvsgTabelle->SetCell(zeile, 0, QString::fromUtf8(BandTexte[z]));
        jvsgTabelle->SetCell(zeile, 4, QString::fromUtf8(Buchstaben[z]));
    }
    jvsgTabelle->SetCell(0, 2, QStringLiteral("Label"));
    jvsgTabelle->SetCell(1, 2, QStringLiteral("index"));
    jvsgTabelle->SetCell(0, 6, QStringLiteral("Window"));
    jvsgTabelle->SetCell(1, 6, QStringLiteral("Rating"));
}

void TFWERatingTable::SetRatingIndex(int index) {
    FRatingIndex = index;
    Ausfuellen();
    const TRatingBand band = RatingForIndex(index);
    FZeile = band.Band >= 0 ? band.Band + ErsteBandZeile : -1;
    if (FZeile >= ErsteBandZeile) {
        jvsgTabelle->SetCell(FZeile, 1, QStringLiteral("<--"));
        jvsgTabelle->SetCell(FZeile, 2, QString::number(index));
        jvsgTabelle->SetCell(FZeile, 3, QStringLiteral("-->"));
        jvsgTabelle->SetCell(FZeile, 5, QStringLiteral("<--"));
        jvsgTabelle->SetCell(FZeile, 6, band.Letter);
    }
    jvsgTabelle->viewport()->update();
}

void TFWERatingTable::SetDatensatz(const TFassadenSatz* satz) {
    SetRatingIndex(satz != nullptr ? RatingIndexOf(*satz) : NoRatingIndex);
}

QImage TFWERatingTable::GetImage() const {
    return jvsgTabelle->grab().toImage();
}

} // namespace vitrano
