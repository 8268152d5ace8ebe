/*
 * Builds the main window's widget tree into the TMainWindowWidgets record. On top are a title band
 * and a partner logo strip; below them sit a button column with hidden update lines and, beside
 * it, a contact column. A help action is bound to F1. Each builder creates its widgets with a
 * parent, stores the pointers in the record and adds them to the layout it is given.
 * BuildMainWindowWidgets calls the builders in page order and installs the central widget last.
 */
#include "shell/MainWindowWidgets.h"

#include "core/GlobalSettings.h"
#include "shell/ContactData.h"
#include "ui/common/ExternalLinks.h"
#include "ui/update/TProgramUpdatePanel.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vitrano {

namespace {

// Object names are plain ASCII literals, hence the Latin-1 conversion. The widget is returned so
// that creating, naming and storing it fit in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* button = Named(new QPushButton(caption, parent), name);
    // Every main-window button gets the same minimum height of 32 pixels.
    button->setMinimumHeight(32);
    return button;
}

QPixmap CountryLogo() {
    // The two fills each cover half of the 36 by 24 pixmap, 12 rows apiece, so every pixel is
    // painted before the wedge is drawn. The wedge runs from both left corners to the centre point
    // (18, 12).
    QPixmap logo(36, 24);
    QPainter painter(&logo);
    painter.fillRect(0, 0, 36, 12, Qt::white);
    painter.fillRect(0, 12, 36, 12, QColor(0xd7, 0x14, 0x1a));
    const QPolygon wedge({QPoint(0, 0), QPoint(18, 12), QPoint(0, 24)});
    // Without a pen the wedge has no outline, so only the brush colour shows.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x11, 0x45, 0x7e));
    painter.drawPolygon(wedge);
    return logo;
}

void BuildTitleBand(QWidget* parent, TMainWindowWidgets& w) {
    w.pnlTitel = Named(new QFrame(parent), "pnlTitel");
    w.pnlTitel->setAutoFillBackground(true);
    // The ID selector matches the object name set just above, so the white background applies to
    // this panel alone and not to its child labels.
    w.pnlTitel->setStyleSheet(QStringLiteral("#pnlTitel { background: white; }"));
    auto* band = new QHBoxLayout(w.pnlTitel);
    auto* texts = new QVBoxLayout();
    w.lblTitel = Named(new QLabel(w.pnlTitel), "lblTitel");
    QFont titleFont = w.lblTitel->font();
    // The title is bold and 2.2 times the label's default point size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.2);
    titleFont.setBold(true);
    w.lblTitel->setFont(titleFont);
    texts->addWidget(w.lblTitel);
    const char* const subtitles[4] = {
        "Programm zur Berechnung von", "U-Werten von Fenstern und Fassaden",
        "Neu: Psi rep Werte nach neuer ift Richtlinie",
        "Erstmalig: Profile für Fassaden nach aktueller EN 13947:2007"};
    const char* const names[4] = {"lblUntertitel1", "lblUntertitel2", "lblUntertitel3",
                                  "lblUntertitel4"};
    // The subtitle texts and their object names are paired by index.
    for (int i = 0; i < 4; ++i) {
        w.lblUntertitel[i] =
            Named(new QLabel(QString::fromUtf8(subtitles[i]), w.pnlTitel), names[i]);
        texts->addWidget(w.lblUntertitel[i]);
    }
    band->addLayout(texts);
    band->addStretch();
    w.imgLandLogo = Named(new QLabel(w.pnlTitel), "imgLandLogo");
    w.imgLandLogo->setAccessibleName(QStringLiteral("Logo"));
    w.imgLandLogo->setPixmap(CountryLogo());
    band->addWidget(w.imgLandLogo, 0, Qt::AlignTop);
    w.imgTitel = Named(new QLabel(w.pnlTitel), "imgTitel");
    w.imgTitel->setAccessibleName(GlobalSettings().ProgramTitle); // the program's title picture
    const QPixmap picture(GlobalSettings().PictureFolder +
                          QStringLiteral("fenster_zweiflOber.jpg"));
    // A missing or unreadable picture file leaves the label without a pixmap instead of failing.
    if (!picture.isNull()) {
        // The picture is scaled to 110 pixels high, keeping its aspect ratio.
        w.imgTitel->setPixmap(picture.scaledToHeight(110, Qt::SmoothTransformation));
    }
    band->addWidget(w.imgTitel);
}

