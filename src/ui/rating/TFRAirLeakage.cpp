/*
 * Collects two numbers for a rated window's air-leakage loss: the measured air leakage at 50 Pa
 * and the length of the opening light, which a picture marks in red. SetDatensatz copies both
 * values from the record into the edits. BokClick requires a length above zero and writes both
 * values back into that record. SetAssistentenSchritt switches the dialog between an assistant
 * step, with a "next" caption and a back button, and a stand-alone dialog. Each button ends the
 * modal run with its own TModalResult: OK, Back or Abort.
 */
#include "ui/rating/TFRAirLeakage.h"

#include "core/FassadenSatz.h"
#include "l10n/FRStringResource.h"
#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/TabOrder.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// The rated window (a fixed light beside a sash) with the periphery of the sash, the opening
// light, in red.
QPixmap OpeningLightPicture() {
    // The picture is 150 by 180 pixels. The outer frame is inset 10 pixels on every side, giving
    // the rectangle (10, 10, 130, 160).
    constexpr int Breite = 150;
    constexpr int Hoehe = 180;
    QPixmap bild(Breite, Hoehe);
    bild.fill(Qt::white);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(230, 230, 230));
    const QRect rahmen(10, 10, Breite - 20, Hoehe - 20);
    painter.drawRect(rahmen);
    painter.setBrush(QColor(200, 225, 245));
    // QRect's right edge is left + width - 1 = 139, so mitte = (10 + 139) / 2 = 74. The fixed
    // light takes the left half and the sash the right half.
    const int mitte = rahmen.center().x();
    // Fixed glass: x 18, y 18, width 74 - 10 - 12 = 52, height 160 - 16 = 144.
    painter.drawRect(QRect(rahmen.left() + 8, rahmen.top() + 8, mitte - rahmen.left() - 12,
                           rahmen.height() - 16));
    // Sash: x 78, y 16, width 139 - 74 - 10 = 55, height 148. Its glass, drawn next, is inset a
    // further 8 pixels.
    const QRect fluegel(mitte + 4, rahmen.top() + 6, rahmen.right() - mitte - 10,
                        rahmen.height() - 12);
    painter.setBrush(QColor(230, 230, 230));
    painter.drawRect(fluegel);
    painter.setBrush(QColor(200, 225, 245));
    painter.drawRect(fluegel.adjusted(8, 8, -8, -8));
    // The sash is drawn again without fill and with a 3-pixel red pen, so only its outline, the
    // opening-light periphery, shows in red.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 0, 0), 3));
    painter.drawRect(fluegel);
    return bild;
}

} // namespace

