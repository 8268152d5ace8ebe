/*
 * Lets the user choose the window's spacer and its psi value. The value comes either from the
 * spacer table, where the psi is the frame-glass table value plus a glass thickness correction, or
 * is typed in manually. The first element of a TFassadenSatz supplies frame, glass, Uf and Ug.
 * BokClick writes the psi to every side of every element and writes back the spacer row, 0 for
 * manual. Opening runs FormShow, which fills the fields and restores the mode through
 * AbstandhalterAusDatensatz. Two modes set before opening, correction (PruefeNachAenderung) and
 * editor (AbstandhalterAendern), change the checks and buttons, and done clears both.
 */
#include "ui/window/TFRfensterPsi.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "ui/common/Caption.h"
#include "ui/common/ClickablePicture.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/InputField.h"
#include "ui/common/Named.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/TabOrder.h"
#include "ui/common/UserChoice.h"
#include "ui/window/PsiDialogTeile.h"
#include "ui/window/TFRMeldungPSI.h"
#include "ui/window/TFRMeldungPSI2.h"
#include "ui/window/TFRinfoPSI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace vitrano {

namespace {

// Glass thicknesses in mm; WaehleGlasdicke falls back to the first one, "4", when a stored
// thickness matches none of them.
const QStringList Glasdicken{"4", "5", "6", "8", "10", "12"};
// Psi in W/mK, used when no table lookup is possible, when the lookup gives no positive value, and
// when manual mode starts.
constexpr double StandardPsi = 0.2;

TNumericEdit* Zahlenfeld(QWidget* parent, const char* name, int dezimalen) {
    return PsiZahlenfeld(parent, QString::fromLatin1(name), dezimalen);
}

// File name of the spacer in the simulation pictures; empty when there is none.
QString AbstandhalterDatei(const QString& zeile) {
    // Any designation containing "Alu" matches; the other spacers must match a known name exactly,
    // e.g. "TPS" gives "TPSCH7_2.jpg".
    if (zeile.contains(u"Alu")) {
        return QStringLiteral("Al03_2.jpg");
    }
    static const QStringList edelstahl{"Edelstahl", "Stainless Steel", "Stainl. Steel",
                                       "Acier Inox", "Stal nierdzewa"};
    if (edelstahl.contains(zeile)) {
        return QStringLiteral("chro_2.jpg");
    }
    if (zeile == u"Kantaro") {
        return QStringLiteral("KTR_2.jpg");
    }
    if (zeile == u"Kantaro V") {
        return QStringLiteral("KTRzwei_2.jpg");
    }
    if (zeile == u"TPS") {
        return QStringLiteral("TPSCH7_2.jpg");
    }
    return {};
}

bool EnthaeltEines(const QString& text, const QStringList& teile) {
    for (const QString& teil : teile) {
        if (text.contains(teil)) {
            return true;
        }
    }
    return false;
}

// Picture code of the frame, taken from its designation. The decimal comma is first made a point,
// and the first matching rule wins. Example: "PVC 1,2" becomes "PVC 1.2", which matches no
// aluminium or wood name but contains "PVC" and "1.2", so the code is "K_". An unmatched
// designation gives an empty code and no picture.
QString RahmenCode(QString rahmen) {
    rahmen.replace(u',', u'.');
    if (EnthaeltEines(rahmen, {"Aluminium", "Aluminum"}) && rahmen.contains(u"1.6")) {
        return QStringLiteral("A_");
    }
    if (EnthaeltEines(rahmen, {"Holz", "Wood", "Bois", "Drewno"}) && rahmen.contains(u"1.4")) {
        return QStringLiteral("H_");
    }
    if (rahmen.contains(u"PVC") && rahmen.contains(u"1.2")) {
        return QStringLiteral("K_");
    }
    if (EnthaeltEines(rahmen, {"Holz Alu", "Alu-wood", "Bois Alu", "Alu-Drewno"}) &&
        rahmen.contains(u"1.4")) {
        return QStringLiteral("HA_");
    }
    return {};
}

} // namespace

// Uses the shared Satzdaten() tables.
TFRfensterPsi::TFRfensterPsi(QWidget* parent)
    : TFRfensterPsi(Satzdaten(), parent) {}