void BuildPartnerLogos(QWidget* parent, TMainWindowWidgets& w) {
    w.pnlPartnerLogos = Named(new QFrame(parent), "pnlPartnerLogos");
    w.pnlPartnerLogos->setFrameShape(QFrame::StyledPanel);
    auto* strip = new QHBoxLayout(w.pnlPartnerLogos);
    const char* const names[2] = {"imgPartner1", "imgPartner2"};
    for (int i = 0; i < 2; ++i) {
        // The partner logos are text labels showing the partner names, bold at 1.4 times the
        // default size, with a hand cursor over them. Indexes 0 and 1 are read, so ContactData
        // must hold at least two partners.
        w.imgPartner[i] =
            Named(new QLabel(ContactData().Partners[i].Name, w.pnlPartnerLogos), names[i]);
        QFont logoFont = w.imgPartner[i]->font();
        logoFont.setBold(true);
        logoFont.setPointSizeF(logoFont.pointSizeF() * 1.4);
        w.imgPartner[i]->setFont(logoFont);
        w.imgPartner[i]->setCursor(Qt::PointingHandCursor);
        strip->addWidget(w.imgPartner[i]);
        // A stretch after each name spreads both names along the strip.
        strip->addStretch();
    }
}

void BuildUpdateLines(QWidget* parent, QVBoxLayout* column, TMainWindowWidgets& w) {
    w.lblError = Named(new QLabel(parent), "lblError");
    w.lblError->setStyleSheet(QStringLiteral("color: red;"));
    // The error line and both update panels start hidden, and the install button starts disabled.
    w.lblError->hide();
    column->addWidget(w.lblError);
    w.pnlProgramUpdate = new TProgramUpdatePanel(parent);
    w.pnlProgramUpdate->hide();
    column->addWidget(w.pnlProgramUpdate);
    w.pnlDatUpdate = Named(new QFrame(parent), "pnlDatUpdate");
    auto* line = new QHBoxLayout(w.pnlDatUpdate);
    line->addWidget(
        Named(new QLabel(QStringLiteral("Dataupdate available"), w.pnlDatUpdate), "lblDatUpdate"));
    w.pbDatUpdate = Named(new QProgressBar(w.pnlDatUpdate), "pbDatUpdate");
    w.pbDatUpdate->setTextVisible(false);
    line->addWidget(w.pbDatUpdate);
    w.sbDatUpdate = Named(new QPushButton(QStringLiteral("Update"), w.pnlDatUpdate), "sbDatUpdate");
    w.sbDatUpdate->setToolTip(QStringLiteral("Install update"));
    w.sbDatUpdate->setEnabled(false);
    line->addWidget(w.sbDatUpdate);
    w.pnlDatUpdate->hide();
    column->addWidget(w.pnlDatUpdate);
}

void BuildButtons(QWidget* parent, QVBoxLayout* column, TMainWindowWidgets& w) {
    auto* grid = new QGridLayout();
    grid->setSpacing(8);
    // The lambda writes the new button through the reference into the record's field and places it
    // at the given grid cell; the captions carry their accelerator marks.
    const auto add = [&](QPushButton*& button, const char* name, const char* caption, int row,
                         int col) {
        button = Button(parent, name, QString::fromUtf8(caption));
        grid->addWidget(button, row, col);
    };
    // The grid has seven rows of two columns, filled row by row, so the order of these calls is
    // the visual order.
    add(w.lblNew, "lblNew", "&Neues Projekt", 0, 0);
    add(w.btnLaden, "btnLaden", "&Projekt öffnen", 0, 1);
    add(w.Beinzel, "Beinzel", "Assistent F&enster", 1, 0);
    add(w.btnSpeichern, "btnSpeichern", "Projekt &Speichern", 1, 1);
    add(w.Bassi, "Bassi", "Assistent &Fassade", 2, 0);
    add(w.BObjektdaten, "BObjektdaten", "&Objektdaten", 2, 1);
    add(w.sbWER, "sbWER", "Window energy rating", 3, 0);
    add(w.BInfo, "BInfo", "In&fo", 3, 1);
    add(w.sbWES, "sbWES", "Window energy saving", 4, 0);
    add(w.Beditor, "Beditor", "&Editor", 4, 1);
    add(w.BHilfe, "BHilfe", "Hilfe", 5, 0);
    add(w.ButtonSprache_AGS, "ButtonSprache_AGS", "Sprache", 5, 1);
    add(w.bEditSystemdata, "bEditSystemdata", "EditSystemdata", 6, 0);
    add(w.BEnde, "BEnde", "&Ende", 6, 1);
    column->addLayout(grid);
    // The stretch keeps the grid at the top of the column.
    column->addStretch();
}

