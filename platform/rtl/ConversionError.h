#pragma once

#include <QString>

#include <stdexcept>

namespace rtl {

// A text that should have been a number or a date and is not. The message names the text
// and is fit to show to the person who typed it.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }

    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace rtl
