/*
 * Exercises TXmlPropertySerializer on the record types TFassadenSatz, TObjektdaten, TElement and
 * TWERSystem. Serialize turns an object into UTF-8 bytes, DeSerialize fills an existing object
 * from such bytes, and GenerateDTD describes the element structure. Each case sets the
 * serializer's public fields (number format, escaping, exclusion, header, hooks, strictness)
 * before calling it. Full round trips are checked with test::ExpectSamePublished against a record
 * filled by test::FillPublished. The Deserialize cases pin exact exception types and messages,
 * what the target keeps after a throw, and the limits on time and collection size for hostile
 * input.
 */
#include "PublishedCompare.h"
#include "core/FassadenSatz.h"
#include "core/WERSystem.h"
#include "core/WESDatensatz.h"
#include "files/XmlPropertySerializer.h"

#include <gtest/gtest.h>
#include <string>

namespace vitrano {
namespace {

// Fills every published property through test::FillPublished with a counter starting at zero. The
// unformatted-output case calls this twice and expects both records to compare equal, so it relies
// on the fill giving the same values for the same start.
TFassadenSatz FullyPopulatedRecord() {
    TFassadenSatz satz;
    int counter = 0;
    test::FillPublished(satz, counter);
    return satz;
}

// Settings shared by most cases: unknown tags are skipped instead of raising
// EJvgXMLUnknownPropertyException, text is escaped so markup in values survives, and reals use the
// given decimal separator. Each call returns a fresh serializer, so a writer and a reader never
// share state.
TXmlPropertySerializer FileLikeSerializer(const TNumberFormat& format) {
    TXmlPropertySerializer serializer;
    serializer.IgnoreUnknownTags = true;
    serializer.EscapeMarkup = true;
    serializer.NumberFormat = format;
    return serializer;
}

// Runs all four writer/reader separator pairs. The mixed pairs can only pass because reading maps
// a value's separator to the one in force, as the reported texts in
// DamagedValuesAreReportedWithTheTextAsRead show: "1.2.3" read under Comma is reported as '1,2,3'.
TEST(Serializer, FullyPopulatedRecordRoundTripsUnderBothSeparators) {
    const TFassadenSatz original = FullyPopulatedRecord();
    // The fill must reach into the collection, otherwise the comparison below would pass on two
    // empty Elemente lists and show nothing about items.
    ASSERT_EQ(original.Elemente.Count(), 2);
    for (const TNumberFormat& written : {TNumberFormat::Comma(), TNumberFormat::Point()}) {
        for (const TNumberFormat& read : {TNumberFormat::Comma(), TNumberFormat::Point()}) {
            // Names the separator pair in any failure; both separators are Latin-1, so toLatin1
            // prints them unchanged.
            SCOPED_TRACE(testing::Message()
                         << "written with '" << written.DecimalSeparator.toLatin1()
                         << "', read with '" << read.DecimalSeparator.toLatin1() << "'");
            const QByteArray text = FileLikeSerializer(written).Serialize(original);
            TFassadenSatz loaded;
            FileLikeSerializer(read).DeSerialize(loaded, text);
            test::ExpectSamePublished(original, loaded, "TFassadenSatz");
        }
    }
}

// 1.25 is exact in binary floating point, so the written text is exactly "1,25" or "1.25" with no
// rounding digits, and only the separator differs between the two formats.
TEST(Serializer, RealsUseTheSeparatorOfTheFormatInForce) {
    TFassadenSatz satz;
    satz.Gesamtbreite = 1.25;
    TXmlPropertySerializer serializer;
    serializer.NumberFormat = TNumberFormat::Comma();
    EXPECT_TRUE(serializer.Serialize(satz).contains("<Gesamtbreite>1,25</Gesamtbreite>"));
    serializer.NumberFormat = TNumberFormat::Point();
    EXPECT_TRUE(serializer.Serialize(satz).contains("<Gesamtbreite>1.25</Gesamtbreite>"));
}

// The texts cover markup, entities already present in the text, CR LF and tab, leading and
// trailing blanks, and a null QString, which compares equal to the empty string read back.
TEST(Serializer, TextWithMarkupSurvivesWhenEscaped) {
    const QString texts[] = {
        QStringLiteral("a < b & c > d"),
        QStringLiteral("</Firma>"),
        QStringLiteral("<Nutzer>x</Nutzer>"),
        QStringLiteral("&lt; stays &amp;"),
        QStringLiteral("zwei\r\nZeilen\tmit Tab"),
        QStringLiteral("  Leerzeichen  "),
        QString(),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        TFassadenSatz satz;
        satz.Objektdaten.Firma = text;
        // A known value after Firma, so a Firma text such as "</Firma>" that spilled out of its
        // element would show up as a wrong Nutzer.
        satz.Objektdaten.Nutzer = QStringLiteral("danach");
        // DruckGlas belongs to the record itself, so the same text is also checked one nesting
        // level above Objektdaten.
        satz.DruckGlas = text;
        TFassadenSatz loaded;
        TXmlPropertySerializer serializer = FileLikeSerializer(TNumberFormat::Point());
        serializer.DeSerialize(loaded, serializer.Serialize(satz));
        EXPECT_EQ(loaded.Objektdaten.Firma, text);
        EXPECT_EQ(loaded.Objektdaten.Nutzer, QStringLiteral("danach"));
        EXPECT_EQ(loaded.DruckGlas, text);
    }
}

TEST(Serializer, WithoutEscapingTextIsWrittenVerbatimAsOldFilesHaveIt) {
    TFassadenSatz satz;
    satz.Objektdaten.Firma = QStringLiteral("Glas & Fenster <GmbH>");
    TXmlPropertySerializer plain;
    // A default serializer does not escape, so '&' and '<' go into the element text unchanged.
    EXPECT_TRUE(plain.Serialize(satz).contains("<Firma>Glas & Fenster <GmbH></Firma>"));

    // Such a file reads back the same, also with escaping switched on,
    // because a bare "&" is no escape sequence.
    TFassadenSatz loaded;
    TXmlPropertySerializer reader = FileLikeSerializer(TNumberFormat::Point());
    reader.DeSerialize(loaded, plain.Serialize(satz));
    EXPECT_EQ(loaded.Objektdaten.Firma, QStringLiteral("Glas & Fenster <GmbH>"));
}

// Builds a QString from raw UTF-16 code units, so cases can hold lone surrogates, which a string
// literal cannot hold, and NUL, which would end a C string. It relies on QChar having the same
// 16-bit layout as char16_t; std::ssize gives the signed length the QString constructor takes.
QString FromUnits(std::initializer_list<char16_t> units) {
    return QString(reinterpret_cast<const QChar*>(units.begin()), std::ssize(units));
}

// Characters XML 1.0 forbids (C0 controls but tab, line feed and carriage return; U+FFFE and
// U+FFFF) are left out, so that every XML reader takes the file.
TEST(Serializer, TextsAreWrittenAsUtf8WithUnpairedSurrogatesAsQuestionMarks) {
    // Pairs the text put into Firma with the exact bytes expected between its tags.
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // The cases cover the UTF-8 length boundaries 0x7F, 0x80, 0x7FF and 0x800, XML-forbidden units
    // being dropped so that a, NUL, b, controls, U+FFFE, U+FFFF, c leaves "abc", and tab, CR and
    // LF being kept. The pair D83D DE00 forms one code point written as four bytes. Lone or
    // reversed surrogates each become one '?', and a lone high surrogate before a valid pair does
    // not swallow that pair.
    const Case cases[] = {
        {QStringLiteral("Müller € 5"), QByteArray("M\xC3\xBCller \xE2\x82\xAC 5")},
        {FromUnits({0x7F, 0x80, 0x7FF, 0x800, 0xFFFD}),
         QByteArray("\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBD")},
        {FromUnits({u'a', 0, u'b', 0x01, 0x0B, 0x0C, 0x1F, 0xFFFE, 0xFFFF, u'c'}),
         QByteArray("abc")},
        {FromUnits({u'\t', u'x', u'\r', u'\n'}), QByteArray("\tx\r\n")},
        {FromUnits({0xD83D, 0xDE00}), QByteArray("\xF0\x9F\x98\x80")},
        {FromUnits({u'a', 0xD800}), QByteArray("a?")},
        {FromUnits({0xDC00, 0xD800, u'b'}), QByteArray("??b")},
        {FromUnits({0xD800, 0xD83D, 0xDE00}), QByteArray("?\xF0\x9F\x98\x80")},
        // Escaping puts "&lt;" after the surrogate; it stays a '?'.
        {FromUnits({0xD800, u'<'}), QByteArray("?&lt;")},
    };
    for (const Case& c : cases) {
        // Labels failures with the expected bytes in hex, since many of them are not printable.
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        TObjektdaten daten;
        daten.Firma = c.text;
        // Serializes the nested TObjektdaten on its own with escaping on; the Point format has no
        // effect on text.
        const QByteArray text = FileLikeSerializer(TNumberFormat::Point()).Serialize(daten);
        EXPECT_TRUE(text.contains("<Firma>" + c.bytes + "</Firma>"));
    }

    // Header and number format also pass through UTF-8: the header holds ü, and the decimal
    // separator U+066B lies outside Latin-1.
    TXmlPropertySerializer serializer;
    serializer.DefaultXMLHeader = QStringLiteral("<?Kopf ü?>");
    serializer.NumberFormat = {QChar(0x066B), QLatin1Char(' ')}; // Arabic decimal separator
    TFassadenSatz satz;
    satz.Gesamtbreite = 1.25;
    const QByteArray text = serializer.Serialize(satz);
    // The header is followed by CR LF and then the root tag named after the type.
    EXPECT_TRUE(text.startsWith("<?Kopf \xC3\xBC?>\r\n<TFassadenSatz>"));
    // The literal is split after "\xAB" because a hex escape takes every following hex digit, so
    // "\xAB25" would be one out-of-range escape instead of the byte AB followed by "25".
    EXPECT_TRUE(text.contains("<Gesamtbreite>1\xD9\xAB"
                              "25</Gesamtbreite>"));
}

// ReplaceReservedSymbols rewrites '<' and '>' as entities and leaves '&' alone, unlike
// EscapeMarkup, which leaves '>' alone and handles '&'. Reading the result still restores "<a&b>".
TEST(Serializer, ReplaceReservedSymbolsTouchesOnlyAngleBrackets) {
    TObjektdaten daten;
    daten.Firma = QStringLiteral("<a&b>");
    TXmlPropertySerializer serializer;
    serializer.ReplaceReservedSymbols = true;
    const QByteArray text = serializer.Serialize(daten);
    EXPECT_TRUE(text.contains("<Firma>&lt;a&b&gt;</Firma>"));
    TObjektdaten loaded;
    serializer.DeSerialize(loaded, text);
    EXPECT_EQ(loaded.Firma, daten.Firma);
}

// With formatting on, each property starts on a new line after CR LF and a tab, and an empty text
// is written as "<Nutzer></Nutzer>", not as a self-closing tag.
TEST(Serializer, EmptyTextIsAnOpeningTagFollowedByItsClosingTag) {
    TObjektdaten daten;
    daten.Firma = QStringLiteral("X");
    const QByteArray text = TXmlPropertySerializer().Serialize(daten);
    EXPECT_TRUE(text.contains("\r\n\t<Nutzer></Nutzer>"));
    TObjektdaten loaded;
    loaded.Nutzer = QStringLiteral("vorher");
    // Reading the empty element clears the earlier "vorher", whereas a property missing from the
    // text keeps its value.
    TXmlPropertySerializer().DeSerialize(loaded, text);
    EXPECT_TRUE(loaded.Nutzer.isEmpty());
}

TEST(Serializer, UnformattedOutputIsOneLineAfterTheHeader) {
    TXmlPropertySerializer serializer;
    // Without formatting, no CR LF or tab is written anywhere, not even after the header, and the
    // result still reads back to the same record.
    serializer.GenerateFormattedXML = false;
    serializer.DefaultXMLHeader = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>");
    const QByteArray text = serializer.Serialize(FullyPopulatedRecord());
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_FALSE(text.contains('\t'));
    EXPECT_TRUE(
        text.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\" ?><TFassadenSatz><Fassade>"));
    TFassadenSatz loaded;
    serializer.DeSerialize(loaded, text);
    test::ExpectSamePublished(FullyPopulatedRecord(), loaded, "TFassadenSatz");
}

// The text returned by OnGetXMLHeader wins over DefaultXMLHeader; an empty result falls back to
// the default, as the third Serialize shows.
TEST(Serializer, HeaderComesFromTheEventBeforeTheDefault) {
    TObjektdaten daten;
    TXmlPropertySerializer serializer;
    serializer.DefaultXMLHeader = QStringLiteral("<default/>");
    EXPECT_TRUE(serializer.Serialize(daten).startsWith("<default/>\r\n<TObjektdaten>"));
    serializer.OnGetXMLHeader = [] { return QStringLiteral("<event/>"); };
    EXPECT_TRUE(serializer.Serialize(daten).startsWith("<event/>\r\n<TObjektdaten>"));
    serializer.OnGetXMLHeader = [] { return QString(); };
    EXPECT_TRUE(serializer.Serialize(daten).startsWith("<default/>"));
    // Formatted output ends with CR LF and the closing root tag, with nothing after it.
    EXPECT_TRUE(serializer.Serialize(daten).endsWith("\r\n</TObjektdaten>"));
}

// ExcludeEmptyValues drops the empty DruckGlas text, and ExcludeDefaultValues drops AnzahlRahmen,
// which is left at its default, while Fenstertyp set to 3 is kept.
TEST(Serializer, ExcludeOptionsLeaveOutEmptyTextsAndIntegerDefaults) {
    TFassadenSatz satz;
    satz.Fenstertyp = 3;
    TXmlPropertySerializer serializer;
    serializer.ExcludeEmptyValues = true;
    serializer.ExcludeDefaultValues = true;
    const QByteArray text = serializer.Serialize(satz);
    EXPECT_FALSE(text.contains("<DruckGlas>"));
    EXPECT_FALSE(text.contains("<AnzahlRahmen>"));
    EXPECT_TRUE(text.contains("<Fenstertyp>3</Fenstertyp>"));
    // Booleans and reals are never compared with their default.
    EXPECT_TRUE(text.contains("<Fassade>False</Fassade>"));
    // A real of zero is written as "0", with no separator and no fraction digits.
    EXPECT_TRUE(text.contains("<Gesamtbreite>0</Gesamtbreite>"));
}

// Both an empty text and a text with another root element raise EJvgXMLOpenTagNotFoundException
// naming the expected root. The message begins with "XMLSerializerException" and a blank line.
TEST(Deserialize, EmptyOrForeignTextRaisesOpenTagNotFound) {
    for (const QByteArray& text :
         {QByteArray(), QByteArray("<Other><Fassade>True</Fassade></Other>")}) {
        TFassadenSatz satz;
        try {
            TXmlPropertySerializer().DeSerialize(satz, text);
            FAIL() << "no error";
        } catch (const EJvgXMLOpenTagNotFoundException& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral(
                          "XMLSerializerException\r\n\r\nOpen tag not found: <TFassadenSatz>"));
        }
        // The Fassade inside the foreign root is not applied: nothing is read before the root tag
        // is found.
        EXPECT_FALSE(satz.Fassade);
    }
    TFassadenSatz satz;
    TXmlPropertySerializer lenient;
    // With StrongConformity off, a text without the root tag is not an error.
    lenient.StrongConformity = false;
    EXPECT_NO_THROW(lenient.DeSerialize(satz, QByteArray("nothing")));
}

