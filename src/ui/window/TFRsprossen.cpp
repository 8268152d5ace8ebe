/*
 * Lets the user pick a division and a type of glazing bars and proposes the psi of the bars. The
 * psi comes from the tables for the two types inside the cavity, from the first element's glass
 * edge for glass-dividing bars, and is 0 for bars stuck on. Zeige stores the record and keeps the
 * template's division, type and psi, then shows the dialog. On each show, FormShow checks the
 * stored buttons; a toggled type runs TypChange, which may replace the psi. The material lists are
 * filled from the tables and refilled whenever the global psi lists change. OK first warns when
 * the first element's Ug lies outside the chosen material's range, then copies the checked
 * division and type into m_iAufteilung and m_iTyp.
 */
#include "ui/window/TFRsprossen.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "refdata/PsiListen.h"
#include "refdata/Satzdaten.h"
#include "ui/common/Caption.h"
#include "ui/common/ClickablePicture.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/Named.h"
#include "ui/common/NumericEdit.h"
#include "ui/window/TFRMeldungSprossen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

namespace vitrano {

namespace {

// The psi in W/(mK) the field starts with, before any type or record supplies one.
constexpr double StandardPsi = 0.1;

// A radio button with its picture beside it in the grid row; the picture checks the button.
QRadioButton* MitBild(QGridLayout* raster, int zeile, QWidget* parent, const char* name,
                      const QString& text, const QString& bild) {
    // The picture's object name is the button's name with "I" in front, so each button and its
    // picture can be found by name.
    auto* knopf = Benannt(new QRadioButton(text, parent), name);
    auto* picture = new TClickablePicture(parent);
    picture->setObjectName(QStringLiteral("I") + QString::fromLatin1(name));
    picture->setAccessibleName(text);
    picture->SetButton(knopf);
    picture->LoadPicture(GlobalSettings().PictureFolder + bild);
    // The picture goes in column 0 and its button in column 1 of the same row; the caller
    // stretches column 1, so the extra width goes to the captions.
    raster->addWidget(picture, zeile, 0);
    raster->addWidget(knopf, zeile, 1);
    return knopf;
}

} // namespace

// This constructor uses the tables returned by Satzdaten(). The other constructor keeps only a
// reference to the tables, so they must live longer than the dialog.
TFRsprossen::TFRsprossen(QWidget* parent)
    : TFRsprossen(Satzdaten(), parent) {}

TFRsprossen::TFRsprossen(t_satzdaten& tabellen, QWidget* parent)
    : QDialog(parent)
    , FTabellen(tabellen) {
    setObjectName(QStringLiteral("FRsprossen"));
    setWindowTitle(QStringLiteral("Sprossen"));
    BuildWidgets();
    ConnectWidgets();
    UebersetzeForm(this);
    // The bar materials are names from the tables, no captions: filled after the translation.
    SetSprossenInnen(FTabellen.Namen(TPsiTabelle::SprossenInnen));
    SetSprossenVerdeckt(FTabellen.Namen(TPsiTabelle::SprossenVerdeckt));
    // The buttons were checked before ConnectWidgets, so no toggle ran a handler. This call sets
    // the visibility and the psi of the first inside material once; without a record, Ug() is 0
    // here.
    TypChange();
}

void TFRsprossen::BuildWidgets() {
    auto* aufteilung = Benannt(new QGroupBox(QStringLiteral("Aufteilung"), this), "GBaufteilung");
    auto* aufteilungRaster = new QGridLayout(aufteilung);
    RBhorizontal = MitBild(aufteilungRaster, 0, aufteilung, "RBhorizontal",
                           QStringLiteral("horizontal"), QStringLiteral("sprosse_h1.jpg"));
    RBhorizontal2 = MitBild(aufteilungRaster, 1, aufteilung, "RBhorizontal2",
                            QStringLiteral("zwei horizontale"), QStringLiteral("sprosse_h2.jpg"));
    RBkreuz1 = MitBild(aufteilungRaster, 2, aufteilung, "RBkreuz1",
                       QStringLiteral("einfaches Kreuz"), QStringLiteral("sprosse_k1.jpg"));
    RBkreuz2 =
        MitBild(aufteilungRaster, 3, aufteilung, "RBkreuz2",
                QStringLiteral("Kreuz mit zwei horizontalen"), QStringLiteral("sprosse_k2.jpg"));
    RBkreuz3 =
        MitBild(aufteilungRaster, 4, aufteilung, "RBkreuz3",
                QStringLiteral("Kreuz mit drei horizontalen"), QStringLiteral("sprosse_k3.jpg"));
    aufteilungRaster->setColumnStretch(1, 1);
    aufteilungRaster->setRowStretch(5, 1);
    // Checked before any connection exists, so this check runs no handler.
    RBhorizontal->setChecked(true);

    auto* typ = Benannt(new QGroupBox(QStringLiteral("Sprossentyp"), this), "GBtyp");
    auto* typRaster = new QGridLayout(typ);
    RBinnen = MitBild(typRaster, 0, typ, "RBinnen", QStringLiteral("innenliegend"),
                      QStringLiteral("sprosse_innen.jpg"));
    RBinnenVerkleidet = MitBild(typRaster, 1, typ, "RBinnenVerkleidet",
                                QStringLiteral("innenliegend mit Abdeckung"),
                                QStringLiteral("sprosse_abdeckung.jpg"));
    RBteilend = MitBild(typRaster, 2, typ, "RBteilend", QStringLiteral("glasteilend"),
                        QStringLiteral("sprosse_teilend.jpg"));
    RBaufgeklebt = MitBild(typRaster, 3, typ, "RBaufgeklebt", QStringLiteral("aufgeklebt"),
                           QStringLiteral("sprosse_aufgeklebt.jpg"));
    RBinnen->setChecked(true);
    typRaster->setColumnStretch(1, 1);

    CBmaterial1 = Benannt(new QComboBox(typ), "CBmaterial1");
    LMaterial1 =
        CaptionFor(CBmaterial1, QStringLiteral("Sprossenmaterial"), QStringLiteral("LMaterial1"));
    CBmaterial2 = Benannt(new QComboBox(typ), "CBmaterial2");
    LMaterial2 =
        CaptionFor(CBmaterial2, QStringLiteral("Sprossenmaterial"), QStringLiteral("LMaterial2"));
    LHinweis = Benannt(new QLabel(QStringLiteral("Hinweis: Bei glasteilenden Sprossen wird "
                                                 "derselbe Typ Abstandhalter verwendet wie am "
                                                 "Glasrand !"),
                                  typ),
                       "LHinweis");
    LHinweis->setWordWrap(true);
    typRaster->addWidget(LMaterial1, 4, 0, 1, 2);
    typRaster->addWidget(CBmaterial1, 5, 0, 1, 2);
    typRaster->addWidget(LMaterial2, 6, 0, 1, 2);
    typRaster->addWidget(CBmaterial2, 7, 0, 1, 2);
    typRaster->addWidget(LHinweis, 8, 0, 1, 2);
    typRaster->setRowStretch(9, 1);

    // The range allows negative psi values, with three decimals.
    NEpsi = Benannt(new TNumericEdit(this), "NEpsi");
    NEpsi->SetDecimals(3);
    NEpsi->SetRange(-10.0, 10.0);
    NEpsi->SetValue(StandardPsi);
    auto* psiZeile = new QHBoxLayout;
    psiZeile->addWidget(CaptionFor(NEpsi, QStringLiteral("PSI-Wert"), QStringLiteral("LPsi")));
    psiZeile->addWidget(NEpsi);
    psiZeile->addWidget(new QLabel(QStringLiteral("W/mK"), this));
    psiZeile->addStretch();

    Bok = Benannt(new QPushButton(QStringLiteral("&OK"), this), "Bok");
    Babort = Benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), "Babort");
    Bok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Bok);
    knoepfe->addWidget(Babort);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(aufteilung, 1);
    gruppen->addWidget(typ, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gruppen, 1);
    layout->addLayout(psiZeile);
    layout->addLayout(knoepfe);
}

