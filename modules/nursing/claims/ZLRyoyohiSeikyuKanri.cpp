/*
 * Keeps one recipient's care-cost claim in three tables that share a four-part key: the claim row,
 * its visit days and its detail lines. LoadFromDB reads them in that order, because the claim row
 * says how the visit days are kept. SaveToDB lets the base class check the stored rows, draw a
 * number and delete the old rows, then inserts everything anew by one of three routes: held back
 * by the transaction, a table's rows together, or row by row. The routes share the same key,
 * column and value helpers, so their rows agree. Around this, TSavesHeld and SaveStep fold the
 * saves of several build steps into one, and the public-expense list answers questions about the
 * claim's kind; failing to read that list blocks the save.
 */
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "modules/nursing/claims/ClaimStationRecords.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLKangoGekkanView.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/core/ZXFieldBinding.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/RowBatch.h"
#include "platform/db/WriteBehind.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <deque>
#include <vector>

ZX_REGISTER_CLASS(TZLHoumonDateInfo, TZXTimeData)
ZX_REGISTER_CLASS(TZLRyoyohiMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZLRyoyohiSeikyuKanri, TZXBasic)

namespace {

const QString kKihonTable = QStringLiteral("KANGO.療養費明細基本情報");
const QString kHoumonTable = QStringLiteral("KANGO.療養費明細訪問日");
const QString kMeisaiTable = QStringLiteral("KANGO.療養費明細詳細");
// Flags go to the table as text, and loadColumn passes only this value as the one that means set,
// so both directions must keep using the same pair.
const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");
// The visit-day table has one column per mark, 訪問記号ID1 to 訪問記号ID7. Every writer and the loader
// count up to this number, so it can only grow together with the table's columns.
constexpr int kStoredMarks = 7;

TZXSystemConnection connection()
{
    return TZXSystemConnection{}.Resolved();
}

// A key that is no valid month clears the date instead of leaving the former one in place. A 0
// read from an empty column therefore ends as "no month", which monthOf turns back into 0.
void setMonth(TZXDate& ADate, int AYyyymm)
{
    if (const auto date = rtl::fromMonthKey(AYyyymm))
        ADate.SetDate(*date);
    else
        ADate.Clear();
}

// 0 stands for "no month" throughout these functions, and callers test for it before storing, so
// that a missing month is never written as the number 0. A date in April 2024 gives 202404.
int monthOf(const TZXDate& ADate)
{
    return ADate.IsNull() ? 0 : ADate.AsYYYYMM();
}

// How a column of the claim row holds its member.
enum class Kind {
    Value, // the member's own kind
    YesNo, // a flag stored as "2" or "1"
    Month, // a date stored as yyyymm, null when not set
};

// Pairs a table column with the claim member it is stored from and loaded into. The member is
// borrowed, so a Column must not outlive its claim. The kind has to fit the member's real type:
// YesNo is cast to TZXBoolean and Month to TZXDate without a check, and a wrong kind would read
// the object as something it is not.
struct Column {
    QString name;
    TObject* field;
    Kind kind = Kind::Value;
};

// The columns of the claim row other than the key, the visit-day text and the visit
// address, which depend on other members.
std::vector<Column> claimColumns(const TZLRyoyohiSeikyuKanri& c)
{
    const auto text = [](const char* name, TObject* field) { return Column{QString::fromUtf8(name), field}; };
    const auto flag = [](const char* name, TObject* field) {
        return Column{QString::fromUtf8(name), field, Kind::YesNo};
    };
    const auto month = [](const char* name, TObject* field) {
        return Column{QString::fromUtf8(name), field, Kind::Month};
    };
    // One list serves the load, the plain insert and the held row, so a column added here is read
    // and written on every route. It also brings in 対象年月 and 訪問日設定区分, which LoadFromDB needs
    // before it can interpret the visit-day text.
    return {
        month("対象年月", c.TaisyoNentuki),
        text("保険者番号", c.HokensyaNo),
        text("記号番号", c.KigoBango),
        text("保険種類１", c.HokenSyurui1),
        text("保険種類２", c.HokenSyurui2),
        text("本人家族区分", c.HonninKazokuKbn),
        text("給付割合区分", c.KyufuWariaiKbn),
        text("他給付割合", c.HokaKyufuWariai),
        text("公費負担医療等CD1", c.KohiFutanCD1),
        text("公費負担医療等CD2", c.KohiFutanCD2),
        text("公費開始年月日1", c.KohiStartDate1),
        text("公費開始年月日2", c.KohiStartDate2),
        text("職務上の理由", c.SyokumuRiyu),
        text("特記", c.Tokki),
        text("心身の状態", c.SinsinJyotai),
        text("主傷病１", c.Syusyobyo1),
        text("主傷病２", c.Syusyobyo2),
        text("主傷病３", c.Syusyobyo3),
        text("主傷病内容", c.SyusyobyoNaiyo),
        text("記号番号枝番", c.KigoBangoEda),
        text("基準告示疾病有無", c.KijyunKokujiSippeiUmu),
        flag("人工呼吸器使用有無", c.JinkoKokyukiUmu),
        flag("気管カニュ使用有無", c.KikanKanyuUmu),
        flag("褥瘡有無", c.JyokusoUmu),
        text("指示期間１開始", c.SijiKikan1->FrDate()),
        text("指示期間１終了", c.SijiKikan1->ToDate()),
        text("指示期間２開始", c.SijiKikan2->FrDate()),
        text("指示期間２終了", c.SijiKikan2->ToDate()),
        text("特別指示期間１開始", c.TokubetuSijiKikan1->FrDate()),
        text("特別指示期間１終了", c.TokubetuSijiKikan1->ToDate()),
        text("特別指示期間２開始", c.TokubetuSijiKikan2->FrDate()),
        text("特別指示期間２終了", c.TokubetuSijiKikan2->ToDate()),
        text("訪問開始年月日", c.HomonDate->FrDate()),
        text("訪問終了年月日", c.HomonDate->ToDate()),
        text("訪問終了時刻", c.HomonSyuryoTime),
        text("訪問終了状況", c.HomonSyuryoJyokyo),
        text("その他終了内容", c.HokaSyuryoNaiyo),
        text("死亡状況日付", c.SiboDate),
        text("死亡状況時刻", c.SiboTime),
        text("死亡状況場所区分", c.SiboBasyoKbn),
        text("死亡状況その他場所", c.SiboHokaBasyo),
        text("医療機関名称", c.IryoKikanName),
        text("主治医名称", c.SyujiiName),
        text("主治医直近報告年月日", c.SyujiiTyokkinHokokuDate),
        text("情報提供概要", c.JyohoTeikyoGaiyo),
        text("情報提供先市町村名", c.JyohoTeikyoSityosonName),
        flag("超重症児有無", c.CyojyusyojiUmu),
        flag("準超重症児有無", c.JyunCyojyusyojiUmu),
        text("特記事項", c.TokkiJiko),
        text("実日数_保険", c.JituNissu_Hoken),
        text("実日数_公費１", c.JituNissu_Kohi1),
        text("実日数_公費２", c.JituNissu_Kohi2),
        text("合計保険請求額", c.GokeiHokenSeikyuKingaku),
        text("合計保険負担金額", c.GokeiHokenFutanKingaku),
        text("合計公費１請求額", c.GokeiKohiSeikyuKingaku1),
        text("合計公費２請求額", c.GokeiKohiSeikyuKingaku2),
        text("合計負担金額割合", c.GokeiFutanKingakuWariai),
        text("減額単位区分", c.GengakuTaniKbn),
        text("免除支払猶予区分", c.MenjyoYuyoKbn),
        text("減額免除等数値", c.GengakuMenjyoValue),
        text("合計公費１負担金額", c.Gokei_Kohi1FutanKingaku),
        text("合計公費２負担金額", c.Gokei_Kohi2FutanKingaku),
        text("合計備考", c.Gokei_Biko),
        text("情報提供学校名", c.JyohoTeikyoSakiGakkouName),
        text("情報提供医療機関名", c.JyohoTeikyoSakiIryoKikanName),
        flag("特記９退院支援有無", c.Tokki9_TaiinSienUmu),
        text("特記９退院支援内容", c.Tokki9_TaiinSienNaiyo),
        flag("特記１０連携有無", c.Tokki10_RenkeiUmu),
        text("特記１０連携内容", c.Tokki10_RenkeiNaiyo),
        text("該当疾病コード", c.GaitoSippeiCodeList),
        text("情報提供学校状況", c.GakkouJyokyo),
        text("情報提供学校回数", c.GakkouTenKaisu),
        flag("特記１他有無", c.Tokki1_Hoka_Umu),
        text("特記１他内容", c.Tokki1_Hoka_Naiyo),
        flag("特記２他有無", c.Tokki2_Hoka_Umu),
        text("特記２他内容", c.Tokki2_Hoka_Naiyo),
        flag("特記３従有無", c.Tokki3_JyuUmu),
        flag("特記４特地有無", c.Tokki4_TokutiUmu),
        text("特記４特地内容", c.Tokki4_TokutiNaiyo),
        flag("特記５介有無", c.Tokki5_KaigoUmu),
        flag("特記６支援有無", c.Tokki6_SienUmu),
        text("都道府県番号", c.Todofuken),
        text("ステーションコード", c.StationCd),
        text("医療保険イベント日", c.IryoHknEventDate),
        text("医療保険イベントID", c.IryoHknEventID),
        text("保険者ID", c.HokensyaID),
        text("請求区分", c.SeikyuKbn),
        text("請求結果", c.SeikyuKekka),
        month("再請求先請求年月", c.SaiSeikyuSaki_SeikyuNentuki),
        text("再請求先事業所ID", c.SaiSeikyuSaki_JigyosyoID),
        text("再請求先請求NO", c.SaiSeikyuSaki_SeikyuNo),
        text("利用者請求有無", c.RiyosyaSeikyuUmu),
        text("精指示期間１開始", c.SeisinSijiKikan1->FrDate()),
        text("精指示期間１終了", c.SeisinSijiKikan1->ToDate()),
        text("精指示期間２開始", c.SeisinSijiKikan2->FrDate()),
        text("精指示期間２終了", c.SeisinSijiKikan2->ToDate()),
        text("精特別指示期間１開始", c.SeisinTokubetuSijiKikan1->FrDate()),
        text("精特別指示期間１終了", c.SeisinTokubetuSijiKikan1->ToDate()),
        text("精特別指示期間２開始", c.SeisinTokubetuSijiKikan2->FrDate()),
        text("精特別指示期間２終了", c.SeisinTokubetuSijiKikan2->ToDate()),
        flag("訪問住所区分", c.HomonAdressKbn),
        flag("特記７同一日有無", c.Tokki7_DoitubiUmu),
        text("特記７同一日内容", c.Tokki7_DoitubiNaiyo),
        text("訪問日設定区分", c.HomonDateSetKbn),
        flag("特記８同一緊急有無", c.Tokki8_DoituKinkyuUmu),
        text("特記８同一緊急内容", c.Tokki8_DoituKinkyuNaiyo),
        flag("特記１０GAF有無", c.Tokki10_GAFUmu),
        text("特記１０GAF点数", c.Tokki10_GAFTensu),
        text("特記１０GAF判定日", c.Tokki10_GAFHanteiDate),
        month("前回情報提供算定年月", c.PrevJyohoTeikyoSanteiDate),
    };
}

// The four key values every statement of a claim binds.
struct ClaimKey {
    // The month is held as a number of its own, made from the open key when the ClaimKey is built,
    // while the other three are pointers to the claim's members. A later change of the claim's
    // number or office therefore shows through, a change of the month does not, and the key must
    // not outlive the claim.
    TZXNumber SeikyuNentuki;
    const TObject* JigyosyoID;
    const TObject* RiyosyaID;
    const TObject* SeikyuNo;

