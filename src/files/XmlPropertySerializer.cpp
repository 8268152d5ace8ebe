/*
 * Implements the serializer's non-template parts: writing names and texts as UTF-8 into the
 * growing Output buffer, escaping and unescaping simple values, and the scanning steps the
 * templated reader applies to FText. ElementAt finds one element's extent from its '<', MarkupAt
 * steps over comments, processing instructions and declarations, and Find keeps each search inside
 * the enclosing element. CountItem bounds the items read, counting in FItemCount, which
 * DeSerialize resets for each document.
 */
#include "files/XmlPropertySerializer.h"

#include <QVarLengthArray>
#include <algorithm>
#include <iterator>

namespace vitrano {

namespace {

// The sequences the reader turns back into "&", "<" and ">".
constexpr QStringView EscapeSequences[] = {u"&amp;", u"&lt;", u"&gt;"};
// Index i here is the character that EscapeSequences[i] stands for.
constexpr QChar EscapedCharacters[] = {u'&', u'<', u'>'};

// Which of the sequences the text starts with, or -1.
qsizetype EscapeSequenceAt(QStringView rest) {
    // The three sequences differ right after '&', so at most one matches.
    for (qsizetype i = 0; i < std::ssize(EscapeSequences); ++i) {
        if (rest.startsWith(EscapeSequences[i])) {
            return i;
        }
    }
    return -1;
}

// Control characters count as blanks too.
bool IsBlank(QChar character) {
    return character.unicode() <= u' ';
}

} // namespace

// Grows to at least twice the capacity so that many small appends stay cheap, then sizes the array
// for the worst case; Trim cuts it back. E.g. size 90, capacity 100, most 20: reserve(max(200,
// 110)) = 200 and size becomes 110.
char* TXmlPropertySerializer::Output::Extend(qsizetype most) {
    const qsizetype size = bytes.size();
    if (bytes.capacity() - size < most) {
        bytes.reserve(std::max(2 * bytes.capacity(), size + most));
    }
    bytes.resize(size + most);
    return bytes.data() + size;
}

void TXmlPropertySerializer::Output::Name(std::string_view name) {
    // A Latin-1 byte becomes one UTF-8 byte below 0x80 and two above, so twice the length always
    // suffices: 0xE9 is written as 0xC3 0xA9.
    char* out = Extend(2 * std::ssize(name));
    for (const char byte : name) {
        const auto character = static_cast<unsigned char>(byte);
        if (character < 0x80) {
            *out++ = byte;
        } else {
            *out++ = static_cast<char>(0xC0 | (character >> 6));
            *out++ = static_cast<char>(0x80 | (character & 0x3F));
        }
    }
    Trim(out);
}

// UTF-8 as QString::toUtf8 writes it: a surrogate without its partner
// becomes '?'.
namespace {

// Characters XML 1.0 does not allow in a document, not even as references: the C0 controls but
// tab, line feed and carriage return, and the two non-characters U+FFFE and U+FFFF.
bool IsForbiddenInXml(char16_t unit) {
    return (unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r') || unit == 0xFFFE ||
           unit == 0xFFFF;
}

} // namespace

void TXmlPropertySerializer::Output::Text(QStringView text) {
    // A code unit gives at most three bytes, a surrogate pair four.
    char* out = Extend(3 * text.size());
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = units[i];
        // Such characters are simply missing from the text when it is read back.
        if (IsForbiddenInXml(unit)) {
            continue; // no XML reader would take the file
        }
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
        } else if (unit < 0x800) {
            *out++ = static_cast<char>(0xC0 | (unit >> 6));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (!QChar::isSurrogate(unit)) {
            *out++ = static_cast<char>(0xE0 | (unit >> 12));
            *out++ = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (unit & 0x3F));
        } else if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                   QChar::isLowSurrogate(units[i + 1])) {
            // A high surrogate followed by a low one is one code point of four bytes, and i skips
            // the low half; any other surrogate falls to '?'.
            const char32_t code = QChar::surrogateToUcs4(unit, units[i + 1]);
            ++i;
            *out++ = static_cast<char>(0xF0 | (code >> 18));
            *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = '?';
        }
    }
    Trim(out);
}

// EscapedForWriting, which copies, is called only when the text holds a character it may change;
// most texts go straight from their view into the output.
void TXmlPropertySerializer::WriteText(QStringView text, Output& out) const {
    const bool escaped =
        EscapeMarkup ? text.contains(u'<') || text.contains(u'&')
                     : ReplaceReservedSymbols && (text.contains(u'<') || text.contains(u'>'));
    if (escaped) {
        out.Text(EscapedForWriting(text));
    } else {
        out.Text(text);
    }
}

// Under EscapeMarkup, "a<b" becomes "a&lt;b" and "x&lt;" becomes "x&amp;lt;", which
// UnescapedForReading turns back into "x&lt;"; "A & B" and ">" stay as they are.
QString TXmlPropertySerializer::EscapedForWriting(QStringView text) const {
    if (EscapeMarkup) {
        // Only what would break reading or change on unescaping is touched, so
        // that ordinary texts such as "Müller & Söhne" are written verbatim.
        QString escaped;
        escaped.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'<') {
                escaped += u"&lt;";
            } else if (text[i] == u'&' && EscapeSequenceAt(text.sliced(i)) >= 0) {
                escaped += u"&amp;";
            } else {
                escaped += text[i];
            }
        }
        return escaped;
    }
    QString escaped = text.toString();
    if (ReplaceReservedSymbols) {
        escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    }
    return escaped;
}

