// The main window's update checks: at the first show a connection test, then the program
// update feed (the update panel) and the eleven reference tables (the data-update line).

#include "core/GlobalSettings.h"
#include "core/UserFolders.h"
#include "core/WebAddresses.h"
#include "core/WholeFile.h"
#include "l10n/FRStringResource.h"
#include "refdata/PsiTabellenLaden.h"
#include "refdata/TabellenPruefung.h"
#include "shell/IgnoringErrors.h"
#include "shell/MainWindowWidgets.h"
#include "shell/TFRSprache.h"
#include "shell/Tfmain.h"
#include "ui/update/TProgramUpdatePanel.h"
#include "update/DownloadQueue.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>

namespace vitrano {

namespace {

// The first table of the update that the program could not use instead of the installed one.
std::optional<TTabellenMangel> UpdateMangel(const TTableUpdates& updates) {
    // Checks the updates in order and stops at the first defective table; the tables after it are
    // not read.
    for (const TTableUpdate& update : updates) {
        QByteArray bisher; // none when there is no readable table to replace
        // The installed table is read from the language folder, up to TDatUpdate::MaxTableSize
        // bytes, as the content that TabellenMangel compares the update against.
        ReadRegularFile(DataFileToRead(GlobalSettings().LanguageFolder + update.FileName),
                        TDatUpdate::MaxTableSize, bisher);
        if (auto mangel = TabellenMangel(update.FileName, update.Content, bisher)) {
            return mangel;
        }
    }
    return std::nullopt;
}

} // namespace

TProgramUpdatePanel& Tfmain::ProgramUpdatePanel() {
    return *FWidgets->pnlProgramUpdate;
}

// Sets up the program update panel every time, even when checks are off. Only with UpdateChecks on
// does it start the connection test, whose Finished signal leads to NetCheckThreadFinished.
void Tfmain::StartUpdateChecks() {
    TGlobalSettings& settings = GlobalSettings();
    TProgramUpdatePanel& panel = ProgramUpdatePanel();
    panel.DownloadPath = settings.UpdateFolder;
    panel.CurrentVersion = settings.ProgramVersion;
    panel.SetFeedUrl(UpdateFeedUrl(settings.Edition, settings.WebServerHost));
    panel.EnglischVerwenden = TProgramUpdatePanel::EnglishForInterface();
    if (!settings.UpdateChecks) {
        return;
    }
    // This network manager is kept in FNetwork and reused later for the data downloads.
    FNetwork = std::make_unique<QNetworkAccessManager>();
    FNetCheck = std::make_unique<TConnectionTest>(*FNetwork);
    connect(FNetCheck.get(), &TConnectionTest::Finished, this,
            [this](bool reachable) { NetCheckThreadFinished(reachable); });
    FNetCheck->Start(ConnectionTestUrl());
}

// Without a connection only the error label appears; neither the program feed nor the tables are
// checked.
void Tfmain::NetCheckThreadFinished(bool reachable) {
    IgnoringErrors([&] {
        if (!reachable) {
            FWidgets->lblError->setText(Msg(u"lInternet"));
            FWidgets->lblError->show();
            return;
        }
        ProgramUpdatePanel().CheckForUpdate();
        // A manager is created here only if none exists yet.
        if (!FNetwork) {
            FNetwork = std::make_unique<QNetworkAccessManager>();
        }
        // A new TDatUpdate replaces any earlier one. Its URLs are the files fetched below, and
        // each file that arrives is handed back to it by its URL.
        datUpdate = std::make_unique<TDatUpdate>(GlobalSettings().DataUpdateUrl);
        FDataDownloads = std::make_unique<TDownloadQueue>(*FNetwork);
        connect(FDataDownloads.get(), &TDownloadQueue::Progress, this,
                [this](const QString&, qint64, qint64 total) {
                    QProgressBar* bar = FWidgets->pbDatUpdate;
                    // The maximum follows the last reported total, clamped to between 1 and
                    // INT_MAX so the bar never has a zero range. For example, a total of 0 gives a
                    // maximum of 1.
                    bar->setMaximum(static_cast<int>(std::clamp<qint64>(total, 1, INT_MAX)));
                    // Each Progress signal moves the bar on by one step, not by bytes, and it
                    // stops at the maximum.
                    bar->setValue(std::min(bar->value() + 1, bar->maximum()));
                });
        connect(FDataDownloads.get(), &TDownloadQueue::Arrived, this,
                [this](const QString& url, const QByteArray& content) {
                    datUpdate->AddStream(url, content);
                });
        connect(FDataDownloads.get(), &TDownloadQueue::AllEnded, this,
                [this] { DatUpdateDownloadsEnded(); });
        QStringList urls;
        for (int i = 0; i < datUpdate->GetCount(); ++i) {
            urls << datUpdate->GetURL(i);
        }
        FDataDownloads->Fetch(urls);
    });
}

// Runs once all downloads have ended and compares the received tables with the versions installed
// in the psi table folder. When CheckVersions reports updates, the panel appears with its button
// enabled and the bar restarts at 0; otherwise everything is cleared.
void Tfmain::DatUpdateDownloadsEnded() {
    IgnoringErrors([&] {
        const TTableVersions installed = TDatUpdate::InstalledVersions(PsiTabellenOrdner());
        if (datUpdate && datUpdate->CheckVersions(installed, FUpdates)) {
            FWidgets->pnlDatUpdate->show();
            FWidgets->sbDatUpdate->setEnabled(true);
            FWidgets->pbDatUpdate->setValue(0);
        } else {
            ClearDataUpdate();
        }
    });
}

// Returns the data-update line to its idle state. The emptied FUpdates makes a later click on the
// button do nothing.
void Tfmain::ClearDataUpdate() {
    FWidgets->pnlDatUpdate->hide();
    FWidgets->pbDatUpdate->setValue(0);
    FWidgets->sbDatUpdate->setEnabled(false);
    FUpdates.clear();
    datUpdate.reset();
}

void Tfmain::sbDatUpdateClick() {
    IgnoringErrors([&] {
        // There is nothing to install when no check found updates or when they were already
        // cleared.
        if (FUpdates.empty()) {
            return;
        }
        const TModalResult answer = TDialogSeam::ShowMessage(
            QStringLiteral("strDatenupdate"),
            Msg(u"strDatenupdate") + QStringLiteral("\r\n") + Msg(u"strDatenupdateFrage"),
            TMessageKind::Information, {TModalResult::Yes, TModalResult::No});
        if (answer != TModalResult::Yes) {
            return;
        }
        QProgressBar* bar = FWidgets->pbDatUpdate;
        // The bar shows full while the tables are checked and installed.
        bar->setValue(bar->maximum());
        // Every table is read as the program would read it before any is replaced.
        if (const std::optional<TTabellenMangel> mangel = UpdateMangel(FUpdates)) {
            // A single bad table cancels the whole update: all offers are dropped and none is
            // installed.
            ClearDataUpdate();
            // When Zeile is above 0 it names the first bad line; for example, 12 fills 12 into the
            // invalid-line text. Otherwise the empty-table text is used.
            const QString grund = mangel->Zeile > 0
                                      ? Msg(u"strTabelleZeileUngueltig").arg(mangel->Zeile)
                                      : Msg(u"strTabelleLeer");
            TDialogSeam::ShowMessage(QStringLiteral("strDatenupdateUngueltig"),
                                     Msg(u"strDatenupdateUngueltig") + QStringLiteral("\n\n") +
                                         mangel->Datei + QStringLiteral(": ") + grund,
                                     TMessageKind::Error);
            return;
        }
        // The user's copies win over the program's from now on.
        const TInstallResult installed =
            TDatUpdate::InstallUpdates(FUpdates, DataFileToWrite(GlobalSettings().LanguageFolder));
        // The offers are cleared whether the install worked or not, so the button is disabled
        // either way.
        ClearDataUpdate();
        if (!installed.Ok) {
            // The tables are as they were before; the user learns why nothing changed.
            TDialogSeam::ShowMessage(QStringLiteral("strDatenupdateFehler"),
                                     Msg(u"strDatenupdateFehler") + QStringLiteral("\n\n") +
                                         installed.Error,
                                     TMessageKind::Error);
            return;
        }
        // Reloads the psi tables for the open facade so it already uses the installed ones. The
        // restart runs only when TFRSprache provides a handler.
        PsiTabellenLaden(FDatei.Fassade);
        // As after a change of language: the window asks about an unsaved project first.
        if (TFRSprache::RestartProgram()) {
            TFRSprache::RestartProgram()();
        }
    });
}

} // namespace vitrano
