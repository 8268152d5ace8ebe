#pragma once

#include "core/FassadenSatz.h"
#include "core/FileResult.h"
#include "core/WESDatensatz.h"
#include "shell/MainWindowDialogs.h"
#include "ui/common/DialogSeam.h"
#include "update/DatUpdate.h"

#include <QMainWindow>

class QFileDialog;
class QLabel;
class QNetworkAccessManager;
class QPushButton;

namespace vitrano {

class TConnectionTest;
class TDatUpdate;
class TDownloadQueue;
class TFRSprache;
class TProgramUpdatePanel;
class TFRAirLeakage;
class TFRWes;
class TFWERAssistent;
class TFRfensterPsi;
class TFRtauwasserCalculator;
class TFRfensterrahmen;
class TFRverschraubung;
class TFAssbreite;
class TFassvertikal;
class Tfasspsi;
class TFassGlas;
class TfrmEditor;
struct TMainWindowWidgets;

// The main window. It owns the current project record and the current comparison record,
// opens and saves them, and starts the assistants.
class Tfmain : public QMainWindow {
    Q_OBJECT

public:
    explicit Tfmain(QWidget* parent = nullptr);
    ~Tfmain() override;

    TFassadenSatz FDatei; // the current project record

    TMainWindowDialogs& Dialogs() { return FDialogs; }
    const QString& ProjectKind() const { return FProjectKind; }
    bool ProjectSaved() const { return FProjectSaved; }
    const TWESDatensatz& WESDatei() const { return FWESDatei; }

    // Re-evaluates the buttons from the project kind; on the first show also the start-up work.
    void FormShow();
    // Saves the current record under its file name, asking for one when there is none.
    void btnSpeichernClick();
    // Default extension and filter of the shared save dialog: the edition's project files, or
    // comparison files when the project is a comparison and ignoreWES is false.
    void SetSaveDlgExtension(bool ignoreWES);
    // The shared save dialog, created when first needed (most runs never save).
    QFileDialog& DlgSave();
    TFRSprache& Sprache() { return *FSprache; }
    // The editor and the window dialogs it works with, made on first use of any of them.
    TfrmEditor& Editor();
    TFRfensterrahmen& Fensterrahmen();
    TFassGlas& FassGlas();
    TFAssbreite& Fassbreite() { return *FFassbreite; }
    TFassvertikal& Fassvertikal() { return *FFassvertikal; }
    Tfasspsi& Fasspsi() { return *FFasspsi; }
    TFRtauwasserCalculator& TauwasserCalculator() { return *FTauwasser; }
    // The energy saving comparison of two windows.
    TFRWes& WESForm() { return *FWES; }
    // Asks to save, lets the user choose a comparison file and loads it. False when the dialog
    // was cancelled or the file could not be loaded.
    bool WESDateiLaden();
    // Loads a project, comparison or old binary project file. The current records stay when
    // the file does not exist or cannot be read.
    bool LadeDatei(const QString& sDatei);
    // Opens a file named when the program was started (from a file manager or a shell) as
    // "Projekt öffnen" does, telling the user when it cannot be opened.
    bool OpenFileAtStart(const QString& fileName);

