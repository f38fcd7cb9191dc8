#pragma once

// The transfer groups of the account transfer (RYOKIN.M口座振替グループ): which billing
// groups are collected together (RYOKIN.M口座振替請求Ｇ, each for a span of months), and
// the creditor accounts of the provider the money is collected to
// (RYOKIN.M口座振替取引先口座), each with everything its media file needs and, for the
// user-customised format, its output items (RYOKIN.M口座振替カスタム).
//
// A group is saved whole: its row, links, accounts and items are deleted and written
// again, so 順位 always equals the list position. Every save runs in one transaction
// (the caller's when one is running). Months are stored as yyyymm, NULL when not set.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <QStringList>

#include <memory>
#include <optional>

// Output formats of a creditor account (出力形式, TZUKofuriTorihikiKoza::SakuseiKbn).
namespace accounttransfer::format {
inline constexpr const char* Zengin = "1";          // 全銀協フォーマット
inline constexpr const char* PostOffice2 = "2";     // 郵便局標準フォーマット２
inline constexpr const char* ZenginPiyo = "3";      // 全銀協フォーマット（払込ぴよ）
inline constexpr const char* ZenginYucho = "4";     // 全銀協フォーマット（ゆうちょ銀行ｲﾝﾀｰﾈｯﾄ伝送形式）
inline constexpr const char* Yucho = "5";           // ｲﾝﾀｰﾈｯﾄ伝送ゆうちょ形式
inline constexpr const char* ZenginMufg = "6";      // 全銀協フォーマット（三菱UFJﾌｧｸﾀｰﾜｲﾄﾞﾈｯﾄ形式）
inline constexpr const char* UserCustom = "9";      // ユーザーカスタマイズ
} // namespace accounttransfer::format

// One item of a creditor account's user-customised output.
class TZUUserCustom : public TZXBasic {
    ZX_CLASS(TZUUserCustom)
public:
    explicit TZUUserCustom(TObject* AOwner = nullptr);

    // The display name of the item key; empty for a key that is not one of the items.
    QString GetCustomKomokuKeyName() const;

    // Numbered on save: one more than the highest of the account's items.
    TZXAutoNumber* const SEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const CustomKomokuKey = MemberInsert(std::make_unique<TZXText>());
    // The value written for the key "DAMMY".
    TZXText* const FixedInfo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const CustomKomokuName = MemberInsert(std::make_unique<TZXText>());
};

namespace accounttransfer {
// The item keys of the user-customised output, in the order the settings offer them.
QStringList customKomokuKeys();
} // namespace accounttransfer

// The link of one billing group to the transfer group for a span of months.
class TZUKofuriSeikyuGroup : public TZXData {
    ZX_CLASS(TZUKofuriSeikyuGroup)
public:
    explicit TZUKofuriSeikyuGroup(TObject* AOwner = nullptr);

    // Whether the month (yyyymm) lies in the link's months.
    bool Covers(int AYYYYMM) const;

    TZXNumber* const SeikyuGroupNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const KanriKikan = MemberInsert(std::make_unique<TZXDateRange>());
    TZXBoolean* const KanriEndKbn = MemberInsert(std::make_unique<TZXBoolean>());
    // The billing group's 入金処理 ("2": payments are posted from the transfer), read with
    // a single group; never saved.
    TZXText* const NyukinSyoriKbn = MemberInsert(std::make_unique<TZXText>());
};

// One creditor account of a group with its output settings. Its owner is the group's
// KofuriTorihikiKozaList (or a transfer run), which gives the group number.
class TZUKofuriTorihikiKoza : public TZXData {
    ZX_CLASS(TZUKofuriTorihikiKoza)
public:
    explicit TZUKofuriTorihikiKoza(TObject* AOwner = nullptr);

    // The short name of the output format; empty for an unknown code.
    QString GetSakuseiKbnName() const;
    // The highest progress state of the group's runs for this account, as text; empty
    // when there is none (or the read fails).
    QString GetMaxKofuriJyokyo() const;
    // Refused (with the reason shown) while a recipient's contract names the account or
    // one of its runs has lines taken in.
    bool DeleteCheck() override;
    // The group number: the owning group's, or the run's when a run owns the account.
    int KofuriGroupNumber() const;
    // Whether the account is a post-office account (口座区分 "2").
    bool IsYucyo() const { return KozaKbn->Text() == QLatin1String("2"); }