TEST(Deserialize, UnknownTagIsAnErrorUnlessIgnored) {
    const QByteArray text = "<TObjektdaten><Firma>A</Firma><Telefon>123</Telefon>"
                            "<Nutzer>B</Nutzer></TObjektdaten>";
    TObjektdaten strict;
    try {
        TXmlPropertySerializer().DeSerialize(strict, text);
        FAIL() << "no error";
    } catch (const EJvgXMLUnknownPropertyException& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("XMLSerializerException\r\n\r\nUnknown property: Telefon"));
    }
    EXPECT_EQ(strict.Firma, QStringLiteral("A")); // read before the error, kept
    // Nutzer comes after Telefon and stays empty, so reading follows document order, stops at the
    // first error and does not undo what it already set.
    EXPECT_TRUE(strict.Nutzer.isEmpty());

    TObjektdaten lenient;
    TXmlPropertySerializer serializer;
    serializer.IgnoreUnknownTags = true;
    // With IgnoreUnknownTags on, the whole Telefon element is skipped and reading resumes at
    // Nutzer.
    serializer.DeSerialize(lenient, text);
    EXPECT_EQ(lenient.Nutzer, QStringLiteral("B"));
}

// Only Gesamtbreite is present. Fenstertyp keeps the 7 set here, and Airleakage and
// OpeningLightLength keep the values a new TFassadenSatz holds. The exact double comparisons hold
// because values that are never read are never converted.
TEST(Deserialize, MissingPropertyKeepsItsValue) {
    TFassadenSatz satz;
    satz.Fenstertyp = 7;
    TXmlPropertySerializer().DeSerialize(
        satz, "<TFassadenSatz>\r\n\t<Gesamtbreite>2,5</Gesamtbreite>\r\n</TFassadenSatz>");
    // A default serializer reads "2,5" as 2.5.
    EXPECT_EQ(satz.Gesamtbreite, 2.5);
    EXPECT_EQ(satz.Fenstertyp, 7);
    EXPECT_EQ(satz.Airleakage, 0.1);
    EXPECT_EQ(satz.OpeningLightLength, 4.19);
}

