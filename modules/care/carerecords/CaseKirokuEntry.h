#pragma once

// The rules of entering case records on the care-record screen, kept apart from the
// widgets that show them: which times get the night-shift mark, what a new note and a
// copy start with, the closing check and the save of one note, and what the quick entry
// keeps for the next note.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>

class TZBCaseKiroku;
class TZBCaseKirokuEnv;
class TZBCaseKirokuView;
class TZXUnyoGroupCtrl;
class TZXSyokuinID;
class TZXTime;
class TZXTimeRange;
struct TZXSimekiriKeys;

namespace carerecords {

// Whether the time (hhnn) lies in the night-shift range, bounds included; a range whose
// start is not before its end runs over midnight. An empty time is never marked.
bool isNightShiftTime(const TZXTimeRange& ARange, const TZXTime& ATime);

// "新 規" for a new note or a copy (show modes 1 and 3), "修 正" for a correction (2),
// empty for any other mode.
QString caseModeText(int AShowMode);

// A new note of the case view's resident and key (its group, project and user), kind 2,
// by the proposed recorder. With
// a single-day period it is dated on the case date and, when that date is today, timed
// now; otherwise it has neither.
void prepareNewCaseKiroku(TZBCaseKiroku& ARecord, const TZBCaseKirokuView& AView, const TZXSyokuinID& ARecorder,
                          bool ASingleDay, rtl::TDateTime ACaseDate, rtl::TDateTime ANow);

// A copy is a new note with a record ID of its own; its transfer targets lose their
// keys, so that saving the copy numbers them anew.
void prepareCaseCopy(TZBCaseKiroku& ARecord);

// The quick entry's next note: resident, target date, time, recorder and kind stay; the
// record ID, filing date, text, states, transfer targets, classifications and update
// trail go.
void prepareNextCaseEntry(TZBCaseKiroku& ARecord);

// The strings the entry dialog is opened with: the operation group and project of the
// first project of operation type 10 (1 and 1 without one), then the task of the
// case-record settings.
QStringList caseEntryParamStrings(const TZXUnyoGroupCtrl* AGroups, int AUnyoGyomuID);

// Loads the case-record settings of the strings' group, project and task (each taken
// only when the list holds it). An environment without a version takes the task's
// newest one. False on a database error; missing settings load empty.
// ALatestVersion answers a task's newest version as text (empty when it has none).
using TLatestEnvVersion = std::function<QString(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID)>;
bool loadCaseKirokuEnv(TZBCaseKirokuEnv& AEnv, const QStringList& AStrings, const TLatestEnvVersion& ALatestVersion);

// The access key of the note text's phrases.
inline constexpr char16_t kCaseNaiyoPhraseKey[] = u"ZV_CASEKIROKU_NAIYO";
// At most this many phrases are offered, each shown with at most this many bytes.
inline constexpr int kCaseNaiyoPhraseCount = 10;
inline constexpr int kCaseNaiyoPhraseLength = 50;

// The phrases offered for the note text, narrowed to the chosen classification's name
// when one is chosen; empty when none are stored or they cannot be read.
QStringList caseNaiyoPhrases(const QString& AClassification);
// A phrase's menu caption: its number and its start cut to the shown length.
QString caseNaiyoPhraseCaption(int AIndex, const QString& APhrase);

// The keys the entry dialog's caller gives: the open key's operation group and project,
// the task of the case-record settings, and the project the module was opened for (-1
// when none).
struct TCaseKirokuEntryKeys {
    int UnyoGroupID = 0;
    int UnyoProjectID = 0;
    int UnyoGyomuID = 0;
    int OpenProjectID = -1;
};

// Saves one note the way the entry dialog does: refused when its date and time are
// closed, its transfer targets given the resident and the room group at the target date,
// then written in one transaction.
class TCaseKirokuSaver {
public:
    using TIsClosed = std::function<bool(const TZXSimekiriKeys&)>;

    TCaseKirokuSaver(TCaseKirokuEntryKeys AKeys, TIsClosed AIsClosed);

    // The closing keys of the note with the room-group text of its resident.
    TZXSimekiriKeys ClosingKeys(const TZBCaseKiroku& ARecord, const QString& ARoomGroup) const;
    // False with "この日時は締め切られています" when closed, or with the database's message
    // when the resident's room group could not be read (a check on a guessed room group
    // could let a closed record through).
    bool Check(const TZBCaseKiroku& ARecord, QString& AMessage) const;
    // Check, then the save; false (the tables as before) when either fails.
    bool Save(TZBCaseKiroku& ARecord, QString& AMessage) const;

private:
    bool CheckAt(const TZBCaseKiroku& ARecord, QString& ARoomGroup, QString& AMessage) const;
    void FillTransferTargets(TZBCaseKiroku& ARecord, const QString& ARoomGroup) const;

    TCaseKirokuEntryKeys FKeys;
    TIsClosed FIsClosed;
};

} // namespace carerecords
