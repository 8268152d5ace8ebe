/*
 * Builds a hint dialog in steps: load the picture, put it beside a column of wrapped labels,
 * right-align the buttons, then stack texts above buttons as the dialog's layout. The returned
 * rows have no parent until HintDialogLayout adds them.
 */
#include "ui/common/HintLayout.h"

#include "core/GlobalSettings.h"
#include "ui/common/ClickablePicture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

void LoadHintPicture(TClickablePicture* picture) {
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(QStringLiteral("Hinweis"));
    // A missing file hides the picture, so the row then shows only the texts.
    picture->LoadPicture(GlobalSettings().PictureFolder + QStringLiteral("hinweis.jpg"));
}

QHBoxLayout* HintTexts(QWidget* dialog, QWidget* picture, const QStringList& texts,
                       int minimumWidth) {
    auto* column = new QVBoxLayout;
    int number = 1;
    for (const QString& text : texts) {
        auto* label = new QLabel(text, dialog);
        label->setObjectName(QStringLiteral("Label%1").arg(number++));
        label->setWordWrap(true);
        label->setMinimumWidth(minimumWidth);
        column->addWidget(label);
    }
    // Keeps the labels at the top when the picture is taller than the texts.
    column->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(picture, 0, Qt::AlignTop);
    row->addLayout(column, 1);
    return row;
}

QHBoxLayout* HintButtons(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons) {
        row->addWidget(button);
    }
    return row;
}

void HintDialogLayout(QWidget* dialog, QHBoxLayout* texts, QHBoxLayout* buttons) {
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(texts, 1);
    layout->addLayout(buttons);
}

} // namespace vitrano
