/*
 * Checks and installs a set of downloaded reference tables. The constructor builds one address per
 * name in TableFiles, AddStream stores what arrives for those addresses, and CheckVersions accepts
 * the set only when every file is present and well formed and at least one is newer than
 * InstalledVersions reports. InstallUpdates then writes the accepted files and puts back the
 * earlier content if a write fails.
 */
#include "update/DatUpdate.h"

#include "core/TextDecoding.h"
#include "core/TextLines.h"
#include "core/UserFolders.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vitrano {

namespace {

QStringList LinesOf(const QByteArray& content) {
    // Text without a byte order mark is read as Windows-1252.
    return TextLines(DecodeText(content, TNoBomFallback::Windows1252));
}

// The table group of a file name: the first of "1_" to "8_" that it contains.
bool HasTableGroup(const QString& fileName) {
    for (int group = 1; group <= 8; ++group) {
        if (fileName.contains(QString::number(group) + u'_')) {
            return true;
        }
    }
    return false;
}

// The file in the first folder that holds it; empty when none does.
QString FirstHolding(const QStringList& folders, const QString& name) {
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        // Folders are tried in list order, so an earlier folder's copy hides a later one.
        if (QFileInfo::exists(path)) {
            return path;
        }
    }
    return {};
}

struct TOldFile {
    QString Path;
    std::optional<QByteArray> Content; // none: there was no file
};

// Puts each recorded file back: old content is written again, and a file that did not exist before
// is removed.
void Restore(const std::vector<TOldFile>& replaced) {
    for (const TOldFile& old : replaced) {
        if (old.Content) {
            WriteWholeFile(old.Path, *old.Content);
        } else {
            QFile::remove(old.Path);
        }
    }
}

} // namespace

TDatUpdate::TDatUpdate(const QString& baseUrl) {
    for (const QString& name : TableFiles()) {
        // Addresses are kept in TableFiles order, so index i in FUrls and in TableFiles names the
        // same table; CheckVersions relies on this.
        FUrls << baseUrl + name;
    }
}

const QStringList& TDatUpdate::TableFiles() {
    static const QStringList files = {
        QStringLiteral("1_Rahmen.txt"),
        QStringLiteral("1_Fassprofil.txt"),
        QStringLiteral("2_Abstandhalter.txt"),
        QStringLiteral("2_AbstandhalterProfil.txt"),
        QStringLiteral("3_Sprossen_innen.txt"),
        QStringLiteral("4_Sprossen_verdeckt.txt"),
        QStringLiteral("5_Glas.txt"),
        QStringLiteral("6_Bereich_Rahmen_Glas.txt"),
        QStringLiteral("6_Bereich_Fassprofil_Glas.txt"),
        QStringLiteral("7_Bereich_Sprossen_innen.txt"),
        QStringLiteral("8_Bereich_Sprossen_verdeckt.txt"),
    };
    return files;
}

void TDatUpdate::AddStream(const QString& url, const QByteArray& content) {
    if (FUrls.contains(url)) {
        // A second stream for the same address replaces the first.
        FStreams.insert(url, content);
    }
}

std::optional<QByteArray> TDatUpdate::GetStream(const QString& url) const {
    const auto found = FStreams.constFind(url);
    if (found == FStreams.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool TDatUpdate::CheckVersions(const TTableVersions& installed, TTableUpdates& updates) const {
    updates.clear();
    bool newer = false;
    for (int i = 0; i < GetCount(); ++i) {
        // The name comes from TableFiles by the same index as the address, matching the order set
        // in the constructor.
        const QString& name = TableFiles().at(i);
        const std::optional<QByteArray> content = GetStream(GetURL(i));
        // Any missing or oversized file rejects the whole set, and updates is emptied so the
        // caller never sees part of it.
        if (!content || content->size() > TDatUpdate::MaxTableSize) {
            updates.clear();
            return false;
        }
        const QStringList lines = LinesOf(*content);
        if (lines.isEmpty() || lines.front().trimmed().toLower() != u"vitrano" ||
            !HasTableGroup(name)) {
            updates.clear();
            return false;
        }
        const QString version = lines.value(1);
        // Versions compare as text, not as numbers: installed "10" against arriving "9" counts as
        // newer because "1" sorts before "9". A table not installed gives an empty string, which
        // is less than any non-empty version.
        if (QString::compare(installed.value(name), version, Qt::CaseSensitive) < 0) {
            newer = true;
        }
        updates.push_back({name, *content});
    }
    // A complete set with no newer version is still dropped, so true and a filled updates always
    // come together.
    if (!newer) {
        updates.clear();
    }
    return newer;
}

TInstallResult TDatUpdate::InstallUpdates(const TTableUpdates& updates, const QString& folder) {
    TInstallResult result;
    if (const TFileResult created = CreateFolder(folder); !created.Ok()) {
        result.Error = QStringLiteral("%1: %2").arg(folder, created.Error);
        return result;
    }
    std::vector<TOldFile> replaced;
    for (const TTableUpdate& update : updates) {
        const QString path = QDir(folder).filePath(update.FileName);
        TOldFile old{path, std::nullopt};
        // A file that cannot be opened for reading is recorded with no content, so Restore would
        // remove it.
        if (QFile file(path); file.open(QIODevice::ReadOnly)) {
            old.Content = file.readAll();
        }
        const TFileResult written = WriteWholeFile(path, update.Content);
        if (!written.Ok()) {
            Restore(replaced);
            result.Error = QStringLiteral("%1: %2").arg(path, written.Error);
            return result;
        }
        // A file is recorded only after its write succeeds, so Restore undoes the files replaced
        // before the failing one.
        replaced.push_back(std::move(old));
    }
    result.Ok = true;
    return result;
}

TTableVersions TDatUpdate::InstalledVersions(const QString& folder) {
    return InstalledVersions(QStringList{folder});
}

TTableVersions TDatUpdate::InstalledVersions(const QStringList& folders) {
    TTableVersions versions;
    for (const QString& name : TableFiles()) {
        QFile file(FirstHolding(folders, name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QStringList lines = LinesOf(file.read(4096));
        // A file with fewer than two lines has no version and is left out, like a missing file.
        if (lines.size() > 1) {
            versions.insert(name, lines.at(1));
        }
    }
    return versions;
}

} // namespace vitrano
