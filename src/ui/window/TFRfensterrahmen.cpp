/*
 * Edits a window's frames for the record set by SetDatensatz: one Uf, width and material for all
 * frames, or values per profile position, either from the frame table list or typed in.
 * ModusSetzen first restores the normal form and then, for an energy-rating record, switches to
 * the fixed two-part type with gasket fields and, with a hot-box test, to the measured window Uw.
 * Each show runs FormShow, which refreshes the type, the rating's window system and the record's
 * frame values. OK validates, writes frames, lengths, label and manual flag into the record,
 * closes, and outside the assistant hands the record to PsiPruefen.
 */
#include "ui/window/TFRfensterrahmen.h"

#include "core/FassadenSatz.h"
#include "core/FenstertypBild.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "files/CatalogueFile.h"
#include "files/ProjectFile.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "refdata/PsiListen.h"
#include "refdata/Satzdaten.h"
#include "ui/common/Caption.h"
#include "ui/common/ClickHandler.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/InputField.h"
#include "ui/common/NumericEdit.h"
#include "ui/window/FensterRahmenPositionen.h"
#include "ui/window/FensterrahmenTeile.h"
#include "ui/window/TFRfenstertyp.h"
#include "ui/window/TFrameWERData.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vitrano {

using namespace fensterrahmen;

// Picks the material picture for a frame list row from a material word and a number in its text;
// the first branch that matches wins and the word tests are case-sensitive. The comma becomes a
// dot first, so "Aluminium 1,6" matches the first branch and, with prefix "M_", gives
// "M_A_KTRzwei_2.jpg". A row that matches no branch gives an empty string without the prefix.
QString MaterialBildDatei(const QString& zeilenText, const QString& praefix) {
    QString text = zeilenText;
    text.replace(u',', u'.');
    const auto enthaelt = [&text](std::initializer_list<const char16_t*> woerter) {
        for (const char16_t* wort : woerter) {
            if (text.contains(QStringView(wort))) {
                return true;
            }
        }
        return false;
    };
    QString datei;
    if (enthaelt({u"Aluminium", u"Aluminum"}) && text.contains(u"1.6")) {
        datei = QStringLiteral("A_KTRzwei_2.jpg");
    } else if (enthaelt({u"Holz", u"Wood", u"Bois", u"Drewno"}) && text.contains(u"1.4")) {
        datei = QStringLiteral("H_KTRzwei_2.jpg");
    } else if (text.contains(u"PVC") && text.contains(u"1.2")) {
        datei = QStringLiteral("K_KTRzwei_2.jpg");
    } else if (enthaelt({u"Holz Alu", u"Alu-wood", u"Bois Alu", u"Alu-Drewno"}) &&
               text.contains(u"1.4")) {
        datei = QStringLiteral("HA_KTRzwei_2.jpg");
    } else {
        return QString();
    }
    return praefix + datei;
}

TFRfensterrahmen::TFRfensterrahmen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FRfensterrahmen"));
    setWindowTitle(QString::fromUtf8("Rahmen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildTypUndGroesse());
    layout->addWidget(BuildRahmenAlle());
    layout->addWidget(BuildRahmenEinzeln());
    layout->addStretch(1);
    layout->addWidget(BuildButtons());
    ConnectHandlers();
    // InitValues runs after ConnectHandlers, so the first frame of the list is applied through the
    // same handler a user click uses.
    InitValues();
    RBjaClick();
    UebersetzeForm(this);
    // The titles are stored after translation, so ModusSetzen restores the translated text after a
    // rating record changed them.
    FTitelNormal = windowTitle();
    FTypTitelNormal = gbFenster->title();
    ModusSetzen();
    FenstertypAnzeigen(m_iFenstertyp);
}

void TFRfensterrahmen::ConnectHandlers() {
    connect(Bok, &QPushButton::clicked, this, [this] { BokClick(); });
    connect(Babort, &QPushButton::clicked, this, [this] { BabortClick(); });
    connect(BtypAendern, &QPushButton::clicked, this, [this] { BtypAendernClick(); });
    // A double-click on the type picture changes the type as the button does, where it may.
    OnDoubleClick(Ityp, [this] {
        if (BtypAendern->isEnabled()) {
            BtypAendern->click();
        }
    });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // The handlers follow the state, however it changed: mouse, Space, accelerator or assistive
    // technology. The dialog's own settings block the signals.
    connect(cbxManuell, &QCheckBox::toggled, this, [this] { cbxManuellClick(); });
    // A radio group toggles both buttons on each switch; reacting only to the one switched on runs
    // exactly one handler per change.
    connect(RBja, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            RBjaClick();
        }
    });
    connect(RBnein, &QRadioButton::toggled, this, [this](bool an) {
        if (an) {
            RBneinClick();
        }
    });
    connect(fWERData, &TFrameWERData::SystemGewaehlt, this,
            [this] { ApplyWindowSystem(fWERData->GetSelection()); });
    connect(&PsiListen(), &TPsiListen::ListeGeaendert, this,
            [this](TPsiListen::TListe liste, const QStringList&) {
                if (liste == TPsiListen::TListe::Rahmen) {
                    FuelleRahmenliste();
                }
            });
}