    explicit ClaimKey(const TZLRyoyohiSeikyuKanri& c)
        : JigyosyoID(c.JigyosyoID), RiyosyaID(c.ZXOpenKey()->ZXRiyosyaID()), SeikyuNo(c.SeikyuNo)
    {
        // Without a month the number is left unset rather than 0, so the key carries no value for
        // it.
        if (const int month = monthOf(*c.ZXOpenKey()->ZXMonthDate()); month != 0)
            SeikyuNentuki.SetNumber(month);
    }

    void AddWhere(TZXSQL& ASql, const QString& AAlias = QString()) const
    {
        // With the alias "A" the first condition reads "A.請求年月 = :請求年月". The parameter name stays
        // without the alias, and so the same four names serve aliased and plain statements.
        const QString prefix = AAlias.isEmpty() ? QString() : AAlias + QLatin1Char('.');
        ASql.AddWhere(prefix + QStringLiteral("請求年月 = :請求年月"), QStringLiteral("請求年月"), &SeikyuNentuki);
        ASql.AddWhere(prefix + QStringLiteral("事業所ID = :事業所ID"), QStringLiteral("事業所ID"), JigyosyoID);
        ASql.AddWhere(prefix + QStringLiteral("利用者ID = :利用者ID"), QStringLiteral("利用者ID"), RiyosyaID);
        ASql.AddWhere(prefix + QStringLiteral("請求NO = :請求NO"), QStringLiteral("請求NO"), SeikyuNo);
    }

    void Save(TZXSQL& ASql) const
    {
        ASql.SaveClass(QStringLiteral("請求年月"), &SeikyuNentuki);
        ASql.SaveClass(QStringLiteral("事業所ID"), JigyosyoID);
        ASql.SaveClass(QStringLiteral("利用者ID"), RiyosyaID);
        ASql.SaveClass(QStringLiteral("請求NO"), SeikyuNo);
    }

