// Feeds arbitrary bytes as a language file, reads it as the translator does
// and exports the dictionary as the language dialog does. The export lists
// every translated pair, sorted, before the block of untranslated texts (which
// is a translator's list and not meant to read back the same). Every
// translated pair of the export must survive reading the export back and
// exporting it again.

#include "l10n/Dictionary.h"
#include "l10n/Language.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The lines of the file, without the byte-order mark of a UTF-8 export.
QList<QByteArray> Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    return bytes.split('\n');
}

// The lines before the block of untranslated texts, which starts with a line
// holding one carriage return.
QList<QByteArray> TranslatedPairs(const QList<QByteArray>& lines) {
    const qsizetype block = lines.indexOf(QByteArray("\r\r"));
    return block < 0 ? lines : lines.first(block);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static QTemporaryDir folder;
    const QString input = folder.filePath(QStringLiteral("sprache.txt"));
    const QString first = folder.filePath(QStringLiteral("export1.txt"));
    const QString second = folder.filePath(QStringLiteral("export2.txt"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(bytes), static_cast<qint64>(size)) !=
                static_cast<qint64>(size)) {
            return 0;
        }
    }
    vitrano::TDictionary read;
    vitrano::Tlanguage::SprachdateiLesen(input, read);
    if (!read.SaveDictionary(first)) {
        return 0;
    }
    vitrano::TDictionary readBack;
    vitrano::Tlanguage::SprachdateiLesen(first, readBack);
    if (!readBack.SaveDictionary(second)) {
        std::abort();
    }
    const QList<QByteArray> again = Lines(second);
    for (const QByteArray& pair : TranslatedPairs(Lines(first))) {
        if (!again.contains(pair)) {
            std::abort();
        }
    }
    return 0;
}
