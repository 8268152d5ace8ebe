#pragma once

#include "update/UpdateFeed.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace vitrano {

// The release notes of an announced program version: a heading and one row per note; the
// heading and every note with a web link (http or https) open it in the browser.
class TFROnlineInfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFROnlineInfoDialog(QWidget* parent = nullptr);

    void SetData(const TInfoItems& notes);
    bool FEnglishVerwenden = false;

    QLabel* Heading() const { return FHeading; }
    QListWidget* List() const { return FList; }

private:
    static bool IsWebLink(const QString& link);
    void OpenLink(const QString& link);

    TInfoItems FNotes;
    QLabel* FHeading;
    QListWidget* FList;
};

} // namespace vitrano
