/*
 * Collects a facade's total width and height, the number of fields across and down, and the
 * calculation method, as the first modal step of the facade assistant. OK checks that all four
 * numbers are above zero. It then lets the record build its grid through SetFassadenTyp and
 * presets the frame of element (1,1) for the two methods whose values the user types. Abbrechen,
 * Escape and closing the window all go through BabortClick, which resets the counts to 5 and 2 and
 * ends with Abort. The constructor builds the size grid, then the method group, then the buttons,
 * and translates the form before it relabels OK and names the two count fields for screen readers.
 */
#include "ui/facade/TFAssbreite.h"

#include "core/FassadenMethoden.h"
#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/Named.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/TabOrder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <exception>

namespace vitrano {

namespace {

// Presets of the first element for the methods whose values the user types.
constexpr double UTJUf = 2.0;
// Frame widths are kept in metres, since the frame dialog shows them multiplied by 1000 as mm, so
// the edge sides start at 50 mm.
constexpr double UTJRandbreite = 0.05;
constexpr double PsiTJRand = 0.5;

// The range allows 0 to MaxFelder (10). EingabenGueltig still refuses 0, so the low end exists
// only to let the field be cleared while typing.
QSpinBox* Anzahlfeld(QWidget* parent, const char* name, int wert) {
    auto* feld = Benannt(new QSpinBox(parent), name);
    feld->setRange(0, TFAssbreite::MaxFelder);
    feld->setValue(wert);
    return feld;
}

} // namespace

TFAssbreite::TFAssbreite(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FAssbreite"));
    setWindowTitle(QStringLiteral("Assistent Fassade"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildGroesse());
    layout->addWidget(BuildMethode());
    layout->addStretch();

    // Made after the inputs, so that the Tab key and the first focus begin with the sizes.
    Bok = Benannt(new QPushButton(QStringLiteral("&OK"), this), "Bok");
    Babort = Benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), "Babort");
    Bok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Bok);
    knoepfe->addWidget(Babort);
    layout->addLayout(knoepfe);

    connect(Bok, &QPushButton::clicked, this, [this] { BokClick(); });
    connect(Babort, &QPushButton::clicked, this, [this] { BabortClick(); });
    // The Tab order runs row by row: width, fields across, height, fields down.
    SetTabOrder({FNgesBreite, anzPfosten, FNgesHohe, anzRiegel});
    // The names below are built from the caption texts as they read after translation, so they
    // come out in the user's language.
    UebersetzeForm(this);
    // The first step of the facade assistant, the only place it is shown: it leads on.
    Bok->setText(Msg(u"Lnext"));
    // The two counts share their caption; a listener tells them apart by the size of their row
    // ("Anzahl Felder (Gesamtbreite)"). The text part of each spin field is named alike.
    const auto ohneZeichen = [](const QLabel* label) {
        // Accelerator and colon are dropped, so "Gesamt&breite:" becomes "Gesamtbreite".
        return QString(label->text()).remove(u'&').remove(u':').trimmed();
    };
    for (auto [feld, zeile] : {std::pair{anzPfosten, LgesBreite}, std::pair{anzRiegel, LgesHohe}}) {
        const auto* caption = findChild<QLabel*>(feld == anzPfosten ? QStringLiteral("LanzPfosten")
                                                                    : QStringLiteral("LanzRiegel"));
        // The captions are found by object name; if one is missing, that count keeps no accessible
        // name.
        if (caption == nullptr) {
            continue;
        }
        const QString name =
            ohneZeichen(caption) + QStringLiteral(" (") + ohneZeichen(zeile) + u')';
        feld->setAccessibleName(name);
        // The spin box's inner line edit takes the same name, so a screen reader announces it
        // alike whichever part has focus.
        if (auto* text = feld->findChild<QLineEdit*>()) {
            text->setAccessibleName(name);
        }
    }
}

