/*
 * Builds the glazing-bar hint: a picture and three texts on top, two buttons below, translated
 * once everything is built. Weiter ends with OK, Korrigieren with Abort.
 */
#include "ui/window/TFRMeldungSprossen.h"

#include "ui/common/ClickablePicture.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/HintLayout.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace vitrano {

TFRMeldungSprossen::TFRMeldungSprossen(QWidget* parent)
    : QDialog(parent)
    , Image1(new TClickablePicture(this)) {
    setObjectName(QStringLiteral("FRMeldungSprossen"));
    setWindowTitle(QStringLiteral("Hinweis"));
    // The picture is loaded before HintTexts places it beside the texts.
    LoadHintPicture(Image1);

    QHBoxLayout* oben = HintTexts(
        this, Image1,
        QStringList{
            QStringLiteral("Die im Programm hinterlegten Psi Werte für innenliegende Sprossen "
                           "gelten für Verglasungen mit einem Ug-Wert von 0,9 bis 1,8 W/m2K."),
            QStringLiteral(
                "Die von Ihnen eingegebenen Werte liegen nicht in diesem Gültigkeitsbereich."),
            QStringLiteral("Bitte prüfen Sie die Eingabe ")},
        380);

    // The object names Bweiter and Bkorrigieren are the same as those in TPsiHinweis.
    auto* bweiter = new QPushButton(QStringLiteral("&Weiter ohne Änderung"), this);
    bweiter->setObjectName(QStringLiteral("Bweiter"));
    auto* bkorrigieren = new QPushButton(QStringLiteral("&Korrigieren"), this);
    bkorrigieren->setObjectName(QStringLiteral("Bkorrigieren"));
    // Korrigieren is the default, so Enter ends with Abort, unlike TPsiHinweis, where Weiter is
    // the default.
    bkorrigieren->setDefault(true);
    HintDialogLayout(this, oben, HintButtons({bweiter, bkorrigieren}));
    connect(bweiter, &QPushButton::clicked, this, &TFRMeldungSprossen::BweiterClick);
    connect(bkorrigieren, &QPushButton::clicked, this, &TFRMeldungSprossen::BkorrigierenClick);
    // Translated last, after every widget and text exists.
    UebersetzeForm(this);
}

void TFRMeldungSprossen::BweiterClick() {
    done(static_cast<int>(TModalResult::OK));
}

void TFRMeldungSprossen::BkorrigierenClick() {
    done(static_cast<int>(TModalResult::Abort));
}

} // namespace vitrano