TFRfensterPsi::TFRfensterPsi(t_satzdaten& tabellen, QWidget* parent)
    : QDialog(parent)
    , FTabellen(tabellen)
    , FMeldungPSI(new TFRMeldungPSI(this))
    , FMeldungPSI2(new TFRMeldungPSI2(this))
    , FInfoPSI(new TFRinfoPSI(this)) {
    setObjectName(QStringLiteral("FRfensterPsi"));
    setWindowTitle(QStringLiteral("Fenster Assistent"));
    BuildWidgets();
    ConnectWidgets();
    // The spacer list starts without a current row and is refilled whenever the spacer table
    // changes.
    AbstandhalterListeFuehren(lboxAbstandR, FTabellen.Namen(TPsiTabelle::Abstandhalter));
    UebersetzeForm(this);
    // Numbers are no captions: filled after the translation.
    cbGlasdickeInnen->addItems(Glasdicken);
    cbGlasdickeAussen->addItems(Glasdicken);
}

TFRfensterPsi::~TFRfensterPsi() = default;

// Adds 0.001 per mm of outer glass and 0.002 per mm of inner glass above 4 mm. Example: outer 8
// and inner 6 give 4 × 0.001 + 2 × 0.002 = 0.008 W/mK; 4 and 4 give 0.
double TFRfensterPsi::PsiKorrektur(double glasdickeAussen, double glasdickeInnen) {
    return (glasdickeAussen - 4.0) * 0.001 + (glasdickeInnen - 4.0) * 0.002;
}