void TFRfensterrahmen::FuelleRahmenliste() {
    ListBox1->clear();
    ListBox1->addItems(Satzdaten().Namen(TPsiTabelle::Rahmen));
    // Tables loaded after the dialog was created: the first frame stands ready, as after
    // InitValues.
    if (!cbxManuell->isChecked()) {
        ListBox1->setCurrentRow(0);
        ListBox1Click();
    }
}

void TFRfensterrahmen::SetManuellBox(bool manuell) {
    // Blocked, so setting the box does not run cbxManuellClick, which would clear the typed values
    // or load the first list row.
    const QSignalBlocker sperre(cbxManuell);
    cbxManuell->setChecked(manuell);
}

void TFRfensterrahmen::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    // The mode is set before the button text, and bAssistent must already hold the caller's
    // choice, as RahmenAendern does by clearing it first.
    ModusSetzen();
    // "&OK" reads the same in every language.
    Bok->setText(bAssistent ? Msg(u"Lnext") : QStringLiteral("&OK"));
}

void TFRfensterrahmen::NeuesFenster() {
    cbxManuell->setChecked(false);
    // Called directly as well, since an already unchecked box sends no toggled signal.
    cbxManuellClick(); // back to the first frame of the list, applied
    m_iFenstertyp = 1;
    FenstertypAnzeigen(1);
    LangenInitialisieren(1);
    RBjaClick();
}

void TFRfensterrahmen::GroesseSperren(double a, double b) {
    // ModusSetzen reads this flag, so a non-rating record keeps a and b read-only after the mode
    // is set again.
    GroesseGesperrt = true;
    NEa->SetValue(a);
    NEb->SetValue(b);
    NEa->SetInput(false);
    NEb->SetInput(false);
}

TModalResult TFRfensterrahmen::RahmenAendern(TFassadenSatz& satz, double a, double b, double c) {
    bAssistent = false;
    SetDatensatz(&satz);
    NEa->SetValue(a);
    NEb->SetValue(b);
    NEc->SetValue(c);
    m_iFenstertyp = satz.Fenstertyp;
    if (const TElement* erstes = satz.GetElement(1, 1)) {
        // The record keeps a 1-based material index, while list rows count from 0; ListBox1Click
        // loads the table row, then the element's own Uf and width override it.
        ListBox1->setCurrentRow(erstes->Rahmen.Material.Oben - 1);
        ListBox1Click();
        rUWertA->SetValue(erstes->Rahmen.UWerte.Oben);
        // Widths are stored in metres and shown in mm: 0.078 becomes 78.
        rBreiteAmm->SetValue(erstes->Rahmen.Rahmenbreite.Oben * 1000.0);
    }
    EmaterialA->setText(satz.DruckRahmen);
    RahmenToForm();
    // The type of a window in the editor is fixed; the button is back for the next use.
    BtypAendern->setEnabled(false);
    // The destructor runs when ExecModal returns or throws, so the type button is enabled again in
    // either case.
    const struct TTypWiederFrei {
        QPushButton* Knopf;
        ~TTypWiederFrei() { Knopf->setEnabled(true); }
    } wiederFrei{BtypAendern};
    return TDialogSeam::ExecModal(*this);
}

bool TFRfensterrahmen::IstEnergyRating() const {
    return FDatensatz != nullptr && FDatensatz->IsEnergyRating();
}

bool TFRfensterrahmen::IstHotBox() const {
    return IstEnergyRating() && FDatensatz->HotBox;
}

