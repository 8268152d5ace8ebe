#pragma once

#include <QStringList>

class QDialog;
class QLayout;
class QListWidget;
class QPushButton;
class QWidget;

namespace vitrano {

class TNumericEdit;

// What the window and the facade spacer dialogs build alike.

// A read-only number field from 0 to 100; choosing "manual" opens it for typing.
TNumericEdit* PsiZahlenfeld(QWidget* parent, const QString& name, int dezimalen);

// Lays the dialog out: its upper part above the row "Info" ... "Back", "OK", "Cancel".
void PsiDialogLayout(QDialog& dialog, QLayout* oben, QPushButton* info, QPushButton* zurueck,
                     QPushButton* ok, QPushButton* abbrechen);

// As a step of an assistant "OK" reads "Next" and "Back" shows.
void PsiAssistentenSchritt(QPushButton* ok, QPushButton* zurueck, bool schritt);

// Fills the list with the spacer names, choosing none, and fills it again whenever the spacer
// table changes.
void AbstandhalterListeFuehren(QListWidget* liste, const QStringList& namen);

} // namespace vitrano
