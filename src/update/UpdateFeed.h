#pragma once

// The update feed: an RSS-like document whose channel's first "item" announces the newest
// program version, with release notes under "infotexte".

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace vitrano {

struct TUpdateInfo {
    QString Titel;
    QString Beschreibung;
    QString Link; // address of the update archive
    QString Version;
    int Kenner = 0;
};

// One release note, or the heading of the notes. Texts are kept trimmed.
class TInfoItem {
public:
    TInfoItem() = default;
    TInfoItem(const QString& deutsch, const QString& englisch, const QString& link);

    const QString& TextDeutsch() const { return FTextDeutsch; }
    const QString& TextEnglisch() const { return FTextEnglisch; }
    const QString& Link() const { return FLink; }
    // The English text when English is wanted and there is one, else the German text.
    const QString& Text(bool englisch) const;

private:
    QString FTextDeutsch;
    QString FTextEnglisch;
    QString FLink;
};

struct TInfoItems {
    TInfoItem Kopf; // the heading
    std::vector<TInfoItem> Items;
};

struct TUpdateFeed {
    TUpdateInfo Info;
    TInfoItems Notes;
};

// Feeds larger than this are not read.
constexpr qsizetype MaxFeedSize = 1 << 20;

// The announcement of the feed; nothing when the document is no feed, has no "item" (in any
// letter case) in its channel, or cannot be parsed.
std::optional<TUpdateFeed> ReadUpdateFeed(const QByteArray& document);

} // namespace vitrano
