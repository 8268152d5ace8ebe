/*
 * Edits the frame values of a facade's posts or transoms, or of one side of one element. There is
 * an edge group and an inner group, each with U value, width in mm, designation, a manual box, a
 * list of frame-table rows and a picture. Each of the three entry points (assistant step, profile
 * change, single side) first calls Vorbereiten, which binds the record and the mode. showEvent
 * then calls FormShow, which reads either element (1,1) or the chosen element into the groups and
 * adapts labels and locks to the record's method. OK validates both groups and Schreiben writes
 * them back. Widths are shown in mm but stored in metres, and inner sides are stored at half
 * width.
 */
#include "ui/facade/TFassvertikal.h"

#include "core/FassadenMethoden.h"
#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "l10n/FRStringResource.h"
#include "refdata/PsiListen.h"
#include "refdata/Satzdaten.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/InputField.h"
#include "ui/common/Named.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/UserChoice.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace vitrano {

namespace {

// Upper limit, inclusive, for a frame width in mm checked by GruppeGueltig.
constexpr double MaxBreiteMm = 500.0;
constexpr int BildGroesse = 120;
// Suffix stored on designations typed by hand; on reading, it decides whether the manual box is
// checked.
const QString ManuellKennung = QStringLiteral("(man)");

TNumericEdit* Zahlenfeld(QWidget* parent, const QString& name, double wert) {
    auto* feld = Benannt(new TNumericEdit(parent), name);
    feld->SetDecimals(2);
    feld->SetValue(wert);
    return feld;
}

// The number in the field, also while it is still being typed.
double WertVon(const TNumericEdit* feld) {
    // The field's text is parsed as it stands, so a number typed but not yet committed counts.
    // When the text does not parse, the field's last accepted value is used.
    return feld->Parse(feld->text()).value_or(feld->Value());
}

// Joins prefix and number, e.g. "ListBox" and 1 give "ListBox1".
QString Kennung(const char* prefix, int nr) {
    return QString::fromLatin1(prefix) + QString::number(nr);
}

} // namespace

// Removes the marker in any letter case and trims, so "Alu (man)" becomes "Alu".
QString OhneManuellKennung(const QString& bezeichnung) {
    QString text = bezeichnung;
    text.remove(ManuellKennung, Qt::CaseInsensitive);
    return text.trimmed();
}

// Matches only the marker exactly as written in ManuellKennung.
bool IstManuelleBezeichnung(const QString& bezeichnung) {
    return bezeichnung.contains(ManuellKennung, Qt::CaseSensitive);
}

TFassvertikal::TFassvertikal(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Fassvertikal"));
    setWindowTitle(QStringLiteral("Assistent Fassade"));
    lPfostenRiegel =
        Benannt(new QLabel(QStringLiteral("Rahmen-Werte"), this), QStringLiteral("lPfostenRiegel"));
    QFont fett = lPfostenRiegel->font();
    fett.setBold(true);
    lPfostenRiegel->setFont(fett);
    // nr 1 builds the edge group and nr 2 the inner one; the number also chooses widget names and
    // the member fields filled.
    gbRandlage = BuildGruppe(QStringLiteral("Randlage"), "gbRandlage", 1);
    gbInnenlage = BuildGruppe(QStringLiteral("Innenlage"), "gbInnenlage", 2);
    auto* gruppen = new QHBoxLayout;
    gruppen->addWidget(gbRandlage);
    gruppen->addWidget(gbInnenlage);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lPfostenRiegel);
    layout->addLayout(gruppen, 1);
    layout->addWidget(BuildButtons());
    ConnectHandlers();
    // The lists are filled before translation, and again whenever the frame list of PsiListen
    // changes.
    FuelleListen();
    UebersetzeForm(this);
}

