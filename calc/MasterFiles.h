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

#include "framework/business/MasterRecords.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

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
// while thousands of lines load. The default is pendingEventsPump().
using LinePump = std::function<void()>;
// Processes the application's pending events once, now.
void processPendingEvents();
// A pump for one piece of work run row after row: its first call processes the
// application's pending events, later calls only when a few milliseconds have
// passed since (ui::MessagePump), so that a row costs no event pass of its own.
LinePump pendingEventsPump();

// Reads the file and hands each record line to onLine, in file order; blank
// lines and lines the format skips are passed over. Returns an empty text when
// every line was read, else the message of the first problem (onLine may have
// seen the lines before it).
QString readMasterFile(const QString& path, const MasterFileFormat& format,
                       const std::function<void(const MasterFileLine&)>& onLine,
                       const LinePump& afterLine = pendingEventsPump());

// --- Records -------------------------------------------------------------------------------

// Fills a partial item from a line of the partial-item file. SyuruiCD4, Santei5
// to Santei7, Hensu3 and KyufuRitu are not in the file and keep their values.
void assignPartialItem(const MasterFileLine& line, TSabisuKomoku& item);

// Fills a care service from a line of the care-service file. KizamiJyogen,
// GoseiSikibetuKbn, Yobi18, Yobi51, Yobi52, KyufuRitu, SichosonCD and SigenCD
// are not read and keep their values.
void assignCareService(const MasterFileLine& line, TKaigoService& service);

// The records of a whole file, in file order, or the message why there are none.
template <class Record>
struct MasterFileRecords {
    TOwnedList<Record> records;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

MasterFileRecords<TSabisuKomoku> readPartialItemFile(const QString& path,
                                                     const LinePump& afterLine = pendingEventsPump());
MasterFileRecords<TKaigoService> readCareServiceFile(const QString& path,
                                                     const LinePump& afterLine = pendingEventsPump());

} // namespace carecalc
