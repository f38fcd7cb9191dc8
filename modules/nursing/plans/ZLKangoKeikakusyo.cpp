/*
 * Loads, saves, deletes and lists nursing plans together with the report kept in the same row, and
 * the problems and visit days kept in two further tables. A plan's load reads its row once and
 * passes it to ReadRow, which fills the plan first and the report after it; problems and visit
 * days follow with selects of their own. Functions that pair column names with members serve
 * reading and writing alike. A save settles the number, clears old rows and inserts new ones, and
 * a flag shared with DeleteDB marks a freshly drawn number. The list view reuses the same readers.
 */
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXOpenKey.h"
#include "modules/nursing/common/NursingEventRows.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"
#include "modules/nursing/plans/DocumentStatements.h"

#include "platform/rtl/DateTime.h"

#include <QScopeGuard>

#include <array>

ZX_REGISTER_CLASS(TZLHoumonDate, TZLHoumonDateBase)
ZX_REGISTER_CLASS(TZLKangoHokokusyo, TZXBasic)
ZX_REGISTER_CLASS(TZLMondaiten, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoKeikakusyo, TZXBasic)
ZX_REGISTER_CLASS(TZLKangoKeikakusyoListView, TZXBasic)

using movements::Column;
using movements::Columns;
using namespace nursingplans;

namespace {

const QString kPlanTable = QStringLiteral("KANGO.訪問看護計画書");
const QString kProblemTable = QStringLiteral("KANGO.訪問看護計画書問題点");
const QString kVisitDayTable = QStringLiteral("KANGO.訪問看護計画書訪問日");

// The length of a stored day string, one character per day. It is the same for each month, so
// shorter months are padded when written.
constexpr int kDayStringLength = 31;

// Selects the rows of one of the document's own tables (as A) in the given order; false
// where the query failed.
bool selectKeyedRows(TZXLockingSQL& ASql, const QString& ATable, const QString& AFields, const QString& AOrder,
                     const TZXOpenKey& AKey)
{
    // Table, fields and order go into the statement as they are given, and only the key conditions
    // come from the key. The caller reads the rows and calls Fin itself after a true result.
    ASql.IniOn(connection(), rmSelect);
    ASql.AddTable(ATable, QStringLiteral("A"));
    ASql.AddField(AFields);
    addKeyConditions(ASql, AKey);
    ASql.AddOrderBy(AOrder);
    ASql.Run();
    return !ASql.Error();
}

// The plan's own columns of the plan row, as its load reads them and its save writes them.
Columns planColumns(const TZLKangoKeikakusyo& p)
{
    // Each entry points at a member of the plan, so reading through the list changes the plan
    // although the parameter is const. The list must not be used after the plan is gone.
    return {{QStringLiteral("書式区分"), p.SyosikiKbn},
            {QStringLiteral("作成年月日"), p.SakuseiDate},
            {QStringLiteral("作成者ＣＤ"), p.SakuseisyaCD},
            {QStringLiteral("認定ＮＯ"), p.NinteiNo},
            {QStringLiteral("看護リハビリ目標"), p.RihaMokuhyo},
            {QStringLiteral("医療機関ＣＤ"), p.IryouKikanCD},
            {QStringLiteral("診療科目ＣＤ"), p.SinryoKamokuCD},
            {QStringLiteral("主治医ＣＤ"), p.SyujiiCD},
            {QStringLiteral("同意有無"), p.DouiUmu},
            {QStringLiteral("同意年月日"), p.DouiDate},
            {QStringLiteral("備考"), p.Biko}};
}

Columns planColumns2(const TZLKangoKeikakusyo& p)
{
    return {{QStringLiteral("様式区分"), p.YosikiKbn},
            {QStringLiteral("評価有無"), p.HyokaUmu, true},
            {QStringLiteral("評価作成年月日"), p.HyokaSakuseiDate},
            {QStringLiteral("評価作成者ＣＤ"), p.HyokaSakuseisyaCD},
            {QStringLiteral("衛生材料有無"), p.EiseiZairyoUmu},
            {QStringLiteral("衛生材料処置内容"), p.EiseiZairyoSyotiNaiyo},
            {QStringLiteral("衛生材料種類等"), p.EiseiZairyoSyurui},
            {QStringLiteral("衛生材料必要量"), p.EiseiZairyoHituyoryo}};
}

// The first author's qualification and the second author with theirs, of the plan (no
// prefix) or of the report stored with it ("報告").
template <class TDocument>
Columns authorColumns(const QString& APrefix, const TDocument& d)
{
    // The prefix is put before the whole column name: "報告" gives 報告作成者資格ID, and an empty prefix
    // gives the plan's 作成者資格ID. Plan and report need members of the same names for this template
    // to fit both.
    return {{APrefix + QStringLiteral("作成者資格ID"), d.SakuseisyaSikakuID},
            {APrefix + QStringLiteral("作成者ＣＤ2"), d.SakuseisyaCD2},
            {APrefix + QStringLiteral("作成者資格ID2"), d.SakuseisyaSikakuID2}};
}

Columns planAuthorColumns(const TZLKangoKeikakusyo& p)
{
    return authorColumns(QString(), p);
}

Columns planProjectColumns(const TZLKangoKeikakusyo& p)
{
    return {{QStringLiteral("運用グループID"), p.UnyoGroupID}, {QStringLiteral("運用事業ID"), p.UnyoProjectID}};
}

// Kept as separate groups because the save places plan columns and day strings between them, while
// the list view reads only some of the groups.
Columns reportColumns1(const TZLKangoHokokusyo& r)
{
    return {{QStringLiteral("報告書有無"), r.HokokusyoUmu, true},
            {QStringLiteral("報告作成年月日"), r.SakuseiDate},
            {QStringLiteral("報告作成者ＣＤ"), r.SakuseisyaCD},
            {QStringLiteral("報告家庭介護状況等"), r.KateiKaigoJyokyo},
            {QStringLiteral("報告病状の経過"), r.ByojyoKeika},
            {QStringLiteral("報告看護リハビリ"), r.KangoRihaNaiyo},
            {QStringLiteral("報告特記事項"), r.TokkiJiko}};
}

Columns reportHygieneColumns(const TZLKangoHokokusyo& r)
{
    return {{QStringLiteral("報告衛生材料名称"), r.EiseiZairyoName},
            {QStringLiteral("報告衛生材料頻度"), r.EiseiZairyoHindo},
            {QStringLiteral("報告衛生材料使用量"), r.EiseiZairyoSiyoryo},
            {QStringLiteral("報告衛生材料変更有無"), r.EiseiZairyoHenkoUmu},
            {QStringLiteral("報告衛生材料変更内容"), r.EiseiZairyoHenkoNaiyo},
            {QStringLiteral("報告衛生材料有無"), r.EiseiZairyoUmu}};
}

Columns reportOtherColumns(const TZLKangoHokokusyo& r)
{
    return {{QStringLiteral("報告その他担当者"), r.OtherTantosya},
            {QStringLiteral("報告情報提供先"), r.JyohoTeikyoSaki},
            {QStringLiteral("報告情報提供日"), r.JyohoTeikyoDate}};
}

Columns reportAuthorColumns(const TZLKangoHokokusyo& r)
{
    return authorColumns(QStringLiteral("報告"), r);
}

Columns reportGafColumns(const TZLKangoHokokusyo& r)
{
    return {{QStringLiteral("GAF判定値"), r.GafHanteiAtai}, {QStringLiteral("GAF判定日"), r.GafHanteiDate}};
}

// The complete set for reading a report. The save does not use it but joins the same groups in its
// own order, so a new group has to be added there as well. The two day strings are missing here,
// as they have no member to point at.
Columns reportColumns(const TZLKangoHokokusyo& r)
{
    using movements::operator+;
    return reportColumns1(r) + reportHygieneColumns(r) + reportOtherColumns(r) + reportAuthorColumns(r) +
           reportGafColumns(r);
}

} // namespace

