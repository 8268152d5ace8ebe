/*
 * A modal dialog that lists the available languages with their flag icons, marks the stored one
 * and writes the user's choice into the language ini file. The constructor builds and translates
 * the widgets, then fills the list, and filling also points the global language folder at the
 * stored language. OK stores the selected code and then offers a restart through a shared,
 * replaceable function. Cancel and Escape reload the list so that it shows the stored language
 * again. A click on the title panel saves the translator's dictionary to a text file.
 */
#include "shell/TFRSprache.h"

#include "core/GlobalSettings.h"
#include "core/IniFile.h"
#include "core/IniWriter.h"
#include "core/UserFolders.h"
#include "l10n/FRStringResource.h"
#include "l10n/Language.h"
#include "l10n/LanguageList.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/FormTranslation.h"
#include "ui/common/TitlePanel.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vitrano {

namespace {

const QString LanguageSection = QStringLiteral("Language");
const QString ActiveKey = QStringLiteral("active");

// The picture is looked up as "<program folder>flags/<code>.png", so code 49 reads "flags/49.png".
// A missing or unreadable file gives an empty icon, and the entry then shows only its name.
QIcon FlagIcon(int code) {
    const QPixmap flag(GlobalSettings().ProgramFolder + QStringLiteral("flags/") +
                       QString::number(code) + QStringLiteral(".png"));
    return flag.isNull() ? QIcon() : QIcon(flag);
}

// The running program ends as if the user closed it, so that an unsaved project is asked
// about first; when the user keeps it open, no second run starts.
void StartAgainAndQuit() {
    QApplication::closeAllWindows();
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::any_of(windows.begin(), windows.end(),
                    [](const QWidget* window) { return window->isVisible(); })) {
        return;
    }
    // The new process gets the same executable and the old arguments without the program path,
    // which mid(1) drops. It is started detached so that it outlives the process that quits.
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            QCoreApplication::arguments().mid(1));
    QCoreApplication::quit();
}

} // namespace

TFRSprache::TFRSprache(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FRSprache"));
    setWindowTitle(QString::fromUtf8("Sprache wählen"));
    BuildWidgets();
    UebersetzeForm(this);
    // The list has no caption of its own: screen readers name it after the dialog.
    FSprachBox->setAccessibleName(windowTitle());
    // Filled after the translation: the names of the languages stay as the files are named.
    SprachenLaden();
}

// A function-local static, so every dialog shares one restart action. Callers may assign another
// one through the returned reference, and an empty function makes AskForRestart skip the restart.
std::function<void()>& TFRSprache::RestartProgram() {
    static std::function<void()> restart = StartAgainAndQuit;
    return restart;
}

void TFRSprache::BuildWidgets() {
    FTitlePanel = new TTitlePanel(this);
    FTitlePanel->setObjectName(QStringLiteral("TitlePanel1"));
    FTitlePanel->SetTitle(QString());
    FSprachBox = new QComboBox(FTitlePanel->Content());
    FSprachBox->setObjectName(QStringLiteral("cbSprache"));
    FSprachBox->setEditable(false);
    // Items draw their flags at 24×16 pixels, whatever size the picture files have.
    FSprachBox->setIconSize(QSize(24, 16));
    auto* panelLayout = new QVBoxLayout(FTitlePanel->Content());
    panelLayout->addWidget(FSprachBox);

    FAbort = new QPushButton(QStringLiteral("Abbrechen"), this);
    FAbort->setObjectName(QStringLiteral("bAbort"));
    FOK = new QPushButton(QStringLiteral("OK"), this);
    FOK->setObjectName(QStringLiteral("bOK"));
    FOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FAbort);
    buttons->addWidget(FOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FTitlePanel);
    layout->addLayout(buttons);

    // The lambdas use the dialog as context, so the connections end when the dialog is destroyed.
    connect(FOK, &QPushButton::clicked, this, [this] { bOKClick(); });
    connect(FAbort, &QPushButton::clicked, this, [this] { bAbortClick(); });
    connect(FTitlePanel, &TTitlePanel::TitleClick, this, [this] { TitlePanelTitleClick(); });
}

