#pragma once

#include <QLabel>
#include <QString>

class QAbstractButton;

namespace vitrano {

// A picture that stands for a choice: clicking it checks its radio button (or check box), as
// clicking the button's caption would. Pictures come from files beside the program; a missing
// file hides the picture instead of showing an empty frame.
class TClickablePicture : public QLabel {
    Q_OBJECT

public:
    explicit TClickablePicture(QWidget* parent = nullptr);

    // False, with the picture hidden, when the file does not exist or cannot be read.
    bool LoadPicture(const QString& fileName);
    void SetButton(QAbstractButton* button);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QAbstractButton* FButton = nullptr;
};

} // namespace vitrano
