/*
 * Dialog that moves the border between two neighbouring marked elements: one size grows by as much
 * as the other shrinks, so their sum stays fixed. SetDatensatz checks that exactly two elements
 * are marked and lie side by side or one above the other. It then copies them into ele_1 and ele_2
 * and shows only the width rows or only the height rows. Buttons and typed values change only
 * these copies and redraw the preview. OK writes the copies into the record, or applies both sizes
 * to the whole columns or rows, and then recalculates. Every close hides the rows, resets the
 * preview and unmarks every element.
 */
#include "ui/editor/TFRskalieren.h"

#include "core/FassadenSatz.h"
#include "core/FeldGeometrie.h"
#include "l10n/FRStringResource.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

namespace vitrano {

namespace {

// The size change per button press, in metres.
constexpr double Schritt = 0.01;
// A button does not shrink a field below this; typed sizes keep this distance from 0 and from
// the sum of both.
constexpr double SchrumpfGrenze = 0.02;
// The smallest size a typed value may give either field, and the distance it must keep from the
// pair's sum.
constexpr double Mindestgroesse = 0.01;
// Sizes are kept to the micrometre, so that steps of 0.01 m add up without drift.
double Gerundet(double meter) {
    // Example: 0.1 + 0.2 gives 0.30000000000000004 in double arithmetic and 0.3 after this
    // rounding.
    return std::round(meter * 1e6) / 1e6;
}

// The stock picture of the previews: a frame around a pane, stretched to the preview's size.
QPixmap VorschauBild() {
    // A square of VorschauGroesse pixels with a grey margin of 8 pixels, a light pane inside and a
    // dark one-pixel border; label scaling stretches it to each field's size.
    QPixmap bild(TFRskalieren::VorschauGroesse, TFRskalieren::VorschauGroesse);
    bild.fill(QColor(128, 128, 128));
    QPainter maler(&bild);
    maler.fillRect(bild.rect().adjusted(8, 8, -8, -8), QColor(190, 225, 245));
    maler.setPen(QColor(64, 64, 64));
    maler.drawRect(bild.rect().adjusted(0, 0, -1, -1));
    return bild;
}

TNumericEdit* Groessenfeld(QWidget* parent, const char* name) {
    auto* feld = new TNumericEdit(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->SetDecimals(3);
    // Wide enough for five integer digits and three decimals, plus room for the frame.
    feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")) + 16);
    return feld;
}

} // namespace

TFRskalieren::TFRskalieren(QWidget* parent)
    : QDialog(parent)
    , FNbreite1(Groessenfeld(this, "FNbreite1"))
    , FNbreite2(Groessenfeld(this, "FNbreite2"))
    , FNhohe1(Groessenfeld(this, "FNhohe1"))
    , FNhohe2(Groessenfeld(this, "FNhohe2"))
    , FNbreiteGes(Groessenfeld(this, "FNbreiteGes")) {
    setObjectName(QStringLiteral("FRskalieren"));
    setWindowTitle(QStringLiteral("Verschieben"));
    // The total is fixed for the pair, so it is shown but can be neither typed into nor reached by
    // Tab.
    FNbreiteGes->SetInput(false);
    FNbreiteGes->setFocusPolicy(Qt::NoFocus);

    gbUebernehmen = new QGroupBox(QStringLiteral("Übernehmen für"), this);
    gbUebernehmen->setObjectName(QStringLiteral("gbUebernehmen"));
    rbtnGewaehlt = new QRadioButton(QStringLiteral("&gewählte Elemente"), gbUebernehmen);
    rbtnGewaehlt->setObjectName(QStringLiteral("rbtnGewaehlt"));
    rbtnGewaehlt->setChecked(true);
    rbtnReiheSpalte = new QRadioButton(QStringLiteral("komplette Reihe / Spalte"), gbUebernehmen);
    rbtnReiheSpalte->setObjectName(QStringLiteral("rbtnReiheSpalte"));
    auto* auswahl = new QVBoxLayout(gbUebernehmen);
    auswahl->addWidget(rbtnGewaehlt);
    auswahl->addWidget(rbtnReiheSpalte);

    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(OKBtn);
    knoepfe->addWidget(CancelBtn);

    auto* oben = new QHBoxLayout;
    oben->addWidget(BuildFelder(), 1);
    oben->addWidget(BuildVorschau(), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addWidget(gbUebernehmen);
    layout->addLayout(knoepfe);
    Verbinden();
    GroessenSichtbar(false, false);
    UebersetzeForm(this);
}

QPushButton* TFRskalieren::Knopf(const char* name, const QString& text, const QString& hinweis) {
    auto* knopf = new QPushButton(text, this);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setToolTip(hinweis);
    knopf->setAutoDefault(false);
    // A step of the field beside it, which the keyboard types directly: the Tab key passes by.
    knopf->setFocusPolicy(Qt::NoFocus);
    // A fixed narrow width, from the text width of two letters plus a margin, so all eight buttons
    // match.
    knopf->setFixedWidth(knopf->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
    return knopf;
}

QWidget* TFRskalieren::BuildFelder() {
    auto* felder = new QWidget(this);
    felder->setObjectName(QStringLiteral("pnlFelder"));
    const QString weniger = QStringLiteral("0,01 m weniger");
    const QString mehr = QStringLiteral("0,01 m mehr");
    btnMinus1 = Knopf("btnMinus1", QStringLiteral("−"), weniger);
    btnPlus1 = Knopf("btnPlus1", QStringLiteral("+"), mehr);
    btnMinus2 = Knopf("btnMinus2", QStringLiteral("−"), weniger);
    btnPlus2 = Knopf("btnPlus2", QStringLiteral("+"), mehr);
    btnMinus3 = Knopf("btnMinus3", QStringLiteral("−"), weniger);
    btnPlus3 = Knopf("btnPlus3", QStringLiteral("+"), mehr);
    btnMinus4 = Knopf("btnMinus4", QStringLiteral("−"), weniger);
    btnPlus4 = Knopf("btnPlus4", QStringLiteral("+"), mehr);
    auto* grid = new QGridLayout(felder);
    grid->setContentsMargins(0, 0, 0, 0);
    struct TZeile {
        TNumericEdit* Feld;
        const char* Name;
        QString Text;
        QPushButton* Minus;
        QPushButton* Plus;
    };
    const TZeile zeilen[] = {
        {FNbreite1, "LFNbreite1", QStringLiteral("Element &Links (m)"), btnMinus1, btnPlus1},
        {FNbreite2, "LFNbreite2", QStringLiteral("Element &Rechts (m)"), btnMinus2, btnPlus2},
        {FNhohe1, "LFNhohe1", QStringLiteral("Element O&ben (m)"), btnMinus3, btnPlus3},
        {FNhohe2, "LFNhohe2", QStringLiteral("Element &Unten (m)"), btnMinus4, btnPlus4},
    };
    int zeile = 0;
    for (const TZeile& z : zeilen) {
        // CaptionFor gives each caption the object name from the table; GroessenSichtbar later
        // finds the captions by these names.
        grid->addWidget(CaptionFor(z.Feld, z.Text, QString::fromLatin1(z.Name)), zeile, 0);
        grid->addWidget(z.Minus, zeile, 1);
        grid->addWidget(z.Feld, zeile, 2);
        grid->addWidget(z.Plus, zeile, 3);
        ++zeile;
    }
    lblGesamt =
        CaptionFor(FNbreiteGes, QStringLiteral("Gesamtbreite"), QStringLiteral("lblGesamt"));
    grid->addWidget(lblGesamt, zeile, 0);
    grid->addWidget(FNbreiteGes, zeile, 2);
    // A stretch row below the fields keeps them packed at the top when the preview is taller.
    grid->setRowStretch(zeile + 1, 1);
    return felder;
}

QWidget* TFRskalieren::BuildVorschau() {
    pnlVorschau = new QWidget(this);
    pnlVorschau->setObjectName(QStringLiteral("pnlVorschau"));
    // The panel has a fixed size, and VorschauZeichnen places both labels inside it around its
    // centre.
    pnlVorschau->setFixedSize(PanelGroesse, PanelGroesse);
    const QPixmap bild = VorschauBild();
    // Until a pair is set, both labels sit at rest size in the top left corner, one on top of the
    // other.
    for (QLabel** vorschau : {&e1, &e2}) {
        *vorschau = new QLabel(pnlVorschau);
        (*vorschau)->setPixmap(bild);
        (*vorschau)->setScaledContents(true);
        (*vorschau)->setGeometry(0, 0, VorschauGroesse, VorschauGroesse);
    }
    e1->setObjectName(QStringLiteral("e1"));
    e2->setObjectName(QStringLiteral("e2"));
    return pnlVorschau;
}

void TFRskalieren::Verbinden() {
    // Each button passes its step and a handler name to Verschieben; the name appears only in the
    // error message from Geschuetzt.
    const auto knopf = [this](QPushButton* b, double schritt, const char* handler) {
        connect(b, &QPushButton::clicked, this,
                [this, schritt, handler] { Verschieben(schritt, handler); });
    };
    // The first field of the pair (left or upper) grows by a positive step.
    knopf(btnMinus1, -Schritt, "btnMinus1Click");
    knopf(btnPlus2, -Schritt, "btnPlus2Click");
    knopf(btnPlus1, Schritt, "btnPlus1Click");
    knopf(btnMinus2, Schritt, "btnMinus1Click");
    knopf(btnMinus3, -Schritt, "btnMinus3Click");
    knopf(btnPlus4, -Schritt, "btnPlus4Click");
    knopf(btnPlus3, Schritt, "btnPlus3Click");
    knopf(btnMinus4, Schritt, "btnMinus4Click");
    // A typed value takes effect when the field reports valueChanged, and it moves the border to
    // match.
    for (TNumericEdit* feld : {FNbreite1, FNbreite2}) {
        connect(feld, &TNumericEdit::valueChanged, this,
                [this, feld] { FeldVerlassen(feld, "FNbreite1Exit"); });
    }
    for (TNumericEdit* feld : {FNhohe1, FNhohe2}) {
        connect(feld, &TNumericEdit::valueChanged, this,
                [this, feld] { FeldVerlassen(feld, "FNhohe1Exit"); });
    }
    connect(OKBtn, &QPushButton::clicked, this, &TFRskalieren::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this,
            [this] { done(static_cast<int>(TModalResult::Cancel)); });
}

void TFRskalieren::GroessenSichtbar(bool horizontal, bool vertikal) {
    for (QWidget* w : {static_cast<QWidget*>(FNbreite1), static_cast<QWidget*>(FNbreite2),
                       static_cast<QWidget*>(btnMinus1), static_cast<QWidget*>(btnPlus1),
                       static_cast<QWidget*>(btnMinus2), static_cast<QWidget*>(btnPlus2),
                       findChild<QWidget*>(QStringLiteral("LFNbreite1")),
                       findChild<QWidget*>(QStringLiteral("LFNbreite2"))}) {
        // The captions are looked up by the object names given in BuildFelder.
        w->setVisible(horizontal);
    }
    for (QWidget* w : {static_cast<QWidget*>(FNhohe1), static_cast<QWidget*>(FNhohe2),
                       static_cast<QWidget*>(btnMinus3), static_cast<QWidget*>(btnPlus3),
                       static_cast<QWidget*>(btnMinus4), static_cast<QWidget*>(btnPlus4),
                       findChild<QWidget*>(QStringLiteral("LFNhohe1")),
                       findChild<QWidget*>(QStringLiteral("LFNhohe2"))}) {
        w->setVisible(vertikal);
    }
    // The two preview pictures are the two fields; they take the names of their captions.
    const auto name = [this](const char* caption) {
        const auto* label = findChild<QLabel*>(QString::fromLatin1(caption));
        // The accelerator mark is removed: "Element &Links (m)" becomes "Element Links (m)".
        return label != nullptr ? QString(label->text()).remove(u'&') : QString();
    };
    // When both flags are false, as after done, the pictures are named after the width captions.
    e1->setAccessibleName(name(vertikal ? "LFNhohe1" : "LFNbreite1"));
    e2->setAccessibleName(name(vertikal ? "LFNhohe2" : "LFNbreite2"));
}

// Preparing ------------------------------------------------------------------------------------

bool TFRskalieren::SetDatensatz(TFassadenSatz* satz) {
    // Hiding both pairs first means a refused pair leaves no rows showing from an earlier one.
    FDatensatz = satz;
    GroessenSichtbar(false, false);
    // A record without an element at the first place is refused without a message.
    if (satz == nullptr || satz->GetElement(1, 1) == nullptr) {
        return false;
    }
    TElementListe markiert = satz->Elemente.GetCheckedElements();
    // Anything other than exactly two marked elements is refused quietly, and the caller gets
    // false.
    if (markiert.Count() != 2) {
        return false;
    }
    FElementOld1 = markiert.Get(0);
    FElementOld2 = markiert.Get(1);
    // The dialog works on copies, so the marked elements keep their sizes until OK.
    ele_1.Assign(*FElementOld1);
    ele_2.Assign(*FElementOld2);
    // Each element's row and column are kept for applying sizes to whole rows or columns.
    el1_pos[0] = FElementOld1->FZeile;
    el1_pos[1] = FElementOld1->FSpalte;
    el2_pos[0] = FElementOld2->FZeile;
    el2_pos[1] = FElementOld2->FSpalte;
    // PaarAnordnung decides the direction: side by side edits widths, one above the other edits
    // heights, and each of the two refusals shows its own message.
    switch (PaarAnordnung(*FElementOld1, *FElementOld2)) {
    case TPaarAnordnung::Nebeneinander:
        waagerecht = true;
        break;
    case TPaarAnordnung::Uebereinander:
        waagerecht = false;
        break;
    case TPaarAnordnung::ZuWeitAuseinander:
        TDialogSeam::ShowMessage(QStringLiteral("strFelderAnordnung"), Msg(u"strFelderAnordnung"));
        return false;
    case TPaarAnordnung::NichtBenachbart:
        TDialogSeam::ShowMessage(QStringLiteral("strElAnordnung"), Msg(u"strElAnordnung"));
        return false;
    }
    GroessenSichtbar(waagerecht, !waagerecht);
    if (waagerecht) {
        setWindowTitle(Msg(u"LscaleHorz"));
        lblGesamt->setText(Msg(u"LgesBr"));
        // The sum stays fixed while the dialog is open; rounding it keeps it comparable with the
        // rounded sizes.
        FSumme = Gerundet(ele_1.Breite() + ele_2.Breite());
    } else {
        setWindowTitle(Msg(u"LScaleVert"));
        lblGesamt->setText(Msg(u"LgesHohe"));
        FSumme = Gerundet(ele_1.Hoehe() + ele_2.Hoehe());
    }
    FNbreiteGes->SetValue(FSumme);
    FelderAusKopien();
    VorschauZeichnen();
    adjustSize();
    return true;
}

void TFRskalieren::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as restoring a minimised window,
    // so the texts and focus are set only when the program shows the dialog.
    if (!event->spontaneous()) {
        // The catalogue text, with an accelerator on its first letter.
        rbtnReiheSpalte->setText(QStringLiteral("&") +
                                 (waagerecht ? Msg(u"LkompS") : Msg(u"LRkomp")));
        (waagerecht ? FNbreite1 : FNhohe1)->setFocus();
    }
    QDialog::showEvent(event);
}

void TFRskalieren::FelderAusKopien() {
    // All four fields are filled from the copies, even though only one pair is visible.
    FNbreite1->SetValue(ele_1.Breite());
    FNbreite2->SetValue(ele_2.Breite());
    FNhohe1->SetValue(ele_1.Hoehe());
    FNhohe2->SetValue(ele_2.Hoehe());
}

double TFRskalieren::Groesse1() const {
    return waagerecht ? ele_1.Breite() : ele_1.Hoehe();
}

double TFRskalieren::Groesse2() const {
    return waagerecht ? ele_2.Breite() : ele_2.Hoehe();
}

// New sizes are rounded before they go into the copies; the fields and the preview then follow.
void TFRskalieren::GroessenSetzen(double erste, double zweite) {
    if (waagerecht) {
        ele_1.SetBreite(Gerundet(erste));
        ele_2.SetBreite(Gerundet(zweite));
    } else {
        ele_1.SetHoehe(Gerundet(erste));
        ele_2.SetHoehe(Gerundet(zweite));
    }
    FelderAusKopien();
    VorschauZeichnen();
}

// Sizes ----------------------------------------------------------------------------------------

void TFRskalieren::Geschuetzt(const char* handler, const std::function<void()>& aktion) {
    // Both copies are snapshotted first. If the action throws a std::exception, they are put back,
    // the fields are refilled and the handler name is reported as an error, so a failed step
    // leaves the sizes as they were.
    const TElement vorher1(ele_1);
    const TElement vorher2(ele_2);
    try {
        aktion();
    } catch (const std::exception&) {
        ele_1.Assign(vorher1);
        ele_2.Assign(vorher2);
        FelderAusKopien();
        const QString name = QString::fromLatin1(handler);
        TDialogSeam::ShowMessage(name, QStringLiteral("Fehler in TFRskalieren.") + name,
                                 TMessageKind::Error);
    }
}

void TFRskalieren::Verschieben(double schritt, const char* handler) {
    Geschuetzt(handler, [this, schritt] {
        // A positive step shrinks the second field; a negative step shrinks the first.
        const double schrumpfend = schritt > 0 ? Groesse2() : Groesse1();
        // Compared at the micrometre, as the sizes are kept.
        if (Gerundet(schrumpfend) < SchrumpfGrenze) {
            return;
        }
        GroessenSetzen(Groesse1() + schritt, Groesse2() - schritt);
    });
}

void TFRskalieren::FeldVerlassen(TNumericEdit* feld, const char* handler) {
    Geschuetzt(handler, [this, feld] {
        const double wert = feld->Value();
        // The valid range runs from 0.01 up to the sum minus 0.01. Outside it, the fields return
        // to the copies' values and the typed field is selected for a new entry.
        if (wert < Mindestgroesse || wert > Gerundet(FSumme - Mindestgroesse)) {
            FelderAusKopien();
            feld->setFocus();
            feld->selectAll();
            return;
        }
        const bool erstes = feld == FNbreite1 || feld == FNhohe1;
        if (erstes) {
            // The other field takes the rest: with a sum of 2.00, typing 1.50 into the second
            // field sets the first to 0.50.
            GroessenSetzen(wert, FSumme - wert);
        } else {
            GroessenSetzen(FSumme - wert, wert);
        }
    });
}

void TFRskalieren::VorschauZeichnen() {
    // Without a record there is no preview, and the labels keep their geometry.
    if (FDatensatz == nullptr) {
        return;
    }
    const TFassadenSatz& satz = *FDatensatz;
    // A field of the grid's average size is drawn at the size of the preview at rest: widths
    // are measured against the columns, heights against the rows.
    const auto pixel = [](double groesse, double gesamt, int anzahl) {
        // With an empty grid or a total of zero, the field is drawn at rest size.
        if (anzahl <= 0 || gesamt <= 0.0) {
            return VorschauGroesse;
        }
        // Example: a total width of 6 m over 3 columns gives an average of 2 m, so a 1 m field is
        // drawn half of VorschauGroesse wide.
        return static_cast<int>(std::lround(groesse * VorschauGroesse / (gesamt / anzahl)));
    };
    int b1 = pixel(ele_1.Breite(), satz.Gesamtbreite, satz.AnzahlHorizontal);
    int b2 = pixel(ele_2.Breite(), satz.Gesamtbreite, satz.AnzahlHorizontal);
    // Side by side, only the widths change; both heights stay at rest size.
    int h1 = VorschauGroesse;
    int h2 = VorschauGroesse;
    if (!waagerecht) {
        h1 = pixel(ele_1.Hoehe(), satz.Gesamthoehe, satz.AnzahlVertikal);
        h2 = pixel(ele_2.Hoehe(), satz.Gesamthoehe, satz.AnzahlVertikal);
    }
    // A pair far larger than the average still fits the panel.
    const int ausdehnung = waagerecht ? b1 + b2 : std::max(h1 + h2, std::max(b1, b2));
    if (ausdehnung > PanelGroesse) {
        // One factor scales all four sizes alike, so the pair keeps its proportions.
        const double faktor = static_cast<double>(PanelGroesse) / ausdehnung;
        for (int* wert : {&b1, &b2, &h1, &h2}) {
            *wert = static_cast<int>(std::lround(*wert * faktor));
        }
    }
    // The pair is centred in the panel, both across and down, in either direction.
    const int mitte = PanelGroesse / 2;
    if (waagerecht) {
        const int links = static_cast<int>(std::lround(mitte - (b1 + b2) / 2.0));
        const int oben = static_cast<int>(std::lround(mitte - h1 / 2.0));
        e1->setGeometry(links, oben, b1, h1);
        // The second field starts where the first ends, so the shared border shows the first
        // field's width.
        e2->setGeometry(links + b1, oben, b2, h2);
    } else {
        const int links = static_cast<int>(std::lround(mitte - b1 / 2.0));
        const int oben = static_cast<int>(std::lround(mitte - (h1 + h2) / 2.0));
        e1->setGeometry(links, oben, b1, h1);
        e2->setGeometry(links, oben + h1, b2, h2);
    }
}

// OK and Cancel --------------------------------------------------------------------------------

bool TFRskalieren::GroessenGueltig() {
    // Only the visible pair is checked, first field then second; the first failure shows its
    // message and stops the check.
    TNumericEdit* erstes = waagerecht ? FNbreite1 : FNhohe1;
    TNumericEdit* zweites = waagerecht ? FNbreite2 : FNhohe2;
    const char* klein1 = waagerecht ? "strValToSmallLeft" : "strValToSmallUP";
    const char* klein2 = waagerecht ? "strValToSmallRight" : "strValToSmallDOWN";
    for (const auto& [feld, meldung] : {std::pair{erstes, klein1}, std::pair{zweites, klein2}}) {
        const std::optional<double> wert = feld->Parse(feld->text());
        if (!wert) {
            TDialogSeam::ShowMessage(QStringLiteral("strUngueltigerWert"),
                                     Msg(u"strUngueltigerWert"), TMessageKind::Error);
            return false;
        }
        // A negative value gets a message naming its side: left or right, up or down.
        if (*wert < 0.0) {
            const QString id = QString::fromLatin1(meldung);
            TDialogSeam::ShowMessage(id, Msg(id), TMessageKind::Error);
            return false;
        }
    }
    return true;
}

void TFRskalieren::OKBtnClick() {
    // Without a record or a pair, or with an invalid entry, the dialog closes as cancelled and the
    // record is not touched.
    if (FDatensatz == nullptr || FElementOld1 == nullptr || !GroessenGueltig()) {
        done(static_cast<int>(TModalResult::Cancel));
        return;
    }
    if (rbtnReiheSpalte->isChecked()) {
        GanzeReiheSpalte();
    } else {
        // The frames are recalculated on the copies first; then the copies replace the marked
        // elements.
        calcRahmen(ele_1);
        calcRahmen(ele_2);
        FElementOld1->Assign(ele_1);
        FElementOld2->Assign(ele_2);
    }
    // The record is recalculated in either case before the dialog closes with OK.
    FDatensatz->Rechne();
    done(static_cast<int>(TModalResult::OK));
}

void TFRskalieren::GanzeReiheSpalte() {
    TElemente& elemente = FDatensatz->Elemente;
    // Each element of the list gets the size, then has its frame recalculated.
    const auto setzen = [](const TElementListe& liste, double groesse, bool breite) {
        for (TElement* element : liste) {
            if (breite) {
                element->SetBreite(groesse);
            } else {
                element->SetHoehe(groesse);
            }
            calcRahmen(*element);
        }
    };
    if (waagerecht) {
        // Every element in the first element's column takes its new width, and every element in
        // the second element's column takes the second width.
        setzen(elemente.ElementeZuSpalte(el1_pos[1]), ele_1.Breite(), true);
        setzen(elemente.ElementeZuSpalte(el2_pos[1]), ele_2.Breite(), true);
    } else {
        setzen(elemente.ElementeZuZeile(el1_pos[0]), ele_1.Hoehe(), false);
        setzen(elemente.ElementeZuZeile(el2_pos[0]), ele_2.Hoehe(), false);
    }
}

void TFRskalieren::done(int result) {
    // This runs on every close, OK or not: the rows are hidden, the preview labels go back to rest
    // size at their current place, and all elements are unmarked.
    GroessenSichtbar(false, false);
    e1->setGeometry(e1->x(), e1->y(), VorschauGroesse, VorschauGroesse);
    e2->setGeometry(e2->x(), e2->y(), VorschauGroesse, VorschauGroesse);
    if (FDatensatz != nullptr) {
        for (TElement& element : FDatensatz->Elemente) {
            element.Checked = false;
        }
    }
    // Any result other than OK is passed on as Cancel.
    QDialog::done(result == static_cast<int>(TModalResult::OK)
                      ? result
                      : static_cast<int>(TModalResult::Cancel));
}

} // namespace vitrano