QGroupBox* TFassvertikal::BuildGruppe(const QString& titel, const char* gruppenName, int nr) {
    // The edge group's names end in "A" and the inner group's in "I". The TJ labels are numbered 1
    // and 2 for the edge and 3 and 4 for the inner group.
    const bool rand = nr == 1;
    const QString seite = rand ? QStringLiteral("A") : QStringLiteral("I");
    auto* gruppe = Benannt(new QGroupBox(titel, this), QString::fromLatin1(gruppenName));
    auto* uWert = Zahlenfeld(gruppe, QStringLiteral("rUWert") + seite, 1.8);
    auto* breite = Zahlenfeld(gruppe, QStringLiteral("rBreite") + seite + QStringLiteral("mm"), 0);
    auto* material = Benannt(new QLineEdit(gruppe), QStringLiteral("Ematerial") + seite);
    // Profile names of the tables are long; they should be readable without scrolling.
    material->setMinimumWidth(material->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 40);
    auto* manuell =
        Benannt(new QCheckBox(QStringLiteral("&manuell"), gruppe), Kennung("cbxManuell", nr));
    auto* liste = Benannt(new QListWidget(gruppe), Kennung("ListBox", nr));
    liste->setMinimumHeight(120);
    auto* bild =
        Benannt(new QLabel(gruppe), rand ? QStringLiteral("Irand") : QStringLiteral("Iinnen"));
    bild->setFixedSize(BildGroesse, BildGroesse);
    bild->setScaledContents(true);
    // The picture stays hidden until BildLaden finds and loads its file.
    bild->setVisible(false);
    auto* tjU = Benannt(new QLabel(QStringLiteral("(TJ)"), gruppe), Kennung("lTJ", rand ? 1 : 3));
    auto* tjBreite =
        Benannt(new QLabel(QStringLiteral("(TJ)"), gruppe), Kennung("lTJ", rand ? 2 : 4));
    tjU->setVisible(false);
    tjBreite->setVisible(false);

    auto* grid = new QGridLayout(gruppe);
    grid->addWidget(
        CaptionFor(uWert, QStringLiteral("&U-Wert Rahmen"), QStringLiteral("LuWert") + seite), 0,
        0);
    grid->addWidget(uWert, 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("W/m²K"), gruppe), 0, 2);
    grid->addWidget(tjU, 0, 3);
    grid->addWidget(
        CaptionFor(breite, QStringLiteral("Rahmen&breite"), QStringLiteral("Lbreite") + seite), 1,
        0);
    grid->addWidget(breite, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("mm"), gruppe), 1, 2);
    grid->addWidget(tjBreite, 1, 3);
    grid->addWidget(
        CaptionFor(material, QStringLiteral("Mate&rial"), QStringLiteral("Lmaterial") + seite), 2,
        0);
    grid->addWidget(material, 2, 1, 1, 3);
    grid->addWidget(manuell, 3, 1, 1, 3);
    grid->addWidget(liste, 4, 0, 1, 4);
    grid->addWidget(bild, 5, 0, 1, 4, Qt::AlignHCenter);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    liste->setAccessibleName(titel);

    if (rand) {
        rUWertA = uWert;
        rBreiteAmm = breite;
        EmaterialA = material;
        cbxManuell1 = manuell;
        ListBox1 = liste;
        Irand = bild;
        lTJ1 = tjU;
        lTJ2 = tjBreite;
    } else {
        rUWertI = uWert;
        rBreiteImm = breite;
        EmaterialI = material;
        cbxManuell2 = manuell;
        ListBox2 = liste;
        Iinnen = bild;
        lTJ3 = tjU;
        lTJ4 = tjBreite;
    }
    // The designation starts with input off; MaterialWahl turns it on for manual entry or when no
    // table row is available.
    SetInputField(material, false);
    return gruppe;
}

