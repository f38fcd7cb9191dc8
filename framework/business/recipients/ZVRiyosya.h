/*
 * Declares the classes that carry one care recipient between the screens and the database, and
 * lists the plain master columns once so that fields and accessors come from the same entries.
 * TZVRiyosya is the root: it holds its own columns, a photo, a family diagram and four lists whose
 * items are the smaller classes declared before it. Its master row and its child rows are handled
 * by separate private steps, while the family, disease and account classes each move one row
 * through a TZXSQL that the caller passes in. Accessors return pointers to the field objects, so
 * callers change a record in place.
 */
#pragma once

// The full record of one care recipient: the row of BASIC.要介護者マスタ with every
// column the face-sheet and document screens show, the photo, family members,
// diseases, disability handbooks, bank accounts and family diagram. One object loads,
// saves and deletes all of it; a save deletes and rewrites every row of the recipient
// inside the caller's transaction, so a failure at any statement leaves the caller
// to roll back to the rows as they were.
//
// The recipient list view fills only a few of these fields and the V_ members, which
// this record never persists.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXUpdateInfo.h"

#include <QString>

#include <memory>
#include <optional>

// Forward declarations are enough here because TZXSQL is only passed by reference and
// TZVKazokuKousei is only held and returned through a pointer. Code that calls into either class
// needs the header that defines it.
class TZXSQL;
class TZVKazokuKousei;

// Plain master columns: field name and column of BASIC.要介護者マスタ.
#define TZV_RIYOSYA_TEXT_COLUMNS(X)                                                                                    \
    X(JiritudoSyougai, "自立度障害")                                                                                   \
    X(JiritudoNinchi, "自立度認知")                                                                                    \
    X(TikiCD, "地域ＣＤ")                                                                                              \
    X(EiyoManagementKasan, "栄養マネジ加算有無")                                                                       \
    X(TokubetusyokuKasan, "特別食加算")                                                                                \
    X(KeikoIkoKasan, "経口移行加算有無")                                                                               \
    X(KeikoIjiKasan, "経口維持加算")                                                                                   \
    X(KokuIjiKasan, "口腔機能維持管理加算")                                                                            \
    X(KokuIjiTaiseiKasan, "口腔機能維持体制加算")                                                                      \
    X(NintiSenmonKasan, "認知症専門ケア加算")                                                                          \
    X(KyuSotiTaisyo, "旧措置対象")                                                                                     \
    X(KobetuKinoKunren, "福祉施設個別機能訓練")                                                                        \
    X(ZaitakuNyusyoKasan, "在宅入所相互利用加算")                                                                      \
    X(RihaMgntKasan, "リハマネジメント加算")                                                                           \
    X(TankiSyutyuRihaKasan, "短期集中リハ実施加算")                                                                    \
    X(SyusyoByoMei, "主傷病名")                                                                                        \
    X(TokuteiJyudo, "特定診療重度")                                                                                    \
    X(TokubetuJyudo, "特別診療重度")                                                                                   \
    X(HomonRihaTekiyo, "訪個別リハ摘要")                                                                               \
    X(TusyoRihaTekiyo, "通個別リハ摘要")                                                                               \
    X(NintiSenmonKasanGH, "認知症専門加算GH")                                                                          \
    X(CyusankanF, "中山間地域提供加算F")                                                                               \
    X(IryoKikanRenkei, "医療機関連携加算有無")                                                                         \
    X(DokkyoKasan43, "独居高齢者加算")                                                                                 \
    X(NintiKasan43, "認知症加算")                                                                                      \
    X(Cyusankan43, "中山間地域提供加算")                                                                               \
    X(HokenryoDankai, "保険料段階")                                                                                    \
    X(SeisinKasan, "精神科医療養指導加算")                                                                             \
    X(TusyoRihaJyudoRyoyoTekiyo, "通リ重度療養管理摘要")                                                               \
    X(TankiJyudoRyoyoTekiyo, "短老重度療養管理摘要")                                                                   \
    X(TankiTasyoRiyu, "短期多床理由")                                                                                  \
    X(SisetuTasyoRiyu, "施設多床理由")                                                                                 \
    X(KyojyuKankyoKbn, "居住環境区分")                                                                                 \
    X(TankiIryoRenkei, "短生医療連携強化")                                                                             \
    X(RyoyoKyoka, "療養機能強化型摘要")                                                                                \
    X(RyoyoKyokaDPC, "療養機能強化型DCP")                                                                              \
    X(RiyosyaJyotaiCode, "利用者状態等コード")                                                                         \
    X(RiyosyaDPCCode, "DPCコード")                                                                                     \
    X(MitoriSiboBasyo, "看取り加算死亡場所")                                                                           \
    X(MitoriSiboTime, "看取り加算死亡時間")                                                                            \
    X(Biko, "備考")                                                                                                    \
    X(Memo, "メモ")                                                                                                    \
    X(Longitude, "経度")                                                                                               \
    X(Latitude, "緯度")                                                                                                \
    X(SeimeiHokenNum, "生命保険番号")                                                                                  \
    X(RojinTecyoNum, "老人手帳番号")                                                                                   \
    X(SinsyoTecyoNum, "身障手帳番号")                                                                                  \
    X(HokenSyuruiCD, "保険種類ＣＤ")                                                                                   \
    X(IryoHokensyaKigoNum, "医療保険者記号番号")                                                                       \
    X(HibakusyaTecyoNum, "被爆者手帳番号")                                                                             \
    X(KaihoTaisyoKbn, "介保対象区分")                                                                                  \
    X(TokkiJiko, "特記事項")                                                                                           \
    X(Syokugyo, "職業")                                                                                                \
    X(HaigusyaKbn, "配偶者区分")                                                                                       \
    X(Seikei, "生計")                                                                                                  \
    X(AssessmentHosikiCD, "アセスメント方式ＣＤ")                                                                      \
    X(HikiotosiGinkoCD, "引落銀行ＣＤ")                                                                                \
    X(HikiotosiSitenCD, "引落支店ＣＤ")                                                                                \
    X(HikiotosiKozaNum, "口座番号")                                                                                    \
    X(YokinsyaName, "預金者名")                                                                                        \
    X(HikiotosiKokyakuNum, "顧客番号")                                                                                 \
    X(AssesHosikiCDHozon, "アセス方式ＣＤ保存")                                                                        \
    X(YucyoTucyoKigo, "郵貯通帳記号")                                                                                  \
    X(YucyoKozaBango, "郵貯口座番号")                                                                                  \
    X(YucyoKozaMeigi, "郵貯口座名義人")                                                                                \
    X(IdoSyudan, "移動手段")                                                                                           \
    X(SeiriNum, "整理番号")                                                                                            \
    X(KaigoYoboKbn, "介護予防区分")                                                                                    \
    X(HosokuComment, "補足コメント")

