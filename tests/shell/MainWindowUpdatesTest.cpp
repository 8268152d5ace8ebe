// The main window's update checks against a local server: the program update panel and the
// data-update line appear when the server has something newer, and installing the tables
// writes them and restarts the program.

#include "ShellFixture.h"
#include "core/WebAddresses.h"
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

class MainWindowUpdates : public test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        TGlobalSettings& settings = GlobalSettings();
        settings.WebServerHost = Server.Url(QString());
        settings.ProgramVersion = QStringLiteral("5.516");
        FPreviousRestart = TFRSprache::RestartProgram();
        TFRSprache::RestartProgram() = [this] { ++Restarts; };
    }
    void TearDown() override {
        TFRSprache::RestartProgram() = FPreviousRestart;
        ShellTest::TearDown();
    }

    // The eleven tables on the server; the glass table has the given version.
    void PublishTables(const char* glassVersion) {
        const QString base = DataFileBasePath(GlobalSettings().Edition) + QStringLiteral("de/");
        for (const QString& name : TDatUpdate::TableFiles()) {
            const bool glass = name == u"5_Glas.txt";
            Server.Answer((base + name).toUtf8(),
                          THttpAnswer{200, Table(glass ? glassVersion : "1")});
        }
    }

    static bool WaitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 200 && !condition(); ++i) {
            QTest::qWait(25);
        }
        return condition();
    }

    TLocalHttpServer Server;
    int Restarts = 0;

private:
    std::function<void()> FPreviousRestart;
};

TEST_F(MainWindowUpdates, NewerTablesAreOfferedAndInstalledThenTheProgramRestarts) {
    for (const QString& name : TDatUpdate::TableFiles()) {
        QFile file(PathOf(QStringLiteral("de/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Table("1"));
    }
    PublishTables("2");
    Tfmain window;
    window.show();
    auto* panel = window.findChild<QWidget*>(QStringLiteral("pnlDatUpdate"));
    auto* install = window.findChild<QPushButton*>(QStringLiteral("sbDatUpdate"));
    window.NetCheckThreadFinished(true);
    ASSERT_TRUE(WaitFor([&] { return panel->isVisible(); }));
    EXPECT_TRUE(install->isEnabled());

    Responder.QueueMessageAnswer(TModalResult::Yes);
    QTest::mouseClick(install, Qt::LeftButton);
    EXPECT_EQ(Restarts, 1);
    EXPECT_FALSE(panel->isVisible());
    QFile glass(PathOf(QStringLiteral("de/5_Glas.txt")));
    ASSERT_TRUE(glass.open(QIODevice::ReadOnly));
    EXPECT_EQ(glass.readAll(), Table("2"));
    ASSERT_EQ(Responder.Messages().size(), 1U);
    EXPECT_EQ(Responder.Messages().front().Text,
              QString::fromUtf8("Datenupdates sind verfügbar.\r\nMöchten Sie diese installieren?"));
}

TEST_F(MainWindowUpdates, NothingIsOfferedWhenTheServerHasTheInstalledTables) {
    for (const QString& name : TDatUpdate::TableFiles()) {
        QFile file(PathOf(QStringLiteral("de/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Table("1"));
    }
    PublishTables("1");
    Tfmain window;
    window.show();
    window.NetCheckThreadFinished(true);
    // The feed is missing on this server; both checks end without an offer.
    ASSERT_TRUE(WaitFor([&] { return Server.Requests().size() >= 12U; }));
    QTest::qWait(100);
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("pnlDatUpdate"))->isVisible());
    EXPECT_FALSE(window.ProgramUpdatePanel().isVisible());
}

TEST_F(MainWindowUpdates, ANewerProgramShowsTheUpdatePanel) {
    Server.Answer(UpdateFeedPath(GlobalSettings().Edition).toUtf8(),
                  THttpAnswer{200, "<rss><channel><item><description>Vitrano</description>"
                                   "<version>5.6</version></item></channel></rss>"});
    Tfmain window;
    window.show();
    window.NetCheckThreadFinished(true);
    ASSERT_TRUE(WaitFor([&] { return window.ProgramUpdatePanel().isVisible(); }));
    EXPECT_EQ(window.ProgramUpdatePanel().CurrentVersion, QStringLiteral("5.516"));
}

TEST_F(MainWindowUpdates, NoConnectionShowsTheInternetLine) {
    Tfmain window;
    window.show();
    window.NetCheckThreadFinished(false);
    auto* line = window.findChild<QLabel*>(QStringLiteral("lblError"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QString::fromUtf8("Softwareupdate: Internetverbindung nicht möglich"));
    EXPECT_TRUE(Server.Requests().empty());
}

} // namespace
} // namespace vitrano
