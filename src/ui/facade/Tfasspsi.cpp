/*
 * Sets the spacer psi values of a facade record for the edge position and the inner position,
 * shown as two groups with the same rows. Vorbereiten sets the record and the mode before the
 * dialog is shown. Each showing then runs FormShow: it reads the first element, or the last marked
 * one in mode 3, and fills the groups. Choosing a list row looks the psi up from the spacer
 * number, the frame material, the frame U value and the infill U value; with "manuell" the values
 * are typed instead, and for a TJ record only the psi fields remain. OK checks the visible groups
 * and writes the edge value to border sides and the inner value, halved for TJ, to joint sides.
 */
#include "ui/facade/Tfasspsi.h"

#include "core/FassadenMethoden.h"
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
#include "ui/facade/TFRmeldungPSIpaneel.h"
#include "ui/window/PsiDialogTeile.h"
#include "ui/window/TFRinfoPSI.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

namespace vitrano {

namespace {

// The default psi: each group starts with it, a failed lookup falls back to it, and ticking
// "manuell" puts it in again.
constexpr double StandardPsi = 0.2;

TNumericEdit* Zahlenfeld(QWidget* parent, const QString& name, int dezimalen) {
    return PsiZahlenfeld(parent, name, dezimalen);
}

// Read-only with room for about 24 characters; cbxManuellClick passes the spacer field to
// SetInputField along with the state of the manual box.
QLineEdit* Textfeld(QWidget* parent, const QString& name) {
    auto* feld = Benannt(new QLineEdit(parent), name);
    feld->setReadOnly(true);
    feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    return feld;
}

// The typed value, also while the field still has the focus.
double Wert(const TNumericEdit* feld) {
    // When Parse yields no value for the current text, the last stored Value() is used instead.
    return feld->Parse(feld->text()).value_or(feld->Value());
}

// Shows the text from its beginning.
// The start of a long designation is shown; the whole of it in the tooltip.
void SetText(QLineEdit* feld, const QString& text) {
    feld->setText(text);
    feld->setCursorPosition(0);
    feld->setToolTip(text);
}

// "R" names the edge group's widgets and "I" the inner ones, except the spacer and frame text
// fields, which BuildGruppe names with a lower-case "i".
QString SeitenSuffix(bool rand) {
    return rand ? QStringLiteral("R") : QStringLiteral("I");
}

} // namespace

Tfasspsi::Tfasspsi(QWidget* parent)
    : Tfasspsi(Satzdaten(), parent) {}

// Both constructors run the same setup; the one without tables takes them from Satzdaten().
Tfasspsi::Tfasspsi(const t_satzdaten& tabellen, QWidget* parent)
    : QDialog(parent)
    , FTabellen(tabellen)
    , FInfoPSI(new TFRinfoPSI(this)) {
    setObjectName(QStringLiteral("fasspsi"));
    setWindowTitle(QStringLiteral("Eingabe Assistent"));
    BuildWidgets();
    ConnectWidgets();
    // The list is filled once from the spacer names of the table. List row n stands for spacer
    // number n + 1 in Lookup and in the stored Abstandshalter.
    AbstandhalterListeFuehren(lboxAbstandR, FTabellen.Namen(TPsiTabelle::Abstandhalter));
    UebersetzeForm(this);
}

Tfasspsi::~Tfasspsi() = default;

// Only the suffix "R" builds the edge group; any other suffix builds the inner one. The widgets
// are stored in the group so that later steps can reach them through FRand and FInnen.
QGroupBox* Tfasspsi::BuildGruppe(TGruppe& gruppe, const char* name, const QString& titel,
                                 const char* suffix) {
    const QString s = QString::fromLatin1(suffix);
    const bool rand = s == u"R";
    auto* box = Benannt(new QGroupBox(titel, this), QString::fromLatin1(name));
    gruppe.Box = box;
    gruppe.txtAbstand =
        Textfeld(box, rand ? QStringLiteral("txtAbstandR") : QStringLiteral("txtAbstandi"));
    gruppe.psiAbstand = Zahlenfeld(box, QStringLiteral("psiAbstand") + SeitenSuffix(rand), 3);
    // Holds until a lookup, a reading of the record or manual entry replaces it.
    gruppe.psiAbstand->SetValue(StandardPsi);
    gruppe.txtFullung = Textfeld(box, QStringLiteral("txtFullung") + SeitenSuffix(rand));
    gruppe.uwFullung = Zahlenfeld(box, QStringLiteral("uwFullung") + SeitenSuffix(rand), 2);
    gruppe.txtRahmen =
        Textfeld(box, rand ? QStringLiteral("txtRahmenR") : QStringLiteral("txtRahmeni"));
    gruppe.uwRahmen = Zahlenfeld(box, QStringLiteral("uwRahmen") + SeitenSuffix(rand), 2);
    gruppe.lTJ = Benannt(new QLabel(QStringLiteral("(TJ)"), box),
                         rand ? QStringLiteral("lTJ1") : QStringLiteral("lTJ2"));
    gruppe.lAs = CaptionFor(gruppe.txtAbstand, QStringLiteral("Abstandhalter"),
                            rand ? QStringLiteral("lAs1") : QStringLiteral("lAs2"));
    gruppe.Bild = Benannt(new TClickablePicture(box),
                          rand ? QStringLiteral("Irand") : QStringLiteral("Iinnen"));
    gruppe.Bild->setCursor(Qt::ArrowCursor);
    gruppe.Bild->setAccessibleName(titel);
    gruppe.Bild->hide();

    auto* lPsi = CaptionFor(gruppe.psiAbstand, QStringLiteral("PSI-Wert"));
    auto* lFullung = CaptionFor(gruppe.txtFullung, QStringLiteral("Füllung"));
    auto* lRahmen = CaptionFor(gruppe.txtRahmen, QStringLiteral("Rahmen"));
    gruppe.uwFullung->setAccessibleName(QStringLiteral("U-Wert Füllung"));
    gruppe.uwRahmen->setAccessibleName(QStringLiteral("U-Wert Rahmen"));
    auto* einheitRahmen = new QLabel(QStringLiteral("W/m²K"), box);
    // MethodeAnsicht hides or shows these four frame-row widgets together for TJ records.
    gruppe.RahmenZeile = {lRahmen, gruppe.txtRahmen, gruppe.uwRahmen, einheitRahmen};

    auto* layout = new QGridLayout(box);
    layout->addWidget(gruppe.lAs, 0, 0);
    layout->addWidget(gruppe.txtAbstand, 0, 1);
    layout->addWidget(gruppe.lTJ, 0, 2, 1, 2);
    layout->addWidget(lPsi, 1, 0);
    layout->addWidget(gruppe.psiAbstand, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("W/mK"), box), 1, 3);
    layout->addWidget(lFullung, 2, 0);
    layout->addWidget(gruppe.txtFullung, 2, 1);
    layout->addWidget(gruppe.uwFullung, 2, 2);
    layout->addWidget(new QLabel(QStringLiteral("W/m²K"), box), 2, 3);
    layout->addWidget(lRahmen, 3, 0);
    layout->addWidget(gruppe.txtRahmen, 3, 1);
    layout->addWidget(gruppe.uwRahmen, 3, 2);
    layout->addWidget(einheitRahmen, 3, 3);
    layout->addWidget(gruppe.Bild, 4, 0, 1, 4);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(5, 1);
    // Same fixed width for all three numeric fields, so the columns line up in both groups.
    for (TNumericEdit* feld : {gruppe.psiAbstand, gruppe.uwFullung, gruppe.uwRahmen}) {
        feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("00000,000")) +
                            16);
    }
    return box;
}