// The list an entry stands in decides the type of its field and accessor: TZXNumber here, TZXText
// above. Codes occur in both, 措置機関ＣＤ as a number and 地域ＣＤ as text, so a column's name does not
// tell its type. The literals must keep their exact spelling, including the mix of full-width and
// half-width letters (地域ＣＤ, DPCコード) and the letter order of 療養機能強化型DCP, which differs from its
// field RyoyoKyokaDPC; a spelling evened out here would name another column.
#define TZV_RIYOSYA_NUMBER_COLUMNS(X)                                                                                  \
    X(SougeiIdoSyudanID, "送迎時移動手段")                                                                             \
    X(KyuSotiKyufuRitu, "旧措置給付率")                                                                                \
    X(HyojunFutan, "標準負担額")                                                                                       \
    X(SiharaiHoho, "支払方法")                                                                                         \
    X(RojinHokenSicyosonNum, "老人保健市町村番号")                                                                     \
    X(RojinHokenJyukyusyaNum, "老人保健受給者番号")                                                                    \
    X(SotiKikanCD, "措置機関ＣＤ")                                                                                     \
    X(JikoFutanJyogen, "自己負担上限額")                                                                               \
    X(HikiotosiYokinSyumoku, "預金種目")                                                                               \
    X(SinkiCode, "新規コード")

