/*
 * Reads, writes and totals three kinds of care records through the query each object holds:
 * treatment master rows, a month's treatment lines with their totals, and a month's emergency care
 * claim. Loads and saves call the TZXBasic method first and then run their SQL inside guarded,
 * whose false result ends the operation. Saving is done with inserts alone, so the rows of the
 * same key have to be deleted before them. The monthly treatment object also keeps a snapshot of
 * the loaded rows, which lets its delete and save leave unchanged rows alone. MakeGoukei joins the
 * day lines with the master list to build the totals, and the disease names held in those totals
 * go back into the day rows on saving.
 */
#include "plans/schedules/SpecialTreatment.h"

#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/KanaWidth.h"
#include "platform/rtl/StringList.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

using schedules::bindDate;
using schedules::bindNumber;
using schedules::guarded;
using schedules::integerOf;
using schedules::kDeleteFailed;
using schedules::kReadFailed;
using schedules::kWriteFailed;
using schedules::readDate;
using schedules::readNumber;
using schedules::textNumber;
using schedules::textOf;

ZX_REGISTER_CLASS(TCarecalcTokuteiSinryoM, TZXBasic)
ZX_REGISTER_CLASS(TCarecalcTokuteiSinryoListM, TZXBasic)
ZX_REGISTER_CLASS(TZOTokuteiSinryoGekkanMeisai, TZXTimeData)
ZX_REGISTER_CLASS(TZOTokuteiSinryoGekkanGoukei, TZXTimeData)
ZX_REGISTER_CLASS(TZOTokuteiSinryoGekkan, TZXBasic)
ZX_REGISTER_CLASS(TZOKinkyujiRyoyoTekiyo, TZXBasic)
ZX_REGISTER_CLASS(TZOKinkyujiRyoyoKanri, TZXBasic)

namespace {

const QString kManagementTable = QStringLiteral("HOMECARE.T特定診療管理");
const QString kDetailTable = QStringLiteral("HOMECARE.T特定診療月間明細");
const QString kEmergencyTable = QStringLiteral("HOMECARE.緊急時施設療養管理");
const QString kApplicationTable = QStringLiteral("HOMECARE.緊急時施設療養摘要");
// Stored in place of a date when a period has no end. As text it sorts after every real yyyymmdd
// date.
const QString kOpenEnd = QStringLiteral("99999999");

// An identification number as stored: four digits, a null number "0000".
QString paddedNo(const TZXNumber* number)
{
    // 7 gives "0007". A number of more than four digits is kept whole, since rightJustified does
    // not cut here.
    return QString::number(number->IsNull() ? 0 : number->Number()).rightJustified(4, QLatin1Char('0'));
}

// Brings a number that is already text into the form of paddedNo, so that the two can be compared:
// "7" and "0007" both give "0007", and empty text gives "0000" just as a null number does.
QString padded(const QString& text)
{
    return text.rightJustified(4, QLatin1Char('0'));
}

// 5 March 2024 gives "20240305". The zero padding makes text order equal date order, which the
// comparisons in the master list's select rely on.
QString yyyymmdd(TDateTime date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    rtl::decodeDate(date, year, month, day);
    return QStringLiteral("%1%2%3").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

// The month key of an object's open key and its two other key columns, bound.
struct MonthKey {
    // The three values are copied when the key is built, so one MonthKey keeps naming the same
    // month through a whole series of statements.
    int kikan = 0;
    QString recipient;
    int yyyymm = 0;

    explicit MonthKey(const TZXBasic& object)
        : kikan(object.ZXOpenKey()->ZXKikanID()->KikanID()),
          recipient(object.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID()),
          yyyymm(rtl::toMonthKey(object.ZXOpenKey()->ZXMonthDate()->Date()))
    {
    }

    // The parameter names here must match those set in bind. The handwritten inserts and the
    // joined select use the same three names, so that bind serves them too.
    static QString condition()
    {
        return QStringLiteral("サービス機関ＣＤ = :KikanCD and ＩＤ番号 = :ID and サービス提供年月 = :YM");
    }

    void bind(db::Query& query) const
    {
        query.parameter(QStringLiteral("KikanCD")).setInteger(kikan);
        query.parameter(QStringLiteral("ID")).setText(recipient);
        query.parameter(QStringLiteral("YM")).setInteger(yyyymm);
    }
};

// The month's rows of a table for the owner's key, as a guard holds them: told by key
// columns alone, so that a guard may read them together with others.
TZXGuardedRows guardedMonthRows(const TZXBasic& AOwner, const QString& ATable)
{
    // The functions below keep this plain pointer and read the open key when they are called, not
    // now. The owner therefore has to outlive the returned rows.
    const TZXBasic* owner = &AOwner;
    // The month bound stays alive with the guard's key; it is the owner's month whenever asked.
    auto month = std::make_shared<TZXNumber>();
    // Recomputed on each call into the one shared number, so a later change of the owner's month
    // is followed.
    const auto monthOf = [owner, month] {
        month->SetNumber(rtl::toMonthKey(owner->ZXOpenKey()->ZXMonthDate()->Date()));
        return static_cast<const TObject*>(month.get());
    };
    // The same three columns as in MonthKey::condition, so a guard covers exactly the rows that
    // deleteMonth removes for this key.
    return TZXGuardedRows{
        ATable,
        {{QStringLiteral("サービス機関ＣＤ"), [owner] { return static_cast<const TObject*>(owner->ZXOpenKey()->ZXKikanID()); }},
         {QStringLiteral("ＩＤ番号"), [owner] { return static_cast<const TObject*>(owner->ZXOpenKey()->ZXRiyosyaID()); }},
         {QStringLiteral("サービス提供年月"), monthOf}}};
}

// Deletes the month's rows of each table.
bool deleteMonth(db::Query* query, const MonthKey& key, std::initializer_list<QString> tables)
{
    if (query == nullptr)
        return false;
    // The first table that fails ends the loop with false; the deletes of the tables before it
    // have already been executed by then.
    for (const QString& table : tables) {
        if (!guarded(kDeleteFailed, table, [&] {
                query->close();
                // A table name cannot be a bound parameter, so it is joined into the text. Callers
                // pass the table constants from above.
                query->setSql(QStringLiteral("delete from ") + table + QStringLiteral(" where ") + MonthKey::condition());
                key.bind(*query);
                query->execute();
            }))
            return false;
    }
    return true;
}

// Asks for digits alone to be widened, so "3、12" becomes "３、１２" with its separator as it was.
QString fullWidthDigits(const QString& text)
{
    return rtl::toFullWidth(text, rtl::WidthKinds::Digits);
}

} // namespace

// ---- Master -----------------------------------------------------------------------------------

TCarecalcTokuteiSinryoM::TCarecalcTokuteiSinryoM(TObject* AOwner) : TZXBasic(AOwner)
{
    // KeyInsert and MemberInsert take over the new field object and hand back a pointer, which the
    // member keeps for direct access.
    FServiceSyuruiCD = KeyInsert(std::make_unique<TZXText>());
    FSikibetuNo = KeyInsert(std::make_unique<TZXNumber>());
    FSikibetuNo->SetListAutoSetType(laCode);
    FRirekiNum = KeyInsert(std::make_unique<TZXText>());
    FTekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    FSinryoName = MemberInsert(std::make_unique<TZXText>());
    FSinryoName->SetListAutoSetType(laName);
    FTanni = MemberInsert(std::make_unique<TZXNumber>());
    FTanniSikibetu = MemberInsert(std::make_unique<TZXText>());
    FSanteiTanni = MemberInsert(std::make_unique<TZXText>());
    FGoseiSikibetuKbn = MemberInsert(std::make_unique<TZXText>());
    FKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    FKomokuCD = MemberInsert(std::make_unique<TZXNumber>());
    FSanteiJiki = MemberInsert(std::make_unique<TZXText>());
    FKaisuNissu = MemberInsert(std::make_unique<TZXNumber>());
    FTokuteiType = MemberInsert(std::make_unique<TZXText>());
    FInitialNyuryoku = MemberInsert(std::make_unique<TZXText>());
    FTekiyoNyuryoku = MemberInsert(std::make_unique<TZXText>());
    // Has no column in the master tables: ReadRow and SaveToDB pass it by, and the list's load
    // fills it when favourites are asked for.
    FFavorites = MemberInsert(std::make_unique<TZXBoolean>());
}

// The type chooses the table and is not itself stored in a row. Whatever is neither "2" nor "3",
// empty text included, leads to the first master table.
QString TCarecalcTokuteiSinryoM::TableOf(const QString& TokuteiType)
{
    if (TokuteiType == QLatin1String("2"))
        return QStringLiteral("BASIC.介護特別診療マスタ");
    if (TokuteiType == QLatin1String("3"))
        return QStringLiteral("BASIC.介護特別診療マスタ2");
    return QStringLiteral("BASIC.介護特定診療マスタ");
}

// Expects the query to stand on a row. It serves both the list's load and the read of the stored
// version, so both turn columns into field values in the same way.
void TCarecalcTokuteiSinryoM::ReadRow(const db::Query& Query, const QString& TokuteiType)
{
    FServiceSyuruiCD->SetText(textOf(Query, QStringLiteral("０１サービス種類CD")));
    // The column holds padded text, so "0007" becomes 7 here; paddedNo puts the zeros back for
    // conditions and inserts.
    FSikibetuNo->SetNumber(textNumber(textOf(Query, QStringLiteral("０２識別番号")), 0));
    FRirekiNum->SetText(textOf(Query, QStringLiteral("０３履歴番号")));
    StrToTekiyoDate(textOf(Query, QStringLiteral("０４適用開始年月日")), *FTekiyoKikan->FrDate());
    StrToTekiyoDate(textOf(Query, QStringLiteral("０５適用終了年月日")), *FTekiyoKikan->ToDate());
    FSinryoName->SetText(textOf(Query, QStringLiteral("０６介護特定診療名称")));
    readNumber(Query, QStringLiteral("０７単位数"), FTanni);
    FTanniSikibetu->SetText(textOf(Query, QStringLiteral("０８単位数識別")));
    FSanteiTanni->SetText(textOf(Query, QStringLiteral("０９算定単位")));
    FGoseiSikibetuKbn->SetText(textOf(Query, QStringLiteral("１０合成識別区分")));
    readNumber(Query, QStringLiteral("１１介護特定診療区分"), FKbnCD);
    readNumber(Query, QStringLiteral("１２介護特定診療項目"), FKomokuCD);
    FSanteiJiki->SetText(textOf(Query, QStringLiteral("１３算定期間時期")));
    readNumber(Query, QStringLiteral("１４回数日数"), FKaisuNissu);
    FTekiyoNyuryoku->SetText(textOf(Query, QStringLiteral("１５摘要入力区分")));
    FInitialNyuryoku->SetText(textOf(Query, QStringLiteral("１６初回入力方法")));
    FTokuteiType->SetText(TokuteiType);
    // Has to come last, because RowVersion is built from the fields filled above. Taken earlier,
    // it would describe the previous contents.
    FRowGuard.Read(RowVersion());
}

// A copy also takes over the guard's state, so that it is checked against the row its source once
// read. A source of another class, or the object itself, leaves the guard as it is.
void TCarecalcTokuteiSinryoM::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    if (const auto* entry = zx::zx_cast<TCarecalcTokuteiSinryoM>(Source); entry != nullptr && entry != this)
        FRowGuard.CarryFrom(entry->FRowGuard);
}

