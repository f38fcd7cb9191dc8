/*
 * Builds in-memory master data for schedule tests, and fills a recipient and visits whose codes
 * fit that data. The ScheduleMaster constructor loads the lists of master_, partly through
 * addKomoku and addService, and then sets the target month. The free functions never touch
 * master_; they fill objects handed in by the caller and agree with the master only through
 * repeated literals such as 102, 300 and 1. A number changed on one side has to change on the
 * other.
 */
#include "plans/schedules/tests/ScheduleFixture.h"

#include "framework/core/ZXOpenKey.h"

#include <algorithm>

namespace schedtest {

rtl::TDateTime day(int year, int month, int dayOfMonth)
{
    return rtl::encodeDate(year, month, dayOfMonth);
}

ScheduleMaster::ScheduleMaster()
{
    const struct { int sigen; const char* kindText; const char* name; } sigens[] = {
        {300, "15", "通所介護"}, {2100, "A6", "日割月額サービス"},
    };
    for (const auto& s : sigens) {
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = s.sigen;
        sigen->TekiyoStart = day(2000, 4, 1);
        sigen->ServiceSyuruiCode = QString::fromLatin1(s.kindText);
        // The names are multi-byte text, so fromLatin1 would turn each byte into a character of
        // its own. The codes are plain ASCII and survive either conversion.
        sigen->SigenName = QString::fromUtf8(s.name);
        master_.SigenList.push_back(std::move(sigen));
    }

    const struct { int sigen; int kind; const char* name; const char* unit; } kinds[] = {
        {300, 10, "通所介護", "1"},
        {300, 50, "月額利用", "2"},
        {2100, 5, "日割月額", "1"},
    };
    for (const auto& k : kinds) {
        auto kind = std::make_unique<TSigenSyu>();
        kind->SigenCD = k.sigen;
        kind->SyuruiCD = k.kind;
        kind->TekiyoStart = day(2000, 4, 1);
        kind->SyuruiName = QString::fromUtf8(k.name);
        kind->SanteiTani = QString::fromLatin1(k.unit);
        kind->KaigoNaiyoSyubetu = QStringLiteral("1");
        kind->SystemKbn = QStringLiteral("1");
        master_.SigenSyuList.push_back(std::move(kind));
    }

    // Two rows result: 102 with resource 300 and office 1, and 2101 with resource 2100 and office
    // 2. The first triple is the one setOrganisation writes into a key.
    for (int kikanCD : {102, 2101}) {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = kikanCD;
        kikan->SigenCD = kikanCD == 102 ? 300 : 2100;
        kikan->JigyosyoCD = kikanCD == 102 ? 1 : 2;
        kikan->SisetuKbn = 1;
        kikan->SichosonCD = 1;
        master_.KikanList.push_back(std::move(kikan));
    }
    auto office = std::make_unique<TJigyosyo>();
    office->JigyosyoCD = 1;
    office->JigyosyoNo = QStringLiteral("1370100011");
    master_.JigyosyoList.push_back(std::move(office));

    // Digits: normal size, length, care level, 1; the additions by their items.
    addKomoku(1, QStringLiteral("1000")).SisetuKbn = 1;
    const struct { const char* code; int min; int max; } hours[] = {
        {"0100", 180, 240}, {"0200", 240, 300}, {"0300", 300, 360},
        {"0400", 360, 420}, {"0500", 420, 480}, {"0600", 480, 540},
    };
    // Bounds are in minutes and neighbours share them: 0500 runs from 420 to 480, that is 7 to 8
    // hours, and 480 is also where 0600 starts.
    for (const auto& hour : hours) {
        TSabisuKomoku& item = addKomoku(2, QString::fromLatin1(hour.code));
        item.JikanMin = hour.min;
        item.JikanMax = hour.max;
    }
    for (int level = 1; level <= 5; ++level)
        addKomoku(3, QStringLiteral("00%10").arg(level)).YokaigoKbn = level + 2;
    addKomoku(4, QStringLiteral("0001"));
    // Santei1 repeats the code of a calculation item added further down. Service 155301 ends in
    // 5301, this row maps 5301 to 20, and item 20 is the bathing addition; 6100 pairs with 30 and
    // 8001 with 50 in the same way.
    addKomoku(9, QStringLiteral("5301")).Santei1 = 20;
    addKomoku(9, QStringLiteral("6100")).Santei1 = 30;
    addKomoku(9, QStringLiteral("8001")).Santei1 = 50;

    addService(QStringLiteral("151521"), k7to8HoursLevel2, QStringLiteral("通所介護Ⅰ５２"));
    addService(QStringLiteral("151121"), k3to4HoursLevel2, QStringLiteral("通所介護Ⅰ１２"));
    addService(QStringLiteral("155301"), kBathing, QStringLiteral("通所介護入浴介助加算Ⅰ"));
    addService(QStringLiteral("156100"), kMonthly, QStringLiteral("通所介護月加算")).SanteiTani = QStringLiteral("03");
    // Resource 2100 has its whole item code in one row: 1111 equals the last four characters of
    // A61111.
    addKomoku(5, QStringLiteral("1111"), 2100);
    addService(QStringLiteral("A61111"), kProrated, QStringLiteral("日割月額"), 2100).Yobi18 = QStringLiteral("2");
    addService(QStringLiteral("158001"), kSameBuildingRate, QStringLiteral("通所介護同一建物減算"));

    // Calculation items of the organisation's resource.
    const struct { int code; const char* name; const char* syokai; } items[] = {
        {20, "入浴介助加算", "2"}, {30, "月加算", "1"}, {50, "同一建物減算", "1"},
    };
    for (const auto& i : items) {
        auto item = std::make_unique<TKasan>();
        item->SigenCD = 300;
        item->SyuruiCD = 10;
        item->JigyosyoCD = -1;
        item->SisetuKbn = -1;
        item->JininKbn = -1;
        item->TaiseiKbn = -1;
        item->Taisei = -1;
        item->SanteiKomokuCD = i.code;
        item->SanteiName = QString::fromUtf8(i.name);
        item->SyokaiCheck = QString::fromLatin1(i.syokai);
        item->TekiyoKaisi = day(2000, 4, 1);
        master_.KasanList.push_back(std::move(item));
    }
    // Runs once every list is filled, so the month is set with all rows present. Rows a test adds
    // later were not there during this call.
    narrow();
}

void ScheduleMaster::narrow(rtl::TDateTime date)
{
    master_.SetTaisyoMonth(date);
}

// The list owns the item through a unique_ptr, so the returned reference stays good when the list
// grows, as long as the row itself is kept. Callers use it to set the fields that differ from row
// to row.
TSabisuKomoku& ScheduleMaster::addKomoku(int ketaNo, const QString& bubunCD, int sigenCD)
{
    auto item = std::make_unique<TSabisuKomoku>();
    item->SigenCD = sigenCD;
    item->TekiyoKaisi = day(2000, 4, 1);
    item->KetaNo = ketaNo;
    item->BubunKomokuCD = bubunCD;
    master_.ServiceKomokuList.push_back(std::move(item));
    return *master_.ServiceKomokuList.back();
}

// Splits the code after two characters, so 151521 becomes kind 15 and item 1521, and keeps the
// list in ascending key order. Changing the resource or code through the returned reference would
// leave the row in the wrong place; other fields, such as SanteiTani, are free to change.
TKaigoService& ScheduleMaster::addService(const QString& code, int tanisu, const QString& name, int sigenCD)
{
    auto service = std::make_unique<TKaigoService>();
    service->SigenCD = sigenCD;
    service->ServiceSyuruiCD = code.left(2);
    service->ServiceKomokuCD = code.mid(2);
    service->TekiyoStart = day(2000, 4, 1);
    service->ServiceRyakusyo = name;
    service->Tanisu = tanisu;
    service->TanisuSikibetu = QStringLiteral("01");
    // Gives the list ten empty entries, so positions 0 to 9 exist.
    for (int i = 0; i < 10; ++i)
        service->TyuKagenList.add(QString());
    auto& list = master_.KaigoServiceList;
    const QString key = KaigoServiceKey(sigenCD, code);
    // Finds the first row with a greater key. A row with an equal key therefore goes after those
    // already there, and with no greater key, or an empty list, the new one goes to the end.
    auto at = std::find_if(list.begin(), list.end(), [&key](const auto& other) {
        return KaigoServiceKey(other->SigenCD, other->ServiceCode()) > key;
    });
    return **list.insert(at, std::move(service));
}

// The care level and limit are written to both the recipient and the card and must stay equal.
// Level 4 is what the constructor stores for its second care level, 2 + 2. The card spans the
// whole month, whichever day is passed, and a second call appends another card.
void fillRecipient(TRiyosyaInfo& riyosya, rtl::TDateTime month)
{
    riyosya.KyufuRitu = 90;
    riyosya.YokaigoKbnCD = 4;
    riyosya.HomonTusyoGendo = 19705;
    auto card = std::make_unique<TYokaigoInfo>();
    card->YokaigoKbnCD = 4;
    card->HomonTusyoGendo = 19705;
    card->KikanFrom = rtl::firstDayOfMonth(month);
    card->KikanTo = rtl::lastDayOfMonth(month);
    riyosya.YokaigoList.push_back(std::move(card));
}

void setOrganisation(TZXOpenKey& key)
{
    key.ZXKikanID()->SetKikanID(102);
    key.ZXKikanID()->SetSigenCD(300);
    key.ZXKikanID()->SetJigyosyoCD(1);
}

TCarecalcHknTimeJ* addVisit(TCarecalcHknTimeList& list, int dayOfMonth, const QString& from, const QString& to,
                            const QStringList& items)
{
    auto* entry = zx::zx_cast<TCarecalcHknTimeJ>(list.ZXAdd());
    setOrganisation(*entry->ZXOpenKey());
    entry->ZXTimePattern()->PatternKbn = 2;
    entry->ZXTimePattern()->BaseDate()->SetDate(june(dayOfMonth));
    entry->ZXTimeRange()->FrTime()->SetTime(from);
    entry->ZXTimeRange()->ToTime()->SetTime(to);
    entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    for (const QString& item : items)
        TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), item);
    // Comes last because organisation, date, times and selected items have to be in place first.
    // With no items the loop adds nothing and the calculation still runs; changes made later
    // through the returned pointer are not part of it.
    entry->CalcTensu();
    return entry;
}

} // namespace schedtest