void Tfasspsi::BuildWidgets() {
    LPfostenRiegel = Benannt(new QLabel(this), QStringLiteral("LPfostenRiegel"));
    QFont titelSchrift = LPfostenRiegel->font();
    titelSchrift.setBold(true);
    titelSchrift.setPointSizeF(titelSchrift.pointSizeF() * 1.3);
    LPfostenRiegel->setFont(titelSchrift);
    lUberschrift = Benannt(new QLabel(QStringLiteral("Abstandhalter (Psi-Wert) auswählen:"), this),
                           QStringLiteral("lUberschrift"));
    lUberschrift->setWordWrap(true);

    // Edge group on the left, inner group on the right; the layout gives both the same stretch.
    auto* rand = BuildGruppe(FRand, "GroupBox1", QStringLiteral("Randlage"), "R");
    auto* innen = BuildGruppe(FInnen, "GroupBox2", QStringLiteral("Innenlage"), "I");

    GroupBox3 =
        Benannt(new QGroupBox(QStringLiteral("Abstandhalter"), this), QStringLiteral("GroupBox3"));
    lboxAbstandR = Benannt(new QListWidget(GroupBox3), QStringLiteral("lboxAbstandR"));
    lboxAbstandR->setAccessibleName(QStringLiteral("Abstandhalter"));
    lboxAbstandR->setMinimumWidth(lboxAbstandR->fontMetrics().horizontalAdvance(QLatin1Char('x')) *
                                  30);
    (new QVBoxLayout(GroupBox3))->addWidget(lboxAbstandR);
    cbxManuell =
        Benannt(new QCheckBox(QStringLiteral("manuell"), this), QStringLiteral("cbxManuell"));

    Bok = Benannt(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("Bok"));
    Bzuruck =
        Benannt(new QPushButton(QStringLiteral("< &Zurueck"), this), QStringLiteral("Bzuruck"));
    Babort = Benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), QStringLiteral("Babort"));
    Binfo = Benannt(new QPushButton(QStringLiteral("&Info über Psi-Werte"), this),
                    QStringLiteral("Binfo"));
    Bok->setDefault(true);
    // Hidden at start; ResetToStartValues makes it visible again.
    Bzuruck->setVisible(false);

    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(rand, 1);
    gruppen->addWidget(innen, 1);
    auto* links = new QVBoxLayout;
    links->addWidget(LPfostenRiegel);
    links->addWidget(lUberschrift);
    links->addLayout(gruppen, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(GroupBox3, 1);
    rechts->addWidget(cbxManuell);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links, 3);
    oben->addLayout(rechts, 1);
    PsiDialogLayout(*this, oben, Binfo, Bzuruck, Bok, Babort);

    // Focus moves through the edge group, then the inner group, then the spacer list, the manual
    // box and Info.
    SetTabOrder({FRand.txtAbstand, FRand.psiAbstand, FRand.txtFullung, FRand.uwFullung,
                 FRand.txtRahmen, FRand.uwRahmen, FInnen.txtAbstand, FInnen.psiAbstand,
                 FInnen.txtFullung, FInnen.uwFullung, FInnen.txtRahmen, FInnen.uwRahmen,
                 lboxAbstandR, cbxManuell, Binfo});
}