    // The key of one row of rows written together.
    static QStringList Columns()
    {
        return {QStringLiteral("請求年月"), QStringLiteral("事業所ID"), QStringLiteral("利用者ID"), QStringLiteral("請求NO")};
    }
    // In rows written together each row has its own suffix, which keeps the parameters of one row
    // apart from those of the next. The names before the suffix must be those Columns gives.
    void Bind(db::Query& AQuery, const QString& ASuffix) const
    {
        zx::bindFieldValue(&SeikyuNentuki, AQuery.parameter(QStringLiteral("請求年月") + ASuffix));
        zx::bindFieldValue(JigyosyoID, AQuery.parameter(QStringLiteral("事業所ID") + ASuffix));
        zx::bindFieldValue(RiyosyaID, AQuery.parameter(QStringLiteral("利用者ID") + ASuffix));
        zx::bindFieldValue(SeikyuNo, AQuery.parameter(QStringLiteral("請求NO") + ASuffix));
    }
};

// The visit day's marks as stored: a mark that is no number as -1, at most kStoredMarks.
std::vector<int> storedMarks(const TZLHoumonDateInfo& ADay)
{
    // The marks "1", " 12 " and "F" become 1, 12 and -1: blanks around a number are dropped, and
    // the conversion is decimal, so a letter does not count as a number. An eighth mark is not
    // stored.
    std::vector<int> marks;
    const int count = std::min(ADay.HoumonKbnList->Count(), kStoredMarks);
    for (int mark = 0; mark < count; ++mark) {
        bool numeric = false;
        const int id = (*ADay.HoumonKbnList)[mark].trimmed().toInt(&numeric);
        marks.push_back(numeric ? id : -1);
    }
    return marks;
}

// Turns the zero-based position in the list into the column's one-based name: position 0 is
// 訪問記号ID1 and position 6 is 訪問記号ID7.
QString markColumn(int AMark)
{
    return QStringLiteral("訪問記号ID%1").arg(AMark + 1);
}

// The detail line's service month as stored: none for a line without one.
void setStoredMonth(const TZLRyoyohiMeisai& AMeisai, TZXNumber& AMonth)
{
    // A line without a month leaves AMonth as it was passed in, so callers must hand over a fresh
    // number; a reused one would carry the month of the line before.
    if (const int yyyymm = monthOf(*AMeisai.TaisyoNentuki); yyyymm != 0)
        AMonth.SetNumber(yyyymm);
}

// The order here must match meisaiValues position by position, since the writers pair name and
// value by index alone. Adding a column means adding its value at the same place there.
const QStringList& meisaiColumns()
{
    static const QStringList columns{QStringLiteral("明細NO"),     QStringLiteral("対象年月"),     QStringLiteral("サービス種類CD"),
                                     QStringLiteral("サービス項目CD"), QStringLiteral("サービス名"),   QStringLiteral("単価"),
                                     QStringLiteral("日数等"),     QStringLiteral("金額"),         QStringLiteral("公費負担額１"),
                                     QStringLiteral("公費負担額２")};
    return columns;
}

// The result only points at the line's members and at AMonth. Both must stay where they are until
// the values have been bound.
std::vector<const TObject*> meisaiValues(const TZLRyoyohiMeisai& AMeisai, const TZXNumber& AMonth)
{
    return {AMeisai.MeisaiNum, &AMonth,        AMeisai.ServiceSyuruiCD, AMeisai.ServiceKomokuCD, AMeisai.ServiceName,
            AMeisai.Tanka,     AMeisai.Nissu,  AMeisai.Kingaku,         AMeisai.KohiFutanKingaku1, AMeisai.KohiFutanKingaku2};
}

// The connection's shared query is closed before use, to end whatever it last ran, and again
// afterwards whether or not the insert succeeded, so that the next user finds it free.
bool insertTogether(const db::RowBatch& ARows)
{
    db::Query& query = *connection().Query;
    query.close();
    const bool written = ARows.insert(query, [](db::Query& AStatement) { return zx::DBExecSQL(AStatement); });
    query.close();
    return written;
}

// The claim's visit days (when kept as rows) and detail lines, each table's rows together
// (the detail lines numbered first, as one by one).
bool saveRowsTogether(const TZLRyoyohiSeikyuKanri& AClaim, const ClaimKey& AKey, bool ADayRows)
{
    // Visit days are written first and the detail lines last. When the days fail nothing more is
    // sent, and undoing what was already written is left to the surrounding transaction.
    if (ADayRows) {
        QStringList columns = ClaimKey::Columns();
        columns << QStringLiteral("訪問日");
        for (int mark = 0; mark < kStoredMarks; ++mark)
            columns << markColumn(mark);
        db::RowBatch days(kHoumonTable, columns);
        for (int index = 0; index < AClaim.HoumonDateInfoList->Count(); ++index) {
            const TZLHoumonDateInfo& day = *AClaim.HoumonDate(index);
            // The date and the marks are captured by value, but the key by reference. That holds
            // because the batch is inserted before this function returns, while the caller's key
            // still exists.
            days.add([&AKey, date = day.HoumonDate(), marks = storedMarks(day)](db::Query& AQuery, const QString& ASuffix) {
                AKey.Bind(AQuery, ASuffix);
                AQuery.parameter(QStringLiteral("訪問日") + ASuffix).setDateTime(date);
                // All seven mark columns are bound for each day, since the rows of a batch share
                // one column list. A day with two marks gets numbers in the first two and null in
                // the other five.
                for (int mark = 0; mark < kStoredMarks; ++mark) {
                    db::Binding binding = AQuery.parameter(markColumn(mark) + ASuffix);
                    if (std::size_t(mark) < marks.size())
                        binding.setInteger(marks[std::size_t(mark)]);
                    else
                        binding.setNull();
                }
            });
        }
        if (!insertTogether(days))
            return false;
    }
    db::RowBatch lines(kMeisaiTable, ClaimKey::Columns() + meisaiColumns());
    // meisaiValues keeps the address of each line's month. A deque leaves its elements in place
    // when it grows at the end; a vector could move them and leave those pointers dangling.
    std::deque<TZXNumber> months;  // in place while the rows are written
    for (int index = 0; index < AClaim.RyoyohiMeisaiList->Count(); ++index) {
        TZLRyoyohiMeisai& meisai = *AClaim.Meisai(index);
        // Numbers are drawn for all lines in list order before anything is bound. The claim is
        // passed as const, yet its lines are changed here: they keep the numbers they were stored
        // with.
        meisai.MeisaiNum->ZXGetAndSetNewNumber();
        setStoredMonth(meisai, months.emplace_back());
    }
    for (int index = 0; index < AClaim.RyoyohiMeisaiList->Count(); ++index) {
        const TZLRyoyohiMeisai& meisai = *AClaim.Meisai(index);
        lines.add([&AKey, values = meisaiValues(meisai, months[std::size_t(index)])](db::Query& AQuery, const QString& ASuffix) {
            AKey.Bind(AQuery, ASuffix);
            for (std::size_t column = 0; column < values.size(); ++column)
                zx::bindFieldValue(values[column], AQuery.parameter(meisaiColumns()[qsizetype(column)] + ASuffix));
        });
    }
    return insertTogether(lines);
}

// The value a column's save binds (saveColumn), for a row held for later.
db::Value columnValue(const Column& AColumn)
{
    // Gives as a value what saveColumn puts into a statement. The two must be changed together, or
    // a claim written by a month's run would differ from the same claim saved alone.
    db::Value value;
    switch (AColumn.kind) {
    case Kind::YesNo:
        db::Binding(value).setText(static_cast<const TZXBoolean*>(AColumn.field)->Value() ? kYes : kNo);
        break;
    case Kind::Month:
        if (const int month = monthOf(*static_cast<const TZXDate*>(AColumn.field)); month == 0) {
            // A month that is not set is bound as an unset number, like any empty number member,
            // and not as 0.
            static const TZXNumber noMonth;
            zx::bindFieldValue(&noMonth, db::Binding(value));
        } else
            db::Binding(value).setInteger(month);
        break;
    case Kind::Value:
        zx::bindFieldValue(AColumn.field, db::Binding(value));
        break;
    }
    return value;
}

// A row of the claim to hold: its key's columns and values first.
struct HeldRow {
    // Columns and Values run in parallel: each Add appends one entry to both. Appending to only
    // one would shift all values after it to the wrong column.
    QStringList Columns;
    std::vector<db::Value> Values;

