#include "plans/schedules/HomeCareMonth.h"

#include "calc/FeeRevisionDates.h"
#include "calc/RecipientLoader.h"
#include "framework/business/MasterLookups.h"
#include "plans/schedules/FacilityAdditions.h"
#include "framework/core/FuncParam.h"
#include "platform/db/DatabaseError.h"
#include "framework/business/MasterInfo.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

using schedules::guarded;
using schedules::integerOf;
using schedules::kDeleteFailed;
using schedules::kReadFailed;
using schedules::kWriteFailed;
using schedules::numberText;
using schedules::StatementText;
using schedules::textNumber;
using schedules::textOf;

ZX_REGISTER_CLASS(TZKWarifuriYusen, TZXBasic)
ZX_REGISTER_CLASS(TZKKikanBetuSyukei, TZXBasic)
ZX_REGISTER_CLASS(TRowData, TZXData)
ZX_REGISTER_CLASS(TZKGekkanViewR, TZXBasic)

namespace {

const QString kRentalTable = QStringLiteral("HOMECARE.月間利用計画福祉用具");
const QString kYusenTable = QStringLiteral("homecare.割振優先順位");
const QString kYusenJissekiTable = QStringLiteral("homecare.割振優先順位実績");
const QString kKyufuKanriGaiTable = QStringLiteral("homecare.月間給付管理外");

TDateTime dateOf(const TZXDate* date)
{
    return date == nullptr || date->IsNull() ? TDateTime(0) : date->Date();
}

// "1" unless the stored class is "2".
QString hokenOf(const QString& stored)
{
    return stored == QLatin1String("2") ? stored : QStringLiteral("1");
}

void readMinutes(const db::Query& query, const QString& column, TZXTime* time)
{
    const db::Field field = query.field(column);
    if (!field.isNull())
        time->SetValueMin(static_cast<int>(field.asInteger()));
}

// The start time an entry's item rows are stored under: its hhmm, 0 for none (the item
// tables have no empty start time).
int itemStart(const TZXTime* time)
{
    return time->IsNull() ? 0 : textNumber(time->Time(), 0);
}

QString itemKey(const QString& recipient, TDateTime date, int sigen, const QString& kind, int start, int edaNO)
{
    return QStringList{recipient, QString::number(date, 'f', 0), QString::number(sigen), kind, QString::number(start),
                       QString::number(edaNO)}
        .join(QLatin1Char('|'));
}

// The integer lines of a list, as the text of an "in" condition; NULL when there are none.
QString integerList(const TStringList& list)
{
    QStringList codes;
    for (const QString& line : list.Strings()) {
        bool ok = false;
        const int code = line.trimmed().toInt(&ok);
        if (ok)
            codes << QString::number(code);
    }
    return codes.isEmpty() ? QStringLiteral("NULL") : codes.join(QLatin1Char(','));
}

int edaOf(const TCarecalcHknTime* entry)
{
    return entry->StartTimeEdaNO()->IsNull() ? 0 : entry->StartTimeEdaNO()->Number();
}

} // namespace

TZKWarifuriYusen::TZKWarifuriYusen(TObject* AOwner) : TZXBasic(AOwner) {}

TZKKikanBetuSyukei::TZKKikanBetuSyukei(TObject* AOwner) : TZXBasic(AOwner) {}

TRowData::TRowData(TObject* AOwner) : TZXData(AOwner) {}

TZKGekkanViewR::TZKGekkanViewR(TObject* AOwner) : TZXBasic(AOwner)
{
    FFlag1 = KeyInsert(std::make_unique<TZXBoolean>());
    FFlag2 = KeyInsert(std::make_unique<TZXBoolean>());
    FText1 = KeyInsert(std::make_unique<TZXText>());
    FJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    FHokenKyufuKbn = KeyInsert(std::make_unique<TZXText>());
    FKikanCD = KeyInsert(std::make_unique<TZXNumber>());
    FYoteiGaiJisseki = KeyInsert(std::make_unique<TZXBoolean>());
    FText2 = KeyInsert(std::make_unique<TZXText>());
    FKikanCDList = KeyInsert(std::make_unique<TStringList>());
    FKyufuKanriGaiList = KeyInsert(std::make_unique<TStringList>());
    FRowDataList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TRowData>()));
    FKikanBetuSyukeiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZKKikanBetuSyukei>()));
    for (TZXNumber*& suti : FSuti)
        suti = MemberInsert(std::make_unique<TZXNumber>());
    FKyufuKanriGai = MemberInsert(std::make_unique<TZXBoolean>());
    FGekkanTimeList = std::make_unique<TCarecalcHknTimeList>(this, TZXDataClass::Of<TZKGekkanTime>());
    FWarifuriYusenList = std::make_unique<TZXList>(this, TZXDataClass::Of<TZKWarifuriYusen>());
    FWarifuriYusenJissekiList = std::make_unique<TZXList>(this, TZXDataClass::Of<TZKWarifuriYusen>());
}

TZKGekkanViewR::~TZKGekkanViewR()
{
    FGekkanTimeList->Clear();
}

TZKGekkanTime* TZKGekkanViewR::Entry(int Index) const
{
    return zx::zx_cast<TZKGekkanTime>(FGekkanTimeList->Items(Index));
}

void TZKGekkanViewR::AddYusen(TZXList& List, int KikanCD)
{
    auto* yusen = zx::zx_cast<TZKWarifuriYusen>(List.ZXAdd());
    yusen->ZXOpenKey()->ZXKikanID()->SetKikanID(KikanCD);
}

TDateTime TZKGekkanViewR::PeriodFrom() const
{
    if (CKikanMode == 2)
        return dateOf(ZXOpenKey()->ZXDateRange()->FrDate());
    return rtl::firstDayOfMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
}

TDateTime TZKGekkanViewR::PeriodTo() const
{
    if (CKikanMode == 2)
        return dateOf(ZXOpenKey()->ZXDateRange()->ToDate());
    return rtl::lastDayOfMonth(dateOf(ZXOpenKey()->ZXMonthDate()));
}