bool TFRfensterrahmen::MitDichtung() const {
    // Gasket values matter only for the rating's two-part window.
    return IstEnergyRating() && m_iFenstertyp == ZweiteilTyp;
}

void TFRfensterrahmen::ModusSetzen() {
    // What every record starts from: the normal frame form.
    setWindowTitle(FTitelNormal);
    gbFenster->setTitle(FTypTitelNormal);
    BtypAendern->setVisible(true);
    gbGeometrie->setEnabled(true);
    NEa->SetInput(true);
    NEb->SetInput(true);
    pDichtung->setVisible(false);
    LkopfDichtung->setVisible(false);
    pDichtung2->setVisible(false);
    pHotboxEinzeln->setVisible(false);
    FFormAlle->setRowVisible(UfZeile, true);
    ListBox1->setVisible(true);
    cbxManuell->setVisible(true);
    const bool manuell = FDatensatz != nullptr && FDatensatz->RahmenManuell;
    SetManuellBox(manuell);
    SetManuellEditierbar(manuell);
    ProfilfelderFreigeben(true);
    EmaterialNein->setEnabled(true);
    EmaterialNein->setReadOnly(false);
    pnlHotBoxProduct->setVisible(false);

    // Outside a rating the Uf field shows 2 decimals, in a rating 4.
    if (!IstEnergyRating()) {
        rUWertA->SetDecimals(2);
        pAlleRahmenGleich->setVisible(true);
        pHerstellerSystem->setVisible(false);
        const TElement* erstes = FDatensatz != nullptr ? FDatensatz->GetElement(1, 1) : nullptr;
        // In the assistant or without a record the current layout is kept, except that a layout
        // forced by an earlier rating record goes back to all frames alike.
        if (!bAssistent && erstes != nullptr) {
            // A window's frames are shown as they were entered: alike, or side by side.
            if (erstes->FensterAlleRahmenGleich) {
                RBjaClick();
            } else {
                RBneinClick();
            }
        } else if (FEnergyRatingModus) {
            // "Nein" was the rating's, not the user's choice.
            RBjaClick();
        }
        // Cleared here so the next non-rating record does not reset the layout again.
        FEnergyRatingModus = false;
        NEa->SetInput(!GroesseGesperrt);
        NEb->SetInput(!GroesseGesperrt);
        FenstertypAnzeigen(m_iFenstertyp);
        return;
    }

    // The rating's two-part window: fixed light and side-hung sash, seven profile positions.
    FEnergyRatingModus = true;
    pDichtung->setVisible(true);
    LkopfDichtung->setVisible(true);
    pDichtung2->setVisible(true);
    BtypAendern->setVisible(false);
    gbFenster->setTitle(Uebersetzt(QStringLiteral("Fixed light / Side hung")));
    m_iFenstertyp = ZweiteilTyp;
    setWindowTitle(Uebersetzt(QStringLiteral("Frame Uf value, frame width, gasket protusion")));
    // The rating prescribes the size: the fields keep what they hold.
    gbGeometrie->setEnabled(false);
    NEa->SetInput(false);
    NEb->SetInput(false);
    rUWertA->SetDecimals(4);
    pAlleRahmenGleich->setVisible(false);
    RBneinClick();
    pHerstellerSystem->setVisible(true);
    EmaterialNein->setEnabled(false);

    // A hot-box record shows the manual fields without the box, hides the list and the common Uf
    // row, and shows the stored Uw and product.
    if (FDatensatz->HotBox) {
        // The measured Uw of the whole window replaces the frame values.
        cbxManuell->setVisible(false);
        SetManuellBox(true);
        SetManuellEditierbar(true);
        ListBox1->setVisible(false);
        FFormAlle->setRowVisible(UfZeile, false);
        pHerstellerSystem->setVisible(false);
        pHotboxEinzeln->setVisible(true);
        lblHotbox->setText(Uebersetzt(QStringLiteral("Uw-value window (hot box test)")));
        pnlHotBoxProduct->setVisible(true);
        EmaterialNein->setEnabled(true);
        EmaterialNein->setReadOnly(false);
        ProfilfelderFreigeben(true);
        fneUwHotbox->SetValue(FDatensatz->UValueHotBox);
        eHotBoxProduct->setText(FDatensatz->HotBoxProduct);
    }
    FenstertypAnzeigen(m_iFenstertyp);
}