    void lblNewClick();
    void btnLadenClick();
    void BeinzelClick();
    void BassiClick();
    void sbWERClick();
    void sbWESClick();
    void BeditorClick();
    void BObjektdatenClick();
    void BInfoClick();
    void ButtonSprache_AGSClick();
    void AHilfeExecute();
    void BEndeClick();
    void bEditSystemdataClick();
    // Installs the offered data update (the button of the data-update line).
    void sbDatUpdateClick();
    // The connection test ended: with a connection the update checks start.
    void NetCheckThreadFinished(bool reachable);
    // The eleven table files have arrived or failed: offers them when they are newer.
    void DatUpdateDownloadsEnded();
    TProgramUpdatePanel& ProgramUpdatePanel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    void ConnectButtons();
    void SetUpEdition();
    void SetProjectKind(const QString& kind);
    void UpdateCaption();
    // Unless the project is saved, asks whether to save it (Yes saves). False when the user
    // chose to save and the project is still not saved, or chose Cancel where offered.
    bool AskToSave(bool offerCancel);
    bool SaveCurrentRecord(const QString& fileName);
    // The chosen name, corrected so that the saved file reads back as what was saved (an old
    // binary extension becomes the project extension); empty when the user declines to replace
    // a file under the corrected name.
    QString FileNameToSave(const QString& chosen);
    // Tells why a file could not be opened: the reader's own message, or the file and reason.
    void ShowOpenFailure(const QString& fileName, const TFileResult& result,
                         const QStringList& readerMessages);
    void RunWindowAssistant(TFassadenSatz neu);
    // The infill step of the window assistant.
    TModalResult ShowFassGlas(TFassadenSatz& satz);
    void TakeFinishedAssistant(TFassadenSatz& neu, const QString& kind);
    // The last step of an assistant: the new record becomes the project and the editor shows
    // it.
    TModalResult ShowEditor(TFassadenSatz& neu);
    // The editor on the current project.
    void ShowEditorOnProject();
    // "Save as" of the editor: the shared save dialog with the project extension.
    void EditorSpeichernUnter();
    void CreateWindowAssistantDialogs();
    // The window assistant's dialogs and the editor are made on their first use, together, since
    // they work with each other; a dialog keeps nothing from one use to the next that its record
    // does not give it.
    void EnsureWindowDialogs();
    TFRfensterPsi& FensterPsi();
    // The facade assistant's dialogs and its chain (TfmainFacade.cpp).
    void CreateFacadeAssistantDialogs();
    void ResetFacadeAssistantDialogs();
    TModalResult RunFacadeAssistant(TFassadenSatz& neu);
    TModalResult ShowFassbreite(TFassadenSatz& satz);
    TModalResult ShowFassVertikal(TFassadenSatz& satz, bool bPfosten);
    TModalResult ShowFassVerschraubung(TFassadenSatz& satz);
    // The infill step of the facade assistant.
    TModalResult ShowFassGlasFassade(TFassadenSatz& satz);
    TModalResult ShowFassPsi(TFassadenSatz& satz, bool bPfosten);
    // The energy rating's own dialogs: its first step, the air-leakage step of the window chain
    // and the window-system data editor.
    void CreateRatingDialogs();
    // The condensation calculator, handed to the editor, and the object-data dialog.
    void CreateSideDialogs();
    // The comparison form, with the editor for its windows (TfmainComparison.cpp).
    void CreateComparisonForm();
    // The comparison's save: under the current name when that is a comparison file, otherwise
    // under a name the user chooses, so that it never goes into a project file.
    void WESSpeichern();
    // A comparison changed in the form since it was shown or saved makes the project unsaved.
    void VergleichPruefen();
    // The form lets go of the comparison record when New or Open replaces it: what it still
    // shows is not the new record's.
    void VergleichLoesen();
    // The comparison record was written: what the form shows counts as saved.
    void VergleichGespeichert();
    // The window assistant's dialogs as a new project finds them (New).
    void ResetWindowAssistantDialogs();
    // Asks to save, lets the user choose a file with the filter and loads it with the psi tables
    // of its kind. False when cancelled or when the file cannot be loaded.
    bool OpenChosenFile(const QString& filter);
    // Loads the file and the psi tables of its kind.
    bool OpenWithTables(const QString& fileName);

    void StartUpdateChecks();
    void ClearDataUpdate();

    std::unique_ptr<TMainWindowWidgets> FWidgets;
    std::unique_ptr<QFileDialog> FDlgSave;
    std::unique_ptr<TFRSprache> FSprache;
    std::unique_ptr<TFRfensterPsi> FFensterPsi;
    std::unique_ptr<TFRfensterrahmen> FFensterrahmen;
    std::unique_ptr<TFassGlas> FFassGlas;
    std::unique_ptr<TFAssbreite> FFassbreite;
    std::unique_ptr<TFassvertikal> FFassvertikal;
    std::unique_ptr<TFRverschraubung> FFassVerschraubung;
    std::unique_ptr<Tfasspsi> FFasspsi;
    std::unique_ptr<TfrmEditor> FEditor;
    std::unique_ptr<TFRtauwasserCalculator> FTauwasser;
    std::unique_ptr<TFWERAssistent> FWERAssistent;
    std::unique_ptr<TFRAirLeakage> FAirLeakage;
    std::unique_ptr<TFRWes> FWES;
    TMainWindowDialogs FDialogs;
    TWESDatensatz FWESDatei;
    QString FProjectKind;
    bool FProjectSaved = true;
    bool FFirstShow = true;
    std::unique_ptr<QNetworkAccessManager> FNetwork;
    std::unique_ptr<TConnectionTest> FNetCheck;
    std::unique_ptr<TDownloadQueue> FDataDownloads;
    std::unique_ptr<TDatUpdate> datUpdate;
    TTableUpdates FUpdates;
    bool FCloseConfirmed = false;
    // The running assistant's record already became the project at its editor step.
    bool FAssistantHandedOver = false;
};

} // namespace vitrano
