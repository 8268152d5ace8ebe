/*
 * Builds a small dialog that takes one psi value in W/mK: a numeric field with three decimals
 * limited to 0 to 10, its caption, a unit label and a default OK button. The caller reads NEpsi
 * after the dialog closes.
 */
#include "ui/window/TfrPsi.h"

#include "ui/common/Caption.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace vitrano {

TfrPsi::TfrPsi(QWidget* parent)
    : QDialog(parent)
    , NEpsi(new TNumericEdit(this)) {
    setObjectName(QStringLiteral("frPsi"));
    setWindowTitle(QStringLiteral("PSI-Wert"));
    NEpsi->setObjectName(QStringLiteral("NEpsi"));
    NEpsi->SetDecimals(3);
    NEpsi->SetRange(0.0, 10.0);
    QLabel* label = CaptionFor(NEpsi, QStringLiteral("PSI-Wert"));
    auto* bok = new QPushButton(QStringLiteral("&OK"), this);
    bok->setObjectName(QStringLiteral("Bok"));
    bok->setDefault(true);
    // Ends the dialog with TModalResult::OK as an int, so exec() returns that value to the caller.
    connect(bok, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::OK)); });
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(NEpsi, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("W/mK"), this), 0, 2);
    layout->addWidget(bok, 1, 0, 1, 3, Qt::AlignHCenter);
    UebersetzeForm(this);
}

} // namespace vitrano