    explicit HeldRow(const ClaimKey& AKey)
    {
        for (const auto& [column, field] : {std::pair<QString, const TObject*>{QStringLiteral("請求年月"), &AKey.SeikyuNentuki},
                                            {QStringLiteral("事業所ID"), AKey.JigyosyoID},
                                            {QStringLiteral("利用者ID"), AKey.RiyosyaID},
                                            {QStringLiteral("請求NO"), AKey.SeikyuNo}})
            Add(column, field);
    }
    void Add(const QString& AColumn, const TObject* AField)
    {
        Columns << AColumn;
        // The new value is filled at once through a short-lived binding. No reference into the
        // vector is kept, so its later growth does no harm.
        zx::bindFieldValue(AField, db::Binding(Values.emplace_back()));
    }
    void Add(const QString& AColumn, db::Value AValue)
    {
        Columns << AColumn;
        Values.push_back(std::move(AValue));
    }
};

// The claim's rows held by the transaction's write-behind, each as its own insert would
// write it: the claim row, its visit days (when kept as rows) and its detail lines
// (numbered first, as one by one). False, the failure shown, when the rows held before
// them could not be written.
bool holdRows(db::WriteBehind& AHeld, const TZLRyoyohiSeikyuKanri& AClaim, const ClaimKey& AKey, bool ADayRows)
{
    // The rows are all built before the first is handed over. Each one names its table by a
    // pointer to one of the file's constants, which exist as long as the program runs.
    std::vector<std::pair<const QString*, HeldRow>> rows;
    // This reference points into the vector, so the claim row has to be finished before another
    // row is added; growth could move it and leave the reference dangling.
    HeldRow& claim = rows.emplace_back(&kKihonTable, HeldRow(AKey)).second;
    for (const Column& column : claimColumns(AClaim))
        claim.Add(column.name, columnValue(column));
    const TZXText noText;
    // The visit address is stored only while HomonAdressKbn is set. Otherwise an empty text goes
    // into the column, even if the member still holds an address, and the next load no longer
    // brings it back.
    claim.Add(QStringLiteral("訪問住所"), AClaim.HomonAdressKbn->Value() ? static_cast<const TObject*>(AClaim.HomonAddress) : &noText);
    // Visit days are stored in one form only: as rows, with this column empty, or as the text of
    // day marks with no rows at all.
    if (ADayRows) {
        claim.Add(QStringLiteral("訪問日"), &noText);
    } else {
        db::Value days;
        db::Binding(days).setText(AClaim.GetHoumonDateText());
        claim.Add(QStringLiteral("訪問日"), std::move(days));
    }
    if (ADayRows) {
        for (int index = 0; index < AClaim.HoumonDateInfoList->Count(); ++index) {
            const TZLHoumonDateInfo& day = *AClaim.HoumonDate(index);
            HeldRow& row = rows.emplace_back(&kHoumonTable, HeldRow(AKey)).second;
            db::Value date;
            db::Binding(date).setDateTime(day.HoumonDate());
            row.Add(QStringLiteral("訪問日"), std::move(date));
            const std::vector<int> marks = storedMarks(day);
            for (int mark = 0; mark < kStoredMarks; ++mark) {
                db::Value value;
                if (std::size_t(mark) < marks.size())
                    db::Binding(value).setInteger(marks[std::size_t(mark)]);
                else
                    db::Binding(value).setNull();
                // Marks beyond the day's own are added as null, not left out, so each visit-day
                // row held has the same columns.
                row.Add(markColumn(mark), std::move(value));
            }
        }
    }
    std::deque<TZXNumber> months;
    for (int index = 0; index < AClaim.RyoyohiMeisaiList->Count(); ++index) {
        TZLRyoyohiMeisai& meisai = *AClaim.Meisai(index);
        meisai.MeisaiNum->ZXGetAndSetNewNumber();
        setStoredMonth(meisai, months.emplace_back());
    }
    for (int index = 0; index < AClaim.RyoyohiMeisaiList->Count(); ++index) {
        HeldRow& row = rows.emplace_back(&kMeisaiTable, HeldRow(AKey)).second;
        const std::vector<const TObject*> values = meisaiValues(*AClaim.Meisai(index), months[std::size_t(index)]);
        for (std::size_t column = 0; column < values.size(); ++column)
            row.Add(meisaiColumns()[qsizetype(column)], values[column]);
    }
    try {
        // True means that the rows are held, not that they are in the database: an error in them
        // may only show when they are written later. hold throws where the other statements report
        // through a result, and the catch turns this into the false that SaveToDB returns
        // elsewhere. The loop ends at the first failure.
        for (auto& [table, row] : rows)
            AHeld.hold(*table, row.Columns, std::move(row.Values));
    } catch (const db::DatabaseError& error) {
        // Holding one row too many wrote those held before, and the engine refused one.
        ZXR().MError(QStringLiteral("データベースエラーです。\n") + error.message());
        return false;
    }
    return true;
}

void saveColumn(TZXSQL& ASql, const Column& AColumn)
{
    // The plain insert's counterpart of columnValue, with the same three cases and the same
    // treatment of a month that is not set.
    switch (AColumn.kind) {
    case Kind::YesNo:
        ASql.SaveBoolean(AColumn.name, static_cast<const TZXBoolean*>(AColumn.field), kNo, kYes);
        break;
    case Kind::Month: {
        const int month = monthOf(*static_cast<const TZXDate*>(AColumn.field));
        static const TZXNumber noMonth;
        if (month == 0)
            ASql.SaveClass(AColumn.name, &noMonth);
        else
            ASql.SaveInteger(AColumn.name, month);
        break;
    }
    case Kind::Value:
        ASql.SaveClass(AColumn.name, AColumn.field);
        break;
    }
}

void loadColumn(TZXSQL& ASql, const Column& AColumn)
{
    switch (AColumn.kind) {
    case Kind::YesNo:
        ASql.LoadBoolean(AColumn.name, static_cast<TZXBoolean*>(AColumn.field), kYes);
        break;
    case Kind::Month: {
        auto* date = static_cast<TZXDate*>(AColumn.field);
        const QString text = ASql.LoadString(AColumn.name);
        // The empty column is handled explicitly so that a month the member held before the load
        // does not survive it.
        if (text.isEmpty())
            date->Clear();
        else
            setMonth(*date, text.toInt());
        break;
    }
    case Kind::Value:
        ASql.LoadClass(AColumn.name, AColumn.field);
        break;
    }
}

} // namespace

// TZLHoumonDateInfo

TZLHoumonDateInfo::TZLHoumonDateInfo(TObject* AOwner) : TZXTimeData(AOwner)
{
    ZXTimePattern()->PatternKbn = 2;
}

void TZLHoumonDateInfo::SetHoumonDate(TDateTime ADate)
{
    // The pattern is set again together with the date, so the base date is held under the pattern
    // this class works with, whatever it was changed to since construction.
    ZXTimePattern()->PatternKbn = 2;
    ZXTimePattern()->BaseDate()->SetDate(ADate);
}

// TZLRyoyohiMeisai

TZLRyoyohiMeisai::TZLRyoyohiMeisai(TObject* AOwner) : TZXBasic(AOwner)
{
    // Lines do not number themselves at saving. The claim's save asks each line for its number, in
    // list order, just before writing; the loader reads the lines back in the order of that
    // number.
    AutoNumberInsert(MeisaiNum, atManual);
}

// TZLRyoyohiSeikyuKanri

TZLRyoyohiSeikyuKanri::TZLRyoyohiSeikyuKanri(TObject* AOwner) : TZXBasic(AOwner)
{
    // The claim's rows have no update stamps: the claim, its visit days and its lines
    // are compared as stored, each under the claim's key. The visit days and the lines
    // are told by that key alone and read in one statement: a month of claims pays one
    // read for them a claim, not one a table.
    const auto rowsOf = [this](const QString& ATable) {
        // Describes one table's rows by the claim's key. The values are given as functions, so
        // they are read when the guard asks for them and follow an office, recipient or number set
        // after construction.
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("請求年月"),
                                [this] {
                                    // The guard receives a pointer, so the month has to live in a
                                    // member and not in a local. It is cleared first, since
                                    // otherwise a claim that lost its month would still be
                                    // compared under the earlier one.
                                    FGuardMonth.Clear();
                                    if (const int month = monthOf(*ZXOpenKey()->ZXMonthDate()); month != 0)
                                        FGuardMonth.SetNumber(month);
                                    return &FGuardMonth;
                                }},
                               {QStringLiteral("事業所ID"), [this] { return JigyosyoID; }},
                               {QStringLiteral("利用者ID"), [this] { return ZXOpenKey()->ZXRiyosyaID(); }},
                               {QStringLiteral("請求NO"), [this] { return SeikyuNo; }}}};
    };
    SetRecordGuard(
        TZXRecordGuard::ComparedTogether(rowsOf(kKihonTable), {rowsOf(kHoumonTable), rowsOf(kMeisaiTable)}));
    // A new claim keeps its visit days as rows. A loaded claim takes this setting from its own
    // row, where any other value means the day-mark text.
    HomonDateSetKbn->SetText(QStringLiteral("2"));
    // A new claim's number comes from the stored claims, never from its neighbours in a
    // list that may show only some of them; -1 leaves it unnumbered after a failure.
    SeikyuNo->OnGetNewNumber = [this] {
        // GetNewSeikyuNo reports failure as 0. The handler cannot stop the save itself, so it
        // leaves FNumberingFailed for SaveToDB to test once the base class returns.
        const int number = GetNewSeikyuNo();
        FNumberingFailed = number == 0;
        // Drawn as one past the largest stored under the numbering row's lock, which the
        // save's transaction holds: no other claim is stored under the key before it
        // ends, as every save of a claim not stored takes that lock (SaveToDB), so the
        // guard need not claim the key; nor read its rows where the month's draw saw
        // none of them. A claim without a month or office has no key to draw for.
        if (number != 0 && !ZXOpenKey()->ZXMonthDate()->IsNull() && !JigyosyoID->IsNull())
            if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr)
                guard->KeyDrawnUnderNumberingLock(
                    FStationRecords != nullptr &&
                    FStationRecords->DrawnWithoutRows(monthOf(*ZXOpenKey()->ZXMonthDate()),
                                                      static_cast<int>(JigyosyoID->Number()),
                                                      ZXOpenKey()->ZXRiyosyaID()->Text(), number));
        return number == 0 ? -1 : number;
    };
    AutoNumberInsert(SeikyuNo, atSaving);
}

