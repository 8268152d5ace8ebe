#include "ui/editor/TfrmEditor.h"

#include "core/FassadenSatz.h"
#include "core/GlobalSettings.h"
#include "core/PictureColours.h"
#include "l10n/FRStringResource.h"
#include "refdata/Satzdaten.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/NumericEdit.h"
#include "ui/common/StringGrid.h"
#include "ui/editor/EditorCanvas.h"
#include "ui/editor/EditorResults.h"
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

// The elements placed in the grid, row by row. Walks the elements, never the declared grid,
// which a damaged file may make far larger than the elements it holds.
std::vector<TElement*> PlatzierteElemente(TFassadenSatz& satz) {
    std::vector<TElement*> elemente;
    for (TElement& element : satz.Elemente) {
        if (satz.GetElement(element.FZeile + 1, element.FSpalte + 1) == &element) {
            elemente.push_back(&element);
        }
    }
    std::stable_sort(elemente.begin(), elemente.end(), [](const TElement* a, const TElement* b) {
        return a->FZeile != b->FZeile ? a->FZeile < b->FZeile : a->FSpalte < b->FSpalte;
    });
    return elemente;
}

// The size the user gave the editor, kept for the program run.
QSize& GemerkteGroesse() {
    static QSize groesse;
    return groesse;
}

// A tool-bar picture of a short sign, for commands without a standard picture.
QIcon ZeichenIcon(const QString& zeichen, const QColor& farbe) {
    QPixmap bild(24, 24);
    bild.fill(Qt::transparent);
    QPainter painter(&bild);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(farbe);
    painter.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(zeichen.size() > 2 ? 8 : 11);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, zeichen);
    return QIcon(bild);
}

QLabel* Wert(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TfrmEditor::TfrmEditor(TFassGlas& fassGlas, TFRfensterrahmen& fensterrahmen,
                       TFRfensterPsi& fensterPsi, QWidget* parent)
    : QDialog(parent)
    , FFassGlas(fassGlas)
    , FFensterrahmen(fensterrahmen)
    , FFensterPsi(fensterPsi) {
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Fassaden - Editor"));
    setSizeGripEnabled(true);
    try {
        BuildWidgets();
        SetMarkierModus(TMarkierModus::Einzel);
    } catch (const std::exception&) {
        TDialogSeam::ShowMessage(QStringLiteral("FormCreate"),
                                 QStringLiteral("Fehler in TfrmEditor.FormCreate"),
                                 TMessageKind::Error);
    }
    resize(1000, 700);
    UebersetzeForm(this);
}

TfrmEditor::~TfrmEditor() = default;

QAction* TfrmEditor::MenuEntry(QMenu* menu, TEditorCommand command, const QString& text,
                               const QString& name, const QKeySequence& shortcut) {
    auto* action = menu->addAction(text);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
    }
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    FEntries[static_cast<std::size_t>(command)].Menu = action;
    return action;
}

