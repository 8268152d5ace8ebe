/*
 * Tests unpacking of the update archive into a temporary folder. Entry lays out raw entries by
 * hand: a zero byte, a one-byte name length, the name, the unpacked and compressed sizes as
 * little-endian four-byte numbers from Int32, then the data. This lets tests state sizes that do
 * not match the data, while PackUpdateEntry builds well-formed entries. The fixture makes an
 * update folder holding an old Setup.exe, with a file beside it. Tree snapshots both levels, so a
 * test can check that a refused archive changed nothing.
 */
#include "update/UpdateArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

namespace vitrano {
namespace {

// Writes the low four bytes, least significant first. For example, 5000 (0x1388) gives 88 13 00
// 00, and -1 gives ff ff ff ff.
QByteArray Int32(qint64 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return bytes;
}

QByteArray Compressed(const QByteArray& content) {
    // compressBound gives a buffer size that the zlib output always fits. compress then sets
    // length to the bytes used, and truncate cuts the buffer down to that.
    uLongf length = compressBound(static_cast<uLong>(content.size()));
    QByteArray out(static_cast<qsizetype>(length), '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &length,
             reinterpret_cast<const Bytef*>(content.constData()),
             static_cast<uLong>(content.size()));
    out.truncate(static_cast<qsizetype>(length));
    return out;
}

// An entry with the sizes it claims, whatever the data.
QByteArray Entry(const QByteArray& fileName, qint64 unpacked, const QByteArray& data,
                 qint64 compressedSize = -1) {
    // The name length takes one byte, so this holds only names up to 255 bytes. A negative
    // compressedSize means the data's real size is used.
    return QByteArray(1, '\0') + QByteArray(1, static_cast<char>(fileName.size())) + fileName +
           Int32(unpacked) + Int32(compressedSize < 0 ? data.size() : compressedSize) + data;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as a marker text. A comparison with expected content then
    // fails instead of matching an empty file such as leer.txt.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class UpdateArchive : public testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp stops the test before its body when the temporary folders cannot be
        // made.
        ASSERT_TRUE(FRoot.isValid());
        ASSERT_TRUE(QDir(FRoot.path()).mkpath(QStringLiteral("update")));
        Folder = FRoot.path() + QStringLiteral("/update");
        // A file the update may replace, and one outside the folder it must never touch.
        WriteFile(Folder + QStringLiteral("/Setup.exe"), "old setup");
        WriteFile(FRoot.path() + QStringLiteral("/outside.txt"), "outside");
    }

    static void WriteFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Everything below the temporary root, with contents.
    QMap<QString, QByteArray> Tree() const {
        QMap<QString, QByteArray> tree;
        const QDir root(FRoot.path());
        // The top level lists files only, so the update folder itself is not an entry. Inside the
        // update folder every entry counts, so a new subfolder or leftover file changes the
        // snapshot.
        for (const QString& name :
             root.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
            tree.insert(name, Read(root.filePath(name)));
        }
        const QDir folder(Folder);
        for (const QString& name :
             folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            tree.insert(QStringLiteral("update/") + name, Read(folder.filePath(name)));
        }
        return tree;
    }

    QTemporaryDir FRoot;
    QString Folder;
};

TEST_F(UpdateArchive, UnpacksEveryFileIntoTheFolderIgnoringFolderNames) {
    // 5000 bytes in steps of 1024 give five progress reports: 1024, 2048, 3072, 4096 and 5000.
    const QByteArray setup(5000, 'S'); // several blocks
    // The folder part bin\x86 is to be dropped, so Setup.exe lands directly in Folder and replaces
    // the old one.
    const QByteArray archive = PackUpdateEntry("bin\\x86", "Setup.exe", setup) +
                               PackUpdateEntry("", "liesmich.txt", "Neu in 5.6") +
                               PackUpdateEntry("", "leer.txt", "");
    std::vector<std::pair<qint64, qint64>> progress;
    const TUnpackResult result =
        UnpackUpdateArchive(archive, Folder, [&](qint64 written, qint64 size) {
            progress.emplace_back(written, size);
        });

    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.Files, (QStringList{"Setup.exe", "liesmich.txt", "leer.txt"}));
    EXPECT_EQ(Read(Folder + QStringLiteral("/Setup.exe")), setup);
    EXPECT_EQ(Read(Folder + QStringLiteral("/liesmich.txt")), QByteArray("Neu in 5.6"));
    EXPECT_EQ(Read(Folder + QStringLiteral("/leer.txt")), QByteArray());
    EXPECT_FALSE(QDir(Folder + QStringLiteral("/bin")).exists());
    // Each report gives the bytes written so far and the file size. Only the first file's five
    // reports are checked.
    ASSERT_GE(progress.size(), 5U);
    EXPECT_EQ(progress.front(), (std::pair<qint64, qint64>{1024, 5000}));
    EXPECT_EQ(progress[4], (std::pair<qint64, qint64>{5000, 5000}));
    // Four entries: outside.txt plus the three unpacked files. The replaced Setup.exe counts only
    // once.
    EXPECT_EQ(Tree().size(), 4); // the file outside and the three unpacked, no leftovers
}

