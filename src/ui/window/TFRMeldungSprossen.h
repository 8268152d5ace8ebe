#pragma once

#include <QDialog>

namespace vitrano {

class TClickablePicture;

// Hint of the glazing-bar dialog: the glazing's Ug lies outside the range the glazing-bar psi
// tables are valid for. "&Weiter ohne Änderung" ends with OK, "&Korrigieren" with Abort.
class TFRMeldungSprossen : public QDialog {
    Q_OBJECT

public:
    explicit TFRMeldungSprossen(QWidget* parent = nullptr);

    void BweiterClick();
    void BkorrigierenClick();

private:
    TClickablePicture* Image1;
};

} // namespace vitrano
