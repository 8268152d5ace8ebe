#include "files/XmlPropertySerializer.h"

#include <algorithm>
#include <iterator>

namespace vitrano {

namespace {

// The sequences the reader turns back into "&", "<" and ">".
constexpr QStringView EscapeSequences[] = {u"&amp;", u"&lt;", u"&gt;"};
constexpr QChar EscapedCharacters[] = {u'&', u'<', u'>'};

// Which of the sequences the text starts with, or -1.
qsizetype EscapeSequenceAt(QStringView rest) {
    for (qsizetype i = 0; i < std::ssize(EscapeSequences); ++i) {
        if (rest.startsWith(EscapeSequences[i])) {
            return i;
        }
    }
    return -1;
}

bool IsBlank(QChar character) {
    return character.unicode() <= u' ';
}

} // namespace

QString TXmlPropertySerializer::EscapedForWriting(const QString& text) const {
    if (EscapeMarkup) {
        if (!std::any_of(text.begin(), text.end(),
                         [](QChar character) { return character == u'<' || character == u'&'; })) {
            return text;
        }
        // Only what would break reading or change on unescaping is touched, so
        // that ordinary texts such as "Müller & Söhne" are written verbatim.
        QString escaped;
        escaped.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'<') {
                escaped += u"&lt;";
            } else if (text[i] == u'&' && EscapeSequenceAt(QStringView(text).sliced(i)) >= 0) {
                escaped += u"&amp;";
            } else {
                escaped += text[i];
            }
        }
        return escaped;
    }
    if (ReplaceReservedSymbols) {
        QString escaped = text;
        escaped.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
        return escaped;
    }
    return text;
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
    const QString close = QStringLiteral("</%1>").arg(element.name);
    element.valueEnd = Find(close, element.valueBegin, end);
    if (element.valueEnd < 0) {
        Raise<EJvgXMLCloseTagNotFoundException>(
            QStringLiteral("Close tag not found: %1").arg(close));
    }
    element.after = element.valueEnd + close.size();
    return element;
}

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
