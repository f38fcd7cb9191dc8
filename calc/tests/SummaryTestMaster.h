/*
 * Builds a complete in-memory master on construction, so that a test can start from known prices
 * and units without a database. The records are tied together by plain codes: an agency names its
 * office and resource, and its staffing row selects the price with the same resource and staffing
 * code. The constructor fills the lists, sorts the services and sets the month last. Tests may
 * then alter the public master for their own case.
 */
#pragma once

// A small master of June 2024 for the summary tests: offices, agencies, unit prices and
// care services whose amounts the tests work out by hand.

#include "framework/business/MasterInfo.h"

#include <algorithm>
#include <memory>

namespace calctest {

inline rtl::TDateTime june(int day)
{
    return rtl::encodeDate(2024, 6, day);
}

// Offices, agencies and prices of the month:
//   agency 10: office 1370000001, visit care (110), unit price 1090 (10.90 yen), own office
//   agency 20: office 1370000002, visit care (110), unit price 1000 (10.00 yen), other office
//   agency 30: office 1370000003, short stay (320), unit price 1072 (10.72 yen)
//   agency 40: office 1370000001, care planning (600, category 3), unit price 1090
class SummaryMaster {
public:
    // The services are sorted once, after the last one is added; a service added later would have
    // to be put in its place by key. The month is set when all lists are complete.
    SummaryMaster()
    {
        master.YoboKbn = QStringLiteral("1");
        addOffice(1, "1370000001", "A office");
        addOffice(2, "1370000002", "B office");
        addOffice(3, "1370000003", "C office");
        addResource(110, "11", 1, "訪問介護");
        addResource(320, "21", 2, "短期入所生活介護");
        addResource(600, "43", 3, "居宅介護支援");
        addAgency(10, 1, 110, 1, "1");
        addAgency(20, 2, 110, 2, "2");
        addAgency(30, 3, 320, 3, "1");
        addAgency(40, 1, 600, 4, "1");
        addPrice(110, 1, 1090);
        addPrice(110, 2, 1000);
        addPrice(320, 3, 1072);
        addPrice(600, 4, 1090);
        addService(110, "111111", 400);
        addService(110, "112222", 400);
        addService(110, "113333", 300);
        addService(320, "211111", 800);
        addService(600, "431111", 1000);
        // The returned reference allows one field to be changed after the defaults are filled in;
        // here the short name replaces the code.
        addService(110, "116100", 24).ServiceRyakusyo =
            QStringLiteral("訪問介護サービス提供体制加算");
        addService(110, "114444", 1200).SanteiTani = QStringLiteral("03");  // per month
        // Services are added in no particular order, so 116100 and 114444 of resource 110 come
        // after those of 320 and 600. Sorting by resource and then code moves them up behind
        // 113333, as 114444 and 116100.
        std::sort(master.KaigoServiceList.begin(), master.KaigoServiceList.end(),
                  [](const auto& a, const auto& b) {
                      return KaigoServiceKey(a->SigenCD, a->ServiceCode())
                             < KaigoServiceKey(b->SigenCD, b->ServiceCode());
                  });
        master.SetTaisyoMonth(june(1));
    }

    TMasterInfo master;

private:
    void addOffice(int code, const char* number, const char* name)
    {
        auto office = std::make_unique<TJigyosyo>();
        office->JigyosyoCD = code;
        office->JigyosyoNo = QString::fromLatin1(number);
        office->JigyosyoName = QString::fromLatin1(name);
        master.JigyosyoList.push_back(std::move(office));
    }
    void addResource(int sigenCD, const char* type, int category, const char* name)
    {
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = sigenCD;
        sigen->TekiyoStart = rtl::encodeDate(2000, 4, 1);
        sigen->ServiceSyuruiCode = QString::fromLatin1(type);
        sigen->ServiceKbnCD = category;
        sigen->SigenName = QString::fromUtf8(name);
        master.SigenList.push_back(std::move(sigen));
    }
    // The office must be the code of an added office. The staffing row's category 1 and code
    // taisei have to match an addPrice call for the same resource: agency 20 has resource 110 and
    // code 2, which leads to 1000.
    void addAgency(int kikanCD, int office, int sigenCD, int taisei, const char* taji)
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = kikanCD;
        kikan->JigyosyoCD = office;
        kikan->SigenCD = sigenCD;
        kikan->JigyosyoName = QStringLiteral("agency %1").arg(kikanCD);
        kikan->TajiKbn = QString::fromLatin1(taji);
        auto row = std::make_unique<TTaiseiData>();
        row->KikanCD = kikanCD;
        row->TaiseiKbnCD = 1;
        row->TaiseiCD = taisei;
        kikan->TaiseiList.push_back(std::move(row));
        master.KikanList.push_back(std::move(kikan));
    }
    // The price is stored as a fraction over 1000, so 1090 reads back as 1090 hundredths.
    void addPrice(int sigenCD, int taisei, int hundredths)
    {
        auto price = std::make_unique<TSigenTanka>();
        price->SigenCD = sigenCD;
        price->TaiseiKbnCD = 1;
        price->TaiseiCD = taisei;
        // For example 1090 / 1000 is a factor of 1.09, which on a base of 10 yen gives the 10.90
        // yen listed for agency 10.
        price->Bunsi = hundredths;
        price->Bunbo = 1000;
        master.SigenTankaList.push_back(std::move(price));
    }
    TKaigoService& addService(int sigenCD, const char* code, int units)
    {
        auto service = std::make_unique<TKaigoService>();
        service->SigenCD = sigenCD;
        // The first two characters are the service type and the rest the item, so "211111" becomes
        // "21" and "1111". The type should equal the one given to the resource in addResource, as
        // "21" does for 320.
        service->ServiceSyuruiCD = QString::fromLatin1(code).left(2);
        service->ServiceKomokuCD = QString::fromLatin1(code).mid(2);
        service->TekiyoStart = rtl::encodeDate(2000, 4, 1);
        service->Tanisu = units;
        service->ServiceRyakusyo = QString::fromLatin1(code);
        master.KaigoServiceList.push_back(std::move(service));
        return *master.KaigoServiceList.back();
    }
};

} // namespace calctest
