// The main window's update checks against a local server: the program update panel and the
// data-update line appear when the server has something newer, and installing the tables
// writes them and restarts the program.

#include "ShellFixture.h"
#include "common/FileBytes.h"
#include "core/WebAddresses.h"
#include "refdata/PsiTabellenLaden.h"
#include "refdata/Satzdaten.h"
#include "shell/TFRSprache.h"
#include "shell/Tfmain.h"
#include "ui/update/TProgramUpdatePanel.h"
#include "update/DatUpdate.h"
#include "update/LocalHttpServer.h"

#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QTest>

namespace vitrano {
namespace {

using test::THttpAnswer;
using test::TLocalHttpServer;

QByteArray Table(const char* version) {
    return QByteArray("vitrano\r\n") + version + "\r\nNr;Name\r\n";
}

// The shipped table with its version line (line 2) replaced.
QByteArray ShippedTable(const QString& name, const char* version) {
    // Reads from the data folder the build defines. A failed open is recorded with the file name,
    // and readAll then gives an empty array.
    QFile file(QStringLiteral(VITRANO_DATA_DIR "/de/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QByteArray content = file.readAll();
    const qsizetype second = content.indexOf('\n') + 1;
    content.replace(second, content.indexOf('\r', second) - second, version);
    return content;
}

class MainWindowUpdates : public test::ShellTest {
protected:
    // Points the program's web server at the local server and pins the program version the feed is
    // compared against. It also swaps the restart hook for a counter, so a restart is counted
    // instead of ending the test process.
    void SetUp() override {
        ShellTest::SetUp();
        // Keeps requests from being routed through a proxy from the environment, which could stop
        // them from reaching the local server.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        TGlobalSettings& settings = GlobalSettings();
        settings.WebServerHost = Server.Url(QString());
        settings.ProgramVersion = QStringLiteral("5.516");
        // The previous hook is saved so TearDown can put it back for the tests that follow.
        FPreviousRestart = TFRSprache::RestartProgram();
        TFRSprache::RestartProgram() = [this] { ++Restarts; };
    }
    void TearDown() override {
        // Restored before the base TearDown resets the global settings and the URL opener.
        TFRSprache::RestartProgram() = FPreviousRestart;
        ShellTest::TearDown();
    }

    // The eleven tables on the server; the glass table has the given version and contents.
    void PublishTables(const char* glassVersion,
                       const std::function<QByteArray(const QString&, const char*)>& table) {
        // The server paths follow the edition's data base path plus the German folder, matching
        // where the program asks for each table.
        const QString base = DataFileBasePath(GlobalSettings().Edition) + QStringLiteral("de/");
        // Every table except the glass table is published exactly as InstallShippedTables writes
        // it, with version 1, so only the glass table can differ from what is installed.
        for (const QString& name : TDatUpdate::TableFiles()) {
            const bool glass = name == u"5_Glas.txt";
            Server.Answer(
                (base + name).toUtf8(),
                THttpAnswer{200, glass ? table(name, glassVersion) : ShippedTable(name, "1")});
        }
    }
    // This overload publishes the shipped glass table with only its version changed.
    void PublishTables(const char* glassVersion) { PublishTables(glassVersion, ShippedTable); }

    // The shipped tables installed, each with version 1.
    void InstallShippedTables() {
        // Overwrites the copies the fixture put into the program folder, so every installed table
        // carries version 1 whatever version the shipped files have.
        for (const QString& name : TDatUpdate::TableFiles()) {
            QFile file(PathOf(QStringLiteral("de/") + name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(ShippedTable(name, "1"));
        }
    }

    // The program's own table, which updates never change.
    QByteArray Installed(const char* name) const {
        return test::FileBytes(PathOf(QStringLiteral("de/") + QLatin1String(name)));
    }
    // The user's copy, where updates are installed; empty when there is none.
    static QByteArray UsersCopy(const char* name) {
        const QString path =
            GlobalSettings().UserDataFolder + QStringLiteral("de/") + QLatin1String(name);
        return QFile::exists(path) ? test::FileBytes(path) : QByteArray();
    }

    // Polls up to 200 times, 25 ms apart, for about five seconds, while qWait keeps the event loop
    // handling network replies. It returns the condition's last value, so a timeout fails the
    // caller's ASSERT.
    static bool WaitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 200 && !condition(); ++i) {
            QTest::qWait(25);
        }
        return condition();
    }

    TLocalHttpServer Server;
    // Counted by the replacement restart hook; it stays 0 unless the program asks to restart.
    int Restarts = 0;

private:
    std::function<void()> FPreviousRestart;
};

// The glass table with one entry renamed, so Satzdaten shows which copy was loaded.
QByteArray RenamedGlass(const QString& name, const char* version) {
    return ShippedTable(name, version)
        .replace("Isolierglas 4/16/4 Luft, unbeschichtet", "Aktualisiertes Isolierglas");
}

// The update goes to the user's folder, which the program's folder need not let the user write;
// from then on its tables win over the program's.
TEST_F(MainWindowUpdates, NewerTablesAreOfferedAndInstalledThenTheProgramRestarts) {
    InstallShippedTables();
    // Read before the update to prove later that the program folder's glass table is untouched.
    const QByteArray programs = Installed("5_Glas.txt");
    PublishTables("2", RenamedGlass);
    Tfmain window;
    window.show();
    auto* panel = window.findChild<QWidget*>(QStringLiteral("pnlDatUpdate"));
    auto* install = window.findChild<QPushButton*>(QStringLiteral("sbDatUpdate"));
    // Simulates a finished connectivity check that found a connection, which starts both update
    // checks against the local server.
    window.NetCheckThreadFinished(true);
    // The data-update panel can only appear after the tables were fetched and compared, so the
    // test polls instead of checking at once.
    ASSERT_TRUE(WaitFor([&] { return panel->isVisible(); }));
    EXPECT_TRUE(install->isEnabled());

    // Queued before the click because the click asks its question modally, and the responder must
    // answer Yes for the install to go ahead.
    Responder.QueueMessageAnswer(TModalResult::Yes);
    QTest::mouseClick(install, Qt::LeftButton);
    // The replacement restart hook runs within the click, so the count is already 1 when the click
    // returns.
    EXPECT_EQ(Restarts, 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(UsersCopy("5_Glas.txt"), RenamedGlass(QStringLiteral("5_Glas.txt"), "2"));
    EXPECT_EQ(UsersCopy("1_Rahmen.txt"), ShippedTable(QStringLiteral("1_Rahmen.txt"), "1"));
    EXPECT_EQ(Installed("5_Glas.txt"), programs);
    // The renamed glass entry is already live in the running program, before any restart.
    EXPECT_EQ(Satzdaten().Namen(TPsiTabelle::Glas).value(0),
              QStringLiteral("Aktualisiertes Isolierglas Ug 2,7"));
    // Loading from scratch proves that on a fresh start the user's copy wins over the program's
    // unchanged table.
    ResetSatzdaten();
    ASSERT_TRUE(PsiTabellenLaden(false));
    EXPECT_EQ(Satzdaten().Namen(TPsiTabelle::Glas).value(0),
              QStringLiteral("Aktualisiertes Isolierglas Ug 2,7"));
    // Only the install question was shown, so no error message came up on the way.
    ASSERT_EQ(Responder.Messages().size(), 1U);
    EXPECT_EQ(Responder.Messages().front().Text,
              QString::fromUtf8("Datenupdates sind verfügbar.\r\nMöchten Sie diese installieren?"));
}

// A newer glass table the program could not use is refused whole: every installed table stays,
// the user learns which file and line, and the program goes on without restarting.
TEST_F(MainWindowUpdates, FaultyTablesAreRefusedAndTheInstalledOnesStay) {
    // Each case pairs a glass table the program must refuse with the end of the error text it
    // should show.
    struct Case {
        const char* Name;
        std::function<QByteArray(const QString&, const char*)> Table;
        const char* Reason;
    };
    const Case cases[] = {
        {"headers only", [](const QString&, const char* version) { return Table(version); },
         "5_Glas.txt: Die Tabelle enthält keine Zeilen."},
        {"a row cut short",
         [](const QString& name, const char* version) {
             QByteArray table = ShippedTable(name, version);
             table.insert(table.indexOf("\n2;") + 1, "2;Isolierglas\r\n");
             return table;
         },
         "5_Glas.txt: Zeile 5 ist keine gültige Tabellenzeile."},
    };
    // Every case writes the installed tables again and builds a new window. Restarts is never
    // reset, which works only because no case may restart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InstallShippedTables();
        const QByteArray before = Installed("5_Glas.txt");
        PublishTables("2", c.Table);
        Tfmain window;
        window.show();
        auto* panel = window.findChild<QWidget*>(QStringLiteral("pnlDatUpdate"));
        window.NetCheckThreadFinished(true);
        ASSERT_TRUE(WaitFor([&] { return panel->isVisible(); }));
        // Messages are counted from here because checks before the click may already have shown
        // some.
        const std::size_t shown = Responder.Messages().size();
        // Yes answers the install question and OK dismisses the refusal, in the order the two
        // dialogs appear.
        Responder.QueueMessageAnswer(TModalResult::Yes);
        Responder.QueueMessageAnswer(TModalResult::OK);
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("sbDatUpdate")),
                          Qt::LeftButton);
        EXPECT_EQ(Restarts, 0);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(Installed("5_Glas.txt"), before);
        // An empty result means no user copy was written at all, so the refusal leaves nothing
        // partly installed.
        EXPECT_TRUE(UsersCopy("5_Glas.txt").isEmpty());
        EXPECT_EQ(Installed("1_Rahmen.txt"), ShippedTable(QStringLiteral("1_Rahmen.txt"), "1"));
        ASSERT_EQ(Responder.Messages().size(), shown + 2);
        const TMessageRequest& refused = Responder.Messages().back();
        EXPECT_EQ(refused.Identifier, QStringLiteral("strDatenupdateUngueltig"));
        EXPECT_EQ(refused.Kind, TMessageKind::Error);
        // Only the ending is compared, since the reason follows the message's own wording. The
        // whole text is printed when the check fails.
        EXPECT_TRUE(refused.Text.endsWith(QString::fromUtf8(c.Reason))) << qPrintable(refused.Text);
    }
}

TEST_F(MainWindowUpdates, NothingIsOfferedWhenTheServerHasTheInstalledTables) {
    InstallShippedTables();
    PublishTables("1");
    Tfmain window;
    window.show();
    window.NetCheckThreadFinished(true);
    // The feed is missing on this server; both checks end without an offer.
    ASSERT_TRUE(WaitFor([&] { return Server.Requests().size() >= 12U; }));
    // The extra wait lets the last replies be handled, so a panel that was going to appear has
    // time to do so before it is checked.
    QTest::qWait(100);
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("pnlDatUpdate"))->isVisible());
    EXPECT_FALSE(window.ProgramUpdatePanel().isVisible());
}