TZLRyoyohiSeikyuKanri::~TZLRyoyohiSeikyuKanri() = default;

TZLHoumonDateInfo* TZLRyoyohiSeikyuKanri::HoumonDate(int AIndex) const
{
    return zx::zx_cast<TZLHoumonDateInfo>(HoumonDateInfoList->Items(AIndex));
}

TZLHoumonDateInfo* TZLRyoyohiSeikyuKanri::TaHoumonDate(int AIndex) const
{
    return zx::zx_cast<TZLHoumonDateInfo>(TaHoumonDateInfoList->Items(AIndex));
}

TZLRyoyohiMeisai* TZLRyoyohiSeikyuKanri::Meisai(int AIndex) const
{
    return zx::zx_cast<TZLRyoyohiMeisai>(RyoyohiMeisaiList->Items(AIndex));
}

// Numbers count separately for each month, office and recipient, which is why the conditions below
// leave out 請求NO: if the largest stored there is 3, the claim gets 4. A result of 0 means that no
// number could be drawn, and callers must not store it.
int TZLRyoyohiSeikyuKanri::GetNewSeikyuNo()
{
    const ClaimKey key(*this);
    // A month run draws its recipients' numbers together, under one lock of the
    // numbering row for many of them.
    if (FStationRecords != nullptr) {
        const std::optional<int> office =
            JigyosyoID->IsNull() ? std::nullopt : std::optional<int>(static_cast<int>(JigyosyoID->Number()));
        // The station's records may have no answer, and then the claim draws its own number below.
        // An answer they do give is returned as it is, including a 0 for failure.
        if (const std::optional<int> drawn = FStationRecords->NextClaimNumber(
                connection(), monthOf(*ZXOpenKey()->ZXMonthDate()), office, ZXOpenKey()->ZXRiyosyaID()->Text()))
            return *drawn;
    }
    TZXLockingSQL sql;
    return sql.NextNumber(connection(), kKihonTable, QStringLiteral("請求NO"), [&](TZXSQL& s) {
        s.AddWhere(QStringLiteral("請求年月 = :請求年月"), QStringLiteral("請求年月"), &key.SeikyuNentuki);
        s.AddWhere(QStringLiteral("事業所ID = :事業所ID"), QStringLiteral("事業所ID"), key.JigyosyoID);
        s.AddWhere(QStringLiteral("利用者ID = :利用者ID"), QStringLiteral("利用者ID"), key.RiyosyaID);
    });
}

// True means only that the reads went through. A claim that is not stored also gives true, with no
// days or lines read, so a caller that needs to know must look at the members.
bool TZLRyoyohiSeikyuKanri::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // This key is used for all three reads. Its office, recipient and number point at members that
    // the claim row overwrites below, but the row was found by those very values, so the later
    // reads still look for the same claim.
    const ClaimKey key(*this);
    bool found = false;
    {
        TZXLockingSQL sql;
        sql.IniOn(connection(), rmSelect);
        sql.AddTable(kKihonTable, QStringLiteral("A"));
        sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("B"));
        sql.AddField(QStringLiteral("A.*, B.氏名姓, B.氏名名"));
        // The (+) makes this an outer join: a claim whose recipient has no row in the master is
        // still found, only without a name.
        sql.AddWhereString(QStringLiteral("A.利用者ID = B.ＩＤ番号(+)"));
        key.AddWhere(sql, QStringLiteral("A"));
        sql.Run();
        if (sql.Error())
            return false;
        found = !sql.GetEOF();
        if (found) {
            setMonth(*ZXOpenKey()->ZXMonthDate(), sql.LoadInteger(QStringLiteral("請求年月")));
            sql.LoadClass(QStringLiteral("事業所ID"), JigyosyoID);
            sql.LoadClass(QStringLiteral("請求NO"), SeikyuNo);
            ZXOpenKey()->ZXRiyosyaID()->SetText(sql.LoadString(QStringLiteral("利用者ID")));
            ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")).trimmed() +
                                                       QLatin1Char(' ') +
                                                       sql.LoadString(QStringLiteral("氏名名")).trimmed());
            // These columns have to be loaded before the visit-day text is looked at:
            // HomonDateSetKbn decides whether the text counts, and TaisyoNentuki gives the month
            // its characters are laid out over.
            for (const Column& column : claimColumns(*this))
                loadColumn(sql, column);
            // Keeps the service month as it was stored, so that it can still be told after
            // TaisyoNentuki is changed.
            OLDTaisyoNentuki->Assign(TaisyoNentuki);
            sql.LoadClass(QStringLiteral("訪問住所"), HomonAddress);
            const QString text = sql.LoadString(QStringLiteral("訪問日"));
            if (HomonDateSetKbn->Text() != QStringLiteral("2"))
                SetHoumonDateText(text);
        }
        sql.Fin();
    }
    if (!found)
        return true;
    if (HomonDateSetKbn->Text() == QStringLiteral("2")) {
        TZXLockingSQL sql;
        sql.IniOn(connection(), rmSelect);
        sql.AddTable(kHoumonTable, QStringLiteral("A"));
        sql.AddField(QStringLiteral("A.*"));
        key.AddWhere(sql, QStringLiteral("A"));
        sql.AddOrderBy(QStringLiteral("A.訪問日"));
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next()) {
            auto& day = *zx::zx_cast<TZLHoumonDateInfo>(HoumonDateInfoList->ZXAdd());
            day.SetHoumonDate(sql.LoadDateTime(QStringLiteral("訪問日")));
            for (int mark = 1; mark <= kStoredMarks; ++mark) {
                const QString text = sql.LoadString(QStringLiteral("訪問記号ID%1").arg(mark));
                // Empty mark columns are skipped, so the list closes up: columns holding 1,
                // nothing and 4 give a list of two marks, and the next save writes them to the
                // first two columns.
                if (!text.isEmpty())
                    day.HoumonKbnList->Add(text);
            }
        }
        sql.Fin();
    }
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kMeisaiTable, QStringLiteral("A"));
    sql.AddField(QStringLiteral("A.*"));
    key.AddWhere(sql, QStringLiteral("A"));
    sql.AddOrderBy(QStringLiteral("A.明細NO"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& meisai = *zx::zx_cast<TZLRyoyohiMeisai>(RyoyohiMeisaiList->ZXAdd());
        // The line takes over the claim's open key, which by now holds the month and recipient
        // read from the claim row.
        meisai.OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("明細NO"), meisai.MeisaiNum);
        const QString month = sql.LoadString(QStringLiteral("対象年月"));
        if (!month.isEmpty())
            setMonth(*meisai.TaisyoNentuki, month.toInt());
        sql.LoadClass(QStringLiteral("サービス種類CD"), meisai.ServiceSyuruiCD);
        sql.LoadClass(QStringLiteral("サービス項目CD"), meisai.ServiceKomokuCD);
        sql.LoadClass(QStringLiteral("サービス名"), meisai.ServiceName);
        sql.LoadClass(QStringLiteral("単価"), meisai.Tanka);
        sql.LoadClass(QStringLiteral("日数等"), meisai.Nissu);
        sql.LoadClass(QStringLiteral("金額"), meisai.Kingaku);
        sql.LoadClass(QStringLiteral("公費負担額１"), meisai.KohiFutanKingaku1);
        sql.LoadClass(QStringLiteral("公費負担額２"), meisai.KohiFutanKingaku2);
    }
    sql.Fin();
    return true;
}