void TFRfensterPsi::BuildWidgets() {
    auto* fenster = Benannt(new QGroupBox(QStringLiteral("Fenster"), this), "gbFenster");
    auto* fensterLayout = new QGridLayout(fenster);
    txtRahmenR = Benannt(new QLineEdit(fenster), "txtRahmenR");
    txtRahmenR->setReadOnly(true);
    txtRahmenR->setMinimumWidth(260);
    uwRahmenR = Zahlenfeld(fenster, "uwRahmenR", 4);
    txtFullungR = Benannt(new QLineEdit(fenster), "txtFullungR");
    txtFullungR->setReadOnly(true);
    uwFullungR = Zahlenfeld(fenster, "uwFullungR", 3);
    txtAbstandR = Benannt(new QLineEdit(fenster), "txtAbstandR");
    txtAbstandR->setReadOnly(true);
    nePsiFenster = Zahlenfeld(fenster, "nePsiFenster", 4);
    cbxmanuell = Benannt(new QCheckBox(QStringLiteral("manuell"), fenster), "cbxmanuell");
    lblPsiFenster = CaptionFor(nePsiFenster, QStringLiteral("PSI-Wert"));
    lblRep = new QLabel(QStringLiteral("(REP)"), fenster);
    lblPsiEinheit = new QLabel(QStringLiteral("W/mK"), fenster);
    auto* lblUf = CaptionFor(uwRahmenR, QStringLiteral(" U-Wert "));
    auto* lblUg = CaptionFor(uwFullungR, QStringLiteral(" U-Wert "));
    lblUf->setObjectName(QStringLiteral("lblUwRahmen"));
    lblUg->setObjectName(QStringLiteral("lblUwFullung"));
    // Each "U-Wert" is named after its row; the symbol is the description.
    uwRahmenR->setAccessibleName(QStringLiteral("U-Wert Rahmen"));
    uwRahmenR->setAccessibleDescription(QStringLiteral("Uf"));
    uwFullungR->setAccessibleName(QString::fromUtf8("U-Wert Füllung"));
    uwFullungR->setAccessibleDescription(QStringLiteral("Ug"));
    fensterLayout->addWidget(CaptionFor(txtRahmenR, QStringLiteral("Rahmen")), 0, 0);
    fensterLayout->addWidget(txtRahmenR, 0, 1);
    fensterLayout->addWidget(lblUf, 0, 2);
    fensterLayout->addWidget(uwRahmenR, 0, 3);
    fensterLayout->addWidget(new QLabel(QStringLiteral("W/m²K"), fenster), 0, 4);
    fensterLayout->addWidget(CaptionFor(txtFullungR, QStringLiteral("Verglasung")), 1, 0);
    fensterLayout->addWidget(txtFullungR, 1, 1);
    fensterLayout->addWidget(lblUg, 1, 2);
    fensterLayout->addWidget(uwFullungR, 1, 3);
    fensterLayout->addWidget(new QLabel(QStringLiteral("W/m²K"), fenster), 1, 4);
    fensterLayout->addWidget(CaptionFor(txtAbstandR, QStringLiteral("Abstandhalter")), 2, 0);
    fensterLayout->addWidget(txtAbstandR, 2, 1);
    fensterLayout->addWidget(cbxmanuell, 2, 2, 1, 3);
    fensterLayout->addWidget(lblPsiFenster, 3, 0);
    // Sized for a five-decimal value plus 12 pixels; this replaces the minimum width that
    // PsiZahlenfeld set.
    nePsiFenster->setMinimumWidth(
        nePsiFenster->fontMetrics().horizontalAdvance(QStringLiteral("0,00000")) + 12);
    auto* psiZeile = new QHBoxLayout;
    psiZeile->addWidget(nePsiFenster);
    psiZeile->addWidget(lblPsiEinheit);
    psiZeile->addWidget(lblRep);
    psiZeile->addStretch();
    fensterLayout->addLayout(psiZeile, 3, 1);
    fensterLayout->setColumnStretch(1, 1);

    auto* abstand = Benannt(new QGroupBox(QStringLiteral("Abstandhalter"), this), "gbAbstand");
    lboxAbstandR = Benannt(new QListWidget(abstand), "lboxAbstandR");
    lboxAbstandR->setAccessibleName(QStringLiteral("Abstandhalter"));
    (new QVBoxLayout(abstand))->addWidget(lboxAbstandR);

    Pbild = Benannt(new QWidget(this), "Pbild");
    Ibild = Benannt(new TClickablePicture(Pbild), "Ibild");
    Ibild->setAccessibleName(QStringLiteral("Abstandhalter"));
    RBmaterial = Benannt(new QRadioButton(QStringLiteral("&Material"), Pbild), "RBmaterial");
    RBisothermen = Benannt(new QRadioButton(QStringLiteral("&Isothermen"), Pbild), "RBisothermen");
    RBtemperatur = Benannt(new QRadioButton(QStringLiteral("&Temperatur"), Pbild), "RBtemperatur");
    RBwaerme = Benannt(new QRadioButton(QStringLiteral("&Wärme"), Pbild), "RBwaerme");
    // The four view buttons share Pbild as parent, so Qt keeps only one of them checked; Material
    // is the starting view.
    RBmaterial->setChecked(true);
    auto* bildLayout = new QVBoxLayout(Pbild);
    bildLayout->addWidget(Ibild, 1);
    auto* ansichten = new QHBoxLayout;
    for (QRadioButton* knopf : {RBmaterial, RBisothermen, RBtemperatur, RBwaerme}) {
        ansichten->addWidget(knopf);
    }
    bildLayout->addLayout(ansichten);

    gbPsiKorrektur =
        Benannt(new QGroupBox(QStringLiteral("ift-Richtlinie WA-08/1"), this), "gbPsiKorrektur");
    auto* korrekturSpalte = new QVBoxLayout(gbPsiKorrektur);
    auto* korrektur = new QGridLayout;
    korrekturSpalte->addLayout(korrektur);
    cbGlasdickeInnen = Benannt(new QComboBox(gbPsiKorrektur), "cbGlasdickeInnen");
    cbGlasdickeAussen = Benannt(new QComboBox(gbPsiKorrektur), "cbGlasdickeAussen");
    nePsiBasis = Zahlenfeld(gbPsiKorrektur, "nePsiBasis", 3);
    nePsiKorrektur = Zahlenfeld(gbPsiKorrektur, "nePsiKorrektur", 3);
    // Widened below zero, unlike the 0 to 100 range of the other psi fields.
    nePsiKorrektur->SetRange(-100.0, 100.0);
    korrektur->addWidget(CaptionFor(cbGlasdickeAussen, QStringLiteral("Glasdicke außen")), 0, 0);
    korrektur->addWidget(cbGlasdickeAussen, 0, 1);
    korrektur->addWidget(new QLabel(QStringLiteral("mm"), gbPsiKorrektur), 0, 2);
    korrektur->addWidget(CaptionFor(nePsiBasis, QStringLiteral("Basis")), 0, 3);
    korrektur->addWidget(nePsiBasis, 0, 4);
    korrektur->addWidget(new QLabel(QStringLiteral("W/mK"), gbPsiKorrektur), 0, 5);
    korrektur->addWidget(CaptionFor(cbGlasdickeInnen, QStringLiteral("Glasdicke innen")), 1, 0);
    korrektur->addWidget(cbGlasdickeInnen, 1, 1);
    korrektur->addWidget(new QLabel(QStringLiteral("mm"), gbPsiKorrektur), 1, 2);
    korrektur->addWidget(CaptionFor(nePsiKorrektur, QStringLiteral("PSI-Korrektur")), 1, 3);
    korrektur->addWidget(nePsiKorrektur, 1, 4);
    korrektur->addWidget(new QLabel(QStringLiteral("W/mK"), gbPsiKorrektur), 1, 5);
    for (const char* text :
         {"Die repräsentativen Psi-Werte werden für Glasdicken von 4mm außen und 4 mm innen "
          "ermittelt. Für größere Glasdicken sind Korrekturen zu berücksichtigen.",
          "Bei 3-fach Verglasung bleibt die mittlere Scheibe unberücksichtigt."}) {
        auto* hinweis = new QLabel(QString::fromUtf8(text), gbPsiKorrektur);
        hinweis->setWordWrap(true);
        korrekturSpalte->addWidget(hinweis);
    }

    Bok = Benannt(new QPushButton(QStringLiteral("&OK"), this), "Bok");
    Bzuruck = Benannt(new QPushButton(QStringLiteral("< &Zurueck"), this), "Bzuruck");
    Binfo = Benannt(new QPushButton(QStringLiteral("&Info über Psi-Werte"), this), "Binfo");
    Babort = Benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), "Babort");
    Bok->setDefault(true);
    // Back stays hidden until SetAssistentenSchritt(true) shows it.
    Bzuruck->setVisible(false);

    auto* oben = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(fenster);
    links->addWidget(gbPsiKorrektur);
    oben->addLayout(links, 3);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(abstand, 1);
    rechts->addWidget(Pbild);
    oben->addLayout(rechts, 2);
    PsiDialogLayout(*this, oben, Binfo, Bzuruck, Bok, Babort);
    SetTabOrder({txtRahmenR, uwRahmenR, txtFullungR, uwFullungR, txtAbstandR, cbxmanuell,
                 nePsiFenster, cbGlasdickeAussen, nePsiBasis, cbGlasdickeInnen, nePsiKorrektur,
                 lboxAbstandR, Binfo});
}

