/*
 * Prepares, checks and stores single case-record notes without touching any widget. Callers first
 * shape a note with one of the prepare functions and then hand it to the saver, which reads the
 * resident's room group, asks whether the target time is closed, fills the transfer targets and
 * writes the note in a transaction. The room group read for the closing check is the one written
 * into the targets, so the check has to come first. The remaining functions supply the entry
 * dialog with its settings keys, its environment and its phrase menu.
 */
#include "modules/care/carerecords/CaseKirokuEntry.h"

#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXTeikeiBun.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include "platform/rtl/ShiftJis.h"

#include <cmath>
#include <utility>

namespace {

// A time's hhnn digits as a number; -1 for an empty or unreadable time.
int timeNumber(const TZXTime& ATime)
{
    if (ATime.IsNull())
        return -1;
    bool ok = false;
    // Reading the four digits as one number keeps the order of times, so "0930" becomes 930 and
    // compares below "2200".
    const int value = ATime.Time().left(4).toInt(&ok);
    return ok ? value : -1;
}

} // namespace

bool carerecords::isNightShiftTime(const TZXTimeRange& ARange, const TZXTime& ATime)
{
    const int time = timeNumber(ATime);
    const int from = timeNumber(*ARange.FrTime());
    const int to = timeNumber(*ARange.ToTime());
    // An empty or unreadable bound counts as having no range, so nothing is marked then.
    if (time < 0 || from < 0 || to < 0)
        return false;
    if (from < to)
        return from <= time && time <= to;
    // From 2200 to 0600, 2330 passes the first test and 0530 the second, while 1200 fails both.
    // With equal bounds, any readable time passes.
    return time >= from || time <= to;
}

QString carerecords::caseModeText(int AShowMode)
{
    switch (AShowMode) {
    case 1:
    case 3:
        return QStringLiteral("新 規");
    case 2:
        return QStringLiteral("修 正");
    default:
        return QString();
    }
}

void carerecords::prepareNewCaseKiroku(TZBCaseKiroku& ARecord, const TZBCaseKirokuView& AView,
                                       const TZXSyokuinID& ARecorder, bool ASingleDay, rtl::TDateTime ACaseDate,
                                       rtl::TDateTime ANow)
{
    // The key starts as the view's key. The list panel's NewNote replaces the group and project
    // afterwards with those of its entry keys.
    ARecord.ZXOpenKey()->ZXUnyoGroupID()->Assign(AView.ZXOpenKey()->ZXUnyoGroupID());
    ARecord.ZXOpenKey()->ZXUnyoProjectID()->Assign(AView.ZXOpenKey()->ZXUnyoProjectID());
    // The note is the signed-in user's, whom the view's key names.
    ARecord.ZXOpenKey()->ZXUserID()->Assign(AView.ZXOpenKey()->ZXUserID());
    ARecord.ZXOpenKey()->ZXRiyosyaID()->Assign(AView.CRiyosya());
    ARecord.TorokuKbn()->SetNumber(2);
    ARecord.TaisyoSpanKbn()->SetNumber(1);
    ARecord.KirokusyaID()->Assign(&ARecorder);
    // For a longer period there is no single date to propose, so date and time are left as the
    // record came in.
    if (!ASingleDay)
        return;
    ARecord.ZXOpenKey()->ZXDate()->SetDate(ACaseDate);
    // The whole part of a TDateTime is the day and the fraction the time of day, so 45000.25 and
    // 45000.75 count as the same date.
    if (std::floor(ACaseDate) == std::floor(ANow))
        ARecord.ZXTimeRange()->FrTime()->SetTime(rtl::formatDateTime(u"hhnn", ANow));
}

void carerecords::prepareCaseCopy(TZBCaseKiroku& ARecord)
{
    // A further note: numbered at its save, so that it never takes the original's rows.
    ARecord.KirokuID()->Clear();
    // Set together with the cleared ID, because the record was filled from a stored note and now
    // has to count as a new one.
    ARecord.SetDataStatus(dsNewData);
    TZXFrTransInfo* info = ARecord.FrTransInfo();
    // The targets themselves stay in the list and lose just their keys, unlike
    // prepareNextCaseEntry, which empties the list.
    for (int index = 0; index < info->ToTransList()->Count(); ++index)
        info->ToTrans(index)->TransKey()->Clear();
}