// Items read from the text are added after the two already in target and never replace them. Since
// 2 + 3 = 5, source holds three items, and the last one, at index 4, comes from source with Breite
// 1.0.
TEST(Deserialize, CollectionItemsAreAppended) {
    TFassadenSatz source;
    source.SetFassadenTyp(100, 3, 1, 3.0, 1.0);
    const QByteArray text = TXmlPropertySerializer().Serialize(source);
    TFassadenSatz target;
    target.Elemente.Add();
    target.Elemente.Add();
    TXmlPropertySerializer().DeSerialize(target, text);
    EXPECT_EQ(target.Elemente.Count(), 5);
    EXPECT_EQ(target.Elemente.GetItem(4).Breite(), 1.0);
}

TEST(Deserialize, MisplacedClosingTagIsAnError) {
    // The frame's closing tag lies beyond the end of its element.
    const QByteArray text = "<TFassadenSatz><Elemente><TElement><Rahmen><Abstandshalter>1"
                            "</Abstandshalter></TElement></Rahmen></Elemente></TFassadenSatz>";
    TFassadenSatz satz;
    // An error inside an item is wrapped in EJvgXMLDamagedItemException, which names the item
    // type, its 1-based number, the collection and the inner message. ADD_FAILURE is used rather
    // than FAIL so that the second half still runs.
    try {
        TXmlPropertySerializer().DeSerialize(satz, text);
        ADD_FAILURE() << "the broken item was dropped, not refused";
    } catch (const EJvgXMLDamagedItemException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("XMLSerializerException\r\n\r\nTElement No. 1 in "
                                                  "Elemente is damaged: Close tag not found: "
                                                  "</Rahmen>"));
    }

    // The same crossed tags in a top-level object raise the bare EJvgXMLCloseTagNotFoundException,
    // since no collection item wraps them.
    TElement element;
    EXPECT_THROW(TXmlPropertySerializer().DeSerialize(
                     element, "<TElement><Rahmen><Abstandshalter>1</Abstandshalter></TElement>"),
                 EJvgXMLCloseTagNotFoundException);
}