void TFRfensterPsi::ConnectWidgets() {
    connect(Bok, &QPushButton::clicked, this, &TFRfensterPsi::BokClick);
    connect(Bzuruck, &QPushButton::clicked, this, &TFRfensterPsi::BzuruckClick);
    connect(Babort, &QPushButton::clicked, this, &TFRfensterPsi::BabortClick);
    connect(Binfo, &QPushButton::clicked, this, &TFRfensterPsi::BinfoClick);
    // Both clicks and row changes lead to lboxAbstandRClick. A row of -1, as after clearing or
    // deselecting, is ignored. Code that sets the row itself blocks these signals and calls
    // lboxAbstandRClick once.
    connect(lboxAbstandR, &QListWidget::itemClicked, this, &TFRfensterPsi::lboxAbstandRClick);
    FocusNeverChooses(lboxAbstandR);
    connect(lboxAbstandR, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0) {
            lboxAbstandRClick();
        }
    });
    // Mouse, Space and assistive technology all change the state: the handler follows it.
    connect(cbxmanuell, &QCheckBox::toggled, this, &TFRfensterPsi::cbxmanuellClick);
    for (QComboBox* liste : {cbGlasdickeInnen, cbGlasdickeAussen}) {
        connect(liste, &QComboBox::currentIndexChanged, this, &TFRfensterPsi::cbGlasdickeChange);
    }
    for (QRadioButton* knopf : {RBmaterial, RBisothermen, RBtemperatur, RBwaerme}) {
        // Each switch toggles two buttons; only the one turned on reloads the picture, so it loads
        // once.
        connect(knopf, &QRadioButton::toggled, this, [this](bool an) {
            if (an) {
                BildAktualisieren();
            }
        });
    }
}

void TFRfensterPsi::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    // The (REP) mark shows when there is no record or when the record is not an energy rating;
    // FormShow may hide it again for a hot box.
    lblRep->setVisible(satz == nullptr || !satz->IsEnergyRating());
}

void TFRfensterPsi::SetAssistentenSchritt(bool schritt) {
    PsiAssistentenSchritt(Bok, Bzuruck, schritt);
}

