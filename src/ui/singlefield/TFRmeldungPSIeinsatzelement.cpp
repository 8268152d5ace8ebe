/*
 * Shows a fixed hint with a picture: the joint between the mullion or transom and the inserted
 * element needs its own psi value, either a value the user calculated or one taken from the
 * standard's table. Its single button closes the dialog with the OK result.
 */
#include "ui/singlefield/TFRmeldungPSIeinsatzelement.h"

#include "ui/common/ClickablePicture.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/HintLayout.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vitrano {

TFRmeldungPSIeinsatzelement::TFRmeldungPSIeinsatzelement(QWidget* parent)
    : QDialog(parent)
    , Image1(new TClickablePicture(this)) {
    setObjectName(QStringLiteral("FRmeldungPSIeinsatzelement"));
    setWindowTitle(QStringLiteral("Hinweis"));
    LoadHintPicture(Image1);

    QHBoxLayout* oben = HintTexts(
        this, Image1,
        QStringList{
            QStringLiteral("Bitte geben Sie einen Psi Wert für die Verbindung Pfosten/Riegel und "
                           "Einsatzelement ein."),
            QStringLiteral("Sie können eigene Werte gem. EN 13947/EN 10077-2 eingeben oder "
                           "tabellierte Werte aus EN 13947, Anhang B, Tab. B6 einsetzen.")},
        380);

    auto* bok = new QPushButton(QStringLiteral("&OK"), this);
    bok->setObjectName(QStringLiteral("Bok"));
    bok->setDefault(true);
    HintDialogLayout(this, oben, HintButtons({bok}));
    // OK is the default button and ends the dialog with TModalResult::OK; the dialog has no cancel
    // button.
    connect(bok, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::OK)); });
    UebersetzeForm(this);
}

} // namespace vitrano
