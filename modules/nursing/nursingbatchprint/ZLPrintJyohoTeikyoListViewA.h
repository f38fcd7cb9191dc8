#pragma once

// The month's information-provision letters of an office, grouped by addressee (kind and
// name), each addressee with its letters. It only reads.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <memory>

// One letter: its open key names recipient, history number and month.
class TZLPrintTaisyoRiyosya : public TZXBasic {
    ZX_CLASS(TZLPrintTaisyoRiyosya)
public:
    explicit TZLPrintTaisyoRiyosya(TObject* AOwner = nullptr);

    TZXText* const JyohoTeikyoSakiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSakiName = MemberInsert(std::make_unique<TZXText>());
};

// One addressee with its count and letters.
class TZLPrintTeikyosaki : public TZXBasic {
    ZX_CLASS(TZLPrintTeikyosaki)
public:
    explicit TZLPrintTeikyosaki(TObject* AOwner = nullptr);

    TZLPrintTaisyoRiyosya* TaisyoRiyosya(int AIndex) const;

    // "1" municipality, "2" public-health-centre head, "3" school, "4" medical institution.
    TZXText* const JyohoTeikyoSakiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSakiName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const JyohoTeikyoCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const PrintTaisyoRiyosyaList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLPrintTaisyoRiyosya>()));
};

// The list. Its open key gives the month, the operation group and project and the service
// institution (of which the office code is used).
class TZLPrintJyohoTeikyoListView : public TZXBasic {
    ZX_CLASS(TZLPrintJyohoTeikyoListView)
public:
    explicit TZLPrintJyohoTeikyoListView(TObject* AOwner = nullptr);

    // The addressees of the month's letters in kind order, each with its letters in kana
    // order; false when a statement failed.
    bool LoadFromDB() override;

    TZLPrintTeikyosaki* Teikyosaki(int AIndex) const;

    TZXBoolean* const CIsSaisinOnly = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CJissekiKikanKbn = KeyInsert(std::make_unique<TZXText>());
    TZXNumber* const CJissekiSyokuinID = KeyInsert(std::make_unique<TZXNumber>());
    // When set: only this addressee kind; only addressee names beginning with this text.
    TZXText* const CJyohoTeikyosakiKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CJyohoTeikyosakiName = KeyInsert(std::make_unique<TZXText>());
    TZXList* const PrintTeikyosakiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLPrintTeikyosaki>()));

private:
    bool LoadAddressees(int AMonth);
    bool LoadLetters(int AMonth);
};
