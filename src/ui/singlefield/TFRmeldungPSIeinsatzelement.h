#pragma once

#include <QDialog>

namespace vitrano {

class TClickablePicture;

// The hint after a window was inserted into a facade field: the joint between the facade
// profiles and the inserted window needs a psi value of its own.
class TFRmeldungPSIeinsatzelement : public QDialog {
    Q_OBJECT

public:
    explicit TFRmeldungPSIeinsatzelement(QWidget* parent = nullptr);

    TClickablePicture* Image1;
};

} // namespace vitrano