void Tfasspsi::ConnectWidgets() {
    connect(Bok, &QPushButton::clicked, this, &Tfasspsi::BokClick);
    connect(Bzuruck, &QPushButton::clicked, this, &Tfasspsi::BzuruckClick);
    connect(Babort, &QPushButton::clicked, this, &Tfasspsi::BabortClick);
    connect(Binfo, &QPushButton::clicked, this, &Tfasspsi::BinfoClick);
    // A new current row (by mouse or keyboard) chooses; a click on the row that already was
    // current chooses it again. Each click chooses once. The focus alone chooses nothing.
    FocusNeverChooses(lboxAbstandR);
    connect(lboxAbstandR, &QListWidget::currentRowChanged, this, [this](int zeile) {
        // A row of -1, as when the list is cleared, starts no lookup.
        if (zeile >= 0) {
            lboxAbstandRClick();
        }
    });
    // The filter saves the current row at each mouse press. Clicking the row that is already
    // current emits no currentRowChanged, so itemClicked must catch that case. A click that
    // changed the row is skipped there, because currentRowChanged has already run the lookup for
    // it.
    lboxAbstandR->viewport()->installEventFilter(this);
    connect(lboxAbstandR, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (lboxAbstandR->row(item) == FZeileVorKlick) {
            lboxAbstandRClick();
        }
    });
    connect(cbxManuell, &QCheckBox::toggled, this, &Tfasspsi::cbxManuellClick);
}