// The bad integer stops reading: Fassade, before it, keeps True, and Gesamtbreite, after it, keeps
// 0.0.
TEST(Deserialize, UnconvertibleValueRaisesAndKeepsWhatWasRead) {
    TFassadenSatz satz;
    EXPECT_THROW(TXmlPropertySerializer().DeSerialize(
                     satz, "<TFassadenSatz><Fassade>True</Fassade><AnzahlRahmen>x</AnzahlRahmen>"
                           "<Gesamtbreite>2</Gesamtbreite></TFassadenSatz>"),
                 EConvertError);
    EXPECT_TRUE(satz.Fassade);
    EXPECT_EQ(satz.Gesamtbreite, 0.0);
}

// Each case expects the exact message. The quoted text is the value after entity decoding and
// separator mapping, so "1&amp;5" is reported as '1&5' and "&lt;7" as '<7'. Whether blanks stay in
// the quote differs by case, as the expected strings show.
TEST(Deserialize, DamagedValuesAreReportedWithTheTextAsRead) {
    struct Case {
        TNumberFormat format;
        const char* element;
        const char* message;
    };
    // Seventy '1' digits give a value near 1.1e69, far beyond any integer type yet finite as a
    // double.
    const QByteArray longDigits(70, '1');
    const Case cases[] = {
        // Reals are read with the separator of the format in force.
        {TNumberFormat::Comma(), "<Gesamtbreite>1.2.3</Gesamtbreite>",
         "Gesamtbreite: '1,2,3' is not a valid floating point value"},
        {TNumberFormat::Point(), "<Gesamtbreite> 1,5x </Gesamtbreite>",
         "Gesamtbreite: '1.5x' is not a valid floating point value"},
        {TNumberFormat::Point(), "<Gesamtbreite> 1e999 </Gesamtbreite>",
         "Gesamtbreite: ' 1e999 ' is not a valid floating point value"},
        {TNumberFormat::Point(), "<Gesamtbreite>1&amp;5</Gesamtbreite>",
         "Gesamtbreite: '1&5' is not a valid floating point value"},
        {TNumberFormat::Point(), "<AnzahlRahmen>&lt;7</AnzahlRahmen>",
         "AnzahlRahmen: '<7' is not a valid integer value"},
        {TNumberFormat::Point(), "<AnzahlRahmen> 1 2 </AnzahlRahmen>",
         "AnzahlRahmen: ' 1 2 ' is not a valid integer value"},
        {TNumberFormat::Point(), "<Fassade>Ja</Fassade>", "Fassade: Invalid property value: 'Ja'"},
        {TNumberFormat::Point(), "<Fenstertyp>3</TFassadenSatz>",
         "XMLSerializerException\r\n\r\nClose tag not found: </Fenstertyp>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        TFassadenSatz satz;
        QString message;
        // Conversion errors and XML structure errors are caught separately. If nothing is thrown,
        // message stays empty and the comparison fails.
        try {
            FileLikeSerializer(c.format).DeSerialize(satz, QByteArray("<TFassadenSatz>") +
                                                               c.element + "</TFassadenSatz>");
        } catch (const XMLSerializerException& error) {
            message = error.Message();
        } catch (const EConvertError& error) {
            message = error.Message();
        }
        EXPECT_EQ(message, QString::fromUtf8(c.message));
    }

    // Texts longer than any number written still read, with either separator.
    TFassadenSatz satz;
    // Under Comma, "tRuE" reads as true and a point-separated real is still accepted. " -7 " with
    // blanks reads as -7, although " 1 2 " is refused.
    FileLikeSerializer(TNumberFormat::Comma())
        .DeSerialize(satz,
                     "<TFassadenSatz><Fassade>tRuE</Fassade><Gesamtbreite>" + longDigits +
                         ".5</Gesamtbreite><AnzahlRahmen> -7 </AnzahlRahmen></TFassadenSatz>");
    EXPECT_TRUE(satz.Fassade);
    // The expected value is std::stod of the same digits, so this checks exact equality with the
    // standard library's conversion.
    EXPECT_EQ(satz.Gesamtbreite, std::stod(longDigits.toStdString() + ".5"));
    EXPECT_EQ(satz.AnzahlRahmen, -7);
    try {
        FileLikeSerializer(TNumberFormat::Point())
            .DeSerialize(satz, "<TFassadenSatz><Gesamtbreite>" + longDigits +
                                   "x</Gesamtbreite></TFassadenSatz>");
        ADD_FAILURE() << "no error raised";
    } catch (const EConvertError& error) {
        // The whole overlong text is quoted in the message, not shortened.
        EXPECT_EQ(error.Message(), "Gesamtbreite: '" + QString::fromLatin1(longDigits) +
                                       "x' is not a valid floating point value");
    }
}

// Two empty TElement items still yield two items, so reading moves past each empty element instead
// of matching the same one again.
TEST(Deserialize, EmptyItemsDoNotLoopForever) {
    TFassadenSatz satz;
    TXmlPropertySerializer().DeSerialize(
        satz, "<TFassadenSatz><Elemente><TElement></TElement><TElement></TElement></Elemente>"
              "</TFassadenSatz>");
    EXPECT_EQ(satz.Elemente.Count(), 2);
}

TEST(Deserialize, BeforeParsingMayChangeTheText) {
    TObjektdaten daten;
    TXmlPropertySerializer serializer;
    // BeforeParsing receives the whole document as text before any tag is read and may edit it in
    // place; here "alt" occurs only inside Firma.
    serializer.BeforeParsing = [](QString& text) {
        text.replace(QStringLiteral("alt"), QStringLiteral("neu"));
    };
    serializer.DeSerialize(daten, "<TObjektdaten><Firma>alt</Firma></TObjektdaten>");
    EXPECT_EQ(daten.Firma, QStringLiteral("neu"));
}

TEST(Deserialize, UnwrappedCollectionsRoundTrip) {
    TWERSystem catalogue;
    TWERManufacturer& maker = catalogue.Manufacturers.Add();
    maker.Name = QStringLiteral("M");
    maker.Systems.Add().Name = QStringLiteral("S1");
    maker.Systems.Add().Name = QStringLiteral("S2");
    TXmlPropertySerializer serializer;
    // With WrapCollections off, items are written without the collection's own Systems element
    // around them.
    serializer.WrapCollections = false;
    const QByteArray text = serializer.Serialize(catalogue);
    EXPECT_FALSE(text.contains("<Systems>"));
    EXPECT_TRUE(text.contains("<TWERWindowSystem>"));
}

// The cases pin the escaping rule. '<' becomes "&lt;", and '>' is never touched. '&' becomes
// "&amp;" only where it begins a complete "&amp;", "&lt;" or "&gt;" that reading would decode. A
// bare "&", "x&gt" without its semicolon and "&am" stay as typed, and "&<" becomes "&&lt;".
TEST(Serializer, EscapingTouchesOnlyWhatReadingWouldChange) {
    struct Case {
        const char* typed;
        const char* written;
    };
    const Case cases[] = {
        {"Müller & Söhne", "Müller & Söhne"},
        {"a<b", "a&lt;b"},
        {"a>b", "a>b"},
        {"&amp;", "&amp;amp;"},
        {"&lt;x&gt;", "&amp;lt;x&amp;gt;"},
        {"&&lt;", "&&amp;lt;"},
        {"</Firma>", "&lt;/Firma>"},
        {"&", "&"},
        {"x&gt", "x&gt"},
        {"&am", "&am"},
        {"&<", "&&lt;"},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.typed);
        TFassadenSatz satz;
        satz.Objektdaten.Firma = typed;
        satz.Objektdaten.Nutzer = QStringLiteral("danach");
        TXmlPropertySerializer serializer = FileLikeSerializer(TNumberFormat::Point());
        const QByteArray text = serializer.Serialize(satz);
        // Prints the written text on failure.
        EXPECT_TRUE(text.contains("<Firma>" + QByteArray(c.written) + "</Firma>")) << text.data();
        TFassadenSatz loaded;
        serializer.DeSerialize(loaded, text);
        EXPECT_EQ(loaded.Objektdaten.Firma, typed);
        EXPECT_EQ(loaded.Objektdaten.Nutzer, QStringLiteral("danach"));
    }
}

