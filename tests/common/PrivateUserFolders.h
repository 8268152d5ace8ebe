#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

namespace vitrano::test {

// Gives the test process its own empty user folders (configuration and data), so that no test
// reads or writes the real ones and no test sees what another process left there. Call first in
// main(), before any setting is read; the folders go when the process ends.
inline void UsePrivateUserFolders() {
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
}

} // namespace vitrano::test