void TFRSprache::SprachenLaden() {
    // The ini file is read once and serves both the language list and the active code.
    const TIniFile ini = SprachIniLesen();
    FSprachBox->clear();
    // Both are cleared and filled together, so item i of the box always has the code
    // FSprachliste[i].
    FSprachliste.clear();
    for (const TSprachEintrag& sprache : SprachenLesen(ini)) {
        FSprachBox->addItem(FlagIcon(sprache.Code), sprache.Name);
        FSprachliste.push_back(sprache.Code);
    }
    // With codes {49, 44} and an active code of 44 the index is 1. An active code that is not in
    // the list gives -1, which leaves the box without a selection and the language folder
    // unchanged.
    const auto active = std::find(FSprachliste.begin(), FSprachliste.end(), AktiverSprachCode(ini));
    FSprachIndex =
        active == FSprachliste.end() ? -1 : static_cast<int>(active - FSprachliste.begin());
    FSprachBox->setCurrentIndex(FSprachIndex);
    if (FSprachIndex >= 0) {
        // The folder is derived from the item's displayed name, which is why the names stay
        // untranslated.
        GlobalSettings().LanguageFolder = LanguageFolderFor(FSprachBox->itemText(FSprachIndex));
    }
}

bool TFRSprache::SpracheSpeichern() {
    const int index = FSprachBox->currentIndex();
    // Rejects both no selection (-1) and any index past the code list.
    if (index < 0 || index >= static_cast<int>(FSprachliste.size())) {
        return false;
    }
    // The config folder is made before writing. Because of the short circuit, nothing is written
    // when the folder cannot be made, and either failure returns false.
    return CreateFolder(GlobalSettings().UserConfigFolder).Ok() &&
           WriteIniString(SprachIniPfad(), LanguageSection, ActiveKey,
                          QString::number(FSprachliste[static_cast<std::size_t>(index)]));
}

// Without a selection there is nothing to store and the language stays as it is. When the
// choice cannot be stored the dialog stays open, so that the user may try again or cancel.
void TFRSprache::bOKClick() {
    if (FSprachBox->currentIndex() >= 0) {
        if (!SpracheSpeichern()) {
            TDialogSeam::ShowMessage(QStringLiteral("strSpracheNichtGespeichert"),
                                     Msg("strSpracheNichtGespeichert") + QStringLiteral("\n\n") +
                                         SprachIniPfad(),
                                     TMessageKind::Error);
            return;
        }
        // done() ends the dialog first, so the restart question appears with the dialog already
        // closed.
        done(static_cast<int>(TModalResult::OK));
        AskForRestart();
        return;
    }
    done(static_cast<int>(TModalResult::OK));
}

void TFRSprache::AskForRestart() {
    const QString text = Msg("strBitte_starten_Sie_das_Programm_neu") + QStringLiteral("\n\n") +
                         Msg("strProgramm_neustarten");
    const TModalResult answer =
        TDialogSeam::ShowMessage(QStringLiteral("strBitte_starten_Sie_das_Programm_neu"), text,
                                 TMessageKind::Information, {TModalResult::Yes, TModalResult::No});
    // The function is checked for emptiness before it is called. No, or an empty function, leaves
    // the program running.
    if (answer == TModalResult::Yes && RestartProgram()) {
        RestartProgram()();
    }
}

void TFRSprache::bAbortClick() {
    // Reloading drops the unsaved selection in the box and resets the language folder from the
    // stored choice.
    SprachenLaden();
    done(static_cast<int>(TModalResult::Cancel));
}

void TFRSprache::reject() {
    // Escape and closing the window go the same way as Abbrechen.
    bAbortClick();
}

void TFRSprache::TitlePanelTitleClick() {
    const auto dialog = CreateSaveDialog(this, QStringLiteral("Text|*.txt"), QStringLiteral("txt"));
    const QString fileName = RunFileDialog(*dialog);
    // An empty name means the save dialog was cancelled.
    if (fileName.isEmpty()) {
        return;
    }
    if (!Translator().SaveDictionary(fileName)) {
        TDialogSeam::ShowMessage(QStringLiteral("strDateiNichtGeschrieben"),
                                 Msg(u"strDateiNichtGeschrieben") + QStringLiteral("\n\n") +
                                     fileName,
                                 TMessageKind::Error);
    }
}

} // namespace vitrano