// The service kind is left out because the statements of this class use the fixed kind '60'. The
// type is included because the same number and history may occur in more than one master table.
QString TCarecalcTokuteiSinryoM::RowKey() const
{
    return TZXListedRowGuard::VersionOf({FTokuteiType, FSikibetuNo, FRirekiNum});
}

// Covers the stored columns outside the key. A column added to ReadRow and SaveToDB belongs here
// too, or a change to it by someone else would go unnoticed. The favourite mark is left out, as it
// is not part of the row.
QString TCarecalcTokuteiSinryoM::RowVersion() const
{
    return TZXListedRowGuard::VersionOf({FTekiyoKikan->FrDate(), FTekiyoKikan->ToDate(), FSinryoName, FTanni,
                                         FTanniSikibetu, FSanteiTanni, FGoseiSikibetuKbn, FKbnCD, FKomokuCD, FSanteiJiki,
                                         FKaisuNissu, FTekiyoNyuryoku, FInitialNyuryoku});
}

// Two outcomes have to be told apart: false means the read failed, while true with an empty
// AVersion means that the row no longer exists.
bool TCarecalcTokuteiSinryoM::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    AVersion.reset();
    if (FQuery == nullptr)
        return false;
    const QString table = TableOf(FTokuteiType->Text());
    return guarded(kReadFailed, table, [&] {
        FQuery->close();
        // With ALock the row stays locked until the transaction ends, so nobody can change it
        // between the check and the write.
        FQuery->setSql(QStringLiteral("select * from ") + table
                       + QStringLiteral(" where ０１サービス種類CD = '60' and ０２識別番号 = :P2 and ０３履歴番号 = :P3")
                       + (ALock ? QStringLiteral(" for update") : QString()));
        FQuery->parameter(QStringLiteral("P2")).setText(paddedNo(FSikibetuNo));
        FQuery->parameter(QStringLiteral("P3")).setText(FRirekiNum->Text());
        FQuery->open();
        if (!FQuery->eof()) {
            // The row goes into a temporary object, so its version is built by the same code as
            // this object's and this object's edited fields are not touched.
            TCarecalcTokuteiSinryoM stored;
            stored.ReadRow(*FQuery, FTokuteiType->Text());
            AVersion = stored.RowVersion();
        }
        FQuery->close();
    });
}

bool TCarecalcTokuteiSinryoM::DeleteDB()
{
    if (!TZXBasic::DeleteDB() || FQuery == nullptr)
        return false;
    // The check of the save's delete too: the save writes only after it.
    if (!FRowGuard.CheckBeforeWrite())
        return false;
    // Sets the kind that SaveToDB writes and ReadStoredVersion looks for, so the delete meets the
    // same row whatever the field held before.
    FServiceSyuruiCD->SetText(QStringLiteral("60"));
    const QString table = TableOf(FTokuteiType->Text());
    return guarded(kDeleteFailed, table, [&] {
        FQuery->close();
        FQuery->setSql(QStringLiteral("delete from ") + table
                       + QStringLiteral(" where ０１サービス種類CD = :P1 and ０２識別番号 = :P2 and ０３履歴番号 = :P3"));
        FQuery->parameter(QStringLiteral("P1")).setText(FServiceSyuruiCD->Text());
        FQuery->parameter(QStringLiteral("P2")).setText(paddedNo(FSikibetuNo));
        FQuery->parameter(QStringLiteral("P3")).setText(FRirekiNum->Text());
        FQuery->execute();
    });
}