void TfrmEditor::BuildMenus(QMenuBar* menuBar) {
    const auto u8 = [](const char* text) { return QString::fromUtf8(text); };
    QMenu* datei = menuBar->addMenu(QStringLiteral("&Datei"));
    datei->setObjectName(QStringLiteral("Datei1"));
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
    QAction* redo =
        MenuEntry(bearbeiten, C::Wiederholen, u8("Wiederholen"), QStringLiteral("Redo1"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    bearbeiten->addSeparator();
    MenuEntry(bearbeiten, C::Vereinigen, u8("&Vereinigen..."), QStringLiteral("Vereinigen1"));
    MenuEntry(bearbeiten, C::Verschieben, u8("Vers&chieben..."), QStringLiteral("Verschieben1"));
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
        QAction* action = menuBar->addAction(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        FEntries[static_cast<std::size_t>(command)].Menu = action;
    };
    leiste(C::Hilfe, QStringLiteral("&Hilfe"), QStringLiteral("Hilfe1"));
    leiste(C::Zurueck, u8("&Zurück"), QStringLiteral("Zurueck1"));
}

void TfrmEditor::BuildContextMenu() {
    FKontextMenu = new QMenu(this);
    FKontextMenu->setObjectName(QStringLiteral("pmCanvas"));
    const auto eintrag = [this](TEditorCommand command, const char* text, const char* name) {
        QAction* action = FKontextMenu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        FEntries[static_cast<std::size_t>(command)].Context = action;
    };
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

void TfrmEditor::BuildToolBar(QToolBar* toolBar) {
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setIconSize(QSize(24, 24));
    const QColor aendern(40, 110, 180);
    const QColor geometrie(120, 80, 160);
    const QColor ausgabe(60, 130, 60);
    const auto knopf = [this, toolBar](TEditorCommand command, const QIcon& icon,
                                       const char* hinweis, const char* name) {
        QAction* action = toolBar->addAction(icon, QString::fromUtf8(hinweis));
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(QString::fromUtf8(hinweis));
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        FEntries[static_cast<std::size_t>(command)].Tool = action;
        return action;
    };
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
    FensterPanel = new QTabWidget(this);
    FensterPanel->setObjectName(QStringLiteral("pcFenster"));
    auto* standard = new QWidget(FensterPanel);
    standard->setObjectName(QStringLiteral("tsStandard"));
    auto* layout = new QVBoxLayout(standard);

    auto* masse = new QGroupBox(QString::fromUtf8("Abmessungen"), standard);
    masse->setObjectName(QStringLiteral("gbAbmessungen"));
    auto* masseLayout = new QFormLayout(masse);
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
    auto [la, a] = groesse("NEa", "Breite a", nullptr);
    auto [lb, b] = groesse("NEb", "Höhe b", &Lb);
    NEa = a;
    NEb = b;
    masseLayout->addRow(la, NEa);
    masseLayout->addRow(lb, NEb);
    Pc = new QWidget(masse);
    Pc->setObjectName(QStringLiteral("Pc"));
    auto* pcLayout = new QHBoxLayout(Pc);
    pcLayout->setContentsMargins(0, 0, 0, 0);
    auto [lc, c] = groesse("NEc", "Höhe c", nullptr);
    NEc = c;
    lc->setParent(Pc);
    NEc->setParent(Pc);
    pcLayout->addWidget(lc);
    pcLayout->addWidget(NEc);
    masseLayout->addRow(Pc);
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
    QLabel* glasanteil = ergebnis("Glasanteil", "Lglasanteil", &Lglasanteil);
    glasanteil->hide();
    Lglasanteil->hide();
    ergebnis("Uf (Rahmen)", "LUf", &LUf);
    ergebnis("Ug (Verglasung)", "LUg", &LUg);
    ergebnis("Länge Glasrand", "Lglasrand", &Lglasrand);
    ergebnis("PSI (Glasrand)", "LpsiRahmen", &LpsiRahmen);
    lPsikorrigiert = new QLabel(QStringLiteral("(korrigiert)"), ergebnisse);
    lPsikorrigiert->setObjectName(QStringLiteral("lPsikorrigiert"));
    grid->addWidget(lPsikorrigiert, zeile - 1, 2);
    ergebnis("Glasdicken, a + i", "lGlasdicken", &lGlasdicken);
    ergebnis("PSI (Sprossen)", "LpsiSprossen", &LpsiSprossen);
    ergebnis("Länge Sprossen, gesamt", "Lsprossenlange", &Lsprossenlange);
    ergebnis("Sprossentyp:", "Lsprossentyp", &Lsprossentyp);
    LabstandSprosse = Wert(ergebnisse, "LabstandSprosse");
    grid->addWidget(LabstandSprosse, zeile, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addWidget(ergebnisse);

    BtauwasserCalculator = new QPushButton(QStringLiteral("&Tauwasser Calculator"), standard);
    BtauwasserCalculator->setObjectName(QStringLiteral("BtauwasserCalculator"));
    connect(BtauwasserCalculator, &QPushButton::clicked, this,
            [this] { RunCommand(C::Tauwasser); });
    layout->addWidget(BtauwasserCalculator);
    layout->addStretch(1);

    auto* wer = new QWidget(FensterPanel);
    wer->setObjectName(QStringLiteral("tsWER"));
    FensterPanel->addTab(standard, QStringLiteral("Ergebnisse"));
    FensterPanel->addTab(wer, QStringLiteral("Energy Rating"));
    FensterPanel->setMinimumWidth(300);
    return FensterPanel;
}

QWidget* TfrmEditor::BuildResultsBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("pnlErgebnis"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(bar);
    auto* flaeche = new QLabel(QString::fromUtf8("Gesamtfläche m²  ="), bar);
    flaeche->setObjectName(QStringLiteral("lblGesamtFlacheCaption"));
    lblGesamtFlache = Wert(bar, "lblGesamtFlache");
    LucwCaption = new QLabel(bar);
    LucwCaption->setObjectName(QStringLiteral("LucwCaption"));
    lblGesamtUw = Wert(bar, "lblGesamtUw");
    QFont fett = lblGesamtUw->font();
    fett.setBold(true);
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
    auto* haupt = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    BuildMenus(menuBar);
    haupt->setMenuBar(menuBar);
    auto* toolBar = new QToolBar(this);
    BuildToolBar(toolBar);
    haupt->addWidget(toolBar);
    BuildContextMenu();

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    FAuswahl = new QGroupBox(QStringLiteral("Markieren"), this);
    FAuswahl->setObjectName(QStringLiteral("rgpAuswahl"));
    auto* auswahlLayout = new QHBoxLayout(FAuswahl);
    FAuswahlGruppe = new QButtonGroup(FAuswahl);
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
    connect(FAuswahlGruppe, &QButtonGroup::idClicked, this, [this] { ApplyCommandStates(); });
    links->addWidget(FAuswahl);
    FCanvas = new TEditorCanvas(this);
    links->addWidget(FCanvas, 1);
    mitte->addLayout(links, 1);
    mitte->addWidget(BuildWindowPanel());
    haupt->addLayout(mitte, 1);
    haupt->addWidget(BuildResultsBar());

    connect(FCanvas, &TEditorCanvas::elementClicked, this, &TfrmEditor::ElementAngeklickt);
    connect(FCanvas, &TEditorCanvas::elementDoubleClicked, this,
            [this](TElement* element) { ElementDoppelklick(element); });
    connect(FCanvas, &TEditorCanvas::contextMenuRequested, this,
            [this](QPoint pos) { FKontextMenu->popup(pos); });
    connect(FCanvas, &TEditorCanvas::resized, this, [this] { FCanvas->FitToWindow(); });
}

// Entries --------------------------------------------------------------------------------------

QAction* TfrmEditor::MenuAction(TEditorCommand command) const {
    return FEntries[static_cast<std::size_t>(command)].Menu;
}

QAction* TfrmEditor::ContextAction(TEditorCommand command) const {
    return FEntries[static_cast<std::size_t>(command)].Context;
}

QAction* TfrmEditor::ToolAction(TEditorCommand command) const {
    return FEntries[static_cast<std::size_t>(command)].Tool;
}

TMarkierModus TfrmEditor::MarkierModus() const {
    const int id = FAuswahlGruppe->checkedId();
    return id < 0 ? TMarkierModus::Einzel : static_cast<TMarkierModus>(id);
}

void TfrmEditor::SetMarkierModus(TMarkierModus modus) {
    if (QAbstractButton* knopf = FAuswahlGruppe->button(static_cast<int>(modus))) {
        knopf->setChecked(true);
    }
    ApplyCommandStates();
}

void TfrmEditor::ApplyCommandStates() {
    if (FDatensatz == nullptr) {
        return;
    }
    const TEditorView view =
        EditorViewFor(*FDatensatz, MarkierModus(), FUndoStack.Count() > 0, FRedoStack.Count() > 0);
    for (std::size_t i = 0; i < EditorCommandCount; ++i) {
        const TCommandState& state = view.Commands[i];
        const TEntry& entry = FEntries[i];
        for (QAction* action : {entry.Menu, entry.Context}) {
            if (action != nullptr) {
                action->setVisible(state.Menu);
                action->setEnabled(state.Enabled);
            }
        }
        if (entry.Tool != nullptr) {
            entry.Tool->setVisible(state.Tool);
            entry.Tool->setEnabled(state.Enabled);
        }
    }
    FAuswahl->setVisible(view.MarkierModusSichtbar);
    bAbmessungUbernehmen->setVisible(view[C::MasseUebernehmen].Menu);
    BtauwasserCalculator->setVisible(view[C::Tauwasser].Menu);
}

// Taking a record ------------------------------------------------------------------------------

void TfrmEditor::SetDatensatz(TFassadenSatz* satz) {
    FDatensatz = satz;
    FCanvas->SetDatensatz(satz);
    if (satz == nullptr) {
        return;
    }
    FCanvas->SetZoomProzent(100);
    UpdateFrameColour();
    FSpaltenBeiUebernahme = satz->AnzahlHorizontal;
    FZeilenBeiUebernahme = satz->AnzahlVertikal;
    RefreshPictures();
    // The elements lie row by row; the first marked one is the first in row order.
    for (const TElement* element : PlatzierteElemente(*satz)) {
        if (element->Checked) {
            FCanvas->SetAktuelleZelle(element->FZeile, element->FSpalte);
            break;
        }
    }
    ApplyCommandStates();
    if (!satz->Fassade) {
        BRechneFlaechenClick();
    }
}

void TfrmEditor::TakeRecordAgain() {
    SetDatensatz(FDatensatz);
}

void TfrmEditor::UpdateFrameColour() {
    TPictureColours& farben = PictureColours();
    if (FDatensatz->Fassade) {
        farben.FrameColour = 0;
        return;
    }
    QString name;
    if (const TElement* erstes = FDatensatz->GetElement(1, 1)) {
        name = erstes->Rahmen.Bezeichnung.Oben.toLower();
    }
    if (name.contains(u"pvc")) {
        farben.FrameColour = 12632256;
    } else if (name.contains(u"holz") || name.contains(u"wood") || name.contains(u"bois") ||
               name.contains(u"drewno")) {
        farben.FrameColour = name.contains(u"alu") ? 0 : 13209;
    } else {
        farben.FrameColour = name.contains(u"alu") ? 8421376 : 0;
    }
}

void TfrmEditor::RefreshPictures() {
    if (FDatensatz == nullptr) {
        return;
    }
    FDatensatz->BilderErzeugen();
    FCanvas->LayoutCanvas();
}

// Showing --------------------------------------------------------------------------------------

void TfrmEditor::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (GemerkteGroesse().isValid()) {
            resize(GemerkteGroesse());
        }
        ConfigureView();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FCanvas->FitToWindow();
    }
}

void TfrmEditor::ConfigureView() {
    if (FDatensatz == nullptr) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    // Whoever shows the editor has left any assistant; the dialogs it opens must not act as
    // assistant steps.
    GlobalSettings().InAssistant = false;
    FensterPanel->setCurrentIndex(0);
    const QString glasNummer = FFassGlas.Enr()->text().trimmed();
    satz.StandardMaterial =
        glasNummer.isEmpty() || glasNummer == u"0" ? 1 : std::max(glasNummer.toInt(), 1);

    TPictureColours& farben = PictureColours();
    farben.ManualFillColour = FromQColor(QApplication::palette().color(QPalette::ToolTipBase));
    farben.RowFillColour = 65535;
    farben.ColumnFillColour = 32768;
    farben.ElementFillColour = 8388736;
    FCanvas->SetZoomProzent(100);
    TakeRecordAgain();
    BrechnenstatusClick();
    ClearUndo();

    const bool fassade = IsFacadeView(satz);
    FensterPanel->setVisible(!fassade);
    if (fassade) {
        setWindowTitle(Msg(u"strEditorCaptionFassade"));
        ToolAction(C::MarkierteFuellungen)->setText(Msg(u"strMarkierteFullungen"));
        ToolAction(C::MarkierteAbstandhalter)->setText(Msg(u"strMarkierteAbstandshalter"));
        ToolAction(C::MarkierteRahmen)->setText(Msg(u"strMarkierteRahmen"));
        LucwCaption->setText(Msg(u"strUcw"));
    } else {
        setWindowTitle(Msg(u"strEditorCaptionEinzel"));
        ToolAction(C::MarkierteFuellungen)->setText(Msg(u"strAlleFullungen"));
        ToolAction(C::MarkierteAbstandhalter)->setText(Msg(u"strAlleAbstandshalter"));
        ToolAction(C::MarkierteRahmen)->setText(Msg(u"strAlleRahmen"));
        LucwCaption->setText(Msg(u"strUw"));
        const bool einFeld = satz.AnzahlHorizontal == 1 && satz.AnzahlVertikal == 1;
        if (einFeld || satz.IsEnergyRating()) {
            SetMarkierModus(TMarkierModus::Einzel);
        }
        const bool eingabe = !satz.IsEnergyRating();
        NEa->SetInput(eingabe);
        NEb->SetInput(eingabe);
        NEc->SetInput(eingabe);
        // The energy-rating page is for energy-rating windows only.
        FensterPanel->setTabVisible(1, satz.IsEnergyRating());
        if (satz.IsEnergyRating()) {
            FensterPanel->setCurrentIndex(1);
        }
        BRechneFlaechenClick();
    }
    for (C command : {C::MarkierteFuellungen, C::MarkierteAbstandhalter, C::MarkierteRahmen}) {
        ToolAction(command)->setToolTip(ToolAction(command)->text());
    }
    ApplyCommandStates();
    FCanvas->FitToWindow();
}

void TfrmEditor::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
}

void TfrmEditor::done(int result) {
    GemerkteGroesse() = size();
    ClearUndo();
    if (FWerteZeigen) {
        WerteZeigenClick();
    }
    QDialog::done(result);
}

// Results --------------------------------------------------------------------------------------

void TfrmEditor::BrechnenstatusClick() {
    if (FDatensatz == nullptr) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    const bool gerechnet = satz.Rechne();
    FCanvas->viewport()->update();
    const QChar trenner = UserDecimalSeparator();
    lblGesamtFlache->setText(FlaecheText(satz.ErgebnisFlaecheGesamt, trenner));
    if (gerechnet) {
        lblGesamtUw->setText(GesamtUText(satz.ErgebnisUwertGesamt, trenner));
        lblGesamtUwUngerundet->setText(UngerundetText(satz.ErgebnisUwertGesamt, trenner));
    } else {
        // The calculation overflowed: what it left behind is no result.
        lblGesamtUw->setText(QStringLiteral("***"));
        lblGesamtUwUngerundet->clear();
    }
    if (!satz.Fassade) {
        const int typ = satz.Fenstertyp;
        const int anzahl = satz.Elemente.Count();
        const TElement* erstes = anzahl > 0 ? &satz.Elemente.GetItem(0) : nullptr;
        const TElement* letztes = anzahl > 0 ? &satz.Elemente.GetItem(anzahl - 1) : nullptr;
        if (typ == 9 && erstes != nullptr) {
            NEa->SetValue(erstes->Breite());
            NEb->SetValue(letztes->Breite());
            Lb->setText(Msg(u"Lbreite") + QStringLiteral(" b"));
        } else {
            NEa->SetValue(satz.Gesamtbreite);
            Lb->setText(Msg(u"Lhohe") + QStringLiteral(" b"));
        }
        if ((typ == 4 || typ == 5 || typ == 7) && erstes != nullptr) {
            Pc->show();
            NEc->SetValue(erstes->Hoehe());
            NEb->SetValue(letztes->Hoehe());
        } else if (typ == 9) {
            Pc->show();
            NEc->SetValue(satz.Gesamthoehe);
        } else {
            Pc->hide();
            NEc->SetValue(0.0);
            NEb->SetValue(satz.Gesamthoehe);
        }
        BRechneFlaechenClick();
    } else {
        NEa->SetValue(satz.Gesamtbreite);
        NEb->SetValue(satz.Gesamthoehe);
        Pc->hide();
    }
}

void TfrmEditor::BRechneFlaechenClick() {
    if (FDatensatz == nullptr) {
        return;
    }
    const TFensterErgebnisse e = FensterErgebnisse(*FDatensatz, UserDecimalSeparator());
    LAg->setText(e.Ag);
    LAf->setText(e.Af);
    LAges->setText(e.Aw);
    LrahmenAnteil->setText(e.Rahmenanteil);
    Lglasanteil->setText(e.Glasanteil);
    LUf->setText(e.Uf);
    LUg->setText(e.Ug);
    Lglasrand->setText(e.Glasrand);
    LpsiRahmen->setText(e.PsiRahmen);
    lPsikorrigiert->setVisible(e.PsiKorrigiert);
    lGlasdicken->setText(e.Glasdicken);
    LpsiSprossen->setText(e.PsiSprossen);
    Lsprossenlange->setText(e.Sprossenlaenge);
    Lsprossentyp->setText(e.Sprossentyp);
    // The glazing-bar material comes from the glazing-bar dialog, which is not part of the
    // program yet.
    LabstandSprosse->clear();
    Lrahmen->setText(e.Rahmen);
    Lglas->setText(e.Glas);
    Labstandhalter->setText(e.Abstandhalter);
}

// Marking --------------------------------------------------------------------------------------

void TfrmEditor::uncheckAll() {
    if (FDatensatz == nullptr) {
        return;
    }
    for (TElement& element : FDatensatz->Elemente) {
        element.Checked = false;
    }
    FCanvas->viewport()->update();
}

void TfrmEditor::ElementAngeklickt(TElement* element, Qt::KeyboardModifiers modifiers) {
    if (FDatensatz == nullptr || element == nullptr) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    std::vector<TElement*> ziele;
    const int zeile = element->FZeile + 1;
    const int spalte = element->FSpalte + 1;
    const TMarkierModus modus = MarkierModus();
    if (modus == TMarkierModus::Einzel) {
        ziele.push_back(element);
    } else {
        for (TElement* e : PlatzierteElemente(satz)) {
            if ((modus == TMarkierModus::Zeile && e->FZeile == element->FZeile) ||
                (modus == TMarkierModus::Spalte && e->FSpalte == element->FSpalte)) {
                ziele.push_back(e);
            }
        }
    }
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        const bool markieren = !element->Checked;
        for (TElement* ziel : ziele) {
            ziel->Checked = markieren;
        }
    } else {
        uncheckAll();
        for (TElement* ziel : ziele) {
            ziel->Checked = true;
        }
    }
    FCanvas->SetAktuelleZelle(zeile - 1, spalte - 1);
    FCanvas->viewport()->update();
}

