/*
 * Builds the dialog shown before printing: a read-only text of three message lines, four line
 * edits for the frame, glass, spacer and panel texts, and buttons for object data, OK and cancel.
 * SetDatensatz remembers the record and copies its print texts into the fields. BOKClick writes
 * the four field texts back and closes with OK, while cancel closes without touching the record.
 * The object-data button opens a TFrObjekt on the record's Objektdaten, so that edit lands in the
 * record as soon as that dialog's OK is pressed, however this dialog is closed afterwards.
 */
#include "ui/sidedialogs/TFRprePrintOptions.h"

#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/sidedialogs/TFrObjekt.h"

#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// Makes a line edit with the given object name and a minimum width of 340 pixels, so all four
// fields share one width.
QLineEdit* Feld(QWidget* parent, const char* name) {
    auto* feld = new QLineEdit(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumWidth(340);
    return feld;
}

} // namespace

TFRprePrintOptions::TFRprePrintOptions(QWidget* parent)
    : QDialog(parent)
    , Memo1(new QPlainTextEdit(this))
    , ERahmen(Feld(this, "ERahmen"))
    , EGlas(Feld(this, "EGlas"))
    , EAbstandhalter(Feld(this, "EAbstandhalter"))
    , EPaneel(Feld(this, "EPaneel"))
    , BObjektdaten(new QPushButton(QStringLiteral("&Objektdaten"), this))
    , BOK(new QPushButton(QStringLiteral("&OK"), this))
    , BAbbrechen(new QPushButton(QStringLiteral("&Abbrechen"), this)) {
    setObjectName(QStringLiteral("FRprePrintOptions"));
    setWindowTitle(QStringLiteral("Bauteilangaben"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->viewport()->setAutoFillBackground(false);
    Memo1->setPlainText(Msg(u"LprePrint1") + u'\n' + Msg(u"LprePrint2") + u'\n' +
                        Msg(u"LprePrint3"));
    Memo1->setAccessibleName(QStringLiteral("Bauteilangaben"));
    // Room for four text lines plus 8 pixels, enough for the three message lines with some slack;
    // a line spacing of 16 gives 16 × 4 + 8 = 72 pixels.
    Memo1->setFixedHeight(QFontMetrics(Memo1->font()).lineSpacing() * 4 + 8);

    auto* felder = new QFormLayout;
    felder->addRow(CaptionFor(ERahmen, QStringLiteral("&Rahmen")), ERahmen);
    felder->addRow(CaptionFor(EGlas, QStringLiteral("&Glas")), EGlas);
    felder->addRow(CaptionFor(EAbstandhalter, QStringLiteral("A&bstandhalter")), EAbstandhalter);
    // The panel caption is kept as a member because SetDatensatz shows or hides it together with
    // its field.
    LPaneel = CaptionFor(EPaneel, QStringLiteral("&Paneel"), QStringLiteral("LPaneel"));
    felder->addRow(LPaneel, EPaneel);

    BObjektdaten->setObjectName(QStringLiteral("BObjektdaten"));
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BAbbrechen->setObjectName(QStringLiteral("BAbbrechen"));
    connect(BObjektdaten, &QPushButton::clicked, this, &TFRprePrintOptions::BObjektdatenClick);
    connect(BOK, &QPushButton::clicked, this, &TFRprePrintOptions::BOKClick);
    // Cancel ends with TModalResult::Cancel and leaves the record as it was.
    connect(BAbbrechen, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(TModalResult::Cancel)); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BObjektdaten);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BOK);
    knoepfe->addWidget(BAbbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);
    // Called last, once every child widget and caption exists.
    UebersetzeForm(this);
}

// A null record only clears the pointer: the fields keep their previous texts, and OK then just
// closes.
void TFRprePrintOptions::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    if (satz == nullptr) {
        return;
    }
    // For an energy-rating record the frame field shows the window system's text instead of
    // DruckRahmen; OK still stores whatever the field then holds into DruckRahmen.
    ERahmen->setText(satz->IsEnergyRating() ? satz->WindowSystem.ToString() : satz->DruckRahmen);
    EGlas->setText(satz->DruckGlas);
    EAbstandhalter->setText(satz->DruckAbstand);
    EPaneel->setText(satz->DruckPaneel);
    // The panel row is visible only for facade records; a hidden field's text is still written
    // back by OK.
    LPaneel->setVisible(satz->Fassade);
    EPaneel->setVisible(satz->Fassade);
}

void TFRprePrintOptions::BOKClick() {
    // Without a record, OK only closes the dialog.
    if (FDatensatz != nullptr) {
        FDatensatz->DruckRahmen = ERahmen->text();
        FDatensatz->DruckGlas = EGlas->text();
        FDatensatz->DruckAbstand = EAbstandhalter->text();
        FDatensatz->DruckPaneel = EPaneel->text();
    }
    done(static_cast<int>(TModalResult::OK));
}

void TFRprePrintOptions::BObjektdatenClick() {
    // Without a record the object-data button does nothing.
    if (FDatensatz == nullptr) {
        return;
    }
    TFrObjekt objekt(this);
    objekt.SetObjektdaten(&FDatensatz->Objektdaten);
    // The object dialog lives on the stack for the modal run and writes straight into the record's
    // object data on its own OK.
    TDialogSeam::ExecModal(objekt);
}

} // namespace vitrano
