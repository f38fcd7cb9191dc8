/*
 * Packs a form's named byte blocks and value lists into one byte array and back, and codes the
 * small integers inside a block; writer and reader must use the same stream version and the same
 * order of the two maps.
 */
#include "framework/forms/textgrid/FormProperties.h"

#include <QDataStream>
#include <QIODevice>

namespace textgrid {

QByteArray FormProperties::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << raw_ << lists_;
    return bytes;
}

FormProperties FormProperties::fromBytes(const QByteArray& bytes)
{
    FormProperties properties;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    in >> properties.raw_ >> properties.lists_;
    if (in.status() != QDataStream::Ok)
        return {};
    return properties;
}

void RawWriter::u16(int value)
{
    bytes_.append(char(value & 0xFF));
    bytes_.append(char((value >> 8) & 0xFF));
}

void RawWriter::u8(int value)
{
    bytes_.append(char(value & 0xFF));
}

bool RawReader::u16(int& value)
{
    if (pos_ + 2 > bytes_.size())
        return false;
    // quint8 keeps bytes above 127 from turning negative: 0x2C then 0x01 gives 44 + 256 = 300.
    value = quint8(bytes_[pos_]) | (quint8(bytes_[pos_ + 1]) << 8);
    pos_ += 2;
    return true;
}

bool RawReader::u8(int& value)
{
    if (pos_ + 1 > bytes_.size())
        return false;
    value = quint8(bytes_[pos_]);
    pos_ += 1;
    return true;
}

} // namespace textgrid