// Builds count copies of piece; the hostile cases use it for texts with 50000 or
// MaxCollectionItems repeats.
QByteArray Repeated(const QByteArray& piece, int count) {
    return piece.repeated(count);
}

// Texts of about 1 MB that once took many seconds each: every search ran to
// the end of the text, and every item reread the rest of the one before.
TEST(Deserialize, HostileNestingAndRepetitionReadInLinearTime) {
    constexpr int Count = 50000;
    struct Case {
        const char* what;
        QByteArray elemente;
        int items; // -1: refused as damaged
    };
    // 50000 empty Elemente collections add no items. 50000 nested TElement openings are refused as
    // damaged. TElement tags inside a Bildname text do not start items, so only one item results.
    const Case cases[] = {
        {"empty collections", Repeated("<Elemente></Elemente>", Count), 0},
        {"nested items",
         "<Elemente>" + Repeated("<TElement>", Count) + Repeated("</TElement>", Count) +
             "</Elemente>",
         -1},
        {"item tags inside a text",
         "<Elemente><TElement>" + Repeated("<Bildname>x<TElement>", Count) +
             "</Bildname></TElement></Elemente>",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A Fassade before and a Fenstertyp after the hostile part check that reading resumes at
        // the right place.
        const QByteArray text = "<TFassadenSatz><Fassade>True</Fassade>" + c.elemente +
                                "<Fenstertyp>7</Fenstertyp></TFassadenSatz>";
        TFassadenSatz satz;
        if (c.items < 0) {
            EXPECT_THROW(FileLikeSerializer(TNumberFormat::Point()).DeSerialize(satz, text),
                         EJvgXMLDamagedItemException);
            continue;
        }
        FileLikeSerializer(TNumberFormat::Point()).DeSerialize(satz, text);
        EXPECT_TRUE(satz.Fassade);
        EXPECT_EQ(satz.Elemente.Count(), c.items);
        EXPECT_EQ(satz.Fenstertyp, 7);
    }
}

// The message names the limit as 100000. One manufacturer plus 100000 systems makes 100001 items,
// so the text is refused at a TWERWindowSystem with EJvgXMLTooManyItemsException rather than
// wrapped as a damaged manufacturer.
TEST(Deserialize, TooManyCollectionItemsAreRefusedWithTheLimitNamed) {
    // The limit holds for all collections of a document together, and an
    // inner collection's refusal is not swallowed by its item.
    const QByteArray text = "<TWERSystem><Manufacturers><TWERManufacturer><Systems>" +
                            Repeated("<TWERWindowSystem></TWERWindowSystem>", MaxCollectionItems) +
                            "</Systems></TWERManufacturer></Manufacturers></TWERSystem>";
    TWERSystem catalogue;
    try {
        TXmlPropertySerializer().DeSerialize(catalogue, text);
        FAIL() << "no error";
    } catch (const EJvgXMLTooManyItemsException& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("XMLSerializerException\r\n\r\nToo many "
                                                  "collection items: more than 100000, at "
                                                  "<TWERWindowSystem>"));
    }
    // The manufacturer counts as one item, so one item fewer fits.
    TWERSystem fitting;
    const qsizetype oneSystem = QByteArray("<TWERWindowSystem></TWERWindowSystem>").size();
    QByteArray shorter = text;
    // Removes the first system's bytes, leaving 1 + 99999 = 100000 items, exactly the limit.
    shorter.remove(text.indexOf("<TWERWindowSystem>"), oneSystem);
    TXmlPropertySerializer().DeSerialize(fitting, shorter);
    EXPECT_EQ(fitting.Manufacturers.GetItem(0).Systems.Count(), MaxCollectionItems - 1);
}

