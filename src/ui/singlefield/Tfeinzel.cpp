/*
 * Edits the frame and infill values of one facade element. Four side groups show frame name,
 * U-value, width, area, edge length and psi value, and a column beside them shows the picture,
 * infill U-value and spacer. SetFeld picks the cell, and FormShow, run when the application shows
 * the dialog, loads that element through Satztoform. OK writes the fields back to every checked
 * element of the record through Formtosatz. FMaxBreite keeps each side's width within the element
 * size minus the opposite side's width, and the record's calculation method decides which rows are
 * visible and how psi values are filled.
 */
#include "ui/singlefield/Tfeinzel.h"

#include "core/FassadenMethoden.h"
#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "refdata/PsiListen.h"
#include "refdata/Satzdaten.h"
#include "ui/common/Caption.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/Named.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/TabOrder.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <vector>

namespace vitrano {

namespace {

// Side length in pixels of the square element picture; BildAnzeigen scales the picture into the
// same box.
constexpr int BildBox = 130;
constexpr int MaterialBreite = 200;
constexpr int ZahlenBreite = 110;
// Psi value in W/mK used when nothing better is known: it is set on every side when the groups are
// built, for a manual spacer outside the TJ methods, and when the table lookup gives no positive
// value.
constexpr double PsiVorgabe = 0.2;

// Creates a numeric field with the given object name and number of decimals; eingabe decides
// whether the user may type into it, and is false for derived values such as area and edge length.
TNumericEdit* Zahlenfeld(QWidget* parent, const QString& name, int stellen, bool eingabe) {
    auto* feld = Benannt(new TNumericEdit(parent), name);
    feld->SetDecimals(stellen);
    feld->SetInput(eingabe);
    return feld;
}

QString Text(const QLineEdit* feld) {
    return feld->text();
}

} // namespace

// Pairs top with bottom and left with right for the width limits; Rechts, like any value the
// switch does not name, gives Links.
TSeite GegenSeite(TSeite seite) {
    switch (seite) {
    case TSeite::Oben:
        return TSeite::Unten;
    case TSeite::Unten:
        return TSeite::Oben;
    case TSeite::Links:
        return TSeite::Rechts;
    case TSeite::Rechts:
        break;
    }
    return TSeite::Links;
}

// The three objects are held by reference, so they must outlive the dialog.
Tfeinzel::Tfeinzel(TFassGlas& fassGlas, TFRfensterrahmen& fensterrahmen, TFRfensterPsi& fensterPsi,
                   QWidget* parent)
    : QDialog(parent)
    , FFassGlas(fassGlas)
    , FFensterrahmen(fensterrahmen)
    , FFensterPsi(fensterPsi) {
    setObjectName(QStringLiteral("feinzel"));
    setWindowTitle(QStringLiteral("Einzel"));
    BuildWidgets();
    // The sides, then the infill column beside them, then the buttons.
    SetTabOrder(
        {Seite(TSeite::Rechts).psi, Efuellung, SBfuellung, FNug, CBabstandhalter, OK, Babort});
    ConnectHandlers();
    UebersetzeForm(this);
    // The spacer list holds table names, not captions: filled after the translation. The
    // tables may have been loaded before this form was made; later loads refill the list.
    QStringList spacer = Satzdaten().Namen(TPsiTabelle::Abstandhalter);
    // The manual entry is appended last; Manuell and Satztoform treat the last index as manual.
    spacer << QStringLiteral("manuell");
    AbstandhalterFuellen(spacer);
    // Only the single-window spacer list refills this combo; changes to any other list are
    // ignored.
    connect(&PsiListen(), &TPsiListen::ListeGeaendert, this,
            [this](TPsiListen::TListe liste, const QStringList& eintraege) {
                if (liste == TPsiListen::TListe::AbstandhalterEinzelfenster) {
                    AbstandhalterFuellen(eintraege);
                }
            });
}

Tfeinzel::~Tfeinzel() = default;

// Widgets --------------------------------------------------------------------------------------

void Tfeinzel::BuildWidgets() {
    lUeberschrift =
        Benannt(new QLabel(QStringLiteral("Fassaden-Element bearbeiten"), this), "lUeberschrift");
    QFont fett = lUeberschrift->font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    lUeberschrift->setFont(fett);

    // Top and bottom go in the first row, left and right in the second.
    auto* seiten = new QGridLayout;
    seiten->addWidget(BuildSeite(TSeite::Oben, QStringLiteral("Oben"), QStringLiteral("O"),
                                 QStringLiteral("oben"), QStringLiteral("psio")),
                      0, 0);
    seiten->addWidget(BuildSeite(TSeite::Unten, QStringLiteral("Unten"), QStringLiteral("U"),
                                 QStringLiteral("unten"), QStringLiteral("psiu")),
                      0, 1);
    seiten->addWidget(BuildSeite(TSeite::Links, QStringLiteral("Links"), QStringLiteral("L"),
                                 QStringLiteral("links"), QStringLiteral("psil")),
                      1, 0);
    seiten->addWidget(BuildSeite(TSeite::Rechts, QStringLiteral("Rechts"), QStringLiteral("R"),
                                 QStringLiteral("rechts"), QStringLiteral("psir")),
                      1, 1);

    lHinweisBreite = Benannt(new QLabel(QStringLiteral("** Achtung! Bei nicht außen liegenden "
                                                       "Profilen immer halbe Profilbreite "
                                                       "angeben!"),
                                        this),
                             "lHinweisBreite");
    lHinweisPsi = Benannt(new QLabel(QStringLiteral("** Achtung! Bei nicht außen liegenden "
                                                    "Profilen immer halben PSI-Wert angeben!"),
                                     this),
                          "lHinweisPsi");
    lVerschraubung = Benannt(new QLabel(this), "lVerschraubung");
    for (QLabel* hinweis : {lHinweisBreite, lHinweisPsi, lVerschraubung}) {
        hinweis->setWordWrap(true);
    }

    OK = Benannt(new QPushButton(QStringLiteral("&OK"), this), "OK");
    Babort = Benannt(new QPushButton(QStringLiteral("&Abbruch"), this), "Babort");
    OK->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(OK);
    knoepfe->addWidget(Babort);

    auto* mitte = new QHBoxLayout;
    mitte->addLayout(seiten, 1);
    // The infill column sits to the right of the side grid, which takes the spare width.
    mitte->addWidget(BuildFuellung());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lUeberschrift);
    layout->addLayout(mitte, 1);
    layout->addWidget(lHinweisBreite);
    layout->addWidget(lHinweisPsi);
    layout->addWidget(lVerschraubung);
    layout->addLayout(knoepfe);
}