// --- Visit days ---------------------------------------------------------------------

namespace {

struct KbnTexts {
    const char16_t* mark;
    const char16_t* caption;
    const char16_t* shortName;
};

// The position in the table is the kind minus one, so entries can't be reordered without changing
// what stored kinds mean. The kinds "7" and "8" share the mark ◇; a mark alone therefore does not
// lead back to one kind, but caption and short name do.
const std::array<KbnTexts, 8> kKbnTexts = {{
    {u"○", u"○：通常訪問", u"訪"},
    {u"△", u"△：特別訪問看護指示書に基づく訪問看護", u"特"},
    {u"×", u"×：緊急時訪問", u"緊"},
    {u"◎", u"◎：１日に２回以上訪問", u"２"},
    {u"□", u"□：長時間訪問看護加算を算定した日", u"長"},
    {u"レ", u"レ：30分未満の訪問看護", u"30"},
    {u"◇", u"◇：理学療法士等", u"理"},
    {u"◇", u"◇：作業療法士", u"作"},
}};

const KbnTexts* kbnTexts(const QString& AKbn)
{
    bool numeric = false;
    const int kbn = AKbn.toInt(&numeric);
    // The check comes before the index is built: "3" leads to entry 2 with the mark ×, while "0",
    // "9", an empty text or a letter gives nullptr, which the three getters turn into an empty
    // string.
    if (!numeric || kbn < 1 || kbn > static_cast<int>(kKbnTexts.size()))
        return nullptr;
    return &kKbnTexts[static_cast<std::size_t>(kbn - 1)];
}

} // namespace

QString TZLHoumonDate::GetKbnMark(const QString& AKbn)
{
    const KbnTexts* texts = kbnTexts(AKbn);
    return texts == nullptr ? QString() : QString::fromUtf16(texts->mark);
}

QString TZLHoumonDate::GetKbnCaption(const QString& AKbn)
{
    const KbnTexts* texts = kbnTexts(AKbn);
    return texts == nullptr ? QString() : QString::fromUtf16(texts->caption);
}

QString TZLHoumonDate::GetKbnShortName(const QString& AKbn)
{
    const KbnTexts* texts = kbnTexts(AKbn);
    return texts == nullptr ? QString() : QString::fromUtf16(texts->shortName);
}

// --- Report -------------------------------------------------------------------------

TZLKangoHokokusyo::TZLKangoHokokusyo(TObject* AOwner) : TZXBasic(AOwner) {}

TZLHoumonDate* TZLKangoHokokusyo::HoumonDate(int AIndex) const
{
    return zx::zx_cast<TZLHoumonDate>(HoumonDateList->Items(AIndex));
}

// A null date finds nothing, so a visit day without a date is not matched by a search without one.
TZLHoumonDate* TZLKangoHokokusyo::FindHoumonDate(const TZXDate& ADate) const
{
    return ADate.IsNull() ? nullptr : FindHoumonDateByValue(ADate.Date());
}

TZLHoumonDate* TZLKangoHokokusyo::FindHoumonDateByValue(TDateTime ADate) const
{
    // Compares the complete date value, so a search value with a time of day does not match an
    // entry at midnight. When several entries have the same date the first in the list is
    // returned.
    for (int index = 0; index < HoumonDateList->Count(); ++index)
        if (TZLHoumonDate* day = HoumonDate(index); day != nullptr && day->HoumonDate() == ADate)
            return day;
    return nullptr;
}

// Turns a day string into visit days, where character 1 stands for the first of the month. It
// appends an entry for each day without looking for existing ones, so calling it twice for a month
// gives each day twice. For "102" in a 30-day month, day 1 gets "1", day 2 "0", day 3 "2", and
// days 4 to 30 get an empty kind.
void TZLKangoHokokusyo::SetHoumonKbnText(const QString& AText, TDateTime AMonth)
{
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(AMonth, year, month, day);
    // Characters after the last day of the month are ignored: of a 31-character string for a
    // 30-day month the last one has no date and gets no entry.
    const int days = std::min(rtl::daysInMonth(year, month), kDayStringLength);
    for (int i = 1; i <= days; ++i) {
        auto& entry = *zx::zx_cast<TZLHoumonDate>(HoumonDateList->ZXAdd());
        entry.SetHoumonDate(rtl::encodeDate(year, month, i));
        entry.HoumonKbn->SetText(i <= AText.size() ? AText.mid(i - 1, 1) : QString());
    }
}

// The reverse of SetHoumonKbnText, with a result of 31 characters for any month. A day without an
// entry or with an empty kind becomes "0", so position and day stay in step.
QString TZLKangoHokokusyo::GetHoumonKbnText(TDateTime AMonth) const
{
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(AMonth, year, month, day);
    const int days = rtl::daysInMonth(year, month);
    QString text;
    for (int i = 1; i <= kDayStringLength; ++i) {
        QString kind = QStringLiteral("0");
        // Tested before the date is encoded, as day 30 of a February is no date. In a February of
        // 28 days, positions 29 to 31 are filled with "0".
        if (i <= days)
            if (const TZLHoumonDate* entry = FindHoumonDateByValue(rtl::encodeDate(year, month, i));
                entry != nullptr && !entry->HoumonKbn->Text().isEmpty())
                // One character a day: the column holds 31 of them.
                kind = entry->HoumonKbn->Text().left(1);
        text += kind;
    }
    return text;
}

