#include "ui/singlefield/TFRmeldungPSIeinsatzelement.h"

#include "core/GlobalSettings.h"
#include "ui/common/ClickablePicture.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

TFRmeldungPSIeinsatzelement::TFRmeldungPSIeinsatzelement(QWidget* parent)
    : QDialog(parent)
    , Image1(new TClickablePicture(this)) {
    setObjectName(QStringLiteral("FRmeldungPSIeinsatzelement"));
    setWindowTitle(QStringLiteral("Hinweis"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Hinweis"));
    Image1->LoadPicture(GlobalSettings().PictureFolder + QStringLiteral("hinweis.jpg"));

    auto* texte = new QVBoxLayout;
    int nummer = 1;
    for (const QString& text :
         {QStringLiteral("Bitte geben Sie einen Psi Wert für die Verbindung Pfosten/Riegel und "
                         "Einsatzelement ein."),
          QStringLiteral("Sie können eigene Werte gem. EN 13947/EN 10077-2 eingeben oder "
                         "tabellierte Werte aus EN 13947, Anhang B, Tab. B6 einsetzen.")}) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("Label%1").arg(nummer++));
        label->setWordWrap(true);
        label->setMinimumWidth(380);
        texte->addWidget(label);
    }
    texte->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(Image1, 0, Qt::AlignTop);
    oben->addLayout(texte, 1);

    auto* bok = new QPushButton(QStringLiteral("&OK"), this);
    bok->setObjectName(QStringLiteral("Bok"));
    bok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(bok);
    knoepfe->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addLayout(knoepfe);
    connect(bok, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::OK)); });
    UebersetzeForm(this);
}

} // namespace vitrano
