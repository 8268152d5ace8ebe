#include "core/WholeFile.h"

#include "../common/FileBytes.h"
#include "../common/FullDisk.h"
#include "../common/WithoutRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vitrano {
namespace {

using test::FileBytes;
using test::WriteFileBytes;

// A writable project in a folder that takes no new files, so the file is written in place: a
// write that does not fit leaves the old contents and names the real reason.
TEST(WholeFile, AFailedWriteInPlaceKeepsTheOldContentsAndSaysWhy) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("projekt.xucw"));
    const QByteArray previous = QByteArray("<old project/>").repeated(500); // 7 KB
    WriteFileBytes(path, previous);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadOther | QFile::WriteOther));
    const QFile::Permissions readOnlyFolder =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), readOnlyFolder));
    const QString tooLarge = QString::fromLocal8Bit(std::strerror(EFBIG));

    const bool refusedWithReason = test::RunWithoutRoot([&] {
        test::TFullDisk full(64 * 1024);
        const TFileResult result = WriteWholeFile(path, QByteArray(256 * 1024, 'x'));
        return !result.Ok() && result.Error == tooLarge;
    });
    const bool smallerWritten = test::RunWithoutRoot(
        [&] { return WriteWholeFile(path, QByteArrayLiteral("<new/>")).Ok(); });
    QFile::setPermissions(folder.path(), readOnlyFolder | QFile::WriteOwner);

    EXPECT_TRUE(refusedWithReason);
    EXPECT_TRUE(smallerWritten);
    EXPECT_EQ(FileBytes(path), QByteArrayLiteral("<new/>")); // no tail of the old contents
}

// Special files named as the output are written to, never replaced by a regular file.
TEST(WholeFile, PipesAndDevicesAreWrittenToAndNeverReplaced) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("ausgabe.fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToNull = folder.filePath(QStringLiteral("null.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), linkToNull));

    // Nobody reads the pipe: refused at once, not waited for.
    const TFileResult unread = WriteWholeFile(fifo, "data");
    EXPECT_EQ(unread.Error, QStringLiteral("no program reads the pipe"));

    QByteArray received;
    std::thread reader([&] {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0) {
            received.append(buffer, n);
        }
        ::close(fd);
    });
    const QByteArray data = QByteArray("line\n").repeated(20000); // more than a pipe holds
    TFileResult piped;
    for (int attempt = 0; attempt < 500; ++attempt) { // until the reader has opened its end
        piped = WriteWholeFile(fifo, data);
        if (piped.Ok()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_TRUE(piped.Ok()) << piped.Error.toStdString();
    EXPECT_EQ(received, data);

    EXPECT_TRUE(WriteWholeFile(linkToNull, data).Ok());
    const TFileResult full = WriteWholeFile(QStringLiteral("/dev/full"), data);
    EXPECT_EQ(full.Error, QString::fromLocal8Bit(std::strerror(ENOSPC)));

    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(linkToNull).isSymLink());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/full")).isFile());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
}

// A link to a regular file: the file behind it gets the new contents, the link stays.
TEST(WholeFile, ALinkToAProjectStaysALink) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("echt.xucw"));
    const QString link = folder.filePath(QStringLiteral("verweis.xucw"));
    WriteFileBytes(file, "old");
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_TRUE(WriteWholeFile(link, "new").Ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(file), QByteArrayLiteral("new"));
}

} // namespace
} // namespace vitrano
