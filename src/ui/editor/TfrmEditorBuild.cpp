// The editor's menus, tool bar, context menu, window panel and results bar.

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "reports/EditorResults.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFassGlas.h"
#include "ui/window/TfrPsi.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidgetItem>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <vector>

namespace vitrano {

namespace {

using C = TEditorCommand;

// A tool-bar picture of a short sign, for commands without a standard picture.
QIcon ZeichenIcon(const QString& zeichen, const QColor& farbe) {
    // Draws a 24 by 24 transparent picture with a rounded square inset by one pixel on every side
    // and the sign centred in white bold on it, so every self-drawn tool button matches the tool
    // bar's 24 by 24 icon size.
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The fill colour groups the buttons: the tool bar passes one colour for changes, one for
    // geometry and one for output.
    painter.setBrush(farbe);
    painter.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    // Signs of three or more characters shrink to 8 pixels so they still fit the 22-pixel square;
    // "dUf" gets 8, while "<>" and "-#" keep 11.
    font.setPixelSize(zeichen.size() > 2 ? 8 : 11);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, zeichen);
    return QIcon(bild);
}

// A result label whose text the user can select with the mouse, for example to copy a value; the
// object name lets the shell, reports and tests find it.
QLabel* Wert(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// Builds one main-menu entry and records it as the command's menu action, so MenuAction answers it
// and RunCommand is the only path a menu click takes.
QAction* TfrmEditor::MenuEntry(QMenu* menu, TEditorCommand command, const QString& text,
                               const QString& name, const QKeySequence& shortcut) {
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    // An empty key sequence means the entry has no shortcut; only a real one is set.
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
    }
    // The command is captured by value, so each entry keeps its own command no matter how many
    // entries this loop of calls builds.
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    // The command's enum value indexes the table of entries; a second entry for the same command
    // would replace the first one's menu slot.
    FEntries[static_cast<std::size_t>(command)].Menu = action;
    return action;
}

void TfrmEditor::BuildMenus(QMenuBar* menuBar) {
    // Menu texts with umlauts go through UTF-8 so that texts such as "Öffnen" and "Ändern" keep
    // their letters.
    const auto u8 = [](const char* text) { return QString::fromUtf8(text); };
    QMenu* datei = menuBar->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
    // Object names end in "1"; the shell and tests look the entries up by these names, so they
    // must stay unique across the menu bar.
    MenuEntry(datei, C::Oeffnen, u8("&Öffnen..."), QStringLiteral("Oeffnen1"),
              QKeySequence(Qt::CTRL | Qt::Key_L));
    MenuEntry(datei, C::Speichern, u8("&Speichern..."), QStringLiteral("Speichern1"),
              QKeySequence(Qt::CTRL | Qt::Key_S));
    MenuEntry(datei, C::SpeichernUnter, u8("S&peichern unter..."),
              QStringLiteral("Speichernunter1"));

    QMenu* aendern = menuBar->addMenu(u8("Ä&ndern"));
    aendern->setObjectName(QStringLiteral("Aendern1"));
    MenuEntry(aendern, C::MarkierteFuellungen, u8("Markierte Füllungen/Glas"),
              QStringLiteral("MarkierteFuellungen1"));
    MenuEntry(aendern, C::MarkierteAbstandhalter, u8("Markierte Abstandhalter"),
              QStringLiteral("MarkierteAbstandhalter1"));
    MenuEntry(aendern, C::MarkierteRahmen, u8("Markierte Rahmen"),
              QStringLiteral("MarkierteRahmen1"));
    aendern->addSeparator();
    MenuEntry(aendern, C::AlleFuellungen, u8("Alle Füllungen/Glas"),
              QStringLiteral("AlleFuellungen1"));
    MenuEntry(aendern, C::AlleAbstandhalter, u8("Alle Abstandhalter"),
              QStringLiteral("AlleAbstandhalter1"));
    MenuEntry(aendern, C::AllePfosten, u8("Alle Pfosten"), QStringLiteral("AllePfosten1"));
    MenuEntry(aendern, C::AlleRiegel, u8("Alle Riegel"), QStringLiteral("AlleRiegel1"));
    MenuEntry(aendern, C::AlleRahmen, u8("Alle Rahmen"), QStringLiteral("AlleRahmen1"));
    MenuEntry(aendern, C::Verschraubung, u8("dUf für &Verschraubung (prEN 13947)..."),
              QStringLiteral("Verschraubung1"));
    MenuEntry(aendern, C::SprossenEinfuegen, u8("&Sprossen einfügen..."),
              QStringLiteral("SprossenEinfuegen1"));
    MenuEntry(aendern, C::SprossenEntfernen, u8("S&prossen entfernen..."),
              QStringLiteral("SprossenEntfernen1"));
    MenuEntry(aendern, C::AirLeakage, u8("Air leakage loss"), QStringLiteral("AirLeakage1"));
    aendern->addSeparator();
    MenuEntry(aendern, C::ZeilenhoeheAendern, u8("Z&eilenhöhe ändern..."),
              QStringLiteral("Zeilenhoehe1"));
    MenuEntry(aendern, C::SpaltenbreiteAendern, u8("S&paltenbreite ändern..."),
              QStringLiteral("Spaltenbreite1"));
    aendern->addSeparator();
    MenuEntry(aendern, C::Farben, u8("Farben"), QStringLiteral("Farben1"));

    QMenu* bearbeiten = menuBar->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    MenuEntry(bearbeiten, C::Rueckgaengig, u8("Rückgängig"), QStringLiteral("Undo1"),
              QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Redo is built without a shortcut and receives its two shortcuts below, which setShortcuts
    // installs as a pair, Ctrl+Y first and Ctrl+Shift+Z second.
    QAction* redo =
        MenuEntry(bearbeiten, C::Wiederholen, u8("Wiederholen"), QStringLiteral("Redo1"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    bearbeiten->addSeparator();
    MenuEntry(bearbeiten, C::Vereinigen, u8("&Vereinigen..."), QStringLiteral("Vereinigen1"),
              QKeySequence(Qt::CTRL | Qt::Key_V));
    MenuEntry(bearbeiten, C::Verschieben, u8("Vers&chieben..."), QStringLiteral("Verschieben1"),
              QKeySequence(Qt::CTRL | Qt::Key_K));
    bearbeiten->addSeparator();
    MenuEntry(bearbeiten, C::ElementBearbeiten, u8("&Element bearbeiten..."),
              QStringLiteral("ElementBearbeiten1"), QKeySequence(Qt::CTRL | Qt::Key_M));
    bearbeiten->addSeparator();
    MenuEntry(bearbeiten, C::EinsatzelementHinzufuegen, u8("E&insatzelement hinzufügen..."),
              QStringLiteral("EinsatzHinzufuegen1"), QKeySequence(Qt::CTRL | Qt::Key_O));
    MenuEntry(bearbeiten, C::EinsatzelementEntfernen, u8("Ei&nsatzelement entfernen..."),
              QStringLiteral("EinsatzEntfernen1"));

    QMenu* einstellungen = menuBar->addMenu(QStringLiteral("Einstellungen"));
    einstellungen->setObjectName(QStringLiteral("Einstellungen1"));
    MenuEntry(einstellungen, C::Objektdaten, u8("Objektdaten"), QStringLiteral("Objektdaten1"));

    QMenu* ausgabe = menuBar->addMenu(QStringLiteral("&Ausgabe"));
    ausgabe->setObjectName(QStringLiteral("Ausgabe1"));
    MenuEntry(ausgabe, C::Drucken, u8("&Drucken..."), QStringLiteral("Drucken1"),
              QKeySequence(Qt::CTRL | Qt::Key_P));
    MenuEntry(ausgabe, C::Uebersicht, u8("Ü&bersicht..."), QStringLiteral("Uebersicht1"),
              QKeySequence(Qt::CTRL | Qt::Key_D));
    MenuEntry(ausgabe, C::Tauwasser, u8("Tauwasser Calculator"), QStringLiteral("Tauwasser1"));

    // Two commands sit in the menu bar itself.
    const auto leiste = [&](TEditorCommand command, const QString& text, const QString& name) {
        // Help and back are plain actions on the menu bar, not in a drop-down; they still go into
        // the menu slot, so MenuAction answers them like any other menu entry.
        QAction* action = menuBar->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        FEntries[static_cast<std::size_t>(command)].Menu = action;
    };
    // These two come after the four drop-down menus, so they stand at the right end of the menu
    // bar.
    leiste(C::Hilfe, QStringLiteral("&Hilfe"), QStringLiteral("Hilfe1"));
    leiste(C::Zurueck, u8("&Zurück"), QStringLiteral("Zurueck1"));
}

void TfrmEditor::BuildContextMenu() {
    // The context menu is owned by the editor and built once; the canvas's context-menu signal
    // only pops this same menu up again.
    FKontextMenu = new QMenu(this);
    FKontextMenu->setObjectName(QStringLiteral("pmCanvas"));
    // Stores each entry in the command's context slot; commands left out here, such as open or
    // print, keep a null context action.
    const auto eintrag = [this](TEditorCommand command, const char* text, const char* name) {
        QAction* action = FKontextMenu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        FEntries[static_cast<std::size_t>(command)].Context = action;
    };
    // The order and separators follow the main menu's groups: marked changes, all changes,
    // geometry, row and column sizes, element editing, insert elements.
    eintrag(C::MarkierteFuellungen, "Markierte Füllungen/Glas ändern", "pmMarkierteFuellungen");
    eintrag(C::MarkierteAbstandhalter, "Markierte Abstandhalter ändern",
            "pmMarkierteAbstandhalter");
    eintrag(C::MarkierteRahmen, "Markierte Rahmen ändern", "pmMarkierteRahmen");
    FKontextMenu->addSeparator();
    eintrag(C::AlleFuellungen, "Alle Füllungen/Glas ändern", "pmAlleFuellungen");
    eintrag(C::AlleAbstandhalter, "Alle Abstandhalter ändern", "pmAlleAbstandhalter");
    eintrag(C::AlleRahmen, "Alle Rahmen ändern", "pmAlleRahmen");
    eintrag(C::AllePfosten, "Alle Pfosten ändern", "pmAllePfosten");
    eintrag(C::AlleRiegel, "Alle Riegel ändern", "pmAlleRiegel");
    FKontextMenu->addSeparator();
    eintrag(C::Vereinigen, "Elemente vereinigen", "pmVereinigen");
    eintrag(C::Verschieben, "Verschieben", "pmVerschieben");
    FKontextMenu->addSeparator();
    eintrag(C::ZeilenhoeheAendern, "Zeilenhöhe ändern", "pmZeilenhoehe");
    eintrag(C::SpaltenbreiteAendern, "Spaltenbreite ändern", "pmSpaltenbreite");
    FKontextMenu->addSeparator();
    eintrag(C::ElementBearbeiten, "Element bearbeiten", "pmElementBearbeiten");
    FKontextMenu->addSeparator();
    eintrag(C::EinsatzelementHinzufuegen, "Einsatzelement hinzufügen", "pmEinsatzHinzufuegen");
    eintrag(C::EinsatzelementEntfernen, "Einsatzelement entfernen", "pmEinsatzEntfernen");
}

// Each button is recorded as the command's tool action; the icon size of 24 matches the pictures
// ZeichenIcon draws.
void TfrmEditor::BuildToolBar(QToolBar* toolBar) {
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setIconSize(QSize(24, 24));
    // Blue for commands that change components, purple for geometry, green for output and views.
    const QColor aendern(40, 110, 180);
    const QColor geometrie(120, 80, 160);
    const QColor ausgabe(60, 130, 60);
    const auto knopf = [this, toolBar](TEditorCommand command, const QIcon& icon,
                                       const char* hinweis, const char* name) {
        // The hint text serves both as the action's text and as its tool tip.
        QAction* action = toolBar->addAction(icon, QString::fromUtf8(hinweis));
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(QString::fromUtf8(hinweis));
        // Queued: a tool button pressed through the accessibility interface returns before a
        // dialog of the command opens, as a push button's animated click does.
        connect(
            action, &QAction::triggered, this, [this, command] { RunCommand(command); },
            Qt::QueuedConnection);
        FEntries[static_cast<std::size_t>(command)].Tool = action;
        return action;
    };
    // Open, save, undo, redo and back take the style's standard pictures; the others get a drawn
    // sign.
    QStyle* stil = style();
    knopf(C::Oeffnen, stil->standardIcon(QStyle::SP_DialogOpenButton), "Öffnen", "TBoeffnen");
    knopf(C::Speichern, stil->standardIcon(QStyle::SP_DialogSaveButton), "Speichern",
          "TBspeichern");
    knopf(C::Drucken, ZeichenIcon(QStringLiteral("P"), ausgabe), "Drucken", "TBdrucken");
    toolBar->addSeparator();
    knopf(C::Vereinigen, ZeichenIcon(QStringLiteral("+"), geometrie), "Vereinigen", "TBvereinigen");
    knopf(C::Verschieben, ZeichenIcon(QStringLiteral("<>"), geometrie), "Verschieben",
          "TBverschieben");
    knopf(C::ElementBearbeiten, ZeichenIcon(QStringLiteral("E"), geometrie), "Element bearbeiten",
          "TBelement");
    knopf(C::EinsatzelementHinzufuegen, ZeichenIcon(QStringLiteral("F"), geometrie),
          "Einsatzelement hinzufügen", "TBeinsatz");
    toolBar->addSeparator();
    knopf(C::MarkierteFuellungen, ZeichenIcon(QStringLiteral("G"), aendern),
          "Markierte Füllungen/Glas ändern", "TBfuellungen");
    knopf(C::MarkierteAbstandhalter, ZeichenIcon(QStringLiteral("A"), aendern),
          "Markierte Abstandhalter ändern", "TBabstandhalter");
    knopf(C::MarkierteRahmen, ZeichenIcon(QStringLiteral("R"), aendern), "Markierte Rahmen ändern",
          "TBrahmen");
    toolBar->addSeparator();
    knopf(C::SprossenEinfuegen, ZeichenIcon(QStringLiteral("#"), aendern), "Sprossen einfügen",
          "TBsprossenEin");
    knopf(C::SprossenEntfernen, ZeichenIcon(QStringLiteral("-#"), aendern), "Sprossen entfernen",
          "TBsprossenAus");
    knopf(C::Verschraubung, ZeichenIcon(QStringLiteral("dUf"), aendern),
          "dUf für Verschraubung (prEN 13947)", "TBverschraubung");
    toolBar->addSeparator();
    knopf(C::Uebersicht, ZeichenIcon(QStringLiteral("Ü"), ausgabe), "Übersicht", "TBuebersicht");
    QAction* werte =
        knopf(C::WerteZeigen, ZeichenIcon(QStringLiteral("i"), ausgabe), "Werte zeigen", "TBwerte");
    // Only the show-values button is checkable, so it shows its on or off state.
    werte->setCheckable(true);
    knopf(C::Farben, ZeichenIcon(QStringLiteral("Fa"), ausgabe), "Farbwahl", "TBfarbe");
    knopf(C::Tauwasser, ZeichenIcon(QStringLiteral("T"), ausgabe), "TauwasserCalculator",
          "TBtauwasser");
    toolBar->addSeparator();
    knopf(C::Rueckgaengig, stil->standardIcon(QStyle::SP_ArrowBack), "Rückgängig", "TBundo");
    knopf(C::Wiederholen, stil->standardIcon(QStyle::SP_ArrowForward), "Wiederholen", "TBredo");
    toolBar->addSeparator();
    knopf(C::Zurueck, stil->standardIcon(QStyle::SP_DialogCloseButton), "Zurück", "TBzurueck");
}

QWidget* TfrmEditor::BuildWindowPanel() {
    // The panel has two tabs: the standard results page built here and the energy-rating page from
    // BuildRatingPage.
    FensterPanel = new QTabWidget(this);
    FensterPanel->setObjectName(QStringLiteral("pcFenster"));
    auto* standard = new QWidget(FensterPanel);
    standard->setObjectName(QStringLiteral("tsStandard"));
    auto* layout = new QVBoxLayout(standard);

    auto* masse = new QGroupBox(QString::fromUtf8("Abmessungen"), standard);
    masse->setObjectName(QStringLiteral("gbAbmessungen"));
    auto* masseLayout = new QFormLayout(masse);
    // Each size input takes three decimals between 0 and 100; the caption is its buddy, so a
    // mnemonic on the caption moves focus to the field.
    const auto groesse = [&](const char* name, const char* caption, QLabel** label) {
        auto* feld = new TNumericEdit(masse);
        feld->setObjectName(QString::fromLatin1(name));
        feld->SetDecimals(3);
        feld->SetRange(0.0, 100.0);
        auto* beschriftung = new QLabel(QString::fromUtf8(caption), masse);
        beschriftung->setBuddy(feld);
        if (label != nullptr) {
            *label = beschriftung;
        }
        return std::pair{beschriftung, feld};
    };
    // Only the caption of height b is kept (in Lb); the captions of a and c stay local.
    auto [la, a] = groesse("NEa", "Breite a", nullptr);
    auto [lb, b] = groesse("NEb", "Höhe b", &Lb);
    NEa = a;
    NEb = b;
    masseLayout->addRow(la, NEa);
    masseLayout->addRow(lb, NEb);
    // Height c sits in its own panel Pc so it can be shown or hidden as one row, caption and field
    // together.
    Pc = new QWidget(masse);
    Pc->setObjectName(QStringLiteral("Pc"));
    auto* pcLayout = new QHBoxLayout(Pc);
    pcLayout->setContentsMargins(0, 0, 0, 0);
    auto [lc, c] = groesse("NEc", "Höhe c", nullptr);
    NEc = c;
    // The caption and field were made with the group box as parent and move here into Pc before
    // Pc's layout takes them.
    lc->setParent(Pc);
    NEc->setParent(Pc);
    pcLayout->addWidget(lc);
    pcLayout->addWidget(NEc);
    masseLayout->addRow(Pc);
    // Taking over the sizes goes through RunCommand like the menu commands, not straight to
    // MasseUebernehmenClick.
    bAbmessungUbernehmen = new QPushButton(QString::fromUtf8("&Maße übernehmen"), masse);
    bAbmessungUbernehmen->setObjectName(QStringLiteral("bAbmessungUbernehmen"));
    connect(bAbmessungUbernehmen, &QPushButton::clicked, this,
            [this] { RunCommand(C::MasseUebernehmen); });
    masseLayout->addRow(bAbmessungUbernehmen);
    layout->addWidget(masse);

    auto* bauteile = new QGroupBox(QStringLiteral("Bauteile"), standard);
    bauteile->setObjectName(QStringLiteral("gbBauteile"));
    auto* bauteileLayout = new QFormLayout(bauteile);
    Lrahmen = Wert(bauteile, "Lrahmen");
    Lglas = Wert(bauteile, "Lglas");
    Labstandhalter = Wert(bauteile, "Labstandhalter");
    // Frame, glass and spacer names can be long, so their labels wrap instead of widening the
    // panel.
    for (QLabel* wert : {Lrahmen, Lglas, Labstandhalter}) {
        wert->setWordWrap(true);
    }
    bauteileLayout->addRow(new QLabel(QStringLiteral("Rahmen"), bauteile), Lrahmen);
    bauteileLayout->addRow(new QLabel(QStringLiteral("Glas"), bauteile), Lglas);
    bauteileLayout->addRow(new QLabel(QStringLiteral("Abstandhalter"), bauteile), Labstandhalter);
    layout->addWidget(bauteile);

    auto* ergebnisse = new QGroupBox(QStringLiteral("Ergebnisse"), standard);
    ergebnisse->setObjectName(QStringLiteral("gbErgebnisse"));
    auto* grid = new QGridLayout(ergebnisse);
    int zeile = 0;
    // Adds one result row: caption in column 0, right-aligned value in column 1, then moves to the
    // next row; the caption's object name is the value's name plus "Caption".
    const auto ergebnis = [&](const char* caption, const char* name, QLabel** wert) {
        auto* beschriftung = new QLabel(QString::fromUtf8(caption), ergebnisse);
        beschriftung->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
        *wert = Wert(ergebnisse, name);
        (*wert)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(beschriftung, zeile, 0);
        grid->addWidget(*wert, zeile, 1);
        ++zeile;
        return beschriftung;
    };
    ergebnis("Ag (Fläche Glas)", "LAg", &LAg);
    ergebnis("Af (Fläche Rahmen)", "LAf", &LAf);
    ergebnis("Aw (Fläche Fenster)", "LAges", &LAges);
    ergebnis("Rahmenanteil", "LrahmenAnteil", &LrahmenAnteil);
    // The glass share row is built but both its caption and value are hidden.
    QLabel* glasanteil = ergebnis("Glasanteil", "Lglasanteil", &Lglasanteil);
    glasanteil->hide();
    Lglasanteil->hide();
    ergebnis("Uf (Rahmen)", "LUf", &LUf);
    ergebnis("Ug (Verglasung)", "LUg", &LUg);
    ergebnis("Länge Glasrand", "Lglasrand", &Lglasrand);
    ergebnis("PSI (Glasrand)", "LpsiRahmen", &LpsiRahmen);
    // The "(korrigiert)" note goes in column 2 of the row just added: after the nine rows Ag to
    // PSI (Glasrand), zeile is 9, so zeile - 1 is 8, the PSI row.
    lPsikorrigiert = new QLabel(QStringLiteral("(korrigiert)"), ergebnisse);
    lPsikorrigiert->setObjectName(QStringLiteral("lPsikorrigiert"));
    grid->addWidget(lPsikorrigiert, zeile - 1, 2);
    ergebnis("Glasdicken, a + i", "lGlasdicken", &lGlasdicken);
    ergebnis("PSI (Sprossen)", "LpsiSprossen", &LpsiSprossen);
    ergebnis("Länge Sprossen, gesamt", "Lsprossenlange", &Lsprossenlange);
    ergebnis("Sprossentyp:", "Lsprossentyp", &Lsprossentyp);
    // The bar spacing label spans all three columns on the row after the bar type; with thirteen
    // result rows it lands on row 13.
    LabstandSprosse = Wert(ergebnisse, "LabstandSprosse");
    grid->addWidget(LabstandSprosse, zeile, 0, 1, 3);
    // Only the value column stretches, so captions and the correction note keep their natural
    // width.
    grid->setColumnStretch(1, 1);
    layout->addWidget(ergebnisse);

    BtauwasserCalculator = new QPushButton(QStringLiteral("&Tauwasser Calculator"), standard);
    BtauwasserCalculator->setObjectName(QStringLiteral("BtauwasserCalculator"));
    connect(BtauwasserCalculator, &QPushButton::clicked, this,
            [this] { RunCommand(C::Tauwasser); });
    layout->addWidget(BtauwasserCalculator);
    layout->addStretch(1);

    FensterPanel->addTab(standard, QStringLiteral("Ergebnisse"));
    // The rating page is built with the tab widget as its parent and becomes the second tab.
    FensterPanel->addTab(BuildRatingPage(FensterPanel), QStringLiteral("Energy Rating"));
    FensterPanel->setMinimumWidth(300);
    return FensterPanel;
}

// The bar under the picture: total area and total U value, the latter rounded in a larger bold
// font and unrounded beside it.
QWidget* TfrmEditor::BuildResultsBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pnlErgebnis"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(bar);
    auto* flaeche = new QLabel(QString::fromUtf8("Gesamtfläche m²  ="), bar);
    flaeche->setObjectName(QStringLiteral("lblGesamtFlacheCaption"));
    lblGesamtFlache = Wert(bar, "lblGesamtFlache");
    // The U-value caption starts without text.
    LucwCaption = new QLabel(bar);
    LucwCaption->setObjectName(QStringLiteral("LucwCaption"));
    lblGesamtUw = Wert(bar, "lblGesamtUw");
    QFont fett = lblGesamtUw->font();
    fett.setBold(true);
    // The value is drawn 20 per cent larger than the bar's other labels.
    fett.setPointSizeF(fett.pointSizeF() * 1.2);
    lblGesamtUw->setFont(fett);
    lblGesamtUwUngerundet = Wert(bar, "lblGesamtUwUngerundet");
    layout->addWidget(flaeche);
    layout->addWidget(lblGesamtFlache);
    layout->addSpacing(24);
    layout->addWidget(LucwCaption);
    layout->addWidget(lblGesamtUw);
    layout->addWidget(lblGesamtUwUngerundet);
    layout->addStretch(1);
    return bar;
}

void TfrmEditor::BuildWidgets() {
    // The menu bar, tool bar and context menu are built first; together they fill the menu, tool
    // and context slots of the entries table that ApplyCommandStates and the action getters read.
    auto* haupt = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    BuildMenus(menuBar);
    haupt->setMenuBar(menuBar);
    auto* toolBar = new QToolBar(this);
    BuildToolBar(toolBar);
    haupt->addWidget(toolBar);
    // The context menu must exist before the canvas's context-menu signal is connected below,
    // since that lambda uses FKontextMenu.
    BuildContextMenu();

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    FAuswahl = new QGroupBox(QStringLiteral("Markieren"), this);
    FAuswahl->setObjectName(QStringLiteral("rgpAuswahl"));
    auto* auswahlLayout = new QHBoxLayout(FAuswahl);
    // The three marking buttons get ids 0, 1 and 2 in the order single element, row, column; the
    // group makes them exclusive.
    FAuswahlGruppe = new QButtonGroup(FAuswahl);
    // The first of each pair is a catalogue key for Msg, the second the button's object name.
    const std::array<std::pair<const char16_t*, const char*>, 3> modi{
        {{u"Lrg1", "rbEinzel"}, {u"strZeile", "rbZeile"}, {u"strSpalte", "rbSpalte"}}};
    for (int i = 0; i < 3; ++i) {
        // The catalogue texts are already in the user's language.
        auto* knopf = new QRadioButton(Msg(modi[static_cast<std::size_t>(i)].first), FAuswahl);
        knopf->setObjectName(QString::fromLatin1(modi[static_cast<std::size_t>(i)].second));
        FAuswahlGruppe->addButton(knopf, i);
        auswahlLayout->addWidget(knopf);
    }
    auswahlLayout->addStretch(1);
    // The marking mode follows the state, whether clicked, keyed or set by assistive technology.
    connect(FAuswahlGruppe, &QButtonGroup::idToggled, this, [this](int, bool gewaehlt) {
        // A change of choice toggles two buttons, one off and one on; reacting only to the one
        // switched on updates the command states once per change.
        if (gewaehlt) {
            ApplyCommandStates();
        }
    });
    links->addWidget(FAuswahl);
    // The canvas takes the left column's spare height, and the left column takes the row's spare
    // width, so the window panel keeps its own width.
    FCanvas = new TEditorCanvas(this);
    links->addWidget(FCanvas, 1);
    mitte->addLayout(links, 1);
    mitte->addWidget(BuildWindowPanel());
    haupt->addLayout(mitte, 1);
    haupt->addWidget(BuildResultsBar());

    // A click marks through ElementAngeklickt, the same method callers use to mark as a click
    // would, with the modifiers deciding about Shift.
    connect(FCanvas, &TEditorCanvas::elementClicked, this, &TfrmEditor::ElementAngeklickt);
    connect(FCanvas, &TEditorCanvas::elementDoubleClicked, this,
            [this](TElement* element) { ElementDoppelklick(element); });
    // The menu is popped up at the position the canvas sends; QMenu::popup takes it as a screen
    // position.
    connect(FCanvas, &TEditorCanvas::contextMenuRequested, this,
            [this](QPoint pos) { FKontextMenu->popup(pos); });
    // On each resize of the canvas the picture is fitted to its new size.
    connect(FCanvas, &TEditorCanvas::resized, this, [this] { FCanvas->FitToWindow(); });
}

} // namespace vitrano