void TfrmEditor::ElementDoppelklick(TElement* element) {
    if (FDatensatz != nullptr && element != nullptr && IsFacadeView(*FDatensatz)) {
        RunCommand(C::ElementBearbeiten);
    }
}

TElement* TfrmEditor::EinzigesMarkiertes() {
    const int anzahl = FDatensatz->Elemente.CountChecked();
    if (anzahl == 0) {
        TDialogSeam::ShowMessage(QStringLiteral("strMeldung1"), Msg(u"strMeldung1"));
        return nullptr;
    }
    if (anzahl > 1) {
        TDialogSeam::ShowMessage(QStringLiteral("strNurEinElement"), Msg(u"strNurEinElement"));
        return nullptr;
    }
    return FDatensatz->Elemente.GetFirstChecked();
}

bool TfrmEditor::MindestensEinesMarkiert() {
    if (FDatensatz->Elemente.CountChecked() > 0) {
        return true;
    }
    TDialogSeam::ShowMessage(QStringLiteral("strMeldung1"), Msg(u"strMeldung1"));
    return false;
}

// Undo and redo --------------------------------------------------------------------------------

void TfrmEditor::WriteUndoFile() {
    FRedoVorSchnappschuss = std::move(FRedoStack);
    FRedoStack = TFAssadenStack();
    FUndoStack.Push(*FDatensatz);
    ApplyCommandStates();
}

