/*
 * Shows a fixed modal hint that a manual infill of a facade needs its own psi value for the
 * construction. The dialog holds an information icon at the style's message-box size beside two
 * German paragraphs laid out by HintTexts at a width of 420. Below them sits one OK button, the
 * default button, which ends the dialog with TModalResult::OK. UebersetzeForm runs last, so the
 * translation sees the finished form.
 */
#include "ui/facade/TFRmeldungPSIpaneel.h"

#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/HintLayout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace vitrano {

TFRmeldungPSIpaneel::TFRmeldungPSIpaneel(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FRmeldungPSIpaneel"));
    setWindowTitle(QStringLiteral("Hinweis"));

    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Image1"));
    // The icon size comes from the style, so the picture matches the platform's own message boxes.
    const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    bild->setPixmap(style()
                        ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this)
                        .pixmap(groesse, groesse));
    // The picture has no text of its own, so screen readers get this name instead.
    bild->setAccessibleName(QStringLiteral("Hinweis"));

    QHBoxLayout* oben = HintTexts(
        this, bild,
        QStringList{
            QStringLiteral(
                "Bei manueller Eingabe einer Füllung oder Verglasung, muß zusätzlich ein "
                "Psi Wert für die Konstruktion eingegeben werden."),
            QStringLiteral("Sie können eigene Werte gem. EN 13947/EN 10077-2 für "
                           "Füllungen/Verglasungen eingeben, oder tabellierte Werte z.B. für "
                           "Paneelfüllungen aus EN 13947, Anhang B, Tab. B5 einsetzen.")},
        420);

    auto* bok = new QPushButton(QStringLiteral("&OK"), this);
    bok->setObjectName(QStringLiteral("Bok"));
    bok->setDefault(true);
    // The text row and the button row are combined into the dialog's layout here.
    HintDialogLayout(this, oben, HintButtons({bok}));
    connect(bok, &QPushButton::clicked, this, &TFRmeldungPSIpaneel::BokClick);
    UebersetzeForm(this);
}

// Only the OK result is set here; Escape falls back to QDialog's own reject.
void TFRmeldungPSIpaneel::BokClick() {
    done(static_cast<int>(TModalResult::OK));
}

} // namespace vitrano
