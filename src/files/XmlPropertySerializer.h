#pragma once

// Writes any persistent class as XML-like text and reads it back, driven only
// by the class's published properties. The reader is a forward scanner that
// looks for literal tags, not a general XML parser: files are read the way
// they are written. Every search stays inside the element that encloses it, so
// reading costs time in proportion to the text times the nesting depth of the
// classes, whatever the text holds.

#include "core/Published.h"
#include "files/NumberFormat.h"
#include "files/SerializerErrors.h"

#include <QByteArray>
#include <QIODevice>
#include <QSet>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>
#include <string_view>

namespace vitrano {

// At most this many collection items are read from one document, all
// collections together; one more raises EJvgXMLTooManyItemsException. Each item
// costs a few kilobytes, so this bounds the memory a hostile file can claim.
inline constexpr int MaxCollectionItems = 100000;

class TXmlPropertySerializer {
public:
    // Writing: a line break and one tab per level before every property tag.
    bool GenerateFormattedXML = true;
    // Writing: simple properties with empty text are left out.
    bool ExcludeEmptyValues = false;
    // Writing: integer and enumeration properties whose text equals the decimal
    // text of their declared default are left out.
    bool ExcludeDefaultValues = false;
    // "<" and ">" in simple values become "&lt;" and "&gt;", and back on reading.
    bool ReplaceReservedSymbols = false;
    // Writing: "<" in simple values becomes "&lt;", and "&" becomes "&amp;" where
    // it starts "&amp;", "&lt;" or "&gt;"; everything else, a lone "&" and ">"
    // included, is written verbatim. Reading turns those three sequences back
    // in one pass from the left, so that every text survives a save and a load.
    bool EscapeMarkup = false;
    // Reading: a missing opening tag of an object is an error (else skipped).
    bool StrongConformity = true;
    // Reading: tags that name no published property are skipped (else an error).
    // Comments and processing instructions are always skipped; a tag is matched
    // by its name up to the first blank, and "<Name/>" is an empty element.
    bool IgnoreUnknownTags = false;
    // Collection items are written inside an element named after the property.
    bool WrapCollections = true;
    // Supplies the header text; DefaultXMLHeader is used when it gives none.
    std::function<QString()> OnGetXMLHeader;
    // Receives the decoded text before reading and may change it.
    std::function<void(QString& text)> BeforeParsing;
    QString DefaultXMLHeader;
    // Decimal separator of real values written; reading accepts both "," and ".".
    TNumberFormat NumberFormat = TNumberFormat::Current();

    template <PublishedClass C>
    QByteArray Serialize(const C& object) const;
    template <PublishedClass C>
    void Serialize(const C& object, QIODevice& stream) const {
        stream.write(Serialize(object));
    }

    // Reads into the existing object; collections get items appended. Raises
    // the serializer's errors or EConvertError; values read before stay.
    template <PublishedClass C>
    void DeSerialize(C& object, const QByteArray& data);
    template <PublishedClass C>
    void DeSerialize(C& object, QIODevice& stream) {
        DeSerialize(object, stream.readAll());
    }

    // A document type definition for the object's class.
    template <PublishedClass C>
    QByteArray GenerateDTD(const C& object) const;

private:
    // The UTF-8 bytes of the document, written in place: no text is built
    // and freed on the way.
    struct Output {
        QByteArray bytes;
        bool formatted = true;

        // A line break and one tab per level, where the output is formatted.
        void Line(int level) {
            if (formatted) {
                bytes.append("\r\n", 2);
                bytes.append(level, '\t');
            }
        }
        // Names are Latin-1.
        void Name(std::string_view name);
        void Text(QStringView text);
        void OpenTag(std::string_view name) {
            bytes.append('<');
            Name(name);
            bytes.append('>');
        }
        void CloseTag(std::string_view name) {
            bytes.append("</", 2);
            Name(name);
            bytes.append('>');
        }
        // Room for at most `most` more bytes, to be written at the pointer
        // returned and ended with Trim.
        char* Extend(qsizetype most);
        void Trim(const char* end) { bytes.resize(end - bytes.constData()); }
    };

    // An element inside an object's body, found from its opening tag.
    struct ElementSpan {
        QStringView name;      // up to the first blank; empty for comments and the like
        qsizetype tagStart;    // the opening "<"
        qsizetype valueBegin;  // just after the opening tag
        qsizetype valueEnd;    // the start of the closing tag
        qsizetype after;       // just after the closing tag
        bool isMarkup = false; // comment, processing instruction or declaration
    };

    QString FText;
    int FItemCount = 0;