namespace {

// The report's columns of the current plan row, the names of its two authors from the
// joined columns, and one visit day per day of the day strings of the key's month and
// the month before.
void readReportRow(TZXLockingSQL& ASql, TZLKangoHokokusyo& AReport, const QString& ASurname,
                   const QString& AGivenName, const QString& ASurname2, const QString& AGivenName2)
{
    // The staff names are passed in as column names because the two selects that end here name
    // them differently: the report's own load uses 職員姓, the plan's load 報告職員姓.
    movements::readColumns(ASql, reportColumns(AReport));
    readStaffName(ASql, *AReport.SakuseisyaCD, ASurname, AGivenName);
    readStaffName(ASql, *AReport.SakuseisyaCD2, ASurname2, AGivenName2);
    const TZXOpenKey& key = *AReport.ZXOpenKey();
    // The day strings hold no dates, only positions, so they can be read only when the key has a
    // month. Without one the report gets no visit days from them.
    const TDateTime month = key.ZXMonthDate()->IsNull() ? 0 : rtl::firstDayOfMonth(key.ZXMonthDate()->Date());
    if (month != 0) {
        AReport.SetHoumonKbnText(ASql.LoadString(QStringLiteral("報告訪問区分")), month);
        // Both months go into the same list, the current one first. For a key month of 202403 the
        // entries run from 1 to 31 March and then from 1 to 29 February 2024.
        AReport.SetHoumonKbnText(ASql.LoadString(QStringLiteral("前月報告訪問区分")), rtl::incMonth(month, -1));
    }
}

// The visit-day rows of the report's key, each adding its kind to the visit day of its
// date (a new one for a date without).
bool loadVisitDayRows(TZLKangoHokokusyo& AReport)
{
    // Runs after the day strings have been read, so that a row finds the entry already made for
    // its date. The kinds go into HoumonKbnList, apart from the single character in HoumonKbn, and
    // so a day can carry several.
    TZXLockingSQL days;
    if (!selectKeyedRows(days, kVisitDayTable, QStringLiteral("A.訪問日, A.訪問区分"), QStringLiteral("訪問日, 訪問区分"),
                         *AReport.ZXOpenKey()))
        return false;
    for (; !days.GetEOF(); days.Next()) {
        const TDateTime date = days.LoadDateTime(QStringLiteral("訪問日"));
        TZLHoumonDate* entry = AReport.FindHoumonDateByValue(date);
        // A date outside the two months, or any date when the strings were not read, has no entry
        // yet. It is appended, so the list is not sorted by date throughout.
        if (entry == nullptr) {
            entry = zx::zx_cast<TZLHoumonDate>(AReport.HoumonDateList->ZXAdd());
            entry->SetHoumonDate(date);
        }
        entry->HoumonKbnList->Add(QString::number(days.LoadInteger(QStringLiteral("訪問区分"))));
    }
    days.Fin();
    return true;
}

} // namespace

