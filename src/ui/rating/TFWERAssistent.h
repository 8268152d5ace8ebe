#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace vitrano {

// First step of the energy rating: detailed values for frame, glazing and spacer, or the
// U-value of the whole window from a hot-box test. "Next" ends with OK, "Cancel" with Cancel.
class TFWERAssistent : public QDialog {
    Q_OBJECT

public:
    explicit TFWERAssistent(QWidget* parent = nullptr);

    // Checks "Enter hot box test result" (true) or "Enter detailed values".
    void SetHotBox(bool hotBox);
    bool HotBox() const;

    void bNextClick();
    void bCancelClick();

private:
    QRadioButton* rbDetailed;
    QRadioButton* rbHotBox;
    QPushButton* bNext;
    QPushButton* bCancel;
};

} // namespace vitrano
