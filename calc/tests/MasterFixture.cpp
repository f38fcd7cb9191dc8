/*
 * Fills a TMasterInfo in memory and builds the service lines and care cards that are used
 * alongside it. The constructor loads the full lists through the add helpers and ends with
 * narrow(), which selects the month, so entries added later stay out of the month views until
 * narrow() runs again. The public helpers set the common fields and return a reference to the
 * stored object, through which the caller fills in what is special about that entry. makeLine and
 * addCard do not touch the master; their codes have to match entries in it.
 */
#include "calc/tests/MasterFixture.h"

#include <algorithm>

namespace calctest {

rtl::TDateTime day(int year, int month, int dayOfMonth)
{
    return rtl::encodeDate(year, month, dayOfMonth);
}

namespace {

void addSigen(TMasterInfo& master, int sigenCD, const QString& kindText)
{
    auto sigen = std::make_unique<TSigen>();
    sigen->SigenCD = sigenCD;
    sigen->TekiyoStart = day(2021, 4, 1);
    sigen->ServiceSyuruiCode = kindText;
    master.SigenList.push_back(std::move(sigen));
}

void addKind(TMasterInfo& master, int sigenCD, int syuruiCD, const QString& name,
             const QString& systemKbn = QStringLiteral("1"))
{
    auto kind = std::make_unique<TSigenSyu>();
    kind->SigenCD = sigenCD;
    kind->SyuruiCD = syuruiCD;
    kind->TekiyoStart = day(2021, 4, 1);
    kind->SyuruiName = name;
    kind->SystemKbn = systemKbn;
    master.SigenSyuList.push_back(std::move(kind));
}

} // namespace

MasterFixture::MasterFixture()
{
    // The text is the two-digit prefix of the service codes registered for the same resource
    // below: 110 has "11", as in 111311, and 320 has "21", as in 212221.
    addSigen(master_, 110, QStringLiteral("11"));
    addSigen(master_, 130, QStringLiteral("13"));
    addSigen(master_, 300, QStringLiteral("15"));
    addSigen(master_, 320, QStringLiteral("21"));
    addKind(master_, 110, 10, QStringLiteral("身体介護"));
    addKind(master_, 110, 20, QStringLiteral("生活援助"));
    addKind(master_, 110, 90, QStringLiteral("記録のみ"), QStringLiteral("9"));
    addKind(master_, 130, 10, QStringLiteral("訪問入浴"));
    addKind(master_, 300, 10, QStringLiteral("通所介護"));
    addKind(master_, 320, 10, QStringLiteral("従来型個室"));
    addKind(master_, 320, 20, QStringLiteral("多床室"));

    addKikan(101, 110);
    addKikan(301, 110).WaribikiRitu = 9500;
    addKikan(102, 300).SisetuKbn = 1;
    addKikan(202, 320).SisetuKbn = 2;
    addKikan(131, 130);

    // Visit care: 身体介護 and 生活援助 by length, time band, and the first-visit add-on.
    addKomoku(110, 1, QStringLiteral("1000")).SyuruiCD1 = 10;
    addKomoku(110, 1, QStringLiteral("2000")).SyuruiCD1 = 20;
    // Lengths in minutes. Within a kind, each max is the next row's min, so the ranges join
    // without a gap. The last row has min 45 and max 0, so that 0 cannot be an ordinary upper
    // limit.
    const struct { int kind; const char* code; int min; int max; } lengths[] = {
        {10, "0000", 0, 20}, {10, "0100", 20, 30}, {10, "0200", 30, 60}, {10, "0300", 60, 90},
        {10, "0400", 90, 120}, {20, "0200", 20, 45}, {20, "0300", 45, 0},
    };
    for (const auto& length : lengths) {
        TSabisuKomoku& item = addKomoku(110, 2, QString::fromLatin1(length.code));
        item.SyuruiCD1 = length.kind;
        item.JikanMin = length.min;
        item.JikanMax = length.max;
    }
    // Band limits are clock times written as hhmm numbers, 800 being 08:00. The three bands
    // together cover the whole day.
    TSabisuKomoku& daytime = addKomoku(110, 3, QStringLiteral("0010"));
    daytime.JikantaiKaisi = 800;
    daytime.JikantaiSyuryo = 1800;
    TSabisuKomoku& evening = addKomoku(110, 3, QStringLiteral("0020"));
    evening.JikantaiKaisi = 600;
    evening.JikantaiSyuryo = 800;
    // The evening code applies on both sides of daytime, 06:00 to 08:00 and 18:00 to 22:00, hence
    // the second pair of limits.
    evening.JikantaiKaisi2 = 1800;
    evening.JikantaiSyuryo2 = 2200;
    TSabisuKomoku& night = addKomoku(110, 3, QStringLiteral("0030"));
    // The start is greater than the end because this band runs past midnight, from 22:00 to 06:00.
    night.JikantaiKaisi = 2200;
    night.JikantaiSyuryo = 600;
    addKomoku(110, 4, QStringLiteral("0001"));
    TSabisuKomoku& first = addKomoku(110, 9, QStringLiteral("4001"));
    first.Santei1 = 10;
    first.GendoFlag = 1;

    // Bathing visit: one separate code priced by 30-minute increments above 30 minutes.
    addKomoku(130, 5, QStringLiteral("1111")).GendoFlag = 1;

    // Day service: normal size, length, care level, bathing add-on.
    addKomoku(300, 1, QStringLiteral("1000")).SisetuKbn = 1;
    const struct { const char* code; int min; int max; } hours[] = {
        {"0100", 180, 240}, {"0200", 240, 300}, {"0300", 300, 360},
        {"0400", 360, 420}, {"0500", 420, 480}, {"0600", 480, 540},
    };
    for (const auto& hour : hours) {
        TSabisuKomoku& item = addKomoku(300, 2, QString::fromLatin1(hour.code));
        item.JikanMin = hour.min;
        item.JikanMax = hour.max;
    }
    for (int level = 1; level <= 5; ++level)
        addKomoku(300, 3, QStringLiteral("00%10").arg(level)).YokaigoKbn = level + 2;
    addKomoku(300, 4, QStringLiteral("0001"));
    addKomoku(300, 9, QStringLiteral("5301")).Santei1 = 20;

    // Short stay attached to a facility: room by kind, care level, transport add-on.
    addKomoku(320, 1, QStringLiteral("2000")).SisetuKbn = 2;
    addKomoku(320, 2, QStringLiteral("0100")).SyuruiCD1 = 10;
    addKomoku(320, 2, QStringLiteral("0200")).SyuruiCD1 = 20;
    for (int level = 1; level <= 5; ++level)
        addKomoku(320, 3, QStringLiteral("00%10").arg(level)).YokaigoKbn = level + 2;
    addKomoku(320, 4, QStringLiteral("0001"));
    addKomoku(320, 9, QStringLiteral("9200")).Santei1 = 30;

    // Care services of 2024-04 on.
    addService(110, QStringLiteral("111311"), 567);
    // Visit codes are the prefix plus the digit-wise sum of one partial code per position. For
    // 111231 that is 1000 (kind 10) + 0200 (30 to 60 minutes) + 0030 (night) + 0001 = 1231. A new
    // visit service needs partial items that add up to its last four digits.
    addService(110, QStringLiteral("111231"), 581);
    addService(110, QStringLiteral("111221"), 484);
    addService(110, QStringLiteral("111211"), 387);
    addService(110, QStringLiteral("112311"), 220);
    addService(110, QStringLiteral("114001"), 200);
    TKaigoService& bath = addService(130, QStringLiteral("131111"), 400, QStringLiteral("04"));
    bath.KizamiKagen = 30;
    bath.KizamiHaba = 30;
    bath.KizamiTanisu = QStringLiteral("100");
    addService(300, QStringLiteral("151521"), 777);
    addService(300, QStringLiteral("151421"), 689);
    addService(300, QStringLiteral("155301"), 40);
    addService(320, QStringLiteral("212221"), 672);
    addService(320, QStringLiteral("212231"), 745);
    addService(320, QStringLiteral("219200"), 184);
    narrow();
}

TSabisuKomoku& MasterFixture::addKomoku(int sigenCD, int ketaNo, const QString& bubunCD)
{
    auto item = std::make_unique<TSabisuKomoku>();
    item->SigenCD = sigenCD;
    item->TekiyoKaisi = day(2021, 4, 1);
    item->KetaNo = ketaNo;
    item->BubunKomokuCD = bubunCD;
    // The month list is ordered by resource; items of one resource keep their order.
    auto& list = master_.ServiceKomokuList;
    // Stops at the first item of a higher resource, so a new item for 110 lands behind the
    // existing 110 items and before those of 130. With no higher resource it goes to the end.
    auto at = std::find_if(list.begin(), list.end(),
                           [sigenCD](const auto& other) { return other->SigenCD > sigenCD; });
    // The list holds owning pointers, so one dereference is for the iterator and one for the
    // pointer. Later inserts move the pointers but not the items, which keeps this reference valid
    // while the item stays in the list.
    return **list.insert(at, std::move(item));
}

TKaigoService& MasterFixture::addService(int sigenCD, const QString& code, int tanisu,
                                         const QString& sikibetu)
{
    auto service = std::make_unique<TKaigoService>();
    service->SigenCD = sigenCD;
    // The code is split after two characters: "111311" becomes "11" and "1311".
    service->ServiceSyuruiCD = code.left(2);
    service->ServiceKomokuCD = code.mid(2);
    service->TekiyoStart = day(2024, 4, 1);
    service->ServiceRyakusyo = QStringLiteral("サービス") + code;
    service->Tanisu = tanisu;
    service->TanisuSikibetu = sikibetu;
    // Ten empty entries let code read indexes 0 to 9 even though no reduction is set.
    for (int i = 0; i < 10; ++i)
        service->TyuKagenList.add(QString());
    auto& list = master_.KaigoServiceList;
    const QString key = KaigoServiceKey(sigenCD, code);
    // Keeps the list in key order whatever the order of the calls; the constructor itself adds
    // 111311 before 111211. A service with an equal key goes after the one already there.
    auto at = std::find_if(list.begin(), list.end(), [&key](const auto& other) {
        return KaigoServiceKey(other->SigenCD, other->ServiceCode()) > key;
    });
    return **list.insert(at, std::move(service));
}

TKikan& MasterFixture::addKikan(int kikanCD, int sigenCD)
{
    auto kikan = std::make_unique<TKikan>();
    kikan->KikanCD = kikanCD;
    kikan->SigenCD = sigenCD;
    // Integer division makes the hundreds the office number: 101, 102 and 131 share office 1,
    // while 202 belongs to 2 and 301 to 3.
    kikan->JigyosyoCD = kikanCD / 100;
    kikan->SichosonCD = 1;
    master_.KikanList.push_back(std::move(kikan));
    return *master_.KikanList.back();
}

void MasterFixture::narrow()
{
    // June 2024 lies after both start dates used here, April 2021 for the master entries and April
    // 2024 for the care services.
    master_.SetTaisyoMonth(day(2024, 6, 1));
}

std::unique_ptr<TTimeData> makeLine(int sigenCD, int syuruiCD, int kikanCD, rtl::TDateTime date,
                                    const QString& start, const QString& end,
                                    const QStringList& items)
{
    auto line = std::make_unique<TTimeData>();
    line->SigenCD = sigenCD;
    line->SyuruiCD = syuruiCD;
    line->KikanCD = kikanCD;
    line->Date = date;
    // The times are cut by position, skipping the colon at index 2, so hours need their leading
    // zero: "09:00" gives "09" and "00", but "9:00" would give "9:" and "0".
    line->StartHour = start.left(2);
    line->StartMin = start.mid(3, 2);
    line->EndHour = end.left(2);
    line->EndMin = end.mid(3, 2);
    for (const QString& item : items)
        line->SanteiKomokuList.add(item);
    // SyukeiTaisyo is not set here; a test that sends the line through the monthly calculation
    // sets it, as the export test does with 1.
    return line;
}

void addCard(TRiyosyaInfo& riyosya, int yokaigoKbnCD, rtl::TDateTime from, rtl::TDateTime to)
{
    // Cards are appended in call order with their dates as given, so a change of care level within
    // the month takes two calls with adjoining periods.
    auto card = std::make_unique<TYokaigoInfo>();
    card->YokaigoKbnCD = yokaigoKbnCD;
    card->KikanFrom = from;
    card->KikanTo = to;
    riyosya.YokaigoList.push_back(std::move(card));
}

} // namespace calctest