// Must come before the dialog is shown, since FormShow reads the record and the mode set here.
void Tfasspsi::Vorbereiten(TFassadenSatz& satz, int art, bool assistent) {
    FDatensatz = &satz;
    m_iArt = art;
    SetAssistentenSchritt(assistent);
}

// After the modal run the assistant look is switched off, so a later call starts from the plain
// look.
TModalResult Tfasspsi::AssistentenSchritt(TFassadenSatz& satz, int art) {
    Vorbereiten(satz, art, true);
    const TModalResult ergebnis = TDialogSeam::ExecModal(*this);
    SetAssistentenSchritt(false);
    return ergebnis;
}

// The editor's path: the same preparation without the assistant look.
TModalResult Tfasspsi::Aendern(TFassadenSatz& satz, int art) {
    Vorbereiten(satz, art, false);
    return TDialogSeam::ExecModal(*this);
}

void Tfasspsi::SetAssistentenSchritt(bool schritt) {
    PsiAssistentenSchritt(Bok, Bzuruck, schritt);
}

// Used for a new project: manual entry off and the back button offered again.
void Tfasspsi::ResetToStartValues() {
    cbxManuell->setChecked(false);
    Bzuruck->setVisible(true);
}

// Both groups always show the same caption, so the edge label is enough to read it.
QString Tfasspsi::AbstandCaption() const {
    return FRand.lAs->text();
}

void Tfasspsi::SetAbstandCaption(const QString& caption) {
    FRand.lAs->setText(caption);
    FInnen.lAs->setText(caption);
}

// The edge group's designation, which Schreiben also stores as the record's DruckAbstand.
QString Tfasspsi::Abstandhalter() const {
    return FRand.txtAbstand->text();
}

// False without a record, so code that checks for TJ never reads a null record.
bool Tfasspsi::IstTJ() const {
    return FDatensatz != nullptr && FDatensatz->Fenstertyp == MethodePsiTJ;
}

// The spacer number is 1-based, as the list row plus one. The frame U and infill U are read with
// Wert, so values still being typed count.
double Tfasspsi::Lookup(const TGruppe& gruppe, int abstand) const {
    return FTabellen.PsiRahmenGlas(gruppe.RahmenMaterial, abstand, Wert(gruppe.uwRahmen),
                                   Wert(gruppe.uwFullung));
}

// With no row selected the first row is chosen. The selection happens with signals blocked, so the
// handler does not run again.
void Tfasspsi::lboxAbstandRClick() {
    if (lboxAbstandR->count() == 0) {
        // No spacer table: the values can only be typed in.
        cbxManuell->setChecked(true);
        return;
    }
    if (lboxAbstandR->currentRow() < 0) {
        const QSignalBlocker sperre(lboxAbstandR);
        lboxAbstandR->setCurrentRow(0);
    }
    const int zeile = lboxAbstandR->currentRow();
    const QString name = lboxAbstandR->item(zeile)->text();
    // The order matters: a failed edge lookup switches to manual entry, which empties both
    // designations before the inner one is written again.
    for (TGruppe* gruppe : {&FRand, &FInnen}) {
        SetText(gruppe->txtAbstand, name);
        gruppe->psiAbstand->SetValue(Lookup(*gruppe, zeile + 1));
        // A result of zero, a negative value or NaN all count as a failed lookup.
        if (!(gruppe->psiAbstand->Value() > 0.0)) {
            cbxManuell->setChecked(true);
            // Both values are reset here as well, because setChecked(true) on a box that is
            // already ticked emits no toggle and so does not run cbxManuellClick.
            FRand.psiAbstand->SetValue(StandardPsi);
            FInnen.psiAbstand->SetValue(StandardPsi);
        }
    }
}