TEST(Deserialize, CommentsInstructionsSelfClosingTagsAndAttributesAreSkipped) {
    // Self-closing and attributed unknown tags, comments (one of them hiding a Nutzer element), a
    // processing instruction and a DOCTYPE. Each is inserted at the root, inside Objektdaten,
    // inside the collection and inside its item.
    const char* const oddTags[] = {
        "<Neu/>",
        "<Neu />",
        "<Neu attr=\"1\">x</Neu>",
        "<Neu attr=\"1\"/>",
        "<Neu a=\"1\"><Nutzer>falsch</Nutzer></Neu>",
        "<!-- note -->",
        "<!-- <Nutzer>falsch</Nutzer> -->",
        "<?pi data?>",
        "<!DOCTYPE x>",
    };
    for (const char* odd : oddTags) {
        SCOPED_TRACE(odd);
        TFassadenSatz satz;
        const QByteArray text = QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n"
                                           "<TFassadenSatz>\r\n\t<Fassade>True</Fassade>") +
                                odd + "<Objektdaten>" + odd + "<Firma>A</Firma>" + odd +
                                "<Nutzer>B</Nutzer></Objektdaten>" + odd + "<Elemente>" + odd +
                                "<TElement>" + odd +
                                "<Bildname>C</Bildname></TElement></Elemente>\r\n\t" + odd +
                                "<Fenstertyp>7</Fenstertyp>\r\n</TFassadenSatz>";
        // IgnoreUnknownTags is on here, so the unknown Neu elements are skipped rather than
        // refused.
        FileLikeSerializer(TNumberFormat::Point()).DeSerialize(satz, text);
        EXPECT_TRUE(satz.Fassade);
        EXPECT_EQ(satz.Objektdaten.Firma, QStringLiteral("A"));
        EXPECT_EQ(satz.Objektdaten.Nutzer, QStringLiteral("B"));
        ASSERT_EQ(satz.Elemente.Count(), 1);
        EXPECT_EQ(satz.Elemente.GetItem(0).Bildname, QStringLiteral("C"));
        EXPECT_EQ(satz.Fenstertyp, 7);
    }
}

