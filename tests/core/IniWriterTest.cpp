/*
 * Tests WriteIniString, which sets one key in an INI file and reports success as a bool. Table
 * cases write into a fresh temporary folder and compare the whole file byte for byte. They pin
 * down which lines are kept, where a new key or section goes, which line ends and encoding
 * survive, and how values are quoted. Each result is also read back through TIniFile::Load, and
 * the folder must hold no leftover file. Further tests cover input an INI line cannot hold, paths
 * that cannot be opened, folders without write permission and a full disk. Each of these expects
 * false with the old bytes untouched, except a writable file in a folder that takes no new files,
 * which is written in place.
 */
#include "core/IniWriter.h"

#include "../common/FullDisk.h"
#include "../common/WithoutRoot.h"
#include "core/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace vitrano {
namespace {

// Takes the literal's bytes as they are, up to its first NUL, so escaped bytes reach the file
// unchanged.
QByteArray Utf8(const char* text) {
    return QByteArray(text);
}

// Little-endian UTF-16 with its byte-order mark: for each UTF-16 unit, the low byte is written
// first, then the high byte.
QByteArray Utf16Le(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // An ASSERT in a void helper ends only this helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // An unreadable file gives a marker text instead of empty bytes, so it cannot match an
    // expected empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

struct TWriteCase {
    std::string Description;
    // When empty, no file is written before the call, so the writer must create one.
    std::optional<QByteArray> Before; // none: the file does not exist
    QString Section;
    QString Key;
    QString Value;
    QByteArray After;
};

TEST(IniWriter, WritesTheValueAndKeepsEverythingElse) {
    const QString ue = QString::fromUtf8("ü");
    // Section and key match without regard to case, and only their first occurrence is changed. A
    // replaced line keeps its indentation and the blanks around '=', but loses its trailing
    // comment. A new key goes after the last line that is not blank, and a new section goes at the
    // end. A created file uses CR LF, and an existing file keeps its line ends. A file stays in
    // its encoding while that encoding can hold the text; otherwise it becomes UTF-8 with a
    // byte-order mark. Values with surrounding blanks or quotes are wrapped in double quotes.
    const std::vector<TWriteCase> cases = {
        {"existing key replaced", Utf8("[Language]\nactive=81\n81=deutsch.txt\n"), "Language",
         "active", "44", Utf8("[Language]\nactive=44\n81=deutsch.txt\n")},
        {"section and key case differ", Utf8("[LANGUAGE]\nActive=81\n"), "language", "ACTIVE", "44",
         Utf8("[LANGUAGE]\nActive=44\n")},
        {"first occurrence replaced", Utf8("[A]\nk=1\nK=2\n[a]\nk=3\n"), "A", "k", "9",
         Utf8("[A]\nk=9\nK=2\n[a]\nk=3\n")},
        {"comments, indentation and blanks around '=' kept",
         Utf8("; head\n[A]\n; k=0\n  k = 1 ; note\n[B]\nk=1\n"), "A", "k", "9",
         Utf8("; head\n[A]\n; k=0\n  k = 9\n[B]\nk=1\n")},
        {"keys outside the section's first occurrence untouched",
         Utf8("k=1\n[A]\n[B]\nk=2\n[a]\nk=3\n"), "A", "k", "9",
         Utf8("k=1\n[A]\nk=9\n[B]\nk=2\n[a]\nk=3\n")},
        {"new key before the blank lines that end the section", Utf8("[A]\nk=1\n\n  \n[B]\nm=2\n"),
         "A", "n", "3", Utf8("[A]\nk=1\nn=3\n\n  \n[B]\nm=2\n")},
        {"new key in an empty section", Utf8("[A]\n[B]\n"), "a", "n", "3", Utf8("[A]\nn=3\n[B]\n")},
        {"new key at the end of a file without a final line end", Utf8("[A]\nk=1"), "A", "n", "3",
         Utf8("[A]\nk=1\nn=3")},
        {"new section appended", Utf8("[A]\nk=1\n"), "B", "n", "3", Utf8("[A]\nk=1\n[B]\nn=3\n")},
        {"new section after a last line without line end", Utf8("[A]\r\nk=1"), "B", "n", "3",
         Utf8("[A]\r\nk=1\r\n[B]\r\nn=3\r\n")},
        {"missing file created", std::nullopt, "Language", "active", "44",
         Utf8("[Language]\r\nactive=44\r\n")},
        {"empty file filled", Utf8(""), "A", "k", "1", Utf8("[A]\r\nk=1\r\n")},
        {"CR LF kept for new lines", Utf8("[A]\r\nk=1\r\n[B]\r\n"), "A", "n", "3",
         Utf8("[A]\r\nk=1\r\nn=3\r\n[B]\r\n")},
        {"each line keeps its own line end", Utf8("[A]\r\nk=1\nm=2\r"), "A", "k", "9",
         Utf8("[A]\r\nk=9\nm=2\r")},
        {"UTF-8 byte-order mark kept", Utf8("\xEF\xBB\xBF[A]\r\nk=1\r\n"), "A", "k", ue,
         Utf8("\xEF\xBB\xBF[A]\r\nk=\xC3\xBC\r\n")},
        {"UTF-8 without byte-order mark stays so",
         Utf8("[A]\nname=Gr\xC3\xBC\xC3\x9F"
              "e\nk=1\n"),
         "A", "k", ue,
         Utf8("[A]\nname=Gr\xC3\xBC\xC3\x9F"
              "e\nk=\xC3\xBC\n")},
        {"Windows-1252 stays so",
         Utf8("[A]\nname=Gr\xFC\xDF"
              "e\nk=1\n"),
         "A", "k", ue,
         Utf8("[A]\nname=Gr\xFC\xDF"
              "e\nk=\xFC\n")},
        {"Windows-1252 without the character becomes UTF-8 with mark",
         Utf8("[A]\nname=Gr\xFC\xDF"
              "e\n"),
         "A", "k", QString::fromUtf8("€ ł"),
         Utf8("\xEF\xBB\xBF[A]\nname=Gr\xC3\xBC\xC3\x9F"
              "e\nk=\xE2\x82\xAC \xC5\x82\n")},
        // The only byte that made the file Windows-1252 goes with the replaced line; the
        // "\xEF\xBB\xBF" elsewhere must still read as the three characters it was.
        {"Windows-1252 that would read back as UTF-8 becomes UTF-8 with mark",
         Utf8("[A]\nk=\xE0\nn=\xEF\xBB\xBF\n"), "A", "k", "1",
         Utf8("\xEF\xBB\xBF[A]\nk=1\nn=\xC3\xAF\xC2\xBB\xC2\xBF\n")},
        {"UTF-16 with mark stays so", Utf16Le("[A]\r\nk=1\r\n"), "A", "k", ue,
         Utf16Le(QString::fromUtf8("[A]\r\nk=ü\r\n"))},
        {"value with surrounding blanks quoted", Utf8("[A]\nk=1\n"), "A", "k", "  x ",
         Utf8("[A]\nk=\"  x \"\n")},
        {"quoted value quoted again", Utf8("[A]\nk=1\n"), "A", "k", "'x'",
         Utf8("[A]\nk=\"'x'\"\n")},
        {"empty value", Utf8("[A]\nk=1\n"), "A", "k", "", Utf8("[A]\nk=\n")},
    };
    for (const TWriteCase& c : cases) {
        SCOPED_TRACE(c.Description);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("sprache.ini");
        if (c.Before) {
            WriteBytes(path, *c.Before);
        }

        ASSERT_TRUE(WriteIniString(path, c.Section, c.Key, c.Value));

        EXPECT_EQ(ReadBytes(path), c.After);
        // The value must read back exactly, so the quoting added above has to be undone on
        // reading.
        EXPECT_EQ(TIniFile::Load(path).ReadString(c.Section, c.Key), c.Value);
        // Only the target file may remain, so any other file used while writing must be gone
        // afterwards.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sprache.ini"}));
    }
}

struct TRefusedCase {
    std::string Description;
    QString Section;
    QString Key;
    QString Value;
};

// Each case would need a line break, an empty or split key, a comment marker or a closing bracket
// in the wrong place. The write is refused and the file is left byte for byte.
TEST(IniWriter, RefusesWhatAnIniLineCannotHoldAndLeavesTheFile) {
    const std::vector<TRefusedCase> cases = {
        {"line break in the value", "A", "k", "1\n[B]"},
        {"carriage return in the key", "A", "k\rm", "1"},
        {"line break in the section", "A\nB", "k", "1"},
        {"empty key", "A", "", "1"},
        {"'=' in the key", "A", "k=m", "1"},
        {"key read as a comment", "A", ";k", "1"},
        {"']' in the section", "A]", "k", "1"},
    };
    const QByteArray before("[A]\nk=0\n");
    for (const TRefusedCase& c : cases) {
        SCOPED_TRACE(c.Description);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("sprache.ini");
        WriteBytes(path, before);

        EXPECT_FALSE(WriteIniString(path, c.Section, c.Key, c.Value));
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST(IniWriter, FileThatCannotBeReachedGivesFalse) {
    struct TCase {
        std::string Description;
        QString RelativePath;
        // When set, a folder is created under the file's name, so the path exists but cannot be
        // opened as a file.
        bool MakeFolder; // a folder named like the file
    };
    const std::vector<TCase> cases = {
        {"missing folder", "missing/sprache.ini", false},
        {"a folder in the file's place", "sprache.ini", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Description);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(c.RelativePath);
        if (c.MakeFolder) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(c.RelativePath));
        }

        EXPECT_FALSE(WriteIniString(path, "Language", "active", "44"));
        // A folder in the file's place must still be a folder, and no file may have appeared next
        // to it.
        EXPECT_EQ(QFileInfo(path).isDir(), c.MakeFolder);
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }
}

// Used by the permission tests, because a root user is not bound by file modes and would make them
// pass for the wrong reason.
bool WriteWithoutRoot(const QString& path) {
    return test::RunWithoutRoot(
        [&path] { return WriteIniString(path, "Language", "active", "44"); });
}

TEST(IniWriter, UnwritableFolderGivesFalseAndLeavesTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sprache.ini");
    const QByteArray before("[Language]\nactive=81\n");
    WriteBytes(path, before);
    // Only the owner may write the file here, while the test below also grants write access to
    // others.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
    const QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnlyFolder));