// Ticking clears both designations and sets the default psi. Unticking only gives the fields back
// their non-manual state and keeps the values that were typed.
void Tfasspsi::cbxManuellClick() {
    const bool manuell = cbxManuell->isChecked();
    for (TGruppe* gruppe : {&FRand, &FInnen}) {
        SetInputField(gruppe->txtAbstand, manuell);
        gruppe->psiAbstand->SetInput(manuell);
        if (manuell) {
            gruppe->txtAbstand->clear();
            gruppe->psiAbstand->SetValue(StandardPsi);
        }
    }
}

// Only records the row at a press and passes every event on.
bool Tfasspsi::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lboxAbstandR->viewport() && event->type() == QEvent::MouseButtonPress) {
        FZeileVorKlick = lboxAbstandR->currentRow();
    }
    return QDialog::eventFilter(watched, event);
}

// Runs after the base class has shown the dialog, so the fields are filled again on every showing.
void Tfasspsi::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The manual box is unticked first; reading the record, the TJ view or a manual infill may tick it
// again. In component mode without manual entry the lookup runs again, so the psi shown comes from
// the table and the current frame and infill values.
void Tfasspsi::FormShow() {
    try {
        cbxManuell->setChecked(false);
        Bilder();
        WerteLesen();
        if (FDatensatz != nullptr && FDatensatz->Fenstertyp == Komponentenmethode &&
            !cbxManuell->isChecked()) {
            lboxAbstandRClick();
        }
        Binfo->setVisible(FDatensatz != nullptr && FDatensatz->Fenstertyp == Komponentenmethode &&
                          TFRinfoPSI::InfoVorhanden(true));
        TitelUndGruppen();
        MethodeAnsicht();
        FuellungManuellPruefen();
    } catch (const std::exception&) {
        // A record that cannot be read leaves the dialog partly filled; the user can still
        // type the values or cancel.
    }
    // Focus goes to the list when it is used. Otherwise it goes to the edge psi for TJ and to the
    // spacer text in other cases.
    if (!GroupBox3->isHidden() && !cbxManuell->isChecked()) {
        lboxAbstandR->setFocus();
    } else if (!FRand.Box->isHidden()) {
        (IstTJ() ? static_cast<QWidget*>(FRand.psiAbstand) : FRand.txtAbstand)->setFocus();
    }
}

// Modes 3 and 4 show no pictures. Otherwise the file is the folder plus the part name plus the
// position, for example mode 2 inner gives the folder followed by "riegel_innen.jpg".
void Tfasspsi::Bilder() {
    if (m_iArt == 3 || m_iArt == 4) {
        for (TGruppe* gruppe : {&FRand, &FInnen}) {
            gruppe->Bild->clear();
            gruppe->Bild->hide();
        }
        return;
    }
    const QString art = m_iArt == 1 ? QStringLiteral("pfosten") : QStringLiteral("riegel");
    const QString ordner = GlobalSettings().PictureFolder;
    for (auto [gruppe, lage] : {std::pair{&FRand, "_rand.jpg"}, std::pair{&FInnen, "_innen.jpg"}}) {
        const QString datei = ordner + art + QString::fromLatin1(lage);
        // A missing picture leaves the previous one.
        if (QFileInfo(datei).isFile()) {
            gruppe->Bild->LoadPicture(datei);
        }
    }
}

