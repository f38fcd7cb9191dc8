/*
 * Reads a comma-separated master file into records, or gives one message and no records. The path
 * runs from raw bytes to lines, from a decoded line to its fields, and from fields to a record
 * through one of the two assign functions, whose field numbers must agree with the field count of
 * the matching format. Problems travel upwards as MasterFileError, gaining line, field and file
 * name on the way, until readMasterFile turns them into text. A pump runs after each line so that
 * a long file does not block pending events.
 */
#include "calc/MasterFiles.h"

#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Strings.h"
#include "platform/ui/MessagePump.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace carecalc {

namespace {

// The two-argument form of arg fills both places in one pass, so a path that itself contains "%1"
// is left as it is.
QString fileLabel(const MasterFileFormat& format, const QString& path)
{
    return QStringLiteral("%1のファイル「%2」").arg(format.title, QDir::toNativeSeparators(path));
}

// The lines of the file's bytes, split at CR LF, CR or LF. Second bytes of a
// Shift-JIS pair never take the values of CR or LF, so the split is safe
// before decoding.
QList<QByteArray> byteLines(const QByteArray& bytes)
{
    // Empty lines are kept, so that a line's index plus 1 is its number in the file. The bytes
    // "a", CR, LF, LF, "b" give three lines: "a", an empty one and "b". A line end at the very end
    // of the file adds no further line, and a last line without one is still taken.
    QList<QByteArray> lines;
    qsizetype start = 0;
    qsizetype p = 0;
    while (p < bytes.size()) {
        if (bytes[p] != '\r' && bytes[p] != '\n') {
            ++p;
            continue;
        }
        lines.append(bytes.mid(start, p - start));
        if (bytes[p] == '\r' && p + 1 < bytes.size() && bytes[p + 1] == '\n')
            ++p;
        start = ++p;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

bool isBlank(const QString& line)
{
    return line.trimmed().isEmpty();
}

// Hands one line to onLine unless it is blank or the format skips it.
void readLine(const QString& path, const MasterFileFormat& format, int lineNumber, const QByteArray& bytes,
              const std::function<void(const MasterFileLine&)>& onLine)
{
    const std::optional<QString> text = rtl::tryFromCp932(bytes);
    if (!text)
        throw MasterFileError(
            QStringLiteral("%1の %2 行目は Shift-JIS の文字として読めません。")
                .arg(fileLabel(format, path), QString::number(lineNumber)));
    if (isBlank(*text))
        return;
    // With the comma appended, "a,b" is split as "a,b," into three fields, and subtracting 1 gives
    // the true count of 2. The extra empty field stays in the list, where text() returns the same
    // empty value as it does for a number past the end.
    QStringList fields = rtl::splitCommaText(*text + QLatin1Char(','));
    const qsizetype fieldCount = fields.size() - 1; // the appended comma adds one empty field
    // The count is checked before the skip field is looked at, which keeps fields.at() in range. A
    // line that is too short is therefore an error even if it would have been skipped.
    if (fieldCount < format.fieldCount)
        throw MasterFileError(QStringLiteral("%1の %2 行目は項目が %3 個しかありません（%4 個必要です）。")
                                  .arg(fileLabel(format, path), QString::number(lineNumber),
                                       QString::number(fieldCount), QString::number(format.fieldCount)));
    if (format.skipField >= 0 && fields.at(format.skipField) == format.skipValue)
        return;
    // The conversions know only the line and the field, so the file's name is put in front here
    // before the error goes on.
    try {
        onLine(MasterFileLine(lineNumber, std::move(fields)));
    } catch (const MasterFileError& error) {
        throw MasterFileError(QStringLiteral("%1の %2").arg(fileLabel(format, path), error.message()));
    }
}

template <class Record>
MasterFileRecords<Record> readRecords(const QString& path, const MasterFileFormat& format,
                                      void (*assign)(const MasterFileLine&, Record&), const LinePump& afterLine)
{
    MasterFileRecords<Record> result;
    result.error = readMasterFile(
        path, format,
        [&](const MasterFileLine& line) {
            auto record = std::make_unique<Record>();
            assign(line, *record);
            result.records.push_back(std::move(record));
        },
        afterLine);
    if (!result.ok())
        result.records.clear();
    return result;
}

// Gives true for an empty text as well, so the caller tests the length first.
bool isAsciiDigits(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

// The text is held as UTF-8 in the standard exception, and message() converts it back, so Japanese
// text survives the round trip.
MasterFileError::MasterFileError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString MasterFileError::message() const
{
    return QString::fromStdString(what());
}

// --- Which files ---------------------------------------------------------------------------

QString masterFileSettingKey(MasterFile file)
{
    switch (file) {
    case MasterFile::PartialItems:
        return QStringLiteral("ServiceKomokuBubunMasterCSVPath");
    case MasterFile::CareServices:
        return QStringLiteral("KaigoServiceMasterCSVPath");
    }
    return {};
}

std::optional<QString> configuredMasterFile(MasterFile file)
{
    QString path;
    // Both a missing key and a name that is not an existing file give nullopt, so a stale path
    // leads to the table and raises no error.
    if (!zxcommon::fIniInfoget(QStringLiteral("Menu"), masterFileSettingKey(file), path))
        return std::nullopt;
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

// --- Formats -------------------------------------------------------------------------------

const MasterFileFormat& partialItemFileFormat()
{
    // The count of 47 matches the highest field assignPartialItem reads, which is 46. Raise it
    // when a later field is used, or a short line would silently give zeros.
    static const MasterFileFormat format{QStringLiteral("サービス項目部分マスタ"), 47, 37, QStringLiteral("2")};
    return format;
}

const MasterFileFormat& careServiceFileFormat()
{
    // The highest field read is 102, hence 103 fields; a skip field of -1 turns skipping off.
    static const MasterFileFormat format{QStringLiteral("介護サービスマスタ"), 103, -1, {}};
    return format;
}

// --- Lines ---------------------------------------------------------------------------------

MasterFileLine::MasterFileLine(int lineNumber, QStringList fields)
    : m_lineNumber(lineNumber), m_fields(std::move(fields))
{
}

QString MasterFileLine::text(int field) const
{
    return field >= 0 && field < m_fields.size() ? m_fields.at(field) : QString();
}

QStringList MasterFileLine::texts(int firstField, int count) const
{
    QStringList result;
    for (int field = firstField; field < firstField + count; ++field)
        result.append(text(field));
    return result;
}

int MasterFileLine::integer(int field) const
{
    return rtl::toIntDef(text(field), 0);
}

rtl::TDateTime MasterFileLine::slashDate(int field) const
{
    const QString value = text(field);
    if (isBlank(value))
        return 0;
    // A value with a time of day is refused too: 45000.5 differs from its whole part 45000, while
    // a plain date equals it.
    const std::optional<rtl::TDateTime> date = rtl::tryParseDate(value);
    if (!date || *date != static_cast<double>(static_cast<qint64>(*date)))
        failField(field, QStringLiteral("「%1」は日付（yyyy/mm/dd）ではありません。").arg(value));
    return *date;
}

rtl::TDateTime MasterFileLine::dayKeyDate(int field, bool required) const
{
    const QString value = text(field);
    if (isBlank(value)) {
        if (required)
            failField(field, QStringLiteral("日付がありません。"));
        return 0;
    }
    // The open end gives 0 even when the date is required; only a blank field is refused in that
    // case.
    if (value == QLatin1String("99999999"))
        return 0;
    std::optional<rtl::TDateTime> date;
    // The digit test is needed because toInt also accepts a sign, so "+2024010" would pass on
    // length alone. Eight digits fit in an int.
    if (value.size() == 8 && isAsciiDigits(value))
        date = rtl::fromDayKey(value.toInt());
    if (!date)
        failField(field, QStringLiteral("「%1」は日付（yyyymmdd）ではありません。").arg(value));
    return *date;
}

void MasterFileLine::failField(int field, const QString& problem) const
{
    // Fields count from 0 in the code and from 1 in the message, so field 3 is reported as the
    // 4th. The problem text is filled in last because it may quote the file's value, and a "%1" in
    // there must not be replaced.
    throw MasterFileError(QStringLiteral("%1 行目の %2 番目の項目: %3").arg(m_lineNumber).arg(field + 1).arg(problem));
}

// --- Files ---------------------------------------------------------------------------------

void processPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

LinePump pendingEventsPump()
{
    // The pump is held by a shared pointer because std::function copies its target; all copies
    // then share one pump and its timing.
    return [pump = std::make_shared<ui::MessagePump>()] {
        if (QCoreApplication::instance())
            pump->pump();
    };
}

QString readMasterFile(const QString& path, const MasterFileFormat& format,
                       const std::function<void(const MasterFileLine&)>& onLine, const LinePump& afterLine)
{
    try {
        if (!QFileInfo(path).isFile())
            throw MasterFileError(QStringLiteral("%1がありません。").arg(fileLabel(format, path)));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw MasterFileError(
                QStringLiteral("%1を読み込めません: %2").arg(fileLabel(format, path), file.errorString()));
        const QList<QByteArray> lines = byteLines(file.readAll());
        // The pump also runs after blank and skipped lines. An empty afterLine is allowed and
        // simply means no pump.
        for (qsizetype index = 0; index < lines.size(); ++index) {
            readLine(path, format, int(index) + 1, lines.at(index), onLine);
            if (afterLine)
                afterLine();
        }
        return {};
    } catch (const MasterFileError& error) {
        return error.message() + QStringLiteral("\nマスタは読み込まれず、元のままです。");
    }
}

// --- Records -------------------------------------------------------------------------------

void assignPartialItem(const MasterFileLine& line, TSabisuKomoku& item)
{
    item.SigenCD = line.integer(0);
    item.KetaNo = line.integer(1);
    item.SentakusiCD = line.integer(2);
    item.TekiyoKaisi = line.slashDate(3);
    item.TekiyoSyuryo = line.slashDate(4);
    item.SyuruiCD1 = line.integer(5);
    item.SisetuKbn = line.integer(6);
    item.JininKbn = line.integer(7);
    item.TaiseiKbn1 = line.integer(8);
    item.Taisei1 = line.integer(9);
    item.TaiseiKbn2 = line.integer(10);
    item.Taisei2 = line.integer(11);
    item.TaiseiKbn3 = line.integer(12);
    item.Taisei3 = line.integer(13);
    item.JikanMin = line.integer(14);
    item.JikanMax = line.integer(15);
    item.JikantaiKaisi = line.integer(16);
    item.JikantaiSyuryo = line.integer(17);
    item.Santei1 = line.integer(18);
    item.Santei2 = line.integer(19);
    item.Santei3 = line.integer(20);
    item.YokaigoKbn = line.integer(21);
    // Any value other than "1" becomes "2", the same two values loadServiceKomokuList produces
    // from the table.
    item.Kyusoti = line.text(22) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    item.BubunKomokuCD = line.text(23);
    // Fields 24 to 27 are not read.
    item.KizamiKijun = line.integer(28);
    item.KizamiJikan = line.integer(29);
    item.GendoFlag = line.integer(30);
    item.KeisanSiki = line.integer(31);
    item.HyojiKbn = line.text(32);
    item.JininKbn2 = line.integer(33);
    item.YokaigoKbn2 = line.integer(34);
    item.TaiseiKbn4 = line.integer(35);
    item.Taisei4 = line.integer(36);
    item.SisetuKbn2 = line.integer(37);
    item.NaiyoSyubetu = line.text(38);
    item.SyuruiCD2 = line.integer(39);
    item.SyuruiCD3 = line.integer(40);
    item.Santei4 = line.integer(41);
    item.JikantaiKaisi2 = line.integer(42);
    item.JikantaiSyuryo2 = line.integer(43);
    item.JikanMin2 = line.integer(44);
    item.JikanMax2 = line.integer(45);
    item.YokaigoKbn3 = line.integer(46);
}

void assignCareService(const MasterFileLine& line, TKaigoService& service)
{
    service.ServiceSyuruiCD = line.text(0);
    service.ServiceKomokuCD = line.text(1);
    service.TekiyoStart = line.dayKeyDate(3, true);
    service.TekiyoEnd = line.dayKeyDate(4, false);
    service.ServiceRyakusyo = line.text(5);
    service.Tanisu = line.integer(6);
    service.TanisuSikibetu = line.text(7);
    service.SanteiTani = line.text(8);
    service.KizamiKagen = line.integer(9);
    service.KizamiHaba = line.integer(11);
    service.KizamiTanisu = line.text(13);
    service.KaigoNaiyoKbn = line.text(35);
    service.KihonServiceCD = line.text(39);
    // Cleared first so that a reused record does not collect a second set. The ten codes of fields
    // 40 to 49 are all added, blank ones included, so a code's place in the list matches its place
    // in the line.
    service.TyuKagenList.clear();
    for (const QString& code : line.texts(40, 10))
        service.TyuKagenList.add(code);
    service.GendoTaisyoKbn = line.text(81);
    service.SanteiKikanJiki = line.text(82);
    service.KaisuNissu = line.integer(83);
    service.TokubetuTiikiKasan = line.text(84);
    service.SogeiTaisei = line.text(102);
}

MasterFileRecords<TSabisuKomoku> readPartialItemFile(const QString& path, const LinePump& afterLine)
{
    return readRecords<TSabisuKomoku>(path, partialItemFileFormat(), &assignPartialItem, afterLine);
}

MasterFileRecords<TKaigoService> readCareServiceFile(const QString& path, const LinePump& afterLine)
{
    return readRecords<TKaigoService>(path, careServiceFileFormat(), &assignCareService, afterLine);
}

} // namespace carecalc
