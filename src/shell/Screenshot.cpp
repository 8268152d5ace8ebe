/*
 * Supports runs without a user. Messages are written to standard error and get their first button
 * (or OK if they have none), modal dialogs get Cancel, and widgets are grabbed into PNG files.
 */
#include "shell/Screenshot.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <cstdio>

namespace vitrano {

TModalResult TNonInteractiveResponder::AnswerMessage(const TMessageRequest& request) {
    std::fprintf(stderr, "%s\n", qPrintable(request.Text));
    return request.Buttons.empty() ? TModalResult::OK : request.Buttons.front();
}

TModalResult TNonInteractiveResponder::AnswerModal(QDialog&) {
    return TModalResult::Cancel;
}

TFileResult SaveScreenshot(QWidget& widget, const QString& fileName) {
    widget.show();
    // Lets pending show, layout and paint events run before the grab.
    QApplication::processEvents();
    return WriteImageFile(fileName, widget.grab().toImage(), "PNG");
}

} // namespace vitrano