QGroupBox* Tfeinzel::BuildSeite(TSeite seite, const QString& titel, const QString& kurz,
                                const QString& lang, const QString& psiName) {
    // Fields go into this side's slot of FSeiten, so the handlers and the loading code find them
    // by TSeite. The row lists collected below let AnsichtNachMethode hide whole rows per method.
    TSeitenFelder& f = Seite(seite);
    f.Gruppe = Benannt(new QGroupBox(titel, this), QStringLiteral("gb") + titel);
    auto* form = new QGridLayout(f.Gruppe);
    const auto zeile = [form](int nummer, QLabel* caption, QWidget* feld) {
        form->addWidget(caption, nummer, 0);
        form->addWidget(feld, nummer, 1);
    };

    f.txtMaterial = Benannt(new QLineEdit(f.Gruppe), QStringLiteral("txtMaterial") + kurz);
    f.txtMaterial->setReadOnly(true);
    f.txtMaterial->setMinimumWidth(MaterialBreite);
    f.SBmat = Benannt(new QPushButton(f.Gruppe), QStringLiteral("SBmat") + titel);
    f.SBmat->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    f.SBmat->setToolTip(QStringLiteral("Rahmen bearbeiten"));
    f.SBmat->setAccessibleName(QStringLiteral("Rahmen bearbeiten"));
    // Without auto-default, a focused browse button does not take Enter away from OK.
    f.SBmat->setAutoDefault(false);
    QLabel* rahmen =
        CaptionFor(f.txtMaterial, QStringLiteral("Rahmen"), QStringLiteral("lRahmen") + kurz);
    zeile(0, rahmen, f.txtMaterial);
    form->addWidget(f.SBmat, 0, 2);
    f.RahmenZeile = {rahmen, f.txtMaterial, f.SBmat};

    // U-value and width are editable with two decimals; area and edge length below are read-only
    // results with three.
    f.uwert = Zahlenfeld(f.Gruppe, QStringLiteral("uwertrahmen") + lang, 2, true);
    f.breiteMM =
        Zahlenfeld(f.Gruppe, QStringLiteral("Rahmenbreite") + lang + QStringLiteral("MM"), 2, true);
    QLabel* uwert = CaptionFor(f.uwert, QStringLiteral("U-Wert Rahmen (W/m²K) *"),
                               QStringLiteral("lUwert") + kurz);
    QLabel* breite = CaptionFor(f.breiteMM, QStringLiteral("Rahmenbreite (mm) **"),
                                QStringLiteral("lBreite") + kurz);
    zeile(1, uwert, f.uwert);
    zeile(2, breite, f.breiteMM);
    f.lTJRahmen =
        Benannt(new QLabel(QStringLiteral("(TJ)"), f.Gruppe), QStringLiteral("lTJ") + kurz);
    form->addWidget(f.lTJRahmen, 1, 2, 2, 1);
    f.UZeilen = {uwert, f.uwert, breite, f.breiteMM};

    f.flaeche = Zahlenfeld(f.Gruppe, QStringLiteral("flacherahmen") + lang, 3, false);
    f.laenge = Zahlenfeld(f.Gruppe, QStringLiteral("langekante") + lang, 3, false);
    zeile(3,
          CaptionFor(f.flaeche, QStringLiteral("Fläche Rahmen (m²)"),
                     QStringLiteral("lFlaeche") + kurz),
          f.flaeche);
    zeile(4,
          CaptionFor(f.laenge, QStringLiteral("Länge Kante (m)"), QStringLiteral("lLaenge") + kurz),
          f.laenge);

    // The psi field starts read-only with the default value; PsiEingabeSetzen and SonderAnzeigen
    // open it for input.
    f.psi = Zahlenfeld(f.Gruppe, psiName, 3, false);
    f.psi->SetValue(PsiVorgabe);
    QLabel* psi =
        CaptionFor(f.psi, QStringLiteral("PSI - Wert (W/mK)"), QStringLiteral("lPsi") + kurz);
    zeile(5, psi, f.psi);
    f.Lpsi = Benannt(new QLabel(f.Gruppe), QStringLiteral("L") + psiName);
    f.Lpsi->setWordWrap(true);
    // Lpsi spans all three columns under the psi row; SonderAnzeigen fills it with the caption for
    // the joint the psi value belongs to.
    form->addWidget(f.Lpsi, 6, 0, 1, 3);
    f.lTJPsi =
        Benannt(new QLabel(QStringLiteral("(TJ) **"), f.Gruppe), QStringLiteral("lTJpsi") + kurz);
    form->addWidget(f.lTJPsi, 5, 2);
    f.PsiZeilen = {psi, f.psi};

    for (TNumericEdit* feld : {f.uwert, f.breiteMM, f.flaeche, f.laenge, f.psi}) {
        feld->setMaximumWidth(ZahlenBreite);
    }
    form->setColumnStretch(1, 1);
    // Stretch below the last row keeps the rows at the top of the group.
    form->setRowStretch(7, 1);
    return f.Gruppe;
}

