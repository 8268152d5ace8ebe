/*
 * First step of the energy rating: the user chooses between detailed values and a hot-box test
 * result. The two radio buttons share one group box, so exactly one is checked; "Enter detailed
 * values" is checked at the start. Callers preset the choice with SetHotBox, run the dialog
 * modally, and read HotBox after an OK result.
 */
#include "ui/rating/TFWERAssistent.h"

#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vitrano {

TFWERAssistent::TFWERAssistent(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FWERAssistent"));
    setWindowTitle(QStringLiteral("Detailed Values / Hot box test value"));
    auto* text = new QLabel(
        QStringLiteral("Please choose wether you want to enter detailed values for frame, glazing "
                       "and IG spacer bar or wether you want to enter a measured U value from a "
                       "hot box test for the entire window."),
        this);
    text->setObjectName(QStringLiteral("lblText"));
    text->setWordWrap(true);
    text->setMinimumWidth(420);

    auto* wahl = new QGroupBox(this);
    wahl->setObjectName(QStringLiteral("gbChoice"));
    rbDetailed = new QRadioButton(QStringLiteral("Enter detailed values"), wahl);
    rbDetailed->setObjectName(QStringLiteral("rbDetailed"));
    rbHotBox = new QRadioButton(QStringLiteral("Enter hot box test result"), wahl);
    rbHotBox->setObjectName(QStringLiteral("rbHotBox"));
    // The default choice is detailed values, so HotBox returns false unless the user or SetHotBox
    // changes it.
    rbDetailed->setChecked(true);
    auto* wahlLayout = new QVBoxLayout(wahl);
    wahlLayout->addWidget(rbDetailed);
    wahlLayout->addWidget(rbHotBox);

    bNext = new QPushButton(QStringLiteral("Next"), this);
    bNext->setObjectName(QStringLiteral("bNext"));
    bNext->setDefault(true);
    bCancel = new QPushButton(QStringLiteral("Cancel"), this);
    bCancel->setObjectName(QStringLiteral("bCancel"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(bNext);
    knoepfe->addWidget(bCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(wahl);
    layout->addStretch();
    layout->addLayout(knoepfe);
    connect(bNext, &QPushButton::clicked, this, &TFWERAssistent::bNextClick);
    connect(bCancel, &QPushButton::clicked, this, &TFWERAssistent::bCancelClick);
    UebersetzeForm(this);
}

void TFWERAssistent::SetHotBox(bool hotBox) {
    (hotBox ? rbHotBox : rbDetailed)->setChecked(true);
}

bool TFWERAssistent::HotBox() const {
    return rbHotBox->isChecked();
}

void TFWERAssistent::bNextClick() {
    // "Next" only ends the dialog; the choice is read afterwards through HotBox.
    done(static_cast<int>(TModalResult::OK));
}

void TFWERAssistent::bCancelClick() {
    // Cancel ends with TModalResult::Cancel, unlike the air-leakage dialog, which uses Abort.
    done(static_cast<int>(TModalResult::Cancel));
}

} // namespace vitrano