// Reads one side of the element's frame: its designation, its material (kept for Lookup) and its U
// value. The infill is the same for both groups.
void Tfasspsi::RahmenLesen(TGruppe& gruppe, const TElement& element, TSeite s) {
    SetText(gruppe.txtRahmen, element.Rahmen.Bezeichnung[s]);
    gruppe.RahmenMaterial = element.Rahmen.Material[s];
    gruppe.uwRahmen->SetValue(element.Rahmen.UWerte[s]);
    SetText(gruppe.txtFullung, element.Fuellung.Bezeichnung);
    gruppe.uwFullung->SetValue(element.Fuellung.UWert);
}

// In modes 1 and 2 the element at row 1, column 1 stands for the whole facade. A stored spacer 0,
// meaning manual, gives row -1 and so no selection. Signals are blocked so no lookup runs while
// reading.
void Tfasspsi::WerteLesen() {
    if (FDatensatz == nullptr) {
        return;
    }
    if (m_iArt == 3) {
        LetztesMarkiertesLesen();
        return;
    }
    const TElement* erstes = FDatensatz->GetElement(1, 1);
    if (erstes == nullptr) {
        return;
    }
    {
        const QSignalBlocker sperre(lboxAbstandR);
        lboxAbstandR->setCurrentRow(erstes->Rahmen.Abstandshalter - 1);
    }
    const bool riegel = m_iArt == 2;
    RahmenLesen(FRand, *erstes, riegel ? TSeite::Oben : TSeite::Links);
    RahmenLesen(FInnen, *erstes, riegel ? TSeite::Unten : TSeite::Rechts);
}

// Reads the right side as the edge, and as the inner side the bottom in the first row and the top
// in any other row.
void Tfasspsi::LetztesMarkiertesLesen() {
    FDatensatz->GetElement(1, 1); // places the elements in their rows and columns
    const TElement* element = FDatensatz->Elemente.GetLastChecked();
    if (element == nullptr) {
        return;
    }
    const int abstand = element->Rahmen.Abstandshalter;
    {
        const QSignalBlocker sperre(lboxAbstandR);
        lboxAbstandR->setCurrentRow(abstand - 1);
    }
    // Manual entry is forced when the stored spacer number names no list row, or when the infill
    // was typed by hand.
    if (lboxAbstandR->currentRow() < 0 || abstand > lboxAbstandR->count() ||
        element->Fuellung.Bezeichnung.contains(u"(man)")) {
        cbxManuell->setChecked(true);
    }
    const bool ersteZeile = element->FZeile == 0;
    const TSeite innen = ersteZeile ? TSeite::Unten : TSeite::Oben;
    RahmenLesen(FRand, *element, TSeite::Rechts);
    RahmenLesen(FInnen, *element, innen);
    FRand.psiAbstand->SetValue(element->Rahmen.PSIInnen.Rechts);
    double psiInnen = element->Rahmen.PSIInnen[innen];
    // In the first row the bottom side is a joint only if the facade has more than one row. For
    // example, a TJ element in row 2 with a stored top psi of 0.05 shows 0.10.
    const bool innenIstFuge = ersteZeile ? FDatensatz->AnzahlVertikal > 1 : true;
    if (IstTJ() && innenIstFuge) {
        psiInnen *= 2.0; // the whole joint
    }
    FInnen.psiAbstand->SetValue(psiInnen);
    SetText(FRand.txtAbstand, FDatensatz->DruckAbstand);
    SetText(FInnen.txtAbstand, FDatensatz->DruckAbstand);
}