// 看取り加算死亡時間 is not here but in the text list, so the date of MitoriSiboDate is a TZXDate while the
// time in MitoriSiboTime is a TZXText. In all these lists, each line but the last needs its
// trailing backslash, and a // comment placed inside a list would swallow the entries after it.
#define TZV_RIYOSYA_DATE_COLUMNS(X)                                                                                    \
    X(MitoriKaisiDate, "看取り加算算定開始日")                                                                         \
    X(MitoriSiboDate, "看取り加算死亡日")

// Members the recipient list view fills; never persisted.
#define TZV_RIYOSYA_VIEW_TEXTS(X)                                                                                      \
    X(V_RoomName) X(V_RiyoKbnName) X(V_RiyoKbnRyakuName) X(V_CMSyuruiCD) X(V_CMKikanName) X(V_CMTantoNum)             \
        X(V_CMTantoName) X(V_CMKikanCD) X(V_StateInKijunDate) X(V_StateName) X(V_RoomGroupName) X(V_CMItakuSakiUmu)   \
            X(V_CMItakuSakiKikanName) X(V_CMItakuSakiTantoNum) X(V_CMItakuSakiTantoName)

// View entries pass one argument because no column stands behind them. A macro written for the
// column lists takes two, so it does not fit these lists, which helps keep view members out of
// code generated per column. V_StateInKijunDate is in the text list above, so it is a TZXText in
// spite of the Date in its name.
#define TZV_RIYOSYA_VIEW_NUMBERS(X) X(V_RoomID) X(V_RoomSortIdx) X(V_RiyoKbnID) X(V_RoomGroupID) X(V_FloorNumber)