// A result of 2 means a hint was shown and left by Korrigieren, Info or closing. Only then does
// the dialog open, and it opens in correction mode, so BokClick does not run the check again.
void TFRfensterPsi::PruefeNachAenderung(TFassadenSatz& satz) {
    SetDatensatz(&satz);
    if (PSI_WERT_CHECK() == 2) {
        m_bPsiKorrektur = true;
        TDialogSeam::ExecModal(*this);
    }
}

// Editor mode shows a plain OK without Back. It also keeps a stored table row even where frame or
// glass would call for manual input.
TModalResult TFRfensterPsi::AbstandhalterAendern(TFassadenSatz& satz) {
    SetDatensatz(&satz);
    SetAssistentenSchritt(false);
    m_bEditor = true;
    return TDialogSeam::ExecModal(*this);
}

void TFRfensterPsi::ResetToStartValues() {
    SetzeManuell(false);
}

// Text of the chosen thickness in mm; a text that is not a number gives 0.
double TFRfensterPsi::Glasdicke(QComboBox* liste) const {
    return liste->currentText().toDouble();
}

// Chooses the item within 0.1 mm of dicke, or else the first item. Signals are blocked so no
// recalculation runs; callers that need one call BerechnePsi.
void TFRfensterPsi::WaehleGlasdicke(QComboBox* liste, double dicke) {
    int index = 0;
    for (int i = 0; i < liste->count(); ++i) {
        if (std::fabs(liste->itemText(i).toDouble() - dicke) < 0.1) {
            index = i;
            break;
        }
    }
    const QSignalBlocker sperre(liste);
    liste->setCurrentIndex(index);
}

// Makes sure both thicknesses are chosen, then sets the correction from them. If either text is
// not a number, both fall back to 4 mm and the correction to 0. Only outside manual mode is the
// window psi rewritten as base plus correction, e.g. 0.04 + 0.008 = 0.048.
void TFRfensterPsi::BerechnePsi() {
    for (QComboBox* liste : {cbGlasdickeInnen, cbGlasdickeAussen}) {
        if (liste->currentIndex() < 0) {
            WaehleGlasdicke(liste, 4.0);
        }
    }
    bool aussenOk = false;
    bool innenOk = false;
    const double aussen = cbGlasdickeAussen->currentText().toDouble(&aussenOk);
    const double innen = cbGlasdickeInnen->currentText().toDouble(&innenOk);
    if (aussenOk && innenOk) {
        nePsiKorrektur->SetValue(PsiKorrektur(aussen, innen));
    } else {
        WaehleGlasdicke(cbGlasdickeAussen, 4.0);
        WaehleGlasdicke(cbGlasdickeInnen, 4.0);
        nePsiKorrektur->SetValue(0.0);
    }
    if (!cbxmanuell->isChecked()) {
        nePsiFenster->SetValue(nePsiBasis->Value() + nePsiKorrektur->Value());
    }
}

void TFRfensterPsi::cbGlasdickeChange() {
    BerechnePsi();
}

// Takes the base psi from the frame-glass table, using the frame material of the first element,
// the spacer's 1-based row and the current Uf and Ug. It is 0.2 when there is no record or
// element, or when the frame was entered manually.
void TFRfensterPsi::lboxAbstandRClick() {
    const int zeile = lboxAbstandR->currentRow();
    if (FDatensatz == nullptr || FDatensatz->RahmenManuell || FDatensatz->Elemente.Count() == 0) {
        nePsiBasis->SetValue(StandardPsi);
    } else {
        const TElement& element = FDatensatz->Elemente.GetItem(0);
        nePsiBasis->SetValue(FTabellen.PsiRahmenGlas(element.Rahmen.Material.Oben, zeile + 1,
                                                     uwRahmenR->Value(), uwFullungR->Value()));
    }
    if (zeile >= 0) {
        txtAbstandR->setText(lboxAbstandR->item(zeile)->text());
    }
    // Written as a negation, so a NaN lookup falls back to 0.2 just as zero or a negative value
    // does.
    if (!(nePsiBasis->Value() > 0.0)) {
        nePsiBasis->SetValue(StandardPsi);
    }
    // The picture is updated first; BerechnePsi then updates the correction and the window psi
    // from the new base.
    BildAktualisieren();
    BerechnePsi();
}