QString TZKGekkanViewR::FromTables(const QString& Table) const
{
    const bool filter = !FJigyosyoCD->IsNull() || !FSigenCD->IsNull();
    return SchemaName + QLatin1Char('.') + Table
           + (filter ? QStringLiteral(" A, BASIC.要介護者マスタ B, BASIC.サービス機関 C ")
                     : QStringLiteral(" A, BASIC.要介護者マスタ B "));
}

void TZKGekkanViewR::AddPeriod(StatementText& Statement, const QString& DateColumn) const
{
    const TDateTime from = PeriodFrom();
    const TDateTime to = PeriodTo();
    if (FReadOnly && !FRecipients.isEmpty()) {
        // Each recipient is its own parameter, stored as the key would store it.
        QStringList names;
        QStringList stored;
        for (const QString& recipient : FRecipients) {
            TZXRiyosyaID id;
            id.SetText(recipient);
            stored << id.RiyosyaID();
            names << QStringLiteral(":RiyosyaID%1").arg(names.size());
        }
        Statement.add(QStringLiteral(" A.ＩＤ番号 in (") + names.join(QStringLiteral(", ")) + QStringLiteral(") and A.") + DateColumn
                      + QStringLiteral(" between :FrDate and :ToDate "));
        Statement.bind([=](db::Query& q) {
            for (qsizetype i = 0; i < stored.size(); ++i)
                q.parameter(QStringLiteral("RiyosyaID%1").arg(i)).setText(stored[i]);
            q.parameter(QStringLiteral("FrDate")).setDateTime(from);
            q.parameter(QStringLiteral("ToDate")).setDateTime(to);
        });
        return;
    }
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    Statement.add(QStringLiteral(" A.ＩＤ番号 = :RiyosyaID and A.") + DateColumn + QStringLiteral(" between :FrDate and :ToDate "));
    Statement.bind([=](db::Query& q) {
        q.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
        q.parameter(QStringLiteral("FrDate")).setDateTime(from);
        q.parameter(QStringLiteral("ToDate")).setDateTime(to);
    });
}

void TZKGekkanViewR::AddItemConditions(StatementText& Statement, const QString& DateColumn) const
{
    AddPeriod(Statement, DateColumn);
    if (!FSigenCD->IsNull()) {
        Statement.add(QStringLiteral(" and A.社会資源ＣＤ = :社会資源ＣＤ "));
        const int sigen = FSigenCD->Number();
        Statement.bind([sigen](db::Query& q) { q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(sigen); });
    }
}

void TZKGekkanViewR::AddConditions(StatementText& Statement, const QString& DateColumn, bool WithOrganisation) const
{
    AddPeriod(Statement, DateColumn);
    if (WithOrganisation && (!FJigyosyoCD->IsNull() || !FSigenCD->IsNull())) {
        Statement.add(QStringLiteral(" and A.サービス機関ＣＤ = C.サービス機関ＣＤ "));
        addOfficeAndResource(Statement, *FJigyosyoCD, *FSigenCD);
    }
    if (!FHokenKyufuKbn->IsNull()) {
        Statement.add(QStringLiteral(" and A.保険給付区分 = :保険給付区分 "));
        const QString kbn = FHokenKyufuKbn->Text();
        Statement.bind([kbn](db::Query& q) { q.parameter(QStringLiteral("保険給付区分")).setText(kbn); });
    }
    if (!FKikanCD->IsNull()) {
        Statement.add(QStringLiteral(" and A.サービス機関ＣＤ = :サービス機関ＣＤ "));
        const int kikan = FKikanCD->Number();
        Statement.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(kikan); });
    }
    if (FKikanCDList->Count() > 0)
        Statement.add(QStringLiteral(" and A.サービス機関ＣＤ in (") + integerList(*FKikanCDList) + QLatin1Char(')'));
    AddLineRestriction(Statement);
}

TZKGekkanTime* TZKGekkanViewR::NewEntry()
{
    auto* entry = zx::zx_cast<TZKGekkanTime>(FGekkanTimeList->ZXAdd());
    entry->OpenKeyAssign(ZXOpenKey());
    return entry;
}

bool TZKGekkanViewR::LoadFromKango()
{
    const QString remembered = SchemaName;
    SchemaName = QStringLiteral("KANGO");
    const bool loaded = LoadFromDB();
    SchemaName = remembered;
    return loaded;
}

std::unique_ptr<TZXRecordGuard> TZKGekkanViewR::MonthGuard()
{
    if (gFuncParam == nullptr || gFuncParam->clDatabase == nullptr)
        return nullptr;
    const auto recipient = [this] { return static_cast<const TObject*>(ZXOpenKey()->ZXRiyosyaID()); };
    const auto period = [this, loaded = std::pair{PeriodFrom(), PeriodTo()}] {
        const std::pair now{PeriodFrom(), PeriodTo()};
        if (now.first >= loaded.first && now.second <= loaded.second)
            return loaded;
        return now;
    };
    const auto lines = [&](const QString& table, const QString& dateColumn) {
        return TZXGuardedRows{SchemaName + QLatin1Char('.') + table, {{QStringLiteral("ＩＤ番号"), recipient}},
                              {{dateColumn, period}}};
    };
    // The key's month as each month table stores it, set each time it is asked for.
    const auto monthKey = [this] { return rtl::toMonthKey(dateOf(ZXOpenKey()->ZXMonthDate())); };
    const auto ymText = [this, monthKey] {
        FGuardYmText->SetText(QString::number(monthKey()));
        return static_cast<const TObject*>(FGuardYmText.get());
    };
    const auto ym = [this, monthKey] {
        FGuardYm->SetNumber(monthKey());
        return static_cast<const TObject*>(FGuardYm.get());
    };
    const auto year = [this, monthKey] {
        FGuardYear->SetNumber(monthKey() / 100);
        return static_cast<const TObject*>(FGuardYear.get());
    };
    const auto monthOfYear = [this, monthKey] {
        FGuardMonth->SetNumber(monthKey() % 100);
        return static_cast<const TObject*>(FGuardMonth.get());
    };
    std::vector<TZXGuardedRows> others{lines(QStringLiteral("月間利用計画算定項目"), QStringLiteral("日付")),
                                       lines(QStringLiteral("計画外実績"), QStringLiteral("実施日付")),
                                       lines(QStringLiteral("計画外実績算定項目"), QStringLiteral("実施日付"))};
    if (KeepsWholeMonth()) {
        others.push_back({kRentalTable, {{QStringLiteral("ＩＤ番号"), recipient}, {QStringLiteral("年月"), ymText}}});
        for (const QString& table : {kYusenTable, kYusenJissekiTable})
            others.push_back({table,
                              {{QStringLiteral("ＩＤ番号"), recipient},
                               {QStringLiteral("管理年"), year},
                               {QStringLiteral("管理月"), monthOfYear}}});
        others.push_back({kKyufuKanriGaiTable, {{QStringLiteral("ＩＤ番号"), recipient}, {QStringLiteral("年月"), ym}}});
    }
    return TZXRecordGuard::Compared(lines(QStringLiteral("月間利用計画"), QStringLiteral("日付")), std::move(others));
}

