/*
 * Tests reading the update feed and comparing version numbers. The version table runs each
 * announced and installed pair under German and English separator settings. It expects a comma and
 * a point to read alike as the decimal mark, and text without a number to count as 0. The feed
 * tests expect the channel's first item, in either letter case, to become the announcement. A
 * document without an item, or a broken one, gives no feed.
 */
#include "update/UpdateFeed.h"

#include "update/UpdateVersion.h"

#include <gtest/gtest.h>

namespace vitrano {
namespace {

TEST(UpdateVersion, NewerOnlyWhenTheNumberIsGreaterUnderEitherSeparators) {
    struct TCase {
        const char* Announced;
        const char* Installed;
        QChar Decimal;
        QChar Thousands;
        bool Newer;
    };
    // 5.6 is newer than 5.516 because both are read as numbers and 5.6 > 5.516. They are not
    // compared part by part as 6 and 516. By the same rule, 5.5 < 5.516 is not newer.
    const TCase cases[] = {
        {"5.6", "5.516", u',', u'.', true}, // German settings
        {"5.6", "5.516", u'.', u',', true}, // English settings
        {"5,6", "5.516", u',', u'.', true}, // a comma reads the same
        {"5,6", "5.516", u'.', u',', true},
        {"5.516", "5.516", u',', u'.', false},
        {"5.5", "5.516", u',', u'.', false},
        {"neu", "5.516", u',', u'.', false}, // no number counts as 0
        {"5.6", "unbekannt", u',', u'.', true},
        {" 6 ", "5.516", u',', u'.', true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Announced) + " vs " + c.Installed);
        EXPECT_EQ(IsNewerVersion(QString::fromLatin1(c.Announced), QString::fromLatin1(c.Installed),
                                 c.Decimal, c.Thousands),
                  c.Newer);
    }
}

const char* const Feed = R"(<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0"><channel>
  <title>Vitrano</title>
  <ITEM>
    <title> Vitrano 5.6 </title>
    <description>Vitrano</description>
    <link>https://updates.example.org/update.zip</link>
    <version>5.6</version>
    <kenner>7</kenner>
    <pubDate>ignored</pubDate>
    <infotexte deu="Neu in 5.6" eng="New in 5.6" url="https://example.org/neu">
      <text deu=" Schnellere Bilder " eng="" url="https://example.org/bilder"/>
      <text deu="Französisch" eng="French"/>
    </infotexte>
  </ITEM>
  <item><version>9.9</version></item>
</channel></rss>)";

TEST(UpdateFeed, TheChannelsFirstItemInAnyCaseIsTheAnnouncement) {
    const std::optional<TUpdateFeed> feed = ReadUpdateFeed(QByteArray(Feed));
    ASSERT_TRUE(feed.has_value());
    EXPECT_EQ(feed->Info.Titel, QStringLiteral("Vitrano 5.6"));
    EXPECT_EQ(feed->Info.Link, QStringLiteral("https://updates.example.org/update.zip"));
    EXPECT_EQ(feed->Info.Version, QStringLiteral("5.6"));
    // The kenner text is read as an integer.
    EXPECT_EQ(feed->Info.Kenner, 7);
    // By the expected values, Text(true) gives the English text and Text(false) the German one.
    // Link() gives the url attribute, or empty without one.
    EXPECT_EQ(feed->Notes.Kopf.Text(true), QStringLiteral("New in 5.6"));
    EXPECT_EQ(feed->Notes.Kopf.Link(), QStringLiteral("https://example.org/neu"));
    ASSERT_EQ(feed->Notes.Items.size(), 2U);
    // An empty English text falls back to the German one; texts are trimmed.
    EXPECT_EQ(feed->Notes.Items[0].Text(true), QStringLiteral("Schnellere Bilder"));
    EXPECT_EQ(feed->Notes.Items[1].Text(true), QStringLiteral("French"));
    EXPECT_EQ(feed->Notes.Items[1].Text(false), QString::fromUtf8("Französisch"));
    EXPECT_TRUE(feed->Notes.Items[1].Link().isEmpty());
}

TEST(UpdateFeed, NoAnnouncementWithoutItemOrWhenTheDocumentIsBroken) {
    // Empty input, a channel without an item, a cut-off document, plain text and an rss without a
    // channel each give no feed.
    const char* const cases[] = {
        "",
        "<rss><channel><title>x</title></channel></rss>",
        "<rss><channel><item><version>5.6</version>", // cut off
        "not xml at all",
        "<rss/>",
    };
    for (const char* document : cases) {
        SCOPED_TRACE(document);
        EXPECT_FALSE(ReadUpdateFeed(QByteArray(document)).has_value());
    }
    // An item with only a version still counts as an announcement, with an empty note list.
    const std::optional<TUpdateFeed> bare =
        ReadUpdateFeed("<rss><channel><item><version>5.6</version></item></channel></rss>");
    ASSERT_TRUE(bare.has_value());
    EXPECT_TRUE(bare->Notes.Items.empty());
}

} // namespace
} // namespace vitrano