void BuildContactPanels(QWidget* parent, QVBoxLayout* column, TMainWindowWidgets& w) {
    const TContactData& contact = ContactData();
    w.pnlKontakt = Named(new QFrame(parent), "pnlKontakt");
    w.pnlKontakt->setFrameShape(QFrame::StyledPanel);
    auto* lines = new QVBoxLayout(w.pnlKontakt);
    // Maker lines come first, then the phone number, then the website and support mail links. The
    // mail link's target is a mailto URL, while its text is the bare address.
    for (const QString& line : contact.MakerLines) {
        lines->addWidget(new QLabel(line, w.pnlKontakt));
    }
    lines->addWidget(new QLabel(contact.Phone, w.pnlKontakt));
    w.URL = CreateLinkLabel(w.pnlKontakt, QStringLiteral("URL"), contact.WebSite);
    lines->addWidget(w.URL);
    w.EMAIL = CreateLinkLabel(w.pnlKontakt, QStringLiteral("EMAIL"), contact.SupportMail,
                              QStringLiteral("mailto:") + contact.SupportMail);
    lines->addWidget(w.EMAIL);
    column->addWidget(w.pnlKontakt);

    w.pnlPartnerKontakt = Named(new QFrame(parent), "pnlPartnerKontakt");
    w.pnlPartnerKontakt->setFrameShape(QFrame::StyledPanel);
    auto* partners = new QVBoxLayout(w.pnlPartnerKontakt);
    const char* const names[2] = {"lblPartnerURL1", "lblPartnerURL2"};
    // Each partner gets a name line followed by its website link, for the same two partners as the
    // logo strip.
    for (int i = 0; i < 2; ++i) {
        partners->addWidget(new QLabel(contact.Partners[i].Name, w.pnlPartnerKontakt));
        w.lblPartnerURL[i] = CreateLinkLabel(w.pnlPartnerKontakt, QString::fromLatin1(names[i]),
                                             contact.Partners[i].WebSite);
        partners->addWidget(w.lblPartnerURL[i]);
    }
    column->addWidget(w.pnlPartnerKontakt);
    column->addStretch();
}

} // namespace

void BuildMainWindowWidgets(QMainWindow& window, TMainWindowWidgets& w) {
    auto* central = Named(new QWidget(&window), "pnlMain");
    auto* page = new QVBoxLayout(central);
    BuildTitleBand(central, w);
    page->addWidget(w.pnlTitel);
    BuildPartnerLogos(central, w);
    page->addWidget(w.pnlPartnerLogos);

    auto* body = new QHBoxLayout();
    auto* buttonPanel = Named(new QFrame(central), "pnlButtons");
    auto* buttons = new QVBoxLayout(buttonPanel);
    BuildUpdateLines(buttonPanel, buttons, w);
    BuildButtons(buttonPanel, buttons, w);
    // The button column and the contact column share the width 3 to 2. The body takes the page's
    // extra height, with stretch 1 against the 0 of the title and logo rows.
    body->addWidget(buttonPanel, 3);
    auto* contacts = new QVBoxLayout();
    BuildContactPanels(central, contacts, w);
    body->addLayout(contacts, 2);
    page->addLayout(body, 1);
    window.setCentralWidget(central);

    w.AHilfe = Named(new QAction(QStringLiteral("Hilfe"), &window), "AHilfe");
    // The action is added to the window, so F1 triggers it while the window is active.
    w.AHilfe->setShortcut(QKeySequence(Qt::Key_F1));
    window.addAction(w.AHilfe);
}

} // namespace vitrano
