/*
 * Runs the built program as a child process on Qt's offscreen platform and checks its exit code,
 * its standard error and the picture it writes. RunProgram is the only way these tests start the
 * child; each test builds a command line for it. The cases cover the main window and the forms
 * chosen by --show, an unknown form name, a picture path that cannot be written, a full disk, and
 * a project file named after the picture. Success is exit code 0, and every refused case expects
 * 2.
 */
#include "../common/FileBytes.h"
#include "../common/FullDisk.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the program offscreen and returns its exit code (-1 when it did not end).
int RunProgram(const QStringList& arguments, QString* errors = nullptr) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program render and save its window with no display attached.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    // The program is expected next to the test binary in the build folder.
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/vitrano"), arguments);
    // After a 60 second timeout, or when the start itself fails, the helper returns -1 and never
    // reads standard error.
    if (!program.waitForFinished(60000)) {
        return -1;
    }
    // Standard error is read only after the child has ended, so it holds everything the program
    // wrote.
    if (errors != nullptr) {
        *errors = QString::fromLocal8Bit(program.readAllStandardError());
    }
    return program.exitCode();
}

// The review screenshot runs the real program offscreen and ends without waiting for a user.
TEST(Screenshot, ProgramRendersItsMainWindowAndEnds) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct TCase {
        const char* Show;
        int MinimumWidth;
    };
    // An empty Show means the default main window. The minimum widths tell the forms apart, since
    // only the main window must be at least 895 pixels wide.
    for (const TCase c : {TCase{"", 895}, TCase{"info", 200}, TCase{"language", 100}}) {
        SCOPED_TRACE(c.Show);
        const QString picture = folder.filePath(QStringLiteral("shot.png"));
        QStringList arguments{QStringLiteral("--screenshot"), picture};
        // With no form named, --show is left out entirely rather than passed an empty value.
        if (*c.Show != '\0') {
            arguments << QStringLiteral("--show") << QString::fromLatin1(c.Show);
        }
        QString errors;
        EXPECT_EQ(RunProgram(arguments, &errors), 0) << errors.toStdString();
        const QImage image(picture);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), c.MinimumWidth);
        // The picture is removed so the next case cannot pass on a file the previous run left
        // behind.
        QFile::remove(picture);
    }
}

TEST(Screenshot, EveryFormRendersByItsClassNameAndAnUnknownNameIsAnError) {
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("shot.png"));
    // Forms are chosen by class name, and here --show comes before --screenshot, so both argument
    // orders are used.
    for (const char* name : {"Tfmain", "TFRSprache", "TInfoBox"}) {
        SCOPED_TRACE(name);
        QString errors;
        EXPECT_EQ(RunProgram({QStringLiteral("--show"), QString::fromLatin1(name),
                              QStringLiteral("--screenshot"), picture},
                             &errors),
                  0)
            << errors.toStdString();
        EXPECT_FALSE(QImage(picture).isNull());
        QFile::remove(picture);
    }
    QString errors;
    // An unknown name ends with exit code 2. Its message must name both the unknown form and at
    // least one valid one, and no picture may be written.
    EXPECT_EQ(RunProgram({QStringLiteral("--show"), QStringLiteral("TGibtEsNicht"),
                          QStringLiteral("--screenshot"), picture},
                         &errors),
              2);
    EXPECT_TRUE(errors.contains(QStringLiteral("TGibtEsNicht"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("TFRSprache"))) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(picture));
}

TEST(Screenshot, UnwritablePictureIsAnError) {
    // A picture in a folder that does not exist is refused with the same exit code 2.
    EXPECT_EQ(
        RunProgram({QStringLiteral("--screenshot"), QStringLiteral("/no/such/folder/shot.png")}),
        2);
}

TEST(Screenshot, FailedWriteKeepsThePreviousPictureAndNamesTheReason) {
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("shot.png"));
    const QByteArray previous = "the previous picture";
    vitrano::test::WriteFileBytes(picture, previous);
    QString errors;
    int exitCode = -1;
    {
        // The block ends this object's lifetime before the picture is read back for the checks.
        vitrano::test::TFullDisk full(1024); // inherited by the program
        exitCode = RunProgram({QStringLiteral("--screenshot"), picture}, &errors);
    }
    EXPECT_EQ(exitCode, 2);
    // The message starts with the picture's file name and ends with a reason after the colon.
    EXPECT_TRUE(errors.contains(QStringLiteral("shot.png: cannot write the picture: ")))
        << errors.toStdString();
    // The old bytes must survive the failed write, so the picture may not be truncated before the
    // new one is fully written.
    EXPECT_EQ(vitrano::test::FileBytes(picture), previous);
}

TEST(Screenshot, AFileNamedOnTheCommandLineIsOpened) {
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("shot.png"));
    // A path after the screenshot arguments is taken as a project to open before rendering.
    const QString project = QStringLiteral(VITRANO_TEST_DATA_DIR "/files/small-window.xucw");
    QString errors;
    EXPECT_EQ(RunProgram({QStringLiteral("--screenshot"), picture, project}, &errors), 0);
    EXPECT_FALSE(errors.contains(QStringLiteral("nicht geöffnet"))) << errors.toStdString();

    const QString missing = folder.filePath(QStringLiteral("fehlt.xucw"));
    // A missing project still ends with exit code 0. The open error goes to standard error with
    // the missing path. The errors string is reused, and RunProgram overwrites it.
    EXPECT_EQ(RunProgram({QStringLiteral("--screenshot"), picture, missing}, &errors), 0);
    EXPECT_TRUE(errors.contains(QStringLiteral("Die Datei konnte nicht geöffnet werden.")))
        << errors.toStdString();
    EXPECT_TRUE(errors.contains(missing)) << errors.toStdString();
}

} // namespace