// A known tag with attributes still matches, and a self-closing known tag reads as an empty value,
// clearing "vorher".
TEST(Deserialize, KnownNamesAreMatchedWithAttributesAndWhenSelfClosing) {
    TObjektdaten daten;
    daten.Nutzer = QStringLiteral("vorher");
    TXmlPropertySerializer().DeSerialize(
        daten, "<TObjektdaten><Firma lang=\"de\">A</Firma><Nutzer/></TObjektdaten>");
    EXPECT_EQ(daten.Firma, QStringLiteral("A"));
    EXPECT_TRUE(daten.Nutzer.isEmpty());
}

// Without IgnoreUnknownTags, an unknown self-closing or attributed tag raises
// EJvgXMLUnknownPropertyException naming just the tag name, and Firma, read before it, stays.
TEST(Deserialize, OddTagsWithUnknownNamesAreStillErrorsUnlessIgnored) {
    for (const char* odd : {"<Neu/>", "<Neu attr=\"1\">x</Neu>"}) {
        SCOPED_TRACE(odd);
        TObjektdaten daten;
        try {
            TXmlPropertySerializer().DeSerialize(
                daten, QByteArray("<TObjektdaten><Firma>A</Firma>") + odd + "</TObjektdaten>");
            FAIL() << "no error";
        } catch (const EJvgXMLUnknownPropertyException& error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("XMLSerializerException\r\n\r\nUnknown property: Neu"));
        }
        EXPECT_EQ(daten.Firma, QStringLiteral("A"));
    }
    // A comment that never ends hides the rest of its object.
    TObjektdaten daten;
    // The unterminated comment covers the root's closing tag, so EJvgXMLCloseTagNotFoundException
    // results.
    EXPECT_THROW(TXmlPropertySerializer().DeSerialize(
                     daten, "<TObjektdaten><!-- <Firma>A</Firma></TObjektdaten> -->"),
                 EJvgXMLCloseTagNotFoundException);
}

