#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace vitrano {

class Tfmain;

// The forms the screenshot mode renders, by class name ("TFRSprache"); every dialog built
// registers here so that it can be looked at offscreen.
QStringList ScreenshotFormNames();

// The form of that name for the main window (an empty name: the main window itself), created in
// `owned` where the main window does not own it; nullptr for an unknown name. "info" and
// "language" name the information box and the language dialog, as they always did.
QWidget* ScreenshotForm(const QString& name, Tfmain& mainWindow, std::unique_ptr<QWidget>& owned);

} // namespace vitrano