bool TZKGekkanViewR::LoadFromDB()
{
    FGekkanTimeList->Clear();
    FWarifuriYusenList->Clear();
    FWarifuriYusenJissekiList->Clear();
    // A loaded view holds the rows it read against other workstations' saves; one built
    // without a load (a program's replacement of the period) replaces them as before.
    SetRecordGuard(FReadOnly ? nullptr : MonthGuard());
    if (!TZXBasic::LoadFromDB() || CalcUnit() == nullptr)
        return false;
    if (!CalcUnit()->NarrowMaster(dateOf(ZXOpenKey()->ZXMonthDate())))
        return false;
    db::Query& query = CalcUnit()->Query();
    if (!LoadPlanLines(query) || !LoadPlanItems(query) || !LoadUnplanned(query) || !LoadUnplannedItems(query))
        return false;
    if (!KeepsWholeMonth())
        return true;
    if (SchemaName.compare(QLatin1String("KANGO"), Qt::CaseInsensitive) != 0 && !LoadRentals(query))
        return false;
    for (int i = 0; i < FGekkanTimeList->Count(); ++i)
        Entry(i)->JissekiAdjust();
    if (!LoadYusen(query, kYusenTable, *FWarifuriYusenList)
        || !LoadYusen(query, kYusenJissekiTable, *FWarifuriYusenJissekiList) || !LoadKyufuKanriGai(query))
        return false;
    if (TMasterInfo::IsSigenCD410Group(ZXOpenKey()->ZXKikanID()->SigenCD()))
        FillShortStayDays(query);
    return true;
}