QWidget* TFassvertikal::BuildButtons() {
    auto* leiste = new QWidget(this);
    Bzuruck =
        Benannt(new QPushButton(QStringLiteral("< &Zurueck"), leiste), QStringLiteral("Bzuruck"));
    Bok = Benannt(new QPushButton(QStringLiteral("&OK"), leiste), QStringLiteral("Bok"));
    Babort =
        Benannt(new QPushButton(QStringLiteral("&Abbrechen"), leiste), QStringLiteral("Babort"));
    Bok->setDefault(true);
    // Back is hidden except during an assistant step or after NeuesProjekt.
    Bzuruck->setVisible(false);
    auto* layout = new QHBoxLayout(leiste);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(Bzuruck);
    layout->addWidget(Bok);
    layout->addWidget(Babort);
    return leiste;
}

void TFassvertikal::ConnectHandlers() {
    connect(Bok, &QPushButton::clicked, this, [this] { BokClick(); });
    connect(Babort, &QPushButton::clicked, this, [this] { BabortClick(); });
    connect(Bzuruck, &QPushButton::clicked, this, [this] { BzuruckClick(); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
    // Keyboard users move through the lists with the arrow keys; the focus alone chooses nothing.
    FocusNeverChooses(ListBox1);
    FocusNeverChooses(ListBox2);
    // Only a row change while the list has focus chooses a frame. Rows set by the code itself, by
    // FuelleListen or SeiteLesen, therefore never overwrite values just read from the record.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0 && ListBox1->hasFocus()) {
            ListBox1Click();
        }
    });
    connect(ListBox2, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (zeile >= 0 && ListBox2->hasFocus()) {
            ListBox2Click();
        }
    });
    // The boxes act whenever they change, by the user or by the dialog itself.
    connect(cbxManuell1, &QCheckBox::toggled, this, [this] { ListBox1Click(); });
    connect(cbxManuell2, &QCheckBox::toggled, this, [this] { ListBox2Click(); });
    // Only changes to the frame list refill the lists; other lists are ignored.
    connect(&PsiListen(), &TPsiListen::ListeGeaendert, this,
            [this](TPsiListen::TListe liste, const QStringList&) {
                if (liste == TPsiListen::TListe::Rahmen) {
                    FuelleListen();
                }
            });
}

void TFassvertikal::FuelleListen() {
    // Row i of each list stands for table entry srahmen(i + 1), as MaterialWahl reads it.
    const QStringList namen = Satzdaten().Namen(TPsiTabelle::Rahmen);
    for (QListWidget* liste : {ListBox1, ListBox2}) {
        liste->clear();
        liste->addItems(namen);
        // The first row is preselected, or none (-1) on an empty table.
        liste->setCurrentRow(namen.isEmpty() ? -1 : 0);
    }
}

TFassvertikal::TGruppe TFassvertikal::Rand() const {
    return {rUWertA, rBreiteAmm, EmaterialA, cbxManuell1, ListBox1};
}

TFassvertikal::TGruppe TFassvertikal::Innen() const {
    return {rUWertI, rBreiteImm, EmaterialI, cbxManuell2, ListBox2};
}

// The method is the record's Fenstertyp, or 0 while no record is bound.
int TFassvertikal::Methode() const {
    return FDatensatz != nullptr ? FDatensatz->Fenstertyp : 0;
}

// Binding a record re-runs MaterialWahl for both groups, because the method, and with it the
// designation rule, may have changed.
void TFassvertikal::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    MaterialWahl(Rand());
    MaterialWahl(Innen());
}

// The selected element is cleared here; SeiteAendern sets it again after this call.
void TFassvertikal::Vorbereiten(TFassadenSatz& satz, int art, bool assistent) {
    m_iArt = art;
    FSelektiertesElement = nullptr;
    SetDatensatz(&satz);
    SetAssistentenSchritt(assistent);
}

void TFassvertikal::Loslassen() {
    FDatensatz = nullptr;
    FSelektiertesElement = nullptr;
}

// The Next caption and the Back button last only for this modal run and are reset before
// returning.
TModalResult TFassvertikal::AssistentenSchritt(TFassadenSatz& satz, int art) {
    Vorbereiten(satz, art, true);
    const TModalResult ergebnis = TDialogSeam::ExecModal(*this);
    SetAssistentenSchritt(false);
    return ergebnis;
}

