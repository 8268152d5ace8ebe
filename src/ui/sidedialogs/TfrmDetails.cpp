/*
 * Fills a seven-column grid with one row per facade element and a final summary row.
 * ElementeInZeilen keeps each element that the record's own lookup returns for its position, then
 * orders them by row and column. SetDatensatz formats width, height, area, U-value and area ×
 * U-value with the locale's decimal separator, and counts inserted windows for the summary row.
 */
#include "ui/sidedialogs/TfrmDetails.h"

#include "core/DecimalRounding.h"
#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/StringGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace vitrano {

namespace {

// Each element once, row by row and each row from the left; merged fields count once.
std::vector<const TElement*> ElementeInZeilen(TFassadenSatz& satz) {
    std::vector<const TElement*> elemente;
    for (const TElement& element : satz.Elemente) {
        // GetElement takes 1-based row and column; an element is kept only if the lookup at its
        // own position returns this very element.
        if (satz.GetElement(element.FZeile + 1, element.FSpalte + 1) == &element) {
            elemente.push_back(&element);
        }
    }
    // Orders by row, then column; e.g. [2,1], [1,3], [1,1] becomes [1,1], [1,3], [2,1], and equal
    // positions keep their vector order.
    std::stable_sort(elemente.begin(), elemente.end(), [](const TElement* a, const TElement* b) {
        return a->FZeile != b->FZeile ? a->FZeile < b->FZeile : a->FSpalte < b->FSpalte;
    });
    return elemente;
}

} // namespace

TfrmDetails::TfrmDetails(QWidget* parent)
    : QDialog(parent)
    , sgDetails(new TStringGrid(this))
    , BZurueck(new QPushButton(QStringLiteral("&Zurück"), this)) {
    setObjectName(QStringLiteral("frmDetails"));
    setWindowTitle(QStringLiteral("Übersicht Fassadengeometrie"));
    setSizeGripEnabled(true);
    sgDetails->setObjectName(QStringLiteral("sgDetails"));
    sgDetails->setAccessibleName(QStringLiteral("Übersicht Fassadengeometrie"));
    sgDetails->setColumnCount(7);
    sgDetails->SetColumnTitles({Msg(u"LrowCol"), Msg(u"Lbreite"), Msg(u"Lhohe"), Msg(u"Lflache"),
                                Msg(u"Luval"), Msg(u"LflMalUw"), Msg(u"strEinsatzElement")});
    sgDetails->SetColumnWidths({110, 70, 70, 70, 70, 100, 110});
    sgDetails->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    BZurueck->setObjectName(QStringLiteral("BZurueck"));
    BZurueck->setDefault(true);
    connect(BZurueck, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(TModalResult::OK)); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BZurueck);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sgDetails, 1);
    layout->addLayout(knoepfe);
    resize(700, 420);
    UebersetzeForm(this);
}

void TfrmDetails::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    // Cleared first, so a null record or an unset marker leaves an empty grid instead of old rows.
    sgDetails->setRowCount(0);
    // The grid stays empty while the marker still holds its start text.
    if (satz == nullptr || lblEinzel == u"lblEinzel") {
        return;
    }
    const QChar trenner = QLocale().decimalPoint().at(0);
    const auto zahl = [trenner](double wert, int stellen) {
        return FormatFixed(wert, stellen, trenner);
    };
    const std::vector<const TElement*> elemente = ElementeInZeilen(*satz);
    // One row per element plus the summary row.
    sgDetails->setRowCount(static_cast<int>(elemente.size()) + 1);
    int zeile = 0;
    int einsatzelemente = 0;
    for (const TElement* element : elemente) {
        einsatzelemente += element->Sonderbauteil ? 1 : 0;
        const QStringList werte{
            QStringLiteral("[%1,%2]").arg(element->FZeile + 1).arg(element->FSpalte + 1),
            zahl(element->Breite(), 2),
            zahl(element->Hoehe(), 2),
            zahl(element->FlaecheElement, 2),
            zahl(element->Uwert, 3),
            zahl(element->FlaecheElement * element->Uwert, 3),
            Msg(element->Sonderbauteil ? u"Lja" : u"Lnein"),
        };
        for (int spalte = 0; spalte < static_cast<int>(werte.size()); ++spalte) {
            sgDetails->SetCell(zeile, spalte, werte[spalte]);
        }
        ++zeile;
    }
    sgDetails->SetCell(zeile, 0, Msg(u"LavUval"));
    // The summary fills only columns 0, 4, 5 and 6; column 5 is the total U-value times the total
    // area, e.g. 1.2 × 50 gives 60.000.
    sgDetails->SetCell(zeile, 4, zahl(satz->ErgebnisUwertGesamt, 3));
    sgDetails->SetCell(zeile, 5, zahl(satz->ErgebnisUwertGesamt * satz->ErgebnisFlaecheGesamt, 3));
    sgDetails->SetCell(zeile, 6, QString::number(einsatzelemente));
}

} // namespace vitrano