void TZKGekkanViewR::FillShortStayDays(db::Query& Query)
{
    const TMasterInfo& master = CalcUnit()->Master();
    const TZXKikanID& kikan = *ZXOpenKey()->ZXKikanID();
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const TDateTime month = dateOf(ZXOpenKey()->ZXMonthDate());
    const TDateTime first = rtl::firstDayOfMonth(month);
    const TDateTime last = rtl::lastDayOfMonth(month);
    const auto entryOn = [&](TDateTime day) -> int {
        for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
            if (Entry(i)->GetKikanCD() == kikan.KikanID() && Entry(i)->EntryDate() == day)
                return i;
        }
        return -1;
    };
    // A database error shows the step and ends the fill; the load itself stands.
    const auto step = [](const QString& subject, const std::function<void()>& work) {
        try {
            work();
            return true;
        } catch (const db::EngineError& error) {
            ShowCalcDatabaseError(QStringLiteral("M3025"), QStringLiteral("介護給付費点数計算"), error, subject);
            return false;
        }
    };

    // Whether the stays and absences are taken out, asked first: a source that could not
    // be read (shown already) ends the fill like a failed step, before any day is made.
    QString source;
    if (TFuncParam* context = CalcUnit()->HostContext();
        context != nullptr
        && !context->GetSisetuMeisaiSyutoku(&Query, master.GetJigyosyoCD(kikan.KikanID()), source,
                                            rtl::toMonthKey(month), kikan.SigenCD()))
        return;

    const bool usage = step(QStringLiteral("利用履歴"), [&] {
        Query.close();
        Query.setSql(QStringLiteral("select サービス機関ＣＤ, 開始年月日, 終了年月日 from BASIC.利用履歴 where ＩＤ番号 = :ID "
                                    "and サービス機関ＣＤ = :KikanCd and (終了年月日 >= :FrDate or 終了年月日 is null) "
                                    "and 開始年月日 <= :ToDate order by 開始年月日"));
        Query.parameter(QStringLiteral("ID")).setText(recipient);
        Query.parameter(QStringLiteral("KikanCd")).setInteger(kikan.KikanID());
        Query.parameter(QStringLiteral("FrDate")).setDateTime(first);
        Query.parameter(QStringLiteral("ToDate")).setDateTime(last);
        Query.open();
        std::vector<std::pair<TDateTime, TDateTime>> periods;
        for (; !Query.eof(); Query.next()) {
            const db::Field end = Query.field(QStringLiteral("終了年月日"));
            periods.emplace_back(std::max(Query.field(QStringLiteral("開始年月日")).asDateTime(), first),
                                 end.isNull() ? last : std::min(end.asDateTime(), last));
        }
        Query.close();
        for (const auto& [from, to] : periods) {
            for (TDateTime day = from; day <= to; day += 1) {
                if (entryOn(day) >= 0)
                    continue;
                TZKGekkanTime* entry = NewEntry();
                entry->ZXOpenKey()->ZXKikanID()->Assign(&kikan);
                entry->ZXTimePattern()->PatternKbn = 2;
                entry->ZXTimePattern()->BaseDate()->SetDate(day);
                entry->ZXTimePatternJ()->BaseDate()->SetDate(day);
                entry->ServiceStatus()->SetText(QStringLiteral("2"));
                for (TZXTimeRange* range : {entry->ZXTimeRange(), entry->ZXTimeRangeJ()}) {
                    range->FrTime()->SetTime(QStringLiteral("0000"));
                    range->ToTime()->SetTime(QStringLiteral("2400"));
                }
                entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
                entry->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
                entry->KyufuKbn()->SetText(QStringLiteral("0"));
            }
        }
    });
    if (!usage)
        return;

    if (source == QLatin1String("1")) {
        const bool away = step(QStringLiteral("入退院・外泊"), [&] {
            Query.close();
            Query.setSql(QStringLiteral(
                "select 入院日 as 開始年月日, 退院日 as 終了年月日, 入院日算定区分 as 開始算定区分, 退院日算定区分 as 終了算定区分 "
                "from BASIC.R利用者入退院履歴 where ＩＤ番号 = :ID and (退院日 >= :FrDate or 退院日 is null) and 入院日 <= :ToDate "
                "union all "
                "select a.外泊外出日 as 開始年月日, a.帰所日 as 終了年月日, a.外泊外出日算定区分 as 開始算定区分, "
                "a.帰所日算定区分 as 終了算定区分 from BASIC.R利用者外泊外出履歴 a, BASIC.サービス機関 b "
                "where a.ＩＤ番号 = :ID and a.サービス機関ＣＤ = b.サービス機関ＣＤ and b.サービス機関ＣＤ = :KikanCD "
                "and a.外泊外出区分 = '1' and (a.帰所日 >= :FrDate or a.帰所日 is null) and a.外泊外出日 <= :ToDate "
                "order by 1"));
            Query.parameter(QStringLiteral("ID")).setText(recipient);
            Query.parameter(QStringLiteral("KikanCD")).setInteger(kikan.KikanID());
            Query.parameter(QStringLiteral("FrDate")).setDateTime(first);
            Query.parameter(QStringLiteral("ToDate")).setDateTime(last);
            Query.open();
            std::vector<std::pair<TDateTime, TDateTime>> spans;
            for (; !Query.eof(); Query.next()) {
                const TDateTime start = Query.field(QStringLiteral("開始年月日")).asDateTime();
                const db::Field end = Query.field(QStringLiteral("終了年月日"));
                const TDateTime from =
                    std::max(textOf(Query, QStringLiteral("開始算定区分")) == QLatin1String("1") ? start : start + 1, first);
                const TDateTime to =
                    end.isNull() ? last
                                 : std::min(textOf(Query, QStringLiteral("終了算定区分")) == QLatin1String("1")
                                                ? end.asDateTime()
                                                : end.asDateTime() - 1,
                                            last);
                spans.emplace_back(from, to);
            }
            Query.close();
            for (const auto& [from, to] : spans) {
                for (TDateTime day = from; day <= to; day += 1) {
                    const int index = entryOn(day);
                    if (index >= 0)
                        FGekkanTimeList->Delete(index);
                }
            }
        });
        if (!away)
            return;
    }

    std::vector<TCarecalcHknTimeJ*> entries;
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        if (Entry(i)->GetKikanCD() == kikan.KikanID())
            entries.push_back(Entry(i));
    }
    const bool items = step(QStringLiteral("月間居宅介護支援費"), [&] {
        Query.close();
        Query.setSql(QStringLiteral("select 算定項目ＣＤ from HOMECARE.月間居宅介護支援費 where ＩＤ番号 = :ID "
                                    "and サービス機関ＣＤ = :KikanCd and 年月 = :yyyymm order by 算定項目ＣＤ"));
        Query.parameter(QStringLiteral("ID")).setText(recipient);
        Query.parameter(QStringLiteral("KikanCd")).setInteger(kikan.KikanID());
        Query.parameter(QStringLiteral("yyyymm")).setInteger(rtl::toMonthKey(month));
        Query.open();
        for (; !Query.eof(); Query.next()) {
            const QString code = numberText(Query, QStringLiteral("算定項目ＣＤ"));
            for (TCarecalcHknTimeJ* entry : entries) {
                TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), code);
                TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelListJ(), code);
            }
        }
        Query.close();
    });
    if (!items)
        return;

    TRiyosyaInfo riyosya;
    riyosya.NinteiSeqNo = -1;
    fGetRiyosyaInfo(Query, recipient, riyosya, month, 0, kikan.SigenCD());
    pSetSanteiKomokuEntries(master, riyosya, entries);
}

bool TZKGekkanViewR::LoadLines(db::Query& Query, const QString& ATable, const QString& ADateColumn, const QString& AOrder,
                               const std::function<void(TZKGekkanTime*)>& ARead)
{
    StatementText select;
    select.add(QStringLiteral("select A.*, B.氏名姓, B.氏名名 from ") + FromTables(ATable));
    select.add(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
    AddConditions(select, ADateColumn, true);
    select.add(AOrder);
    return guarded(kReadFailed, SchemaName + QLatin1Char('.') + ATable, [&] {
        select.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            TZKGekkanTime* entry = NewEntry();
            TZXRiyosyaID* recipient = entry->ZXOpenKey()->ZXRiyosyaID();
            recipient->SetRiyosyaID(textOf(Query, QStringLiteral("ＩＤ番号")).trimmed());
            recipient->SetRiyosyaName(textOf(Query, QStringLiteral("氏名姓")).trimmed() + QLatin1Char(' ')
                                      + textOf(Query, QStringLiteral("氏名名")).trimmed());
            entry->RiyosyaID()->Assign(recipient);
            ARead(entry);
        }
        Query.close();
    });
}