    // Writing.
    template <PublishedClass C>
    void WriteObject(const C& object, int level, Output& out) const;
    template <class P, class Owner>
    void WriteProperty(const P& property, const Owner& object, int level, Output& out) const;
    template <class T>
    void WriteValue(const T& value, Output& out) const;
    void WriteText(QStringView text, Output& out) const;
    QString EscapedForWriting(QStringView text) const;

    // Reading. Positions index FText; "end" is the start of the enclosing
    // element's closing tag, and nothing is searched beyond it.
    template <PublishedClass C>
    void ReadRoot(C& object);
    template <PublishedClass C>
    void ReadBody(C& object, qsizetype begin, qsizetype end);
    template <PublishedClass C>
    bool ReadNamedProperty(C& object, const ElementSpan& element, qsizetype end);
    template <class P, class Owner>
    void ReadProperty(const P& property, Owner& object, const ElementSpan& element, qsizetype end);
    template <PublishedCollection C>
    void ReadItems(C& collection, std::string_view name, qsizetype begin, qsizetype end);
    template <class T>
    T ValueFromText(QStringView text) const;
    QString UnescapedForReading(QStringView text) const;
    ElementSpan ElementAt(qsizetype tagStart, qsizetype end) const;
    ElementSpan MarkupAt(qsizetype tagStart, QStringView terminator, qsizetype end) const;
    qsizetype Find(QStringView needle, qsizetype from, qsizetype end) const;
    qsizetype SkipControlCharacters(qsizetype position, qsizetype end) const;
    void CountItem(QStringView itemTag);

    // Document type definition.
    template <PublishedClass C>
    void DescribeClass(const QString& name, QSet<QString>& written, QString& out) const;
};

// ---------------------------------------------------------------- writing

template <PublishedClass C>
QByteArray TXmlPropertySerializer::Serialize(const C& object) const {
    Output out;
    out.formatted = GenerateFormattedXML;
    out.bytes.reserve(64 * 1024);
    QString header = OnGetXMLHeader ? OnGetXMLHeader() : QString();
    if (header.isEmpty()) {
        header = DefaultXMLHeader;
    }
    out.Text(header);
    out.Line(0);
    out.OpenTag(C::ClassName);
    WriteObject(object, 1, out);
    out.Line(0);
    out.CloseTag(C::ClassName);
    return out.bytes;
}

template <PublishedClass C>
void TXmlPropertySerializer::WriteObject(const C& object, int level, Output& out) const {
    ForEachPublished<C>([&](const auto& property) {
        if (property.stored) {
            WriteProperty(property, object, level, out);
        }
    });
}

template <class P, class Owner>
void TXmlPropertySerializer::WriteProperty(const P& property, const Owner& object, int level,
                                           Output& out) const {
    using T = typename P::ValueType;
    if constexpr (P::Kind == PropertyKind::Collection) {
        const T& collection = property.Get(object);
        const int itemLevel = WrapCollections ? level + 1 : level;
        if (WrapCollections) {
            out.Line(level);
            out.OpenTag(property.name);
        }
        WriteObject(collection, itemLevel, out);
        for (int i = 0; i < collection.Count(); ++i) {
            out.Line(itemLevel);
            out.OpenTag(T::ItemType::ClassName);
            WriteObject(collection.GetItem(i), itemLevel + 1, out);
            out.Line(itemLevel);
            out.CloseTag(T::ItemType::ClassName);
        }
        if (WrapCollections) {
            out.Line(level);
            out.CloseTag(property.name);
        }
    } else if constexpr (P::Kind == PropertyKind::Object) {
        out.Line(level);
        out.OpenTag(property.name);
        WriteObject(property.Get(object), level + 1, out);
        out.Line(level);
        out.CloseTag(property.name);
    } else {
        const T& value = property.Get(object);
        if constexpr (P::Kind == PropertyKind::String) {
            if (ExcludeEmptyValues && value.isEmpty()) {
                return;
            }
        }
        if constexpr (P::Kind == PropertyKind::Integer) {
            // Compared with the declared default as the decimal text of both,
            // as the format always did: Booleans ("True"/"False") are
            // therefore never left out.
            if (ExcludeDefaultValues && value == property.declaredDefault) {
                return;
            }
        }
        out.Line(level);
        out.OpenTag(property.name);
        WriteValue(value, out);
        out.CloseTag(property.name);
    }
}

template <class T>
void TXmlPropertySerializer::WriteValue(const T& value, Output& out) const {
    if constexpr (std::is_same_v<T, bool>) {
        out.bytes.append(value ? QByteArrayView("True") : QByteArrayView("False"));
    } else if constexpr (std::is_same_v<T, int>) {
        char digits[16];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        out.bytes.append(digits, result.ptr - digits);
    } else if constexpr (std::is_same_v<T, double>) {
        char16_t text[FloatTextCapacity];
        const qsizetype length = FloatToChars(value, NumberFormat.DecimalSeparator, text);
        WriteText(QStringView(text, length), out);
    } else {
        WriteText(value, out);
    }
}

// ---------------------------------------------------------------- reading

template <PublishedClass C>
void TXmlPropertySerializer::DeSerialize(C& object, const QByteArray& data) {
    FText = QString::fromUtf8(data);
    if (BeforeParsing) {
        BeforeParsing(FText);
    }
    FItemCount = 0;
    ReadRoot(object);
}

template <class C>
QString ClassTagOf() {
    return QString::fromLatin1(C::ClassName.data(), C::ClassName.size());
}

template <PublishedClass C>
void TXmlPropertySerializer::ReadRoot(C& object) {
    QString tag = ClassTagOf<C>();
    if constexpr (PublishedCollection<C>) {
        if (!WrapCollections) {
            tag = ClassTagOf<typename C::ItemType>();
        }
    }
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype openPos = Find(open, 0, FText.size());
    if (openPos < 0) {
        if (StrongConformity) {
            Raise<EJvgXMLOpenTagNotFoundException>(
                QStringLiteral("Open tag not found: <%1>").arg(tag));
        }
        return;
    }
    const qsizetype bodyBegin = openPos + open.size();
    const qsizetype closePos =
        Find(QStringLiteral("</") + tag + QLatin1Char('>'), bodyBegin, FText.size());
    if (closePos < 0) {
        Raise<EJvgXMLCloseTagNotFoundException>(
            QStringLiteral("Close tag not found: </%1>").arg(tag));
    }
    ReadBody(object, bodyBegin, closePos);
}

template <PublishedClass C>
void TXmlPropertySerializer::ReadBody(C& object, qsizetype begin, qsizetype end) {
    qsizetype cursor = SkipControlCharacters(begin, end);
    while (cursor < end) {
        const qsizetype tagStart = Find(u"<", cursor, end);
        if (tagStart < 0) {
            break;
        }
        const ElementSpan element = ElementAt(tagStart, end);
        if (!element.isMarkup && !ReadNamedProperty(object, element, end) && !IgnoreUnknownTags) {
            Raise<EJvgXMLUnknownPropertyException>(
                QStringLiteral("Unknown property: %1").arg(element.name));
        }
        cursor = SkipControlCharacters(element.after, end);
    }
}

// The published properties of C, built once.
template <PublishedClass C>
inline constexpr auto PublishedProperties = C::Published();

// Whether an element name is the Latin-1 property name.
inline bool IsNamed(QStringView name, std::string_view wanted) {
    if (name.size() != std::ssize(wanted)) {
        return false;
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].unicode() != static_cast<unsigned char>(wanted[static_cast<std::size_t>(i)])) {
            return false;
        }
    }
    return true;
}

