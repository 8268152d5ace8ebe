#pragma once

// New reference tables from the maker's server: the eleven table files are fetched, checked as
// a set, and installed together.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vitrano {

// A table file that passed the check, with its content as it arrived.
struct TTableUpdate {
    QString FileName;
    QByteArray Content;
};

using TTableUpdates = std::vector<TTableUpdate>;

// The installed version of each table file (line 2 of the file), by file name.
using TTableVersions = QMap<QString, QString>;

struct TInstallResult {
    bool Ok = false;
    QString Error; // the first file that could not be written, and why
};

class TDatUpdate {
public:
    // A table file larger than this is not taken.
    static constexpr qsizetype MaxTableSize = 16 << 20;

    // The base address ends with the language folder; each file's address is base + name.
    explicit TDatUpdate(const QString& baseUrl);

    // The eleven table files, in the order they are fetched and checked.
    static const QStringList& TableFiles();

    int GetCount() const { return static_cast<int>(FUrls.size()); }
    QString GetURL(int index) const { return FUrls.value(index); }
    // Keeps a copy of what arrived for an address; other addresses are ignored.
    void AddStream(const QString& url, const QByteArray& content);
    std::optional<QByteArray> GetStream(const QString& url) const;

    // True when every file arrived, starts with the marker line "vitrano" (any letter case)
    // and a table group "1_" to "8_", and at least one file's version (line 2) is greater, as
    // text, than the installed one. `updates` then holds all eleven files.
    bool CheckVersions(const TTableVersions& installed, TTableUpdates& updates) const;

    // Writes the files into the folder, which is created when missing. Each file is replaced whole;
    // when one cannot be written, the files replaced before it get their old content back.
    static TInstallResult InstallUpdates(const TTableUpdates& updates, const QString& folder);

    // Line 2 of each installed table file in the folder; files that are missing are left out.
    static TTableVersions InstalledVersions(const QString& folder);
    // The same over folders searched in order: each file from the first folder that holds it.
    static TTableVersions InstalledVersions(const QStringList& folders);

private:
    QStringList FUrls;
    QMap<QString, QByteArray> FStreams;
};

} // namespace vitrano
