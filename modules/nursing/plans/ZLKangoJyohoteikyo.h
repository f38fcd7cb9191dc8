#pragma once

// The information-provision letter: what a nursing station tells a municipality, a public
// health centre, a school or a medical institution about a recipient in a month. One row
// of KANGO.訪問看護情報提供書 per letter, numbered per recipient; a save deletes the
// letter's row and inserts it again inside the caller's transaction.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

#include <memory>

class TZLKangoJyohoteikyo : public TZXBasic {
    ZX_CLASS(TZLKangoJyohoteikyo)
public:
    explicit TZLKangoJyohoteikyo(TObject* AOwner = nullptr);

    // The letter of the key's recipient and history number with the names of its
    // recipient and author; the addressee kind "1" when stored empty. A missing row is
    // no failure: everything stays cleared.
    bool LoadFromDB() override;
    // Takes a new history number when it has none, deletes the letter's row and inserts
    // it; false when a statement failed (the caller rolls back).
    bool SaveToDB() override;
    bool DeleteDB() override;

    // "1" municipality, "2" public health centre, "3" school, "4" medical institution.
    TZXText* const JyohoTeikyoSakiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JyohoTeikyoSakiName = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXSyokuinID* const SakuseisyaCD = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXNumber* const NinteiNo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const Syokugyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syusyobyo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IryouKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const JirituKbnIdo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JirituKbnHaisetu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JirituKbnKigae = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JirituKbnSyokuji = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JirituKbnNyuyoku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JirituKbnSeiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikatuRizum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FukuyakuJyokyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaijinKankei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ByojyoSyogai = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HoumonNissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const HoumonKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KangoNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HituyoFukusiService = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SonotaTokki = MemberInsert(std::make_unique<TZXText>());
    // The layout version of the letter.
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KazokuInfo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Kazoku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const IryoCareRyuiJiko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyobyoKeika = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KioReki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SonotaRiyoService = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KangoMondai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const NyuinNyusyoIryoKikan = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const UnyoGroupID = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const UnyoProjectID = KeyInsert(std::make_unique<TZXNumber>());
};

// A recipient's letters, newest month first: of the key's month when set, within the
// month range, and (with group and project set) those without a project and those of
// this project. Entries are complete letters.
class TZLKangoJyohoteikyoListView : public TZXBasic {
    ZX_CLASS(TZLKangoJyohoteikyoListView)
public:
    explicit TZLKangoJyohoteikyoListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;

    TZLKangoJyohoteikyo* Jyohoteikyo(int AIndex) const;
    // The first letter of the list with that history number, or none.
    TZLKangoJyohoteikyo* FindByRirekiNO(int ARirekiNO) const;

    TZXDateRange* const CTaisyoTukiRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXList* const KangoJyohoteikyoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoJyohoteikyo>()));
};

// The recipient's highest letter number plus one (1 for the first letter); 0 when the
// lookup failed.
int fGetNewJyohoteikyoRirekiNO(TZLKangoJyohoteikyo& ALetter);

// Loads the recipient's latest letter of AMonth (yyyymm) or before, of no project or of
// the key's project, with a history number of at most ALimit when ALimit > 0. Without
// such a letter the history number is null and the letter loads empty.
bool fLoadLatestJyohoteikyo(TZLKangoJyohoteikyo& ALetter, int AMonth, int ALimit);
// Loads the recipient's latest letter of that operation group and project.
bool fLoadLatestJyohoteikyoByProject(TZLKangoJyohoteikyo& ALetter, int AGroup, int AProject);

// Sets NinteiNo to the latest care-need certification whose validity overlaps the letter
// month; null when there is none. False when the lookup failed.
bool pSetJyohoteikyoNinteiNo(TZLKangoJyohoteikyo& ALetter);