// Each object becomes an ELEMENT whose model lists its property names joined by '|', and a
// collection becomes "(|Item*)". Leaf properties become #PCDATA, and a leaf name such as Name or
// UfValue is declared only once. An empty TWERSystem yields just two declarations.
TEST(GenerateDTD, DescribesEveryElementOnce) {
    const QString dtd = QString::fromUtf8(TXmlPropertySerializer().GenerateDTD(TWERSystem()));
    EXPECT_EQ(dtd, QStringLiteral("<!ELEMENT TWERSystem (Manufacturers)>\r\n"
                                  "<!ELEMENT Manufacturers (|TWERManufacturer*)>\r\n"));
    const QString record = QString::fromUtf8(TXmlPropertySerializer().GenerateDTD(TFassadenSatz()));
    EXPECT_TRUE(
        record.startsWith(QStringLiteral("<!ELEMENT TFassadenSatz (Fassade|RahmenManuell|")));
    EXPECT_TRUE(record.contains(QStringLiteral("<!ELEMENT Elemente (|TElement*)>\r\n")));
    EXPECT_TRUE(record.contains(QStringLiteral(
        "<!ELEMENT WindowSystem (Name|Material|Hersteller|FixedJamb|FixedHead|FixedSill|SashJamb|"
        "SashHead|SashSill|Mullion)>\r\n")));
    EXPECT_EQ(record.count(QStringLiteral("<!ELEMENT Name (#PCDATA)>")), 1);
    EXPECT_EQ(record.count(QStringLiteral("<!ELEMENT UfValue (#PCDATA)>")), 1);
}

} // namespace
} // namespace vitrano
