#pragma once

// A small care-insurance master, filled by hand, for tests of the calculations: visit care
// (110), day service (300), short stay (320) and a time-increment service (130), with
// agencies, partial items and care services as a month view of June 2024.

#include "framework/business/MasterInfo.h"

namespace calctest {

rtl::TDateTime day(int year, int month, int dayOfMonth);

class MasterFixture {
public:
    MasterFixture();

    TMasterInfo& master() { return master_; }

    TSabisuKomoku& addKomoku(int sigenCD, int ketaNo, const QString& bubunCD);
    TKaigoService& addService(int sigenCD, const QString& code, int tanisu,
                              const QString& sikibetu = QStringLiteral("01"));
    TKikan& addKikan(int kikanCD, int sigenCD);
    // Rebuilds the month views for June 2024 (after any change to the full lists).
    void narrow();

private:
    TMasterInfo master_;
};

// A line of the given resource, kind and agency on the date, from start to end ("hh:mm").
std::unique_ptr<TTimeData> makeLine(int sigenCD, int syuruiCD, int kikanCD, rtl::TDateTime date,
                                    const QString& start, const QString& end,
                                    const QStringList& items = {});

// A certification of the given care level covering from..to of the month.
void addCard(TRiyosyaInfo& riyosya, int yokaigoKbnCD, rtl::TDateTime from, rtl::TDateTime to);

} // namespace calctest
