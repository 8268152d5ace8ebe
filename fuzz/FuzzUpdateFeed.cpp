// Feeds arbitrary bytes as the update feed the program downloads, and uses what was read as
// the update panel does: the version compared with the installed one, the texts in both
// languages and the links.

#include "update/UpdateFeed.h"
#include "update/UpdateVersion.h"

#include <QUrl>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const std::optional<vitrano::TUpdateFeed> feed = vitrano::ReadUpdateFeed(data);
    if (!feed) {
        return 0;
    }
    vitrano::IsNewerVersion(feed->Info.Version, QStringLiteral("5.516"), u'.', u',');
    vitrano::IsNewerVersion(feed->Info.Version, QStringLiteral("5,516"), u',', u'.');
    QUrl(feed->Info.Link).scheme();
    for (bool englisch : {false, true}) {
        feed->Notes.Kopf.Text(englisch);
        for (const vitrano::TInfoItem& note : feed->Notes.Items) {
            note.Text(englisch);
            QUrl(note.Link(), QUrl::StrictMode).isValid();
        }
    }
    return 0;
}