template <PublishedClass C>
bool TXmlPropertySerializer::ReadNamedProperty(C& object, const ElementSpan& element,
                                               qsizetype end) {
    // The first property in declaration order whose name matches is read.
    const auto tryName = [&](bool plural) {
        return std::apply(
            [&](const auto&... property) {
                const auto matches = [&](const auto& candidate) {
                    std::string_view wanted = candidate.name;
                    if (plural) {
                        if (!wanted.ends_with('s')) {
                            return false;
                        }
                        wanted.remove_suffix(1);
                    }
                    if (!IsNamed(element.name, wanted)) {
                        return false;
                    }
                    ReadProperty(candidate, object, element, end);
                    return true;
                };
                return (matches(property) || ...);
            },
            PublishedProperties<C>);
    };
    return tryName(false) || (!WrapCollections && tryName(true));
}

template <class P, class Owner>
void TXmlPropertySerializer::ReadProperty(const P& property, Owner& object,
                                          const ElementSpan& element, qsizetype end) {
    using T = typename P::ValueType;
    // A value that does not convert is reported with the path of properties leading to it.
    const auto named = [&property](const EConvertError& error, QLatin1StringView separator) {
        return EConvertError(QString::fromLatin1(property.name.data(), property.name.size()) +
                             separator + error.Message());
    };
    if constexpr (P::Kind == PropertyKind::Collection) {
        if (WrapCollections) {
            ReadItems(property.Member(object), property.name, element.valueBegin, element.valueEnd);
        } else {
            ReadItems(property.Member(object), property.name, element.tagStart, end);
        }
    } else if constexpr (P::Kind == PropertyKind::Object) {
        try {
            ReadBody(property.Member(object), element.valueBegin, element.valueEnd);
        } catch (const EConvertError& error) {
            throw named(error, QLatin1StringView("/"));
        }
    } else {
        const QStringView value =
            QStringView(FText).sliced(element.valueBegin, element.valueEnd - element.valueBegin);
        try {
            if constexpr (P::Kind == PropertyKind::String) {
                property.Set(object, UnescapedForReading(value));
            } else if (value.contains(u'&')) {
                property.Set(object, ValueFromText<T>(UnescapedForReading(value)));
            } else {
                // Without "&" there is nothing to unescape.
                property.Set(object, ValueFromText<T>(value));
            }
        } catch (const EConvertError& error) {
            throw named(error, QLatin1StringView(": "));
        }
    }
}