bool TCarecalcTokuteiSinryoM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    const QString table = TableOf(FTokuteiType->Text());
    // A plain insert with no update beside it: a stored row with the same kind, number and history
    // must be gone by now.
    return guarded(kWriteFailed, table, [&] {
        FQuery->close();
        FQuery->setSql(QStringLiteral("insert into ") + table
                       + QStringLiteral(" (０１サービス種類CD, ０２識別番号, ０３履歴番号, ０４適用開始年月日, ０５適用終了年月日, "
                                        "０６介護特定診療名称, ０７単位数, ０８単位数識別, ０９算定単位, １０合成識別区分, "
                                        "１１介護特定診療区分, １２介護特定診療項目, １３算定期間時期, １４回数日数, "
                                        "１５摘要入力区分, １６初回入力方法) values ('60', :No, :Rireki, :Start, :End, :Name, "
                                        ":Tanni, :Sikibetu, :SanteiTanni, :Gosei, :Kbn, :Komoku, :Jiki, :Kaisu, :Tekiyo, :Initial)"));
        FQuery->parameter(QStringLiteral("No")).setText(paddedNo(FSikibetuNo));
        FQuery->parameter(QStringLiteral("Rireki")).setText(FRirekiNum->Text());
        // A null date on either side of the period is written as "99999999", the text
        // StrToTekiyoDate turns back into null.
        FQuery->parameter(QStringLiteral("Start")).setText(TekiyoDateToStr(*FTekiyoKikan->FrDate()));
        FQuery->parameter(QStringLiteral("End")).setText(TekiyoDateToStr(*FTekiyoKikan->ToDate()));
        FQuery->parameter(QStringLiteral("Name")).setText(FSinryoName->Text());
        bindNumber(*FQuery, QStringLiteral("Tanni"), FTanni);
        FQuery->parameter(QStringLiteral("Sikibetu")).setText(FTanniSikibetu->Text());
        FQuery->parameter(QStringLiteral("SanteiTanni")).setText(FSanteiTanni->Text());
        FQuery->parameter(QStringLiteral("Gosei")).setText(FGoseiSikibetuKbn->Text());
        bindNumber(*FQuery, QStringLiteral("Kbn"), FKbnCD);
        bindNumber(*FQuery, QStringLiteral("Komoku"), FKomokuCD);
        FQuery->parameter(QStringLiteral("Jiki")).setText(FSanteiJiki->Text());
        bindNumber(*FQuery, QStringLiteral("Kaisu"), FKaisuNissu);
        FQuery->parameter(QStringLiteral("Tekiyo")).setText(FTekiyoNyuryoku->Text());
        FQuery->parameter(QStringLiteral("Initial")).setText(FInitialNyuryoku->Text());
        FQuery->execute();
    });
}

// "20240401" is cut into 2024, 04 and 01, while "99999999" leaves the date null. Other text is
// expected to be eight digits in that order.
void StrToTekiyoDate(const QString& Text, TZXDate& Date)
{
    Date.Clear();
    if (Text == kOpenEnd)
        return;
    Date.SetDate(rtl::encodeDate(Text.left(4).toInt(), Text.mid(4, 2).toInt(), Text.mid(6, 2).toInt()));
}

// The reverse of StrToTekiyoDate: a null date becomes the open end, so a period without an end
// survives a load and a save.
QString TekiyoDateToStr(const TZXDate& Date)
{
    return Date.IsNull() ? kOpenEnd : yyyymmdd(Date.Date());
}

TCarecalcTokuteiSinryoListM::TCarecalcTokuteiSinryoListM(TObject* AOwner) : TZXBasic(AOwner)
{
    // The key fields act as the search conditions of LoadFromDB: kind, whether to limit by month,
    // the month, the type that selects the table, and whether to join the facility's favourites.
    FServiceSyuruiCD = KeyInsert(std::make_unique<TZXText>());
    FSiteiTukiChk = KeyInsert(std::make_unique<TZXBoolean>());
    FSiteiTuki = KeyInsert(std::make_unique<TZXDate>());
    FTokuteiType = KeyInsert(std::make_unique<TZXText>());
    FKikanBetu = KeyInsert(std::make_unique<TZXBoolean>());
    FKaigoSinryoList = std::make_unique<TZXList>(this, TZXDataClass::Of<TCarecalcTokuteiSinryoM>());
}

TCarecalcTokuteiSinryoListM::~TCarecalcTokuteiSinryoListM() = default;

TCarecalcTokuteiSinryoM* TCarecalcTokuteiSinryoListM::Item(int Index) const
{
    return zx::zx_cast<TCarecalcTokuteiSinryoM>(FKaigoSinryoList->Items(Index));
}

bool TCarecalcTokuteiSinryoListM::LoadFromDB()
{
    // Cleared before anything can fail, so an early return does not leave entries of an earlier
    // search behind.
    FKaigoSinryoList->Clear();
    if (!TZXBasic::LoadFromDB() || FQuery == nullptr)
        return false;
    // Gathers the text and the parameter settings side by side, since which parameters exist
    // depends on the conditions chosen. Both reach the query together in applyTo.
    schedules::StatementText select;
    const QString type = FTokuteiType->Text();
    const bool favourites = FKikanBetu->Value();
    select.add(QStringLiteral("select a.*") + (favourites ? QStringLiteral(", b.よく使う項目") : QString())
               + QStringLiteral(" from ") + TCarecalcTokuteiSinryoM::TableOf(type) + QStringLiteral(" a")
               + (favourites ? QStringLiteral(", BASIC.サービス機関特定診療 b") : QString()));
    // Always true; it lets each optional condition below start with "and" whether or not another
    // came before it.
    select.add(QStringLiteral("where 1 = 1"));
    QStringList order;
    // Just the presence of a kind matters here; the condition itself uses the fixed '60'.
    if (!FServiceSyuruiCD->IsNull()) {
        select.add(QStringLiteral("and a.０１サービス種類CD = '60'"));
        order << QStringLiteral("a.０１サービス種類CD");
    }
    // Keeps entries whose period overlaps the month. For February 2024 the bounds are "20240201"
    // and "20240229": a period from "20240210" to "99999999" is kept, one that ended on "20240131"
    // is not.
    if (FSiteiTukiChk->Value()) {
        const TDateTime month = FSiteiTuki->Date();
        const QString first = yyyymmdd(rtl::firstDayOfMonth(month));
        const QString last = yyyymmdd(rtl::lastDayOfMonth(month));
        // Changes the search key itself: after the load the caller finds the last day of the month
        // in it, whichever day was set.
        FSiteiTuki->SetDate(rtl::lastDayOfMonth(month));
        select.add(QStringLiteral("and (a.０５適用終了年月日 >= :FirstDay or a.０５適用終了年月日 = '99999999') "
                                  "and a.０４適用開始年月日 <= :LastDay"));
        // The texts are captured by value because the function runs later, in applyTo, when the
        // variables of this block no longer exist.
        select.bind([first, last](db::Query& q) {
            q.parameter(QStringLiteral("FirstDay")).setText(first);
            q.parameter(QStringLiteral("LastDay")).setText(last);
        });
    }
    if (favourites) {
        // Both conditions on b carry the outer join mark. Without it on the facility condition,
        // entries the facility has no row for would drop out of the list.
        select.add(QStringLiteral("and b.サービス機関ＣＤ(+) = :KikanCD and a.０２識別番号 = b.識別番号(+)"));
        const int kikan = ZXOpenKey()->ZXKikanID()->KikanID();
        select.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
        // Put ahead of the number, so ranked entries come first. Entries with no joined row have a
        // null rank, which Oracle sorts last in ascending order.
        order << QStringLiteral("b.順位");
    }
    // Added in every case, so the order within a number is by history and then start date.
    // FindTokuteiSinryo returns the first match and so depends on this order.
    order << QStringLiteral("a.０２識別番号") << QStringLiteral("a.０３履歴番号") << QStringLiteral("a.０４適用開始年月日");
    select.add(QStringLiteral("order by ") + order.join(QStringLiteral(", ")));
    return guarded(kReadFailed, TCarecalcTokuteiSinryoM::TableOf(type), [&] {
        select.applyTo(*FQuery);
        FQuery->open();
        for (; !FQuery->eof(); FQuery->next()) {
            auto* entry = zx::zx_cast<TCarecalcTokuteiSinryoM>(FKaigoSinryoList->ZXAdd());
            entry->ReadRow(*FQuery, type);
            // The mark is set for "2" alone; any other value, or no joined row, leaves the entry
            // unmarked.
            if (favourites)
                entry->V_Favorites()->SetValue(textOf(*FQuery, QStringLiteral("よく使う項目")) == QLatin1String("2"));
            // Entries share the list's query so that they can later check, save or delete
            // themselves. They must not do so inside this loop, which is still reading from it.
            entry->SetQuery(FQuery);
        }
        FQuery->close();
    });
}