TModalResult TFassvertikal::ProfileAendern(TFassadenSatz& satz, int art) {
    Vorbereiten(satz, art, false);
    return TDialogSeam::ExecModal(*this);
}

// zeile and spalte are 1-based like GetElement; randposition picks the side through SeiteVon.
TModalResult TFassvertikal::SeiteAendern(TFassadenSatz& satz, TElement& element, int randposition,
                                         int zeile, int spalte) {
    Vorbereiten(satz, ArtEinzeln, false);
    FSelektiertesElement = &element;
    Randposition = randposition;
    m_i = zeile;
    m_j = spalte;
    const TModalResult ergebnis = TDialogSeam::ExecModal(*this);
    // The element pointer is not kept after the modal run.
    FSelektiertesElement = nullptr;
    return ergebnis;
}

// Returns the edge group's designation as typed, marker included if the user wrote it.
QString TFassvertikal::ProfilBezeichnung() const {
    return EmaterialA->text();
}

void TFassvertikal::SetAssistentenSchritt(bool schritt) {
    // "&OK" reads the same in every language.
    Bok->setText(schritt ? Msg(u"Lnext") : QStringLiteral("&OK"));
    Bzuruck->setVisible(schritt);
}

// Unchecking the boxes fires toggled and so refills both groups from their current list rows.
void TFassvertikal::NeuesProjekt() {
    Bzuruck->setVisible(true);
    cbxManuell1->setChecked(false);
    cbxManuell2->setChecked(false);
}

void TFassvertikal::ListBox1Click() {
    MaterialWahl(Rand());
}

void TFassvertikal::ListBox2Click() {
    MaterialWahl(Innen());
}

void TFassvertikal::MaterialWahl(const TGruppe& gruppe) {
    // Under U(TJ) the designation is never touched here; every other method clears or overwrites
    // it.
    const bool eigeneBezeichnung = Methode() != MethodeUTJ;
    gruppe.UWert->SetInput(true);
    gruppe.Breite->SetInput(true);
    // Manual: the designation becomes editable and is emptied, except under U(TJ), while U value
    // and width keep what they hold.
    if (gruppe.Manuell->isChecked()) {
        SetInputField(gruppe.Material, true);
        if (eigeneBezeichnung) {
            gruppe.Material->clear();
        }
        return;
    }
    if (gruppe.Liste->currentRow() < 0 && gruppe.Liste->count() > 0) {
        gruppe.Liste->setCurrentRow(0);
    }
    const int zeile = gruppe.Liste->currentRow();
    // Table entries are 1-based, so list row 0 reads srahmen(1).
    const t_rahmen* rahmen = zeile >= 0 ? Satzdaten().srahmen(zeile + 1) : nullptr;
    if (rahmen == nullptr || gruppe.Liste->item(zeile) == nullptr) {
        // No frame table: there is no row to take values from, so the user types them.
        SetInputField(gruppe.Material, true);
        return;
    }
    SetInputField(gruppe.Material, false);
    gruppe.UWert->SetValue(rahmen->uf);
    // The table width is in metres and is shown in mm, e.g. 0.068 becomes 68.
    gruppe.Breite->SetValue(rahmen->breite * 1000.0);
    if (eigeneBezeichnung) {
        gruppe.Material->setText(gruppe.Liste->item(zeile)->text());
        gruppe.Material->setCursorPosition(0);
    }
}

// ----- show -----

void TFassvertikal::showEvent(QShowEvent* event) {
    // The base class runs first so the dialog is shown before its fields are filled.
    QDialog::showEvent(event);
    try {
        FormShow();
    } catch (const std::exception&) {
        // The fields keep what they could be filled with.
    }
}

// A side counts as edge when it lies on the facade's outer border; without a record every side
// does. In a 3 × 4 grid, element row 2, column 4 has only its right side on the edge.
bool TFassvertikal::SeiteAmRand(TSeite seite) const {
    if (FDatensatz == nullptr) {
        return true;
    }
    switch (seite) {
    case TSeite::Oben:
        return m_i == 1;
    case TSeite::Unten:
        return m_i == FDatensatz->AnzahlVertikal;
    case TSeite::Links:
        return m_j == 1;
    case TSeite::Rechts:
        break;
    }
    // Rechts ends up here after the switch.
    return m_j == FDatensatz->AnzahlHorizontal;
}