bool TfrmEditor::LoadUndoFile() {
    if (FDatensatz == nullptr || FUndoStack.Count() == 0) {
        return false;
    }
    std::unique_ptr<TFassadenSatz> kopie = FUndoStack.Pop();
    FRedoStack.Push(*FDatensatz);
    FRedoVorSchnappschuss.reset();
    *FDatensatz = std::move(*kopie);
    TakeRecordAgain();
    BrechnenstatusClick();
    ApplyCommandStates();
    FCanvas->FitToWindow();
    return true;
}

bool TfrmEditor::LoadRedoFile() {
    if (FDatensatz == nullptr || FRedoStack.Count() == 0) {
        return false;
    }
    std::unique_ptr<TFassadenSatz> kopie = FRedoStack.Pop();
    FUndoStack.Push(*FDatensatz);
    FRedoVorSchnappschuss.reset();
    *FDatensatz = std::move(*kopie);
    TakeRecordAgain();
    BrechnenstatusClick();
    ApplyCommandStates();
    FCanvas->FitToWindow();
    return true;
}

void TfrmEditor::DiscardUndoSnapshot() {
    if (FUndoStack.Count() > 0) {
        FUndoStack.Pop();
    }
    if (FRedoVorSchnappschuss) {
        FRedoStack = std::move(*FRedoVorSchnappschuss);
        FRedoVorSchnappschuss.reset();
    }
    ApplyCommandStates();
}

