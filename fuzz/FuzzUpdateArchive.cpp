// Feeds arbitrary bytes as a downloaded update archive. Whatever the bytes, unpacking may only
// create the files it reports, directly in its folder, and must leave nothing else behind; a
// refused archive leaves the folder empty.

#include "update/UpdateArchive.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

QStringList Entries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                QDir::NoDotAndDotDot);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    QTemporaryDir root;
    Check(root.isValid() && QDir(root.path()).mkpath(QStringLiteral("update")));
    const QString folder = root.filePath(QStringLiteral("update"));
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const vitrano::TUnpackResult result = vitrano::UnpackUpdateArchive(data, folder, {}, 8 << 20);

    Check(Entries(root.path()) == QStringList{QStringLiteral("update")});
    QStringList expected = result.Ok ? result.Files : QStringList();
    QStringList found = Entries(folder);
    expected.sort();
    found.sort();
    Check(found == expected);
    Check(result.Ok == result.Error.isEmpty());
    return 0;
}
