// Feeds arbitrary bytes as an ini file: reads it as the program reads its ini
// files, then writes one value into it as the program writes its settings.
// Afterwards the value must read back and every other key of its section must
// keep its value.

#include "core/IniFile.h"
#include "core/IniWriter.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString Section = QStringLiteral("Language");
const QString Key = QStringLiteral("active");

QString ValueFrom(const QByteArray& data) {
    // A short value from the first bytes, blanks and quotes included.
    return QString::fromLatin1(data.left(4)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static QTemporaryDir folder;
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const QString path = folder.filePath(QStringLiteral("sprache.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(data) != data.size()) {
            return 0;
        }
    }
    const vitrano::TIniFile before = vitrano::TIniFile::Load(path);
    const QString value = ValueFrom(data);
    if (!vitrano::WriteIniString(path, Section, Key, value)) {
        return 0;
    }
    const vitrano::TIniFile after = vitrano::TIniFile::Load(path);
    Check(after.ReadString(Section, Key) == value);
    for (const QString& key : before.ReadSection(Section)) {
        if (key.compare(Key, Qt::CaseInsensitive) != 0) {
            Check(after.ReadString(Section, key) == before.ReadString(Section, key));
        }
    }
    return 0;
}
