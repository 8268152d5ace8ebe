/*
 * Shows one of two information pictures on psi values, for a window or for a facade, in a modal
 * dialog whose only control is an OK button. The picture's path joins the program folder, the
 * language folder and a fixed file name from the global settings. ShowFensterInfo and
 * ShowFassadenInfo pick the file and hand it to ZeigeBild. ZeigeBild loads it into the label
 * through LadeBild and opens the dialog only when loading succeeded, so a missing picture opens
 * nothing.
 */
#include "ui/window/TFRinfoPSI.h"

#include "core/GlobalSettings.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

TFRinfoPSI::TFRinfoPSI(QWidget* parent)
    : QDialog(parent)
    , iPsiInfo(new QLabel(this)) {
    setObjectName(QStringLiteral("FRinfoPSI"));
    setWindowTitle(QStringLiteral("Info über PSI-Werte"));
    iPsiInfo->setObjectName(QStringLiteral("iPsiInfo"));
    iPsiInfo->setAlignment(Qt::AlignCenter);
    iPsiInfo->setAccessibleName(QStringLiteral("Info über PSI-Werte"));
    auto* bok = new QPushButton(QStringLiteral("&OK"), this);
    bok->setObjectName(QStringLiteral("Bok"));
    bok->setDefault(true);
    connect(bok, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::OK)); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(iPsiInfo, 1);
    layout->addWidget(bok, 0, Qt::AlignHCenter);
    UebersetzeForm(this);
}

bool TFRinfoPSI::LadeBild(const QString& dateiName) {
    QPixmap bild;
    // The existence check runs first, so a missing file returns false before any load is tried. A
    // file that exists but does not load also returns false, and the label keeps whatever picture
    // it showed before.
    if (!QFileInfo::exists(dateiName) || !bild.load(dateiName)) {
        return false;
    }
    iPsiInfo->setPixmap(bild);
    return true;
}

QString TFRinfoPSI::InfoDatei(bool fassade) {
    const TGlobalSettings& settings = GlobalSettings();
    return settings.ProgramFolder + settings.LanguageFolder +
           (fassade ? QStringLiteral("PsiInfo_fassade.bmp")
                    : QStringLiteral("PsiInfo_fenster.bmp"));
}

bool TFRinfoPSI::InfoVorhanden(bool fassade) {
    return QFileInfo::exists(InfoDatei(fassade));
}

void TFRinfoPSI::ZeigeBild(const QString& dateiName) {
    if (LadeBild(dateiName)) {
        // This runs only after a successful load, so the dialog never opens with an empty label.
        TDialogSeam::ExecModal(*this);
    }
}

void TFRinfoPSI::ShowFensterInfo() {
    ZeigeBild(InfoDatei(false));
}

void TFRinfoPSI::ShowFassadenInfo() {
    ZeigeBild(InfoDatei(true));
}

} // namespace vitrano
