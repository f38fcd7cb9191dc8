#pragma once

#include <QString>

#include <stdexcept>

namespace zx {

// An error of the framework core whose message is fit to show to the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }

    const QString& message() const { return message_; }

private:
    QString message_;
};

// A text that should have been a number, a date or an encoded value and is not.
class ConversionError : public Error {
public:
    using Error::Error;
};

// An XML document that cannot be read, parsed or written.
class XmlError : public Error {
public:
    using Error::Error;
};

// Picture data that is neither a bitmap nor a readable JPEG image.
class ImageError : public Error {
public:
    using Error::Error;
};

} // namespace zx