QWidget* TFAssbreite::BuildGroesse() {
    auto* groesse = new QWidget(this);
    auto* grid = new QGridLayout(groesse);
    grid->setContentsMargins(0, 0, 0, 0);
    FNgesBreite = Benannt(new TNumericEdit(groesse), "FNgesBreite");
    FNgesHohe = Benannt(new TNumericEdit(groesse), "FNgesHohe");
    // Both sizes start at 6.00 m and show two decimals.
    for (TNumericEdit* feld : {FNgesBreite, FNgesHohe}) {
        feld->SetDecimals(2);
        feld->SetValue(6.0);
    }
    // These starting counts, 5 across and 2 down, are the same ones BabortClick restores.
    anzPfosten = Anzahlfeld(groesse, "anzPfosten", 5);
    anzRiegel = Anzahlfeld(groesse, "anzRiegel", 2);
    LgesBreite =
        CaptionFor(FNgesBreite, QStringLiteral("Gesamt&breite:"), QStringLiteral("LgesBreite"));
    LgesHohe = CaptionFor(FNgesHohe, QString::fromUtf8("Gesamt&höhe:"), QStringLiteral("LgesHohe"));
    grid->addWidget(LgesBreite, 0, 0);
    grid->addWidget(FNgesBreite, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("m"), groesse), 0, 2);
    grid->addWidget(
        CaptionFor(anzPfosten, QStringLiteral("Anzahl &Felder"), QStringLiteral("LanzPfosten")), 0,
        3);
    grid->addWidget(anzPfosten, 0, 4);
    grid->addWidget(LgesHohe, 1, 0);
    grid->addWidget(FNgesHohe, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("m"), groesse), 1, 2);
    grid->addWidget(
        CaptionFor(anzRiegel, QStringLiteral("Anzahl F&elder"), QStringLiteral("LanzRiegel")), 1,
        3);
    grid->addWidget(anzRiegel, 1, 4);
    // Column 2 holds the unit "m". Column 5 is empty and takes all spare width, so the inputs stay
    // packed at the left.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(5, 1);
    return groesse;
}

QWidget* TFAssbreite::BuildMethode() {
    auto* methode = Benannt(new QGroupBox(QStringLiteral("Methode"), this), "gbMethode");
    rbKomponenten =
        Benannt(new QRadioButton(QStringLiteral("&Komponentenmethode"), methode), "rbKomponenten");
    rbUTJ = Benannt(new QRadioButton(QStringLiteral("Einzelbeurteilungsmethode &U (TJ)"), methode),
                    "rbUTJ");
    rbPsiTJ =
        Benannt(new QRadioButton(QStringLiteral("Einzelbeurteilungsmethode &Psi (TJ)"), methode),
                "rbPsiTJ");
    // The component method is preselected, so Methode() returns Komponentenmethode unless the user
    // picks another button.
    rbKomponenten->setChecked(true);
    auto* layout = new QVBoxLayout(methode);
    layout->addWidget(rbKomponenten);
    layout->addWidget(rbUTJ);
    layout->addWidget(rbPsiTJ);
    return methode;
}

void TFAssbreite::Vorbelegen(double breite, double hoehe, int pfosten, int riegel) {
    FNgesBreite->SetValue(breite);
    FNgesHohe->SetValue(hoehe);
    AnzahlenSetzen(pfosten, riegel);
}

void TFAssbreite::AnzahlenSetzen(int pfosten, int riegel) {
    anzPfosten->setValue(pfosten);
    anzRiegel->setValue(riegel);
    anzPfosten->setEnabled(true);
    anzRiegel->setEnabled(true);
}

// The radio buttons are checked in order; exactly one is checked, and the component method is the
// fallback.
int TFAssbreite::Methode() const {
    if (rbUTJ->isChecked()) {
        return MethodeUTJ;
    }
    if (rbPsiTJ->isChecked()) {
        return MethodePsiTJ;
    }
    return Komponentenmethode;
}

// Shows the translated warning and puts the focus on the offending field. It returns false so that
// callers can write "return Verweigern(...)".
bool TFAssbreite::Verweigern(const QString& identifier, QWidget* feld) {
    TDialogSeam::ShowMessage(identifier, Msg(identifier), TMessageKind::Warning);
    feld->setFocus();
    return false;
}