// Returns the first entry of this kind and number whose period accepts Date, or nullptr. The
// number is compared as the field's text, without padding, so callers pass the Text() of another
// number field. The entry stays in the list's hands.
TCarecalcTokuteiSinryoM* FindTokuteiSinryo(const TCarecalcTokuteiSinryoListM& List, const QString& Kind,
                                           const QString& SikibetuNo, TDateTime Date)
{
    for (int i = 0; i < List.KaigoSinryoList()->Count(); ++i) {
        TCarecalcTokuteiSinryoM* entry = List.Item(i);
        if (entry->ServiceSyuruiCD()->Text() == Kind && entry->SikibetuNo()->Text() == SikibetuNo
            && entry->TekiyoKikan()->IsDuplicateDateA(Date))
            return entry;
    }
    return nullptr;
}

// ---- Lines and totals -------------------------------------------------------------------------

TZOTokuteiSinryoGekkanMeisai::TZOTokuteiSinryoGekkanMeisai(TObject* AOwner) : TZXTimeData(AOwner)
{
    FServiceSyuruiCD = MemberInsert(std::make_unique<TZXText>());
    FSikibetuNo = MemberInsert(std::make_unique<TZXNumber>());
    FRirekiNum = MemberInsert(std::make_unique<TZXText>());
    FKaisu = MemberInsert(std::make_unique<TZXNumber>());
    FSyobyoName = MemberInsert(std::make_unique<TZXText>());
}

TZOTokuteiSinryoGekkanGoukei::TZOTokuteiSinryoGekkanGoukei(TObject* AOwner) : TZXTimeData(AOwner)
{
    FSanteiNum = MemberInsert(std::make_unique<TZXAutoNumber>());
    // The number is assigned at saving, unlike that of the emergency lines, which is drawn by
    // hand.
    AutoNumberInsert(FSanteiNum, atSaving);
    FServiceSyuruiCD = MemberInsert(std::make_unique<TZXText>());
    FSikibetuNo = MemberInsert(std::make_unique<TZXNumber>());
    FRirekiNum = MemberInsert(std::make_unique<TZXText>());
    FKaisu = MemberInsert(std::make_unique<TZXNumber>());
    FTanisu = MemberInsert(std::make_unique<TZXNumber>());
    FTekiyo = MemberInsert(std::make_unique<TZXText>());
    FGokeiTanisu = MemberInsert(std::make_unique<TZXNumber>());
    FSyobyoName = MemberInsert(std::make_unique<TZXText>());
}

TZOTokuteiSinryoGekkan::TZOTokuteiSinryoGekkan(TObject* AOwner) : TZXBasic(AOwner)
{
    // Decides whether the month has a management row: SaveToDB inserts one when this is true, and
    // LoadFromDB sets it from whether a disease name is stored.
    FIsDiffSyusyobyo = MemberInsert(std::make_unique<TZXBoolean>());
    FSyobyoNameMain = MemberInsert(std::make_unique<TZXText>());
    FMeisaiList = MemberInsert(std::make_unique<TZXTimeList>(this, TZXDataClass::Of<TZOTokuteiSinryoGekkanMeisai>()));
    // MakeGoukei derives the counts and units here. Of the totals, the SQL in SaveToDB stores just
    // the disease names, copied into the day rows.
    FGoukeiList = MemberInsert(std::make_unique<TZXList>(this, TZXDataClass::Of<TZOTokuteiSinryoGekkanGoukei>()));
}

// The month's key; its management row (absent, or its disease name, none for null); its
// detail rows (kind, identification number, history, date, count and disease names as
// stored), sorted.
struct TZOTokuteiSinryoGekkan::StoredRows {
    using Detail = std::tuple<QString, QString, QString, TDateTime, std::optional<int>, std::optional<QString>>;
    // The key is part of the comparison, so rows loaded for one month and then saved under another
    // never count as unchanged.
    int kikan = 0;
    QString recipient;
    int yyyymm = 0;
    // The outer level tells whether the row exists, the inner one whether its name is null. A row
    // with a null name thus equals neither a missing row nor one with a name.
    std::optional<std::optional<QString>> main;
    std::vector<Detail> details;
    // Compares the details position by position, so both sides have to be sorted in the same way
    // beforehand.
    bool operator==(const StoredRows&) const = default;
};

TZOTokuteiSinryoGekkan::~TZOTokuteiSinryoGekkan() = default;

TZOTokuteiSinryoGekkanMeisai* TZOTokuteiSinryoGekkan::Meisai(int Index) const
{
    return zx::zx_cast<TZOTokuteiSinryoGekkanMeisai>(FMeisaiList->Items(Index));
}

TZOTokuteiSinryoGekkanGoukei* TZOTokuteiSinryoGekkan::Goukei(int Index) const
{
    return zx::zx_cast<TZOTokuteiSinryoGekkanGoukei>(FGoukeiList->Items(Index));
}

// Both numbers are padded before comparing, so "7" finds a total stored as 7 and so does "0007".
// The history is compared exactly as written. Returns nullptr when no total fits.
TZOTokuteiSinryoGekkanGoukei* TZOTokuteiSinryoGekkan::FindGoukei(const QString& Kind, const QString& SikibetuNo,
                                                                 const QString& Rireki) const
{
    for (int i = 0; i < FGoukeiList->Count(); ++i) {
        TZOTokuteiSinryoGekkanGoukei* total = Goukei(i);
        if (total->ServiceSyuruiCD()->Text() == Kind && paddedNo(total->SikibetuNo()) == padded(SikibetuNo)
            && total->RirekiNum()->Text() == Rireki)
            return total;
    }
    return nullptr;
}