namespace {

// Any unknown position reads as Oben.
TSeite SeiteVon(int randposition) {
    switch (randposition) {
    case TFassvertikal::PositionUnten:
        return TSeite::Unten;
    case TFassvertikal::PositionLinks:
        return TSeite::Links;
    case TFassvertikal::PositionRechts:
        return TSeite::Rechts;
    default:
        return TSeite::Oben;
    }
}

} // namespace

void TFassvertikal::SeiteLesen(const TGruppe& gruppe, const TRahmen& rahmen, TSeite seite,
                               bool innen) {
    const QString& bezeichnung = rahmen.Bezeichnung[seite];
    // Setting the box fires toggled, which runs MaterialWahl. Doing it first keeps that call from
    // overwriting the values set below.
    gruppe.Manuell->setChecked(IstManuelleBezeichnung(bezeichnung));
    // The row first: choosing it may fill the fields, which then take the side's values.
    gruppe.Liste->setCurrentRow(rahmen.Material[seite] - 1);
    gruppe.UWert->SetValue(rahmen.UWerte[seite]);
    gruppe.Material->setText(OhneManuellKennung(bezeichnung));
    gruppe.Material->setCursorPosition(0);
    // Inner sides are stored halved, so 0.025 m shows as 0.025 × 2000 = 50 mm, and an edge of 0.05
    // m as 50 mm too.
    gruppe.Breite->SetValue(rahmen.Rahmenbreite[seite] * (innen ? 2000.0 : 1000.0));
}

void TFassvertikal::FormShow() {
    if (FDatensatz == nullptr) {
        return;
    }
    // One side of one element: the edge group shows that side, scaled as inner when the side is
    // not on the border.
    if (m_iArt == ArtEinzeln) {
        if (FSelektiertesElement != nullptr) {
            const TSeite seite = SeiteVon(Randposition);
            SeiteLesen(Rand(), FSelektiertesElement->Rahmen, seite, !SeiteAmRand(seite));
        }
    } else if (const TElement* erstes = FDatensatz->GetElement(1, 1); erstes != nullptr) {
        const bool pfosten = m_iArt == ArtPfosten;
        SeiteLesen(Rand(), erstes->Rahmen, pfosten ? TSeite::Links : TSeite::Oben, false);
        SeiteLesen(Innen(), erstes->Rahmen, pfosten ? TSeite::Rechts : TSeite::Unten, true);
    }
    SetLabelsPictures();
    const bool tj = Methode() == MethodeUTJ;
    for (QLabel* marke : {lTJ1, lTJ2, lTJ3, lTJ4}) {
        marke->setVisible(tj);
    }
    // Under both TJ methods this forces the manual boxes on, after the values were read.
    ManuellBeiTJ();
    // Outside U(TJ), a group left without a designation gets the first table row and its values.
    if (Methode() != MethodeUTJ) {
        for (const TGruppe& gruppe : {Rand(), Innen()}) {
            if (gruppe.Material->text().isEmpty()) {
                gruppe.Liste->setCurrentRow(gruppe.Liste->count() > 0 ? 0 : -1);
                MaterialWahl(gruppe);
            }
        }
    }
}

