/*
 * Builds, starts and closes the main window. The constructor builds the widgets, applies the
 * edition's title and visible panels, connects each button to its handler, and creates the
 * language dialog and the dialog groups. Each show caused by the program runs FormShow, which
 * enables the buttons from the project kind. Only the first show also sets the data-update
 * address, starts the update checks and loads the psi tables, and SetProjectKind runs FormShow
 * again after every change of kind. Closing always passes through closeEvent, which asks to save
 * unless BEndeClick has already asked and set FCloseConfirmed.
 */
#include "shell/Tfmain.h"

#include "core/GlobalSettings.h"
#include "l10n/FRStringResource.h"
#include "refdata/PsiTabellenLaden.h"
#include "shell/ContactData.h"
#include "shell/MainWindowWidgets.h"
#include "shell/ProjectKind.h"
#include "shell/TFRSprache.h"
#include "shell/TemporaryFiles.h"
#include "ui/common/ClickHandler.h"
#include "ui/common/ExternalLinks.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/FormTranslation.h"
#include "ui/editor/TfrmEditor.h"
#include "ui/facade/TFAssbreite.h"
#include "ui/facade/TFassvertikal.h"
#include "ui/facade/Tfasspsi.h"
#include "ui/rating/TFRAirLeakage.h"
#include "ui/rating/TFWERAssistent.h"
#include "ui/sidedialogs/TFRtauwasserCalculator.h"
#include "ui/update/TProgramUpdatePanel.h"
#include "ui/window/TFRfensterPsi.h"
#include "ui/window/TFRfensterrahmen.h"
#include "ui/window/TFRverschraubung.h"
#include "ui/window/TFassGlas.h"
#include "update/DownloadQueue.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>