void TFRsprossen::ConnectWidgets() {
    connect(Bok, &QPushButton::clicked, this, &TFRsprossen::BokClick);
    connect(Babort, &QPushButton::clicked, this, &TFRsprossen::BabortClick);
    // Only the type buttons are connected, so changing the division never touches the psi. Only
    // the "on" half of a toggle reacts, so switching from one type to another runs TypChange once,
    // not twice.
    for (QRadioButton* knopf : {RBinnen, RBinnenVerkleidet, RBteilend, RBaufgeklebt}) {
        connect(knopf, &QRadioButton::toggled, this, [this](bool an) {
            if (an) {
                TypChange();
            }
        });
    }
    // activated fires only when the user chooses an entry, not on setCurrentIndex, so TypChange
    // calls the change handler itself.
    connect(CBmaterial1, &QComboBox::activated, this, &TFRsprossen::CBmaterial1Change);
    connect(CBmaterial2, &QComboBox::activated, this, &TFRsprossen::CBmaterial2Change);
    // Keeps both material lists in step with the global psi lists while the dialog lives; changes
    // to any other list are ignored. A refill does not recompute the psi.
    connect(&PsiListen(), &TPsiListen::ListeGeaendert, this,
            [this](TPsiListen::TListe liste, const QStringList& eintraege) {
                if (liste == TPsiListen::TListe::SprossenInnen) {
                    SetSprossenInnen(eintraege);
                } else if (liste == TPsiListen::TListe::SprossenVerdeckt) {
                    SetSprossenVerdeckt(eintraege);
                }
            });
}

