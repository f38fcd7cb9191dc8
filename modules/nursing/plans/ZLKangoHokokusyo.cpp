/*
 * Loads, saves, deletes and lists the separate reports, one table row each. In memory the visit
 * days are entries of HoumonDateList, while the row holds them as a 31-character string;
 * SetHoumonKbnText and GetHoumonKbnText convert between the two. The report and the list view
 * share readHead, and reading and inserting share headColumns and bodyColumns, so a column added
 * there affects loading, listing and saving alike. The month of the visits has to be read before
 * the day string, since it supplies the dates.
 */
#include "modules/nursing/plans/ZLKangoHokokusyo.h"

#include "modules/nursing/plans/DocumentStatements.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/system/movements/MovementRows.h"

#include "platform/rtl/DateTime.h"

using movements::Columns;
using namespace nursingplans;

namespace hokokusyo {

ZX_REGISTER_CLASS(TZLHoumonDate, TZLHoumonDateBase)
ZX_REGISTER_CLASS(TZLKangoHokokusyo, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoHokokusyoListView, TZXBasic)

namespace {

const QString kReportTable = QStringLiteral("KANGO.訪問看護報告書");
// The width of the day string in the table, whatever the length of the month.
constexpr int kDayStringLength = 31;

// The columns a list entry carries too, in the order the save writes them around the
// month of the visits.
Columns headColumns(const TZLKangoHokokusyo& r)
{
    // The list points at the report's own field objects, so readColumns fills the report through
    // the same list that SaveToDB writes from, even though the parameter is const.
    return {{QStringLiteral("書式区分"), r.SyosikiKbn},
            {QStringLiteral("作成年月日"), r.SakuseiDate},
            {QStringLiteral("作成者ＣＤ"), r.SakuseisyaCD},
            {QStringLiteral("認定ＮＯ"), r.NinteiNo},
            {QStringLiteral("計画書履歴ＮＯ"), r.KeikakuRirekiNO},
            {QStringLiteral("家庭介護状況等"), r.KateiKaigoJyokyo}};
}

Columns bodyColumns(const TZLKangoHokokusyo& r)
{
    // Kept apart from headColumns because the insert places 訪問年月 between the two groups.
    return {{QStringLiteral("病状の経過"), r.ByojyoKeika},
            {QStringLiteral("看護リハビリ内容"), r.KangoRihaNaiyo},
            {QStringLiteral("医療機関ＣＤ"), r.IryouKikanCD},
            {QStringLiteral("診療科目ＣＤ"), r.SinryoKamokuCD},
            {QStringLiteral("主治医ＣＤ"), r.SyujiiCD},
            {QStringLiteral("特記事項"), r.TokkiJiko}};
}

void setMonthNumber(TZXNumber& ANumber, const TZXDate& ADate)
{
    // A null date leaves ANumber untouched, so a report without a month of the visits can still be
    // saved.
    if (!ADate.IsNull())
        ANumber.SetNumber(rtl::toMonthKey(ADate.Date()));
}

// The columns of the current row a list entry and a report share.
void readHead(TZXLockingSQL& ASql, TZLKangoHokokusyo& AReport)
{
    using movements::operator+;
    // The name is not a field of the report; it goes into the recipient ID inside the report's
    // key.
    AReport.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(
        trimmedName(ASql, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
    movements::readColumns(ASql, headColumns(AReport) + bodyColumns(AReport));
    readStaffName(ASql, *AReport.SakuseisyaCD, QStringLiteral("職員姓"), QStringLiteral("職員名"));
    // An empty column leaves HoumonNentuki as it was; if that is null, SetHoumonKbnText adds no
    // days.
    if (!ASql.LoadString(QStringLiteral("訪問年月")).isEmpty())
        setMonthFromKey(*AReport.HoumonNentuki, ASql.LoadInteger(QStringLiteral("訪問年月")));
}

} // namespace

// --- Report -------------------------------------------------------------------------

TZLKangoHokokusyo::TZLKangoHokokusyo(TObject* AOwner) : TZXBasic(AOwner)
{
    SetRecordGuard(documentGuard(*this, kReportTable));
    TZXAutoNumber* rirekiNO = ZXOpenKey()->ZXRirekiNO();
    // The number is drawn while saving, so a report that is never saved uses none up.
    AutoNumberInsert(rirekiNO, atSaving);
    rirekiNO->OnGetNewNumber = [this] {
        const int number = fGetNewHokokusyoRirekiNO(*this);
        // fGetNewHokokusyoRirekiNO answers 0 for a failed lookup, which is passed on as -1 so that
        // it cannot pass for a history number.
        return number > 0 ? number : -1;
    };
}

TZLHoumonDate* TZLKangoHokokusyo::HoumonDate(int AIndex) const
{
    return zx::zx_cast<TZLHoumonDate>(HoumonDateList->Items(AIndex));
}

void TZLKangoHokokusyo::SetHoumonKbnText(const QString& AText)
{
    if (HoumonNentuki->IsNull())
        return;
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(HoumonNentuki->Date(), year, month, day);
    // February 2023 gives 28 entries, and characters 29 to 31 of the text are ignored.
    const int days = std::min(rtl::daysInMonth(year, month), kDayStringLength);
    for (int i = 1; i <= days; ++i) {
        auto& entry = *zx::zx_cast<TZLHoumonDate>(HoumonDateList->ZXAdd());
        entry.SetHoumonDate(rtl::encodeDate(year, month, i));
        // Positions in the text count from 0, so day 1 reads character 0. Past the end of a short
        // text mid gives an empty string, and that day gets an empty kind, written back as "0".
        entry.HoumonKbn->SetText(AText.mid(i - 1, 1));
    }
}

QString TZLKangoHokokusyo::GetHoumonKbnText() const
{
    // Days without an entry keep this "0". A single entry on the 3rd with kind "1" gives "001"
    // followed by 28 zeros.
    QString text(kDayStringLength, QLatin1Char('0'));
    for (int i = 1; i <= kDayStringLength; ++i) {
        for (int index = 0; index < HoumonDateList->Count(); ++index) {
            const TZLHoumonDate* entry = HoumonDate(index);
            const TDateTime date = entry == nullptr ? 0 : entry->HoumonDate();
            // An entry without a date belongs to no day and must not end the search for this one.
            if (date == 0)
                continue;
            int year = 0, month = 0, day = 0;
            rtl::decodeDate(date, year, month, day);
            if (day != i)
                continue;
            // One character a day: the column holds 31 of them.
            if (!entry->HoumonKbn->Text().isEmpty())
                text[i - 1] = entry->HoumonKbn->Text().at(0);
            // The search ends at the first entry on the day even when its kind is empty: with an
            // empty kind followed by "1" on the 3rd, the character stays "0".
            break;
        }
    }
    return text;
}

bool TZLKangoHokokusyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    startDocumentSelect(sql, kReportTable);
    addKeyConditions(sql, *ZXOpenKey());
    sql.Run();
    if (sql.Error())
        return false;
    // Without a row the fields keep their state after the base class's load, and the result is
    // still true.
    if (!sql.GetEOF()) {
        readHead(sql, *this);
        sql.LoadClass(QStringLiteral("住所"), Jyusyo);
        setMonthFromKey(*ZXOpenKey()->ZXMonthDate(), sql.LoadInteger(QStringLiteral("対象年月")));
        // Must follow readHead, which sets HoumonNentuki; without that month the day string would
        // be dropped.
        SetHoumonKbnText(sql.LoadString(QStringLiteral("訪問区分")));
    }
    sql.Fin();
    return true;
}

bool TZLKangoHokokusyo::SaveToDB()
{
    // The base class's step comes first, because the insert below needs the history number in the
    // key.
    if (!TZXBasic::SaveToDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXRirekiNO()->IsNull())
        return false;
    // These three locals stand in for values the report holds in another form. The column list
    // takes their addresses, so they must live until insertRow returns.
    TZXNumber visits;
    setMonthNumber(visits, *HoumonNentuki);
    TZXNumber month;
    setMonthNumber(month, *key.ZXMonthDate());
    TZXText days;
    days.SetText(GetHoumonKbnText());
    using movements::operator+;
    return movements::insertRow(kReportTable, keyColumns(key) + headColumns(*this) +
                                                  Columns{{QStringLiteral("訪問年月"), &visits}} + bodyColumns(*this) +
                                                  Columns{{QStringLiteral("住所"), Jyusyo},
                                                          {QStringLiteral("対象年月"), &month},
                                                          {QStringLiteral("訪問区分"), &days}});
}

bool TZLKangoHokokusyo::DeleteDB()
{
    // The rows are deleted only after the base class's step has succeeded; if it fails, no delete
    // statement is run here.
    return TZXBasic::DeleteDB() && movements::deleteRows(kReportTable, keyColumns(*ZXOpenKey()));
}

// --- List view ----------------------------------------------------------------------

TZLKangoHokokusyoListView::TZLKangoHokokusyoListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLKangoHokokusyo* TZLKangoHokokusyoListView::Hokokusyo(int AIndex) const
{
    return zx::zx_cast<TZLKangoHokokusyo>(KangoHokokusyoList->Items(AIndex));
}

bool TZLKangoHokokusyoListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    // The list is always of one month: without one there is nothing to list.
    if (key.ZXMonthDate()->IsNull())
        return true;
    TZXBoundValues values;
    TZXLockingSQL sql;
    startDocumentSelect(sql, kReportTable);
    // Restricted to recipient and month, not to a history number as a single report's load is, so
    // several rows can come back.
    sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    sql.AddWhere(QStringLiteral("A.対象年月 = :TaisyoTuki"), QStringLiteral("TaisyoTuki"),
                 values.Number(rtl::toMonthKey(key.ZXMonthDate()->Date())));
    // The condition above fixes the month, so in effect the history number alone orders the rows,
    // highest first.
    sql.AddOrderBy(QStringLiteral("A.対象年月 desc, A.履歴ＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& report = *zx::zx_cast<TZLKangoHokokusyo>(KangoHokokusyoList->ZXAdd());
        // The list's key supplies recipient and month. The row's own history number and the
        // recipient's name are set afterwards, so that the copied key does not overwrite them.
        report.OpenKeyAssign(&key);
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), report.ZXOpenKey()->ZXRirekiNO());
        readHead(sql, report);
    }
    sql.Fin();
    return true;
}

int fGetNewHokokusyoRirekiNO(TZLKangoHokokusyo& AReport)
{
    return nextRirekiNO(kReportTable, *AReport.ZXOpenKey());
}

} // namespace hokokusyo