// Uses the same matching rule as FindGoukei. One key may have a line for each of several days; the
// first in list order is returned.
TZOTokuteiSinryoGekkanMeisai* FindMeisai(const TZOTokuteiSinryoGekkan& Gekkan, const QString& Kind,
                                          const QString& SikibetuNo, const QString& Rireki)
{
    for (int i = 0; i < Gekkan.TokuteiSinryoGekkanMeisaiList()->Count(); ++i) {
        TZOTokuteiSinryoGekkanMeisai* line = Gekkan.Meisai(i);
        if (line->ServiceSyuruiCD()->Text() == Kind && paddedNo(line->SikibetuNo()) == padded(SikibetuNo)
            && line->RirekiNum()->Text() == Rireki)
            return line;
    }
    return nullptr;
}

bool TZOTokuteiSinryoGekkan::LoadFromDB()
{
    // Taken out and emptied at once, so the promise that nothing is stored serves one load at
    // most, even if that load fails. A later load reads the tables again.
    const std::optional<NoneStoredKey> noneStored = std::exchange(FNoneStored, std::nullopt);
    if (!TZXBasic::LoadFromDB() || FQuery == nullptr)
        return false;
    // From here until the read succeeds there is no snapshot, so a save after a failed read writes
    // its rows instead of taking them for unchanged.
    FLoaded.reset();
    const MonthKey key(*this);
    auto read = std::make_unique<StoredRows>();
    read->kikan = key.kikan;
    read->recipient = key.recipient;
    read->yyyymm = key.yyyymm;
    // What the select would find where the guard's read of this very key found no row.
    if (noneStored && *noneStored == NoneStoredKey{key.kikan, key.recipient, key.yyyymm}) {
        // An empty snapshot is still a snapshot: saving the month with nothing entered compares
        // equal and needs no statement, while the first entered day makes it differ.
        FLoaded = std::move(read);
        return true;
    }
    // Keeps a null column apart from empty text, which the snapshot needs for an exact comparison.
    const auto optionalText = [this](const QString& column) {
        const db::Field field = FQuery->field(column);
        return field.isNull() ? std::nullopt : std::optional<QString>(field.asText());
    };
    // The month's main disease and its days in one statement: the days joined beside the
    // management row (one at most, the month's key is its key), each null where none is stored.
    const bool loaded = guarded(kReadFailed, kDetailTable, [&] {
        FQuery->close();
        FQuery->setSql(QStringLiteral("select M.傷病名 as 管理傷病名, M.サービス機関ＣＤ as 管理行, D.* "
                                      "from (select 1 as 行 from dual) K left join HOMECARE.T特定診療管理 M on M.サービス機関ＣＤ = :KikanCD "
                                      "and M.ＩＤ番号 = :ID and M.サービス提供年月 = :YM "
                                      "left join HOMECARE.T特定診療月間明細 D on D.サービス機関ＣＤ = :KikanCD "
                                      "and D.ＩＤ番号 = :ID and D.サービス提供年月 = :YM "
                                      "order by D.サービス種類ＣＤ, To_Number(D.識別番号), To_Number(D.履歴番号), D.日付"));
        key.bind(*FQuery);
        FQuery->open();
        // Tested on the facility column, which is part of the key, because the name may be null in
        // a row that does exist.
        if (!FQuery->eof() && !FQuery->field(QStringLiteral("管理行")).isNull()) {
            FSyobyoNameMain->SetText(textOf(*FQuery, QStringLiteral("管理傷病名")));
            FIsDiffSyusyobyo->SetValue(!FSyobyoNameMain->IsNull());
            // Assigning a null name still fills the outer level, so the snapshot remembers that
            // the row is there.
            read->main = optionalText(QStringLiteral("管理傷病名"));
        }
        // Starts on the row just examined without moving on, because that first row carries both
        // the management columns and the first day.
        for (; !FQuery->eof(); FQuery->next()) {
            // Without a stored day the row is the management row's alone.
            if (FQuery->field(QStringLiteral("サービス種類ＣＤ")).isNull())
                continue;
            auto* line = zx::zx_cast<TZOTokuteiSinryoGekkanMeisai>(FMeisaiList->ZXAdd());
            line->OpenKeyAssign(ZXOpenKey());
            line->ServiceSyuruiCD()->SetText(textOf(*FQuery, QStringLiteral("サービス種類ＣＤ")));
            line->SikibetuNo()->SetNumber(textNumber(textOf(*FQuery, QStringLiteral("識別番号")), 0));
            line->RirekiNum()->SetText(textOf(*FQuery, QStringLiteral("履歴番号")));
            line->ZXTimePattern()->PatternKbn = 2;
            line->ZXTimePattern()->BaseDate()->SetDate(FQuery->field(QStringLiteral("日付")).asDateTime());
            readNumber(*FQuery, QStringLiteral("回数"), line->Kaisu());
            // Stored as one comma separated text, kept in the field as one name per line. SaveToDB
            // and RowsToWrite turn the lines back into comma text.
            const QStringList names = rtl::splitCommaText(textOf(*FQuery, QStringLiteral("傷病名")));
            line->SyobyoName_DB()->SetText(names.join(QLatin1Char('\n')).trimmed());
            const db::Field count = FQuery->field(QStringLiteral("回数"));
            // The snapshot takes the column values as stored, not the converted fields. A number
            // that is not padded in the table therefore differs from what a save would write.
            read->details.emplace_back(optionalText(QStringLiteral("サービス種類ＣＤ")).value_or(QString()),
                                       optionalText(QStringLiteral("識別番号")).value_or(QString()),
                                       optionalText(QStringLiteral("履歴番号")).value_or(QString()),
                                       FQuery->field(QStringLiteral("日付")).asDateTime(),
                                       count.isNull() ? std::nullopt : std::optional<int>(int(count.asInteger())),
                                       optionalText(QStringLiteral("傷病名")));
        }
        FQuery->close();
    });
    if (loaded) {
        // The select orders by numeric value and RowsToWrite by text: a history "9" comes before
        // "10" in the first and after it in the second. Sorting here gives both sides the same
        // order.
        std::sort(read->details.begin(), read->details.end());
        FLoaded = std::move(read);
    }
    return loaded;
}

// To be called before LoadFromDB when a read has already shown that the month has no rows. It
// takes effect only if the object's open key is the same at that load.
void TZOTokuteiSinryoGekkan::SetNoneStored(int Kikan, const QString& Recipient, int Yyyymm)
{
    FNoneStored = NoneStoredKey{Kikan, Recipient, Yyyymm};
}

// Builds what SaveToDB would insert, without writing. The skipping of lines, the padding and the
// source of the names must stay the same in both, or a real change could be taken for none and
// never be stored.
TZOTokuteiSinryoGekkan::StoredRows TZOTokuteiSinryoGekkan::RowsToWrite() const
{
    const MonthKey key(*this);
    StoredRows rows;
    rows.kikan = key.kikan;
    rows.recipient = key.recipient;
    rows.yyyymm = key.yyyymm;
    if (FIsDiffSyusyobyo->Value())
        rows.main = std::optional<QString>(FSyobyoNameMain->Text());
    for (int i = 0; i < FMeisaiList->Count(); ++i) {
        const TZOTokuteiSinryoGekkanMeisai* line = Meisai(i);
        // Lines with a null, zero or negative count are not stored. Setting a stored day to 0
        // makes the rows differ from the snapshot, and the rewrite then leaves that day out.
        if (line->Kaisu()->IsNull() || line->Kaisu()->Number() <= 0)
            continue;
        const TZOTokuteiSinryoGekkanGoukei* total =
            FindGoukei(line->ServiceSyuruiCD()->Text(), line->SikibetuNo()->Text(), line->RirekiNum()->Text());
        // The names come from the total and not from the line, since the total holds the editable
        // text. Without a total the column is null.
        rows.details.emplace_back(line->ServiceSyuruiCD()->Text(), paddedNo(line->SikibetuNo()), line->RirekiNum()->Text(),
                                  line->EntryDate(), line->Kaisu()->Number(),
                                  total == nullptr ? std::nullopt
                                                   : std::optional<QString>(rtl::joinCommaText(
                                                         rtl::splitLines(total->SyobyoName_EDIT()->Text()))));
    }
    std::sort(rows.details.begin(), rows.details.end());
    return rows;
}

