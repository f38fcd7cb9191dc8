#pragma once

// The claim forms of a month (訪問看護療養費請求書): the stored statements of a claim
// view totalled per form kind, insurer, prefecture and month into lines that count
// statements, visit days and amounts per row code, and the separate public-expense
// forms (kind 9). Built in memory, never saved.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <QString>
#include <QStringList>

#include <memory>

class TZLIryoHokensyaListView;
class TZLIryoKouhiListView;
class TZLIryoKouhiM;
class TZLRyoyohiSeikyuKanri;
class TZLRyoyohiSeikyuKanriView;

// One line of a form.
class TZLRyoyohiSeikyusyoMeisai : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyusyoMeisai)
public:
    explicit TZLRyoyohiSeikyusyoMeisai(TObject* AOwner = nullptr);

    TZXAutoNumber* const MeisaiNum = MemberInsert(std::make_unique<TZXAutoNumber>());
    // 1 an insurance line (and every line of a form 9), 2 a public-expense line.
    TZXNumber* const HknKhiKbn = MemberInsert(std::make_unique<TZXNumber>());
    // The row code; on a form 9 the benefit ratio in tenths.
    TZXNumber* const Kubun = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const HobetuNo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyokumuRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KouhiFutanId = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KouhiHoubetu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KouhiName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const Kensu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Nissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kingaku1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Kingaku2 = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const K2KouhiFutanId = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const K2KouhiHoubetu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const K2KouhiName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const K2Kensu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const K2Nissu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const K2Kingaku1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const K2Kingaku2 = MemberInsert(std::make_unique<TZXNumber>());
};

// One claim form.
class TZLRyoyohiSeikyusyoYoshiki : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyusyoYoshiki)
public:
    explicit TZLRyoyohiSeikyusyoYoshiki(TObject* AOwner = nullptr);

    // The row code of a statement: part 1 its insurance line, part 2 a public-expense line.
    static int GetKubun(int APart, const TZLRyoyohiSeikyuKanri& AStatement);
    // Of the insurer number padded with zeros to eight digits: "HobetuNo" the 法別番号
    // group of its first two digits, "Todofuken" its prefecture digits.
    static QString GetHokensyaNoItem(const QString& AItem, const QString& AHokensyaNo);

    // Lines, first match in list order; none when none.
    // APart 1: row, 法別番号 group and occupational-reason key; APart 2: row and the
    // public expense's 法別番号 as text.
    TZLRyoyohiSeikyusyoMeisai* FindYoshikiMeisai(int APart, int AKubun, const QString& AHobetuNo,
                                                 const QString& ASyokumuRiyu) const;
    // The insurance line of the row.
    TZLRyoyohiSeikyusyoMeisai* FindHeiyoMeisai(int AKubun) const;
    // The row-20 public-expense line of both 法別番号.
    TZLRyoyohiSeikyusyoMeisai* FindKouhiHeiyoMeisai(const QString& AHoubetu1, const QString& AHoubetu2) const;
    // The form-9 line of the benefit ratio and 法別番号.
    TZLRyoyohiSeikyusyoMeisai* FindKyufuWariaiMeisai(int AKyufuWariai, const QString& AHobetuNo) const;

    // Counts the statement's public expense n (1 or 2) on its line of row part 2; the
    // payer when the public-expense master lacks it (its line then has no 法別番号).
    QStringList AddKouhiMeisai(int AN, const TZLRyoyohiSeikyuKanri& AStatement);
    // Counts both public expenses of a 公費 statement on one row-20 line; the payers the
    // master lacks.
    QStringList AddKouhiHeiyoMeisai(const TZLRyoyohiSeikyuKanri& AStatement);

    TZLRyoyohiSeikyusyoMeisai* Meisai(int AIndex) const;
    // The lines by 法別番号 of the first, then of the second public expense.
    void SortMeisai();

    TZXDate* const TaisyoNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const YoshikiNo = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const StationCd = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyosyoName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyosyoYubin = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyosyoAddr = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyosyoTel = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyosyaName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokensyaNo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokensyaTodofuken = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokensyaTodofukenName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokensyaName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HokenSyurui1 = MemberInsert(std::make_unique<TZXText>());
    TZXList* const RyoyohiSeikyusyoMeisaiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLRyoyohiSeikyusyoMeisai>()));
    TZXNumber* const HokensyaID = MemberInsert(std::make_unique<TZXNumber>());

