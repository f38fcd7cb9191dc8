/*
 * Keeps municipalities with the unit counts of their care services, and answers which count holds
 * on a given day. One record spans two tables joined by the municipality code: loading reads the
 * master row and then the services, saving writes them in the same order, and deleting removes
 * both. GetTanisu and IsServiceSyurui search only the services held in memory, so the record has
 * to be loaded or filled first. The list view reads master rows alone, so the service units of an
 * entry need that entry's own LoadFromDB.
 */
#include "framework/business/recipients/ZBSityouson.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

ZX_REGISTER_CLASS(TZBSityousonSvc, TZXBasic)
ZX_REGISTER_CLASS(TZBSityouson, TZXBasic)
ZX_REGISTER_CLASS(TZBSityousonListView, TZXBasic)

namespace {

// Service periods are stored as "yyyymmdd" texts, an open end as "99999999".
const QString kOpenEnd = QStringLiteral("99999999");

QString dayText(const TZXDate& date)
{
    // A null date becomes the open-end text, so 1 April 2024 is stored as 20240401 and no date as
    // 99999999. readDayText turns both back.
    return date.IsNull() ? kOpenEnd : rtl::toQDate(date.Date()).toString(QStringLiteral("yyyyMMdd"));
}

void readDayText(const QString& text, TZXDate& date)
{
    const QDate day = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    // A text that is no real day, such as 20240231 or an empty one, clears the date just as the
    // open end does. Clearing also removes the start date that the service's constructor sets.
    if (text == kOpenEnd || !day.isValid())
        date.Clear();
    else
        date.SetDate(rtl::fromQDate(day));
}

// A period of whole days, open ends included: its last day counts at any hour.
bool validOn(const TZBSityousonSvc& service, TDateTime date)
{
    return service.TekiyouYmd->IsDuplicateDateA(date);
}

} // namespace

TZBSityousonSvc::TZBSityousonSvc(TObject* AOwner) : TZXBasic(AOwner)
{
    // A new service starts on the first of the current month: created on 17 May, it is valid from
    // 1 May. Its end is not set here.
    const QDate today = QDate::currentDate();
    TekiyouYmd->FrDate()->SetDate(rtl::fromQDate(QDate(today.year(), today.month(), 1)));
}

TZBSityouson::TZBSityouson(TObject* AOwner) : TZXBasic(AOwner)
{
    SityousonCD->SetListAutoSetType(laCode);
    SityousonName->SetListAutoSetType(laName);
    // A new municipality gets its code at saving, as the highest stored one plus one.
    SityousonCD->OnGetNewNumber = [this] { return NewSityousonCD(); };
    AutoNumberInsert(SityousonCD, atSaving);
    // The master row and the municipality's service units, as stored.
    const auto ofCode = [this](const QString& ATable) {
        // The inner function returns the field itself, so the rows are looked up under the code
        // the record has at that time, not the one it had when it was constructed.
        return TZXGuardedRows{ATable, {{QStringLiteral("市町村ＣＤ"), [this] { return SityousonCD; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofCode(QStringLiteral("BASIC.市町村マスタ")),
                                            {ofCode(QStringLiteral("BASIC.M市町村介護サービス"))}));
}

int TZBSityouson::NewSityousonCD() const
{
    db::Query* query = recipients::hostQuery();
    // A failing select gives -1, which is no usable code. With 41 as the highest stored code the
    // result is 42.
    if (query == nullptr || !recipients::Statement(QStringLiteral(
                                 "select max(市町村ＣＤ) as max市町村ＣＤ from BASIC.市町村マスタ"))
                                 .open(*query))
        return -1;
    const int next = query->eof() ? 1 : static_cast<int>(query->field(0).asInteger()) + 1;
    query->close();
    return next;
}

bool TZBSityouson::LoadFromDB()
{
    // The code names the municipality to load: it survives the clearing of the record,
    // and the stored version is noted under it.
    TZXNumber code;
    // A copy is needed because Clear empties the field along with the rest of the record.
    code.Assign(SityousonCD);
    SetBreakLoad(false);
    Clear();
    SityousonCD->Assign(&code);
    // This has to come after the code is put back, since the guarded rows are found through it.
    if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !guard->Loaded())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::Statement master(QStringLiteral("select * from BASIC.市町村マスタ where 市町村ＣＤ = :Code"));
    if (!master.number(QStringLiteral("Code"), *SityousonCD).open(*query))
        return false;
    // A code without a master row is no failure: the fields stay cleared and the result is still
    // true, so a caller cannot take true as proof that the municipality exists.
    if (!query->eof()) {
        recipients::readText(*query, QStringLiteral("市町村名"), *SityousonName);
        recipients::readNumber(*query, QStringLiteral("保険者番号"), *HokensyaCD);
        recipients::readText(*query, QStringLiteral("法人減免端数処理区分"), *HoujinCD);
    }
    // The one query object serves both selects, so the first is closed before the second opens.
    query->close();
    recipients::Statement services(QStringLiteral("select * from BASIC.M市町村介護サービス where 市町村ＣＤ = :Code "
                                                  "order by サービス種類ＣＤ, サービス項目ＣＤ"));
    if (!services.number(QStringLiteral("Code"), *SityousonCD).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* service = zx::zx_cast<TZBSityousonSvc>(ServiceList->ZXAdd());
        recipients::readText(*query, QStringLiteral("サービス種類ＣＤ"), *service->ServiceSyuruiCD);
        recipients::readText(*query, QStringLiteral("サービス項目ＣＤ"), *service->ServiceKoumokuCD);
        readDayText(query->field(QStringLiteral("適用開始年月日")).asText(), *service->TekiyouYmd->FrDate());
        readDayText(query->field(QStringLiteral("適用終了年月日")).asText(), *service->TekiyouYmd->ToDate());
        recipients::readNumber(*query, QStringLiteral("単位数"), *service->Tanisu);
    }
    query->close();
    return true;
}

bool TZBSityouson::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The code is tested only after the base class has run, because a new record may have none
    // before saving starts. Without a code the service rows could not be tied to their
    // municipality.
    if (query == nullptr || SityousonCD->IsNull())
        return false;
    const bool saved = recipients::RowInsert(QStringLiteral("BASIC.市町村マスタ"))
                           .number(QStringLiteral("市町村ＣＤ"), *SityousonCD)
                           .text(QStringLiteral("市町村名"), SityousonName->Text())
                           .number(QStringLiteral("保険者番号"), *HokensyaCD)
                           .text(QStringLiteral("法人減免端数処理区分"), HoujinCD->Text())
                           .execute(*query);
    if (!saved)
        return false;
    // Services have no key of their own here; each row takes the municipality's code. The first
    // row that fails ends the save with false, and later services are not tried.
    for (int index = 0; index < ServiceList->Count(); ++index) {
        const auto* service = zx::zx_cast<TZBSityousonSvc>(ServiceList->Items(index));
        const bool done = recipients::RowInsert(QStringLiteral("BASIC.M市町村介護サービス"))
                              .number(QStringLiteral("市町村ＣＤ"), *SityousonCD)
                              .text(QStringLiteral("サービス種類ＣＤ"), service->ServiceSyuruiCD->Text())
                              .text(QStringLiteral("サービス項目ＣＤ"), service->ServiceKoumokuCD->Text())
                              .text(QStringLiteral("適用開始年月日"), dayText(*service->TekiyouYmd->FrDate()))
                              .text(QStringLiteral("適用終了年月日"), dayText(*service->TekiyouYmd->ToDate()))
                              .number(QStringLiteral("単位数"), *service->Tanisu)
                              .execute(*query);
        if (!done)
            return false;
    }
    return true;
}

bool TZBSityouson::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Both tables are cleared by the code alone, so all services of the municipality go, including
    // any not in ServiceList. If the first delete fails, the second is not run.
    for (const QString& table : {QStringLiteral("BASIC.市町村マスタ"), QStringLiteral("BASIC.M市町村介護サービス")}) {
        const bool done = recipients::Statement(QStringLiteral("delete from %1 where 市町村ＣＤ = :Code").arg(table))
                              .number(QStringLiteral("Code"), *SityousonCD)
                              .execute(*query);
        if (!done)
            return false;
    }
    return true;
}