// A title appears only for mullions and transoms. In mode 4 both groups are hidden unless
// MethodeAnsicht shows them again for TJ.
void Tfasspsi::TitelUndGruppen() {
    if (m_iArt == 1) {
        LPfostenRiegel->setText(Msg(u"strPfosten"));
    } else if (m_iArt == 2) {
        LPfostenRiegel->setText(Msg(u"strRiegel"));
    } else {
        LPfostenRiegel->clear();
    }
    LPfostenRiegel->setVisible(!LPfostenRiegel->text().isEmpty());
    FRand.Box->setTitle(Msg(u"strRandlage"));
    FInnen.Box->setTitle(Msg(u"strInnenlage"));
    const bool sichtbar = m_iArt != 4;
    FRand.Box->setVisible(sichtbar);
    FInnen.Box->setVisible(sichtbar);
}

void Tfasspsi::MethodeAnsicht() {
    const bool tj = IstTJ();
    for (TGruppe* gruppe : {&FRand, &FInnen}) {
        gruppe->lTJ->setVisible(tj);
        for (QWidget* feld : gruppe->RahmenZeile) {
            feld->setVisible(!tj);
        }
    }
    GroupBox3->setVisible(!tj);
    cbxManuell->setVisible(!tj);
    if (!tj) {
        lUberschrift->setText(Msg(u"strAbstandhalterAuswaehlen"));
        return;
    }
    // Ticking comes before the designations are set, because the toggle clears them. The groups
    // are shown again even in mode 4, since only the psi is typed here.
    cbxManuell->setChecked(true);
    SetText(FRand.txtAbstand, FDatensatz->DruckAbstand);
    SetText(FInnen.txtAbstand, FDatensatz->DruckAbstand);
    PsiTJLesen();
    FRand.Box->setVisible(true);
    FInnen.Box->setVisible(true);
    lUberschrift->setText(Msg(u"strProfileTJ"));
}

// The joint psi values of a psi (TJ) facade as typed: the edge side as stored, the inner side
// doubled, since each of the two fields at a joint holds half of it.
void Tfasspsi::PsiTJLesen() {
    if (m_iArt == 3) {
        return; // read from the marked field
    }
    const TElement* erstes = FDatensatz->GetElement(1, 1);
    if (erstes == nullptr) {
        return;
    }
    const TRealQuadrupel& psi = erstes->Rahmen.PSIInnen;
    const bool riegel = m_iArt == 2;
    // For example, transoms with a stored top of 0.04 and bottom of 0.03 show 0.04 at the edge and
    // 0.06 inside.
    FRand.psiAbstand->SetValue(riegel ? psi.Oben : psi.Links);
    FInnen.psiAbstand->SetValue((riegel ? psi.Unten : psi.Rechts) * 2.0);
}

// Only acts inside the assistant and when the first element's infill was typed by hand. The notice
// appears only in the mullion mode.
void Tfasspsi::FuellungManuellPruefen() {
    // A manual infill chosen in the assistant's infill step is the record's, marked " (man)".
    const TElement* erstes = FDatensatz != nullptr && FDatensatz->Elemente.Count() > 0
                                 ? &FDatensatz->Elemente.GetItem(0)
                                 : nullptr;
    if (!GlobalSettings().InAssistant || erstes == nullptr || !erstes->Fuellung.IstManuell()) {
        return;
    }
    cbxManuell->setChecked(true);
    if (m_iArt == 1) {
        TFRmeldungPSIpaneel hinweis(this);
        TDialogSeam::ExecModal(hinweis);
    }
}

// Hidden groups are skipped, so mode 4 outside TJ always passes. Outside TJ a designation is
// required; in TJ only a psi of exactly zero is refused.
bool Tfasspsi::EingabenPruefen() {
    const bool tj = IstTJ();
    for (const TGruppe* gruppe : {&FRand, &FInnen}) {
        if (gruppe->Box->isHidden()) {
            continue;
        }
        if (!tj && gruppe->txtAbstand->text().trimmed().isEmpty()) {
            TDialogSeam::ShowMessage(QStringLiteral("strBezeichnungEingeben"),
                                     Msg(u"strBezeichnungEingeben"));
            gruppe->txtAbstand->setFocus();
            return false;
        }
        if (tj && Wert(gruppe->psiAbstand) == 0.0) {
            TDialogSeam::ShowMessage(QStringLiteral("strGebensieeinenPsiWertein"),
                                     Msg(u"strGebensieeinenPsiWertein"));
            gruppe->psiAbstand->setFocus();
            return false;
        }
    }
    return true;
}