TFRAirLeakage::TFRAirLeakage(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FRAirLeakage"));
    setWindowTitle(QStringLiteral("Air leakage loss"));

    auto* textLeakage = new QLabel(
        QStringLiteral("Please enter measured air leakage at 50 Pa per hour and per unit length "
                       "of opening light in accordance to BS 6375 part 1."),
        this);
    textLeakage->setObjectName(QStringLiteral("lblAirLeakageText"));
    fneAirLeakage = new TNumericEdit(this);
    fneAirLeakage->setObjectName(QStringLiteral("fneAirLeakage"));
    // Air leakage is kept to two decimals; the length gets four, enough for metres to the tenth of
    // a millimetre.
    fneAirLeakage->SetDecimals(2);
    auto* textLength = new QLabel(QStringLiteral("Please enter opening light length (equal to "
                                                 "periphery of sash, see red line in the "
                                                 "illustration)."),
                                  this);
    textLength->setObjectName(QStringLiteral("lblOLLengthText"));
    fneOLLength = new TNumericEdit(this);
    fneOLLength->setObjectName(QStringLiteral("fneOLLength"));
    fneOLLength->SetDecimals(4);
    // Both long instructions wrap, and a minimum width stops the layout from squeezing them into a
    // narrow column.
    for (QLabel* text : {textLeakage, textLength}) {
        text->setWordWrap(true);
        text->setMinimumWidth(360);
    }

    auto* felder = new QGridLayout;
    auto* lblL50 =
        CaptionFor(fneAirLeakage, QStringLiteral("L<sub>50</sub>"), QStringLiteral("lblL50"));
    fneAirLeakage->setAccessibleName(QStringLiteral("L50"));
    felder->addWidget(textLeakage, 0, 0, 1, 3);
    felder->addWidget(lblL50, 1, 0);
    felder->addWidget(fneAirLeakage, 1, 1);
    felder->addWidget(new QLabel(QStringLiteral("m³/m*h"), this), 1, 2);
    felder->addWidget(textLength, 2, 0, 1, 3);
    felder->addWidget(CaptionFor(fneOLLength, QStringLiteral("Opening light length"),
                                 QStringLiteral("lblOLLength")),
                      3, 0);
    felder->addWidget(fneOLLength, 3, 1);
    felder->addWidget(new QLabel(QStringLiteral("m"), this), 3, 2);
    // Stretch goes to the unit column and to an empty fifth row, so the labels and edits stay
    // compact at the top left.
    felder->setColumnStretch(2, 1);
    felder->setRowStretch(4, 1);

    imgOpeningLight = new QLabel(this);
    imgOpeningLight->setObjectName(QStringLiteral("imgOpeningLight"));
    imgOpeningLight->setPixmap(OpeningLightPicture());
    imgOpeningLight->setAccessibleName(QStringLiteral("Opening light length"));
    auto* oben = new QHBoxLayout;
    oben->addLayout(felder, 1);
    oben->addWidget(imgOpeningLight, 0, Qt::AlignTop);

    Bok = new QPushButton(QStringLiteral("&OK"), this);
    Bok->setObjectName(QStringLiteral("Bok"));
    Bok->setDefault(true);
    Bback = new QPushButton(QStringLiteral("< Back"), this);
    Bback->setObjectName(QStringLiteral("Bback"));
    Bcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Bcancel->setObjectName(QStringLiteral("Bcancel"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Bback);
    knoepfe->addWidget(Bok);
    knoepfe->addWidget(Bcancel);
    // Tab order follows the visual order of the buttons, not their creation order.
    SetTabOrder({Bback, Bok, Bcancel});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addLayout(knoepfe);
    connect(Bok, &QPushButton::clicked, this, &TFRAirLeakage::BokClick);
    connect(Bback, &QPushButton::clicked, this, &TFRAirLeakage::BbackClick);
    connect(Bcancel, &QPushButton::clicked, this, &TFRAirLeakage::BcancelClick);
    // Translation runs last, after every widget has its object name.
    UebersetzeForm(this);
}

void TFRAirLeakage::SetDatensatz(TFassadenSatz* satz) {
    // The pointer is kept even when it is null; BokClick then writes nothing back.
    FDatensatz = satz;
    if (satz != nullptr) {
        fneAirLeakage->SetValue(satz->Airleakage);
        fneOLLength->SetValue(satz->OpeningLightLength);
    }
}

void TFRAirLeakage::SetAssistentenSchritt(bool schritt) {
    // "&OK" reads the same in every language.
    Bok->setText(schritt ? Msg(u"Lnext") : QStringLiteral("&OK"));
    Bback->setVisible(schritt);
}

void TFRAirLeakage::BokClick() {
    // The negated comparison rejects zero, negative values and NaN alike. The air leakage itself
    // is not checked.
    if (!(fneOLLength->Value() > 0.0)) {
        TDialogSeam::ShowMessage(QStringLiteral("strWertGrosserNull"), Msg(u"strWertGrosserNull"));
        fneOLLength->setFocus();
        return;
    }
    // Without a record the values are not stored, but the dialog still ends with OK.
    if (FDatensatz != nullptr) {
        FDatensatz->Airleakage = fneAirLeakage->Value();
        FDatensatz->OpeningLightLength = fneOLLength->Value();
    }
    done(static_cast<int>(TModalResult::OK));
}

void TFRAirLeakage::BbackClick() {
    done(static_cast<int>(TModalResult::Back));
}

void TFRAirLeakage::BcancelClick() {
    done(static_cast<int>(TModalResult::Abort));
}

} // namespace vitrano
