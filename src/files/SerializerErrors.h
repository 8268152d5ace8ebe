#pragma once

#include <QString>
#include <stdexcept>

namespace vitrano {

// Errors of the XML property serializer. The message starts with
// "XMLSerializerException" and a blank line, then says what went wrong.
class XMLSerializerException : public std::runtime_error {
public:
    explicit XMLSerializerException(const QString& message)
        : std::runtime_error(message.toStdString())
        , FMessage(message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

class EJvgXMLOpenTagNotFoundException : public XMLSerializerException {
public:
    using XMLSerializerException::XMLSerializerException;
};

class EJvgXMLCloseTagNotFoundException : public XMLSerializerException {
public:
    using XMLSerializerException::XMLSerializerException;
};

class EJvgXMLUnknownPropertyException : public XMLSerializerException {
public:
    using XMLSerializerException::XMLSerializerException;
};

// A document holds more collection items than the reader accepts.
class EJvgXMLTooManyItemsException : public XMLSerializerException {
public:
    using XMLSerializerException::XMLSerializerException;
};

// An item of a collection could not be read; the message names the item and what was wrong
// with it. The whole document is refused, never just the item and those after it.
class EJvgXMLDamagedItemException : public XMLSerializerException {
public:
    using XMLSerializerException::XMLSerializerException;
};

// The text of a serializer message after its "XMLSerializerException" heading.
inline QString WithoutSerializerHeading(const QString& message) {
    const QString heading = QStringLiteral("XMLSerializerException\r\n\r\n");
    return message.startsWith(heading) ? message.mid(heading.size()) : message;
}

// Raises an exception of class E with the serializer's message layout.
template <class E>
[[noreturn]] void Raise(const QString& message) {
    throw E(QStringLiteral("XMLSerializerException\r\n\r\n") + message);
}

} // namespace vitrano
