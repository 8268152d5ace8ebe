#include "ui/window/TFRMeldungPSI.h"

#include "ui/common/FormTranslation.h"

namespace vitrano {

// Shown when a Uf value lies outside the frame table's range or frame values were typed in.
TFRMeldungPSI::TFRMeldungPSI(QWidget* parent)
    : TPsiHinweis(
          QStringLiteral("FRMeldungPSI"),
          {QStringLiteral("Sie haben mindestens einen Uf-Wert oder Ug-Wert manuell eingegen."),
           QStringLiteral("Prüfen Sie die Richtigkeit des Psi-Wertes für diesen Rahmen "
                          "oder dieses Glas mit dem Info-Button!")},
          parent) {
    UebersetzeForm(this);
}

} // namespace vitrano