// A facade needs at least one field across and down and a size: a grid without elements or
// with elements of no area cannot be continued.
bool TFAssbreite::EingabenGueltig() {
    // All four checks share one message. Only the first failing field, in the order width, height,
    // across, down, gets the focus.
    const QString wertGroesserNull = QStringLiteral("strWertGrosserNull");
    if (FNgesBreite->Value() <= 0.0) {
        return Verweigern(wertGroesserNull, FNgesBreite);
    }
    if (FNgesHohe->Value() <= 0.0) {
        return Verweigern(wertGroesserNull, FNgesHohe);
    }
    if (anzPfosten->value() <= 0) {
        return Verweigern(wertGroesserNull, anzPfosten);
    }
    if (anzRiegel->value() <= 0) {
        return Verweigern(wertGroesserNull, anzRiegel);
    }
    return true;
}

void TFAssbreite::Schreiben() {
    TFassadenSatz& satz = *FDatensatz;
    const int methode = Methode();
    // SetFassadenTyp builds the grid first; the preset below then works on its first element,
    // whose indices are 1-based.
    satz.SetFassadenTyp(methode, anzPfosten->value(), anzRiegel->value(), FNgesBreite->Value(),
                        FNgesHohe->Value());
    TElement* erstes = satz.GetElement(1, 1);
    // With no first element there is nothing to preset, and the component method presets nothing
    // either.
    if (erstes == nullptr) {
        return;
    }
    TRahmen& rahmen = erstes->Rahmen;
    // U(TJ): every side gets Uf 2.0 and the translated designation lBezeichnung. The widths become
    // 0.05 m on left and top and 0.025 m on right and bottom.
    if (methode == MethodeUTJ) {
        for (TSeite seite : AlleSeiten) {
            rahmen.UWerte[seite] = UTJUf;
            rahmen.Bezeichnung[seite] = Msg(u"lBezeichnung");
        }
        // The edge sides carry the full width, the inner ones half of it.
        rahmen.Rahmenbreite.Links = UTJRandbreite;
        rahmen.Rahmenbreite.Oben = UTJRandbreite;
        rahmen.Rahmenbreite.Rechts = UTJRandbreite / 2.0;
        rahmen.Rahmenbreite.Unten = UTJRandbreite / 2.0;
    } else if (methode == MethodePsiTJ) {
        // Psi(TJ): the designation goes to the record's DruckAbstand instead of the frame. The
        // inner psi values are 0.5 on left and top and 0.25 on right and bottom.
        satz.DruckAbstand = Msg(u"lBezeichnung");
        rahmen.PSIInnen.Links = PsiTJRand;
        rahmen.PSIInnen.Oben = PsiTJRand;
        rahmen.PSIInnen.Rechts = PsiTJRand / 2.0;
        rahmen.PSIInnen.Unten = PsiTJRand / 2.0;
    }
}

void TFAssbreite::BokClick() {
    if (!EingabenGueltig()) {
        return;
    }
    // Without a record the dialog still ends with OK after validation but writes nothing.
    if (FDatensatz != nullptr) {
        try {
            Schreiben();
        } catch (const std::exception&) {
            // What was written stays; the next steps work on it.
        }
    }
    done(static_cast<int>(TModalResult::OK));
}

void TFAssbreite::BabortClick() {
    // The title changes to the translated LassFass and the counts go back to 5 and 2, while the
    // size fields keep whatever was typed.
    setWindowTitle(Msg(u"LassFass"));
    AnzahlenSetzen(5, 2);
    // The size captions keep their own texts (with colon and accelerator): nothing in this
    // program changes them.
    done(static_cast<int>(TModalResult::Abort));
}

// Escape and the window's close button take this path, so they reset exactly like Abbrechen.
void TFAssbreite::reject() {
    BabortClick();
}

} // namespace vitrano