void TfrmEditor::ClearUndo() {
    FUndoStack.Clear();
    FRedoStack.Clear();
    FRedoVorSchnappschuss.reset();
    ApplyCommandStates();
}

void TfrmEditor::Changed() {
    if (FHooks.Geaendert) {
        FHooks.Geaendert();
    }
}

// Commands -------------------------------------------------------------------------------------

void TfrmEditor::RunCommand(TEditorCommand command) {
    if (FDatensatz == nullptr) {
        return;
    }
    const int undoVorher = FUndoStack.Count();
    const int redoVorher = FRedoStack.Count();
    bool aendertOhneKopie = false;
    try {
        switch (command) {
        case C::Oeffnen:
            OeffnenClick();
            break;
        case C::Speichern:
            if (FHooks.Speichern) {
                FHooks.Speichern();
            }
            break;
        case C::SpeichernUnter:
            if (FHooks.SpeichernUnter) {
                FHooks.SpeichernUnter();
            }
            break;
        case C::Hilfe:
            if (FHooks.Hilfe) {
                FHooks.Hilfe();
            }
            break;
        case C::Zurueck:
            close();
            break;
        case C::Rueckgaengig:
            LoadUndoFile();
            break;
        case C::Wiederholen:
            LoadRedoFile();
            break;
        case C::ElementBearbeiten:
            ElementBearbeitenClick();
            break;
        case C::EinsatzelementHinzufuegen:
            EinsatzelementHinzufuegenClick();
            break;
        case C::EinsatzelementEntfernen:
            EinsatzelementEntfernenClick();
            break;
        case C::MarkierteFuellungen:
            MarkierteFuellungenClick();
            break;
        case C::AlleFuellungen:
            AlleFuellungenClick();
            break;
        case C::MarkierteAbstandhalter:
            MarkierteAbstandhalterClick();
            break;
        case C::AlleAbstandhalter:
            AlleAbstandhalterClick();
            break;
        case C::MarkierteRahmen:
        case C::AlleRahmen:
            if (!FDatensatz->Fassade) {
                ChangeWindowFrames();
            }
            break;
        case C::SprossenEntfernen:
            SprossenEntfernenClick();
            break;
        case C::MasseUebernehmen:
            MasseUebernehmenClick();
            aendertOhneKopie = true;
            break;
        case C::WerteZeigen:
            WerteZeigenClick();
            break;
        case C::SprossenEinfuegen:
            // Needs the glazing-bar dialog, which the program does not have yet.
            MindestensEinesMarkiert();
            break;
        // The commands below wait for their dialogs (merging, moving and resizing fields,
        // facade profiles and spacers, screw fixing, the side dialogs, printing, the
        // condensation calculator and the air-leakage input). Each is wired here when its
        // dialog exists; until then the entry shows as the view asks and does nothing.
        case C::Drucken:
        case C::Vereinigen:
        case C::Verschieben:
        case C::AllePfosten:
        case C::AlleRiegel:
        case C::Verschraubung:
        case C::AirLeakage:
        case C::ZeilenhoeheAendern:
        case C::SpaltenbreiteAendern:
        case C::Farben:
        case C::Objektdaten:
        case C::Uebersicht:
        case C::Tauwasser:
        case C::Count:
            break;
        }
    } catch (const std::exception&) {
        AfterFailure(undoVorher);
        return;
    }
    if (aendertOhneKopie || FUndoStack.Count() != undoVorher || FRedoStack.Count() != redoVorher) {
        Changed();
    }
}

