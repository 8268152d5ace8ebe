/*
 * Builds a tool window that stays on top and opens without taking focus, showing one element in
 * two grids: eight general values, and, in a details group hidden at first, six frame values for
 * each of the four sides. Grid gives each grid a fixed row height, a header style sheet, its own
 * cell painter and hover selection, and sizes it to fit its columns and rows so it needs no scroll
 * bars. SetElement writes the values, or clears them for a null element, through SetzeWert, which
 * also gives each value cell its text as tooltip. DetailsClick shows or hides the details and
 * flips the arrow in the button text; SchliessenClick emits schliessenGeklickt before closing.
 */
#include "ui/sidedialogs/TfrmElementInfo.h"

#include "core/DecimalRounding.h"
#include "core/Element.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/StringGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace vitrano {

namespace {

// The name-column blue; the header style sheet repeats it as rgb(107, 196, 250), so both must
// change together.
const QColor FesteZellen(107, 196, 250);
// Background of rows with even index.
const QColor UngeradeZeilen(238, 238, 238);
// Used both as the row section size and in the fixed grid height.
constexpr int Zeilenhoehe = 20;

// Message keys of the general rows in display order; SetElement fills its values in the same
// order.
const std::array<const char16_t*, 8> AllgemeineZeilen{u"LfE",   u"LfF",   u"LfR", u"LlgK",
                                                      u"LmatF", u"LmatA", u"LuE", u"LuF"};
// Side rows in the order Oben, Unten, Links, Rechts, matching the seiten array in SetElement.
const std::array<const char16_t*, 4> Seitenzeilen{u"LrahmO", u"LrahmU", u"LrahmL", u"LrahmR"};

// The first column names the rows and is drawn as the header is: bold on light blue. The other
// cells alternate light grey and the window colour; the text sits 3 pixels from the cell's edge.
bool ZelleZeichnen(const TStringGrid& grid, QPainter& painter, const QStyleOptionViewItem& option,
                   int row, int column) {
    const bool fest = column == 0;
    // Row indices 0, 2, 4… are grey, which are the first, third, fifth rows when counting from
    // one.
    const QColor hintergrund = fest           ? FesteZellen
                               : row % 2 == 0 ? UngeradeZeilen
                                              : option.palette.color(QPalette::Base);
    painter.save();
    painter.fillRect(option.rect, hintergrund);
    painter.setPen(option.palette.color(QPalette::Mid));
    // The border is drawn one pixel inside on the right and bottom so it stays within the cell.
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    QFont schrift = option.font;
    schrift.setBold(fest);
    painter.setFont(schrift);
    painter.setPen(fest ? QColor(Qt::black) : option.palette.color(QPalette::Text));
    // The text is inset 3 pixels from the left, top and right, with no bottom inset.
    painter.drawText(option.rect.adjusted(3, 3, -3, 0), Qt::AlignLeft | Qt::AlignTop,
                     grid.Cell(row, column));
    painter.restore();
    return true;
}

TStringGrid* Grid(QWidget* parent, const char* name, const QStringList& titel,
                  const QList<int>& breiten, int zeilen) {
    auto* grid = new TStringGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setColumnCount(static_cast<int>(titel.size()));
    grid->setRowCount(zeilen);
    grid->SetColumnTitles(titel);
    grid->SetColumnWidths(breiten);
    grid->verticalHeader()->setDefaultSectionSize(Zeilenhoehe);
    grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(107, 196, 250); color: black;"
                       " font-weight: bold; border: 1px solid gray; padding-left: 3px; }"));
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Mouse tracking makes cellEntered fire on plain hovering, without a pressed button.
    grid->setMouseTracking(true);
    grid->SetCellPainter(
        [grid](QPainter& painter, const QStyleOptionViewItem& option, int row, int column) {
            return ZelleZeichnen(*grid, painter, option, row, column);
        });
    // Hovering a value selects it and shows its whole text as a hint.
    QObject::connect(grid, &QTableWidget::cellEntered, grid, [grid](int row, int column) {
        // The name column is never selected by hovering.
        if (column > 0) {
            grid->setCurrentCell(row, column);
        }
    });
    // Width is both frames plus every column; the general grid with frame width 1 needs 2 + 220 +
    // 200 = 422 pixels.
    int breite = 2 * grid->frameWidth();
    for (int spalte = 0; spalte < grid->columnCount(); ++spalte) {
        breite += grid->columnWidth(spalte);
    }
    grid->setMinimumWidth(breite);
    // Header height plus 20 pixels per row plus both frames; the general grid's 8 rows take 160
    // pixels below the header.
    grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + zeilen * Zeilenhoehe +
                         2 * grid->frameWidth());
    // The grid is sized to its content, so scroll bars stay off.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