bool TZOTokuteiSinryoGekkan::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // The rows the save would write again as they are stay as they are.
    if (FUnchanged && DeleteMode() == zdmDeleteInsert)
        return true;
    // Once the rows are being deleted the snapshot no longer describes the tables, so it must not
    // serve a later comparison.
    FLoaded.reset();
    return deleteMonth(FQuery, MonthKey(*this), {kManagementTable, kDetailTable});
}

bool TZOTokuteiSinryoGekkan::SaveToDB()
{
    // Has to be settled before the base save, because DeleteDB reads the result and drops the
    // snapshot when it really deletes. Without a snapshot the rows count as changed.
    FUnchanged = FLoaded != nullptr && *FLoaded == RowsToWrite();
    // Runs on every way out, failures included. A later DeleteDB called on its own therefore
    // really deletes, and a second save without a new load writes its rows again.
    const auto forget = qScopeGuard([this] {
        FUnchanged = false;
        FLoaded.reset();
    });
    if (!TZXBasic::SaveToDB())
        return false;
    // DeleteDB kept the stored rows in this case, so inserting them again would store them twice.
    if (FUnchanged)
        return true;
    const MonthKey key(*this);
    // With the flag off no management row is inserted, and the earlier one is gone with the
    // delete.
    if (FIsDiffSyusyobyo->Value()
        && !guarded(kWriteFailed, kManagementTable, [&] {
               FQuery->close();
               FQuery->setSql(QStringLiteral("insert into HOMECARE.T特定診療管理 (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, 傷病名) "
                                             "values (:KikanCD, :ID, :YM, :Name)"));
               key.bind(*FQuery);
               FQuery->parameter(QStringLiteral("Name")).setText(FSyobyoNameMain->Text());
               FQuery->execute();
           }))
        return false;
    for (int i = 0; i < FMeisaiList->Count(); ++i) {
        const TZOTokuteiSinryoGekkanMeisai* line = Meisai(i);
        // The same test as in RowsToWrite; the two have to be changed together.
        if (line->Kaisu()->IsNull() || line->Kaisu()->Number() <= 0)
            continue;
        const TZOTokuteiSinryoGekkanGoukei* total =
            FindGoukei(line->ServiceSyuruiCD()->Text(), line->SikibetuNo()->Text(), line->RirekiNum()->Text());
        if (!guarded(kWriteFailed, kDetailTable, [&] {
                FQuery->close();
                FQuery->setSql(QStringLiteral("insert into HOMECARE.T特定診療月間明細 (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, "
                                              "サービス種類ＣＤ, 識別番号, 履歴番号, 日付, 回数, 傷病名) values (:KikanCD, :ID, :YM, "
                                              ":Kind, :No, :Rireki, :Date, :Kaisu, :Names)"));
                key.bind(*FQuery);
                FQuery->parameter(QStringLiteral("Kind")).setText(line->ServiceSyuruiCD()->Text());
                FQuery->parameter(QStringLiteral("No")).setText(paddedNo(line->SikibetuNo()));
                FQuery->parameter(QStringLiteral("Rireki")).setText(line->RirekiNum()->Text());
                FQuery->parameter(QStringLiteral("Date")).setDateTime(line->EntryDate());
                bindNumber(*FQuery, QStringLiteral("Kaisu"), line->Kaisu());
                // Every day of one kind, number and history gets the same list of names, that of
                // their common total.
                if (total == nullptr)
                    FQuery->parameter(QStringLiteral("Names")).setNull();
                else
                    FQuery->parameter(QStringLiteral("Names"))
                        .setText(rtl::joinCommaText(rtl::splitLines(total->SyobyoName_EDIT()->Text())));
                FQuery->execute();
            }))
            return false;
    }
    return true;
}