void TFassvertikal::ManuellBeiTJ() {
    const int methode = Methode();
    // TJ methods: both boxes are checked and locked and the lists hidden, so values are always
    // typed.
    const bool tj = methode == MethodeUTJ || methode == MethodePsiTJ;
    for (const TGruppe& gruppe : {Rand(), Innen()}) {
        if (tj) {
            gruppe.Manuell->setChecked(true);
        }
        gruppe.Manuell->setEnabled(!tj);
        gruppe.Liste->setVisible(!tj);
    }
    if (!tj) {
        return;
    }
    TGlobalSettings& settings = GlobalSettings();
    // Only Psi(TJ) right after a new facade empties all four numbers and both designations. Any TJ
    // showing clears the flag, so this happens at most once per new facade.
    if (settings.NewFacadeRun && methode == MethodePsiTJ) {
        for (TNumericEdit* feld : {rUWertA, rUWertI, rBreiteAmm, rBreiteImm}) {
            feld->SetValue(0.0);
        }
        EmaterialA->clear();
        EmaterialI->clear();
    }
    settings.NewFacadeRun = false;
}

void TFassvertikal::BildLaden(QLabel* bild, const QString& datei) {
    // The folder setting and the file name are joined as they stand.
    const QString pfad = GlobalSettings().PictureFolder + datei;
    QPixmap pixmap;
    if (QFileInfo(pfad).isFile() && pixmap.load(pfad)) {
        bild->setPixmap(pixmap);
    }
    // An empty picture takes no room.
    bild->setVisible(!bild->pixmap().isNull());
}

void TFassvertikal::SetLabelsPictures() {
    // Single side: no pictures, the inner group hidden, and the edge group titled with the side's
    // name.
    if (m_iArt == ArtEinzeln) {
        Irand->clear();
        Iinnen->clear();
        Irand->setVisible(false);
        Iinnen->setVisible(false);
        gbInnenlage->setVisible(false);
        const bool riegel = Randposition == PositionOben || Randposition == PositionUnten;
        lPfostenRiegel->setText(Msg(riegel ? u"strRiegel" : u"strPfosten"));
        static const char16_t* const seiten[] = {u"strOben", u"strUnten", u"strLinks",
                                                 u"strRechts"};
        // The position is clamped so the index always stays within the four side names, ordered as
        // in SeiteVon.
        const int index = std::clamp(Randposition, PositionOben, PositionRechts) - 1;
        gbRandlage->setTitle(Msg(seiten[index]));
        ListBox1->setAccessibleName(gbRandlage->title());
        return;
    }
    const bool pfosten = m_iArt == ArtPfosten;
    gbInnenlage->setVisible(true);
    gbRandlage->setTitle(Msg(u"strRandlage"));
    gbInnenlage->setTitle(Msg(u"strInnenlage"));
    ListBox1->setAccessibleName(gbRandlage->title());
    ListBox2->setAccessibleName(gbInnenlage->title());
    lPfostenRiegel->setText(Msg(pfosten ? u"strPfosten" : u"strRiegel"));
    BildLaden(Irand,
              pfosten ? QStringLiteral("pfosten_rand.jpg") : QStringLiteral("riegel_rand.jpg"));
    BildLaden(Iinnen,
              pfosten ? QStringLiteral("pfosten_innen.jpg") : QStringLiteral("riegel_innen.jpg"));
}

// ----- OK -----

bool TFassvertikal::Verweigern(const QString& identifier, QWidget* feld) {
    TDialogSeam::ShowMessage(identifier, Msg(identifier), TMessageKind::Warning);
    feld->setFocus();
    return false;
}

bool TFassvertikal::GruppeGueltig(const TGruppe& gruppe) {
    // A U value of 0 passes; only negative values are refused.
    if (WertVon(gruppe.UWert) < 0.0) {
        return Verweigern(QStringLiteral("strWertGrosserNull"), gruppe.UWert);
    }
    const double breite = WertVon(gruppe.Breite);
    // The width must lie between 0 and 500 mm, both ends included.
    if (breite < 0.0 || breite > MaxBreiteMm) {
        return Verweigern(QStringLiteral("strWertRahmen"), gruppe.Breite);
    }
    // A designation of blanks only counts as empty.
    if (gruppe.Material->text().trimmed().isEmpty()) {
        return Verweigern(QStringLiteral("strBezeichnungEingeben"), gruppe.Material);
    }
    return true;
}

