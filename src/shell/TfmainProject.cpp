// The main window's project commands: New, Open and Save.

#include "core/GlobalSettings.h"
#include "core/UserMessages.h"
#include "files/ComparisonFile.h"
#include "files/FileKind.h"
#include "files/OpenedFile.h"
#include "files/ProjectFile.h"
#include "l10n/FRStringResource.h"
#include "refdata/PsiTabellenLaden.h"
#include "shell/IgnoringErrors.h"
#include "shell/ProjectKind.h"
#include "shell/Tfmain.h"
#include "ui/common/FileDialogs.h"

#include <QFileInfo>

namespace vitrano {

bool Tfmain::AskToSave(bool offerCancel) {
    VergleichPruefen();
    if (FProjectSaved) {
        return true;
    }
    std::vector<TModalResult> buttons{TModalResult::Yes, TModalResult::No};
    if (offerCancel) {
        buttons.push_back(TModalResult::Cancel);
    }
    const TModalResult answer =
        TDialogSeam::ShowMessage(QStringLiteral("strWantSave"), Msg(u"strWantSave"),
                                 TMessageKind::Question, buttons, Msg(u"strQuestSave"));
    if (answer == TModalResult::Yes) {
        // A comparison goes into a comparison file, also when a project file is the current one.
        if (FProjectKind == ProjectKind::WindowEnergySaving) {
            WESSpeichern();
        } else {
            btnSpeichernClick();
        }
        // A save that failed or was cancelled must not cost the project.
        return FProjectSaved;
    }
    if (answer == TModalResult::No) {
        setWindowTitle(GlobalSettings().ProgramTitle);
        return true;
    }
    return !offerCancel;
}

void Tfmain::lblNewClick() {
    IgnoringErrors([&] {
        if (!AskToSave(false)) {
            return;
        }
        FDatei = TFassadenSatz();
        FWESDatei = TWESDatensatz();
        VergleichLoesen();
        if (FDialogs.ResetToStartValues) {
            FDialogs.ResetToStartValues();
        }
        SetProjectKind(ProjectKind::None);
        FProjectSaved = false;
        GlobalSettings().CurrentProjectFile.clear();
        setWindowTitle(GlobalSettings().ProgramTitle); // no file any more
        TObjektdaten::ObjektdatenAusIniVorbelegen(FDatei.Objektdaten);
    });
}

bool Tfmain::OpenChosenFile(const QString& filter) {
    if (!AskToSave(false)) {
        return false;
    }
    const auto dialog =
        CreateOpenDialog(this, filter, EditionData(GlobalSettings().Edition).ProjectFileExtension);
    const QString fileName = RunFileDialog(*dialog);
    return !fileName.isEmpty() && OpenWithTables(fileName);
}

bool Tfmain::OpenWithTables(const QString& fileName) {
    if (!LadeDatei(fileName)) {
        return false;
    }
    PsiTabellenLaden(FDatei.Fassade);
    return true;
}

bool Tfmain::OpenFileAtStart(const QString& fileName) {
    return IgnoringErrors([&] {
        const QString path = QFileInfo(fileName).absoluteFilePath();
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            // Opening from the dialog cannot name a missing file; a file manager or a shell can.
            // A link that leads nowhere is left to the reader, which says why.
            ShowOpenFailure(path, TFileResult::Failure(QStringLiteral("file not found")), {});
            return false;
        }
        return OpenWithTables(path);
    });
}

void Tfmain::btnLadenClick() {
    IgnoringErrors([this] { OpenChosenFile(EditionData(GlobalSettings().Edition).OpenFilter); });
}

bool Tfmain::WESDateiLaden() {
    return IgnoringErrors([this] {
        return OpenChosenFile(EditionData(GlobalSettings().Edition).ComparisonFileFilter);
    });
}

bool Tfmain::LadeDatei(const QString& sDatei) {
    if (!QFileInfo::exists(sDatei)) {
        return false;
    }
    return IgnoringErrors([&] {
        // Read into fresh records; the current ones stay when the file cannot be read.
        TOpenedFile opened;
        const TFileResult result = LoadFileByExtension(sDatei, opened);
        if (!result.Ok()) {
            ShowOpenFailure(sDatei, result, opened.Messages);
            return false;
        }
        for (const QString& message : opened.Messages) {
            ShowUserMessage(message);
        }
        FDatei = std::move(opened.Project);
        FWESDatei = std::move(opened.Comparison);
        VergleichLoesen();
        // A file just opened is what its file holds: nothing to ask about before the next one.
        // An old binary project is not saved in the program's own format yet.
        if (opened.Kind != TFileKind::LegacyProject) {
            FProjectSaved = true;
        }
        // After an old binary project the next Save asks for a name in the XML format.
        GlobalSettings().CurrentProjectFile =
            opened.Kind == TFileKind::LegacyProject ? QString() : sDatei;
        FFirstShow = false;
        SetProjectKind(opened.Kind == TFileKind::Comparison ? ProjectKind::WindowEnergySaving
                                                            : ProjectKind::Fassade);
        UpdateCaption();
        return true;
    });
}