// Sets a cell and, for value columns, repeats the text as tooltip; the name column gets none.
void SetzeWert(TStringGrid* grid, int zeile, int spalte, const QString& text) {
    grid->SetCell(zeile, spalte, text);
    // The item may be missing, so it is checked before the tooltip is set.
    if (QTableWidgetItem* zelle = grid->item(zeile, spalte); zelle != nullptr && spalte > 0) {
        zelle->setToolTip(text);
    }
}

} // namespace

TfrmElementInfo::TfrmElementInfo(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , sgAllgemein(Grid(this, "sgAllgemein", {Msg(u"Lgr"), Msg(u"Lwert")}, {220, 200},
                       static_cast<int>(AllgemeineZeilen.size())))
    , gbDetails(new QGroupBox(this))
    , BDetails(new QPushButton(QStringLiteral("Details >>"), this))
    , BSchliessen(new QPushButton(QStringLiteral("&Schließen"), this)) {
    setObjectName(QStringLiteral("frmElementInfo"));
    setWindowTitle(QStringLiteral("Info Element"));
    // Showing the window does not take the focus from the window underneath.
    setAttribute(Qt::WA_ShowWithoutActivating);
    sgAllgemein->setAccessibleName(QStringLiteral("Info Element"));
    for (int zeile = 0; zeile < static_cast<int>(AllgemeineZeilen.size()); ++zeile) {
        sgAllgemein->SetCell(zeile, 0, Msg(AllgemeineZeilen[static_cast<std::size_t>(zeile)]));
    }

    gbDetails->setObjectName(QStringLiteral("gbDetails"));
    sgDetails = Grid(gbDetails, "sgDetails",
                     {Msg(u"Lbauteil"), Msg(u"Lbreite"), Msg(u"LlangAus"), Msg(u"LlangIn"),
                      Msg(u"Lflache"), Msg(u"Luval"), Msg(u"Lpsival")},
                     {170, 80, 150, 150, 90, 90, 90}, static_cast<int>(Seitenzeilen.size()));
    sgDetails->setAccessibleName(QStringLiteral("Details"));
    for (int zeile = 0; zeile < static_cast<int>(Seitenzeilen.size()); ++zeile) {
        sgDetails->SetCell(zeile, 0, Msg(Seitenzeilen[static_cast<std::size_t>(zeile)]));
    }
    auto* detailLayout = new QVBoxLayout(gbDetails);
    detailLayout->addWidget(sgDetails);
    // Hidden until the first DetailsClick.
    gbDetails->hide();

    auto* einheiten = new QGroupBox(this);
    einheiten->setObjectName(QStringLiteral("gbEinheiten"));
    auto* einheitenLayout = new QGridLayout(einheiten);
    const std::array<std::pair<const char*, const char*>, 4> einheitZeilen{{
        {"Längeneinheit:", "m"},
        {"Flächeneinheit:", "m²"},
        {"U-Wert:", "W/m²K"},
        {"Psi-Wert:", "W/mK"},
    }};
    for (int zeile = 0; zeile < static_cast<int>(einheitZeilen.size()); ++zeile) {
        const auto& [name, einheit] = einheitZeilen[static_cast<std::size_t>(zeile)];
        einheitenLayout->addWidget(new QLabel(QString::fromUtf8(name), einheiten), zeile, 0);
        einheitenLayout->addWidget(new QLabel(QString::fromUtf8(einheit), einheiten), zeile, 1);
    }
    // A stretching row after the four unit rows keeps them at the top.
    einheitenLayout->setRowStretch(static_cast<int>(einheitZeilen.size()), 1);

    BDetails->setObjectName(QStringLiteral("BDetails"));
    BSchliessen->setObjectName(QStringLiteral("BSchliessen"));
    BSchliessen->setDefault(true);
    connect(BDetails, &QPushButton::clicked, this, &TfrmElementInfo::DetailsClick);
    connect(BSchliessen, &QPushButton::clicked, this, &TfrmElementInfo::SchliessenClick);

    auto* oben = new QHBoxLayout;
    oben->addWidget(sgAllgemein);
    oben->addWidget(einheiten);
    oben->addStretch(1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BDetails);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BSchliessen);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize fixes the window to the layout's size hint, so it grows and shrinks as the
    // details are shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(oben);
    layout->addWidget(gbDetails);
    layout->addLayout(knoepfe);
    UebersetzeForm(this);
}