// The edge group is checked first, so its error is the one shown when both fail.
bool TFassvertikal::EingabenGueltig() {
    if (!GruppeGueltig(Rand())) {
        return false;
    }
    // One side of one element has no inner group: nothing hidden can stop the user.
    return m_iArt == ArtEinzeln || GruppeGueltig(Innen());
}

void TFassvertikal::SeiteSchreiben(const TGruppe& gruppe, TRahmen& rahmen, TSeite seite,
                                   bool halbiert) const {
    // Whatever the user typed, the stored designation carries the mark exactly once.
    const QString bezeichnung = OhneManuellKennung(gruppe.Material->text());
    // A manual designation is stored with one space and the marker, e.g. "Alu" becomes "Alu
    // (man)".
    rahmen.Bezeichnung[seite] = gruppe.Manuell->isChecked()
                                    ? bezeichnung + QStringLiteral(" ") + ManuellKennung
                                    : bezeichnung;
    rahmen.UWerte[seite] = WertVon(gruppe.UWert);
    // mm back to metres; inner sides are halved, so 50 mm becomes 0.025.
    rahmen.Rahmenbreite[seite] = WertVon(gruppe.Breite) / (halbiert ? 2000.0 : 1000.0);
    // The list row is stored 1-based; no row (-1) stores 0.
    rahmen.Material[seite] = gruppe.Liste->currentRow() + 1;
}

void TFassvertikal::Schreiben() {
    TFassadenSatz& satz = *FDatensatz;
    if (m_iArt == ArtEinzeln) {
        if (FSelektiertesElement != nullptr) {
            const TSeite seite = SeiteVon(Randposition);
            SeiteSchreiben(Rand(), FSelektiertesElement->Rahmen, seite, !SeiteAmRand(seite));
        }
        return;
    }
    const bool pfosten = m_iArt == ArtPfosten;
    const TSeite erste = pfosten ? TSeite::Links : TSeite::Oben;
    const TSeite letzte = pfosten ? TSeite::Rechts : TSeite::Unten;
    // Every element gets the inner values on both sides of the chosen direction, and edge values
    // overwrite them on the outer row or column. With three columns of posts, column 1 gets an
    // edge Links, column 3 an edge Rechts, column 2 inner only, and a single column gets edge on
    // both sides.
    for (int r = 1; r <= satz.AnzahlVertikal; ++r) {
        for (int c = 1; c <= satz.AnzahlHorizontal; ++c) {
            TElement* element = satz.GetElement(r, c);
            if (element == nullptr) {
                continue;
            }
            TRahmen& rahmen = element->Rahmen;
            SeiteSchreiben(Innen(), rahmen, erste, true);
            SeiteSchreiben(Innen(), rahmen, letzte, true);
            const int position = pfosten ? c : r;
            const int anzahl = pfosten ? satz.AnzahlHorizontal : satz.AnzahlVertikal;
            if (position == 1) {
                SeiteSchreiben(Rand(), rahmen, erste, false);
            }
            if (position == anzahl) {
                SeiteSchreiben(Rand(), rahmen, letzte, false);
            }
        }
    }
}

void TFassvertikal::BokClick() {
    // Without a record, OK does nothing and the dialog stays open.
    if (FDatensatz == nullptr || !EingabenGueltig()) {
        return;
    }
    try {
        Schreiben();
        // The print designation comes from the edge group without its marker, and the frame colour
        // is reset to 0.
        FDatensatz->DruckRahmen = OhneManuellKennung(EmaterialA->text());
        PictureColours().FrameColour = 0;
    } catch (const std::exception&) {
        return;
    }
    done(static_cast<int>(TModalResult::OK));
}

void TFassvertikal::BabortClick() {
    done(static_cast<int>(TModalResult::Abort));
}

void TFassvertikal::BzuruckClick() {
    // Back is a result of its own, so the assistant can return to its previous step.
    done(static_cast<int>(TModalResult::Back));
}

// Escape and the close button end the dialog like Abbrechen.
void TFassvertikal::reject() {
    BabortClick();
}

} // namespace vitrano