void TFRsprossen::SetSprossenInnen(const QStringList& namen) {
    // The list is refilled under a signal blocker, so the psi in NEpsi stays as it is until the
    // next type or material change.
    const QSignalBlocker sperre(CBmaterial1);
    CBmaterial1->clear();
    CBmaterial1->addItems(namen);
}

void TFRsprossen::SetSprossenVerdeckt(const QStringList& namen) {
    const QSignalBlocker sperre(CBmaterial2);
    CBmaterial2->clear();
    CBmaterial2->addItems(namen);
}

// Example: type 1 with its second entry current gives row 2. An empty list has index −1 and gives
// 0. Types 3 and 4 also give 0.
int TFRsprossen::SprossenMaterial(int typ) const {
    const QComboBox* liste = typ == 1 ? CBmaterial1 : typ == 2 ? CBmaterial2 : nullptr;
    return liste != nullptr ? liste->currentIndex() + 1 : 0;
}

QString TFRsprossen::SprossenMaterialName(int typ) const {
    const QComboBox* liste = typ == 1 ? CBmaterial1 : typ == 2 ? CBmaterial2 : nullptr;
    return liste != nullptr ? liste->currentText() : QString();
}

TModalResult TFRsprossen::Zeige(TFassadenSatz& satz, const TElement* vorlage) {
    // The record first: taking it looks the psi of the shown type up, which must not overwrite
    // the preset below.
    SetDatensatz(&satz);
    // A template without a type from 1 to 4 (null, 0 or higher) falls back to type 1 and drops its
    // psi, since a psi belongs to the type it was set for.
    const bool mitTyp =
        vorlage != nullptr && vorlage->Sprossentyp >= 1 && vorlage->Sprossentyp <= 4;
    // Example: a field without bars has Sprossenaufteilung 0, so the dialog offers division 1, one
    // horizontal bar.
    m_iAufteilung =
        vorlage != nullptr && vorlage->Sprossenaufteilung >= 1 && vorlage->Sprossenaufteilung <= 5
            ? vorlage->Sprossenaufteilung
            : 1;
    m_iTyp = mitTyp ? vorlage->Sprossentyp : 1;
    NEpsi->SetValue(mitTyp ? vorlage->SprossenPSI : 0.0); // 0: the type's psi is looked up
    // The presets are only stored at this point; FormShow checks the matching buttons when the
    // dialog is shown.
    return TDialogSeam::ExecModal(*this);
}

void TFRsprossen::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    // A glass-dividing type still at psi 0 takes the glass edge of the new record. TypChange runs
    // after FDatensatz is set, so every lookup uses the new record's Ug.
    if (RBteilend->isChecked() && NEpsi->Value() == 0.0) {
        NEpsi->SetValue(RandPsi());
    }
    TypChange();
}

double TFRsprossen::Ug() const {
    // A missing or empty record gives Ug 0, and the table lookups are then made for Ug 0.
    if (FDatensatz == nullptr || FDatensatz->Elemente.Count() == 0) {
        return 0.0;
    }
    return FDatensatz->Elemente.GetItem(0).Fuellung.UWert;
}

double TFRsprossen::RandPsi() const {
    if (FDatensatz == nullptr || FDatensatz->Elemente.Count() == 0) {
        return 0.0;
    }
    // The inner psi of the top side of the first element's frame stands for the glass edge of
    // every element.
    return FDatensatz->Elemente.GetItem(0).Rahmen.PSIInnen.Oben;
}

// The first material list is shown only for bars inside the cavity, the second only for bars with
// a cover, and the hint only for glass-dividing bars. The branches below then select each list's
// first entry and look up its psi; an empty list gets index −1, so the lookup asks for row 0.
void TFRsprossen::TypChange() {
    LMaterial1->setVisible(RBinnen->isChecked());
    CBmaterial1->setVisible(RBinnen->isChecked());
    LMaterial2->setVisible(RBinnenVerkleidet->isChecked());
    CBmaterial2->setVisible(RBinnenVerkleidet->isChecked());
    LHinweis->setVisible(RBteilend->isChecked());
    // Any std::exception thrown by a lookup or a record access sets the psi to 0 instead of
    // leaving the handler half done.
    try {
        if (RBinnen->isChecked()) {
            CBmaterial1->setCurrentIndex(CBmaterial1->count() > 0 ? 0 : -1);
            CBmaterial1Change();
        } else if (RBinnenVerkleidet->isChecked()) {
            CBmaterial2->setCurrentIndex(CBmaterial2->count() > 0 ? 0 : -1);
            CBmaterial2Change();
        } else if (RBteilend->isChecked()) {
            NEpsi->SetValue(RandPsi());
        } else if (RBaufgeklebt->isChecked()) {
            NEpsi->SetValue(0.0);
        }
    } catch (const std::exception&) {
        NEpsi->SetValue(0.0);
    }
}