// Builds the picture path from folder, view prefix, frame code and spacer file. Example: with
// Isothermen checked, frame code "K_" and spacer "TPS", the path is PictureFolder +
// "I_K_TPSCH7_2.jpg". The panel hides when no row is current, when the frame has no code, or when
// the file is missing or does not load.
void TFRfensterPsi::BildAktualisieren() {
    const int zeile = lboxAbstandR->currentRow();
    const QString code = RahmenCode(txtRahmenR->text());
    if (zeile < 0 || code.isEmpty()) {
        Pbild->setVisible(false);
        return;
    }
    QString ansicht = QStringLiteral("M_");
    if (RBisothermen->isChecked()) {
        ansicht = QStringLiteral("I_");
    } else if (RBwaerme->isChecked()) {
        ansicht = QStringLiteral("W_");
    } else if (RBtemperatur->isChecked()) {
        ansicht = QStringLiteral("T_");
    }
    const QString datei = GlobalSettings().PictureFolder + ansicht + code +
                          AbstandhalterDatei(lboxAbstandR->item(zeile)->text());
    Pbild->setVisible(QFileInfo(datei).isFile() && Ibild->LoadPicture(datei));
}

// Manual input is required when the frame was entered manually, or when the first element's Ug
// lies outside the Ug range that the frame-glass table gives for its frame material. Without a
// record or element it is never required.
bool TFRfensterPsi::ManuellNoetig() const {
    if (FDatensatz == nullptr || FDatensatz->Elemente.Count() == 0) {
        return false;
    }
    const TElement& element = FDatensatz->Elemente.GetItem(0);
    double ugMin = 0.0;
    double ugMax = 100.0;
    FTabellen.UgBereichRahmenGlas(element.Rahmen.Material.Oben, ugMin, ugMax);
    const double ug = element.Fuellung.UWert;
    return FDatensatz->RahmenManuell || ug < ugMin || ug > ugMax;
}

// The checkbox is set with signals blocked, so cbxmanuellClick does not run again.
void TFRfensterPsi::SetzeManuell(bool manuell) {
    {
        const QSignalBlocker sperre(cbxmanuell);
        cbxmanuell->setChecked(manuell);
    }
    // Manual: the psi field and the spacer text open for typing, starting empty and at 0.2. The
    // list loses its row without signalling, and the thickness correction is hidden.
    if (manuell) {
        nePsiFenster->SetInput(true);
        SetInputField(txtAbstandR, true);
        txtAbstandR->clear();
        nePsiFenster->SetValue(StandardPsi);
        const QSignalBlocker sperre(lboxAbstandR);
        lboxAbstandR->setCurrentRow(-1);
        lboxAbstandR->clearSelection();
        gbPsiKorrektur->setVisible(false);
    } else {
        // Table: the first row is chosen without signals and looked up once through
        // lboxAbstandRClick; the psi field then becomes read-only.
        if (lboxAbstandR->count() > 0) {
            const QSignalBlocker sperre(lboxAbstandR);
            lboxAbstandR->setCurrentRow(0);
        }
        SetInputField(txtAbstandR, false);
        lboxAbstandRClick();
        gbPsiKorrektur->setVisible(true);
        nePsiFenster->SetInput(false);
    }
    BildAktualisieren();
}

void TFRfensterPsi::cbxmanuellClick() {
    // Unchecking is refused while ManuellNoetig holds: the dialog goes back to manual mode and
    // explains why.
    if (!cbxmanuell->isChecked() && ManuellNoetig()) {
        SetzeManuell(true);
        TDialogSeam::ShowMessage(QStringLiteral("strManuellPsi"), Msg(u"strManuellPsi"));
        return;
    }
    SetzeManuell(cbxmanuell->isChecked());
}