namespace vitrano {

Tfmain::Tfmain(QWidget* parent)
    : QMainWindow(parent)
    , FWidgets(std::make_unique<TMainWindowWidgets>())
    , FProjectKind(ProjectKind::None) {
    setObjectName(QStringLiteral("fmain"));
    setMinimumSize(895, 640);
    BuildWidgets();
    GlobalSettings().EditionName = EditionName(GlobalSettings().Edition);
    UebersetzeForm(this);
    for (QLabel* subtitle : FWidgets->lblUntertitel) {
        // Translated subtitles of similar length must not be clipped.
        subtitle->setMinimumWidth(subtitle->sizeHint().width() + 5);
    }
    SetUpEdition();
    ConnectButtons();
    // The language dialog is created with the main window; it sets the language folder.
    FSprache = std::make_unique<TFRSprache>(this);
    CreateWindowAssistantDialogs();
    CreateRatingDialogs();
    CreateSideDialogs();
    CreateFacadeAssistantDialogs();
}

Tfmain::~Tfmain() {
    // The temporary facade picture in the program folder is removed when the window is destroyed.
    DeleteTemporaryFacadePicture(GlobalSettings().ProgramFolder);
}

void Tfmain::BuildWidgets() {
    BuildMainWindowWidgets(*this, *FWidgets);
    // These four buttons start disabled, and FormShow later sets them from the project kind's
    // button states.
    for (QPushButton* button :
         {FWidgets->lblNew, FWidgets->btnSpeichern, FWidgets->BObjektdaten, FWidgets->Beditor}) {
        button->setEnabled(false);
    }
}

void Tfmain::SetUpEdition() {
    TGlobalSettings& settings = GlobalSettings();
    const TEditionData& edition = EditionData(settings.Edition);
    settings.ProgramTitle = edition.ProgramTitle;
    FWidgets->pnlPartnerLogos->setVisible(edition.ShowsPartnerLogos);
    FWidgets->pnlPartnerKontakt->setVisible(edition.ShowsPartnerLogos);
    FWidgets->imgLandLogo->setVisible(edition.ShowsCountryLogo);
    FWidgets->Bassi->setVisible(edition.ShowsFacadeAssistant);
    FWidgets->ButtonSprache_AGS->setVisible(edition.ShowsLanguageButton);
    setWindowTitle(settings.ProgramTitle);
    QApplication::setApplicationName(settings.ProgramTitle);
    // Only the first three characters of the version are shown, so "2.41" appears as "2.4".
    FWidgets->lblTitel->setText(settings.ProgramTitle + QLatin1Char(' ') +
                                settings.ProgramVersion.left(3));
}

void Tfmain::ConnectButtons() {
    // Wraps a member-function pointer in a lambda with the window as context, so each connection
    // ends with the window.
    const auto connectButton = [this](QPushButton* button, void (Tfmain::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    TMainWindowWidgets& w = *FWidgets;
    connectButton(w.lblNew, &Tfmain::lblNewClick);
    connectButton(w.btnLaden, &Tfmain::btnLadenClick);
    connectButton(w.Beinzel, &Tfmain::BeinzelClick);
    connectButton(w.btnSpeichern, &Tfmain::btnSpeichernClick);
    connectButton(w.Bassi, &Tfmain::BassiClick);
    connectButton(w.BObjektdaten, &Tfmain::BObjektdatenClick);
    connectButton(w.sbWER, &Tfmain::sbWERClick);
    connectButton(w.BInfo, &Tfmain::BInfoClick);
    connectButton(w.sbWES, &Tfmain::sbWESClick);
    connectButton(w.Beditor, &Tfmain::BeditorClick);
    connectButton(w.BHilfe, &Tfmain::AHilfeExecute);
    connectButton(w.ButtonSprache_AGS, &Tfmain::ButtonSprache_AGSClick);
    connectButton(w.BEnde, &Tfmain::BEndeClick);
    connectButton(w.bEditSystemdata, &Tfmain::bEditSystemdataClick);
    connectButton(w.sbDatUpdate, &Tfmain::sbDatUpdateClick);
    connect(w.pnlProgramUpdate, &TProgramUpdatePanel::OnlineCheckFinished, this,
            [&w](bool available) {
                if (available) {
                    w.pnlProgramUpdate->show();
                }
            });
    // Going through close() means closeEvent still asks about an unsaved project.
    connect(w.pnlProgramUpdate, &TProgramUpdatePanel::QuitRequested, this, [this] { close(); });
    connect(w.AHilfe, &QAction::triggered, this, &Tfmain::AHilfeExecute);

    // Exactly two partner images are connected. Each lambda captures its own index, and the web
    // site is read from ContactData when the image is clicked.
    for (int i = 0; i < 2; ++i) {
        OnClick(w.imgPartner[i], [i] { OpenExternalUrl(QUrl(ContactData().Partners[i].WebSite)); });
    }
}

void Tfmain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from minimised, and these skip FormShow.
    if (!event->spontaneous()) {
        FormShow();
    }
}

void Tfmain::FormShow() {
    TGlobalSettings& settings = GlobalSettings();
    const QString updateFolder = UpdateFolderFor(settings);
    // When the folder cannot be created, UpdateFolder is left empty.
    settings.UpdateFolder = QDir().mkpath(updateFolder) ? updateFolder : QString();
    // The button is visible only when the translated text for "Lja" reads "YES", in any case.
    FWidgets->sbWER->setVisible(Msg(u"Lja").toUpper() == u"YES");
    if (FFirstShow) {
        settings.DataUpdateUrl =
            DataUpdateUrl(settings.Edition, settings.WebServerHost, settings.LanguageFolder);
        StartUpdateChecks();
    }

    const TMainButtonStates states = ButtonStatesFor(FProjectKind);
    TMainWindowWidgets& w = *FWidgets;
    w.Beinzel->setEnabled(states.WindowAssistant);
    w.Bassi->setEnabled(states.FacadeAssistant);
    w.sbWER->setEnabled(states.WER);
    w.sbWES->setEnabled(states.WES);
    w.Beditor->setEnabled(states.Editor);
    w.BObjektdaten->setEnabled(states.ObjectData);
    w.btnSpeichern->setEnabled(states.Save);
    w.lblNew->setEnabled(states.New);

    if (FFirstShow) {
        // The psi tables are loaded only on the first show, after the buttons have been set.
        PsiTabellenLaden(false);
    }
    // The flag is cleared only at the end, so both first-show blocks above see it set.
    FFirstShow = false;
}

void Tfmain::SetProjectKind(const QString& kind) {
    FProjectKind = kind;
    // Re-evaluates the buttons as soon as the kind changes.
    FormShow();
}

void Tfmain::UpdateCaption() {
    setWindowTitle(GlobalSettings().ProgramTitle + QStringLiteral(" -- ") +
                   GlobalSettings().CurrentProjectFile);
}

void Tfmain::closeEvent(QCloseEvent* event) {
    // FCloseConfirmed skips a second question after BEndeClick has asked. AskToSave(true) offers
    // Cancel, and a false result keeps the window open.
    if (!FCloseConfirmed && !AskToSave(true)) {
        event->ignore();
        return;
    }
    // Reset so that a later close asks again.
    FCloseConfirmed = false;
    DeleteFilesOnClose(GlobalSettings().ProgramFolder);
    event->accept();
}

void Tfmain::BEndeClick() {
    if (!AskToSave(true)) {
        return;
    }
    // Unlike a plain close, the End button also deletes the temporary files. Every accepted close
    // still runs DeleteFilesOnClose.
    DeleteTemporaryFiles(GlobalSettings().ProgramFolder);
    FCloseConfirmed = true;
    close();
}

} // namespace vitrano