void TfrmElementInfo::SetElement(const TElement* element) {
    FElement = element;
    const QChar trenner = QLocale().decimalPoint().at(0);
    const auto zahl = [trenner](double wert) { return FormatFixed(wert, 3, trenner); };
    // A null element clears every value cell but keeps the row names.
    if (element == nullptr) {
        for (int zeile = 0; zeile < sgAllgemein->rowCount(); ++zeile) {
            SetzeWert(sgAllgemein, zeile, 1, QString());
        }
        for (int zeile = 0; zeile < sgDetails->rowCount(); ++zeile) {
            for (int spalte = 1; spalte < sgDetails->columnCount(); ++spalte) {
                SetzeWert(sgDetails, zeile, spalte, QString());
            }
        }
        return;
    }
    // An inserted window shows its own glass and spacer; any other element its infill and the
    // spacer of its frame.
    const TGlas& glas = element->Sonderbauteil ? element->SonderFuellung : element->Fuellung;
    const int abstand = element->Sonderbauteil ? element->Sonderrahmen.Abstandshalter
                                               : element->Rahmen.Abstandshalter;
    // A spacer index of 0 or less has no table entry, and the row shows "manuell".
    const t_abstand* abstandhalter = abstand > 0 ? Satzdaten().sabstand(abstand) : nullptr;
    const QStringList werte{
        zahl(element->FlaecheElement),
        zahl(element->FlaecheFuellung),
        zahl(element->Rahmen.FGesamtRahmenflaeche),
        zahl(element->Glaskantenlaenge()),
        glas.Bezeichnung,
        abstandhalter != nullptr ? abstandhalter->nameabstand : QStringLiteral("manuell"),
        zahl(element->Uwert),
        zahl(element->Fuellung.UWert),
    };
    for (int zeile = 0; zeile < static_cast<int>(werte.size()); ++zeile) {
        SetzeWert(sgAllgemein, zeile, 1, werte[zeile]);
    }
    // The side values always come from the element's own frame, also for inserted windows.
    const TRahmen& rahmen = element->Rahmen;
    const std::array<TSeite, 4> seiten{TSeite::Oben, TSeite::Unten, TSeite::Links, TSeite::Rechts};
    for (int zeile = 0; zeile < static_cast<int>(seiten.size()); ++zeile) {
        const TSeite seite = seiten[static_cast<std::size_t>(zeile)];
        const QStringList seitenWerte{
            zahl(rahmen.Rahmenbreite[seite]), zahl(rahmen.LaengeAussen[seite]),
            zahl(rahmen.LaengeInnen[seite]),  zahl(rahmen.FLaeche[seite]),
            zahl(rahmen.UWerte[seite]),       zahl(rahmen.PSIInnen[seite]),
        };
        for (int spalte = 0; spalte < static_cast<int>(seitenWerte.size()); ++spalte) {
            // Offset by one to skip the name column.
            SetzeWert(sgDetails, zeile, spalte + 1, seitenWerte[spalte]);
        }
    }
}

void TfrmElementInfo::DetailsClick() {
    // The new state is the opposite of the current visibility.
    const bool zeigen = !gbDetails->isVisible();
    gbDetails->setVisible(zeigen);
    QString text = BDetails->text();
    if (zeigen) {
        // Only the arrow is replaced inside the current text, so a translated caption keeps its
        // words; a caption without " >>" or " <<" stays as it is.
        text.replace(QStringLiteral(" >>"), QStringLiteral(" <<"));
    } else {
        text.replace(QStringLiteral(" <<"), QStringLiteral(" >>"));
    }
    BDetails->setText(text);
}

void TfrmElementInfo::SchliessenClick() {
    // The signal is emitted before close, while the window is still shown.
    Q_EMIT schliessenGeklickt();
    close();
}

} // namespace vitrano