void carerecords::prepareNextCaseEntry(TZBCaseKiroku& ARecord)
{
    // This is the filing date. The target date lies in the open key and is kept for the next note.
    ARecord.KirokuDate()->Clear();
    ARecord.KirokuID()->Clear();
    ARecord.Naiyo()->Clear();
    ARecord.TransKobetu()->Clear();
    ARecord.StateList()->Clear();
    ARecord.FrTransInfo()->ToTransList()->Clear();
    ARecord.UpdateInfoEx()->Clear();
    ARecord.GyomuBunruiID()->Clear();
    ARecord.SonotaBunruiID()->Clear();
}

QStringList carerecords::caseEntryParamStrings(const TZXUnyoGroupCtrl* AGroups, int AUnyoGyomuID)
{
    // Without a project of type 10 the settings are those of group 1, project 1.
    int group = 1;
    int project = 1;
    // Both numbers are passed by reference, so the values set above stand when there is no group
    // list or no such project.
    if (AGroups != nullptr)
        AGroups->FindType10Project(group, project);
    // The order group, project, task matters: loadCaseKirokuEnv assigns the strings to key parts
    // by position.
    return {QString::number(group), QString::number(project), QString::number(AUnyoGyomuID)};
}

bool carerecords::loadCaseKirokuEnv(TZBCaseKirokuEnv& AEnv, const QStringList& AStrings,
                                    const TLatestEnvVersion& ALatestVersion)
{
    TZXOpenKey& key = *AEnv.ZXOpenKey();
    TZXNumber* const parts[] = {key.ZXUnyoGroupID(), key.ZXUnyoProjectID(), key.ZXUnyoGyomuID()};
    // A shorter list leaves the remaining key parts as they were, and strings after the third are
    // ignored.
    for (int index = 0; index < 3 && index < AStrings.size(); ++index)
        parts[index]->SetNumberText(AStrings.at(index));
    // Asked after the strings are in the key, so that the version belongs to the task being
    // loaded. An empty answer leaves the version null and the load still goes ahead.
    if (key.ZXEnvVersion()->IsNull() && ALatestVersion) {
        const QString newest = ALatestVersion(ZXNumberOf(key.ZXUnyoGroupID()), ZXNumberOf(key.ZXUnyoProjectID()),
                                              ZXNumberOf(key.ZXUnyoGyomuID()));
        if (!newest.isEmpty())
            key.ZXEnvVersion()->SetNumberText(newest);
    }
    return AEnv.LoadFromDB();
}

QStringList carerecords::caseNaiyoPhrases(const QString& AClassification)
{
    // The same object carries the search keys in and the phrases found out.
    TZXTeikeiKosei search;
    search.AccessKey()->SetText(QString::fromUtf16(kCaseNaiyoPhraseKey));
    if (!AClassification.isEmpty())
        search.CKeyWord()->SetText(AClassification);
    QStringList phrases;
    if (!search.LoadTeikeiBunList())
        return phrases;
    for (int index = 0; index < search.TeikeiBunList()->Count() && phrases.size() < kCaseNaiyoPhraseCount; ++index)
        phrases << search.TeikeiBun(index)->TeikeiBun()->Text();
    return phrases;
}

QString carerecords::caseNaiyoPhraseCaption(int AIndex, const QString& APhrase)
{
    // Numbering starts at 1 for the reader, so index 0 gives "1: ".
    QString caption = QString::number(AIndex + 1) + QStringLiteral(": ") + ZXR().SCutStr(APhrase, kCaseNaiyoPhraseLength);
    // The limit counts bytes, not characters. A phrase of exactly 50 bytes gets no dots, one of 51
    // does; the number and the dots come on top of the limit.
    if (rtl::byteLength(APhrase) > kCaseNaiyoPhraseLength)
        caption += QStringLiteral("...");
    return caption;
}

