#pragma once

#include "core/FassadenStack.h"
#include "ui/common/DialogSeam.h"
#include "ui/editor/EditorCommands.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolBar;
class QWidget;

namespace vitrano {

class TEditorCanvas;
class TElement;
class TFRfarbe;
class TFRSpaltenbr;
class TFRtauwasserCalculator;
class TFRfensterPsi;
class TFRfensterrahmen;
class TFRsprossen;
class TFRverschraubung;
class TFWERatingTable;
class TFRprePrintOptions;
struct TReportContext;
class TFrameWERDetails;
class TFassGlas;
class TFassadenSatz;
class TFassvertikal;
class TNumericEdit;
class TfrmElementInfo;
class Tfeinzel;
class Tfasspsi;

// What the editor asks of the window that owns the project: the commands that belong to it.
// An empty function does nothing.
struct TEditorHooks {
    // Opens a project into the record the editor works on (the owner's current record).
    std::function<void()> Oeffnen;
    std::function<void()> Speichern;
    std::function<void()> SpeichernUnter;
    std::function<void()> Hilfe;
    // The record was changed (or replaced by undo, redo or a command that failed half-way).
    std::function<void()> Geaendert;
    // The window assistant's chain, run on a separate window record when a window is inserted
    // into a facade field.
    std::function<TModalResult(TFassadenSatz& fenster)> FensterKette;
};

// The editor: the grid of the current window or facade as a picture, marking by element, row or
// column, the commands that change the finished record, its results and an undo and redo
// history. It works on the record of its owner (the main window's project), never on a copy:
// undo, redo and open replace that record in place.
class TfrmEditor : public QDialog {
    Q_OBJECT

public:
    TfrmEditor(TFassGlas& fassGlas, TFRfensterrahmen& fensterrahmen, TFRfensterPsi& fensterPsi,
               QWidget* parent = nullptr);
    ~TfrmEditor() override;

    // Takes the record to edit (not owned; it must outlive the showing).
    void SetDatensatz(TFassadenSatz* satz);
    TFassadenSatz* Datensatz() const { return FDatensatz; }
    void SetHooks(TEditorHooks hooks) { FHooks = std::move(hooks); }
    const TEditorHooks& Hooks() const { return FHooks; }

    // Every entry of the menus, context menu and tool bar ends here.
    void RunCommand(TEditorCommand command);
    // The command's main-menu entry, context-menu entry and tool button (any may be null).
    QAction* MenuAction(TEditorCommand command) const;
    QAction* ContextAction(TEditorCommand command) const;
    QAction* ToolAction(TEditorCommand command) const;

    // The glass-edge psi values of every field from the tables (windows and method-100 facades).
    void AllePsiWerteAktualisieren();

    // Undo history: a copy before each change.
    void WriteUndoFile();
    bool LoadUndoFile();
    bool LoadRedoFile();
    void DiscardUndoSnapshot();
    void ClearUndo();
    int UndoCount() const { return FUndoStack.Count(); }
    int RedoCount() const { return FRedoStack.Count(); }

    void uncheckAll();
    // Recalculates the record and shows its results.
    void BrechnenstatusClick();
    // The results panel of the window view.
    void BRechneFlaechenClick();
    // Draws every element picture again and repaints.
    void RefreshPictures();
    // The current state of the record shown (after show, undo, open, a new zoom).
    void ConfigureView();

    TMarkierModus MarkierModus() const;
    void SetMarkierModus(TMarkierModus modus);
    // Marks as a click on the element does, with or without Shift.
    void ElementAngeklickt(TElement* element, Qt::KeyboardModifiers modifiers);
    bool WerteZeigen() const { return FWerteZeigen; }

    TEditorCanvas* Canvas() const { return FCanvas; }