QWidget* Tfeinzel::BuildFuellung() {
    auto* spalte = new QWidget(this);
    auto* layout = new QVBoxLayout(spalte);
    layout->setContentsMargins(0, 0, 0, 0);
    imuster = Benannt(new QLabel(spalte), "imuster");
    imuster->setFixedSize(BildBox, BildBox);
    imuster->setAlignment(Qt::AlignCenter);
    imuster->setAccessibleName(QStringLiteral("Element"));
    lSonder = Benannt(new QLabel(spalte), "lSonder");

    Efuellung = Benannt(new QLineEdit(spalte), "Efuellung");
    Efuellung->setReadOnly(true);
    SBfuellung = Benannt(new QPushButton(spalte), "SBfuellung");
    SBfuellung->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SBfuellung->setToolTip(QStringLiteral("Füllung bearbeiten"));
    SBfuellung->setAccessibleName(QStringLiteral("Füllung bearbeiten"));
    SBfuellung->setAutoDefault(false);
    auto* fuellung = new QHBoxLayout;
    fuellung->addWidget(Efuellung, 1);
    fuellung->addWidget(SBfuellung);

    FNug = Zahlenfeld(spalte, QStringLiteral("FNug"), 2, false);
    pAbstandhalter = Benannt(new QWidget(spalte), "pAbstandhalter");
    CBabstandhalter = Benannt(new QComboBox(pAbstandhalter), "CBabstandhalter");
    auto* abstand = new QVBoxLayout(pAbstandhalter);
    abstand->setContentsMargins(0, 0, 0, 0);
    abstand->addWidget(CaptionFor(CBabstandhalter, QStringLiteral("Abstandhalter"),
                                  QStringLiteral("lAbstandhalter")));
    abstand->addWidget(CBabstandhalter);

    layout->addWidget(imuster, 0, Qt::AlignHCenter);
    layout->addWidget(lSonder);
    layout->addWidget(
        CaptionFor(Efuellung, QStringLiteral("Füllung"), QStringLiteral("lFuellung")));
    layout->addLayout(fuellung);
    layout->addWidget(
        CaptionFor(FNug, QStringLiteral("U-Wert Füllung (W/m²K)"), QStringLiteral("lUgFuellung")));
    layout->addWidget(FNug);
    layout->addWidget(pAbstandhalter);
    layout->addStretch();
    spalte->setMinimumWidth(200);
    return spalte;
}

