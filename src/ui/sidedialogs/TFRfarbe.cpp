/*
 * Shows the picture colours held by the shared PictureColours() store as colour swatches. Four of
 * them have a button that opens a colour dialog and writes the choice straight into the store; the
 * standard glass colour is display-only. FormShow refreshes the swatches from the store, both in
 * the constructor and on each show the program requests. OK closes with TModalResult::OK, and
 * because picks take effect at once, closing never undoes them.
 */
#include "ui/sidedialogs/TFRfarbe.h"

#include "core/PictureColours.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vitrano {

namespace {

QLabel* Farbfeld(QWidget* parent, const char* name) {
    auto* feld = new QLabel(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setFixedSize(48, 22);
    feld->setFrameShape(QFrame::Box);
    // Without auto-fill, a QLabel does not paint its background, and the palette colour set by
    // FarbeZeigen would never appear.
    feld->setAutoFillBackground(true);
    return feld;
}

QPushButton* Knopf(QWidget* parent, const char* name) {
    auto* knopf = new QPushButton(QStringLiteral("Wählen"), parent);
    knopf->setObjectName(QString::fromLatin1(name));
    return knopf;
}

// Sets the Window role, which auto-fill paints as the swatch background.
void FarbeZeigen(QLabel* feld, TColor farbe) {
    QPalette palette = feld->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(ToQRgb(farbe)));
    feld->setPalette(palette);
}

} // namespace

TFRfarbe::TFRfarbe(QWidget* parent)
    : QDialog(parent)
    , shManuell(Farbfeld(this, "shManuell"))
    , shZeile(Farbfeld(this, "shZeile"))
    , shSpalte(Farbfeld(this, "shSpalte"))
    , shElement(Farbfeld(this, "shElement"))
    , shGlas(Farbfeld(this, "shGlas"))
    , BManuell(Knopf(this, "BManuell"))
    , BZeile(Knopf(this, "BZeile"))
    , BSpalte(Knopf(this, "BSpalte"))
    , BElement(Knopf(this, "BElement"))
    , BOK(new QPushButton(QStringLiteral("&OK"), this)) {
    setObjectName(QStringLiteral("FRfarbe"));
    setWindowTitle(QStringLiteral("Farbwahl"));

    auto* raster = new QGridLayout;
    // Lays out one row as caption, swatch and optional button. A null button gives a plain label
    // and leaves column 2 empty, as for the glass row.
    const auto zeile = [&](int nummer, const QString& text, QLabel* feld, QPushButton* knopf) {
        // The caption names the button too, so that the four "Wählen" buttons differ.
        QLabel* caption = knopf != nullptr ? CaptionFor(knopf, text) : new QLabel(text, this);
        raster->addWidget(caption, nummer, 0);
        raster->addWidget(feld, nummer, 1);
        if (knopf != nullptr) {
            raster->addWidget(knopf, nummer, 2);
        }
    };
    zeile(0, QStringLiteral("Farbe für &manuelle Elemente:"), shManuell, BManuell);
    zeile(1, QStringLiteral("Glasfarbe geänderte &Zeilen:"), shZeile, BZeile);
    zeile(2, QStringLiteral("Glasfarbe geänderte &Spalten:"), shSpalte, BSpalte);
    zeile(3, QStringLiteral("&Einsatzelement:"), shElement, BElement);
    zeile(4, QStringLiteral("Standardfarbe für Gläser:"), shGlas, nullptr);
    raster->setColumnStretch(0, 1);

    TPictureColours& farben = PictureColours();
    // Each button passes its own store field by reference, so Waehlen writes the chosen colour
    // straight into the store.
    connect(BManuell, &QPushButton::clicked, this,
            [this, &farben] { Waehlen(shManuell, farben.ManualFillColour); });
    connect(BZeile, &QPushButton::clicked, this,
            [this, &farben] { Waehlen(shZeile, farben.RowFillColour); });
    connect(BSpalte, &QPushButton::clicked, this,
            [this, &farben] { Waehlen(shSpalte, farben.ColumnFillColour); });
    connect(BElement, &QPushButton::clicked, this,
            [this, &farben] { Waehlen(shElement, farben.ElementFillColour); });

    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    connect(BOK, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::OK)); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raster);
    layout->addLayout(knoepfe);
    // Fills the swatches before the first show; showEvent refreshes them again on later shows.
    FormShow();
    UebersetzeForm(this);
}

void TFRfarbe::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // skip the refresh. Only shows requested by the program reread the store.
    if (!event->spontaneous()) {
        FormShow();
    }
    QDialog::showEvent(event);
}

void TFRfarbe::FormShow() {
    const TPictureColours& farben = PictureColours();
    FarbeZeigen(shManuell, farben.ManualFillColour);
    FarbeZeigen(shZeile, farben.RowFillColour);
    FarbeZeigen(shSpalte, farben.ColumnFillColour);
    FarbeZeigen(shElement, farben.ElementFillColour);
    FarbeZeigen(shGlas, StandardGlassColour);
}

void TFRfarbe::Waehlen(QLabel* swatch, std::uint32_t& farbe) {
    QColorDialog dialog(QColor::fromRgb(ToQRgb(farbe)), this);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    // Any result other than OK leaves both the store and the swatch unchanged.
    if (TDialogSeam::ExecModal(dialog) != TModalResult::OK) {
        return;
    }
    const QColor gewaehlt = dialog.selectedColor();
    if (!gewaehlt.isValid()) {
        return;
    }
    // The store changes at once, before the dialog itself is closed.
    farbe = FromQColor(gewaehlt);
    FarbeZeigen(swatch, farbe);
}

} // namespace vitrano