// Replaces all stored rows of the claim instead of updating them. A false result can come after
// the old rows were deleted or some new ones written, so the caller has to run this in a
// transaction and roll it back on failure.
bool TZLRyoyohiSeikyuKanri::SaveToDB()
{
    // With unreadable public-expense masters the claim was worked out as if it had none. Stopping
    // before the delete leaves the stored version as it is.
    if (FKouhiListFailed)
        return false;
    FNumberingFailed = false;
    // A claim numbered by this save takes one past the largest number stored for its
    // month, office and recipient: no claim row has its key, and the guard has just read
    // so under its claim of the key, so the save's delete leaves the claim row alone.
    FNumberedBySave = SeikyuNo->IsNull() || SeikyuNo->Number() == 0;
    // A claim not stored saved under a number it was given (a copy of a listed claim
    // whose stored one is gone) holds the numbering row's lock, as a claim numbered by
    // its save does: a month's run that has drawn that number for a claim of its own
    // saves it without claiming the key, so this save waits for the run to end and is
    // then refused, or the run waits and draws past it.
    if (!FNumberedBySave) {
        const TZXRecordGuard* guard = RecordGuard();
        const TZXSystemConnection on = connection();
        // The lock is taken only within a transaction, because a row lock lasts no longer than the
        // transaction that took it and could not keep a month's run waiting otherwise.
        if (guard != nullptr && !guard->LoadedAsStored() && on.Database != nullptr && on.Database->inTransaction() &&
            !TZXLockingSQL::LockNumbering(on))
            return false;
    }
    // Runs the guard's check, the numbering and this class's DeleteDB. FNumberedBySave must be set
    // before, as DeleteDB reads it, and is reset right after, so that a later plain delete of the
    // same object removes the claim row too.
    const bool deleted = TZXBasic::SaveToDB();
    FNumberedBySave = false;
    if (!deleted || FNumberingFailed)
        return false;
    // Reached with a claim that the base class's save left without a number. The number must be
    // there before the rows are written, since each of them carries it in its key.
    if (SeikyuNo->IsNull() || SeikyuNo->Number() == 0) {
        const int number = GetNewSeikyuNo();
        if (number == 0)
            return false;
        SeikyuNo->SetNumber(number);
    }
    const ClaimKey key(*this);
    // Decides the form of the visit days for all three routes below, so that the text column and
    // the day rows always agree.
    const bool rows = HomonDateSetKbn->Text() == QStringLiteral("2");
    // A run that holds its transaction's inserts back (a month's add run) writes the
    // rows of its claims together.
    if (db::Database* database = connection().Database; database != nullptr)
        if (db::WriteBehind* held = db::WriteBehind::of(*database))
            return holdRows(*held, *this, key, rows);
    {
        // One statement for the whole claim row: the columns are many, but a claim
        // month of many recipients should not cost four round trips per claim.
        TZXLockingSQL sql;
        sql.IniOn(connection(), rmInsert);
        sql.AddTable(kKihonTable);
        key.Save(sql);
        for (const Column& column : claimColumns(*this))
            saveColumn(sql, column);
        const TZXText noText;
        sql.SaveClass(QStringLiteral("訪問住所"), HomonAdressKbn->Value() ? HomonAddress : &noText);
        if (rows)
            sql.SaveClass(QStringLiteral("訪問日"), &noText);
        else
            sql.SaveString(QStringLiteral("訪問日"), GetHoumonDateText());
        sql.Run();
        if (sql.Error())
            return false;
    }
    // The claim row is already written at this point; only the days and lines differ between the
    // two remaining routes.
    if (FRowWrites == TRowWrites::Together)
        return saveRowsTogether(*this, key, rows);
    if (rows) {
        for (int index = 0; index < HoumonDateInfoList->Count(); ++index) {
            const TZLHoumonDateInfo& day = *HoumonDate(index);
            TZXLockingSQL sql;
            sql.IniOn(connection(), rmInsert);
            sql.AddTable(kHoumonTable);
            key.Save(sql);
            sql.SaveDateTime(QStringLiteral("訪問日"), day.HoumonDate());
            const std::vector<int> marks = storedMarks(day);
            // Only the marks the day has are named in this insert; the columns of the others are
            // left out, where the grouped insert binds them as null.
            for (std::size_t mark = 0; mark < marks.size(); ++mark)
                sql.SaveInteger(markColumn(int(mark)), marks[mark]);
            sql.Run();
            if (sql.Error())
                return false;
        }
    }
    for (int index = 0; index < RyoyohiMeisaiList->Count(); ++index) {
        TZLRyoyohiMeisai& meisai = *Meisai(index);
        meisai.MeisaiNum->ZXGetAndSetNewNumber();
        // Declared inside the loop so that each line starts with an unset month, as setStoredMonth
        // does not clear what it is given.
        TZXNumber month;
        setStoredMonth(meisai, month);
        TZXLockingSQL sql;
        sql.IniOn(connection(), rmInsert);
        sql.AddTable(kMeisaiTable);
        key.Save(sql);
        const std::vector<const TObject*> values = meisaiValues(meisai, month);
        for (std::size_t column = 0; column < values.size(); ++column)
            sql.SaveClass(meisaiColumns()[qsizetype(column)], values[column]);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// Builds may nest, and two things are tracked apart. FBuilds counts every object, while FHeld is
// true only for the outermost one of a claim whose saves are to be held. An inner object thus
// neither saves nor lifts the hold: its Finish returns true, and the outer one makes the single
// save.
TZLRyoyohiSeikyuKanri::TSavesHeld::TSavesHeld(TZLRyoyohiSeikyuKanri& AClaim)
    : FClaim(AClaim)
    , FHeld(AClaim.FSaves == TSaves::Held && !AClaim.FSavesHeld)
{
    // Only the outermost build starts with a clean slate. An inner one must keep the note that an
    // earlier step has already saved, since SaveStep relies on it.
    if (FClaim.FBuilds++ == 0)
        FClaim.FSavedInBuild = false;
    if (FHeld) {
        FClaim.FSavesHeld = true;
        FClaim.FSaveAsked = false;
    }
}

// Leaving without Finish, by an early return or an exception, drops a save that was asked for and
// only lifts the hold.
TZLRyoyohiSeikyuKanri::TSavesHeld::~TSavesHeld()
{
    if (--FClaim.FBuilds == 0) {
        // The priced month and the documents are kept for the length of the outermost build and
        // let go with it, so the next build does not work with old ones.
        FClaim.FPricedMonth.reset();
        FClaim.FDocuments.reset();
    }
    if (FHeld)
        FClaim.FSavesHeld = false;
}

bool TZLRyoyohiSeikyuKanri::TSavesHeld::Finish()
{
    if (!FHeld)
        return true;
    FHeld = false;
    // The hold is lifted before saving, so that steps after Finish save directly again. Three
    // steps that asked for a save lead to one here; if none asked, nothing is written and the
    // result is true. A second call does nothing.
    FClaim.FSavesHeld = false;
    return !FClaim.FSaveAsked || FClaim.SaveToDB();
}

// Build steps call this instead of SaveToDB. While saves are held, true means only that the wish
// was noted; the write and its possible failure come with Finish.
bool TZLRyoyohiSeikyuKanri::SaveStep()
{
    if (FSavesHeld) {
        FSaveAsked = true;
        return true;
    }
    // A build's steps run in its caller's one transaction: a step's save follows the
    // save an earlier step made of this copy there, not another workstation's, so the
    // version that save left is noted first (the guard notes it only at the commit).
    if (FBuilds > 0 && FSavedInBuild)
        if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !guard->Loaded())
            return false;
    if (!SaveToDB())
        return false;
    // Outside a build the note is always false, so the next save is checked against the version
    // the claim was loaded with.
    FSavedInBuild = FBuilds > 0;
    return true;
}

// Deletes from all three tables under the one key. The exceptions below only save statements that
// could find no rows.
bool TZLRyoyohiSeikyuKanri::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    const ClaimKey key(*this);
    // A save's delete follows its guard's check, which has just read the claim's rows of
    // every table under its lock in this transaction: a table that held none of them has
    // nothing to delete (a new claim has no rows at all).
    const TZXRecordGuard* guard = RecordGuard();
    const db::Database* database = connection().Database;
    // The guard's finding is relied on only in a save that deletes and inserts, and only inside a
    // transaction, where the check's lock still holds. A plain delete sends every statement.
    const bool checked = DeleteMode() == zdmDeleteInsert && guard != nullptr && database != nullptr &&
                         database->inTransaction();
    for (const QString& table : {kKihonTable, kHoumonTable, kMeisaiTable}) {
        if (FNumberedBySave && table == kKihonTable)
            continue;
        // Only an explicit "none found" skips the table; with anything else the delete is sent.
        if (checked && guard->FoundAtCheck(table) == false)
            continue;
        TZXLockingSQL sql;
        sql.IniOn(connection(), rmDelete);
        sql.AddTable(table);
        key.AddWhere(sql);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// Gives 31 characters whatever the month's length, one per day, with "0" for a day without a mark.
// A single visit on the 3rd with mark "2" gives "0020" and so on to the 31st. It reads HoumonKbn,
// while the rows are written from HoumonKbnList. Without a service month no visit matches and the
// text is all "0".
QString TZLRyoyohiSeikyuKanri::GetHoumonDateText() const
{
    QString text;
    text.reserve(31);
    const int month = monthOf(*TaisyoNentuki);
    for (int day = 1; day <= 31; ++day) {
        QString mark = QStringLiteral("0");
        for (int index = 0; index < HoumonDateInfoList->Count(); ++index) {
            const TZLHoumonDateInfo& info = *HoumonDate(index);
            int y = 0, m = 0, d = 0;
            rtl::decodeDate(info.HoumonDate(), y, m, d);
            // Year and month are compared too, so a visit in a neighbouring month does not land on
            // the same day of this one: 3 May 2024 gives 202405 and is passed over for 202404.
            if (y * 100 + m == month && d == day) {
                if (!info.HoumonKbn->Text().isEmpty())
                    mark = info.HoumonKbn->Text().left(1);
                // The first entry of a day decides. If it has no mark the day stays "0", even when
                // a later entry of the same day has one.
                break;
            }
        }
        text += mark;
    }
    return text;
}

// The reverse of GetHoumonDateText, but it creates an entry for every day of the month, visit or
// not, and a day's "0" becomes its mark. April gets 30 entries and the 31st character is not read;
// days past the end of a short text get an empty mark. The service month must be set first,
// otherwise nothing is added.
void TZLRyoyohiSeikyuKanri::SetHoumonDateText(const QString& AText)
{
    if (TaisyoNentuki->IsNull())
        return;
    const TDateTime first = rtl::firstDayOfMonth(TaisyoNentuki->Date());
    const int days = rtl::daysInMonth(first);
    for (int day = 0; day < days; ++day) {
        auto& info = *zx::zx_cast<TZLHoumonDateInfo>(HoumonDateInfoList->ZXAdd());
        info.SetHoumonDate(first + day);
        info.HoumonKbn->SetText(day < AText.size() ? AText.mid(day, 1) : QString());
    }
}

// Compares the whole date value, so a date carrying a time of day does not find a day stored
// without one. The first match is returned and stays the list's own; null when there is none.
TZLHoumonDateInfo* TZLRyoyohiSeikyuKanri::FindHoumonDate(TDateTime ADate) const
{
    for (int index = 0; index < HoumonDateInfoList->Count(); ++index)
        if (TZLHoumonDateInfo* day = HoumonDate(index); day->HoumonDate() == ADate)
            return day;
    return nullptr;
}

// The same search in TaHoumonDateInfoList, which this class's load and save do not touch.
TZLHoumonDateInfo* TZLRyoyohiSeikyuKanri::FindTaHoumonDate(TDateTime ADate) const
{
    for (int index = 0; index < TaHoumonDateInfoList->Count(); ++index)
        if (TZLHoumonDateInfo* day = TaHoumonDate(index); day->HoumonDate() == ADate)
            return day;
    return nullptr;
}

TZLHoumonDateInfo* TZLRyoyohiSeikyuKanri::HoumonDateOf(TDateTime ADate)
{
    if (TZLHoumonDateInfo* day = FindHoumonDate(ADate))
        return day;
    // The new day goes to the end of the list whatever its date, so the list need not be in date
    // order until the claim is loaded again.
    auto* day = zx::zx_cast<TZLHoumonDateInfo>(HoumonDateInfoList->ZXAdd());
    day->SetHoumonDate(ADate);
    return day;
}

// The code is the service kind and item joined: kind "12" with item "345" is found by "12345".
// Both parts and the argument are trimmed, so padded column values match as well. When several
// lines share a code, the first is returned.
TZLRyoyohiMeisai* TZLRyoyohiSeikyuKanri::FindMeisai(const QString& ACode) const
{
    const QString code = ACode.trimmed();
    for (int index = 0; index < RyoyohiMeisaiList->Count(); ++index) {
        TZLRyoyohiMeisai* meisai = Meisai(index);
        if (meisai->ServiceSyuruiCD->Text().trimmed() + meisai->ServiceKomokuCD->Text().trimmed() == code)
            return meisai;
    }
    return nullptr;
}

// Finds the claim whose re-claim columns name the given month, office and number for that
// recipient, takes over its key and loads it whole. NotFound leaves this object unchanged, whereas
// Failed may come after the key has been taken over. If several claims point to the same target,
// the first row counts.
TZLRyoyohiSeikyuKanri::TFindResult TZLRyoyohiSeikyuKanri::LoadBySaiSeikyuSaki(int ASeikyuNentuki, int AJigyosyoID,
                                                                              const QString& ARiyosyaID, int ASeikyuNo)
{
    TZXNumber month, office, number;
    month.SetNumber(ASeikyuNentuki);
    office.SetNumber(AJigyosyoID);
    number.SetNumber(ASeikyuNo);
    TZXText recipient;
    recipient.SetText(ARiyosyaID);
    TZXLockingSQL sql;
    sql.IniOn(connection(), rmSelect);
    sql.AddTable(kKihonTable);
    sql.AddField(QStringLiteral("請求年月, 事業所ID, 利用者ID, 請求NO"));
    sql.AddWhere(QStringLiteral("再請求先請求年月 = :月"), QStringLiteral("月"), &month);
    sql.AddWhere(QStringLiteral("再請求先事業所ID = :事業所"), QStringLiteral("事業所"), &office);
    sql.AddWhere(QStringLiteral("利用者ID = :利用者"), QStringLiteral("利用者"), &recipient);
    sql.AddWhere(QStringLiteral("再請求先請求NO = :番号"), QStringLiteral("番号"), &number);
    sql.Run();
    if (sql.Error())
        return TFindResult::Failed;
    if (sql.GetEOF()) {
        sql.Fin();
        return TFindResult::NotFound;
    }
    setMonth(*ZXOpenKey()->ZXMonthDate(), sql.LoadInteger(QStringLiteral("請求年月")));
    sql.LoadClass(QStringLiteral("事業所ID"), JigyosyoID);
    ZXOpenKey()->ZXRiyosyaID()->SetText(sql.LoadString(QStringLiteral("利用者ID")));
    sql.LoadClass(QStringLiteral("請求NO"), SeikyuNo);
    // The search is ended before LoadFromDB opens its own statements on the same connection.
    sql.Fin();
    return LoadFromDB() ? TFindResult::Loaded : TFindResult::Failed;
}

// The limits are tested from the newest down, so each template serves from its month until the
// next limit: 201803 still gets the H28 form and 201804 the H30 one. A new layout has to go on
// top. A month of 0 falls through to the oldest.
QString TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(int ATaisyoNentuki)
{
    if (ATaisyoNentuki >= 202004)
        return QStringLiteral("訪問看護療養費明細書_R02.zxt");
    if (ATaisyoNentuki >= 201804)
        return QStringLiteral("訪問看護療養費明細書_H30.zxt");
    if (ATaisyoNentuki >= 201604)
        return QStringLiteral("訪問看護療養費明細書_H28.zxt");
    if (ATaisyoNentuki >= 201404)
        return QStringLiteral("訪問看護療養費明細書_H26.zxt");
    if (ATaisyoNentuki >= 201204)
        return QStringLiteral("訪問看護療養費明細書_H24.zxt");
    return QStringLiteral("訪問看護療養費明細書.zxt");
}

// The steps differ from the general form: there is none at 201604, so 201604 to 201803 stay on the
// H26 template, and everything before 201404 gets H24.
QString TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplateFukuoka(int ATaisyoNentuki)
{
    if (ATaisyoNentuki >= 202004)
        return QStringLiteral("訪問看護療養費明細書_R02_福岡_複レ.zxt");
    if (ATaisyoNentuki >= 201804)
        return QStringLiteral("訪問看護療養費明細書_H30_福岡_複レ.zxt");
    if (ATaisyoNentuki >= 201404)
        return QStringLiteral("訪問看護療養費明細書_H26_福岡_複レ.zxt");
    return QStringLiteral("訪問看護療養費明細書_H24_福岡_複レ.zxt");
}

// The public expenses on the insurer's side, and the second-kind check.

const TZLIryoKouhiListView& TZLRyoyohiSeikyuKanri::KouhiList()
{
    // A master that cannot be read serves as none, and fails the claim's save: read as
    // none, the claim would be stored without its public expenses' claim destinations.
    if (FSharedKouhiList == nullptr && !FKouhiList && FStationRecords != nullptr) {
        // Shared masters are asked for by the service month's date, or 0 without one. They are
        // tried only while neither list exists, so a failed attempt is not repeated at every
        // question.
        FSharedKouhiList = FStationRecords->KouhiMasters(TaisyoNentuki->IsNull() ? 0 : TaisyoNentuki->Date());
        if (FSharedKouhiList == nullptr) {
            FKouhiListFailed = true;
            // The empty list serves two ends: callers get a valid reference, and its presence
            // keeps the code below from reading the masters again.
            FKouhiList = std::make_unique<TZLIryoKouhiListView>();
        }
    }
    if (FSharedKouhiList != nullptr)
        return *FSharedKouhiList;
    if (!FKouhiList) {
        FKouhiList = std::make_unique<TZLIryoKouhiListView>();
        // Limits the read to the programmes for the claim's service month. The list is read once
        // and then reused without comparing the month again.
        FKouhiList->CSiteiTukiChk->SetValue(true);
        FKouhiList->CSiteiTuki->Assign(TaisyoNentuki);
        if (!FKouhiList->LoadFromDB()) {
            // A failed load may have filled part of the list. It is emptied so that no answer
            // rests on half the programmes.
            FKouhiList->KouhiList->Clear();
            FKouhiListFailed = true;
        }
    }
    return *FKouhiList;
}

// Other insurance kinds and an empty code are answered without touching the masters. Beyond that,
// merely asking can read the list, and a failure there makes a later SaveToDB refuse. A code not
// in the list counts as false.
bool TZLRyoyohiSeikyuKanri::IsKohiNSeikyusaki(const TZXText& ACode)
{
    if (HokenSyurui1->Text() != QStringLiteral("1") || ACode.Text().isEmpty())
        return false;
    const TZLIryoKouhiM* kouhi = KouhiList().FindKouhiFutanID(ACode.Text());
    return kouhi != nullptr && kouhi->RyoyohiSeikyusakiKbn->Value();
}

bool TZLRyoyohiSeikyuKanri::IsKohi1Seikyusaki()
{
    return IsKohiNSeikyusaki(*KohiFutanCD1);
}

bool TZLRyoyohiSeikyuKanri::IsKohi2Seikyusaki()
{
    return IsKohiNSeikyusaki(*KohiFutanCD2);
}

bool TZLRyoyohiSeikyuKanri::IsKohiSeikyusaki()
{
    return HokenSyurui1->Text() == QStringLiteral("1") && (IsKohi1Seikyusaki() || IsKohi2Seikyusaki());
}

// Removes the second public expense from the claim's head and from each line. It changes only the
// members: nothing is saved, and the other totals are not worked out again.
void TZLRyoyohiSeikyuKanri::ClearKohi2()
{
    KohiFutanCD2->Clear();
    KohiStartDate2->Clear();
    JituNissu_Kohi2->Clear();
    Gokei_Kohi2FutanKingaku->Clear();
    GokeiKohiSeikyuKingaku2->Clear();
    for (int index = 0; index < RyoyohiMeisaiList->Count(); ++index)
        Meisai(index)->KohiFutanKingaku2->Clear();
}

namespace {

QString hokenSyurui2Text(int AKind)
{
    switch (AKind) {
    case 1:
        return QStringLiteral("単独");
    case 2:
        return QStringLiteral("2併");
    case 3:
        return QStringLiteral("3併");
    // Any other number gives an empty text, so the question in CheckHokenSyurui2 shows nothing
    // before its arrow when the kind was not set.
    default:
        return QString();
    }
}

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

// Compares the second insurance kind with the one the claim's public expenses imply. Without
// AInteractive it only warns, and true means the warning was shown. With it, true means that a
// correction was made, or that removing an unneeded second expense was asked about, whatever the
// answer; false means nothing was amiss or the change was declined.
bool TZLRyoyohiSeikyuKanri::CheckHokenSyurui2(bool AInteractive)
{
    const bool kohi1 = !KohiFutanCD1->Text().isEmpty();
    // A second expense marked as unneeded counts as absent, since accepting the change removes it.
    const bool kohi2 = !FKohi2Unneeded && !KohiFutanCD2->Text().isEmpty();
    int expected = 1;
    if (HokensyaID->IsNull() || HokensyaID->Number() != NoHokensyaID) {
        // Both codes give 3, the first alone 2, none 1. Each one claimed on the insurer's side
        // then takes one off: with both codes set and the first on the insurer's side, 3 becomes
        // 2. A claim whose HokensyaID is NoHokensyaID skips this and stays at 1.
        expected = kohi1 && kohi2 ? 3 : (kohi1 ? 2 : 1);
        if (kohi1 && IsKohi1Seikyusaki())
            --expected;
        if (kohi2 && IsKohi2Seikyusaki())
            --expected;
    }
    const QString name = ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
    if (expected == HokenSyurui2->TextToNumber(0)) {
        // The kind is already right, so the only thing left to settle is an unneeded second
        // expense, and that takes a user to ask.
        if (!AInteractive || !FKohi2Unneeded)
            return false;
        if (ZXR().MWarningQuestion(name + QStringLiteral("様の第2公費は適用不要な為") + kCrLf +
                                   QStringLiteral("削除してもよろしいですか？"))) {
            KohiFutanCD2->Clear();
            ClearKohi2();
        }
        return true;
    }
    if (!AInteractive) {
        ZXR().MWarning(name + QStringLiteral("様の保険種類２と公費の設定に誤りがある為") + kCrLf +
                       QStringLiteral("請求書が正しく集計されない可能性があります"));
        return true;
    }
    QString message = name + QStringLiteral("様の保険種類２と公費の設定に誤りがあります。") + kCrLf +
                      QStringLiteral("下記の通り変更してもよろしいですか？") + kCrLf + kCrLf +
                      QStringLiteral("<保険種類２>") + kCrLf + QStringLiteral("  ") +
                      hokenSyurui2Text(HokenSyurui2->TextToNumber(0)) + QStringLiteral(" ⇒ ") +
                      hokenSyurui2Text(expected);
    if (FKohi2Unneeded)
        message += kCrLf + QStringLiteral("  ※第2公費は適用不要な為削除されます");
    if (!ZXR().MWarningQuestion(message))
        return false;
    if (FKohi2Unneeded)
        KohiFutanCD2->Clear();
    // Only the members change here. Saving the corrected claim is up to the caller.
    HokenSyurui2->SetText(QString::number(expected));
    if (FKohi2Unneeded)
        ClearKohi2();
    return true;
}