void TfrmEditor::AfterFailure(int undoVorher) {
    // One undo brings back the state before the command, whatever it had written: only the
    // first copy the command took stays.
    while (FUndoStack.Count() > undoVorher + 1) {
        FUndoStack.Pop();
    }
    FRedoVorSchnappschuss.reset();
    FFensterrahmen.BtypAendern->setEnabled(true);
    FFassGlas.WholeInfillChange = false;
    FFassGlas.lblSonder = QStringLiteral("lblSonder");
    try {
        RefreshPictures();
        BrechnenstatusClick();
    } catch (const std::exception&) {
        // The view stays as it was; the record and its undo copy are what matters.
    }
    ApplyCommandStates();
    Changed();
}

void TfrmEditor::OeffnenClick() {
    if (!FHooks.Oeffnen) {
        return;
    }
    FHooks.Oeffnen();
    // The owner replaced the record in place (or kept it when the user cancelled). The record
    // may be of the other kind, so the whole view is set up again, results and empty undo
    // history included.
    ConfigureView();
}

void TfrmEditor::ElementBearbeitenClick() {
    if (EinzigesMarkiertes() == nullptr) {
        return;
    }
    // The single-window form is not part of the program yet.
}

void TfrmEditor::EinsatzelementHinzufuegenClick() {
    if (EinzigesMarkiertes() == nullptr) {
        return;
    }
    // Inserting a window needs the single-window form, which is not part of the program yet.
}