    // The side dialogs. The condensation calculator belongs to the owner and lives for the
    // program run (none: its command does nothing); the element information window and the
    // colour choice are the editor's own, created when first needed.
    void SetTauwasserCalculator(TFRtauwasserCalculator* calculator) { FTauwasser = calculator; }
    TFRtauwasserCalculator* TauwasserCalculator() const { return FTauwasser; }
    // The facade profile dialog of the owner ("Alle Pfosten", "Alle Riegel"; none: the commands
    // do nothing).
    void SetFassvertikal(TFassvertikal* dialog) { FFassvertikal = dialog; }
    TfrmElementInfo& ElementInfo();
    TFRfarbe& Farbwahl();
    // The single-field form, made at its first use (TfrmEditorElement.cpp).
    Tfeinzel& Einzel();
    // The facade spacer dialog: the owner's (it keeps its inputs between the assistant and the
    // editor), or the editor's own, made at its first use, when the owner gives none.
    void SetFassPsi(Tfasspsi* dialog) { FFassPsi = dialog; }
    Tfasspsi& FassPsi();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    bool TakeFromHistory(TFAssadenStack& from, TFAssadenStack& to);
    struct TEntry {
        QAction* Menu = nullptr;
        QAction* Context = nullptr;
        QAction* Tool = nullptr;
    };

    void BuildWidgets();
    void BuildMenus(QMenuBar* menuBar);
    void BuildContextMenu();
    void BuildToolBar(QToolBar* toolBar);
    QWidget* BuildWindowPanel();
    QWidget* BuildResultsBar();
    QAction* MenuEntry(QMenu* menu, TEditorCommand command, const QString& text,
                       const QString& name, const QKeySequence& shortcut = QKeySequence());
    void ApplyCommandStates();
    void UpdateFrameColour();
    void ElementDoppelklick(TElement* element);
    void AfterFailure(int undoVorher);
    void EineKopieJeBefehl(int undoVorher);
    void TakeRecordAgain();
    void Changed();

    // Commands.
    void ElementBearbeitenClick();
    void EinsatzelementHinzufuegenClick();
    void EinsatzelementEntfernenClick();
    void MarkierteFuellungenClick();
    void AlleFuellungenClick();
    void MarkierteAbstandhalterClick();
    void AlleAbstandhalterClick();
    // "Alle Pfosten" and "Alle Riegel" (TfrmEditorProfiles.cpp): the profiles, or for method 300
    // the joints.
    void AlleProfileClick(bool pfosten);
    void SprossenEntfernenClick();
    void MasseUebernehmenClick();
    void OeffnenClick();
    void WerteZeigenClick();
    // Side dialogs (TfrmEditorSideDialogs.cpp).
    void TauwasserClick();
    void TauwasserAktualisieren();
    void ObjektdatenClick();
    void UebersichtClick();
    void FarbenClick();
    void ElementInfoZeigen(const TElement* element);
    void ChangeWindowFrames();
    void ChangeWindowGlass();
    void ChangeWindowSpacer();
    // The single marked element; shows the message and answers none otherwise.
    TElement* EinzigesMarkiertes();
    bool MindestensEinesMarkiert();

    // Merging, moving and resizing fields (TfrmEditorGeometry.cpp).
    void VereinigenClick();
    void VerschiebenClick();
    void GroesseAendernClick(TMarkierModus modus);
    // The newest undo copy becomes the record again, for a change that was cancelled or
    // stopped part-way.
    void RestoreUndoSnapshot();
    TFRSpaltenbr& Spaltenbreite();

    // Glazing bars, screw fixing and the energy rating (TfrmEditorRating.cpp).
    void SprossenEinfuegenClick();
    void VerschraubungClick();
    // The print options, then the report in a preview (print, PDF).
    void DruckenClick();
    TReportContext ReportContext(const TFRprePrintOptions& options);
    // Answers whether the record was changed.
    bool AirLeakageClick();
    // After a new glass: the glazing-bar hint when the new Ug lies outside the range of the
    // bar tables.
    void SprossenBereichPruefen();
    // The energy-rating page and, for a hot-box window, the result bar; after every
    // calculation.
    void RatingAktualisieren();
    QWidget* BuildRatingPage(QWidget* parent);
    // The bar material of the glazing-bar type as the glazing-bar dialog shows it.
    QString SprossenMaterialText(int typ);
    // The editor's glazing-bar and screw-fixing dialogs, made at their first use.
    TFRsprossen& Sprossen();
    TFRverschraubung& Verschraubung();