void Tfeinzel::ConnectHandlers() {
    // Each lambda captures its side, so one pair of handlers serves all four groups.
    for (TSeite seite : AlleSeiten) {
        TSeitenFelder& f = Seite(seite);
        connect(f.SBmat, &QPushButton::clicked, this, [this, seite] { SBmatClick(seite); });
        // Typing moves the opposite side's limit at once; the finished value is clamped in
        // BreiteFertig.
        connect(f.breiteMM, &QLineEdit::textEdited, this,
                [this, seite](const QString& text) { BreiteGetippt(seite, text); });
        connect(f.breiteMM, &TNumericEdit::valueChanged, this,
                [this, seite] { BreiteFertig(seite); });
        for (TNumericEdit* feld : {f.uwert, f.psi}) {
            // Any edited U-value or psi value marks the form as changed, which Formtosatz turns
            // into manual drawing.
            connect(feld, &TNumericEdit::valueChanged, this, [this] { FGeaendert = true; });
        }
    }
    // activated fires only on a user's choice, so setting the index while loading does not look up
    // psi values again.
    connect(CBabstandhalter, &QComboBox::activated, this, [this] { CBabstandhalterChange(); });
    connect(SBfuellung, &QPushButton::clicked, this, &Tfeinzel::SBfuellungClick);
    connect(OK, &QPushButton::clicked, this, &Tfeinzel::OKClick);
    connect(Babort, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(TModalResult::Abort)); });
}

void Tfeinzel::AbstandhalterFuellen(const QStringList& eintraege) {
    // Blocks the combo's signals so that clearing and refilling emit no index changes.
    const QSignalBlocker sperre(CBabstandhalter);
    CBabstandhalter->clear();
    CBabstandhalter->addItems(eintraege);
}

// Loading --------------------------------------------------------------------------------------

void Tfeinzel::SetFeld(int zeile, int spalte) {
    FZeile = zeile;
    FSpalte = spalte;
}

// Null without a record; otherwise the record's element at the cell set by SetFeld.
TElement* Tfeinzel::Element() const {
    return FDatensatz != nullptr ? FDatensatz->GetElement(FZeile, FSpalte) : nullptr;
}

// Manual means the last entry, the one the constructor appends, is selected; an empty list is
// never manual.
bool Tfeinzel::Manuell() const {
    return CBabstandhalter->count() > 0 &&
           CBabstandhalter->currentIndex() == CBabstandhalter->count() - 1;
}

// Returns the size in mm that a side's width must fit into: top and bottom widths run across the
// height, left and right across the width. For example, an element 1.2 m high gives 1200 for Oben
// and Unten; no element gives 0.
double Tfeinzel::Masz(TSeite seite) const {
    const TElement* element = Element();
    if (element == nullptr) {
        return 0.0;
    }
    const bool waagerecht = seite == TSeite::Oben || seite == TSeite::Unten;
    return (waagerecht ? element->Hoehe() : element->Breite()) * 1000.0;
}