QString TXmlPropertySerializer::UnescapedForReading(QStringView text) const {
    if (EscapeMarkup) {
        if (!text.contains(u'&')) {
            return text.toString();
        }
        // One pass from the left, so that "&amp;lt;" gives back "&lt;".
        QString plain;
        plain.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype sequence = text[i] == u'&' ? EscapeSequenceAt(text.sliced(i)) : -1;
            if (sequence >= 0) {
                plain += EscapedCharacters[sequence];
                // Skips the rest of the sequence: for "&lt;" i advances 3 here and the loop's ++i
                // passes the ';'.
                i += EscapeSequences[sequence].size() - 1;
            } else {
                plain += text[i];
            }
        }
        return plain;
    }
    QString plain = text.toString();
    if (ReplaceReservedSymbols) {
        plain.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        plain.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    }
    return plain;
}

// Tags other than markup run to the next '>'; a trailing '/' makes the element self-closing with
// an empty value, and the name runs to the first blank, so '<Width unit="mm">' is read as Width
// and closed by "</Width>". The closing tag is searched after the opening one but not past end;
// missing, it raises EJvgXMLCloseTagNotFoundException.
TXmlPropertySerializer::ElementSpan TXmlPropertySerializer::ElementAt(qsizetype tagStart,
                                                                      qsizetype end) const {
    const QStringView rest = QStringView(FText).sliced(tagStart);
    if (rest.startsWith(u"<!--")) {
        return MarkupAt(tagStart, u"-->", end);
    }
    if (rest.startsWith(u"<?")) {
        return MarkupAt(tagStart, u"?>", end);
    }
    if (rest.startsWith(u"<!")) {
        return MarkupAt(tagStart, u">", end);
    }
    // The '>' of the enclosing closing tag ends the search at the latest.
    qsizetype tagEnd = FText.indexOf(QLatin1Char('>'), tagStart + 1);
    if (tagEnd < 0) {
        // Unless the tag is self-closing, the close-tag search then starts past end and fails.
        tagEnd = FText.size();
    }
    QStringView inside = QStringView(FText).sliced(tagStart + 1, tagEnd - tagStart - 1);
    const bool selfClosing = inside.endsWith(u'/');
    if (selfClosing) {
        inside.chop(1);
    }
    qsizetype nameLength = 0;
    while (nameLength < inside.size() && !IsBlank(inside[nameLength])) {
        ++nameLength;
    }
    ElementSpan element{inside.first(nameLength), tagStart, tagEnd + 1, tagEnd + 1, tagEnd + 1};
    if (selfClosing) {
        return element;
    }
    QVarLengthArray<char16_t, 64> closeTag;
    closeTag.append(u"</", 2);
    closeTag.append(element.name.utf16(), element.name.size());
    closeTag.append(u'>');
    const QStringView close(closeTag.data(), closeTag.size());
    element.valueEnd = Find(close, element.valueBegin, end);
    if (element.valueEnd < 0) {
        Raise<EJvgXMLCloseTagNotFoundException>(
            QStringLiteral("Close tag not found: %1").arg(close));
    }
    element.after = element.valueEnd + close.size();
    return element;
}

// The terminator is searched from two characters in, past "<!" or "<?", and must start before end;
// the result has an empty name and isMarkup set, so ReadBody steps over it.
TXmlPropertySerializer::ElementSpan
TXmlPropertySerializer::MarkupAt(qsizetype tagStart, QStringView terminator, qsizetype end) const {
    const qsizetype terminatorAt = Find(terminator, tagStart + 2, end);
    if (terminatorAt < 0) {
        Raise<EJvgXMLCloseTagNotFoundException>(
            QStringLiteral("Close tag not found: %1").arg(terminator));
    }
    const qsizetype after = terminatorAt + terminator.size();
    return ElementSpan{QStringView(), tagStart, after, after, after, true};
}

// Gives -1 when from is not before end. The view reaches needle.size() - 1 past end: with end 100
// and needle "</A>", a match at 99 is found and one at 100 is not.
qsizetype TXmlPropertySerializer::Find(QStringView needle, qsizetype from, qsizetype end) const {
    if (from >= end) {
        return -1;
    }
    // Only occurrences that start before the end count.
    const qsizetype searched = std::min(FText.size(), end + needle.size() - 1);
    return QStringView(FText).first(searched).indexOf(needle, from);
}

qsizetype TXmlPropertySerializer::SkipControlCharacters(qsizetype position, qsizetype end) const {
    // Everything below '"' counts as filler between tags: control
    // characters, blanks and '!'.
    while (position < end && FText[position].unicode() < 34) {
        ++position;
    }
    return position;
}

// Counts items of all collections together; the check precedes adding the item, so the 100001st
// item raises EJvgXMLTooManyItemsException before it takes any memory.
void TXmlPropertySerializer::CountItem(QStringView itemTag) {
    if (FItemCount >= MaxCollectionItems) {
        Raise<EJvgXMLTooManyItemsException>(
            QStringLiteral("Too many collection items: more than %1, at <%2>")
                .arg(MaxCollectionItems)
                .arg(itemTag));
    }
    ++FItemCount;
}

} // namespace vitrano