bool TZKGekkanViewR::LoadPlanLines(db::Query& Query)
{
    const TMasterInfo& master = CalcUnit()->Master();
    return LoadLines(
        Query, QStringLiteral("月間利用計画"), QStringLiteral("日付"),
        QStringLiteral("order by A.日付, A.開始時間, A.開始時間枝番, A.終了時間 "),
        [&](TZKGekkanTime* entry) {
            entry->KaigoNaiyoKbn()->SetText(numberText(Query, QStringLiteral("社会資源種類ＣＤ")));
            entry->KaigoNaiyoKbnJ()->SetText(numberText(Query, QStringLiteral("実施社会資源種類ＣＤ")));
            TZXKikanID* kikan = entry->ZXOpenKey()->ZXKikanID();
            kikan->SetKikanID(integerOf(Query, QStringLiteral("サービス機関ＣＤ"), 0));
            kikan->SetSigenCD(integerOf(Query, QStringLiteral("社会資源ＣＤ"), 0));
            kikan->SetJigyosyoCD(integerOf(Query, QStringLiteral("事業所ＣＤ"), 0));
            const int kind = TCarecalcHknTime::KindNumber(entry->KaigoNaiyoKbn());
            TZXTimePattern* pattern = entry->ZXTimePattern();
            if (master.IsSanteiTani1(kikan->SigenCD(), kind)) {
                if (master.IsSanteiTani3(kikan->SigenCD(), kind)) {
                    pattern->PatternKbn = 3;
                    schedules::readDate(Query, QStringLiteral("適用開始日"), pattern->Period()->FrDate());
                    schedules::readDate(Query, QStringLiteral("適用終了日"), pattern->Period()->ToDate());
                } else {
                    pattern->PatternKbn = 1;
                }
            } else {
                pattern->PatternKbn = 2;
            }
            pattern->BaseDate()->SetDate(Query.field(QStringLiteral("日付")).asDateTime());
            schedules::readRange(Query, QStringLiteral("開始時間"), QStringLiteral("終了時間"),
                                 *entry->ZXTimeRange());
            schedules::readRange(Query, QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"),
                                 *entry->ZXTimeRangeJ());
            entry->ServiceStatus()->SetText(textOf(Query, QStringLiteral("実施状況")));
            schedules::readNumber(Query, QStringLiteral("開始時間枝番"), entry->StartTimeEdaNO());
            schedules::readDate(Query, QStringLiteral("実施日付"), entry->ZXTimePatternJ()->BaseDate());
            entry->KyufuKbn()->SetText(textOf(Query, QStringLiteral("給付区分")));
            entry->HokenKbn()->SetText(hokenOf(textOf(Query, QStringLiteral("保険対象区分"))));
            entry->JisiHokenKbn()->SetText(hokenOf(textOf(Query, QStringLiteral("実施保険対象区分"))));
            readMinutes(Query, QStringLiteral("しきい値"), entry->SeikatuTime());
            readMinutes(Query, QStringLiteral("実施しきい値"), entry->SeikatuTimeJ());
            if (!Query.field(QStringLiteral("取込状態")).isNull())
                schedules::readNumber(Query, QStringLiteral("取込状態"), entry->KihonSanteiKbn());
            schedules::readDate(Query, QStringLiteral("適用開始日"), entry->TekiyoKikan()->FrDate());
            schedules::readDate(Query, QStringLiteral("適用終了日"), entry->TekiyoKikan()->ToDate());
        });
}

bool TZKGekkanViewR::LoadPlanItems(db::Query& Query)
{
    QHash<QString, TZKGekkanTime*> index;
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZKGekkanTime* entry = Entry(i);
        const QString key = itemKey(entry->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), entry->EntryDate(),
                                    entry->GetSigenCD(), entry->KaigoNaiyoKbn()->Text(), itemStart(entry->ZXTimeRange()->FrTime()),
                                    edaOf(entry));
        if (!index.contains(key))
            index.insert(key, entry);
    }
    // Items belong to the lines read: with none, there is nothing to give them to.
    if (index.isEmpty())
        return true;
    return LoadItems(Query,
                     {QStringLiteral("月間利用計画算定項目"), QStringLiteral("日付"), QStringLiteral("開始時間"),
                      QStringLiteral("開始時間枝番"), QStringLiteral("算定項目ＣＤ")},
                     index, [](TZKGekkanTime& entry, const QString& code, const db::Query& row) {
                         const bool plan = textOf(row, QStringLiteral("データ区分")) == QLatin1String("1");
                         TCarecalcHknTime::AddSelected(plan ? *entry.SanteiKomokuSelList() : *entry.SanteiKomokuSelListJ(), code);
                     });
}

bool TZKGekkanViewR::LoadItems(db::Query& Query, const ItemColumns& AColumns, const QHash<QString, TZKGekkanTime*>& AIndex,
                               const std::function<void(TZKGekkanTime&, const QString&, const db::Query&)>& AAdd)
{
    StatementText select;
    select.add(QStringLiteral("select * from ") + SchemaName + QLatin1Char('.') + AColumns.Table + QStringLiteral(" A where"));
    AddItemConditions(select, AColumns.Date);
    select.add(QStringLiteral("order by A.") + AColumns.Code + QLatin1Char(' '));
    return guarded(kReadFailed, SchemaName + QLatin1Char('.') + AColumns.Table, [&] {
        select.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            const QString key = itemKey(textOf(Query, QStringLiteral("ＩＤ番号")).trimmed(),
                                        Query.field(AColumns.Date).asDateTime(),
                                        integerOf(Query, QStringLiteral("社会資源ＣＤ"), 0),
                                        numberText(Query, QStringLiteral("社会資源種類ＣＤ")),
                                        integerOf(Query, AColumns.Start, 0), integerOf(Query, AColumns.EdaNO, 0));
            TZKGekkanTime* entry = AIndex.value(key, nullptr);
            if (entry != nullptr)
                AAdd(*entry, numberText(Query, AColumns.Code), Query);
        }
        Query.close();
    });
}