void Tfasspsi::BokClick() {
    if (!EingabenPruefen()) {
        return;
    }
    try {
        // An exception from Schreiben leaves the dialog open without a result.
        Schreiben();
    } catch (const std::exception&) {
        return; // the dialog stays open
    }
    done(static_cast<int>(TModalResult::OK));
}

void Tfasspsi::Schreiben() {
    if (FDatensatz == nullptr) {
        return;
    }
    for (TGruppe* gruppe : {&FRand, &FInnen}) {
        // Moves typed text that was not yet committed into Value(), which ElementSchreiben reads.
        gruppe->psiAbstand->SetValue(Wert(gruppe->psiAbstand));
    }
    TFassadenSatz& satz = *FDatensatz;
    for (int zeile = 1; zeile <= satz.AnzahlVertikal; ++zeile) {
        for (int spalte = 1; spalte <= satz.AnzahlHorizontal; ++spalte) {
            TElement* element = satz.GetElement(zeile, spalte);
            if (element == nullptr) {
                continue;
            }
            // Modes 1 and 2 write one pair of sides on every element. Mode 3 writes all four sides
            // of the marked elements that are not special parts, and mode 4 writes all four sides
            // of every element that is not a special part.
            if (m_iArt == 1 || m_iArt == 2) {
                ElementSchreiben(*element, zeile, spalte, false);
            } else if (!element->Sonderbauteil && (m_iArt == 4 || element->Checked)) {
                ElementSchreiben(*element, zeile, spalte, true);
            }
        }
    }
    satz.DruckAbstand = FRand.txtAbstand->text();
}

// The spacer stored is 0 in manual entry, and otherwise the list row plus one. For example, with
// three columns, an edge psi of 0.08 and a TJ inner psi of 0.06, column 1 gets 0.08 on the left
// and 0.03 on the right; a single column gets 0.08 on both sides.
void Tfasspsi::ElementSchreiben(TElement& element, int zeile, int spalte, bool alleSeiten) {
    const TFassadenSatz& satz = *FDatensatz;
    TRahmen& rahmen = element.Rahmen;
    rahmen.Abstandshalter = cbxManuell->isChecked() ? 0 : lboxAbstandR->currentRow() + 1;
    const double rand = FRand.psiAbstand->Value();
    // A joint of a psi (TJ) facade is shared by the two fields beside it.
    const double innen = FInnen.psiAbstand->Value() / (IstTJ() ? 2.0 : 1.0);
    const bool pfosten = alleSeiten || m_iArt == 1;
    const bool riegel = alleSeiten || m_iArt == 2;
    if (pfosten) {
        rahmen.PSIInnen.Links = spalte == 1 ? rand : innen;
        rahmen.PSIInnen.Rechts = spalte == satz.AnzahlHorizontal ? rand : innen;
    }
    if (riegel) {
        rahmen.PSIInnen.Oben = zeile == 1 ? rand : innen;
        rahmen.PSIInnen.Unten = zeile == satz.AnzahlVertikal ? rand : innen;
    }
}

// The caller receives Back and can return to the previous step of the assistant.
void Tfasspsi::BzuruckClick() {
    done(static_cast<int>(TModalResult::Back));
}

// Cancel writes nothing back to the record.
void Tfasspsi::BabortClick() {
    done(static_cast<int>(TModalResult::Abort));
}

// The info dialog is created with the dialog, so each click reuses the same instance.
void Tfasspsi::BinfoClick() {
    FInfoPSI->ShowFassadenInfo();
}

} // namespace vitrano