carerecords::TCaseKirokuSaver::TCaseKirokuSaver(TCaseKirokuEntryKeys AKeys, TIsClosed AIsClosed)
    : FKeys(AKeys), FIsClosed(std::move(AIsClosed))
{
}

TZXSimekiriKeys carerecords::TCaseKirokuSaver::ClosingKeys(const TZBCaseKiroku& ARecord,
                                                            const QString& ARoomGroup) const
{
    TZXSimekiriKeys keys;
    // As for the care records: the rule of the task the screen was opened for (a task of
    // the opening project) over the records' own project.
    keys.TUnyoGroupID = FKeys.UnyoGroupID;
    keys.TUnyoProjectID = FKeys.OpenProjectID;
    keys.TUnyoGyomuID = FKeys.UnyoGyomuID;
    keys.Text = ARoomGroup;
    keys.FUnyoGroupID = FKeys.UnyoGroupID;
    keys.FUnyoProjectID = FKeys.UnyoProjectID;
    keys.KirokuDate = ARecord.ZXOpenKey()->ZXDate()->Date();
    keys.KirokuTime = ARecord.ZXTimeRange()->FrTime()->Time();
    return keys;
}

bool carerecords::TCaseKirokuSaver::CheckAt(const TZBCaseKiroku& ARecord, QString& ARoomGroup,
                                            QString& AMessage) const
{
    // Cleared first, so that a failed read cannot leave the caller with an earlier room group.
    ARoomGroup.clear();
    if (!TZBCaseKiroku::GetRoomGroupID(ARecord, FKeys.UnyoGroupID, FKeys.UnyoProjectID, ARoomGroup,
                                       ARecord.ZXOpenKey()->ZXDate()->Date())) {
        AMessage = ZXS().ErrorMsg();
        return false;
    }
    // The closing keys contain the room group, hence the read above. Without a closing callback no
    // time counts as closed.
    if (FIsClosed && FIsClosed(ClosingKeys(ARecord, ARoomGroup))) {
        AMessage = QStringLiteral("この日時は締め切られています");
        return false;
    }
    return true;
}

bool carerecords::TCaseKirokuSaver::Check(const TZBCaseKiroku& ARecord, QString& AMessage) const
{
    QString roomGroup;
    return CheckAt(ARecord, roomGroup, AMessage);
}

void carerecords::TCaseKirokuSaver::FillTransferTargets(TZBCaseKiroku& ARecord, const QString& ARoomGroup) const
{
    TZXFrTransInfo* info = ARecord.FrTransInfo();
    for (int index = 0; index < info->ToTransList()->Count(); ++index) {
        TZXToTrans* target = info->ToTrans(index);
        const TZXSubjectID* subject = target->ZXOpenKey()->ZXSubjectID();
        // A target without a subject gets kind 0 and, like the kinds other than 1 and 2, is left
        // unchanged.
        const int kind = subject->IsNull() ? 0 : subject->Number();
        if (kind == 1) {
            target->ZXOpenKey()->ZXRiyosyaID()->Assign(ARecord.ZXOpenKey()->ZXRiyosyaID());
        } else if (kind == 2) {
            bool ok = false;
            const int id = ARoomGroup.toInt(&ok);
            // Room group "12" is stored as 12. Empty or non-numeric text clears the field, so a
            // target does not keep the room group of an earlier date or resident.
            if (ok)
                target->RoomGroupID()->SetNumber(id);
            else
                target->RoomGroupID()->Clear();
        }
    }
}

bool carerecords::TCaseKirokuSaver::Save(TZBCaseKiroku& ARecord, QString& AMessage) const
{
    QString roomGroup;
    // A refused note returns before its targets are touched and before a transaction starts.
    if (!CheckAt(ARecord, roomGroup, AMessage))
        return false;
    FillTransferTargets(ARecord, roomGroup);
    // The save counts as done only when the call succeeds and the session holds no error, since
    // either one alone may report the failure.
    const bool done = zxrecords::RunInTransaction([&ARecord] { return ARecord.SaveToDB() && !ZXS().Error(); });
    if (!done)
        AMessage = ZXS().ErrorMsg();
    return done;
}