void TFRfensterrahmen::ProfilfelderFreigeben(bool editierbar) {
    for (std::size_t i = 0; i < Positionen; ++i) {
        // With a hot-box test the frame Uf plays no part.
        NEu[i]->SetInput(editierbar && !IstHotBox());
        NEbreitemm[i]->SetInput(editierbar);
        fneDichtung[i]->SetInput(editierbar);
    }
}

// Without a record these defaults are the frame form's start: the first table frame applied,
// manual off, type 1.
void TFRfensterrahmen::InitValues() {
    FuelleRahmenliste();
    SetManuellBox(false);
    SetManuellEditierbar(false);
    ListBox1->setCurrentRow(0);
    ListBox1Click();
    m_iFenstertyp = 1;
    FWindowSystem.reset();
    // A missing or unreadable catalogue leaves the tree empty.
    FWERSystem = TWERSystem();
    try {
        if (!LoadCatalogueFile(CatalogueFileName(), FWERSystem).Ok()) {
            FWERSystem = TWERSystem();
        }
    } catch (...) {
        FWERSystem = TWERSystem();
    }
    fWERData->SetData(FWERSystem);
}

void TFRfensterrahmen::LangenInitialisieren(int fenstertyp) {
    // The standard a, b and c of the given type overwrite whatever the fields held.
    const TStandardLaengen laengen = StandardLaengen(fenstertyp);
    NEa->SetValue(laengen.A);
    NEb->SetValue(laengen.B);
    NEc->SetValue(laengen.C);
}

void TFRfensterrahmen::FenstertypAnzeigen(int fenstertyp) {
    // Unknown type numbers change nothing, not even the picture.
    if (!IstFenstertyp(fenstertyp)) {
        return;
    }
    // Type 9 labels b as a width, every other type as a height; the c field shows only for types
    // 4, 5, 7 and 9.
    Lb->setText(Msg(fenstertyp == 9 ? u"Lbreite" : u"Lhohe") + QStringLiteral(" b"));
    Pc->setVisible(fenstertyp == 4 || fenstertyp == 5 || fenstertyp == 7 || fenstertyp == 9);
    const QStringList texte = fenstertyp == ZweiteilTyp && IstEnergyRating()
                                  ? ProfilZeilenTexte()
                                  : ZeilenTexte(fenstertyp);
    // Positions beyond the type's row texts are emptied and hidden; the gasket fields follow their
    // own panels instead.
    for (int n = 1; n <= Positionen; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const bool sichtbar = n <= texte.size();
        Lrahmen[i]->setText(sichtbar ? texte[n - 1] : QString());
        NEu[i]->setAccessibleName(Lrahmen[i]->text() + QStringLiteral(", Uf"));
        NEbreitemm[i]->setAccessibleName(Lrahmen[i]->text() + QStringLiteral(", mm"));
        fneDichtung[i]->setAccessibleName(Lrahmen[i]->text() + QStringLiteral(", gasket mm"));
        for (QWidget* feld : {static_cast<QWidget*>(Lrahmen[i]), static_cast<QWidget*>(NEu[i]),
                              static_cast<QWidget*>(NEbreitemm[i])}) {
            feld->setVisible(sichtbar);
        }
    }
    const QString bild = GlobalSettings().PictureFolder + QStringLiteral("fenster_") +
                         FenstertypKurzname(fenstertyp) + QStringLiteral(".jpg");
    // A missing picture file clears the picture rather than keeping the previous type's.
    Ityp->setPixmap(QFile::exists(bild) ? QPixmap(bild) : QPixmap());
}

void TFRfensterrahmen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFRfensterrahmen::FormShow() {
    // A selected row whose Uf field holds 0 or less is loaded from the table again.
    if (ListBox1->currentRow() >= 0 && rUWertA->Value() <= 0) {
        ListBox1Click();
    }
    bUfGeaendert = false;
    FenstertypAnzeigen(m_iFenstertyp);
    // The profile positions of a rating window come from a window system: a new window starts
    // with the first one of the catalogue, a rated window shows its own again.
    if (IstEnergyRating()) {
        try {
            if (bAssistent) {
                const TWERManufacturers& hersteller = FWERSystem.Manufacturers;
                // Only a catalogue whose first manufacturer has at least one system gives the
                // assistant a start system; otherwise the fields stay as they are.
                if (hersteller.Count() > 0 && hersteller.GetItem(0).Systems.Count() > 0) {
                    ApplyWindowSystem(hersteller.GetItem(0).Systems.GetItem(0));
                }
            } else {
                ApplyWindowSystem(FDatensatz->WindowSystem);
            }
        } catch (...) {
            // The fields keep what they held.
        }
    }
    // Runs last, so the record's frame values override what the list row or the window system
    // filled in.
    RahmenToForm();
}