private:
    TZLRyoyohiSeikyusyoMeisai* AddMeisai();
};

// The claim forms of one claim month.
class TZLRyoyohiSeikyusyo : public TZXBasic {
    ZX_CLASS(TZLRyoyohiSeikyusyo)
public:
    // Loads the insurer master it owns.
    explicit TZLRyoyohiSeikyusyo(TObject* AOwner = nullptr);
    ~TZLRyoyohiSeikyusyo() override;

    // Empties the form list.
    void Clear() override;

    // Appends the forms and lines of the view's statements, then orders the lines of
    // every form. A public expense the master lacks is told, naming its recipients.
    void MakeSeikyusyo(const TZLRyoyohiSeikyuKanriView& AView);
    // Appends the form-9 forms of the view's separately claimed public expenses.
    void MakeKouhiSeikyusyo(const TZLRyoyohiSeikyuKanriView& AView);
    // The statements of a list (entries TZLRyoyohiSeikyuKanri), as the two builders
    // take them from a view.
    void MakeSeikyusyo(const TZXList& AStatements);
    void MakeKouhiSeikyusyo(const TZXList& AStatements);

    // Mode 0 puts the forms of prefecture "40" first, mode 1 those of "43"; any other
    // mode leaves the order.
    void SortYoshiki(int AMode);
    // The first form of the kind and, for each criterion that is not empty, of the
    // prefecture and of the insurer number from its third character on; none when none.
    TZLRyoyohiSeikyusyoYoshiki* FindYoshiki(int AYoshikiNo, const QString& ATodofuken,
                                           const QString& AHokensyaNo) const;
    // The JIS X 0401 prefecture name of codes 1 to 47; empty for any other text.
    static QString GetTodofukenName(const QString& ACode);
    // The benefit ratio in tenths as text of a ratio class (5: the other ratio);
    // empty for an unknown class.
    static QString GetKyufuWariai(const TZXNumber& AKyufuWariaiKbn, const TZXNumber& AHokaKyufuWariai);

    TZLRyoyohiSeikyusyoYoshiki* Yoshiki(int AIndex) const;
    // The warning of the recipients' public expenses the master lacks, a line each.
    static QString UnknownKohiText(const QStringList& ALines);

    TZXDate* const SeikyuNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const SeikyuDate = MemberInsert(std::make_unique<TZXDate>());
    TZXList* const RyoyohiSeikyusyoYoshikiList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLRyoyohiSeikyusyoYoshiki>()));
    TZXBoolean* const CSyahoOnly = MemberInsert(std::make_unique<TZXBoolean>());

private:
    // A new form of the statement with the office's texts.
    TZLRyoyohiSeikyusyoYoshiki* AddYoshiki(int AYoshikiNo, const TZLRyoyohiSeikyuKanri& AStatement);
    TZLRyoyohiSeikyusyoYoshiki* GetKouhiYoshiki(const TZLRyoyohiSeikyuKanri& AStatement, const TZLIryoKouhiM& AKouhi);
    void AddKouhiSeikyuMeisai(const TZLIryoKouhiM* AKouhi, const QString& AKyufuWariai, const TZXNumber& ANissu,
                              const TZXNumber& AKingaku1, const TZXNumber& AKingaku2,
                              TZLRyoyohiSeikyusyoYoshiki& AYoshiki);

    std::unique_ptr<TZLIryoHokensyaListView> FIryoHokensyaListView;
};
