/*
 * Asks whether the screw fixing of the facade profiles is taken into account and, for the
 * component method, asks for the surcharge dUf; both are stored in the record's
 * VerschraubungDeltaU. FormShow runs on each show. It sets the captions for the record's method,
 * then checks "yes" with the stored dUf when that value is nonzero, and the first "no" otherwise.
 * After that, the radio buttons' handlers switch the dUf field. OK writes the dUf back, or 0 for
 * either "no"; Abort and Back close without writing. SetAssistentenSchritt turns OK into a "next"
 * button and shows the back button.
 */
#include "ui/window/TFRverschraubung.h"

#include "core/FassadenMethoden.h"
#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "ui/common/Caption.h"
#include "ui/common/ClickHandler.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/Named.h"
#include "ui/common/NumericEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// The dUf in W/(m²K) put into the field each time the user chooses "yes".
constexpr double StandardDeltaU = 0.3;

} // namespace

TFRverschraubung::TFRverschraubung(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FRverschraubung"));
    setWindowTitle(QStringLiteral("Profil-Verschraubung nach EN 13947"));

    auto* ueberschrift = Benannt(
        new QLabel(QStringLiteral("Berücksichtigung der Profil-Verschraubung nach EN 13947"), this),
        "LUeberschrift");
    QFont fett = ueberschrift->font();
    fett.setBold(true);
    ueberschrift->setFont(fett);
    ueberschrift->setWordWrap(true);

    // These are only starting captions; FormShow replaces them on each show to match the record's
    // method.
    RBja = Benannt(new QRadioButton(Msg(u"lSchraubeJaKomponenten"), this), "RBja");
    pU = Benannt(new QWidget(this), "pU");
    NEdU = Benannt(new TNumericEdit(pU), "NEdU");
    NEdU->SetDecimals(1);
    NEdU->SetRange(0.0, 10.0);
    NEdU->SetValue(StandardDeltaU);
    auto* dU = new QHBoxLayout(pU);
    // The left margin indents the dUf row under the "yes" option it belongs to.
    dU->setContentsMargins(24, 0, 0, 0);
    dU->addWidget(CaptionFor(NEdU, QStringLiteral("dUf ="), QStringLiteral("LdU")));
    dU->addWidget(NEdU);
    dU->addWidget(new QLabel(QStringLiteral("W/(m²K)"), pU));
    dU->addStretch();

    // The long "no" text wraps in a label of its own; clicking it chooses the option.
    RBnein = Benannt(new QRadioButton(this), "RBnein");
    // The "no" button has no text of its own; this label carries it, so the text can wrap.
    LNein = Benannt(new QLabel(Msg(u"lSchraubeNeinKomponente"), this), "LNein");
    LNein->setWordWrap(true);
    LNein->setMinimumWidth(420);
    // Checking the button this way emits toggled, so a click on the label also runs RBneinClick.
    OnClick(LNein, [this] { RBnein->setChecked(true); });
    // This second "no" exists only for the component method; FormShow hides it otherwise.
    rbNein2 = Benannt(new QRadioButton(Msg(u"lSchraubeNein2Komponente"), this), "rbNein2");

    auto* optionen = new QGridLayout;
    optionen->addWidget(RBja, 0, 0, 1, 2);
    optionen->addWidget(pU, 1, 0, 1, 2);
    optionen->addWidget(RBnein, 2, 0, Qt::AlignTop);
    optionen->addWidget(LNein, 2, 1);
    optionen->addWidget(rbNein2, 3, 0, 1, 2);
    optionen->setColumnStretch(1, 1);

    Bzuruck = Benannt(new QPushButton(QStringLiteral("< &Zurueck"), this), "Bzuruck");
    Bok = Benannt(new QPushButton(QStringLiteral("&OK"), this), "Bok");
    Babort = Benannt(new QPushButton(QStringLiteral("&Abbrechen"), this), "Babort");
    Bok->setDefault(true);
    // The back button stays hidden until SetAssistentenSchritt(true).
    Bzuruck->setVisible(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Bzuruck);
    knoepfe->addWidget(Bok);
    knoepfe->addWidget(Babort);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ueberschrift);
    layout->addLayout(optionen);
    layout->addStretch();
    layout->addLayout(knoepfe);

    // The handlers follow the state, however it changed (mouse, Space, assistive technology).
    const auto wennGewaehlt = [this](QRadioButton* knopf, void (TFRverschraubung::*handler)()) {
        connect(knopf, &QRadioButton::toggled, this, [this, handler](bool an) {
            if (an) {
                (this->*handler)();
            }
        });
    };
    wennGewaehlt(RBja, &TFRverschraubung::RBjaClick);
    wennGewaehlt(RBnein, &TFRverschraubung::RBneinClick);
    // Both "no" buttons share one handler, so either of them clears and disables dUf. The three
    // buttons are siblings, so checking one unchecks the others.
    wennGewaehlt(rbNein2, &TFRverschraubung::RBneinClick);
    connect(Bok, &QPushButton::clicked, this, &TFRverschraubung::BokClick);
    connect(Babort, &QPushButton::clicked, this, &TFRverschraubung::BabortClick);
    connect(Bzuruck, &QPushButton::clicked, this, &TFRverschraubung::BzuruckClick);
    UebersetzeForm(this);
    // The empty "no" button gets the label's text as its accessible name; FormShow repeats this
    // after it changes the texts.
    RBnein->setAccessibleName(LNein->text());
}