void Tfmain::ShowOpenFailure(const QString& fileName, const TFileResult& result,
                             const QStringList& readerMessages) {
    // A reader that explained the refusal in the user's words (an old binary
    // format) is shown as it stands; otherwise the file and the reason.
    if (!readerMessages.isEmpty()) {
        for (const QString& message : readerMessages) {
            TDialogSeam::ShowMessage(UserMessageIdentifier(), message, TMessageKind::Error);
        }
        return;
    }
    TDialogSeam::ShowMessage(QStringLiteral("strDateiNichtGeoeffnet"),
                             Msg(u"strDateiNichtGeoeffnet") + QStringLiteral("\n\n") + fileName +
                                 QStringLiteral(": ") + result.Error,
                             TMessageKind::Error);
}

QFileDialog& Tfmain::DlgSave() {
    if (!FDlgSave) {
        FDlgSave = CreateSaveDialog(this, QString(), QString());
    }
    return *FDlgSave;
}

void Tfmain::SetSaveDlgExtension(bool ignoreWES) {
    const TEdition edition = GlobalSettings().Edition;
    const TSaveFileKind kind = !ignoreWES && FProjectKind == ProjectKind::WindowEnergySaving
                                   ? TSaveFileKind::Comparison
                                   : TSaveFileKind::Project;
    SetFileDialogFilter(DlgSave(), SaveFilter(edition, kind), SaveFileExtension(edition, kind));
}

bool Tfmain::SaveCurrentRecord(const QString& fileName) {
    const bool comparison = FileKindOf(fileName) == TFileKind::Comparison;
    const TFileResult result =
        comparison ? SaveComparisonFile(fileName, FWESDatei) : SaveProjectFile(fileName, FDatei);
    if (result.Ok() && comparison) {
        VergleichGespeichert();
    }
    if (!result.Ok()) {
        TDialogSeam::ShowMessage(QStringLiteral("strSpeichernFehlgeschlagen"),
                                 Msg(u"strSpeichernFehlgeschlagen") + QStringLiteral("\n\n") +
                                     fileName + QStringLiteral(": ") + result.Error,
                                 TMessageKind::Error);
    }
    return result.Ok();
}

QString Tfmain::FileNameToSave(const QString& chosen) {
    if (chosen.isEmpty()) {
        return chosen;
    }
    const bool comparison = FProjectKind == ProjectKind::WindowEnergySaving;
    const TSaveFileKind saved = comparison ? TSaveFileKind::Comparison : TSaveFileKind::Project;
    const QString fileName =
        NameReadingBackAs(chosen, comparison ? TFileKind::Comparison : TFileKind::Project,
                          SaveFileExtension(GlobalSettings().Edition, saved));
    if (fileName == chosen || !QFileInfo::exists(fileName)) {
        return fileName;
    }
    // The dialog asked about the name typed, not about the one saved under.
    const TModalResult answer =
        TDialogSeam::ShowMessage(QStringLiteral("strDateiErsetzen"),
                                 Msg(u"strDateiErsetzen") + QStringLiteral("\n\n") + fileName,
                                 TMessageKind::Question, {TModalResult::Yes, TModalResult::No});
    return answer == TModalResult::Yes ? fileName : QString();
}

void Tfmain::btnSpeichernClick() {
    IgnoringErrors([&] {
        TGlobalSettings& settings = GlobalSettings();
        SetSaveDlgExtension(false);
        QString fileName = settings.CurrentProjectFile;
        if (fileName.isEmpty()) {
            fileName = FileNameToSave(RunFileDialog(DlgSave()));
        }
        if (!fileName.isEmpty()) {
            if (!SaveCurrentRecord(fileName)) {
                return; // file name, caption and saved state stay as they were
            }
            settings.CurrentProjectFile = fileName;
            FProjectSaved = true;
        }
        UpdateCaption();
    });
}

} // namespace vitrano