void TFRsprossen::CBmaterial1Change() {
    // Table rows are 1-based: current index 0 asks for row 1, at the Ug of the first element.
    NEpsi->SetValue(FTabellen.PsiSprosseInnen(CBmaterial1->currentIndex() + 1, Ug()));
}

void TFRsprossen::CBmaterial2Change() {
    NEpsi->SetValue(FTabellen.PsiSprosseVerdeckt(CBmaterial2->currentIndex() + 1, Ug()));
}

// FormShow runs on every show, after the base class, so the presets stored by Zeige apply each
// time the dialog opens.
void TFRsprossen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFRsprossen::FormShow() {
    QRadioButton* aufteilungen[] = {RBhorizontal, RBhorizontal2, RBkreuz1, RBkreuz2, RBkreuz3};
    // A preset outside 1 to 5 (for example 0 after an OK with nothing checked) leaves the current
    // check as it is.
    if (m_iAufteilung >= 1 && m_iAufteilung <= 5) {
        aufteilungen[m_iAufteilung - 1]->setChecked(true);
    }
    QRadioButton* typen[] = {RBinnen, RBinnenVerkleidet, RBteilend, RBaufgeklebt};
    if (m_iTyp >= 1 && m_iTyp <= 4) {
        // Checking another type looks its psi up; the preset psi stays for the same type.
        typen[m_iTyp - 1]->setChecked(true);
    }
    // A psi still at 0 here means no preset and no lookup happened, because the preset type was
    // already checked and setChecked did not toggle it. For the two table types, the current
    // material's psi is filled in now.
    if (NEpsi->Value() == 0.0) {
        if (RBinnen->isChecked()) {
            CBmaterial1Change();
        } else if (RBinnenVerkleidet->isChecked()) {
            CBmaterial2Change();
        }
    }
}

int TFRsprossen::GewaehlteAufteilung() const {
    const QRadioButton* aufteilungen[] = {RBhorizontal, RBhorizontal2, RBkreuz1, RBkreuz2,
                                          RBkreuz3};
    for (int i = 0; i < 5; ++i) {
        if (aufteilungen[i]->isChecked()) {
            return i + 1;
        }
    }
    // Returns 1 to 5 in button order, or 0 when no division button is checked.
    return 0;
}

int TFRsprossen::GewaehlterTyp() const {
    const QRadioButton* typen[] = {RBinnen, RBinnenVerkleidet, RBteilend, RBaufgeklebt};
    for (int i = 0; i < 4; ++i) {
        if (typen[i]->isChecked()) {
            return i + 1;
        }
    }
    return 0;
}

// These start values lie the wrong way round (min 100 above max 0): if the range call leaves them
// unwritten, every Ug counts as outside. Example: a range of 1.0 to 1.6 accepts Ug 1.1 and warns
// at 0.8. Types 3 and 4 never warn.
bool TFRsprossen::UgAusserhalbBereich() const {
    const double ug = Ug();
    double ugMin = 100.0;
    double ugMax = 0.0;
    if (RBinnen->isChecked()) {
        FTabellen.UgBereichSprosseInnen(CBmaterial1->currentIndex() + 1, ugMin, ugMax);
        return ug < ugMin || ug > ugMax;
    }
    if (RBinnenVerkleidet->isChecked()) {
        FTabellen.UgBereichSprosseVerdeckt(CBmaterial2->currentIndex() + 1, ugMin, ugMax);
        return ug < ugMin || ug > ugMax;
    }
    return false;
}

void TFRsprossen::BokClick() {
    if (UgAusserhalbBereich()) {
        // Opens the Ug warning; the choice is accepted only when that warning ends with OK.
        TFRMeldungSprossen hinweis(this);
        // Anything but "go on without a change" keeps this dialog open for a correction.
        if (TDialogSeam::ExecModal(hinweis) != TModalResult::OK) {
            return;
        }
    }
    // The checked buttons are read back only here, so a cancel leaves m_iAufteilung and m_iTyp at
    // the presets from Zeige.
    m_iAufteilung = GewaehlteAufteilung();
    m_iTyp = GewaehlterTyp();
    done(static_cast<int>(TModalResult::OK));
}

void TFRsprossen::BabortClick() {
    // Ends with Cancel and reads nothing back; NEpsi keeps whatever was typed.
    done(static_cast<int>(TModalResult::Cancel));
}

} // namespace vitrano
