/*
 * Holds the decisions behind record entry as functions over records, code lists and numbers,
 * without touching a widget. The service status steers most of them: it decides whether the
 * planned range, the actual range or both are shown, required, compared for overlaps or carried
 * over. The small status predicates at the top are shared by these functions, so a new status has
 * to be placed in them first. Checks hand back a result or message for the caller to present,
 * while the two Apply functions change their arguments in place.
 */
#include "modules/nursing/nursingrecords/KangoKiroku2EntryRules.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/ShiftJis.h"

#include <algorithm>

namespace kiroku2entry {

namespace {

// Counted in Shift_JIS bytes, where a full-width character takes two, so ten of them fit.
constexpr int kTabCaptionBytes = 20;

// A cancelled visit counts as planned here: its planned times are the ones that matter.
bool IsPlannedKind(const QString& AStatus)
{
    return AStatus == TZLKangoKiroku2::StatusYotei || AStatus == TZLKangoKiroku2::StatusCancel;
}

bool NeedsActualTimes(const QString& AStatus)
{
    return AStatus == TZLKangoKiroku2::StatusJisseki || AStatus == TZLKangoKiroku2::StatusYoteiGai;
}

// A performed visit needs both ranges, since it also passes NeedsActualTimes. An unplanned one
// needs only the actual range.
bool NeedsPlannedTimes(const QString& AStatus)
{
    return AStatus == TZLKangoKiroku2::StatusYotei || AStatus == TZLKangoKiroku2::StatusJisseki ||
           AStatus == TZLKangoKiroku2::StatusCancel;
}

// Compares by key, so two separate objects of one stored record are recognised as the same. The
// null state is compared as well, which keeps an unnumbered record apart from a numbered one
// whatever Number() returns for null.
bool SameRecord(const TZLKangoKiroku2& A, const TZLKangoKiroku2& B)
{
    const TZXOpenKey& a = *A.ZXOpenKey();
    const TZXOpenKey& b = *B.ZXOpenKey();
    return a.ZXUnyoGroupID()->Number() == b.ZXUnyoGroupID()->Number() &&
           a.ZXEventDate()->Date() == b.ZXEventDate()->Date() &&
           a.ZXEventID()->IsNull() == b.ZXEventID()->IsNull() && a.ZXEventID()->Number() == b.ZXEventID()->Number();
}

} // namespace

// Gives two or three lines: a performed visit shows the date, the planned and the actual range,
// while an unplanned one leaves out the planned line.
QString HistoryDateText(const TZLKangoKiroku2& ARecord)
{
    const QString status = ARecord.ServiceStatus->Text();
    QString text = ARecord.HomonDate->WarekiShortString();
    if (status != TZLKangoKiroku2::StatusYoteiGai)
        text += QStringLiteral("\r\n【予】") + ARecord.HomonTimeRangeY->GetShortText();
    if (NeedsActualTimes(status))
        text += QStringLiteral("\r\n【実】") + ARecord.HomonTimeRange->GetShortText();
    return text;
}

QString HistoryStatusText(const QString& AServiceStatus)
{
    if (AServiceStatus == TZLKangoKiroku2::StatusJisseki)
        return QStringLiteral("○");
    if (AServiceStatus == TZLKangoKiroku2::StatusCancel)
        return QStringLiteral("×");
    if (AServiceStatus == TZLKangoKiroku2::StatusYoteiGai)
        return QStringLiteral("外");
    return QString();
}

QString HistoryStatusMark(const QString& AServiceStatus, int& AColorKind)
{
    // Set before any test, so the caller never keeps a colour from an earlier row. Performed and
    // unplanned visits share kind 1, and a cancelled one gets 2.
    AColorKind = 0;
    if (AServiceStatus == TZLKangoKiroku2::StatusYotei)
        return QStringLiteral("　[予]");
    if (AServiceStatus == TZLKangoKiroku2::StatusJisseki) {
        AColorKind = 1;
        return QStringLiteral("　[実]");
    }
    if (AServiceStatus == TZLKangoKiroku2::StatusCancel) {
        AColorKind = 2;
        return QStringLiteral("　[キ]");
    }
    if (AServiceStatus == TZLKangoKiroku2::StatusYoteiGai) {
        AColorKind = 1;
        return QStringLiteral("　[外]");
    }
    return QString();
}

QString BikoTabCaption(const QString& ADispName)
{
    if (zx::shiftJisByteLength(ADispName) <= kTabCaptionBytes)
        return ADispName;
    // The ellipsis comes on top of the limit: an eleven-character full-width name has 22 bytes, so
    // it is cut to 20 and then marked.
    return rtl::leftBytes(ADispName, kTabCaptionBytes) + QStringLiteral("…");
}

bool IsSeisinKaigoNaiyo(int AKaigoNaiyoKbn)
{
    return (AKaigoNaiyoKbn >= 11 && AKaigoNaiyoKbn <= 14) || AKaigoNaiyoKbn == 110;
}

bool IsRevision202004(rtl::TDateTime AHomonDate)
{
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::decodeDate(AHomonDate, year, month, day);
    // Year and month form one number, so March 2020 gives 202003 and fails, while any day of April
    // 2020 gives 202004 and passes.
    return year * 100 + month >= 202004;
}

// Returns a reference to the record's own range, valid only while the record lives and changing
// along with it.
const TZXTimeRange& CompareRange(const TZLKangoKiroku2& ARecord)
{
    return IsPlannedKind(ARecord.ServiceStatus->Text()) ? *ARecord.HomonTimeRangeY : *ARecord.HomonTimeRange;
}

// Reports only the first missing time, planned before actual and start before end. The third value
// of the result tells the caller which of the two ranges is concerned.
TCheckResult CheckTimes(const TZLKangoKiroku2& ARecord)
{
    const QString status = ARecord.ServiceStatus->Text();
    if (NeedsPlannedTimes(status)) {
        if (ARecord.HomonTimeRangeY->FrTime()->IsNull())
            return {true, QStringLiteral("訪問時間（予定）の開始時間が未設定です"), QStringLiteral("planned")};
        if (ARecord.HomonTimeRangeY->ToTime()->IsNull())
            return {true, QStringLiteral("訪問時間（予定）の終了時間が未設定です"), QStringLiteral("planned")};
    }
    if (NeedsActualTimes(status)) {
        if (ARecord.HomonTimeRange->FrTime()->IsNull())
            return {true, QStringLiteral("訪問時間の開始時間が未設定です"), QStringLiteral("actual")};
        if (ARecord.HomonTimeRange->ToTime()->IsNull())
            return {true, QStringLiteral("訪問時間の終了時間が未設定です"), QStringLiteral("actual")};
    }
    return {};
}

// Each side is compared by the range its own status selects, so a planned visit can collide with
// the actual times of a performed one. The first hit in list order is returned and still belongs
// to the list.
const TZLKangoKiroku2* FindOverlap(const TZXList& AHistory, const TZLKangoKiroku2& ASelected)
{
    const TZXTimeRange& range = CompareRange(ASelected);
    for (int index = 0; index < AHistory.Count(); ++index) {
        const auto* other = zx::zx_cast<TZLKangoKiroku2>(AHistory.Items(index));
        // The selected record is skipped by address and also by key, because the history may hold
        // it as another object.
        if (other == nullptr || other == &ASelected || SameRecord(*other, ASelected))
            continue;
        if (other->HomonDate->Date() != ASelected.HomonDate->Date())
            continue;
        if (range.IsDuplicate(CompareRange(*other)))
            return other;
    }
    return nullptr;
}

// Moves times between the two ranges so that the new status has those it requires. From planned
// 9:00 to 10:00, a change to performed makes the actual range 9:00 to 10:00 as well. A previous
// status outside the four known ones moves no times.
void ApplyServiceStatusChange(TZLKangoKiroku2& ARecord, const QString& ANewStatus, const QString& APrevStatus)
{
    const auto clearActual = [&ARecord] {
        ARecord.HomonTimeRange->Clear();
        ARecord.IdoTime->Clear();
        ARecord.Homonsaki->Clear();
    };
    const bool prevPlanned = IsPlannedKind(APrevStatus);
    if (ANewStatus == TZLKangoKiroku2::StatusYotei || ANewStatus == TZLKangoKiroku2::StatusCancel) {
        if (APrevStatus == TZLKangoKiroku2::StatusJisseki) {
            clearActual();
        } else if (APrevStatus == TZLKangoKiroku2::StatusYoteiGai) {
            // The copy has to come before clearActual, which empties its source.
            ARecord.HomonTimeRangeY->Assign(ARecord.HomonTimeRange);
            if (ANewStatus == TZLKangoKiroku2::StatusYotei)
                clearActual();
        }
        ARecord.HomonKaisu->Clear();
    } else if (ANewStatus == TZLKangoKiroku2::StatusJisseki) {
        // A planned visit lends its times to the actual range. An unplanned one fills the planned
        // range instead, which CheckTimes demands of a performed visit.
        if (prevPlanned)
            ARecord.HomonTimeRange->Assign(ARecord.HomonTimeRangeY);
        else if (APrevStatus == TZLKangoKiroku2::StatusYoteiGai)
            ARecord.HomonTimeRangeY->Assign(ARecord.HomonTimeRange);
    } else if (ANewStatus == TZLKangoKiroku2::StatusYoteiGai) {
        if (prevPlanned)
            ARecord.HomonTimeRange->Assign(ARecord.HomonTimeRangeY);
        // Cleared only after the copy above has taken the planned times. Coming from a performed
        // visit, the actual times are kept as they are.
        if (prevPlanned || NeedsActualTimes(APrevStatus))
            ARecord.HomonTimeRangeY->Clear();
    }
}

QString RangeMinutesText(const TZXTimeRange& ARange)
{
    // A missing end or an invalid range gives empty text, so the label shows no misleading length.
    if (ARange.FrTime()->IsNull() || ARange.ToTime()->IsNull() || ARange.IsError())
        return QString();
    return QStringLiteral("（%1分）").arg(ARange.GetMinutes());
}

QString JissiNaiyoLimitMessage(int AHeld, int ATicked, bool ACallOption1)
{
    const int limit = ACallOption1 ? 15 : 24;
    // With a limit of 24, 20 held and 4 ticked pass, but 5 ticked are refused. A full list is
    // refused even with nothing ticked.
    if (AHeld >= limit || AHeld + ATicked > limit)
        return QStringLiteral("設定できる実施内容は%1項目までです").arg(limit);
    return QString();
}

// Replaces the codes bound to one visitor and leaves those of other bindings alone. The first item
// in list order that fits both the content kind and the qualification wins.
void ApplyVisitorQualification(QStringList& ACodes, const TZXList& AItems, const QString& ABinding,
                               const QString& AKaigoNaiyoKbn, const QString& AQualification)
{
    const TZXSanteiKomoku* chosen = nullptr;
    for (int i = 0; i < AItems.Count(); ++i) {
        const auto* item = zx::zx_cast<TZXSanteiKomoku>(AItems.Items(i));
        if (item == nullptr || item->SyujyuKbn()->Text() != ABinding)
            continue;
        // Removed before the item is tested, so an empty or unmatched qualification leaves none of
        // this visitor's items ticked.
        ACodes.removeAll(item->Code()->Text());
        const QString kind = item->KindText()->Text();
        // An item without a kind fits every content kind.
        if (chosen == nullptr && !AQualification.isEmpty() && (kind.isEmpty() || kind == AKaigoNaiyoKbn) &&
            item->SikakuIDs()->Strings().contains(AQualification))
            chosen = item;
    }
    // Added only after the loop, because a later item with the same code would remove it again.
    if (chosen != nullptr && !ACodes.contains(chosen->Code()->Text()))
        ACodes.append(chosen->Code()->Text());
}

// The height never falls below the current one, so a row does not shrink when its text gets
// shorter. With a current height of 24, text of 40 and no picture, the result is 48.
int GrownRowHeight(int ACurrent, int ATextHeight, int APictureHeight)
{
    constexpr int kMinimum = 24;
    return std::max({ACurrent, ATextHeight + 8, APictureHeight + 6, kMinimum});
}

} // namespace kiroku2entry