void Tfeinzel::Satztoform() {
    TElement* element = Element();
    if (element == nullptr) {
        return;
    }
    FLaden = true;
    // Marks the shown element as checked, so Formtosatz writes to it and FormShow's count includes
    // it.
    element->Checked = true;
    BreitengrenzenSetzen(*element);
    SeitenAusSatz(*element);
    Efuellung->setText(element->Fuellung.Bezeichnung);
    FNug->SetValue(element->Fuellung.UWert);
    const int abstand = element->Rahmen.Abstandshalter;
    const int letzte = CBabstandhalter->count() - 1;
    // The record's spacer number is 1-based; 0 or a number past the table entries selects the
    // last, manual entry. For example, 3 with five entries gives index 2, and 0 gives index 4.
    CBabstandhalter->setCurrentIndex(abstand > 0 && abstand <= letzte ? abstand - 1 : letzte);
    BildAnzeigen(*element);
    SonderAnzeigen(*element);
    FLaden = false;
}

// Each side may take the element size minus the opposite side's stored width. For example, a
// height of 1.5 m and a bottom width of 0.08 m give Oben 1500 − 80 = 1420 mm.
void Tfeinzel::BreitengrenzenSetzen(const TElement& element) {
    for (TSeite seite : AlleSeiten) {
        FMaxBreite[Index(seite)] =
            Masz(seite) - element.Rahmen.Rahmenbreite[GegenSeite(seite)] * 1000.0;
    }
}

void Tfeinzel::SeitenAusSatz(const TElement& element) {
    const TRahmen& rahmen = element.Rahmen;
    for (TSeite seite : AlleSeiten) {
        TSeitenFelder& f = Seite(seite);
        f.txtMaterial->setText(rahmen.Bezeichnung[seite]);
        // Shows the start of a long frame name; the tooltip carries the whole name.
        f.txtMaterial->setCursorPosition(0);
        f.txtMaterial->setToolTip(rahmen.Bezeichnung[seite]);
        f.uwert->SetValue(rahmen.UWerte[seite]);
        // Widths are stored in metres and edited in millimetres.
        f.breiteMM->SetValue(rahmen.Rahmenbreite[seite] * 1000.0);
        f.flaeche->SetValue(rahmen.FLaeche[seite]);
        f.laenge->SetValue(rahmen.LaengeAussen[seite]);
        f.psi->SetValue(rahmen.PSIInnen[seite]);
    }
}