// The return type is deduced from the field, which lets one macro serve the text, number and date
// lists. Column is not used in the body; the parameter exists because the lists pass two
// arguments. The method is const but the pointer it returns is not, so even a const record hands
// out fields that can be changed.
#define TZV_DECLARE_COLUMN_ACCESSOR(Name, Column)                                                                      \
    auto* Name() const { return F##Name; }
// Same body as the column accessor, with a single parameter to match the view lists.
#define TZV_DECLARE_VIEW_ACCESSOR(Name)                                                                                \
    auto* Name() const { return F##Name; }

// One family member (BASIC.家族状況).
class TZVKazoku : public TZXPerson {
    ZX_CLASS(TZVKazoku)
public:
    // The default argument makes this the default constructor as well. Being explicit, it keeps a
    // TObject pointer passed where a TZVKazoku is expected from silently becoming a new family
    // member; the other constructors taking an owner follow the same pattern.
    explicit TZVKazoku(TObject* AOwner = nullptr);

    TZXAutoNumber* KazokuCD() const { return FKazokuCD; }
    TZXText* Zokugara() const { return FZokugara; }
    TZXText* ZokugaraCD() const { return FZokugaraCD; }
    // "1" living together, "2" apart, empty unknown.
    TZXText* DokyoBetu() const { return FDokyoBetu; }
    // These flags are separate fields, so one family member can carry several roles at once. An
    // object of this class knows nothing of the other members, so a rule across the family, such
    // as one holder per role, can only be kept by code that sees the whole list.
    TZXBoolean* MimotoHikiukeKubun() const { return FMimotoHikiukeKubun; }
    TZXBoolean* KinkyuRenrakuKubun() const { return FKinkyuRenrakuKubun; }
    TZXBoolean* SeikyusakiKubun() const { return FSeikyusakiKubun; }
    TZXBoolean* SyuKaigosyaKubun() const { return FSyuKaigosyaKubun; }
    TZXText* Biko() const { return FBiko; }
    TZXText* Kinmusaki() const { return FKinmusaki; }
    TZXYubin* KinmuYubin() const { return FKinmuYubin; }
    TZXAddress* KinmuAddress() const { return FKinmuAddress; }
    TZXTel* KinmuTel() const { return FKinmuTel; }
    TZXBoolean* HenkankinUketoriKubun() const { return FHenkankinUketoriKubun; }
    TZXBoolean* SofusakiKbn() const { return FSofusakiKbn; }
    TZXBoolean* AtenaRiyosyaNameDispKbn() const { return FAtenaRiyosyaNameDispKbn; }
    TZXBoolean* RentaiHosyoninKbn() const { return FRentaiHosyoninKbn; }
    TZXBoolean* KeiyakusyaKbn() const { return FKeiyakusyaKbn; }
    TZXNumber* KaigosyaKbn() const { return FKaigosyaKbn; }
    TZXNumber* KaigoKanoKbn() const { return FKaigoKanoKbn; }
    TZXNumber* HelperSikaku() const { return FHelperSikaku; }

    // Returns nothing, unlike the bool of the record's LoadFromDB, so a caller cannot learn of a
    // failure from a result here.
    void LoadRow(TZXSQL& ASql);
    // const covers only this object's pointers, not the fields they point to, so the compiler
    // would not stop a change to a field's value made in here.
    void SaveRow(TZXSQL& ASql) const;

private:
    TZXAutoNumber* FKazokuCD;
    TZXText* FZokugara;
    TZXText* FZokugaraCD;
    TZXText* FDokyoBetu;
    TZXBoolean* FMimotoHikiukeKubun;
    TZXBoolean* FKinkyuRenrakuKubun;
    TZXBoolean* FSeikyusakiKubun;
    TZXBoolean* FSyuKaigosyaKubun;
    TZXText* FBiko;
    TZXText* FKinmusaki;
    TZXYubin* FKinmuYubin;
    TZXAddress* FKinmuAddress;
    TZXTel* FKinmuTel;
    TZXBoolean* FHenkankinUketoriKubun;
    TZXBoolean* FSofusakiKbn;
    TZXBoolean* FAtenaRiyosyaNameDispKbn;
    TZXBoolean* FRentaiHosyoninKbn;
    TZXBoolean* FKeiyakusyaKbn;
    TZXNumber* FKaigosyaKbn;
    TZXNumber* FKaigoKanoKbn;
    TZXNumber* FHelperSikaku;
};

// One disease (BASIC.利用者疾病状況). The sequence number is not read back: each save
// numbers the diseases anew in list order.
class TZVRiyosyaShippei : public TZXBasic {
    ZX_CLASS(TZVRiyosyaShippei)
public:
    explicit TZVRiyosyaShippei(TObject* AOwner = nullptr);

    // Not a lasting identity: because a save numbers by list position, removing the first of three
    // diseases gives the other two new numbers. A value kept from before a save may afterwards
    // belong to a different disease.
    TZXAutoNumber* SeqNO() const { return FSeqNO; }
    TZXText* Byoumei() const { return FByoumei; }
    TZXText* Biko() const { return FBiko; }
    TZXText* HatubyouDateKubun() const { return FHatubyouDateKubun; }
    TZXDate* HatubyouDate() const { return FHatubyouDate; }
    TZXText* HatubyouDateString() const { return FHatubyouDateString; }
    TZXText* TiyuDateKubun() const { return FTiyuDateKubun; }
    TZXDate* TiyuDate() const { return FTiyuDate; }
    TZXText* TiyuDateString() const { return FTiyuDateString; }
    // A text field, like SyujiiUmu below, not a TZXBoolean, so code testing it compares strings
    // rather than reading a truth value.
    TZXText* TiyuUmu() const { return FTiyuUmu; }
    TZXText* IryouKikanName() const { return FIryouKikanName; }
    TZXText* Isimei() const { return FIsimei; }
    TZXText* SyujiiUmu() const { return FSyujiiUmu; }
    TZXTel* Tel() const { return FTel; }
    TZXText* KeikaKubun() const { return FKeikaKubun; }
    TZXText* TiryouNaiyou() const { return FTiryouNaiyou; }
    // A field of its own beside SeqNO. Changing it does not move the item in the list, and it is
    // the list order that decides the sequence numbers.
    TZXNumber* Jyuni() const { return FJyuni; }

    void LoadRow(TZXSQL& ASql);
    void SaveRow(TZXSQL& ASql) const;

private:
    TZXAutoNumber* FSeqNO;
    TZXText* FByoumei;
    TZXText* FBiko;
    TZXText* FHatubyouDateKubun;
    TZXDate* FHatubyouDate;
    TZXText* FHatubyouDateString;
    TZXText* FTiyuDateKubun;
    TZXDate* FTiyuDate;
    TZXText* FTiyuDateString;
    TZXText* FTiyuUmu;
    TZXText* FIryouKikanName;
    TZXText* FIsimei;
    TZXText* FSyujiiUmu;
    TZXTel* FTel;
    TZXText* FKeikaKubun;
    TZXText* FTiryouNaiyou;
    TZXNumber* FJyuni;
};

// One disability handbook (BASIC.RK利用者手帳).
class TZVRiyosyaTecyo : public TZXBasic {
    ZX_CLASS(TZVRiyosyaTecyo)
public:
    explicit TZVRiyosyaTecyo(TObject* AOwner = nullptr);

    // This class declares no LoadRow or SaveRow, unlike the family, disease and account classes,
    // so it does not take part in the one-row-per-call pattern they share.
    TZXNumber* TecyoID() const { return FTecyoID; }
    TZXText* Tokyutou() const { return FTokyutou; }
    TZXText* Biko() const { return FBiko; }

    // The handbook kind's name; empty for an unknown kind.
    static QString GetTecyoKindName(int AKind);

private:
    TZXNumber* FTecyoID;
    TZXText* FTokyutou;
    TZXText* FBiko;
};

// One bank account (BASIC.R利用者口座情報).
class TZVRiyosyaKoza : public TZXBasic {
    // An empty result from GetKozaUseState must be kept apart from "1". An empty std::optional
    // compares unequal to every string, so a test such as state != "1" is also true after a failed
    // read. Callers have to check that there is a value before they treat the account as in use.
    ZX_CLASS(TZVRiyosyaKoza)
public:
    explicit TZVRiyosyaKoza(TObject* AOwner = nullptr);

    TZXAutoNumber* RiyosyaKozaCD() const { return FRiyosyaKozaCD; }
    TZXText* KozaKbn() const { return FKozaKbn; }
    TZXText* GinkoCD() const { return FGinkoCD; }
    TZXText* SitenCD() const { return FSitenCD; }
    // Text here, whereas the master's own 預金種目 column is held as a TZXNumber in
    // HikiotosiYokinSyumoku; moving a value between the two needs a conversion.
    TZXText* YokinSyumoku() const { return FYokinSyumoku; }
    // Held as text, so leading zeros survive: "0012345" stays seven characters, where a number
    // would become 12345.
    TZXText* KozaNum() const { return FKozaNum; }
    TZXText* YucyoKigo() const { return FYucyoKigo; }
    TZXText* YucyoKozaNum() const { return FYucyoKozaNum; }
    TZXText* KozaMeigi() const { return FKozaMeigi; }
    TZXText* KokyakuNum() const { return FKokyakuNum; }
    TZXText* SiyoKbn() const { return FSiyoKbn; }
    // The two _Kofuri fields are stored separately from YucyoKigo and YucyoKozaNum, not other
    // names for them, so setting one pair leaves the other pair as it was.
    TZXText* YucyoKigo_Kofuri() const { return FYucyoKigo_Kofuri; }
    TZXText* YucyoKozaNum_Kofuri() const { return FYucyoKozaNum_Kofuri; }
    TZXBoolean* KofuriSiyoUmu() const { return FKofuriSiyoUmu; }

    // "1" unused; with the account-transfer system in use, "2" when a transfer
    // contract names the account and "3" when transfer data was made from it;
    // nothing after a failed read (its message shown).
    std::optional<QString> GetKozaUseState() const;
    // Refuses, telling the user why, an account in use by the account transfer.
    bool DeleteCheck() override;

    void LoadRow(TZXSQL& ASql);
    void SaveRow(TZXSQL& ASql) const;

private:
    TZXAutoNumber* FRiyosyaKozaCD;
    TZXText* FKozaKbn;
    TZXText* FGinkoCD;
    TZXText* FSitenCD;
    TZXText* FYokinSyumoku;
    TZXText* FKozaNum;
    TZXText* FYucyoKigo;
    TZXText* FYucyoKozaNum;
    TZXText* FKozaMeigi;
    TZXText* FKokyakuNum;
    TZXText* FSiyoKbn;
    TZXText* FYucyoKigo_Kofuri;
    TZXText* FYucyoKozaNum_Kofuri;
    TZXBoolean* FKofuriSiyoUmu;
};

// The recipient's photo (BASIC.要介護者写真), keyed by the open key's recipient ID.
class TZVRiyosyaFaceImage : public TZXImageData {
    ZX_CLASS(TZVRiyosyaFaceImage)
public:
    using TZXImageData::TZXImageData;

    // No recipient ID is declared in this class. Since the open key selects the row, the key has
    // to name the right recipient before any of these three methods is called.
    bool LoadFromDB() override;
    // Writes nothing for an empty picture.
    bool SaveToDB() override;
    // Saving an empty picture writes nothing and so leaves a stored photo where it is; removing
    // one takes a delete.
    bool DeleteDB() override;
};

// Derives from TZXPerson just as TZVKazoku does, so a recipient and a family member share that
// base, and code working on a TZXPerson can be given either.
class TZVRiyosya : public TZXPerson {
    ZX_CLASS(TZVRiyosya)
public:
    explicit TZVRiyosya(TObject* AOwner = nullptr);
    // Defined outside the header because TZVKazokuKousei is incomplete here: destroying a
    // unique_ptr needs the full type, so defaulting the destructor in this class would fail to
    // compile wherever that type is unknown.
    ~TZVRiyosya() override;

    TZXText* DispRiyosyaID() const { return FDispRiyosyaID; }
    TZVRiyosyaFaceImage* FaceImage() const { return FFaceImage.get(); }
    // TZVKazoku, TZVRiyosyaShippei, TZVRiyosyaTecyo and TZVRiyosyaKoza items.
    TZXList* KazokuList() const { return FKazokuList; }
    // All four lists have the same type, TZXList, so the compiler does not notice when one is
    // passed where another is meant. The item class has to be known from the accessor used:
    // TZVRiyosyaShippei here, TZVRiyosyaTecyo and TZVRiyosyaKoza in the next two.
    TZXList* ShippeiJyoukyouList() const { return FShippeiJyoukyouList; }
    TZXList* RiyosyaTecyoList() const { return FRiyosyaTecyoList; }
    // The master row has account columns of its own, such as 引落銀行ＣＤ and 郵貯口座番号, which are separate
    // fields from those of these items. Code looking for a recipient's account has to know which
    // of the two places it means.
    TZXList* RiyosyaKozaList() const { return FRiyosyaKozaList; }
    // The record stays the owner. A caller must not delete the returned object or keep the pointer
    // after the record is gone, and the same holds for FaceImage.
    TZVKazokuKousei* KazokuKousei() const { return FKazokuKousei.get(); }

    // Each list entry becomes one public accessor here and one private field further down.
    // X(TikiCD, "地域ＣＤ") gives a method TikiCD() returning FTikiCD, which the private section
    // declares as a TZXText pointer. An accessor that seems to be missing from a search of this
    // class is therefore found by its entry in the lists.
    TZV_RIYOSYA_TEXT_COLUMNS(TZV_DECLARE_COLUMN_ACCESSOR)
    TZV_RIYOSYA_NUMBER_COLUMNS(TZV_DECLARE_COLUMN_ACCESSOR)
    TZV_RIYOSYA_DATE_COLUMNS(TZV_DECLARE_COLUMN_ACCESSOR)
    TZV_RIYOSYA_VIEW_TEXTS(TZV_DECLARE_VIEW_ACCESSOR)
    TZV_RIYOSYA_VIEW_NUMBERS(TZV_DECLARE_VIEW_ACCESSOR)

    // "2" yes, "1" no; the column holds "1" for yes and null for no.
    TZXText* TihoSenmontoKasan() const { return FTihoSenmontoKasan; }
    // From TihoSenmontoKasan to HonsekiTel the members are written by hand, so code that expands
    // the column lists passes them by. A new member of this kind needs its accessor, its field and
    // its own handling in load and save.
    TZXBoolean* IsMitoriKasanSantei() const { return FIsMitoriKasanSantei; }
    // The recipient billed instead; its cached name is "family given".
    TZXRiyosyaID* SeikyuSakiRiyosya() const { return FSeikyuSakiRiyosya; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }
    // Shares its number space with the staff link numbers; numbered on save.
    TZXAutoNumber* LinkCD() const { return FLinkCD; }
    TZXYubin* HonsekiYubin() const { return FHonsekiYubin; }
    TZXAddress* HonsekiAddress() const { return FHonsekiAddress; }
    TZXTel* HonsekiTel() const { return FHonsekiTel; }

    bool LoadFromDB() override;
    // A false result must not be followed by a commit: the old rows may already be deleted and
    // only part of the new ones written. The caller therefore has to have a transaction open
    // before the call and roll it back on failure.
    bool SaveToDB() override;
    bool DeleteDB() override;
    // Refuses, with a warning, a recipient that has event records.
    bool DeleteCheck() override;

    // The next link code: one more than the largest of the recipients' link codes
    // and the staff members' numeric link numbers; -1 when either could not be read
    // (the error shown), which fails the save.
    int GetNewLinkCD() const;

private:
    // Covers the recipient's master row; the photo, diagram and lists live in objects of their
    // own.
    bool LoadMaster();
    // Adds a row rather than changing one, so during a save the recipient's earlier master row has
    // to be gone before this runs.
    bool InsertMaster();
    // The SaveRow methods of the list items return nothing, so a failed row has to reach this
    // result by some way other than their return value. Losing it would let a save with missing
    // child rows look complete.
    bool SaveChildren();

    TZXText* FDispRiyosyaID;
    // Deleted together with the record, so this object must not also be given to anything else
    // that deletes it.
    std::unique_ptr<TZVRiyosyaFaceImage> FFaceImage;
    TZXList* FKazokuList;
    TZXList* FShippeiJyoukyouList;
    // Members are destroyed in reverse order of declaration, so the diagram goes before the photo,
    // and both go before the TZXPerson part of the record.
    std::unique_ptr<TZVKazokuKousei> FKazokuKousei;
    TZXList* FRiyosyaTecyoList;
    TZXList* FRiyosyaKozaList;
// These macros turn the same lists into fields. The F prefix has to match the one in the accessor
// macros, or the generated accessors would refer to names that do not exist. Column is ignored
// here too.
#define TZV_DECLARE_TEXT(Name, Column) TZXText* F##Name;
#define TZV_DECLARE_NUMBER(Name, Column) TZXNumber* F##Name;
#define TZV_DECLARE_DATE(Name, Column) TZXDate* F##Name;
// One parameter only, as the view lists supply no column.
#define TZV_DECLARE_VIEW_TEXT(Name) TZXText* F##Name;
#define TZV_DECLARE_VIEW_NUMBER(Name) TZXNumber* F##Name;
    // The order of entries in the lists is also the order in which these pointers are declared,
    // and C++ initialises members in declaration order whatever order a constructor's initialiser
    // list uses. The helper macros are undefined right after the expansion, so their short names
    // do not reach files that include this header; the lists themselves stay defined for further
    // expansions.
    TZV_RIYOSYA_TEXT_COLUMNS(TZV_DECLARE_TEXT)
    TZV_RIYOSYA_NUMBER_COLUMNS(TZV_DECLARE_NUMBER)
    TZV_RIYOSYA_DATE_COLUMNS(TZV_DECLARE_DATE)
    TZV_RIYOSYA_VIEW_TEXTS(TZV_DECLARE_VIEW_TEXT)
    TZV_RIYOSYA_VIEW_NUMBERS(TZV_DECLARE_VIEW_NUMBER)
#undef TZV_DECLARE_TEXT
#undef TZV_DECLARE_NUMBER
#undef TZV_DECLARE_DATE
#undef TZV_DECLARE_VIEW_TEXT
#undef TZV_DECLARE_VIEW_NUMBER
    TZXText* FTihoSenmontoKasan;
    TZXBoolean* FIsMitoriKasanSantei;
    // Holds an identifier with a cached name, not a second TZVRiyosya, so the other recipient's
    // columns and lists cannot be reached through it.
    TZXRiyosyaID* FSeikyuSakiRiyosya;
    TZXUpdateInfoEx* FUpdateInfoEx;
    // With 120 as the largest code among recipients and 135 among staff, GetNewLinkCD gives 136,
    // which is free in both. Its -1 marks a failed read and is not a code, so it has to be tested
    // for before the value is stored here. The number comes from what is already stored, so asking
    // twice before a row is written gives the same answer.
    TZXAutoNumber* FLinkCD;
    TZXYubin* FHonsekiYubin;
    TZXAddress* FHonsekiAddress;
    TZXTel* FHonsekiTel;
};