    // Numbered on save: one more than the highest of the group's accounts.
    TZXAutoNumber* const TorihikiKozaCD = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const KozaName = MemberInsert(std::make_unique<TZXText>());
    // "1" bank, "2" post office.
    TZXText* const KozaKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const BankCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SitenCD = MemberInsert(std::make_unique<TZXText>());
    // Bank accounts: "1" 普通, "2" 当座, "9" その他.
    TZXText* const YokinSyumoku = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KozaNO = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ItakusyaCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ItakusyaName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TucyoKigo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YucyoKozaNO = MemberInsert(std::make_unique<TZXText>());
    // "1" no re-transfer, "2" re-transfer (post-office standard format 2 only).
    TZXText* const YucyoSaiFurikae = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyonusiNO = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JigyonusiName = MemberInsert(std::make_unique<TZXText>());
    // The output format (accounttransfer::format).
    TZXText* const SakuseiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FileName = MemberInsert(std::make_unique<TZXText>());
    // "1" not in use, "2" in use.
    TZXText* const SiyoKbn = MemberInsert(std::make_unique<TZXText>());
    // "1" no end-of-file byte, "2" the byte 1A at the end.
    TZXText* const EOFFuka = MemberInsert(std::make_unique<TZXText>());
    // "1" one record per recipient, "2" per recipient account, "3" per line.
    TZXText* const OutPutTani = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ToriatukaiTenName = MemberInsert(std::make_unique<TZXText>());
    // Post-office accounts: "1" 通常貯金, "2" 振替口座.
    TZXText* const YucyoYokinSyumoku = MemberInsert(std::make_unique<TZXText>());
    TZXList* const UserCustomList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUUserCustom>()));
    // "1" CSV, "2" spreadsheet.
    TZXText* const CustomOutPutKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TemplatePath = MemberInsert(std::make_unique<TZXText>());
    // 1 = column A.
    TZXNumber* const ExcelStartCol = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const ExcelStartRow = MemberInsert(std::make_unique<TZXNumber>());
    // 1 the customer number of the recipient's account, 2 the recipient ID for display,
    // 3 the recipient's link code.
    TZXNumber* const KokyakuNumSetKbn = MemberInsert(std::make_unique<TZXNumber>());
    // 1 kana, ID, amount (descending); 2 customer number, kana, ID, amount (descending).
    TZXNumber* const OutPutMeisaiOrder = MemberInsert(std::make_unique<TZXNumber>());
    // Japan Post internet format ("5") only.
    TZXText* const JCCode = MemberInsert(std::make_unique<TZXText>());
    // The transfer count within a month: 1 after every load.
    TZXNumber* const FurikaeKaisuKbn = MemberInsert(std::make_unique<TZXNumber>());

private:
    // The highest progress state; none when the read fails.
    std::optional<QString> ReadMaxKofuriJyokyo() const;
};

// One transfer group with its billing-group links and creditor accounts.
class TZUKofuriGroup : public TZXBasic {
    ZX_CLASS(TZUKofuriGroup)
public:
    explicit TZUKofuriGroup(TObject* AOwner = nullptr);

    // The group of KofuriGroupNO with its links (and their billing groups' 入金処理),
    // accounts and custom items; false when a read fails.
    bool LoadFromDB() override;
    // Numbers a new group (and new accounts and items), then replaces what is stored;
    // in the caller's transaction or one of its own.
    bool SaveToDB() override;
    // The group's rows of the four tables.
    bool DeleteDB() override;
    // Refused (with the reason shown) while a recipient's contract or a transfer line
    // names the group.
    bool DeleteCheck() override;

    // The first link of the billing group whose months hold the month (yyyymm); none
    // when there is none.
    TZUKofuriSeikyuGroup* FindSeikyuGroup(int ASeikyuGroupNO, int AYYYYMM) const;
    TZUKofuriTorihikiKoza* FindTorihikiKoza(int ATorihikiKozaCD) const;
    TZUKofuriTorihikiKoza* TorihikiKoza(int AIndex) const;
    TZUKofuriSeikyuGroup* SeikyuGroup(int AIndex) const;
    // Whether a linked billing group posts payments from the transfer (入金処理 "2").
    bool IsNyukinSyori() const;
    // Whether every transfer line of the group lies within the group's months (false
    // also when the read fails).
    bool IsKanriKikanOK() const;

    TZXAutoNumber* const KofuriGroupNO = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const KofuriGroupName = MemberInsert(std::make_unique<TZXText>());
    TZXDateRange* const KanriKikan = MemberInsert(std::make_unique<TZXDateRange>());
    // Whether an end month is set; recomputed on every load.
    TZXBoolean* const KanriEndKbn = MemberInsert(std::make_unique<TZXBoolean>());
    TZXList* const KofuriSeikyuGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUKofuriSeikyuGroup>()));
    TZXList* const KofuriTorihikiKozaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUKofuriTorihikiKoza>()));
    // One recipient account may be contracted more than once (契約口座重複登録区分).
    TZXBoolean* const IsKeiyakuKozaDupOK = MemberInsert(std::make_unique<TZXBoolean>());
    // Failed transfers of the same month may be taken in again (当月不能分取込区分).
    TZXBoolean* const IsTogetuFunoTorikomiOK = MemberInsert(std::make_unique<TZXBoolean>());
};

// The transfer groups valid in a month (every group when CKanriTuki is null), with their
// links; the creditor accounts are not loaded.
class TZUKofuriGroupView : public TZXBasic {
    ZX_CLASS(TZUKofuriGroupView)
public:
    explicit TZUKofuriGroupView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    TZUKofuriGroup* FindKofuriGroup(int AKofuriGroupNO) const;
    TZUKofuriGroup* KofuriGroup(int AIndex) const;
    // Loads the list: whether at least one group is there; none when the read fails (shown).
    std::optional<bool> ExistsKofuriGroup();

    TZXDate* const CKanriTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXList* const KofuriGroupList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUKofuriGroup>()));
};

// The number of the first transfer group (with its billing group, service entry and
// links valid in the month yyyymm) whose billing group invoices the office and resource,
// as decimal text into AKofuriGroupNO; left as it was without one. False when the read
// fails.
bool FindKofuriGroupNOBySigen(int AYYYYMM, int AJigyosyoCD, int ASigenCD, QString& AKofuriGroupNO);
