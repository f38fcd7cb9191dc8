#pragma once

// The two national masters that an installation may keep as files instead of
// tables: the service partial items and the care services. The settings file
// "ZXsystem.ini" names them (section "Menu"); the master cache reads a named
// file in place of its table.
//
// Both files are Shift-JIS text, one record per line, no header line. Every
// line, with one "," appended, is split like a comma text: fields are
// separated by commas, a double-quoted field may hold commas, and a blank
// outside quotes also ends a field. Field numbers count from 0. Integer fields
// read as 0 when they are not a number; the members a file does not carry keep
// their initial values. Records keep the file's order; nothing is filtered by
// period.
//
// A file is read whole before anything is handed over: a missing or unreadable
// file, text that is not Shift-JIS, a line with too few fields or a date that
// is not a date gives a message naming the file, the line and the field, and
// no records at all, so the caller's master stays as it was.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace carecalc {

// --- Which files ---------------------------------------------------------------------------

enum class MasterFile {
    PartialItems,  // key "ServiceKomokuBubunMasterCSVPath": BASIC."サービス項目部分Ｍ"
    CareServices,  // key "KaigoServiceMasterCSVPath": BASIC."介護マスタVIEW"
};

// The key of section "Menu" of "ZXsystem.ini" that names the file.
QString masterFileSettingKey(MasterFile file);

// The file the settings name for the master, when the key names an existing
// file; nullopt otherwise (the master is then read from the database).
std::optional<QString> configuredMasterFile(MasterFile file);

// --- Reading lines -------------------------------------------------------------------------

// The shape of one master file.
struct MasterFileFormat {
    QString title;        // the master's name in messages
    int fieldCount = 0;   // fields a line must have at least
    int skipField = -1;   // a line whose field holds skipValue is passed over
    QString skipValue;
};

// The partial-item file: 47 fields; a line whose field 37 is "2" is not loaded.
const MasterFileFormat& partialItemFileFormat();
// The care-service file, in the layout of the national service-code master
// (field n holds the master's item n + 1): the fields up to item 103.
const MasterFileFormat& careServiceFileFormat();

// A line or value of a master file that cannot be read; the message says
// where and why.
class MasterFileError : public std::runtime_error {
public:
    explicit MasterFileError(const QString& message);
    QString message() const;
};

// One line of a master file, split into its fields. The conversions raise
// MasterFileError for a value that cannot stand.
class MasterFileLine {
public:
    MasterFileLine(int lineNumber, QStringList fields);

    int lineNumber() const { return m_lineNumber; }

    // The field as written (without the quotes of a quoted field).
    QString text(int field) const;
    // count fields from the given one, as texts.
    QStringList texts(int firstField, int count) const;
    // The field as an integer; 0 when it is not a number.
    int integer(int field) const;
    // A date written "yyyy/mm/dd"; 0 for a blank field.
    rtl::TDateTime slashDate(int field) const;
    // A date written yyyymmdd; 0 for "99999999" (open-ended) and, unless the
    // date is required, for a blank field.
    rtl::TDateTime dayKeyDate(int field, bool required) const;

private:
    [[noreturn]] void failField(int field, const QString& problem) const;

    int m_lineNumber;
    QStringList m_fields;
};

// The pump run after every line, so that the host's window stays responsive
// while thousands of lines load. The default processes the application's
// pending events.
using LinePump = std::function<void()>;
void processPendingEvents();

// Reads the file and hands each record line to onLine, in file order; blank
// lines and lines the format skips are passed over. Returns an empty text when
// every line was read, else the message of the first problem (onLine may have
// seen the lines before it).
QString readMasterFile(const QString& path, const MasterFileFormat& format,
                       const std::function<void(const MasterFileLine&)>& onLine,
                       const LinePump& afterLine = processPendingEvents);

// --- Records -------------------------------------------------------------------------------

namespace detail {

// Replaces the entries of a text list (a QStringList, the runtime's string
// list, or either held through a pointer).
template <class List>
void assignTexts(List& list, const QStringList& texts)
{
    if constexpr (requires { *list; }) {
        assignTexts(*list, texts);
    } else {
        list.clear();
        for (const QString& text : texts) {
            if constexpr (requires { list.add(text); })
                list.add(text);
            else
                list.append(text);
        }
    }
}

} // namespace detail

// Fills a partial-item record (members as in TSabisuKomoku) from a line of the
// partial-item file. SyuruiCD4, Santei5 to Santei7, Hensu3 and KyufuRitu are
// not in the file and keep their values.
template <class Item>
void assignPartialItem(const MasterFileLine& line, Item& item)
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
    item.Kyusoti = line.text(22) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    item.BubunCD = line.text(23);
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

// Fills a care-service record (members as in TKaigoService) from a line of the
// care-service file. KizamiJogen, GoseiKbn, Yobi18, Yobi51, Yobi52,
// KyufuRitu, SityosonCD and SigenCD are not read and keep their values.
template <class Item>
void assignCareService(const MasterFileLine& line, Item& item)
{
    item.SyuruiCD = line.text(0);
    item.KomokuCD = line.text(1);
    item.TekiyoKaisi = line.dayKeyDate(3, true);
    item.TekiyoSyuryo = line.dayKeyDate(4, false);
    item.Ryakusyo = line.text(5);
    item.Tanisu = line.integer(6);
    item.TanisuSikibetu = line.text(7);
    item.SanteiTani = line.text(8);
    item.KizamiKagen = line.integer(9);
    item.KizamiHaba = line.integer(11);
    item.KizamiTanisu = line.text(13);
    item.NaiyoKbn = line.text(35);
    item.KihonServiceCD = line.text(39);
    detail::assignTexts(item.KagenCodes, line.texts(40, 10));
    item.GendoTaiKbn = line.text(81);
    item.SanteiKikan = line.text(82);
    item.KaisuNissu = line.integer(83);
    item.TokubetuTiiki = line.text(84);
    item.Sogei = line.text(102);
}

// The records of a whole file, or the message why there are none.
template <class Item>
struct MasterFileRecords {
    std::vector<std::unique_ptr<Item>> records;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

template <class Item>
MasterFileRecords<Item> readMasterRecords(const QString& path, const MasterFileFormat& format,
                                          void (*assign)(const MasterFileLine&, Item&),
                                          const LinePump& afterLine)
{
    MasterFileRecords<Item> result;
    result.error = readMasterFile(
        path, format,
        [&](const MasterFileLine& line) {
            auto record = std::make_unique<Item>();
            assign(line, *record);
            result.records.push_back(std::move(record));
        },
        afterLine);
    if (!result.ok())
        result.records.clear();
    return result;
}

template <class Item>
MasterFileRecords<Item> readPartialItemFile(const QString& path, const LinePump& afterLine = processPendingEvents)
{
    return readMasterRecords<Item>(path, partialItemFileFormat(), &assignPartialItem<Item>, afterLine);
}

template <class Item>
MasterFileRecords<Item> readCareServiceFile(const QString& path, const LinePump& afterLine = processPendingEvents)
{
    return readMasterRecords<Item>(path, careServiceFileFormat(), &assignCareService<Item>, afterLine);
}

} // namespace carecalc
