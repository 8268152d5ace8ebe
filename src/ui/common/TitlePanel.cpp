/*
 * Puts a titled, clickable header band above a content area in a sunken frame and presents the
 * whole panel to screen readers as a named group. THeader is a raised frame that draws its own
 * centred single-line text, sinks while the left button is held, and calls back into the panel,
 * which re-emits TitleClick. The title, font, colour and height properties all act on the header,
 * so the panel keeps no state of its own beyond its two child widgets. The constructor installs
 * the accessibility factory on first use, then builds the header before the first SetTitle call,
 * which needs it.
 */
#include "ui/common/TitlePanel.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

namespace vitrano {

// The header band: a raised panel with the title in its middle that sinks while the mouse
// button is held on it.
class TTitlePanel::THeader : public QFrame {
public:
    THeader(QWidget* parent, std::function<void()> onClick)
        : QFrame(parent)
        , FOnClick(std::move(onClick)) {
        // This name lets the header be found by name among the panel's children.
        setObjectName(QStringLiteral("FHeader"));
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
        QFont font = QApplication::font();
        font.setBold(true);
        setFont(font);
        setForegroundRole(QPalette::WindowText);
        // The header always starts at the smallest height; SetTitleHeight can only raise it.
        setFixedHeight(MinTitleHeight);
    }

    const QString& Text() const { return FText; }
    void SetText(const QString& text) {
        FText = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        // contentsRect excludes the raised frame's border, so the title is centred inside it.
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, FText);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            QFrame::mousePressEvent(event);
            return;
        }
        // Only the left button arms a click; other buttons go to QFrame.
        FPressed = true;
        setFrameShadow(QFrame::Sunken);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !FPressed) {
            QFrame::mouseReleaseEvent(event);
            return;
        }
        FPressed = false;
        setFrameShadow(QFrame::Raised);
        // Releasing outside the header raises it again but does not count as a click, so dragging
        // off cancels it.
        if (rect().contains(event->position().toPoint())) {
            FOnClick();
        }
    }

private:
    std::function<void()> FOnClick;
    QString FText;
    bool FPressed = false;
};

namespace {

// Screen readers meet the panel as a group, as they meet a group box, and announce its title on
// entering it.
QAccessibleInterface* GroupAccessible(const QString&, QObject* object) {
    auto* panel = qobject_cast<TTitlePanel*>(object);
    // Any other object gets null, which leaves it to Qt's other factories and default interfaces.
    return panel != nullptr ? new QAccessibleWidget(panel, QAccessible::Grouping) : nullptr;
}

} // namespace

TTitlePanel::TTitlePanel(QWidget* parent)
    : QFrame(parent) {
    // The static local runs its lambda once per process, so the factory is installed only once
    // however many panels are built.
    static const bool groupRole = [] {
        QAccessible::installFactory(&GroupAccessible);
        return true;
    }();
    Q_UNUSED(groupRole);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FHeader = new THeader(this, [this] { Q_EMIT TitleClick(); });
    SetTitle(QStringLiteral("Title"));
    FContent = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    const int frame = frameWidth();
    // Margins equal to the frame width keep the header and content inside the sunken border
    // instead of covering it.
    layout->setContentsMargins(frame, frame, frame, frame);
    layout->setSpacing(0);
    layout->addWidget(FHeader);
    // Stretch 1 gives all extra height to the content, while the header keeps its fixed height.
    layout->addWidget(FContent, 1);
}

QFrame* TTitlePanel::Header() const {
    return FHeader;
}

QString TTitlePanel::Title() const {
    return FHeader->Text();
}

void TTitlePanel::SetTitle(const QString& title) {
    FHeader->SetText(title);
    // The panel is a group named by its title, so that a listener can tell apart the like-named
    // fields of two panels.
    setAccessibleName(QString(title).remove(u'&'));
}

QFont TTitlePanel::TitleFont() const {
    return FHeader->font();
}

void TTitlePanel::SetTitleFont(const QFont& font) {
    FHeader->setFont(font);
}

QColor TTitlePanel::TitleColor() const {
    return FHeader->palette().color(QPalette::Window);
}

void TTitlePanel::SetTitleColor(const QColor& color) {
    QPalette palette = FHeader->palette();
    palette.setColor(QPalette::Window, color);
    FHeader->setPalette(palette);
    // Without auto-fill the header would not paint its Window colour, and the colour set here
    // would not show.
    FHeader->setAutoFillBackground(true);
}

int TTitlePanel::TitleHeight() const {
    // setFixedHeight sets the minimum and maximum together, so the minimum is the header's height.
    return FHeader->minimumHeight();
}

void TTitlePanel::SetTitleHeight(int height) {
    // For example, 10 becomes 16 and 24 stays 24.
    FHeader->setFixedHeight(std::max(height, MinTitleHeight));
}

} // namespace vitrano