bool TZKGekkanViewR::LoadUnplanned(db::Query& Query)
{
    const TMasterInfo& master = CalcUnit()->Master();
    return LoadLines(
        Query, QStringLiteral("計画外実績"), QStringLiteral("実施日付"),
        QStringLiteral("order by A.実施日付, A.実施開始時間, A.実施終了時間 "), [&](TZKGekkanTime* entry) {
            TZXKikanID* kikan = entry->ZXOpenKey()->ZXKikanID();
            const int kikanCD = integerOf(Query, QStringLiteral("サービス機関ＣＤ"), 0);
            kikan->SetKikanID(kikanCD);
            kikan->SetJigyosyoCD(master.FindKikan(kikanCD) == nullptr ? -1 : master.GetJigyosyoCD(kikanCD));
            kikan->SetSigenCD(integerOf(Query, QStringLiteral("社会資源ＣＤ"), 0));
            entry->KaigoNaiyoKbnJ()->SetText(numberText(Query, QStringLiteral("社会資源種類ＣＤ")));
            entry->ZXTimePatternJ()->PatternKbn = 2;
            entry->ZXTimePatternJ()->BaseDate()->SetDate(
                Query.field(QStringLiteral("実施日付")).asDateTime());
            schedules::readRange(Query, QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"),
                                 *entry->ZXTimeRangeJ());
            entry->ServiceStatus()->SetText(QStringLiteral("4"));
            readMinutes(Query, QStringLiteral("実施しきい値"), entry->SeikatuTimeJ());
            schedules::readNumber(Query, QStringLiteral("実施開始時間枝番"), entry->StartTimeEdaNO());
            entry->HokenKbn()->SetText(QStringLiteral("1"));
            entry->JisiHokenKbn()->SetText(QStringLiteral("1"));
            if (FYoteiGaiJisseki->Value()) {
                entry->ServiceStatus()->SetText(QStringLiteral("2"));
                entry->JissekiToYotei();
            }
        });
}

bool TZKGekkanViewR::LoadUnplannedItems(db::Query& Query)
{
    const QString status = FYoteiGaiJisseki->Value() ? QStringLiteral("2") : QStringLiteral("4");
    QHash<QString, TZKGekkanTime*> index;
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZKGekkanTime* entry = Entry(i);
        if (entry->ServiceStatus()->Text() != status)
            continue;
        const QString key = itemKey(entry->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(),
                                    dateOf(entry->ZXTimePatternJ()->GetDate()), entry->GetSigenCD(),
                                    entry->KaigoNaiyoKbnJ()->Text(), itemStart(entry->ZXTimeRangeJ()->FrTime()), edaOf(entry));
        if (!index.contains(key))
            index.insert(key, entry);
    }
    if (index.isEmpty())
        return true;
    const bool asPlanned = FYoteiGaiJisseki->Value();
    return LoadItems(Query,
                     {QStringLiteral("計画外実績算定項目"), QStringLiteral("実施日付"), QStringLiteral("実施開始時間"),
                      QStringLiteral("実施開始時間枝番"), QStringLiteral("実施算定項目ＣＤ")},
                     index, [asPlanned](TZKGekkanTime& entry, const QString& code, const db::Query&) {
                         TCarecalcHknTime::AddSelected(*entry.SanteiKomokuSelListJ(), code);
                         if (asPlanned)
                             TCarecalcHknTime::AddSelected(*entry.SanteiKomokuSelList(), code);
                     });
}

bool TZKGekkanViewR::LoadRentals(db::Query& Query)
{
    const TMasterInfo& master = CalcUnit()->Master();
    const TDateTime month = dateOf(ZXOpenKey()->ZXMonthDate());
    return guarded(kReadFailed, kRentalTable, [&] {
        Query.close();
        Query.setSql(QStringLiteral("select A.* from HOMECARE.月間利用計画福祉用具 A where A.ＩＤ番号 = :ID and A.年月 = :年月"));
        Query.parameter(QStringLiteral("ID")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        Query.parameter(QStringLiteral("年月")).setText(QString::number(rtl::toMonthKey(month)));
        Query.open();
        for (; !Query.eof(); Query.next()) {
            TZKGekkanTime* entry = NewEntry();
            TZXKikanID* kikan = entry->ZXOpenKey()->ZXKikanID();
            const int kikanCD = integerOf(Query, QStringLiteral("サービス機関ＣＤ"), 0);
            kikan->SetKikanID(kikanCD);
            kikan->SetJigyosyoCD(integerOf(Query, QStringLiteral("事業所ＣＤ"), 0));
            kikan->SetSigenCD(master.GetSigenCD(kikanCD));
            entry->ZXTimePattern()->PatternKbn = 1;
            entry->ZXTimePattern()->BaseDate()->SetDate(rtl::firstDayOfMonth(month));
            const QString code = numberText(Query, QStringLiteral("算定項目ＣＤ"));
            entry->KaigoNaiyoKbn()->SetText(code);
            entry->SanteiKomokuSelList()->SetStrings({code});
            schedules::readNumber(Query, QStringLiteral("金額"), entry->Kingaku());
            schedules::readNumber(Query, QStringLiteral("算定項目枝番"), entry->StartTimeEdaNO());
            entry->FukusiYogu_Tekiyo()->SetText(textOf(Query, QStringLiteral("摘要記載内容")));
            entry->FukusiYogu_Biko()->SetText(textOf(Query, QStringLiteral("備考")));
            schedules::readNumber(Query, QStringLiteral("福祉用具貸与SEQ"), entry->FukusiYogu_TaiyoSEQ());
            schedules::readDate(Query, QStringLiteral("貸与開始日"), entry->TekiyoKikan()->FrDate());
            schedules::readDate(Query, QStringLiteral("貸与終了日"), entry->TekiyoKikan()->ToDate());
            schedules::readNumber(Query, QStringLiteral("実日数"), entry->Suryo());
            entry->ServiceStatus()->SetText(QStringLiteral("2"));
            entry->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0000"));
            entry->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("2400"));
            entry->HokenKbn()->SetText(QStringLiteral("1"));
            entry->JisiHokenKbn()->SetText(QStringLiteral("1"));
            entry->YoteiToJisseki();
        }
        Query.close();
    });
}

