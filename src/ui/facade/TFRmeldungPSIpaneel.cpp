#include "ui/facade/TFRmeldungPSIpaneel.h"

#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace vitrano {

TFRmeldungPSIpaneel::TFRmeldungPSIpaneel(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FRmeldungPSIpaneel"));
    setWindowTitle(QStringLiteral("Hinweis"));

    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Image1"));
    const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    bild->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                        .pixmap(groesse, groesse));
    bild->setAccessibleName(QStringLiteral("Hinweis"));

    auto* texte = new QVBoxLayout;
    int nummer = 1;
    for (const QString& text :
         {QStringLiteral("Bei manueller Eingabe einer Füllung oder Verglasung, muß zusätzlich ein "
                         "Psi Wert für die Konstruktion eingegeben werden."),
          QStringLiteral("Sie können eigene Werte gem. EN 13947/EN 10077-2 für "
                         "Füllungen/Verglasungen eingeben, oder tabellierte Werte z.B. für "
                         "Paneelfüllungen aus EN 13947, Anhang B, Tab. B5 einsetzen.")}) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("Label%1").arg(nummer++));
        label->setWordWrap(true);
        label->setMinimumWidth(420);
        texte->addWidget(label);
    }
    texte->addStretch();
    auto* oben = new QHBoxLayout;
    oben->addWidget(bild, 0, Qt::AlignTop);
    oben->addLayout(texte, 1);

    auto* bok = new QPushButton(QStringLiteral("&OK"), this);
    bok->setObjectName(QStringLiteral("Bok"));
    bok->setDefault(true);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(bok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben, 1);
    layout->addLayout(knoepfe);
    connect(bok, &QPushButton::clicked, this, &TFRmeldungPSIpaneel::BokClick);
    UebersetzeForm(this);
}

void TFRmeldungPSIpaneel::BokClick() {
    done(static_cast<int>(TModalResult::OK));
}

} // namespace vitrano
