/*
 * Parses the update feed XML with a forward-only stream reader. ReadUpdateFeed steps into the root
 * and its first child, then scans that element's children for an "item" in any letter case and
 * hands the reader to ReadItem. ReadItem fills the version info from known child elements and
 * passes "infotexte" to ReadNotes, which builds notes from attribute triples. Each of ReadItem and
 * ReadNotes reads up to the end element it was given, so the caller's loop goes on at the next
 * sibling.
 */
#include "update/UpdateFeed.h"

#include <QXmlStreamReader>

namespace vitrano {

namespace {

// A missing attribute gives an empty string, and the constructor trims all three values.
TInfoItem InfoItemFrom(const QXmlStreamAttributes& attributes) {
    return TInfoItem(attributes.value(QStringLiteral("deu")).toString(),
                     attributes.value(QStringLiteral("eng")).toString(),
                     attributes.value(QStringLiteral("url")).toString());
}

// Reads the "infotexte" element: its attributes are the heading, each child element one note.
TInfoItems ReadNotes(QXmlStreamReader& xml) {
    TInfoItems notes;
    notes.Kopf = InfoItemFrom(xml.attributes());
    // readNextStartElement returns false at the closing tag of infotexte, which ends the loop
    // there. skipCurrentElement drops anything nested inside a note.
    while (xml.readNextStartElement()) {
        notes.Items.push_back(InfoItemFrom(xml.attributes()));
        xml.skipCurrentElement();
    }
    return notes;
}

TUpdateFeed ReadItem(QXmlStreamReader& xml) {
    TUpdateFeed feed;
    while (xml.readNextStartElement()) {
        // Lowering the name makes the field matching case-insensitive. A second infotexte replaces
        // the first, and a repeated field keeps its last value.
        const QString name = xml.name().toString().toLower();
        if (name == u"infotexte") {
            feed.Notes = ReadNotes(xml);
            continue;
        }
        if (name != u"title" && name != u"description" && name != u"link" && name != u"version" &&
            name != u"kenner") {
            // Unknown elements are skipped whole, so their children are never taken for item
            // fields.
            xml.skipCurrentElement();
            continue;
        }
        // IncludeChildElements gathers the text of nested markup instead of raising an error on
        // it.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        if (name == u"title") {
            feed.Info.Titel = text;
        } else if (name == u"description") {
            feed.Info.Beschreibung = text;
        } else if (name == u"link") {
            feed.Info.Link = text;
        } else if (name == u"version") {
            feed.Info.Version = text;
        } else {
            // toInt returns 0 on failure, so a kenner that is not an integer becomes 0.
            feed.Info.Kenner = text.toInt();
        }
    }
    return feed;
}

} // namespace

TInfoItem::TInfoItem(const QString& deutsch, const QString& englisch, const QString& link)
    : FTextDeutsch(deutsch.trimmed())
    , FTextEnglisch(englisch.trimmed())
    , FLink(link.trimmed()) {}

const QString& TInfoItem::Text(bool englisch) const {
    // An empty English text falls back to German: with only a German text set, Text(true) returns
    // the German one.
    return englisch && !FTextEnglisch.isEmpty() ? FTextEnglisch : FTextDeutsch;
}

std::optional<TUpdateFeed> ReadUpdateFeed(const QByteArray& document) {
    // Empty documents and those over MaxFeedSize bytes are refused before any parsing.
    if (document.isEmpty() || document.size() > MaxFeedSize) {
        return std::nullopt;
    }
    QXmlStreamReader xml(document);
    // The root, then its first child: the channel.
    if (!xml.readNextStartElement() || !xml.readNextStartElement()) {
        return std::nullopt;
    }
    std::optional<TUpdateFeed> feed;
    // The loop stops at the first item, so any later items are never read.
    while (!feed && xml.readNextStartElement()) {
        if (xml.name().compare(u"item", Qt::CaseInsensitive) == 0) {
            feed = ReadItem(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    // An XML error met before reading stopped discards even an item that was already read.
    if (xml.hasError()) {
        return std::nullopt;
    }
    return feed;
}

} // namespace vitrano
