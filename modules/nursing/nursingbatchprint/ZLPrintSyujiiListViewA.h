#pragma once

// The month's nursing plans and the previous month's nursing reports of an office,
// grouped by the physician they are addressed to (institution, department, physician),
// each physician with the documents that go to him. It only reads.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <memory>

// One document of a physician: its open key names recipient, history number and month.
class TZLPrintRiyosya : public TZXBasic {
    ZX_CLASS(TZLPrintRiyosya)
public:
    explicit TZLPrintRiyosya(TObject* AOwner = nullptr);

    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    // "1" plan, "2" report.
    TZXText* const DataKbn = MemberInsert(std::make_unique<TZXText>());
};

// One physician with his counts and documents.
class TZLPrintSyujii : public TZXBasic {
    ZX_CLASS(TZLPrintSyujii)
public:
    explicit TZLPrintSyujii(TObject* AOwner = nullptr);

    TZLPrintRiyosya* Riyosya(int AIndex) const;
    // True when the codes are those of this physician (a null code matches a null).
    bool SameCodes(const TZXNumber& AIryouKikanCD, const TZXNumber& ASinryoKamokuCD, const TZXNumber& ASyujiiCD) const;

    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryouKikanName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SinryoKamoku = MemberInsert(std::make_unique<TZXText>());
    TZXPersonName* const SyujiiName = MemberInsert(std::make_unique<TZXPersonName>());
    TZXNumber* const IryouKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KeikakuCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HokokuCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const PrintRiyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLPrintRiyosya>()));
};

// The list. Its open key gives the month, the operation group and project and the service
// institution (of which the office code is used).
class TZLPrintSyujiiListView : public TZXBasic {
    ZX_CLASS(TZLPrintSyujiiListView)
public:
    explicit TZLPrintSyujiiListView(TObject* AOwner = nullptr);

    // The physicians of the month's plans and the previous month's reports in code order
    // (missing codes last), each with his documents in kana order; false when a
    // statement failed.
    bool LoadFromDB() override;

    TZLPrintSyujii* Syujii(int AIndex) const;

    // Only the latest history of each recipient's document of the month.
    TZXBoolean* const CIsSaisinOnly = KeyInsert(std::make_unique<TZXBoolean>());
    // Months of visits to look back; empty: no condition on visits.
    TZXText* const CJissekiKikanKbn = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CJissekiSyokuinID = KeyInsert(std::make_unique<TZXNumber>());
    // The screen's output choice; the load lists both kinds regardless.
    TZXText* const CSyuturyokuNaiyo = KeyInsert(std::make_unique<TZXText>());
    TZXList* const PrintSyujiiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLPrintSyujii>()));

private:
    bool LoadCounts(int AMonth, const QString& ADataKbn);
    bool LoadDocuments(int AMonth, const QString& ADataKbn);
    TZLPrintSyujii* Find(const TZXNumber& AIryouKikanCD, const TZXNumber& ASinryoKamokuCD, const TZXNumber& ASyujiiCD) const;
};