    const bool written = WriteWithoutRoot(path);
    // Write access is restored before the checks so that QTemporaryDir can still delete the
    // folder.
    QFile::setPermissions(dir.path(), readOnlyFolder | QFile::WriteOwner);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sprache.ini"}));
}

// The folder refuses new files, but the file itself is writable for owner and others, so the
// writer is expected to succeed by writing into the existing file.
TEST(IniWriter, WritableFileInAFolderThatTakesNoNewFilesIsWrittenInPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sprache.ini");
    WriteBytes(path, "[Language]\nactive=81\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadOther | QFile::WriteOther));
    const QFile::Permissions readOnlyFolder =
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), readOnlyFolder));

    const bool written = WriteWithoutRoot(path);
    QFile::setPermissions(dir.path(), readOnlyFolder | QFile::WriteOwner);

    EXPECT_TRUE(written);
    EXPECT_EQ(ReadBytes(path), "[Language]\nactive=44\n");
}

TEST(IniWriter, FullDiskGivesFalseAndLeavesTheFileByteIdentical) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sprache.ini");
    const QByteArray before("[Language]\nactive=81\n81=deutsch.txt\n");
    WriteBytes(path, before);
    bool written = true;
    {
        // The inner block ends the full-disk condition before the file is read back below.
        test::TFullDisk full(8);
        written = WriteIniString(path, "Language", "active", "44");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), before);
    // A failed write must leave neither changed bytes nor an extra file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"sprache.ini"}));
}

} // namespace
} // namespace vitrano