void Tfeinzel::BildAnzeigen(TElement& element) {
    // The picture is generated on first use from the record's method and then taken from FBild.
    if (element.FBild.isNull() && FDatensatz != nullptr) {
        element.BildGenerieren(FDatensatz->Fenstertyp);
    }
    if (element.FBild.isNull()) {
        imuster->clear();
        return;
    }
    // Scaled into the square box, keeping its aspect ratio.
    imuster->setPixmap(
        QPixmap::fromImage(element.FBild)
            .scaled(BildBox, BildBox, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// An inserted element shows its caption in place of the infill name, has no spacer, and takes its
// psi values from the user.
void Tfeinzel::SonderAnzeigen(const TElement& element) {
    const bool sonder = element.Sonderbauteil;
    lSonder->setText(sonder ? Msg(u"strEinsatzElement") : QString());
    if (sonder) {
        Efuellung->setText(Msg(u"strEinsatzElement"));
    }
    CBabstandhalter->setEnabled(!sonder);
    const QString unterschrift = Msg(sonder ? u"strPsiEinsatzelement" : u"strPsiGlasrandverbund");
    for (TSeite seite : AlleSeiten) {
        Seite(seite).Lpsi->setText(unterschrift);
        // The joint to an inserted window has no spacer to look its psi value up with.
        if (sonder) {
            Seite(seite).psi->SetInput(true);
        }
    }
    // Psi values show in red for an inserted element, or under the component method when the
    // infill name contains (man). FDatensatz is not checked here; the only caller, Satztoform,
    // gets here after Element() found an element, which needs a record.
    PsiFarbe(sonder || (FDatensatz->Fenstertyp == Komponentenmethode &&
                        element.Fuellung.Bezeichnung.contains(u"(man)")));
}

void Tfeinzel::PsiFarbe(bool rot) {
    for (TSeite seite : AlleSeiten) {
        TNumericEdit* psi = Seite(seite).psi;
        QPalette farben = psi->palette();
        // Otherwise the dialog's own text color is restored.
        farben.setColor(QPalette::Text, rot ? QColor(Qt::red) : palette().color(QPalette::Text));
        psi->setPalette(farben);
    }
}

// Width limits ---------------------------------------------------------------------------------

void Tfeinzel::BreiteGetippt(TSeite seite, const QString& text) {
    // While the user types, the opposite side's limit follows the typed width; text that does not
    // parse leaves the limits unchanged.
    const std::optional<double> wert = Seite(seite).breiteMM->Parse(text);
    if (wert) {
        FMaxBreite[Index(GegenSeite(seite))] = Masz(seite) - *wert;
    }
}

void Tfeinzel::BreiteFertig(TSeite seite) {
    TNumericEdit* feld = Seite(seite).breiteMM;
    // A negative limit, when the opposite side already fills the element, becomes 0. For example,
    // a limit of 1420 with 1500 typed sets the field to 1420, and the opposite limit becomes 1500
    // − 1420 = 80.
    const double maximum = std::max(FMaxBreite[Index(seite)], 0.0);
    const double wert = std::clamp(feld->Value(), 0.0, maximum);
    if (wert != feld->Value()) {
        feld->SetValue(wert);
    }
    FMaxBreite[Index(GegenSeite(seite))] = Masz(seite) - feld->Value();
    FGeaendert = true;
}

// Showing --------------------------------------------------------------------------------------

void Tfeinzel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show requested by the application reloads the record; a show from the window system,
    // such as restoring a minimized window, keeps the fields as edited.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void Tfeinzel::FormShow() {
    if (FDatensatz == nullptr) {
        return;
    }
    Satztoform();
    // With more than one checked element the dialog edits them together, so the title names no
    // cell.
    if (FDatensatz->Elemente.CountChecked() > 1) {
        setWindowTitle(Msg(u"strElementBearbeiten"));
    } else {
        setWindowTitle(QStringLiteral("Element  %1, %2").arg(FZeile).arg(FSpalte));
    }
    // The psi values stay the record's: only a spacer the user chooses looks them up again.
    if (const TElement* element = Element(); element != nullptr && !element->Sonderbauteil) {
        PsiEingabeSetzen(Manuell());
    }
    VerschraubungHinweis();
    AnsichtNachMethode();
    // Cleared last, so only edits made after the dialog appears count as changes.
    FGeaendert = false;
}

void Tfeinzel::VerschraubungHinweis() {
    // A surcharge of 0 or less means the screw fixings are not taken into account; under the
    // component method the hint shows the surcharge itself, with two decimals in the user's
    // locale.
    const double deltaU = FDatensatz->VerschraubungDeltaU;
    QStringList zeilen;
    if (deltaU <= 0.0) {
        zeilen << Uebersetzt(
            QStringLiteral("* Die Verschraubung der Fassadenprofile wird nicht berücksichtigt."));
    } else if (FDatensatz->Fenstertyp == Komponentenmethode) {
        zeilen << Uebersetzt(QStringLiteral("* Die Verschraubung der Fassadenprofile"))
               << Uebersetzt(QStringLiteral("wird mit einem pauschalen Aufschlag von"))
               << QStringLiteral("dUf = ") + QLocale().toString(deltaU, 'f', 2) +
                      QStringLiteral(" W/m²K")
               << Uebersetzt(QStringLiteral("berücksichtigt."));
    } else {
        zeilen << Uebersetzt(
            QStringLiteral("* Die Verschraubung der Fassadenprofile wird berücksichtigt."));
    }
    lVerschraubung->setText(zeilen.join(QLatin1Char('\n')));
}

// UTJ hides the psi and frame rows and marks the U rows with TJ; PsiTJ hides the U rows, marks psi
// with TJ and shows the psi hint in place of the width hint. Both methods hide the spacer and the
// psi caption.
void Tfeinzel::AnsichtNachMethode() {
    const int methode = FDatensatz->Fenstertyp;
    const bool utj = methode == MethodeUTJ;
    const bool psitj = methode == MethodePsiTJ;
    const auto zeige = [](const std::vector<QWidget*>& widgets, bool sichtbar) {
        for (QWidget* widget : widgets) {
            widget->setVisible(sichtbar);
        }
    };
    for (TSeite seite : AlleSeiten) {
        TSeitenFelder& f = Seite(seite);
        zeige(f.PsiZeilen, !utj);
        zeige(f.RahmenZeile, !utj);
        f.lTJRahmen->setVisible(utj);
        zeige(f.UZeilen, !psitj);
        f.lTJPsi->setVisible(psitj);
        f.Lpsi->setVisible(!psitj && !utj);
    }
    pAbstandhalter->setVisible(!utj && !psitj);
    lHinweisBreite->setVisible(!psitj);
    lHinweisPsi->setVisible(psitj);
}

// Spacer ---------------------------------------------------------------------------------------

void Tfeinzel::CBabstandhalterChange() {
    if (FDatensatz == nullptr) {
        return;
    }
    // For each side: a table spacer looks psi up again; a manual spacer sets 0 under UTJ, keeps
    // the value under PsiTJ, and sets the 0.2 default under any other method.
    const bool manuell = Manuell();
    const int methode = FDatensatz->Fenstertyp;
    PsiEingabeSetzen(manuell);
    for (TSeite seite : AlleSeiten) {
        TNumericEdit* psi = Seite(seite).psi;
        if (!manuell) {
            PsiAusTabelle(seite);
        } else if (methode == MethodeUTJ) {
            psi->SetValue(0.0);
        } else if (methode != MethodePsiTJ) {
            psi->SetValue(PsiVorgabe);
        }
    }
    FGeaendert = true;
}

void Tfeinzel::PsiEingabeSetzen(bool manuell) {
    for (TSeite seite : AlleSeiten) {
        Seite(seite).psi->SetInput(manuell);
    }
}

void Tfeinzel::PsiAusTabelle(TSeite seite) {
    const TElement* element = Element();
    if (element == nullptr || Manuell()) {
        return;
    }
    TSeitenFelder& f = Seite(seite);
    // The spacer number is the index plus one, matching what Formtosatz stores. The lookup uses
    // the side's frame material, its current U-value field and the infill U-value.
    const double psi = Satzdaten().PsiRahmenGlas(element->Rahmen.Material[seite],
                                                 CBabstandhalter->currentIndex() + 1,
                                                 f.uwert->Value(), FNug->Value());
    // A result of 0 or less falls back to the default.
    f.psi->SetValue(psi > 0.0 ? psi : PsiVorgabe);
}

// OK -------------------------------------------------------------------------------------------

void Tfeinzel::OKClick() {
    try {
        Formtosatz();
    } catch (const std::exception&) {
        // What was written stays; the editor's undo copy holds the state before.
    }
    // Closes with OK even when writing the record failed.
    done(static_cast<int>(TModalResult::OK));
}

// Writes the fields to every checked element, so a multi-element edit gives all of them the same
// per-side U-value, psi value and width; area and edge length are not written back.
void Tfeinzel::Formtosatz() {
    if (FDatensatz == nullptr) {
        return;
    }
    // A manual spacer is stored as 0, as everywhere else in the record.
    const int abstand = Manuell() ? 0 : CBabstandhalter->currentIndex() + 1;
    for (TElement& element : FDatensatz->Elemente) {
        if (!element.Checked) {
            continue;
        }
        TRahmen& rahmen = element.Rahmen;
        // A special element has no spacer, and its infill field shows a caption, not a name.
        if (!element.Sonderbauteil) {
            rahmen.Abstandshalter = abstand;
            element.Fuellung.Bezeichnung = Text(Efuellung);
        }
        for (TSeite seite : AlleSeiten) {
            const TSeitenFelder& f = FSeiten[Index(seite)];
            rahmen.PSIInnen[seite] = f.psi->Value();
            rahmen.UWerte[seite] = f.uwert->Value();
            // Converts millimetres back to metres.
            rahmen.Rahmenbreite[seite] = f.breiteMM->Value() / 1000.0;
        }
        // After a user change the element is drawn from its own values: manual drawing is switched
        // on, and row, column and element drawing are switched off.
        if (FGeaendert) {
            element.ManuellZeichnen = true;
            element.ZeileZeichnen = false;
            element.SpalteZeichnen = false;
            element.ElementZeichnen = false;
        }
    }
}

} // namespace vitrano