int TZBSityouson::GetTanisu(const QString& AServiceSyuruiCD, const QString& AServiceKoumokuCD, TDateTime ADate) const
{
    // One service can be listed with several periods, and the date picks among them: with 300
    // units up to 31 March and 310 from 1 April, 10 April gives 310. Should periods overlap, the
    // first in list order wins.
    for (int index = 0; index < ServiceList->Count(); ++index) {
        const auto* service = zx::zx_cast<TZBSityousonSvc>(ServiceList->Items(index));
        if (service->ServiceSyuruiCD->Text() == AServiceSyuruiCD &&
            service->ServiceKoumokuCD->Text() == AServiceKoumokuCD && validOn(*service, ADate))
            return service->Tanisu->Number();
    }
    // -1 means that no service matches, which keeps it apart from a stored count of 0.
    return -1;
}

bool TZBSityouson::IsServiceSyurui(const QString& AServiceSyuruiCD, TDateTime ADate) const
{
    // The item code is left out on purpose of the question: one valid item of the kind is enough.
    for (int index = 0; index < ServiceList->Count(); ++index) {
        const auto* service = zx::zx_cast<TZBSityousonSvc>(ServiceList->Items(index));
        if (service->ServiceSyuruiCD->Text() == AServiceSyuruiCD && validOn(*service, ADate))
            return true;
    }
    return false;
}

TZBSityousonListView::TZBSityousonListView(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBSityousonListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The order is by insurer number, not by the municipality code that FindSityouson searches
    // for.
    if (query == nullptr ||
        !recipients::Statement(QStringLiteral("select * from BASIC.市町村マスタ order by 保険者番号")).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* item = zx::zx_cast<TZBSityouson>(SityousonList->ZXAdd());
        recipients::readNumber(*query, QStringLiteral("市町村ＣＤ"), *item->SityousonCD);
        recipients::readText(*query, QStringLiteral("市町村名"), *item->SityousonName);
        recipients::readNumber(*query, QStringLiteral("保険者番号"), *item->HokensyaCD);
        recipients::readText(*query, QStringLiteral("法人減免端数処理区分"), *item->HoujinCD);
    }
    query->close();
    return true;
}

TZBSityouson* TZBSityousonListView::FindSityouson(const QString& ACode) const
{
    for (int index = 0; index < SityousonList->Count(); ++index) {
        auto* item = zx::zx_cast<TZBSityouson>(SityousonList->Items(index));
        // The comparison is by text, so the code passed in must be written just as GetNumberText
        // writes it. With no match the result is null, which callers have to test.
        if (item->SityousonCD->GetNumberText() == ACode)
            return item;
    }
    return nullptr;
}