TEST_F(UpdateArchive, RefusesHostileArchivesAndLeavesEveryFileAsItWas) {
    const QByteArray good = PackUpdateEntry("", "Setup.exe", "new setup");
    // 10 << 20 is 10485760 zero bytes. It compresses to far fewer bytes than the 1 << 20 limit
    // passed to the unpacker below.
    const QByteArray tenMegabytesOfZeros = Compressed(QByteArray(10 << 20, '\0'));
    struct TCase {
        const char* Name;
        QByteArray Archive;
    };
    // Each hostile entry follows a valid one. The test therefore expects the whole archive to be
    // refused even after a good first entry, with Setup.exe left as it was.
    const TCase cases[] = {
        {"parent folder", good + PackUpdateEntry("", "../outside.txt", "x")},
        {"dot dot alone", good + PackUpdateEntry("", "..", "x")},
        {"absolute name", good + PackUpdateEntry("", "/tmp/evil.txt", "x")},
        {"backslash", good + PackUpdateEntry("", "..\\outside.txt", "x")},
        {"drive letter", good + PackUpdateEntry("", "C:evil.txt", "x")},
        {"empty name", good + PackUpdateEntry("", "", "x")},
        {"control character", good + PackUpdateEntry("", QByteArray("a\nb", 3), "x")},
        {"truncated header", good + QByteArray("\0\x05Setup\x01\x00", 9)},
        {"data shorter than declared", good + Entry("a.txt", 3, "abc", 1000)},
        {"negative sizes", good + Entry("a.txt", -1, Compressed("abc"))},
        {"declared size too small", good + Entry("a.txt", 2, Compressed("abc"))},
        {"declared size too large", good + Entry("a.txt", 4, Compressed("abc"))},
        {"not zlib", good + Entry("a.txt", 3, "abc")},
        {"compressed data cut short",
         good + Entry("a.txt", 5000, Compressed(QByteArray(5000, 'x')).left(10))},
        {"garbage after the stream", good + Entry("a.txt", 3, Compressed("abc") + "zz")},
        {"bomb beyond the limit", good + Entry("a.txt", 10 << 20, tenMegabytesOfZeros)},
    };
    const QMap<QString, QByteArray> before = Tree();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The empty callback means no progress reports. 1 << 20 is 1048576, the limit that the
        // bomb's declared 10485760 exceeds.
        const TUnpackResult result = UnpackUpdateArchive(c.Archive, Folder, {}, 1 << 20);
        EXPECT_FALSE(result.Ok);
        EXPECT_FALSE(result.Error.isEmpty());
        EXPECT_TRUE(result.Files.isEmpty());
        // The snapshot from before the loop is compared after every case, so a leftover from one
        // case is caught at that case and not blamed on a later one.
        EXPECT_EQ(Tree(), before);
        // An absolute name would land outside the temporary root, where Tree cannot see it, so
        // this path is checked directly.
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/evil.txt")));
    }
}

TEST_F(UpdateArchive, AFolderThatIsNotThereIsRefused) {
    // The archive is valid, so only the missing target folder can make it fail. The test also
    // expects that folder not to be created.
    const TUnpackResult result = UnpackUpdateArchive(PackUpdateEntry("", "a.txt", "a"),
                                                     FRoot.path() + QStringLiteral("/missing"));
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(QDir(FRoot.path() + QStringLiteral("/missing")).exists());
}

} // namespace
} // namespace vitrano