void TFRfensterPsi::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Order matters: Uf and Ug are shown before AbstandhalterAusDatensatz, because its table lookup
// reads them from the fields. The stored base and correction are restored first. In table mode the
// lookup and BerechnePsi replace them; only in manual mode does the stored base stay.
void TFRfensterPsi::FormShow() {
    if (FDatensatz != nullptr && FDatensatz->Elemente.Count() > 0) {
        const TElement& element = FDatensatz->Elemente.GetItem(0);
        txtFullungR->setText(element.Fuellung.Bezeichnung);
        txtFullungR->setCursorPosition(0); // long designations show their beginning
        uwFullungR->SetValue(element.Fuellung.UWert);
        txtRahmenR->setText(element.Rahmen.Bezeichnung.Oben);
        txtRahmenR->setCursorPosition(0);
        uwRahmenR->SetValue(element.Rahmen.UWerte.Oben);
    }
    if (FDatensatz != nullptr) {
        nePsiBasis->SetValue(FDatensatz->FensterPsiBasis);
        nePsiKorrektur->SetValue(FDatensatz->FensterPsiKorrektur);
        WaehleGlasdicke(cbGlasdickeAussen, FDatensatz->FensterGlasdickeAussen);
        WaehleGlasdicke(cbGlasdickeInnen, FDatensatz->FensterGlasdickeInnen);
    }
    // Correction and editor mode undo an assistant step: the button reads OK again and Back is
    // hidden.
    if (m_bPsiKorrektur || m_bEditor) {
        Bok->setText(QStringLiteral("&OK"));
        UebersetzeForm(Bok);
        Bzuruck->setVisible(false);
    }
    AbstandhalterAusDatensatz();
    // For a hot box record, the window psi, its unit, the (REP) mark and the manual switch are
    // hidden.
    const bool hotBox = FDatensatz != nullptr && FDatensatz->HotBox;
    for (QWidget* feld : {static_cast<QWidget*>(lblPsiFenster), static_cast<QWidget*>(lblRep),
                          static_cast<QWidget*>(nePsiFenster), static_cast<QWidget*>(lblPsiEinheit),
                          static_cast<QWidget*>(cbxmanuell)}) {
        feld->setVisible(!hotBox);
    }
    if (hotBox && FDatensatz != nullptr && FDatensatz->IsEnergyRating()) {
        lblRep->setVisible(false);
    }
    BildAktualisieren();
    // Asks whether the window information exists, not the facade information, as TPsiHinweis does
    // for a window record.
    Binfo->setVisible(TFRinfoPSI::InfoVorhanden(false));
    // The user starts where the choice is made, not in the read-only window fields.
    if (cbxmanuell->isChecked()) {
        txtAbstandR->setFocus();
    } else {
        lboxAbstandR->setFocus();
    }
}

// The record's spacer, whatever the dialog showed before: its table row, or the manual spacer
// with its stored designation and psi. A window without a spacer yet starts with the first row,
// or manual where frame or glass demand it. The psi of a table row is looked up again, so it
// follows a frame or glass that changed since.
void TFRfensterPsi::AbstandhalterAusDatensatz() {
    const TElement* erstes = FDatensatz != nullptr && FDatensatz->Elemente.Count() > 0
                                 ? &FDatensatz->Elemente.GetItem(0)
                                 : nullptr;
    // Abstandshalter holds the 1-based table row, or 0 for a manual spacer, as BokClick writes it.
    // Example: row 3 with five list entries selects list index 2.
    const int zeile = erstes != nullptr ? erstes->Rahmen.Abstandshalter : 0;
    const bool ausTabelle = zeile >= 1 && zeile <= lboxAbstandR->count();
    const bool gespeichertManuell =
        erstes != nullptr && zeile == 0 && !FDatensatz->DruckAbstand.trimmed().isEmpty();
    // A table row still turns manual when frame or glass demand it, except in editor or correction
    // mode, which keep the stored row.
    if (gespeichertManuell || (!ausTabelle && ManuellNoetig()) ||
        (ausTabelle && ManuellNoetig() && !m_bEditor && !m_bPsiKorrektur)) {
        SetzeManuell(true);
        if (gespeichertManuell) {
            txtAbstandR->setText(FDatensatz->DruckAbstand);
            nePsiFenster->SetValue(erstes->Rahmen.PSIInnen.Oben);
        }
        return;
    }
    // SetzeManuell(false) already looks up the first row; a stored row is then chosen without
    // signals and looked up again.
    SetzeManuell(false);
    if (ausTabelle) {
        const QSignalBlocker sperre(lboxAbstandR);
        lboxAbstandR->setCurrentRow(zeile - 1);
    }
    lboxAbstandRClick();
}