TEST_F(MainWindowUpdates, ANewerProgramShowsTheUpdatePanel) {
    // Only the feed is answered. The panel appears, so 5.6 counts as newer than the 5.516 set in
    // SetUp, as it would as a decimal number, and not part by part (6 against 516).
    Server.Answer(UpdateFeedPath(GlobalSettings().Edition).toUtf8(),
                  THttpAnswer{200, "<rss><channel><item><description>Vitrano</description>"
                                   "<version>5.6</version></item></channel></rss>"});
    Tfmain window;
    window.show();
    window.NetCheckThreadFinished(true);
    ASSERT_TRUE(WaitFor([&] { return window.ProgramUpdatePanel().isVisible(); }));
    // The panel reports the installed version, not the one offered.
    EXPECT_EQ(window.ProgramUpdatePanel().CurrentVersion, QStringLiteral("5.516"));
}

TEST_F(MainWindowUpdates, NoConnectionShowsTheInternetLine) {
    Tfmain window;
    window.show();
    // With no connection the line appears at once, and the server receives no request at all.
    window.NetCheckThreadFinished(false);
    auto* line = window.findChild<QLabel*>(QStringLiteral("lblError"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QString::fromUtf8("Softwareupdate: Internetverbindung nicht möglich"));
    EXPECT_TRUE(Server.Requests().empty());
}

} // namespace
} // namespace vitrano