void TFRverschraubung::SetAssistentenSchritt(bool schritt) {
    // "&OK" reads the same in every language.
    Bok->setText(schritt ? Msg(u"Lnext") : QStringLiteral("&OK"));
    // The same flag shows the back button and switches the OK caption, so the two always match.
    Bzuruck->setVisible(schritt);
}

TModalResult TFRverschraubung::Aendern(TFassadenSatz& satz) {
    // Resets the dialog to editor mode first, so an earlier assistant step does not carry over its
    // "next" caption and back button.
    SetAssistentenSchritt(false);
    SetDatensatz(&satz);
    return TDialogSeam::ExecModal(*this);
}

QString TFRverschraubung::GetSelectedText() const {
    if (RBja->isChecked()) {
        return RBja->text();
    }
    if (RBnein->isChecked()) {
        // The first "no" has an empty button caption, so its text comes from the label.
        return LNein->text();
    }
    if (rbNein2->isChecked()) {
        return rbNein2->text();
    }
    return {};
}

void TFRverschraubung::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFRverschraubung::FormShow() {
    // A missing record counts as not using the component method: no dUf field and no second "no".
    const bool komponenten = FDatensatz != nullptr && FDatensatz->Fenstertyp == Komponentenmethode;
    pU->setVisible(komponenten);
    rbNein2->setVisible(komponenten);
    if (komponenten) {
        RBja->setText(Msg(u"lSchraubeJaKomponenten"));
        LNein->setText(Msg(u"lSchraubeNeinKomponente"));
        rbNein2->setText(Msg(u"lSchraubeNein2Komponente"));
    } else {
        RBja->setText(Msg(u"lSchraubeJaEinzel"));
        LNein->setText(Msg(u"lSchraubelNeinEinzel"));
    }
    RBnein->setAccessibleName(LNein->text());
    const double deltaU = FDatensatz != nullptr ? FDatensatz->VerschraubungDeltaU : 0.0;
    // Signals stay blocked while the buttons are checked, so RBjaClick cannot replace the stored
    // dUf with 0.3 and RBneinClick cannot reset it.
    const QSignalBlocker jaStumm(RBja);
    const QSignalBlocker neinStumm(RBnein);
    const QSignalBlocker nein2Stumm(rbNein2);
    // Example: a stored 0.5 checks "yes" and shows 0.5; a stored 0 checks the first "no" and
    // disables the field. The second "no" is never checked here, so a record saved with it reopens
    // on the first "no".
    if (deltaU != 0.0) {
        RBja->setChecked(true);
        NEdU->SetValue(deltaU);
        NEdU->setEnabled(true);
    } else {
        RBnein->setChecked(true);
        NEdU->SetValue(0.0);
        NEdU->setEnabled(false);
    }
}

void TFRverschraubung::RBjaClick() {
    NEdU->setEnabled(true);
    // Choosing "yes" always restarts at 0.3, even if another value was typed before.
    NEdU->SetValue(StandardDeltaU);
}

void TFRverschraubung::RBneinClick() {
    NEdU->setEnabled(false);
    NEdU->SetValue(0.0);
}

void TFRverschraubung::BokClick() {
    if (FDatensatz != nullptr) {
        // Either "no" stores 0, so 0 is how "not taken into account" is kept. Without a record the
        // dialog only closes with OK.
        FDatensatz->VerschraubungDeltaU = RBja->isChecked() ? NEdU->Value() : 0.0;
    }
    done(static_cast<int>(TModalResult::OK));
}

void TFRverschraubung::BabortClick() {
    done(static_cast<int>(TModalResult::Abort));
}

void TFRverschraubung::BzuruckClick() {
    done(static_cast<int>(TModalResult::Back));
}

} // namespace vitrano