bool TZKGekkanViewR::LoadYusen(db::Query& Query, const QString& Table, TZXList& List)
{
    const TDateTime month = dateOf(ZXOpenKey()->ZXMonthDate());
    return guarded(kReadFailed, Table, [&] {
        Query.close();
        Query.setSql(QStringLiteral("select a.サービス機関ＣＤ from ") + Table
                     + QStringLiteral(" a where a.ＩＤ番号 = :ID and a.管理年 = :年 and a.管理月 = :月 "
                                      "and a.サービス区分ＣＤ = 1 order by a.優先順位"));
        Query.parameter(QStringLiteral("ID")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        Query.parameter(QStringLiteral("年")).setInteger(rtl::toMonthKey(month) / 100);
        Query.parameter(QStringLiteral("月")).setInteger(rtl::toMonthKey(month) % 100);
        Query.open();
        for (; !Query.eof(); Query.next())
            AddYusen(List, integerOf(Query, QStringLiteral("サービス機関ＣＤ"), 0));
        Query.close();
    });
}

QList<int> TZKGekkanViewR::KyufuKanriGaiOrganisations() const
{
    if (FKyufuKanriGaiList->Count() == 0)
        return {ZXOpenKey()->ZXKikanID()->KikanID()};
    // The codes of the list as the reads and deletes name them: a line that is no code stands
    // for no organisation, a code listed twice for one.
    QList<int> codes;
    for (const QString& line : FKyufuKanriGaiList->Strings()) {
        bool ok = false;
        const int code = line.trimmed().toInt(&ok);
        if (ok && !codes.contains(code))
            codes << code;
    }
    return codes;
}

bool TZKGekkanViewR::LoadKyufuKanriGai(db::Query& Query)
{
    const int yyyymm = rtl::toMonthKey(dateOf(ZXOpenKey()->ZXMonthDate()));
    return guarded(kReadFailed, kKyufuKanriGaiTable, [&] {
        Query.close();
        Query.setSql(QStringLiteral("select count(*) from homecare.月間給付管理外 where 年月 = :年月 and ＩＤ番号 = :ID "
                                    "and サービス機関ＣＤ in (")
                     + (FKyufuKanriGaiList->Count() == 0 ? QStringLiteral(":KikanCD") : integerList(*FKyufuKanriGaiList))
                     + QLatin1Char(')'));
        Query.parameter(QStringLiteral("年月")).setInteger(yyyymm);
        Query.parameter(QStringLiteral("ID")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        if (FKyufuKanriGaiList->Count() == 0)
            Query.parameter(QStringLiteral("KikanCD")).setInteger(ZXOpenKey()->ZXKikanID()->KikanID());
        Query.open();
        FKyufuKanriGai->SetValue(Query.field(0).asInteger() > 0);
        Query.close();
    });
}

bool TZKGekkanViewR::SaveToDB()
{
    if (FReadOnly || CalcUnit() == nullptr || !TZXBasic::SaveToDB())
        return false;
    const TMasterInfo& master = CalcUnit()->Master();
    std::vector<const TZKGekkanTime*> periodLines;
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZKGekkanTime* entry = Entry(i);
        const int sigen = entry->GetSigenCD();
        const int kind = TCarecalcHknTime::KindNumber(entry->KaigoNaiyoKbn());
        // The short-stay days come from the usage history at each load.
        if (TMasterInfo::IsSigenCD410Group(sigen))
            continue;
        if (fChkSinTeikyo201204(rtl::toMonthKey(entry->EntryDate()))
            && (master.IsSanteiTani2(sigen, kind) || master.IsSanteiTani3(sigen, kind)))
            continue;
        if (entry->KaigoNaiyoKbn()->Text() == QLatin1String("999"))
            continue;
        if (master.IsSanteiTani1(sigen, kind)) {
            const auto same = [entry](const TZKGekkanTime* written) {
                return written->TekiyoKikan()->GetValueText() == entry->TekiyoKikan()->GetValueText()
                       && written->GetSigenCD() == entry->GetSigenCD()
                       && written->KaigoNaiyoKbn()->Text() == entry->KaigoNaiyoKbn()->Text()
                       && written->GetKikanCD() == entry->GetKikanCD() && edaOf(written) == edaOf(entry);
            };
            if (std::any_of(periodLines.begin(), periodLines.end(), same))
                continue;
            periodLines.push_back(entry);
        }
        if (!entry->InsertRows(SchemaName))
            return false;
    }
    if (!KeepsWholeMonth())
        return true;
    db::Query& query = CalcUnit()->Query();
    return SaveYusen(query, kYusenTable, *FWarifuriYusenList)
           && SaveYusen(query, kYusenJissekiTable, *FWarifuriYusenJissekiList) && SaveKyufuKanriGai(query);
}

bool TZKGekkanViewR::SaveYusen(db::Query& Query, const QString& Table, const TZXList& List)
{
    const int yyyymm = rtl::toMonthKey(dateOf(ZXOpenKey()->ZXMonthDate()));
    for (int i = 0; i < List.Count(); ++i) {
        const auto* yusen = zx::zx_cast<TZKWarifuriYusen>(List.Items(i));
        const bool ok = guarded(kWriteFailed, Table, [&] {
            Query.close();
            Query.setSql(QStringLiteral("insert into ") + Table
                         + QStringLiteral(" (ＩＤ番号, 管理年, 管理月, サービス区分ＣＤ, 優先順位, サービス機関ＣＤ) "
                                          "values (:ID, :年, :月, 1, :優先順位, :KikanCD)"));
            Query.parameter(QStringLiteral("ID")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
            Query.parameter(QStringLiteral("年")).setInteger(yyyymm / 100);
            Query.parameter(QStringLiteral("月")).setInteger(yyyymm % 100);
            Query.parameter(QStringLiteral("優先順位")).setInteger(i + 1);
            Query.parameter(QStringLiteral("KikanCD")).setInteger(yusen->ZXOpenKey()->ZXKikanID()->KikanID());
            Query.execute();
        });
        if (!ok)
            return false;
    }
    return true;
}

bool TZKGekkanViewR::SaveKyufuKanriGai(db::Query& Query)
{
    if (!FKyufuKanriGai->Value())
        return true;
    const int yyyymm = rtl::toMonthKey(dateOf(ZXOpenKey()->ZXMonthDate()));
    for (int kikan : KyufuKanriGaiOrganisations()) {
        const bool ok = guarded(kWriteFailed, kKyufuKanriGaiTable, [&] {
            Query.close();
            Query.setSql(QStringLiteral("insert into homecare.月間給付管理外 (サービス機関ＣＤ, 年月, ＩＤ番号) values (:KikanCD, :年月, :ID)"));
            Query.parameter(QStringLiteral("KikanCD")).setInteger(kikan);
            Query.parameter(QStringLiteral("年月")).setInteger(yyyymm);
            Query.parameter(QStringLiteral("ID")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
            Query.execute();
        });
        if (!ok)
            return false;
    }
    return true;
}

bool TZKGekkanViewR::DeleteMonthRows(db::Query& Query, const QString& Table, const QString& Condition,
                                     const std::function<void(db::Query&)>& Bind)
{
    return guarded(kDeleteFailed, Table, [&] {
        Query.close();
        Query.setSql(QStringLiteral("delete from ") + Table + QStringLiteral(" a where ") + Condition);
        Bind(Query);
        Query.execute();
    });
}

bool TZKGekkanViewR::DeleteDB()
{
    if (FReadOnly || !DeleteStoredRows())
        return false;
    if (DeleteMode() == zdmDeleteInsert)
        return true;
    // The rows this copy deleted itself are no other workstation's change: a save of the
    // copy after its own delete writes the period again.
    TZXRecordGuard* guard = RecordGuard();
    return guard == nullptr || guard->Loaded();
}

bool TZKGekkanViewR::DeleteStoredRows()
{
    if (!TZXBasic::DeleteDB() || CalcUnit() == nullptr)
        return false;
    db::Query& query = CalcUnit()->Query();
    // Items go with the lines the load of this view returns: those of a selected line are
    // found by its date, resource, kind, start time (0 for a line without one) and branch.
    const struct {
        QString line;
        QString items;
        QString dateColumn;
        QString itemMatch;
    } sets[] = {
        {QStringLiteral("月間利用計画"), QStringLiteral("月間利用計画算定項目"), QStringLiteral("日付"),
         QStringLiteral("A.日付 = I.日付 and A.社会資源ＣＤ = I.社会資源ＣＤ and A.社会資源種類ＣＤ = I.社会資源種類ＣＤ "
                        "and NVL(A.開始時間, 0) = I.開始時間 and A.開始時間枝番 = I.開始時間枝番")},
        {QStringLiteral("計画外実績"), QStringLiteral("計画外実績算定項目"), QStringLiteral("実施日付"),
         QStringLiteral("A.実施日付 = I.実施日付 and A.社会資源ＣＤ = I.社会資源ＣＤ and A.社会資源種類ＣＤ = I.社会資源種類ＣＤ "
                        "and NVL(A.実施開始時間, 0) = I.実施開始時間 and NVL(A.実施開始時間枝番, 0) = NVL(I.実施開始時間枝番, 0)")},
    };
    const bool filter = !FJigyosyoCD->IsNull() || !FSigenCD->IsNull();
    for (const auto& set : sets) {
        StatementText items;
        items.add(QStringLiteral("delete from ") + SchemaName + QLatin1Char('.') + set.items
                  + QStringLiteral(" I where I.ＩＤ番号 = :RiyosyaID and exists (select 1 from ") + SchemaName + QLatin1Char('.')
                  + set.line + QStringLiteral(" A") + (filter ? QStringLiteral(", BASIC.サービス機関 C") : QString())
                  + QStringLiteral(" where "));
        AddConditions(items, set.dateColumn, true);
        items.add(QStringLiteral(" and ") + set.itemMatch + QStringLiteral(")"));
        if (!guarded(kDeleteFailed, SchemaName + QLatin1Char('.') + set.items, [&] {
                items.applyTo(query);
                query.execute();
            }))
            return false;

        StatementText rows;
        rows.add(QStringLiteral("delete from ") + SchemaName + QLatin1Char('.') + set.line + QStringLiteral(" A where "));
        if (filter) {
            // A delete names one table: the office and resource become a subquery.
            rows.add(QStringLiteral("A.サービス機関ＣＤ in (select C.サービス機関ＣＤ from BASIC.サービス機関 C where 1 = 1"));
            addOfficeAndResource(rows, *FJigyosyoCD, *FSigenCD);
            rows.add(QStringLiteral(") and "));
        }
        AddConditions(rows, set.dateColumn, false);
        if (!guarded(kDeleteFailed, SchemaName + QLatin1Char('.') + set.line, [&] {
                rows.applyTo(query);
                query.execute();
            }))
            return false;
    }

    if (!KeepsWholeMonth())
        return true;

    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const int yyyymm = rtl::toMonthKey(dateOf(ZXOpenKey()->ZXMonthDate()));
    const auto bindMonth = [&](db::Query& q) {
        q.parameter(QStringLiteral("ID")).setText(recipient);
        q.parameter(QStringLiteral("年")).setInteger(yyyymm / 100);
        q.parameter(QStringLiteral("月")).setInteger(yyyymm % 100);
    };
    if (!DeleteMonthRows(query, kRentalTable, QStringLiteral("a.ＩＤ番号 = :ID and a.年月 = :年月"),
                         [&](db::Query& q) {
                             q.parameter(QStringLiteral("ID")).setText(recipient);
                             q.parameter(QStringLiteral("年月")).setText(QString::number(yyyymm));
                         })
        || !DeleteMonthRows(query, kYusenTable,
                            QStringLiteral("a.ＩＤ番号 = :ID and a.管理年 = :年 and a.管理月 = :月 and a.サービス区分ＣＤ = 1"),
                            bindMonth)
        || !DeleteMonthRows(query, kYusenJissekiTable,
                            QStringLiteral("a.ＩＤ番号 = :ID and a.管理年 = :年 and a.管理月 = :月 and a.サービス区分ＣＤ = 1"),
                            bindMonth))
        return false;
    return DeleteMonthRows(query, kKyufuKanriGaiTable,
                           QStringLiteral("a.年月 = :年月 and a.ＩＤ番号 = :ID and a.サービス機関ＣＤ in (")
                               + (FKyufuKanriGaiList->Count() == 0 ? QStringLiteral(":KikanCD")
                                                                   : integerList(*FKyufuKanriGaiList))
                               + QLatin1Char(')'),
                           [&](db::Query& q) {
                               q.parameter(QStringLiteral("ID")).setText(recipient);
                               q.parameter(QStringLiteral("年月")).setInteger(yyyymm);
                               if (FKyufuKanriGaiList->Count() == 0)
                                   q.parameter(QStringLiteral("KikanCD")).setInteger(ZXOpenKey()->ZXKikanID()->KikanID());
                           });
}
