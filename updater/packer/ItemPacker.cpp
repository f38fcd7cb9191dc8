// revision_item_packer: prepares the revision's items when the update program
// is built.
//
//   revision_item_packer script <script.sql> <out>
//       The script as the update program reads it: CP932 with CR LF line ends.
//       Fails on any character CP932 cannot hold.
//   revision_item_packer zip <file> <entry name> <out.zip>
//       A zip archive holding the file, deflated, under the entry name.

#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/StringList.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <iostream>

namespace {

int fail(const QString& message)
{
    std::cerr << "revision_item_packer: " << message.toStdString() << '\n';
    return 1;
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

int packScript(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(source));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(in.readAll());
    if (utf8.hasError())
        return fail(QStringLiteral("%1 is not UTF-8").arg(source));
    const QStringList lines = rtl::splitLines(text);
    const rtl::Cp932Bytes encoded = rtl::toCp932(rtl::joinLines(lines));
    if (!encoded.isComplete()) {
        const rtl::UnmappableCharacter& first = encoded.unmappable.front();
        return fail(QStringLiteral("%1: U+%2 cannot be written in CP932")
                        .arg(source)
                        .arg(uint(first.codePoint), 4, 16, QLatin1Char('0')));
    }
    if (!writeAll(target, encoded.bytes))
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}

int packZip(const QString& source, const QString& entryName, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(source));
    const QByteArray content = in.readAll();
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    QuaZip zip(target);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate))
        return fail(QStringLiteral("cannot create %1").arg(target));
    QuaZipFile entry(&zip);
    QuaZipNewInfo info(entryName, source);
    if (!entry.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_BEST_COMPRESSION)
        || entry.write(content) != content.size()) {
        return fail(QStringLiteral("cannot write %1 into %2").arg(entryName, target));
    }
    entry.close();
    zip.close();
    if (entry.getZipError() != ZIP_OK || zip.getZipError() != ZIP_OK)
        return fail(QStringLiteral("cannot finish %1").arg(target));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("script"))
        return packScript(arguments.at(1), arguments.at(2));
    if (arguments.size() == 4 && arguments.at(0) == QLatin1String("zip"))
        return packZip(arguments.at(1), arguments.at(2), arguments.at(3));
    return fail(QStringLiteral("usage: revision_item_packer script <in> <out> | zip <file> <entry> <out.zip>"));
}