// Works in three passes: one total for each kind, number and history found in the lines, then the
// sums, then the remark the master asks for. Existing totals are reused, so names typed into them
// survive a new calculation.
void TZOTokuteiSinryoGekkan::MakeGoukei(int Yyyymm, bool Fill, TDateTime NyuinDate, const QString& JyudoCode,
                                        const TCarecalcTokuteiSinryoListM& Master)
{
    // Totals are emptied, not removed. One whose lines have gone stays in the list with its count
    // and units cleared.
    for (int i = 0; i < FGoukeiList->Count(); ++i) {
        Goukei(i)->Kaisu()->Clear();
        Goukei(i)->GokeiTanisu()->Clear();
    }
    // 202403 splits into 2024 and 3, giving 1 March 2024. Master entries are looked up as of this
    // first day, whatever the day of a line.
    const TDateTime first = rtl::encodeDate(Yyyymm / 100, Yyyymm % 100, 1);
    const auto keyOf = [](const TZOTokuteiSinryoGekkanMeisai* line) {
        return line->ServiceSyuruiCD()->Text() + QLatin1Char(',') + line->SikibetuNo()->Text() + QLatin1Char(',')
               + line->RirekiNum()->Text();
    };

    QStringList keys;
    for (int i = 0; i < FMeisaiList->Count(); ++i) {
        const TZOTokuteiSinryoGekkanMeisai* line = Meisai(i);
        const QString key = keyOf(line);
        // A treatment given on several days has several lines; the first one sets up the total for
        // all of them.
        if (keys.contains(key))
            continue;
        keys << key;
        const TCarecalcTokuteiSinryoM* master =
            FindTokuteiSinryo(Master, line->ServiceSyuruiCD()->Text(), line->SikibetuNo()->Text(), first);
        TZOTokuteiSinryoGekkanGoukei* total =
            FindGoukei(line->ServiceSyuruiCD()->Text(), line->SikibetuNo()->Text(), line->RirekiNum()->Text());
        // The names are copied from the line just once, when the total is new. Copying them each
        // time would overwrite what the user has edited.
        if (total == nullptr) {
            total = zx::zx_cast<TZOTokuteiSinryoGekkanGoukei>(FGoukeiList->ZXAdd());
            total->SyobyoName_EDIT()->Assign(line->SyobyoName_DB());
        }
        // Without a master entry the total keeps the units it had; a new one stays null and counts
        // as 0 below.
        if (master != nullptr)
            total->Tanisu()->Assign(master->Tanni());
        total->ServiceSyuruiCD()->Assign(line->ServiceSyuruiCD());
        total->SikibetuNo()->Assign(line->SikibetuNo());
        total->RirekiNum()->Assign(line->RirekiNum());
        total->Kaisu()->SetNumber(0);
    }

    for (const QString& key : keys) {
        int sum = 0;
        const TZOTokuteiSinryoGekkanMeisai* sample = nullptr;
        for (int i = 0; i < FMeisaiList->Count(); ++i) {
            const TZOTokuteiSinryoGekkanMeisai* line = Meisai(i);
            if (keyOf(line) != key)
                continue;
            sample = sample == nullptr ? line : sample;
            // A line without a count adds nothing, so counts of 1, null and 3 give 4.
            sum += line->Kaisu()->IsNull() ? 0 : line->Kaisu()->Number();
        }
        // Neither pointer can be null here: each key was taken from a line, and the first pass
        // made sure that a total for it exists.
        TZOTokuteiSinryoGekkanGoukei* total =
            FindGoukei(sample->ServiceSyuruiCD()->Text(), sample->SikibetuNo()->Text(), sample->RirekiNum()->Text());
        total->Kaisu()->SetNumber(sum);
        // Units times count: 12 units given 4 times make 48. Null units give 0.
        total->GokeiTanisu()->SetNumber((total->Tanisu()->IsNull() ? 0 : total->Tanisu()->Number()) * sum);
    }

    // Indexed by the severity code less one, so the order of the six entries matters.
    static const QString kSeverity[] = {QStringLiteral("イ"), QStringLiteral("ロ"), QStringLiteral("ハ"),
                                        QStringLiteral("二"), QStringLiteral("ホ"), QStringLiteral("ヘ")};
    // Goes over all totals, also those without lines this time. Where no master entry is found,
    // the remark stays as it was.
    for (int i = 0; i < FGoukeiList->Count(); ++i) {
        TZOTokuteiSinryoGekkanGoukei* total = Goukei(i);
        const TCarecalcTokuteiSinryoM* master =
            FindTokuteiSinryo(Master, total->ServiceSyuruiCD()->Text(), total->SikibetuNo()->Text(), first);
        if (master == nullptr)
            continue;
        // The master says which remark is wanted: the admission date, the days of treatment or the
        // severity. Any other value leaves the text alone.
        switch (textNumber(master->TekiyoNyuryoku()->Text(), 0)) {
        case 1:
            // With Fill, 5 March 2024 becomes "２０２４０３０５". Without it, a notice says that the date
            // will be set when the claim is made.
            total->Tekiyo()->SetText(Fill ? fullWidthDigits(yyyymmdd(NyuinDate))
                                          : QStringLiteral("（介護報酬請求時に当該施設に入院した日付が設定されます）"));
            break;
        case 2: {
            QList<int> days;
            for (int l = 0; l < FMeisaiList->Count(); ++l) {
                const TZOTokuteiSinryoGekkanMeisai* line = Meisai(l);
                // Lines are matched by number alone, not by kind or history, and a day needs a
                // positive count to be listed.
                if (!line->Kaisu()->IsNull() && line->Kaisu()->Number() > 0
                    && line->SikibetuNo()->Number() == master->SikibetuNo()->Number()) {
                    int year = 0;
                    int month = 0;
                    int day = 0;
                    rtl::decodeDate(line->EntryDate(), year, month, day);
                    // Several lines may fall on one day, which is to appear once.
                    if (!days.contains(day))
                        days << day;
                }
            }
            // Leaves the switch without touching the remark, so an earlier text is kept when no
            // day qualifies.
            if (days.isEmpty())
                break;
            std::sort(days.begin(), days.end());
            QStringList texts;
            for (int day : days)
                texts << QString::number(day);
            // Days 12, 3 and 3 end up as "３、１２".
            total->Tekiyo()->SetText(fullWidthDigits(texts.join(QStringLiteral("、"))));
            break;
        }
        case 3: {
            const int code = textNumber(JyudoCode, 0);
            // Keeps the index within the table: code 1 gives "イ" and code 3 gives "ハ". Text that
            // yields 0 or a value above 6 changes nothing.
            if (code >= 1 && code <= 6)
                total->Tekiyo()->SetText(kSeverity[code - 1]);
            break;
        }
        default:
            break;
        }
    }
}

// ---- Emergency care ---------------------------------------------------------------------------

TZOKinkyujiRyoyoTekiyo::TZOKinkyujiRyoyoTekiyo(TObject* AOwner) : TZXBasic(AOwner)
{
    FSEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    // No number is drawn automatically; SaveToDB does it for lines that still have none.
    AutoNumberInsert(FSEQNO, atManual);
    FTekiyo = MemberInsert(std::make_unique<TZXText>());
    // The loop takes each array slot by reference, so the new field's pointer is stored in FTen
    // itself.
    for (TZXNumber*& ten : FTen)
        ten = MemberInsert(std::make_unique<TZXNumber>());
}

namespace {

// The order is fixed by position: entry p belongs to Ten(p) and to the parameter :P0 to :P4 in the
// insert of the remark lines. The management table has columns of the same names.
const char* const kPointColumns[] = {"リハビリ点数", "処理点数", "手術点数", "麻酔点数", "放射線治療点数"};

} // namespace

TZOKinkyujiRyoyoKanri::TZOKinkyujiRyoyoKanri(TObject* AOwner) : TZXBasic(AOwner)
{
    FIsKinkyuRyoyoSeikyu = MemberInsert(std::make_unique<TZXBoolean>());
    // Registers the field and notes its column name beside it. Loading and saving run over
    // FValues, so one more call here is enough to bring in another column, provided the table has
    // it.
    const auto add = [this](const QString& column, std::unique_ptr<TZXFieldType> value) {
        FValues.emplace_back(column, MemberInsert(std::move(value)));
    };
    // Each prefix gets a full-width 1 to 3 at its end, as in "緊急時傷病名２", which makes twelve
    // columns.
    for (const char* prefix : {"所定疾患傷病名", "所定疾患開始年月日", "緊急時傷病名", "緊急治療開始年月日"}) {
        const QString name = QString::fromUtf8(prefix);
        for (int no = 1; no <= 3; ++no) {
            // The ending of the name decides the type, and the type in turn decides how the column
            // is read and bound.
            if (name.endsWith(QStringLiteral("年月日")))
                add(name + zenkaku(no), std::make_unique<TZXDate>());
            else
                add(name + zenkaku(no), std::make_unique<TZXText>());
        }
    }
    add(QStringLiteral("往診医療機関名"), std::make_unique<TZXText>());
    add(QStringLiteral("往診日数"), std::make_unique<TZXNumber>());
    add(QStringLiteral("通院医療機関名"), std::make_unique<TZXText>());
    add(QStringLiteral("通院日数"), std::make_unique<TZXNumber>());
    for (const char* column : kPointColumns)
        add(QString::fromUtf8(column), std::make_unique<TZXNumber>());
    add(QStringLiteral("緊急時施設療養費合点"), std::make_unique<TZXNumber>());
    FTekiyoList = MemberInsert(std::make_unique<TZXList>(this, TZXDataClass::Of<TZOKinkyujiRyoyoTekiyo>()));
}

TZOKinkyujiRyoyoKanri::~TZOKinkyujiRyoyoKanri() = default;

QString TZOKinkyujiRyoyoKanri::zenkaku(int No)
{
    return fullWidthDigits(QString::number(No));
}

// Looks a field up by its exact column name, full-width digits included, and returns nullptr for a
// name that was not registered.
TZXFieldType* TZOKinkyujiRyoyoKanri::value(QStringView Column) const
{
    for (const auto& [column, value] : FValues) {
        if (column == Column)
            return value;
    }
    return nullptr;
}

// This and the two accessors below also give nullptr when the column exists but holds another
// type, so callers must ask with the accessor that fits the column.
TZXNumber* TZOKinkyujiRyoyoKanri::number(QStringView Column) const
{
    return zx::zx_cast<TZXNumber>(value(Column));
}