void TFRfensterrahmen::ListBox1Click() {
    const int zeile = ListBox1->currentRow();
    // The table counts frames from 1, the list from 0; with no current row the item lookup gives
    // null and the fields stay unchanged.
    const t_rahmen* rahmen = Satzdaten().srahmen(zeile + 1);
    if (rahmen != nullptr && ListBox1->item(zeile) != nullptr) {
        rUWertA->SetValue(rahmen->uf);
        rBreiteAmm->SetValue(rahmen->breite * 1000.0);
        EmaterialA->setText(ListBox1->item(zeile)->text());
    }
    MaterialBildAnzeigen();
}

void TFRfensterrahmen::MaterialBildAnzeigen() {
    const QListWidgetItem* zeile = ListBox1->currentItem();
    QString datei;
    // The prefix follows the chosen view: I_, W_ or T_ for the three other views, M_ otherwise;
    // with no current row no picture shows.
    if (zeile != nullptr && ListBox1->currentRow() >= 0) {
        QString praefix = QStringLiteral("M_");
        if (RBisothermen->isChecked()) {
            praefix = QStringLiteral("I_");
        } else if (RBwaerme->isChecked()) {
            praefix = QStringLiteral("W_");
        } else if (RBtemperatur->isChecked()) {
            praefix = QStringLiteral("T_");
        }
        datei = MaterialBildDatei(zeile->text(), praefix);
    }
    const QString pfad = GlobalSettings().PictureFolder + datei;
    QPixmap bild;
    if (datei.isEmpty() || !QFileInfo(pfad).isFile() || !bild.load(pfad)) {
        Ibild->clear();
        Pbild->setVisible(false);
        return;
    }
    Ibild->setPixmap(bild);
    Pbild->setVisible(true);
}

void TFRfensterrahmen::SetManuellEditierbar(bool manuell) {
    rUWertA->SetInput(manuell);
    rBreiteAmm->SetInput(manuell);
    SetInputField(EmaterialA, manuell);
}

void TFRfensterrahmen::cbxManuellClick() {
    const bool manuell = cbxManuell->isChecked();
    SetManuellEditierbar(manuell);
    // Manual entry starts from empty fields and a deselected list, so nothing typed is taken for a
    // table row; turning it off loads the first row again.
    if (manuell) {
        rUWertA->SetValue(0.0);
        rBreiteAmm->SetValue(0.0);
        EmaterialA->clear();
        ListBox1->setCurrentRow(-1);
        ListBox1->clearSelection();
    } else {
        ListBox1->setCurrentRow(0);
        ListBox1Click();
    }
    MaterialBildAnzeigen();
}

void TFRfensterrahmen::RBjaClick() {
    RBja->setChecked(true);
    GBrahmenAlle->setVisible(true);
    GBrahmenEinzeln->setVisible(false);
}

void TFRfensterrahmen::RBneinClick() {
    RBnein->setChecked(true);
    GBrahmenAlle->setVisible(false);
    GBrahmenEinzeln->setVisible(true);
    // Switching to single frames fills every position with the common values, overwriting earlier
    // per-position input; RahmenToForm later puts a record's own values back.
    for (std::size_t i = 0; i < Positionen; ++i) {
        NEu[i]->SetValue(rUWertA->Value());
        NEbreitemm[i]->SetValue(rBreiteAmm->Value());
        fneDichtung[i]->SetValue(fneGasketProtrusion->Value());
    }
    EmaterialNein->setText(EmaterialA->text());
}

void TFRfensterrahmen::BtypAendernClick() {
    // The type can only change in the assistant, where the record gets fresh elements on OK.
    if (!bAssistent) {
        return;
    }
    TFRfenstertyp typDialog(this);
    typDialog.SetFenstertyp(m_iFenstertyp);
    if (TDialogSeam::ExecModal(typDialog) != TModalResult::OK) {
        return;
    }
    m_iFenstertyp = typDialog.GetFenstertyp();
    FenstertypAnzeigen(m_iFenstertyp);
    // While a window is being inserted the lengths already entered are kept.
    if (!GlobalSettings().InsertingWindow) {
        LangenInitialisieren(m_iFenstertyp);
    }
}

