/*
 * Lets the user pick a window type in a modal dialog, with one radio button and one clickable
 * picture per type, laid out three to a row. The buttons sit in one button group with the type as
 * their id, so only one type is checked at a time. SetFenstertyp checks a button and GetFenstertyp
 * reads the checked one back. OK and Abort end the dialog with a TModalResult code, and closing
 * the window counts as Abort.
 */
#include "ui/window/TFRfenstertyp.h"

#include "core/GlobalSettings.h"
#include "ui/common/ClickablePicture.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/window/FensterRahmenPositionen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// Captions are indexed by type minus one and are read for every type from ErsterFenstertyp to
// LetzterFenstertyp.
const std::array<const char*, 9> TypCaptions = {"einflügelig",
                                                "zweiflügelig",
                                                "dreiflügelig",
                                                "einflügelig mit Oberlicht fest",
                                                "zweiflügelig mit Oberlicht fest",
                                                "Festverglasung",
                                                "Vertikal-Schiebefenster",
                                                "zweiteilig (Fest + Dreh-Kipp)",
                                                "Horizontal-Schiebefenster"};

// There are three columns, so type 4 has index 3 and lands in row 1, column 0.
constexpr int Spalten = 3;
constexpr int BildGroesse = 110;

} // namespace

TFRfenstertyp::TFRfenstertyp(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FRfenstertyp"));
    setWindowTitle(QStringLiteral("Fenstertyp"));
    BuildWidgets();
    // The buttons must exist before a type can be checked, and the translation runs last, over the
    // finished widgets.
    SetFenstertyp(1);
    UebersetzeForm(this);
}

void TFRfenstertyp::BuildWidgets() {
    auto* gruppe = new QButtonGroup(this);
    auto* raster = new QGridLayout;
    for (int typ = ErsterFenstertyp; typ <= LetzterFenstertyp; ++typ) {
        const auto index = static_cast<std::size_t>(typ - 1);
        auto* button = new QRadioButton(QString::fromUtf8(TypCaptions[index]), this);
        button->setObjectName(QStringLiteral("RBtyp%1").arg(typ));
        gruppe->addButton(button, typ);
        auto* bild = new TClickablePicture(this);
        bild->setObjectName(QStringLiteral("Ityp%1").arg(typ));
        bild->setFixedSize(BildGroesse, BildGroesse);
        bild->setScaledContents(true);
        // The picture is tied to its button and loads PictureFolder plus fenster_, the type's
        // short name and .jpg.
        bild->SetButton(button);
        bild->LoadPicture(GlobalSettings().PictureFolder + QStringLiteral("fenster_") +
                          FenstertypKurzname(typ) + QStringLiteral(".jpg"));
        bild->setAccessibleName(button->text());
        auto* zelle = new QVBoxLayout;
        zelle->addWidget(bild, 0, Qt::AlignHCenter);
        zelle->addWidget(button, 0, Qt::AlignHCenter);
        raster->addLayout(zelle, (typ - 1) / Spalten, (typ - 1) % Spalten);
        FButtons[index] = button;
        FBilder[index] = bild;
    }

    FOK = new QPushButton(QStringLiteral("OK"), this);
    FOK->setObjectName(QStringLiteral("BOK"));
    FOK->setDefault(true);
    FAbort = new QPushButton(QStringLiteral("&Abbrechen"), this);
    FAbort->setObjectName(QStringLiteral("Babort"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOK);
    buttons->addWidget(FAbort);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(raster);
    layout->addLayout(buttons);

    connect(FOK, &QPushButton::clicked, this, [this] { BokClick(); });
    connect(FAbort, &QPushButton::clicked, this, [this] { BabortClick(); });
}

// A type that IstFenstertyp rejects falls back to the first type, so one button ends up checked
// either way.
void TFRfenstertyp::SetFenstertyp(int fenstertyp) {
    TypButton(IstFenstertyp(fenstertyp) ? fenstertyp : ErsterFenstertyp)->setChecked(true);
}

// Returns the first checked type, or the first type when no button is checked.
int TFRfenstertyp::GetFenstertyp() const {
    for (int typ = ErsterFenstertyp; typ <= LetzterFenstertyp; ++typ) {
        if (TypButton(typ)->isChecked()) {
            return typ;
        }
    }
    return ErsterFenstertyp;
}

// The type must lie between ErsterFenstertyp and LetzterFenstertyp, because it indexes the array
// at type minus one.
QRadioButton* TFRfenstertyp::TypButton(int fenstertyp) const {
    return FButtons[static_cast<std::size_t>(fenstertyp - 1)];
}

TClickablePicture* TFRfenstertyp::TypBild(int fenstertyp) const {
    return FBilder[static_cast<std::size_t>(fenstertyp - 1)];
}

void TFRfenstertyp::BokClick() {
    done(static_cast<int>(TModalResult::OK));
}

void TFRfenstertyp::BabortClick() {
    done(static_cast<int>(TModalResult::Abort));
}

// Escape and closing the window both go through Abort, so the caller gets TModalResult::Abort
// rather than the plain rejected code.
void TFRfenstertyp::reject() {
    BabortClick();
}

} // namespace vitrano