    // Facade spacers and joints (TfrmEditorSpacers.cpp): the spacer dialog in the given mode
    // (1 mullions, 2 transoms, 3 marked fields, 4 all fields).
    void FassadenAbstandhalterAendern(int art);
    // The mullion or transom joints of a psi (TJ) facade.
    void FugenTJAendern(bool pfosten);
    // After a manual infill of a component-method facade: its psi must be typed in too.
    void PaneelHinweis();

    TFassGlas& FFassGlas;
    TFRfensterrahmen& FFensterrahmen;
    TFRfensterPsi& FFensterPsi;
    TFassadenSatz* FDatensatz = nullptr;
    TEditorHooks FHooks;
    TFAssadenStack FUndoStack;
    TFAssadenStack FRedoStack;
    // The redo history as it was before the newest undo copy; a cancelled dialog gives it back.
    std::optional<TFAssadenStack> FRedoVorSchnappschuss;
    bool FWerteZeigen = false;
    TFRtauwasserCalculator* FTauwasser = nullptr;
    TFassvertikal* FFassvertikal = nullptr;
    TfrmElementInfo* FElementInfo = nullptr;
    TFRfarbe* FFarbwahl = nullptr;
    Tfeinzel* FEinzel = nullptr;
    int FSpaltenBeiUebernahme = 0;
    int FZeilenBeiUebernahme = 0;
    std::array<TEntry, EditorCommandCount> FEntries{};

    TEditorCanvas* FCanvas = nullptr;
    QMenu* FKontextMenu = nullptr;
    QGroupBox* FAuswahl = nullptr;
    QButtonGroup* FAuswahlGruppe = nullptr;
    TFRsprossen* FSprossen = nullptr;
    TFRverschraubung* FVerschraubung = nullptr;
    Tfasspsi* FFassPsi = nullptr;
    TFRSpaltenbr* FSpaltenbr = nullptr;

public:
    // The components the shell, reports and tests read.
    QTabWidget* FensterPanel = nullptr;
    TNumericEdit* NEa = nullptr;
    TNumericEdit* NEb = nullptr;
    TNumericEdit* NEc = nullptr;
    QWidget* Pc = nullptr;
    QLabel* Lb = nullptr;
    QPushButton* bAbmessungUbernehmen = nullptr;
    QPushButton* BtauwasserCalculator = nullptr;
    QLabel* lblGesamtFlache = nullptr;
    QLabel* LucwCaption = nullptr;
    QLabel* lblGesamtUw = nullptr;
    QLabel* lblGesamtUwUngerundet = nullptr;
    QLabel* Lrahmen = nullptr;
    QLabel* Lglas = nullptr;
    QLabel* Labstandhalter = nullptr;
    QLabel* LAg = nullptr;
    QLabel* LAf = nullptr;
    QLabel* LAges = nullptr;
    QLabel* LrahmenAnteil = nullptr;
    QLabel* Lglasanteil = nullptr;
    QLabel* LUf = nullptr;
    QLabel* LUg = nullptr;
    QLabel* Lglasrand = nullptr;
    QLabel* LpsiRahmen = nullptr;
    QLabel* lPsikorrigiert = nullptr;
    QLabel* lGlasdicken = nullptr;
    QLabel* LpsiSprossen = nullptr;
    QLabel* Lsprossenlange = nullptr;
    QLabel* Lsprossentyp = nullptr;
    QLabel* LabstandSprosse = nullptr;
    // The energy-rating page.
    TFWERatingTable* fWERatingTable = nullptr;
    TFrameWERDetails* fWERDetails = nullptr;
};

} // namespace vitrano