// ----- OK -----

bool TFRfensterrahmen::Verweigern(const QString& identifier, QWidget* feld) {
    // Returns false so every check can end with return Verweigern(...).
    TDialogSeam::ShowMessage(identifier, Msg(identifier), TMessageKind::Warning);
    feld->setFocus();
    return false;
}

bool TFRfensterrahmen::EingabenGueltig() {
    const QString wertGroesserNull = QStringLiteral("strWertGrosserNull");
    // With a hot-box test only the measured Uw and the widths count; a width of 0 passes, a
    // negative one does not.
    if (IstHotBox()) {
        if (fneUwHotbox->Value() <= 0.0) {
            return Verweigern(wertGroesserNull, fneUwHotbox);
        }
        for (std::size_t i = 0; i < Positionen; ++i) {
            if (NEbreitemm[i]->Value() < 0.0) {
                return Verweigern(wertGroesserNull, NEbreitemm[i]);
            }
        }
        return true;
    }
    if (RBja->isChecked()) {
        // Only a Uf of exactly 0 is rejected here.
        if (rUWertA->Value() == 0.0) {
            return Verweigern(wertGroesserNull, rUWertA);
        }
        // A negative width would give negative frame areas: it must not reach the record.
        if (rBreiteAmm->Value() <= 0.0) {
            return Verweigern(wertGroesserNull, rBreiteAmm);
        }
        if (EmaterialA->text().isEmpty()) {
            return Verweigern(QStringLiteral("strBezeichnungEingeben"), EmaterialA);
        }
        return true;
    }
    // Only the positions of the current type are checked; a width of 0 passes.
    const auto anzahl = RahmenPositionen(m_iFenstertyp).size();
    for (std::size_t i = 0; i < anzahl; ++i) {
        if (NEbreitemm[i]->Value() < 0.0) {
            return Verweigern(wertGroesserNull, NEbreitemm[i]);
        }
    }
    if (EmaterialNein->text().isEmpty()) {
        return Verweigern(QStringLiteral("strBezeichnungEingeben"), EmaterialNein);
    }
    return true;
}

void TFRfensterrahmen::BokClick() {
    if (FDatensatz == nullptr || !EingabenGueltig()) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    const bool hotBox = IstHotBox();
    // In hot-box mode the form shows single frames, so their label is copied to the common field
    // as well.
    if (hotBox) {
        EmaterialA->setText(EmaterialNein->text());
        satz.HotBoxProduct = eHotBoxProduct->text();
    }
    // The template loads before the elements are recreated, and FormToRahmen follows, so the
    // form's values land in the new elements.
    if (bAssistent) {
        VorlageLaden();
        // Fresh elements for the type: a template gives only its record-wide settings.
        satz.SetFenstertyp(m_iFenstertyp);
    }
    if (hotBox) {
        satz.UValueHotBox = fneUwHotbox->Value();
    }
    FormToRahmen();
    FormToWindowSystem();
    satz.SetzeFensterlaengen(NEa->Value(), NEb->Value(), NEc->Value(), m_iFenstertyp);
    const bool alleGleich = RBja->isChecked();
    if (TElement* erstes = satz.GetElement(1, 1)) {
        erstes->FensterAlleRahmenGleich = alleGleich;
    }
    satz.DruckRahmen = alleGleich ? EmaterialA->text() : EmaterialNein->text();
    // bUfGeaendert is reset on each show; a Uf change seen here or the manual box marks the frames
    // as entered by hand.
    UfBereichPruefen();
    satz.RahmenManuell = bUfGeaendert || cbxManuell->isChecked();
    FrameColourSetzen();
    // The dialog closes before the psi check, which may open its own dialog.
    done(static_cast<int>(TModalResult::OK));
    // The editor's frame change: the spacer values may no longer fit the new frame.
    if (!GlobalSettings().InAssistant && PsiPruefen) {
        PsiPruefen(satz);
    }
}

void TFRfensterrahmen::BabortClick() {
    done(static_cast<int>(TModalResult::Abort));
}

// Escape and closing the window end with Abort, as the cancel button does, instead of QDialog's
// rejected result.
void TFRfensterrahmen::reject() {
    BabortClick();
}

} // namespace vitrano