TZXText* TZOKinkyujiRyoyoKanri::text(QStringView Column) const
{
    return zx::zx_cast<TZXText>(value(Column));
}

TZXDate* TZOKinkyujiRyoyoKanri::date(QStringView Column) const
{
    return zx::zx_cast<TZXDate>(value(Column));
}

TZOKinkyujiRyoyoTekiyo* TZOKinkyujiRyoyoKanri::Tekiyo(int Index) const
{
    return zx::zx_cast<TZOKinkyujiRyoyoTekiyo>(FTekiyoList->Items(Index));
}

bool TZOKinkyujiRyoyoKanri::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB() || FQuery == nullptr)
        return false;
    const MonthKey key(*this);
    if (!guarded(kReadFailed, kEmergencyTable, [&] {
            FQuery->close();
            FQuery->setSql(QStringLiteral("select * from HOMECARE.緊急時施設療養管理 where ") + MonthKey::condition());
            key.bind(*FQuery);
            FQuery->open();
            if (!FQuery->eof()) {
                // The existence of the row is the flag; no column of its own stores it.
                FIsKinkyuRyoyoSeikyu->SetValue(true);
                // The field's class selects the reader. Numbers and dates have their own, and
                // everything else is taken as text.
                for (const auto& [column, member] : FValues) {
                    if (auto* n = zx::zx_cast<TZXNumber>(member))
                        readNumber(*FQuery, column, n);
                    else if (auto* d = zx::zx_cast<TZXDate>(member))
                        readDate(*FQuery, column, d);
                    else
                        member->SetValueText(textOf(*FQuery, column));
                }
            }
            FQuery->close();
        }))
        return false;
    if (!guarded(kReadFailed, kApplicationTable, [&] {
            // Brings the lines back in the order in which they stood in the list when they were
            // saved.
            FQuery->setSql(QStringLiteral("select * from HOMECARE.緊急時施設療養摘要 where ") + MonthKey::condition()
                           + QStringLiteral(" order by 順位"));
            key.bind(*FQuery);
            FQuery->open();
            for (; !FQuery->eof(); FQuery->next()) {
                auto* line = zx::zx_cast<TZOKinkyujiRyoyoTekiyo>(FTekiyoList->ZXAdd());
                line->OpenKeyAssign(ZXOpenKey());
                // The stored number is kept on the line, so a later save does not draw a new one
                // for it.
                readNumber(*FQuery, QStringLiteral("SEQNO"), line->SEQNO());
                line->Tekiyo()->SetText(textOf(*FQuery, QStringLiteral("摘要")));
                for (int p = 0; p < 5; ++p)
                    readNumber(*FQuery, QString::fromUtf8(kPointColumns[p]), line->Ten(p));
            }
            FQuery->close();
        }))
        return false;
    // Remark lines may be stored without a management row. The flag must then be on as well,
    // because SaveToDB inserts nothing while it is off and the lines would be lost.
    if (!FIsKinkyuRyoyoSeikyu->Value() && FTekiyoList->Count() > 0)
        FIsKinkyuRyoyoSeikyu->SetValue(true);
    return true;
}

// Both tables are cleared whether or not the claim flag is set, so switching the flag off and
// saving removes the remark lines too.
bool TZOKinkyujiRyoyoKanri::DeleteDB()
{
    return TZXBasic::DeleteDB() && deleteMonth(FQuery, MonthKey(*this), {kEmergencyTable, kApplicationTable});
}

bool TZOKinkyujiRyoyoKanri::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // No claim means no rows: this is a successful save that inserts nothing.
    if (!FIsKinkyuRyoyoSeikyu->Value())
        return true;
    const MonthKey key(*this);
    QStringList columns;
    QStringList values;
    // Columns and parameters are built in step, so FValues[i] always belongs to :Vi. The binding
    // loop below relies on the same index.
    for (int i = 0; i < static_cast<int>(FValues.size()); ++i) {
        columns << FValues[i].first;
        values << QStringLiteral(":V%1").arg(i);
    }
    if (!guarded(kWriteFailed, kEmergencyTable, [&] {
            FQuery->close();
            FQuery->setSql(QStringLiteral("insert into HOMECARE.緊急時施設療養管理 (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, ")
                           + columns.join(QStringLiteral(", ")) + QStringLiteral(") values (:KikanCD, :ID, :YM, ")
                           + values.join(QStringLiteral(", ")) + QLatin1Char(')'));
            key.bind(*FQuery);
            for (int i = 0; i < static_cast<int>(FValues.size()); ++i) {
                const QString name = QStringLiteral("V%1").arg(i);
                const TZXFieldType* member = FValues[i].second;
                // The cast away from const is there just to ask for the field's class; the value
                // is read and not changed.
                if (const auto* n = zx::zx_cast<TZXNumber>(const_cast<TZXFieldType*>(member)))
                    bindNumber(*FQuery, name, n);
                else if (const auto* d = zx::zx_cast<TZXDate>(const_cast<TZXFieldType*>(member)))
                    bindDate(*FQuery, name, d);
                else
                    FQuery->parameter(name).setText(member->GetValueText());
            }
            FQuery->execute();
        }))
        return false;
    for (int i = 0; i < FTekiyoList->Count(); ++i) {
        TZOKinkyujiRyoyoTekiyo* line = Tekiyo(i);
        // Lines added since the load get their number here, just before they are written.
        if (line->SEQNO()->IsNull())
            line->SEQNO()->ZXGetAndSetNewNumber();
        if (!guarded(kWriteFailed, kApplicationTable, [&] {
                FQuery->close();
                FQuery->setSql(QStringLiteral("insert into HOMECARE.緊急時施設療養摘要 (サービス機関ＣＤ, ＩＤ番号, サービス提供年月, SEQNO, "
                                              "摘要, リハビリ点数, 処理点数, 手術点数, 麻酔点数, 放射線治療点数, 順位) values (:KikanCD, "
                                              ":ID, :YM, :SEQNO, :Tekiyo, :P0, :P1, :P2, :P3, :P4, :Rank)"));
                key.bind(*FQuery);
                bindNumber(*FQuery, QStringLiteral("SEQNO"), line->SEQNO());
                FQuery->parameter(QStringLiteral("Tekiyo")).setText(line->Tekiyo()->Text());
                for (int p = 0; p < 5; ++p)
                    bindNumber(*FQuery, QStringLiteral("P%1").arg(p), line->Ten(p));
                // The rank is the position in the list, counted from 1. After a line is removed
                // the others are numbered without a gap on the next save.
                FQuery->parameter(QStringLiteral("Rank")).setInteger(i + 1);
                FQuery->execute();
            }))
            return false;
    }
    return true;
}

// Names the two tables that DeleteDB and SaveToDB change. A further table written by this class
// has to be added here, or its rows would be outside the guard.
std::vector<TZXGuardedRows> TZOTokuteiSinryoGekkan::GuardedRowsOf(const TZXBasic& AOwner)
{
    return {guardedMonthRows(AOwner, kManagementTable), guardedMonthRows(AOwner, kDetailTable)};
}

// The same pairing for the emergency claim: the management row and its remark lines, both found by
// the owner's month key.
std::vector<TZXGuardedRows> TZOKinkyujiRyoyoKanri::GuardedRowsOf(const TZXBasic& AOwner)
{
    return {guardedMonthRows(AOwner, kEmergencyTable), guardedMonthRows(AOwner, kApplicationTable)};
}
