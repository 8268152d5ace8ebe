/*
 * Shows release notes as a bold heading over a list with one row per note, each row keeping its
 * link in Qt::UserRole. SetData fills both and keeps a copy of the notes for the heading's click
 * handler. Every click or activation ends in OpenLink, which opens only links that IsWebLink
 * accepts.
 */
#include "ui/update/TFROnlineInfoDialog.h"

#include "ui/common/ClickHandler.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/ExternalLinks.h"
#include "ui/common/FormTranslation.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace vitrano {

TFROnlineInfoDialog::TFROnlineInfoDialog(QWidget* parent)
    : QDialog(parent)
    , FHeading(new QLabel(this))
    , FList(new QListWidget(this)) {
    setObjectName(QStringLiteral("FROnlineInfoDialog"));
    setWindowTitle(QStringLiteral("Updateinfo"));
    FHeading->setObjectName(QStringLiteral("lblHeading"));
    FHeading->setCursor(Qt::PointingHandCursor);
    QFont bold = FHeading->font();
    bold.setBold(true);
    FHeading->setFont(bold);
    FHeading->setWordWrap(true);
    // Texts from the feed are shown as written, never interpreted as markup.
    FHeading->setTextFormat(Qt::PlainText);
    FList->setObjectName(QStringLiteral("lvInfo"));
    FList->setAccessibleName(QStringLiteral("Updateinfo"));
    FList->setMouseTracking(true); // hot tracking
    FList->setSelectionBehavior(QAbstractItemView::SelectRows);
    FList->setMinimumSize(420, 220);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("Bok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { done(static_cast<int>(TModalResult::OK)); });
    // FNotes is read when the heading is clicked, not when the handler is connected, so the link
    // always comes from the latest SetData.
    OnClick(FHeading, [this] { OpenLink(FNotes.Kopf.Link()); });
    connect(FList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OpenLink(item->data(Qt::UserRole).toString()); });
    // Activation opens the row as a click does, so a link can also be reached from the keyboard.
    connect(FList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OpenLink(item->data(Qt::UserRole).toString()); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FHeading);
    layout->addWidget(FList, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    UebersetzeForm(this);
}

// FEnglishVerwenden is read only here, so it must be set before this call; changing it later does
// not relabel the rows. The list is rebuilt from scratch each time.
void TFROnlineInfoDialog::SetData(const TInfoItems& notes) {
    FNotes = notes;
    FHeading->setText(notes.Kopf.Text(FEnglishVerwenden));
    FList->clear();
    const QIcon linkIcon = style()->standardIcon(QStyle::SP_ArrowRight);
    for (const TInfoItem& note : notes.Items) {
        auto* row = new QListWidgetItem(note.Text(FEnglishVerwenden), FList);
        row->setData(Qt::UserRole, note.Link());
        // Every row stores its link, but only web links get the arrow, blue text and underline;
        // clicking any other row reaches OpenLink and does nothing.
        if (IsWebLink(note.Link())) {
            row->setIcon(linkIcon);
            row->setForeground(Qt::blue);
            QFont underlined = row->font();
            underlined.setUnderline(true);
            row->setFont(underlined);
        }
    }
}

bool TFROnlineInfoDialog::IsWebLink(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

// Only web pages are opened: a feed must not make the program open files or shares.
void TFROnlineInfoDialog::OpenLink(const QString& link) {
    if (IsWebLink(link)) {
        OpenExternalUrl(QUrl(link, QUrl::StrictMode));
    }
}

} // namespace vitrano