template <PublishedCollection C>
void TXmlPropertySerializer::ReadItems(C& collection, std::string_view name, qsizetype begin,
                                       qsizetype end) {
    const QString itemTag = ClassTagOf<typename C::ItemType>();
    const QString open = QLatin1Char('<') + itemTag + QLatin1Char('>');
    const QString close = QStringLiteral("</") + itemTag + QLatin1Char('>');
    // Each item is searched after the end of the one before, so that items
    // never overlap, even where a text holds an item tag.
    qsizetype scan = begin;
    for (int nummer = 1;; ++nummer) {
        const qsizetype openPos = Find(open, scan, end);
        if (openPos < 0) {
            return;
        }
        const qsizetype bodyBegin = openPos + open.size();
        const qsizetype closePos = Find(close, bodyBegin, end);
        if (closePos < 0) {
            return;
        }
        CountItem(itemTag);
        auto& item = collection.Add();
        // A damaged item refuses the whole document: reading on without it would make a
        // smaller project that looks whole.
        const auto damaged = [&](const QString& why) {
            Raise<EJvgXMLDamagedItemException>(
                QStringLiteral("%1 No. %2 in %3 is damaged: %4")
                    .arg(itemTag)
                    .arg(nummer)
                    .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                         WithoutSerializerHeading(why)));
        };
        try {
            ReadBody(item, bodyBegin, closePos);
        } catch (const EJvgXMLTooManyItemsException&) {
            throw;
        } catch (const XMLSerializerException& error) {
            damaged(error.Message());
        } catch (const EConvertError& error) {
            damaged(error.Message());
        }
        scan = closePos + close.size();
    }
}

template <class T>
T TXmlPropertySerializer::ValueFromText(QStringView text) const {
    if constexpr (std::is_same_v<T, bool>) {
        return TextToBool(text);
    } else if constexpr (std::is_same_v<T, int>) {
        return TextToInt(text);
    } else if constexpr (std::is_same_v<T, double>) {
        // Files written under either number format read correctly.
        const char16_t from = NumberFormat.DecimalSeparator == QLatin1Char(',') ? u'.' : u',';
        const char16_t to = NumberFormat.DecimalSeparator.unicode();
        QVarLengthArray<char16_t, 64> normalised(text.size());
        std::replace_copy(text.utf16(), text.utf16() + text.size(), normalised.begin(), from, to);
        return TextToFloat(QStringView(normalised.data(), normalised.size()), NumberFormat);
    } else {
        return text.toString();
    }
}

// ---------------------------------------------------------------- DTD

template <PublishedClass C>
QByteArray TXmlPropertySerializer::GenerateDTD(const C&) const {
    QSet<QString> written;
    QString out;
    DescribeClass<C>(QString::fromLatin1(C::ClassName.data(), C::ClassName.size()), written, out);
    return out.toUtf8();
}

template <PublishedClass C>
void TXmlPropertySerializer::DescribeClass(const QString& name, QSet<QString>& written,
                                           QString& out) const {
    if (written.contains(name)) {
        return;
    }
    written.insert(name);
    QStringList names;
    ForEachPublished<C>([&names](const auto& property) {
        names << QString::fromLatin1(property.name.data(), property.name.size());
    });
    QString content = names.join(QLatin1Char('|'));
    if constexpr (PublishedCollection<C>) {
        const auto& itemName = C::ItemType::ClassName;
        content += QLatin1Char('|') + QString::fromLatin1(itemName.data(), itemName.size()) +
                   QLatin1Char('*');
    }
    if (content.isEmpty()) {
        content = QStringLiteral("#PCDATA");
    }
    out += QStringLiteral("<!ELEMENT ") + name + QStringLiteral(" (") + content +
           QStringLiteral(")>\r\n");
    ForEachPublished<C>([&](const auto& property) {
        using P = std::decay_t<decltype(property)>;
        const QString propertyName =
            QString::fromLatin1(property.name.data(), property.name.size());
        if constexpr (P::Kind == PropertyKind::Object || P::Kind == PropertyKind::Collection) {
            DescribeClass<typename P::ValueType>(propertyName, written, out);
        } else if (!written.contains(propertyName)) {
            written.insert(propertyName);
            out += QStringLiteral("<!ELEMENT ") + propertyName + QStringLiteral(" (#PCDATA)>\r\n");
        }
    });
}

} // namespace vitrano
