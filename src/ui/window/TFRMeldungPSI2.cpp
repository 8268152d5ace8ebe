#include "ui/window/TFRMeldungPSI2.h"

#include "ui/common/FormTranslation.h"

namespace vitrano {

// Shown when Ug lies outside the range the psi table covers for the frame.
TFRMeldungPSI2::TFRMeldungPSI2(QWidget* parent)
    : TPsiHinweis(
          QStringLiteral("FRMeldungPSI2"),
          {QStringLiteral("Die im Programm hinterlegten Psi-Werte am Glasrand haben "
                          "Gültigkeit für Verglasungen mit Ug von 0,4 bis 2,0 W/m²K."),
           QStringLiteral(
               "Die von Ihnen eingegebenen Werte liegen nicht in diesem Gültigkeitsbereich."),
           QStringLiteral("Bitte prüfen Sie die Eingabe.")},
          parent) {
    UebersetzeForm(this);
}

} // namespace vitrano
