/*
 * Builds the object-data dialog: six captioned line edits, a group of three further lines, and OK
 * and cancel buttons. SetObjektdaten copies the object data into the fields and remembers where
 * they came from. SetData, on OK, collects all nine texts into a new TObjektdaten, tries to save
 * it as ini data in the user configuration folder, warns if that fails, and then assigns it to the
 * remembered object data and closes with OK. Cancel closes with Abort and changes nothing. The
 * field and member names differ: Bearbeiter maps to Nutzer, and Beschreibung 1 and 2 map to
 * Fassadenabschnitt and Stockwerk.
 */
#include "ui/sidedialogs/TFrObjekt.h"

#include "core/GlobalSettings.h"
#include "core/Objektdaten.h"
#include "core/ObjektdatenIni.h"
#include "core/UserFolders.h"
#include "l10n/FRStringResource.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/TabOrder.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// Makes a line edit with the given object name and a minimum width of 320 pixels.
QLineEdit* Feld(QWidget* parent, const char* name) {
    auto* feld = new QLineEdit(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->setMinimumWidth(320);
    return feld;
}

} // namespace

TFrObjekt::TFrObjekt(QWidget* parent)
    : QDialog(parent)
    , EFirma(Feld(this, "EFirma"))
    , EBearbeiter(Feld(this, "EBearbeiter"))
    , EObjekt(Feld(this, "EObjekt"))
    , EBeschreibung1(Feld(this, "EBeschreibung1"))
    , EBeschreibung2(Feld(this, "EBeschreibung2"))
    , EPositionsnr(Feld(this, "EPositionsnr"))
    , BOK(new QPushButton(QStringLiteral("&OK"), this))
    , BAbbrechen(new QPushButton(QStringLiteral("&Abbrechen"), this)) {
    setObjectName(QStringLiteral("FrObjekt"));
    setWindowTitle(QStringLiteral("Objektdaten"));

    auto* felder = new QFormLayout;
    felder->addRow(CaptionFor(EFirma, QStringLiteral("&Firma")), EFirma);
    felder->addRow(CaptionFor(EBearbeiter, QStringLiteral("&Bearbeiter")), EBearbeiter);
    felder->addRow(CaptionFor(EObjekt, QStringLiteral("BV / O&bjekt")), EObjekt);
    felder->addRow(CaptionFor(EBeschreibung1, QStringLiteral("Beschreibung &1")), EBeschreibung1);
    felder->addRow(CaptionFor(EBeschreibung2, QStringLiteral("Beschreibung &2")), EBeschreibung2);
    felder->addRow(CaptionFor(EPositionsnr, QStringLiteral("&Positionsnummer")), EPositionsnr);

    auto* weitere = new QGroupBox(QStringLiteral("Weitere Angaben"), this);
    weitere->setObjectName(QStringLiteral("gbWeitere"));
    // The three further fields are children of the group box and are made here, after the group,
    // rather than in the initializer list.
    EWeiteres1 = Feld(weitere, "EWeiteres1");
    EWeiteres2 = Feld(weitere, "EWeiteres2");
    EWeiteres3 = Feld(weitere, "EWeiteres3");
    auto* weitereLayout = new QVBoxLayout(weitere);
    int nummer = 1;
    for (QLineEdit* feld : {EWeiteres1, EWeiteres2, EWeiteres3}) {
        // The further lines have no captions, so each gets the accessible name "Weiteres 1" to
        // "Weiteres 3".
        feld->setAccessibleName(QStringLiteral("Weiteres %1").arg(nummer++));
        weitereLayout->addWidget(feld);
    }

    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BAbbrechen->setObjectName(QStringLiteral("BAbbrechen"));
    connect(BOK, &QPushButton::clicked, this, &TFrObjekt::SetData);
    connect(BAbbrechen, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(TModalResult::Abort)); });
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BOK);
    knoepfe->addWidget(BAbbrechen);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addWidget(weitere);
    layout->addLayout(knoepfe);
    // Tab moves from the position number into the three further lines and then to OK and cancel.
    SetTabOrder({EPositionsnr, EWeiteres1, EWeiteres2, EWeiteres3, BOK, BAbbrechen});
    UebersetzeForm(this);
}

// A null pointer leaves the fields as they were, and OK then saves the ini data without writing to
// any object data.
void TFrObjekt::SetObjektdaten(TObjektdaten* objektdaten) {
    FObjektdaten = objektdaten;
    if (objektdaten == nullptr) {
        return;
    }
    EFirma->setText(objektdaten->Firma);
    EBearbeiter->setText(objektdaten->Nutzer);
    EObjekt->setText(objektdaten->Objekt);
    EBeschreibung1->setText(objektdaten->Fassadenabschnitt);
    EBeschreibung2->setText(objektdaten->Stockwerk);
    EPositionsnr->setText(objektdaten->Positionsnr);
    EWeiteres1->setText(objektdaten->Weiteres1);
    EWeiteres2->setText(objektdaten->Weiteres2);
    EWeiteres3->setText(objektdaten->Weiteres3);
}

void TFrObjekt::SetData() {
    // Built from the fields alone, so any TObjektdaten member not filled below keeps its default
    // and replaces the target's value on assignment.
    TObjektdaten neu;
    neu.Firma = EFirma->text();
    neu.Nutzer = EBearbeiter->text();
    neu.Objekt = EObjekt->text();
    neu.Fassadenabschnitt = EBeschreibung1->text();
    neu.Stockwerk = EBeschreibung2->text();
    neu.Positionsnr = EPositionsnr->text();
    neu.Weiteres1 = EWeiteres1->text();
    neu.Weiteres2 = EWeiteres2->text();
    neu.Weiteres3 = EWeiteres3->text();
    const QString ordner = GlobalSettings().UserConfigFolder;
    // The folder is created first, and saving is tried only if that worked; either failure reaches
    // the same warning with its error text.
    TFileResult ergebnis = CreateFolder(ordner);
    if (ergebnis.Ok()) {
        ergebnis = ObjektdatenInIniSpeichern(neu, ordner);
    }
    if (!ergebnis.Ok()) {
        // The project keeps what was typed; only the defaults of new projects stay as they were.
        TDialogSeam::ShowMessage(QStringLiteral("strObjektdatenNichtGespeichert"),
                                 Msg(u"strObjektdatenNichtGespeichert") + QStringLiteral("\n\n") +
                                     ordner + QStringLiteral("Objektdaten.ini: ") + ergebnis.Error,
                                 TMessageKind::Warning);
    }
    // The object data is assigned even when saving the ini data failed.
    if (FObjektdaten != nullptr) {
        *FObjektdaten = neu;
    }
    done(static_cast<int>(TModalResult::OK));
}

} // namespace vitrano
