#pragma once

// A user who confirms whatever is shown without touching it: every message is answered with its
// default button, every dialog with its default push button (OK, "Weiter >"). Steps can be
// prepared first (a window type chosen, a method ticked) or answered otherwise ("< Zurueck").

#include "common/FileBytes.h"
#include "files/ProjectFile.h"
#include "ui/common/DialogSeam.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vitrano::test {

class TConfirmingResponder : public TDialogResponder {
public:
    using TAction = std::function<void(QDialog&)>;

    // Runs before the dialog of that class is confirmed, each time it is shown.
    void Prepare(const QString& className, TAction action) {
        FPrepare[className] = std::move(action);
    }
    // The next dialogs shown are ended by these actions instead (in order, whatever the class).
    void QueueAction(TAction action) { FQueued.push_back(std::move(action)); }

    TModalResult AnswerMessage(const TMessageRequest& request) override {
        Messages.push_back(request.Identifier);
        return request.Buttons.empty() ? TModalResult::OK : request.Buttons.front();
    }

    TModalResult AnswerModal(QDialog& dialog) override {
        QString name = QString::fromLatin1(dialog.metaObject()->className());
        name.remove(QStringLiteral("vitrano::"));
        Shown.push_back(name.toStdString());
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        auto* zurueck = dialog.findChild<QPushButton*>(QStringLiteral("Bzuruck"));
        WithBack.push_back(zurueck != nullptr && zurueck->isVisible());
        if (static_cast<int>(Shown.size()) == ZurueckBei && WithBack.back()) {
            zurueck->click();
        } else if (!FQueued.empty()) {
            const TAction action = std::move(FQueued.front());
            FQueued.pop_front();
            action(dialog);
        } else {
            if (const auto prepare = FPrepare.find(name); prepare != FPrepare.end()) {
                prepare->second(dialog);
            }
            if (dialog.isVisible()) {
                Confirm(dialog);
            }
        }
        if (dialog.isVisible()) {
            Unexpected.push_back("left open: " + name.toStdString());
            dialog.done(QDialog::Rejected);
        }
        const int result = dialog.result();
        return result == QDialog::Rejected ? TModalResult::Cancel
                                           : static_cast<TModalResult>(result);
    }

    // The dialog's own default button pressed; a dialog without one (the editor) is closed. A
    // push button that has the focus is the default only while it has it.
    static void Confirm(QDialog& dialog) {
        auto* fokus = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (fokus != nullptr && fokus->window() == &dialog) {
            fokus->clearFocus();
        }
        QPushButton* ok = DefaultButton(dialog);
        if (ok != nullptr && !dialog.inherits("vitrano::TfrmEditor")) {
            ok->click();
        } else {
            dialog.close();
        }
    }

    static QPushButton* DefaultButton(QDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isVisible() && button->isEnabled()) {
                return button;
            }
        }
        return nullptr;
    }

    // The dialog shown as the n-th (1-based) is answered with "< Zurueck" where it has one.
    int ZurueckBei = -1;
    std::vector<std::string> Shown;
    std::vector<bool> WithBack; // per dialog shown: whether it offered "< Zurueck"
    std::vector<QString> Messages;
    std::vector<std::string> Unexpected;

private:
    std::map<QString, TAction> FPrepare;
    std::deque<TAction> FQueued;
};

// The record as its file holds it, without the marks of the editor's fields (a click is no
// change of the project).
inline QByteArray SavedBytes(const TFassadenSatz& satz) {
    TFassadenSatz kopie = satz;
    for (TElement& element : kopie.Elemente) {
        element.Checked = false;
    }
    QTemporaryDir ordner;
    const QString pfad = ordner.path() + QStringLiteral("/satz.xucw");
    if (!SaveProjectFile(pfad, kopie).Ok()) {
        return QByteArrayLiteral("<not saved>");
    }
    return FileBytes(pfad);
}

// The lines in which two saved records differ, for a readable failure.
inline std::string DifferentLines(const QByteArray& a, const QByteArray& b) {
    const QList<QByteArray> links = a.split('\n');
    const QList<QByteArray> rechts = b.split('\n');
    std::string unterschiede;
    for (qsizetype i = 0; i < std::max(links.size(), rechts.size()); ++i) {
        const QByteArray l = i < links.size() ? links[i].trimmed() : QByteArray();
        const QByteArray r = i < rechts.size() ? rechts[i].trimmed() : QByteArray();
        if (l != r) {
            unterschiede += "  " + l.toStdString() + "  ->  " + r.toStdString() + "\n";
            if (unterschiede.size() > 2000) {
                break;
            }
        }
    }
    return unterschiede;
}

} // namespace vitrano::test