void TfrmEditor::EinsatzelementEntfernenClick() {
    TElement* element = EinzigesMarkiertes();
    if (element == nullptr) {
        return;
    }
    if (!element->Sonderbauteil) {
        // Nothing to remove; no copy lingers for a change that did not happen.
        return;
    }
    WriteUndoFile();
    FFassGlas.SetDatensatz(FDatensatz);
    FFassGlas.lblSonder = QStringLiteral("lblSonder");
    FFassGlas.SetAssistentSchritt(false);
    if (TDialogSeam::ExecModal(FFassGlas) == TModalResult::OK) {
        const bool manuell = FFassGlas.CBXmanuell()->isChecked();
        const QString name = FFassGlas.Eprodukt()->text().trimmed();
        element->Sonderbauteil = false;
        element->Fuellung.Bezeichnung = manuell ? name + QStringLiteral(" (man)") : name;
        if (!manuell) {
            element->Panele = false;
        }
        element->Fuellung.Material = manuell ? 0 : FFassGlas.Enr()->text().toInt();
        element->Fuellung.UWert = FFassGlas.FNug()->Value();
        RefreshPictures();
    }
    TfrPsi psi(this);
    if (TDialogSeam::ExecModal(psi) == TModalResult::OK) {
        const double wert = psi.NEpsi->Value();
        for (TSeite seite : AlleSeiten) {
            element->Rahmen.PSIInnen[seite] = wert;
        }
    }
    BrechnenstatusClick();
}

void TfrmEditor::MarkierteFuellungenClick() {
    if (!IsFacadeView(*FDatensatz)) {
        ChangeWindowGlass();
        RefreshPictures();
        return;
    }
    if (!MindestensEinesMarkiert()) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    WriteUndoFile();
    FFassGlas.SetDatensatz(FDatensatz);
    FFassGlas.lblSonder = QStringLiteral("lblSonder");
    FFassGlas.lzeile = QStringLiteral("lzeile");
    FFassGlas.lspalte = QStringLiteral("lspalte");
    FFassGlas.WholeInfillChange = false;
    FFassGlas.SetAssistentSchritt(false);
    if (TDialogSeam::ExecModal(FFassGlas) == TModalResult::OK) {
        const bool manuell = FFassGlas.CBXmanuell()->isChecked();
        const QString name = FFassGlas.Eprodukt()->text().trimmed();
        const double ug = FFassGlas.FNug()->Value();
        const double g = FFassGlas.fneGWert()->Value();
        const int nummer = manuell ? 0 : FFassGlas.Enr()->text().toInt();
        for (TElement* element : PlatzierteElemente(satz)) {
            if (!element->Checked) {
                continue;
            }
            TGlas& glas = element->Sonderbauteil ? element->SonderFuellung : element->Fuellung;
            glas.Bezeichnung = name;
            glas.UWert = ug;
            glas.GWert = g;
            glas.Material = nummer;
            element->ManuellZeichnen = false;
            element->ZeileZeichnen = false;
            element->SpalteZeichnen = false;
            element->ElementZeichnen = false;
            if (manuell) {
                element->Fuellung.Bezeichnung = name + QStringLiteral(" (man)");
                element->ManuellZeichnen = true;
                if (satz.Fenstertyp == 100) {
                    for (TSeite seite : AlleSeiten) {
                        element->Rahmen.PSIInnen[seite] = 0.2;
                    }
                }
            } else if (nummer != satz.StandardMaterial) {
                element->ElementZeichnen = true;
            }
        }
        // The panel hint of a manual infill belongs to the facade spacer dialog, which is not
        // part of the program yet.
        BrechnenstatusClick();
    } else {
        DiscardUndoSnapshot();
    }
    AllePsiWerteAktualisieren();
    uncheckAll();
    RefreshPictures();
}

void TfrmEditor::AlleFuellungenClick() {
    if (!IsFacadeView(*FDatensatz)) {
        ChangeWindowGlass();
        RefreshPictures();
        return;
    }
    WriteUndoFile();
    FFassGlas.WholeInfillChange = true;
    GlobalSettings().GlassSetsStandardMaterial = true;
    FFassGlas.SetDatensatz(FDatensatz);
    FFassGlas.lblSonder = QStringLiteral("alle");
    FFassGlas.SetAssistentSchritt(false);
    if (TDialogSeam::ExecModal(FFassGlas) == TModalResult::OK) {
        BrechnenstatusClick();
    } else {
        DiscardUndoSnapshot();
        FFassGlas.WholeInfillChange = false;
        GlobalSettings().GlassSetsStandardMaterial = false;
    }
    uncheckAll();
    FFassGlas.lblSonder = QStringLiteral("lblSonder");
    AllePsiWerteAktualisieren();
    RefreshPictures();
}

void TfrmEditor::MarkierteAbstandhalterClick() {
    if (!IsFacadeView(*FDatensatz)) {
        ChangeWindowSpacer();
        return;
    }
    if (!MindestensEinesMarkiert()) {
        return;
    }
    // The facade spacer dialog is not part of the program yet.
}

void TfrmEditor::AlleAbstandhalterClick() {
    if (!IsFacadeView(*FDatensatz)) {
        ChangeWindowSpacer();
    }
    // Facades: the facade spacer dialog is not part of the program yet.
}

void TfrmEditor::SprossenEntfernenClick() {
    WriteUndoFile();
    for (TElement& element : FDatensatz->Elemente) {
        element.Sprossenaufteilung = 0;
        element.Sprossentyp = 0;
        element.SprossenPSI = 0.0;
    }
    BrechnenstatusClick();
    uncheckAll();
    RefreshPictures();
}

