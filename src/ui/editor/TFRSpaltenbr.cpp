/*
 * Dialog for a new width of the marked columns, or a new height of the marked rows, as FModus
 * chooses. SetMarkierModus must come before SetDatensatz, which reads the first marked element's
 * size in that direction into the read-only old field and the editable new field. OK validates and
 * rounds the new value, then asks the record's elements to change their heights or widths. A
 * failed change ends with Abort and sets the failure flag; success ends with OK.
 */
#include "ui/editor/TFRSpaltenbr.h"

#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace vitrano {

namespace {

TNumericEdit* Wertfeld(QWidget* parent, const char* name) {
    auto* feld = new TNumericEdit(parent);
    feld->setObjectName(QString::fromLatin1(name));
    feld->SetDecimals(2);
    return feld;
}

} // namespace

TFRSpaltenbr::TFRSpaltenbr(QWidget* parent)
    : QDialog(parent)
    , Ealt(Wertfeld(this, "Ealt"))
    , Eneu(Wertfeld(this, "Eneu"))
    , BOK(new QPushButton(QStringLiteral("&OK"), this))
    , BCancel(new QPushButton(QStringLiteral("&Abbrechen"), this)) {
    setObjectName(QStringLiteral("FRSpaltenbr"));
    setWindowTitle(QStringLiteral("Spaltenbreite ändern..."));
    // The old value is for display only: it cannot be edited and the Tab key skips it.
    Ealt->SetInput(false);
    Ealt->setFocusPolicy(Qt::NoFocus);
    Lalt = CaptionFor(Ealt, QStringLiteral("Alte Breite:"), QStringLiteral("Lalt"));
    Lneu = CaptionFor(Eneu, QStringLiteral("Neue Breite:"), QStringLiteral("Lneu"));
    auto* felder = new QGridLayout;
    felder->addWidget(Lalt, 0, 0);
    felder->addWidget(Ealt, 0, 1);
    felder->addWidget(new QLabel(QStringLiteral("m"), this), 0, 2);
    felder->addWidget(Lneu, 1, 0);
    felder->addWidget(Eneu, 1, 1);
    felder->addWidget(new QLabel(QStringLiteral("m"), this), 1, 2);
    felder->setColumnStretch(1, 1);

    BOK->setObjectName(QStringLiteral("BOK"));
    // Enter in the new field presses OK.
    BOK->setDefault(true);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    connect(BOK, &QPushButton::clicked, this, &TFRSpaltenbr::BOKClick);
    connect(BCancel, &QPushButton::clicked, this, &TFRSpaltenbr::BCancelClick);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(BOK);
    knoepfe->addWidget(BCancel);

    // Wide enough for the title, which the editor sets.
    setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(felder);
    layout->addLayout(knoepfe);
    UebersetzeForm(this);
}

void TFRSpaltenbr::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    // Each new record starts with no failure and the normal input colour, which removes the red
    // left by an earlier rejected entry.
    FFehlgeschlagen = false;
    EneuFarbe(TNumericEdit::InputColor);
    double wert = 0.0;
    if (satz != nullptr) {
        // Without a record or a marked element, both fields show 0.
        if (const TElement* erstes = satz->Elemente.GetFirstChecked()) {
            wert = FModus == TMarkierModus::Zeile ? erstes->Hoehe() : erstes->Breite();
        }
    }
    Ealt->SetValue(wert);
    // Copying the text as well as the value gives the new field the same formatting as the old
    // one. Focus and full selection let the user type over it at once.
    Eneu->setText(Ealt->text());
    Eneu->SetValue(Ealt->Value());
    Eneu->setFocus();
    Eneu->selectAll();
}

void TFRSpaltenbr::EneuFarbe(const QColor& farbe) {
    QPalette farben = Eneu->palette();
    farben.setColor(QPalette::Base, farbe);
    Eneu->setPalette(farben);
}

void TFRSpaltenbr::BOKClick() {
    const std::optional<double> gelesen = Eneu->Parse(Eneu->text());
    // Rounded to centimetres: 1.237 becomes 1.24.
    const double neu = gelesen ? std::round(*gelesen * 100.0) / 100.0 : 0.0;
    // Nothing to change, no size, or a negative one.
    if (!gelesen || neu <= 0.0 || Eneu->Format(neu) == Ealt->text()) {
        EneuFarbe(Qt::red);
        TDialogSeam::ShowMessage(QStringLiteral("strKorrAngaben"), Msg(u"strKorrAngaben"),
                                 TMessageKind::Error);
        Eneu->setFocus();
        Eneu->selectAll();
        return;
    }
    // Without a record, the dialog stays open even after a valid entry.
    if (FDatensatz == nullptr) {
        return;
    }
    TElemente& elemente = FDatensatz->Elemente;
    const bool gerechnet =
        FModus == TMarkierModus::Zeile ? elemente.HoeheAendern(neu) : elemente.BreiteAendern(neu);
    if (!gerechnet) {
        FFehlgeschlagen = true;
        done(static_cast<int>(TModalResult::Abort));
        return;
    }
    // Zeroing the field and its colour before closing leaves the reused dialog neutral for the
    // next SetDatensatz.
    Eneu->SetValue(0.0);
    EneuFarbe(palette().color(QPalette::Window));
    done(static_cast<int>(TModalResult::OK));
}

void TFRSpaltenbr::BCancelClick() {
    // Cancel empties the new field and leaves the record untouched.
    Eneu->clear();
    done(static_cast<int>(TModalResult::Cancel));
}

} // namespace vitrano