// Loads the report by itself, from the plan's table. A missing row is no failure: the report
// columns stay unread, and the visit-day rows are still looked up under the key.
bool TZLKangoHokokusyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kPlanTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("C"));
    sql.AddField(QStringLiteral("A.*, B.職員姓, B.職員名, C.職員姓 as 職員姓2, C.職員名 as 職員名2"));
    addKeyConditions(sql, *ZXOpenKey());
    // The mark (+) is an outer join: a report without an author, or with one no longer in the
    // staff table, is still found and merely has no name. A plain join would drop the row.
    sql.AddWhereString(QStringLiteral("A.報告作成者ＣＤ = B.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("A.報告作成者ＣＤ2 = C.職員ＣＤ(+)"));
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        readReportRow(sql, *this, QStringLiteral("職員姓"), QStringLiteral("職員名"), QStringLiteral("職員姓2"),
                      QStringLiteral("職員名2"));
    sql.Fin();
    return loadVisitDayRows(*this);
}

// --- Problems -----------------------------------------------------------------------

TZLMondaiten::TZLMondaiten(TObject* AOwner) : TZXBasic(AOwner)
{
    // A problem keeps its own number, separate from its place in the list. SaveToDB asks for the
    // number before it builds the row of a problem.
    AutoNumberInsert(MondaiNo, atSaving);
}

// --- Plan ---------------------------------------------------------------------------

TZLKangoKeikakusyo::TZLKangoKeikakusyo(TObject* AOwner) : TZXBasic(AOwner)
{
    // The report stored with the plan is in the plan's row.
    SetRecordGuard(documentGuard(*this, kPlanTable, {kProblemTable, kVisitDayTable}));
    TZXAutoNumber* rirekiNO = ZXOpenKey()->ZXRirekiNO();
    AutoNumberInsert(rirekiNO, atSaving);
    rirekiNO->OnGetNewNumber = [this] {
        const int number = fGetNewKeikakuRirekiNO(*this);
        // Failure of the lookup (0) is passed on as -1, so 0 does not become a plan's number.
        return number > 0 ? number : -1;
    };
}

TZLMondaiten* TZLKangoKeikakusyo::Mondaiten(int AIndex) const
{
    return zx::zx_cast<TZLMondaiten>(MondaitenList->Items(AIndex));
}

// An empty or non-numeric form gives 0, which lies below each threshold in planVersion and
// reportVersion and so leads to a template name without a version part.
int TZLKangoKeikakusyo::YosikiNo() const
{
    bool numeric = false;
    const int number = YosikiKbn->Text().trimmed().toInt(&numeric);
    return numeric ? number : 0;
}

namespace {

// The prefix also tells the callers whether care rules apply: only "介" does, so kinds "2" and "3"
// both follow the medical ones. An unknown kind gives an empty prefix, and the callers then return
// no file name.
QString templatePrefix(const QString& AKind)
{
    if (AKind == QStringLiteral("1"))
        return QStringLiteral("介");
    if (AKind == QStringLiteral("2"))
        return QStringLiteral("医");
    if (AKind == QStringLiteral("3"))
        return QStringLiteral("医精");
    return QString();
}

// The version part of a plan template: care templates mark hygiene materials in use,
// medical ones mark their absence.
QString planVersion(bool ACare, const QString& AYosiki, int AVersion, const QString& AEisei)
{
    const QString care = AEisei == QStringLiteral("2") ? QStringLiteral("_衛生あり") : QString();
    const QString medical = AEisei == QStringLiteral("1") ? QStringLiteral("_衛生なし") : QString();
    // Form "2" is settled before the thresholds and takes no hygiene part, for care and medical
    // plans alike.
    if (AYosiki == QStringLiteral("2"))
        return QStringLiteral("_H24");
    if (ACare) {
        // The thresholds are tested from the highest down, so the first match wins. For care,
        // forms 5 and above give _H30, with _衛生あり added when the flag is "2". Forms 3 and 4 give
        // _H26_衛生あり with that flag and _H24 without it.
        if (AVersion >= 5)
            return QStringLiteral("_H30") + care;
        if (AVersion >= 3)
            return care.isEmpty() ? QStringLiteral("_H24") : QStringLiteral("_H26") + care;
        return QString();
    }
    // For medical plans, 8 and above give _R02, 7 gives _H30 and 3 to 6 give _H26, each with _衛生なし
    // when the flag is "1". Form 7 with flag "1" ends as _H30_衛生なし.
    if (AVersion >= 8)
        return QStringLiteral("_R02") + medical;
    if (AVersion >= 7)
        return QStringLiteral("_H30") + medical;
    if (AVersion >= 3)
        return QStringLiteral("_H26") + medical;
    return QString();
}

// Similar to planVersion, but with thresholds of its own, so the two can't be merged or changed as
// one. Medical form 4 gives _H30 for the report and _H26 for the plan, and medical form 7 gives
// _H30_2 against _H30.
QString reportVersion(bool ACare, const QString& AYosiki, int AVersion, const QString& AEisei)
{
    const QString care = AEisei == QStringLiteral("2") ? QStringLiteral("_衛生あり") : QString();
    const QString medical = AEisei == QStringLiteral("1") ? QStringLiteral("_衛生なし") : QString();
    if (AYosiki == QStringLiteral("2"))
        return QStringLiteral("_H24");
    // Form "3" has its own branch, since the thresholds below begin at 4 and would leave it
    // without a version part.
    if (AYosiki == QStringLiteral("3"))
        return QStringLiteral("_H26") + (ACare ? care : medical);
    if (ACare) {
        if (AVersion >= 5)
            return QStringLiteral("_H30") + care;
        if (AVersion >= 4)
            return QStringLiteral("_H26") + care;
        return QString();
    }
    if (AVersion >= 8)
        return QStringLiteral("_R02") + medical;
    if (AVersion >= 7)
        return QStringLiteral("_H30_2") + medical;
    if (AVersion >= 4)
        return QStringLiteral("_H30") + medical;
    return QString();
}

// The plan's template of the document (the plan or its consent form): none for a kind
// without templates.
QString planTemplateFileName(const TZLKangoKeikakusyo& APlan, const QString& ADocument)
{
    const QString prefix = templatePrefix(APlan.SyosikiKbn->Text());
    if (prefix.isEmpty())
        return QString();
    // The parts are joined in a fixed order. Kind "1", form "5" and hygiene flag "2" give
    // 介_訪問看護計画書_H30_衛生あり.zxt; the consent form differs only in the _同意 before the version.
    return prefix + ADocument +
           planVersion(prefix == QStringLiteral("介"), APlan.YosikiKbn->Text(), APlan.YosikiNo(),
                       APlan.EiseiZairyoUmu->Text()) +
           QStringLiteral(".zxt");
}

} // namespace

QString TZLKangoKeikakusyo::GetTemplateFileName() const
{
    return planTemplateFileName(*this, QStringLiteral("_訪問看護計画書"));
}

QString TZLKangoKeikakusyo::GetDouiTemplateFileName() const
{
    return planTemplateFileName(*this, QStringLiteral("_訪問看護計画書_同意"));
}

QString TZLKangoKeikakusyo::GetHokokusyoTemplateFileName() const
{
    const QString prefix = templatePrefix(SyosikiKbn->Text());
    if (prefix.isEmpty())
        return QString();
    // The form comes from the plan but the hygiene flag from the report, so plan and report of one
    // row can have different hygiene parts in their file names.
    return prefix + QStringLiteral("_訪問看護報告書") +
           reportVersion(prefix == QStringLiteral("介"), YosikiKbn->Text(), YosikiNo(),
                         ZLKangoHokokusyo->EiseiZairyoUmu->Text()) +
           QStringLiteral(".zxt");
}

// The steps build on each other: the row fills plan and report, then the problems are read, and
// the visit-day rows come last because they add to the days made from the row. If a step fails,
// the later ones are skipped and the result is false.
bool TZLKangoKeikakusyo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    // One read of the row for the plan and its report. The plan's columns are those of a
    // row whose recipient is in the master; the report's are read either way.
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kPlanTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("C"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("D"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("E"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("F"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("G"));
    // The staff table is joined five times, so each name needs an alias of its own. The
    // recipient's number gets one too, because A.* already brings a column ＩＤ番号 that is filled
    // even when the recipient is not in the master.
    sql.AddField(QStringLiteral("A.*, B.職員姓, B.職員名, C.ＩＤ番号 as 利用者ＩＤ番号, C.氏名姓, C.氏名名, C.氏名姓カナ, C.氏名名カナ, "
                                "D.職員姓 as 評価職員姓, D.職員名 as 評価職員名, E.職員姓 as 職員姓2, E.職員名 as 職員名2, "
                                "F.職員姓 as 報告職員姓, F.職員名 as 報告職員名, G.職員姓 as 報告職員姓2, G.職員名 as 報告職員名2"));
    addKeyConditions(sql, key);
    sql.AddWhereString(QStringLiteral("A.作成者ＣＤ = B.職員ＣＤ(+)"));
    // An outer join, so that the plan row is found without its recipient. The aliased number is
    // then empty, and this is what the test after the query looks at.
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = C.ＩＤ番号(+)"));
    sql.AddWhereString(QStringLiteral("A.評価作成者ＣＤ = D.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("A.作成者ＣＤ2 = E.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("A.報告作成者ＣＤ = F.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("A.報告作成者ＣＤ2 = G.職員ＣＤ(+)"));
    sql.Run();
    if (sql.Error())
        return false;
    const bool stored = !sql.GetEOF();
    // ReadRow is called even when no row was found, since it also gives the report its key and
    // runs the report's base load. The flag stored is tested first, so no column is read from an
    // empty result.
    const bool read = ReadRow(sql, stored, stored && !sql.LoadString(QStringLiteral("利用者ＩＤ番号")).isEmpty());
    sql.Fin();
    return read && LoadProblems() && loadVisitDayRows(*ZLKangoHokokusyo);
}

// Fills plan and report from the current row without running a query. The caller vouches for the
// two flags: AStored says that there is a row, ARecipient that its recipient was joined. The list
// view calls it with both true for each row.
bool TZLKangoKeikakusyo::ReadRow(TZXLockingSQL& ASql, bool AStored, bool ARecipient)
{
    const TZXOpenKey& key = *ZXOpenKey();
    if (ARecipient) {
        using movements::operator+;
        TZXRiyosyaID& riyosya = *key.ZXRiyosyaID();
        riyosya.SetRiyosyaName(trimmedName(ASql, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
        riyosya.SetRiyosyaKanaName(trimmedName(ASql, QStringLiteral("氏名姓カナ"), QStringLiteral("氏名名カナ")));
        movements::readColumns(ASql, planColumns(*this) + planColumns2(*this) + planAuthorColumns(*this) +
                                         planProjectColumns(*this) +
                                         Columns{{QStringLiteral("訪問予定の職種"), HoumonYoteiMemo},
                                                 {QStringLiteral("その他担当者"), OtherTantosya}});
        readStaffName(ASql, *SakuseisyaCD, QStringLiteral("職員姓"), QStringLiteral("職員名"));
        readStaffName(ASql, *HyokaSakuseisyaCD, QStringLiteral("評価職員姓"), QStringLiteral("評価職員名"));
        readStaffName(ASql, *SakuseisyaCD2, QStringLiteral("職員姓2"), QStringLiteral("職員名2"));
        setMonthFromKey(*key.ZXMonthDate(), ASql.LoadInteger(QStringLiteral("対象年月")));
    }
    TZLKangoHokokusyo& report = *ZLKangoHokokusyo;
    // The key is copied after the plan's month was set from the row, because readReportRow dates
    // the day strings by the month in the report's key. Copied earlier, the report would work with
    // the month the caller had set, or with none.
    report.OpenKeyAssign(ZXOpenKey());
    // Named with its class, the call runs only the base load. The report's own LoadFromDB would
    // select the same row a second time.
    if (!report.TZXBasic::LoadFromDB())
        return false;
    if (AStored)
        readReportRow(ASql, report, QStringLiteral("報告職員姓"), QStringLiteral("報告職員名"), QStringLiteral("報告職員姓2"),
                      QStringLiteral("報告職員名2"));
    return true;
}

namespace {

// The current row of a select of the problem table as a further problem of the plan.
void readProblem(TZXLockingSQL& AProblems, TZLKangoKeikakusyo& APlan)
{
    // Appends to the list in the order of the rows, so the selects that feed it have to sort by
    // 順位.
    auto& problem = *zx::zx_cast<TZLMondaiten>(APlan.MondaitenList->ZXAdd());
    AProblems.LoadClass(QStringLiteral("問題ＮＯ"), problem.MondaiNo);
    movements::readColumns(AProblems, {{QStringLiteral("日付"), problem.Hiduke},
                                       {QStringLiteral("問題点"), problem.Mondaiten},
                                       {QStringLiteral("解決策"), problem.Kaiketusaku},
                                       {QStringLiteral("評価"), problem.Hyoka},
                                       {QStringLiteral("日付区分"), problem.DateKbn},
                                       {QStringLiteral("開始年月日"), problem.Kikan->FrDate()},
                                       {QStringLiteral("終了年月日"), problem.Kikan->ToDate()}});
}

// The names ":<APrefix>0, :<APrefix>1, ..." of the values, each bound as a text.
QString boundTextList(TZXSQL& ASql, TZXBoundValues& AValues, const QString& APrefix, const QStringList& ATexts)
{
    QStringList names;
    // For the prefix RiyosyaID and two values the result is ":RiyosyaID0, :RiyosyaID1". An empty
    // list would give an empty text and leave "in ()" in the statement, which the caller avoids by
    // returning early.
    for (int index = 0; index < ATexts.size(); ++index) {
        const QString name = APrefix + QString::number(index);
        ASql.AddWhereParam(name, AValues.Text(ATexts[index]));
        names << QLatin1Char(':') + name;
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

bool TZLKangoKeikakusyo::LoadProblems()
{
    TZXLockingSQL problems;
    if (!selectKeyedRows(problems, kProblemTable, QStringLiteral("A.*"), QStringLiteral("A.順位"), *ZXOpenKey()))
        return false;
    for (; !problems.GetEOF(); problems.Next())
        readProblem(problems, *this);
    problems.Fin();
    return true;
}

// Loads the problems of many plans with one select, for plans whose own row has been read already.
// It appends and does not clear, so the plans are expected to come with empty problem lists.
bool pLoadProblemsOf(const std::vector<TZLKangoKeikakusyo*>& APlans)
{
    if (APlans.empty())
        return true;
    // Every problem of the recipients under any of the numbers, kept for the plan of its
    // recipient and number only.
    std::map<std::pair<QString, int>, TZLKangoKeikakusyo*> plans;
    QStringList recipients;
    QStringList numbers;
    for (TZLKangoKeikakusyo* plan : APlans) {
        const TZXOpenKey& key = *plan->ZXOpenKey();
        const QString recipient = key.ZXRiyosyaID()->Text();
        const int number = key.ZXRirekiNO()->Number();
        // Recipient and number together identify a plan, as numbers are counted per recipient. If
        // the same pair occurs twice, the plan given last receives the problems.
        plans[{recipient, number}] = plan;
        if (!recipients.contains(recipient))
            recipients << recipient;
        if (!numbers.contains(QString::number(number)))
            numbers << QString::number(number);
    }
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kProblemTable, QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.*"));
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 in (") + boundTextList(sql, values, QStringLiteral("RiyosyaID"), recipients) +
                       QLatin1Char(')'));
    // The numbers are numbers of the plans: written into the text, not taken from outside.
    sql.AddWhereString(QStringLiteral("A.履歴ＮＯ in (") + numbers.join(QStringLiteral(", ")) + QLatin1Char(')'));
    sql.AddOrderBy(QStringLiteral("A.ＩＤ番号, A.履歴ＮＯ, A.順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // The two "in" conditions also match mixed pairs: for plan 3 of recipient X and plan 5 of
        // recipient Y, the select returns X's problems under 5 too. Such rows have no entry in the
        // map and are passed over.
        const auto plan = plans.find({sql.LoadString(QStringLiteral("ＩＤ番号")), sql.LoadInteger(QStringLiteral("履歴ＮＯ"))});
        if (plan != plans.end())
            readProblem(sql, *plan->second);
    }
    sql.Fin();
    return true;
}

bool TZLKangoKeikakusyo::SaveToDB()
{
    // A history number this save draws is new to the plan table (the recipient's highest
    // plus one, under the numbering lock): the delete of its plan row is left out.
    FDrawsNumber = ZXOpenKey()->ZXRirekiNO()->IsNull();
    // Clears both flags on each way out, including the early returns. A flag left set would make a
    // later DeleteDB keep the plan's row.
    const auto drawn = qScopeGuard([this] {
        FDrawsNumber = false;
        NoChildRowsUnderNewNumber = false;
    });
    if (!TZXBasic::SaveToDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    if (key.ZXRirekiNO()->IsNull())
        return false;
    const TDateTime month = key.ZXMonthDate()->IsNull() ? 0 : rtl::firstDayOfMonth(key.ZXMonthDate()->Date());
    const TZLKangoHokokusyo& report = *ZLKangoHokokusyo;
    TZXNumber monthNumber;
    if (month != 0)
        monthNumber.SetNumber(rtl::toMonthKey(month));
    TZXText dayString;
    TZXText prevDayString;
    // Both strings are built from the report's visit days, the second for the month before the
    // key's month. Without a month both stay unset, as there is nothing to place the days against.
    if (month != 0) {
        dayString.SetText(report.GetHoumonKbnText(month));
        prevDayString.SetText(report.GetHoumonKbnText(rtl::incMonth(month, -1)));
    }

    using movements::operator+;
    // The list points at the locals monthNumber, dayString and prevDayString, so they must outlive
    // the insert. The names have to match those that ReadRow and readReportRow read, or a value
    // would be stored and not loaded again.
    const Columns row = keyColumns(key) + planColumns(*this) +
                        Columns{{QStringLiteral("対象年月"), &monthNumber},
                                {QStringLiteral("訪問予定の職種"), HoumonYoteiMemo}} +
                        reportColumns1(report) +
                        Columns{{QStringLiteral("報告訪問区分"), &dayString},
                                {QStringLiteral("前月報告訪問区分"), &prevDayString}} +
                        planColumns2(*this) + reportHygieneColumns(report) +
                        Columns{{QStringLiteral("その他担当者"), OtherTantosya}} + reportOtherColumns(report) +
                        planAuthorColumns(*this) + reportAuthorColumns(report) + planProjectColumns(*this) +
                        reportGafColumns(report);
    if (!insertDocumentRow(kPlanTable, row))
        return false;

    for (int index = 0; index < MondaitenList->Count(); ++index) {
        TZLMondaiten& problem = *Mondaiten(index);
        problem.MondaiNo->ZXGetAndSetNewNumber();
        TZXNumber rank;
        // The place in the list is stored as 順位, counted from 1, and the loads sort by it. Moving
        // a problem within the list therefore changes its rank on the next save but does not touch
        // its number.
        rank.SetNumber(index + 1);
        const Columns problemRow = {{QStringLiteral("ＩＤ番号"), key.ZXRiyosyaID()},
                                    {QStringLiteral("対象年月"), &monthNumber},
                                    {QStringLiteral("履歴ＮＯ"), key.ZXRirekiNO()},
                                    {QStringLiteral("問題ＮＯ"), problem.MondaiNo},
                                    {QStringLiteral("日付"), problem.Hiduke},
                                    {QStringLiteral("問題点"), problem.Mondaiten},
                                    {QStringLiteral("解決策"), problem.Kaiketusaku},
                                    {QStringLiteral("順位"), &rank},
                                    {QStringLiteral("評価"), problem.Hyoka},
                                    {QStringLiteral("日付区分"), problem.DateKbn},
                                    {QStringLiteral("開始年月日"), problem.Kikan->FrDate()},
                                    {QStringLiteral("終了年月日"), problem.Kikan->ToDate()}};
        if (!insertDocumentRow(kProblemTable, problemRow))
            return false;
    }

    for (int index = 0; index < report.HoumonDateList->Count(); ++index) {
        const TZLHoumonDate* entry = report.HoumonDate(index);
        // An entry without a date has no row to go to and is skipped; the others write one row per
        // kind. A day made only from the day string has an empty kind list and writes nothing
        // here, as its character is already in the plan's row.
        if (entry == nullptr || entry->HoumonDate() == 0)
            continue;
        TZXDate date;
        date.SetDate(entry->HoumonDate());
        for (const QString& text : entry->HoumonKbnList->Strings()) {
            bool numeric = false;
            const int kind = text.trimmed().toInt(&numeric);
            TZXNumber kindNumber;
            // A kind that is not a number is stored as -1 rather than left out: " 2 " becomes 2,
            // and "x" becomes -1. On the next load the -1 comes back as the text "-1".
            kindNumber.SetNumber(numeric ? kind : -1);
            if (!insertDocumentRow(kVisitDayTable, keyColumns(key) + Columns{{QStringLiteral("訪問日"), &date},
                                                                                {QStringLiteral("訪問区分"), &kindNumber}}))
                return false;
        }
    }
    return true;
}

namespace {

// Whether the problem or visit-day table has a row of the key's recipient and history
// number (one read of both); false in AFound when none. False when the read failed.
bool findChildRows(const TZXOpenKey& AKey, bool& AFound)
{
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    // The inner select brings out just the two columns that the key conditions test. "union all"
    // skips the removal of duplicates, which does not matter when only the existence of a row is
    // asked for.
    sql.AddTable(QStringLiteral("(select ＩＤ番号, 履歴ＮＯ from %1 union all select ＩＤ番号, 履歴ＮＯ from %2)")
                     .arg(kProblemTable, kVisitDayTable),
                 QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.履歴ＮＯ"));
    addKeyConditions(sql, AKey);
    sql.Run();
    if (sql.Error())
        return false;
    AFound = !sql.GetEOF();
    sql.Fin();
    return true;
}

} // namespace

// Finds, for several recipients at once, the highest number used in the problem or visit-day
// table. A recipient without rows gets no entry, so the caller has to take a missing entry as
// "none".
bool fLoadLargestChildRirekiNOs(const QStringList& ARecipients, std::map<QString, int>& ALargest)
{
    if (ARecipients.isEmpty())
        return true;
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("(select ＩＤ番号, 履歴ＮＯ from %1 union all select ＩＤ番号, 履歴ＮＯ from %2)")
                     .arg(kProblemTable, kVisitDayTable),
                 QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.ＩＤ番号, max(A.履歴ＮＯ) LARGEST"));
    QStringList names;
    for (int index = 0; index < ARecipients.size(); ++index) {
        const QString name = QStringLiteral("RiyosyaID%1").arg(index);
        sql.AddWhereParam(name, values.Text(ARecipients[index]));
        names << QLatin1Char(':') + name;
    }
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
    sql.AddGroupBy(QStringLiteral("A.ＩＤ番号"));
    sql.Run();
    if (sql.Error())
        return false;
    // Gathered in a local map first and copied once the whole result has been read. On a false
    // return ALargest is unchanged, and on success entries of other recipients stay in it.
    std::map<QString, int> largest;
    for (; !sql.GetEOF(); sql.Next()) {
        // A recipient the engine matched under another spelling would pass for one without
        // rows: nothing is read then.
        const QString recipient = sql.LoadString(QStringLiteral("ＩＤ番号"));
        if (!ARecipients.contains(recipient)) {
            sql.Fin();
            return false;
        }
        largest[recipient] = sql.LoadInteger(QStringLiteral("LARGEST"));
    }
    sql.Fin();
    for (const auto& [recipient, number] : largest)
        ALargest[recipient] = number;
    return true;
}

bool TZLKangoKeikakusyo::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    const Columns key = keyColumns(*ZXOpenKey());
    // Both conditions are needed: the flag says that the number was missing when the save began,
    // the second test that it has been drawn since. A delete outside a save finds the flag false
    // and clears all three tables.
    if (FDrawsNumber && !ZXOpenKey()->ZXRirekiNO()->IsNull()) {
        // The problem and visit-day tables are not numbered: rows left there under the new
        // number (of a plan row removed alone) would join the new plan, and go as in any save.
        if (NoChildRowsUnderNewNumber)
            return true;
        // One read covers both child tables, so in the usual case of no left-over rows it replaces
        // two deletes. A failed read ends the delete with false, as it does not show that the
        // tables are empty.
        bool found = false;
        if (!findChildRows(*ZXOpenKey(), found))
            return false;
        if (!found)
            return true;
        for (const QString& table : {kProblemTable, kVisitDayTable})
            if (!movements::deleteRows(table, key))
                return false;
        return true;
    }
    for (const QString& table : {kPlanTable, kProblemTable, kVisitDayTable})
        if (!movements::deleteRows(table, key))
            return false;
    return true;
}

// --- List view ----------------------------------------------------------------------

TZLKangoKeikakusyoListView::TZLKangoKeikakusyoListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLKangoKeikakusyo* TZLKangoKeikakusyoListView::Keikakusyo(int AIndex) const
{
    return zx::zx_cast<TZLKangoKeikakusyo>(KangoKeikakusyoList->Items(AIndex));
}

TZLKangoKeikakusyo* TZLKangoKeikakusyoListView::FindByRirekiNO(int ARirekiNO) const
{
    return findByRirekiNO<TZLKangoKeikakusyo>(*KangoKeikakusyoList, ARirekiNO);
}

bool TZLKangoKeikakusyoListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXOpenKey& key = *ZXOpenKey();
    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kPlanTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("C"));
    for (const char16_t* alias : {u"D", u"E", u"F", u"G"})
        sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QString::fromUtf16(alias));
    // The table letters differ from those in the plan's load (D is the report's author here, the
    // evaluator there), but the aliases of the names are the same. ReadRow goes by these aliases,
    // so both selects have to change together.
    sql.AddField(QStringLiteral("A.*, B.職員姓, B.職員名, C.氏名姓, C.氏名名, C.氏名姓カナ, C.氏名名カナ, "
                                "D.職員姓 as 報告職員姓, D.職員名 as 報告職員名, "
                                "E.職員姓 as 評価職員姓, E.職員名 as 評価職員名, F.職員姓 as 職員姓2, F.職員名 as 職員名2, "
                                "G.職員姓 as 報告職員姓2, G.職員名 as 報告職員名2"));
    const nursing::TRecipientsCondition recipients(FRecipients);
    // A given set of recipients takes the place of the key's recipient; the two are not combined.
    if (FRecipients.isEmpty())
        sql.AddWhere(QStringLiteral("A.ＩＤ番号 = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    else
        recipients.AddTo(sql, QStringLiteral("A.ＩＤ番号"));
    sql.AddWhereString(QStringLiteral("A.作成者ＣＤ = B.職員ＣＤ(+)"));
    // A plain join, unlike in the plan's own load: a plan whose recipient is not in the master
    // does not appear in the list. This is what allows ReadRow to be called with ARecipient true
    // further down.
    sql.AddWhereString(QStringLiteral("A.ＩＤ番号 = C.ＩＤ番号"));
    if (!key.ZXMonthDate()->IsNull())
        sql.AddWhere(QStringLiteral("A.対象年月 = :TaisyoTuki"), QStringLiteral("TaisyoTuki"),
                     values.Number(rtl::toMonthKey(key.ZXMonthDate()->Date())));
    sql.AddWhereString(QStringLiteral("A.報告作成者ＣＤ = D.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("A.評価作成者ＣＤ = E.職員ＣＤ(+)"));
    addMonthRange(sql, values, *CTaisyoTukiRange);
    if (!CHokokusyoUmu->Text().isEmpty())
        sql.AddWhere(QStringLiteral("A.報告書有無 = :HokokusyoUmu"), QStringLiteral("HokokusyoUmu"), CHokokusyoUmu);
    sql.AddWhereString(QStringLiteral("A.作成者ＣＤ2 = F.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("A.報告作成者ＣＤ2 = G.職員ＣＤ(+)"));
    addProjectCondition(sql, key);
    // Order 2 sorts the plans of a month by the date of their report. Those without one count as
    // 1899/12/29 and so come after the dated ones; a plain descending sort would put the nulls
    // first.
    if (!COrder->IsNull() && COrder->Number() == 2)
        sql.AddOrderBy(QStringLiteral("A.対象年月 desc, nvl(A.報告作成年月日, To_date('1899/12/29')) desc, A.履歴ＮＯ desc"));
    else
        sql.AddOrderBy(QStringLiteral("A.対象年月 desc, A.履歴ＮＯ desc"));
    sql.Run();
    if (sql.Error())
        return false;
    using movements::operator+;
    for (; !sql.GetEOF(); sql.Next()) {
        const QString recipient = sql.LoadString(QStringLiteral("ＩＤ番号"));
        // A recipient the engine matched under another spelling would pass for one without
        // plans: nothing is read then.
        if (!FRecipients.isEmpty() && !FRecipients.contains(recipient)) {
            sql.Fin();
            KangoKeikakusyoList->Clear();
            return false;
        }
        auto& plan = *zx::zx_cast<TZLKangoKeikakusyo>(KangoKeikakusyoList->ZXAdd());
        // The list's key comes first and is then made specific to the row: recipient, number and
        // month. With several recipients the key's own recipient would be wrong for the entry, so
        // it is replaced by the one in the row.
        plan.OpenKeyAssign(&key);
        TZXOpenKey& planKey = *plan.ZXOpenKey();
        if (!FRecipients.isEmpty())
            planKey.ZXRiyosyaID()->SetText(recipient);
        if (WholeRows) {
            // The row as the plan's load reads it (the join to the recipient holds here).
            sql.LoadClass(QStringLiteral("履歴ＮＯ"), planKey.ZXRirekiNO());
            // ReadRow expects the plan's base load to have run, which LoadFromDB does for a single
            // plan. The complete row is then read without a further query, but problems and
            // visit-day rows are not; pLoadProblemsOf can add the problems.
            if (!plan.TZXBasic::LoadFromDB() || !plan.ReadRow(sql, true, true)) {
                sql.Fin();
                return false;
            }
            continue;
        }
        TZLKangoHokokusyo& report = *plan.ZLKangoHokokusyo;
        planKey.ZXRiyosyaID()->SetRiyosyaName(trimmedName(sql, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
        sql.LoadClass(QStringLiteral("履歴ＮＯ"), planKey.ZXRirekiNO());
        // The short form of an entry. The report gets its flag, date, authors and GAF values but
        // not its long texts, hygiene columns or day strings, so an entry has to be loaded by
        // itself before its report is used in full.
        movements::readColumns(sql, planColumns(plan) + planColumns2(plan) + planAuthorColumns(plan) +
                                        planProjectColumns(plan) +
                                        Columns{{QStringLiteral("訪問予定の職種"), plan.HoumonYoteiMemo},
                                                {QStringLiteral("報告書有無"), report.HokokusyoUmu, true},
                                                {QStringLiteral("報告作成年月日"), report.SakuseiDate},
                                                {QStringLiteral("報告作成者ＣＤ"), report.SakuseisyaCD}} +
                                        reportAuthorColumns(report) + reportGafColumns(report));
        // The list shows no hygiene materials: they are read with the plan itself.
        for (TZXText* text : {plan.EiseiZairyoUmu, plan.EiseiZairyoSyotiNaiyo, plan.EiseiZairyoSyurui,
                              plan.EiseiZairyoHituyoryo})
            text->Clear();
        readStaffName(sql, *plan.SakuseisyaCD, QStringLiteral("職員姓"), QStringLiteral("職員名"));
        readStaffName(sql, *report.SakuseisyaCD, QStringLiteral("報告職員姓"), QStringLiteral("報告職員名"));
        readStaffName(sql, *plan.HyokaSakuseisyaCD, QStringLiteral("評価職員姓"), QStringLiteral("評価職員名"));
        readStaffName(sql, *plan.SakuseisyaCD2, QStringLiteral("職員姓2"), QStringLiteral("職員名2"));
        readStaffName(sql, *report.SakuseisyaCD2, QStringLiteral("報告職員姓2"), QStringLiteral("報告職員名2"));
        setMonthFromKey(*planKey.ZXMonthDate(), sql.LoadInteger(QStringLiteral("対象年月")));
    }
    sql.Fin();
    return true;
}

// --- Lookups ------------------------------------------------------------------------

int fGetNewKeikakuRirekiNO(TZLKangoKeikakusyo& APlan)
{
    return nextRirekiNO(kPlanTable, *APlan.ZXOpenKey());
}

// Uses the same helper as the letters, with the plan table in place of theirs.
bool fLoadLatestKeikakusyo(TZLKangoKeikakusyo& APlan, int AMonth, int ALimit)
{
    return loadLatestUpTo(APlan, kPlanTable, AMonth, ALimit);
}

bool fLoadLatestKeikakusyoByProject(TZLKangoKeikakusyo& APlan, int AGroup, int AProject)
{
    return loadLatestOfProject(APlan, kPlanTable, AGroup, AProject);
}

// Copies the texts of the recipient's previous report into this plan's report. True with AFound
// false means that there is no earlier report; false means that a read failed. The plan is changed
// only after both reads succeeded.
bool pCopyPrevHokokusyo(TZLKangoKeikakusyo& APlan, bool& AFound)
{
    AFound = false;
    const TZXOpenKey& key = *APlan.ZXOpenKey();
    TZLKangoKeikakusyoListView list;
    TZXOpenKey& listKey = *list.ZXOpenKey();
    // Recipient and project are taken over but the month is left out, since the previous report
    // may belong to any earlier month.
    listKey.ZXRiyosyaID()->Assign(key.ZXRiyosyaID());
    listKey.ZXUnyoGroupID()->Assign(key.ZXUnyoGroupID());
    listKey.ZXUnyoProjectID()->Assign(key.ZXUnyoProjectID());
    list.CHokokusyoUmu->SetText(QStringLiteral("2"));
    if (!list.LoadFromDB())
        return false;
    const int month = key.ZXMonthDate()->IsNull() ? 0 : rtl::toMonthKey(key.ZXMonthDate()->Date());
    const bool isNew = key.ZXRirekiNO()->IsNull();
    TZLKangoKeikakusyo* previous = nullptr;
    // The list runs from the newest plan down, so the first one that counts as earlier is the
    // nearest, and the search stops there.
    for (int index = 0; index < list.KangoKeikakusyoList->Count() && previous == nullptr; ++index) {
        TZLKangoKeikakusyo* entry = list.Keikakusyo(index);
        const TZXOpenKey& entryKey = *entry->ZXOpenKey();
        const int entryMonth = entryKey.ZXMonthDate()->IsNull() ? 0 : rtl::toMonthKey(entryKey.ZXMonthDate()->Date());
        // A plan without a number accepts plans of its own month. A saved one has to tell them
        // apart by number: for plan 7 of 202405, the entries 9 of 202406 and 7 of 202405 are
        // passed over and 5 of 202405 is taken.
        const bool earlier = isNew ? entryMonth <= month
                                   : entryMonth < month || (entryMonth == month && !entryKey.ZXRirekiNO()->IsNull() &&
                                                            entryKey.ZXRirekiNO()->Number() < key.ZXRirekiNO()->Number());
        if (earlier)
            previous = entry;
    }
    if (previous == nullptr)
        return true;
    // The list entry holds only the short form, without the texts to be copied, so the plan is
    // loaded in full. It belongs to the local list and is valid until this function ends.
    if (!previous->LoadFromDB())
        return false;
    AFound = true;
    const TZLKangoHokokusyo& from = *previous->ZLKangoHokokusyo;
    TZLKangoHokokusyo& to = *APlan.ZLKangoHokokusyo;
    const std::pair<TZXText*, const TZXText*> texts[] = {{to.ByojyoKeika, from.ByojyoKeika},
                                                         {to.KangoRihaNaiyo, from.KangoRihaNaiyo},
                                                         {to.KateiKaigoJyokyo, from.KateiKaigoJyokyo},
                                                         {to.TokkiJiko, from.TokkiJiko}};
    // An empty source leaves the target as it is, so a text already entered is not wiped by an
    // earlier report without one.
    for (const auto& [target, source] : texts)
        if (!source->Text().isEmpty())
            target->Assign(source);
    // The flag is copied in any case, even when empty, unlike the texts above. The details follow
    // only for "2"; with another flag the report keeps the details it had.
    to.EiseiZairyoUmu->Assign(from.EiseiZairyoUmu);
    if (from.EiseiZairyoUmu->Text() == QLatin1String("2"))
        for (const auto& [target, source] : {std::pair{to.EiseiZairyoName, from.EiseiZairyoName},
                                             std::pair{to.EiseiZairyoHindo, from.EiseiZairyoHindo},
                                             std::pair{to.EiseiZairyoSiyoryo, from.EiseiZairyoSiyoryo},
                                             std::pair{to.EiseiZairyoHenkoUmu, from.EiseiZairyoHenkoUmu},
                                             std::pair{to.EiseiZairyoHenkoNaiyo, from.EiseiZairyoHenkoNaiyo}})
            target->Assign(source);
    return true;
}

bool pSetKeikakuNinteiNo(TZLKangoKeikakusyo& APlan)
{
    return loadNinteiNo(*APlan.ZXOpenKey(), *APlan.NinteiNo);
}

// Proposes the kind of a new plan from the recipient's records in the month: "1" unless the
// deciding record is a visit status. AKind is set before the first return, so it holds "1" even
// when there is no month or the query failed.
bool fGetSyosikiKbn(TZLKangoKeikakusyo& APlan, QString& AKind)
{
    AKind = QStringLiteral("1");
    const TZXOpenKey& key = *APlan.ZXOpenKey();
    if (key.ZXMonthDate()->IsNull())
        return true;
    const TDateTime first = rtl::firstDayOfMonth(key.ZXMonthDate()->Date());
    const TDateTime last = rtl::lastDayOfMonth(first);
    const QString lastText = rtl::formatDateTime(u"yyyy/mm/dd", last);
    const QString movements =
        QStringLiteral("select  1 区分, A.運用グループID, A.イベント日, A.イベントID, A.利用者ID, A.運用事業ID, "
                       "B.異動日 開始日, NVL(C.終了年月日, to_date('%1', 'yyyy/mm/dd')) 終了日 "
                       "from GROUPWARE.REイベント記録VIEW A, BASIC.RI異動 B, BASIC.利用履歴 C "
                       "where A.運用グループID = B.運用ID and A.イベント日 = B.イベント日 and A.イベントID = B.イベントID "
                       "and A.利用者ID = C.ＩＤ番号 and B.開終サービス機関ID = C.サービス機関ＣＤ "
                       "and B.開終開始年月日 = C.開始年月日 and A.業務区分ID = 1 ")
            .arg(lastText);
    const QString statuses =
        QStringLiteral("select  2 区分, B.運用グループID, B.イベント日, B.イベントID, A.利用者ID, A.運用事業ID, "
                       "B.訪問開始年月日 開始日, NVL(B.訪問終了年月日, to_date('%1', 'yyyy/mm/dd')) 終了日 "
                       "from GROUPWARE.REイベント記録VIEW A, BASIC.HK訪問状況 B "
                       "where A.運用グループID = B.運用グループID and A.イベント日 = B.イベント日 "
                       "and A.イベントID = B.イベントID and A.業務区分ID = 1 ")
            .arg(lastText);
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(QStringLiteral("(") + movements + QStringLiteral(" union all ") + statuses + QStringLiteral(")"),
                 QStringLiteral("U"));
    sql.AddField(QStringLiteral("U.区分"));
    sql.AddWhere(QStringLiteral("U.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), key.ZXRiyosyaID());
    sql.AddWhereDateRange(QStringLiteral("U.開始日"), QStringLiteral("U.終了日"), first, last);
    sql.AddWhere(QStringLiteral("U.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), key.ZXUnyoGroupID());
    sql.AddWhere(QStringLiteral("U.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"), key.ZXUnyoProjectID());
    // Only the first row decides. A movement ended on 10 May loses to a status still open, which
    // counts as 31 May, and the kind is "2". If both are open the dates are equal, the movement
    // sorts first, and the kind stays "1".
    sql.AddOrderBy(QStringLiteral("終了日 desc, 区分"));
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF() && sql.LoadInteger(QStringLiteral("区分")) == 2)
        AKind = QStringLiteral("2");
    sql.Fin();
    return true;
}