void TfrmEditor::MasseUebernehmenClick() {
    TFassadenSatz& satz = *FDatensatz;
    if (satz.Fassade) {
        return;
    }
    satz.SetzeFensterlaengen(NEa->Value(), NEb->Value(), NEc->Value(), satz.Fenstertyp);
    FCanvas->SetZoomProzent(100);
    BrechnenstatusClick();
    RefreshPictures();
    FCanvas->FitToWindow();
}

void TfrmEditor::WerteZeigenClick() {
    FWerteZeigen = !FWerteZeigen;
    FCanvas->viewport()->setCursor(FWerteZeigen ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (QAction* knopf = ToolAction(C::WerteZeigen)) {
        knopf->setChecked(FWerteZeigen);
    }
    // The element information window is not part of the program yet.
}

void TfrmEditor::ChangeWindowFrames() {
    TFassadenSatz& satz = *FDatensatz;
    WriteUndoFile();
    TFRfensterrahmen& rahmen = FFensterrahmen;
    rahmen.bAssistent = false;
    rahmen.SetDatensatz(FDatensatz);
    rahmen.BtypAendern->setEnabled(false);
    rahmen.cbxManuell->setChecked(satz.RahmenManuell);
    rahmen.NEa->SetValue(NEa->Value());
    rahmen.NEb->SetValue(NEb->Value());
    rahmen.NEc->SetValue(NEc->Value());
    rahmen.m_iFenstertyp = satz.Fenstertyp;
    if (const TElement* erstes = satz.GetElement(1, 1)) {
        rahmen.ListBox1->setCurrentRow(erstes->Rahmen.Material.Oben - 1);
        rahmen.ListBox1Click();
        rahmen.rUWertA->SetValue(erstes->Rahmen.UWerte.Oben);
        rahmen.rBreiteAmm->SetValue(erstes->Rahmen.Rahmenbreite.Oben * 1000.0);
    }
    rahmen.EmaterialA->setText(satz.DruckRahmen);
    rahmen.RahmenToForm();
    if (TDialogSeam::ExecModal(rahmen) == TModalResult::OK) {
        ChangeWindowSpacer();
    } else {
        DiscardUndoSnapshot();
    }
    rahmen.BtypAendern->setEnabled(true);
    uncheckAll();
    BrechnenstatusClick();
    UpdateFrameColour();
    RefreshPictures();
}

void TfrmEditor::ChangeWindowGlass() {
    TFassadenSatz& satz = *FDatensatz;
    WriteUndoFile();
    FFassGlas.SetDatensatz(FDatensatz);
    FFassGlas.lblSonder = QStringLiteral("einzel");
    FFassGlas.SetAssistentSchritt(false);
    const TElement* erstes = satz.GetElement(1, 1);
    if (erstes != nullptr && !erstes->GlasManuell) {
        FFassGlas.ZuruckClick();
        const QString nummer = QString::number(erstes->Fuellung.Material);
        TStringGrid* grid = FFassGlas.Grid();
        for (int zeile = 0; zeile < FFassGlas.DatenZeilen(); ++zeile) {
            const QTableWidgetItem* zelle = grid->item(zeile, TFassGlas::ColNr);
            if (zelle != nullptr && zelle->text().trimmed() == nummer) {
                FFassGlas.SetAktuelleZeile(zeile + 1);
                FFassGlas.SelectGlas(zeile + 1);
                break;
            }
        }
    }
    if (TDialogSeam::ExecModal(FFassGlas) == TModalResult::OK) {
        // The glazing bars' Ug range check needs the glazing-bar dialog, which is not part of
        // the program yet.
        ChangeWindowSpacer();
    } else {
        DiscardUndoSnapshot();
    }
    uncheckAll();
    BrechnenstatusClick();
}

void TfrmEditor::ChangeWindowSpacer() {
    TFassadenSatz& satz = *FDatensatz;
    WriteUndoFile();
    FFensterPsi.SetDatensatz(FDatensatz);
    FFensterPsi.SetAssistentenSchritt(false);
    FFensterPsi.m_bEditor = true;
    if (const TElement* erstes = satz.GetElement(1, 1);
        erstes && erstes->Rahmen.Abstandshalter > 0) {
        FFensterPsi.WaehleAbstandhalter(erstes->Rahmen.Abstandshalter);
    }
    if (TDialogSeam::ExecModal(FFensterPsi) != TModalResult::OK) {
        DiscardUndoSnapshot();
    }
    uncheckAll();
    BrechnenstatusClick();
}

void TfrmEditor::AllePsiWerteAktualisieren() {
    if (FDatensatz == nullptr || FDatensatz->Fenstertyp >= 200) {
        return;
    }
    TFassadenSatz& satz = *FDatensatz;
    const t_satzdaten& tabellen = Satzdaten();
    try {
        for (TElement* element : PlatzierteElemente(satz)) {
            const int abstand = element->Rahmen.Abstandshalter;
            if (abstand <= 0 || abstand > tabellen.anzahlabstand()) {
                continue;
            }
            for (TSeite seite : AlleSeiten) {
                element->Rahmen.PSIInnen[seite] =
                    tabellen.PsiRahmenGlas(element->Rahmen.Material[seite], abstand,
                                           element->Rahmen.UWerte[seite], element->Fuellung.UWert);
            }
        }
    } catch (const std::exception&) {
        // The first failure ends the refresh; the values written before stay.
    }
}

} // namespace vitrano