// Returns 0 when no hint is needed, 1 when the user continued with Weiter, and 2 when the hint
// ended any other way. Ug outside the table range for the frame material takes precedence and
// shows FMeldungPSI2. Otherwise FMeldungPSI shows in two cases: when the UfGeaendert callback is
// set and reports a change, or when all frames of the element are the same and were entered
// manually.
int TFRfensterPsi::PSI_WERT_CHECK() {
    if (FDatensatz == nullptr || FDatensatz->Elemente.Count() == 0) {
        return 0;
    }
    const TElement& element = FDatensatz->Elemente.GetItem(0);
    double ugMin = 0.0;
    double ugMax = 100.0;
    FTabellen.UgBereichRahmenGlas(element.Rahmen.Material.Oben, ugMin, ugMax);
    // Both hints get the record, so their Info button chooses between facade and window
    // information.
    FMeldungPSI->SetDatensatz(FDatensatz);
    FMeldungPSI2->SetDatensatz(FDatensatz);
    const double ug = element.Fuellung.UWert;
    TPsiHinweis* hinweis = nullptr;
    if (ug < ugMin || ug > ugMax) {
        hinweis = FMeldungPSI2;
    } else if ((UfGeaendert && UfGeaendert()) ||
               (element.FensterAlleRahmenGleich && FDatensatz->RahmenManuell)) {
        hinweis = FMeldungPSI;
    }
    if (hinweis == nullptr) {
        return 0;
    }
    return TDialogSeam::ExecModal(*hinweis) == TModalResult::OK ? 1 : 2;
}

void TFRfensterPsi::BokClick() {
    // A spacer without a designation cannot be saved; the dialog stays open with the focus on the
    // field.
    if (txtAbstandR->text().isEmpty()) {
        TDialogSeam::ShowMessage(QStringLiteral("strAbstandhalterBezeichnung"),
                                 Msg(u"strAbstandhalterBezeichnung"));
        txtAbstandR->setFocus();
        return;
    }
    const bool manuell = cbxmanuell->isChecked();
    // Manual: the thicknesses fall back to 4 mm, so the correction is 0, and the typed psi becomes
    // the base; BerechnePsi then leaves the typed psi as it is.
    if (manuell) {
        WaehleGlasdicke(cbGlasdickeAussen, 4.0);
        WaehleGlasdicke(cbGlasdickeInnen, 4.0);
        nePsiBasis->SetValue(nePsiFenster->Value());
    }
    BerechnePsi();
    // Without a record nothing is stored and the dialog stays open.
    if (FDatensatz == nullptr) {
        return;
    }
    // Base, correction and thicknesses are stored before the check, so they persist even when the
    // user goes back to correct.
    FDatensatz->FensterPsiBasis = nePsiBasis->Value();
    FDatensatz->FensterPsiKorrektur = nePsiKorrektur->Value();
    FDatensatz->FensterGlasdickeAussen = Glasdicke(cbGlasdickeAussen);
    FDatensatz->FensterGlasdickeInnen = Glasdicke(cbGlasdickeInnen);
    // In correction mode the check already ran in PruefeNachAenderung; otherwise a result of 2
    // keeps the dialog open.
    if (!m_bPsiKorrektur && PSI_WERT_CHECK() == 2) {
        return;
    }
    // The mark is added only once; a restored manual designation already carries it.
    if (manuell && !txtAbstandR->text().contains(u"(man)")) {
        txtAbstandR->setText(txtAbstandR->text() + QStringLiteral(" (man)"));
    }
    // The 1-based row, or 0 for manual, is what AbstandhalterAusDatensatz reads back.
    const int abstandshalter = manuell ? 0 : lboxAbstandR->currentRow() + 1;
    for (int i = 0; i < FDatensatz->Elemente.Count(); ++i) {
        TRahmen& rahmen = FDatensatz->Elemente.GetItem(i).Rahmen;
        for (TSeite seite : AlleSeiten) {
            rahmen.PSIInnen[seite] = nePsiFenster->Value();
        }
        rahmen.Abstandshalter = abstandshalter;
    }
    FDatensatz->DruckAbstand = txtAbstandR->text();
    done(static_cast<int>(TModalResult::OK));
}

void TFRfensterPsi::BzuruckClick() {
    done(static_cast<int>(TModalResult::Back));
}

void TFRfensterPsi::BabortClick() {
    done(static_cast<int>(TModalResult::Abort));
}

void TFRfensterPsi::BinfoClick() {
    FInfoPSI->ShowFensterInfo();
}

// Every close clears both modes, so a later opening uses neither unless PruefeNachAenderung or
// AbstandhalterAendern sets one again.
void TFRfensterPsi::done(int result) {
    m_bPsiKorrektur = false;
    m_bEditor = false;
    QDialog::done(result);
}

} // namespace vitrano
