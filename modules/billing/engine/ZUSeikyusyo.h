#pragma once

// The invoices of a recipient's billing month and the payments that settle them.
//
// An invoice (RYOKIN.K請求管理) bills the recipient's per-type charge records of the
// group and month that no other invoice took in (RYOKIN.K請求管理対象明細; each record
// bills the sum of its charge lines). A payment (RYOKIN.N入金管理, with what it settled
// of the invoice in RYOKIN.N入金管理請求書別) is spread over the invoice's records in
// their order, each taking at most what is still unpaid of it (RYOKIN.N入金管理明細).
// Every save runs in one transaction (the caller's when one is running), so that a
// failure leaves the tables as they were.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

#include <optional>

class TZUNyukinKanri;
class TZUSeikyuKanriGroup;

// One per-type charge record an invoice bills.
class TZUTaisyoMeisai : public TZXBasic {
    ZX_CLASS(TZUTaisyoMeisai)
public:
    explicit TZUTaisyoMeisai(TObject* AOwner = nullptr);

    // What is still unpaid of the record (never below 0).
    int Mishugaku() const;

    TZXNumber* const JigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyuruiSeikyuNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const TeikyoNentuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const Juni = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Seikyugaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Nyukingaku = MemberInsert(std::make_unique<TZXNumber>());
};

// What one payment put on one charge record of its invoice.
class TZUNyukinMeisai : public TZXBasic {
    ZX_CLASS(TZUNyukinMeisai)
public:
    explicit TZUNyukinMeisai(TObject* AOwner = nullptr);

    TZXNumber* const JigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SigenCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyuruiSeikyuNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Nyukingaku = MemberInsert(std::make_unique<TZXNumber>());
};

class TZUSeikyusyo : public TZXBasic {
    ZX_CLASS(TZUSeikyusyo)
public:
    explicit TZUSeikyusyo(TObject* AOwner = nullptr);
    ~TZUSeikyusyo() override;

    // The invoice of the four keys with its target lines and its payments; the first
    // prepared payment record stands for the invoice's own receipt. False when the
    // invoice is not stored or a read fails.
    bool LoadFromDB() override;
    // Writes the invoice and its target lines (a new invoice takes the next 請求ＮＯ of
    // the recipient's month and, without a number of its own, the next invoice number of
    // the group's month), marks its charge records as invoiced and, where the group
    // records payments, recomputes the recipient's balance.
    bool SaveToDB() override;

    // True while the invoice has no 請求ＮＯ.
    bool IsNew() const { return SeikyuNO->IsNull(); }
    // Whether account-transfer lines exist for the invoice; none when they cannot be read
    // (shown), which is no answer either way.
    std::optional<bool> IsKofuriCreated() const;
    // Recomputes the invoice's transfer state from its transfer line of the latest
    // processing month and writes it at once: "0" without a line, "1" while the run's
    // result is not confirmed, "2" debited, "3" failed; false when a statement fails.
    bool UpdateKofuriJyotai();

    // Fills a new invoice from its billing group, loads its lines and saves it (see the
    // header comment). Copy kind "1" takes payment method, pattern, notice and addressee
    // from the recipient's latest earlier invoice of the group; a zero amount with
    // zero-invoice setting "2" makes the receipt unit "3".
    bool CreateSeikyusyo(const TZXDate& AGenkinKijitu, const TZXDate& AHikiotosiKijitu, const QString& ACopyKbn,
                         const QString& AZeroSeikyusyo, const TZXDate& AFurikomiKijitu);
    // Reads the target lines again: the recipient's charge records of the group and
    // month that are not invoiced or are this invoice's, and works out the amounts.
    bool LoadSeikyuNaiyo();
    // Frees the invoice's charge records and deletes the invoice; where the group
    // records payments, recomputes the recipient's balance.
    bool DeleteSeikyusyo();

    // The issue date and kind, or the stub kind, written at once.
    bool UpdateSeikyusyoHakko(const TZXDate& ADate, const QString& AKbn);
    bool UpdateSeikyusyoHikaePrintKbn(const QString& AKbn);

    void SetCyohyoPattern(int ACode, bool AKobetu);
    void SetSeikyusyoHakkoCyohyo(const QString& AKbn) { SeikyusyoHakkoCyohyo->SetText(AKbn); }
    void SetRyosyuHakkoTani(const QString& AKbn) { RyosyuHakkoTani->SetText(AKbn); }
    void SetSeikyusyoHakkoDate(const TZXDate& ADate) { SeikyusyoHakkoDate->Assign(&ADate); }
    void SetSeikyusyoHakkoKbn(const QString& AKbn) { SeikyusyoHakkoKbn->SetText(AKbn); }
    // Due dates, each only for its payment method ("1" cash, "2" debit, "3" bank transfer).
    void SetSiharaiDate(const TZXDate& ADate);
    void SetHikiotosiDate(const TZXDate& ADate);
    void SetFurikomiDate(const TZXDate& ADate);
    // The addressee: the recipient's name and address, or those of the family member
    // marked as the one who pays.
    bool SetSeikyusaki();

    TZUTaisyoMeisai* TaisyoMeisai(int AIndex) const;
    // The invoice's own receipt (the first prepared payment record); none before a load.
    TZUNyukinKanri* SeikyusyoRyosyu() const;
    // The stored text of the recipient ID.
    QString RiyosyaIDText() const { return Riyosya->RiyosyaID(); }

    TZXDate* const SeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const SeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXRiyosyaID* const Riyosya = KeyInsert(std::make_unique<TZXRiyosyaID>());
    TZXNumber* const SeikyuNO = KeyInsert(std::make_unique<TZXNumber>());

    TZXText* const DispSeikyusyoNO = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const DispRiyogaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const IryohiKojogaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Seikyugaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const RyosyuKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SeikyusyoHakkoCyohyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyusyoHakkoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SeikyusyoHakkoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const SeikyusyoHikaePrintKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyosyuHakkoTani = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyosyusyoHakkoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const RyosyusyoHakkoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const RyosyusyoHikaePrintKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiharaiHoho = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const SiharaiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const HikiotosiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const FurikomiDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const CyohyoPatternCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const KobetuRenraku = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const RenrakuJiko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyusakiName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyusakiYubin = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SeikyusakiAddress = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HenkoFlg = MemberInsert(std::make_unique<TZXText>());
    // "0" or empty none, "1" in a transfer run, "2" debited, "3" failed.
    TZXText* const KofuriSyoriJyotai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KofuriKekkaCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KofuriSyoriTuki = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KofuriGroupNO = MemberInsert(std::make_unique<TZXNumber>());
    // The report prints the copy.
    TZXBoolean* const PrintHikaeUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXList* const TaisyoMeisaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUTaisyoMeisai>()));
    // The payments stored for the invoice.
    TZXList* const NyukinList;
    // Prepared payment records; the first is the invoice's receipt.
    TZXList* const NyukinWorkList;

private:
    bool ReadRow();
    bool ReadMeisai();
    bool ReadNyukin();
    void PrepareRyosyu();
    bool CopyPrevious();
    bool WriteRows();
};

class TZUNyukinKanri : public TZXBasic {
    ZX_CLASS(TZUNyukinKanri)
public:
    explicit TZUNyukinKanri(TObject* AOwner = nullptr);

    // The payment of the keys (month, group, recipient, 入金ＮＯ) with what it settled.
    bool LoadFromDB() override;
    // Writes the payment, puts its spread on the charge records, updates the settled
    // invoice's received amount and, where the group records payments, the balance.
    bool SaveToDB() override;

    // See the header comment. The method source "2" takes the given payment method, any
    // other the invoice's; the month and group texts are empty for none. The payment is
    // filed under its own SeikyuTaisyoTuki when the caller set it, else the invoice's.
    bool CreateNyukin(const TZXDate& ANyukinDate, TZUSeikyusyo& ASeikyusyo, const QString& AHohoSource,
                      const QString& ANyukinHoho, const QString& AKofuriSakuseiKbn, const QString& AKofuriSyoriTuki,
                      int ANyukingaku, const QString& AKofuriGroupNO);
    // Deletes the payment, takes its spread off the charge records and updates the
    // settled invoice and the balance.
    bool DeleteNyukin();

    // The receipt's issue date and kind, or its stub kind, written at once: on the
    // payment's row, or on the invoice's for the invoice's own receipt (ParantClass "2").
    bool UpdateRyosyusyoHakko(const TZXDate& ADate, const QString& AKbn);
    bool UpdateRyosyusyoHikaePrintKbn(const QString& AKbn);

    void SetCyohyoPattern(int ACode, bool AKobetu);
    void SetNyukinDate(const TZXDate& ADate) { NyukinDate->Assign(&ADate); }
    void SetNyukinHoho(const QString& AHoho) { NyukinHoho->SetText(AHoho); }
    void SetRyosyusyoHakkoKbn(const QString& AKbn) { RyosyusyoHakkoKbn->SetText(AKbn); }
    void SetRyosyusyoHakkoDate(const TZXDate& ADate) { RyosyusyoHakkoDate->Assign(&ADate); }

    bool IsNew() const { return NyukinNO->IsNull(); }
    TZUNyukinMeisai* Meisai(int AIndex) const;

    TZXDate* const SeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const SeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXRiyosyaID* const Riyosya = KeyInsert(std::make_unique<TZXRiyosyaID>());
    TZXNumber* const NyukinNO = KeyInsert(std::make_unique<TZXNumber>());

    // The billing month and number of the invoice it settles.
    TZXDate* const NyukinSeikyuTaisyoTuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const SeikyuNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const NyukinDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const Nyukingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const NyukinHoho = MemberInsert(std::make_unique<TZXText>());
    // "2": a receipt is issued.
    TZXText* const RyosyusyoHakkoJyoken = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyosyusyoHakkoKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const RyosyusyoHakkoDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const RyosyusyoHikaePrintKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const CyohyoPatternCD = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const KobetuRenraku = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const RenrakuJiko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const DispSeikyusyoNO = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const DispSeikyugaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const DispRyosyuKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const DispKofuriSyoriJyotai = MemberInsert(std::make_unique<TZXText>());
    // "2": posted from an account-transfer result.
    TZXText* const KofuriSakuseiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const KofuriSyoriTuki = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KofuriGroupNO = MemberInsert(std::make_unique<TZXNumber>());
    // "2": the receipt of an invoice, prepared from it rather than stored.
    TZXText* const ParantClass = MemberInsert(std::make_unique<TZXText>());
    TZXList* const MeisaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUNyukinMeisai>()));

private:
    bool ReadMeisai();
    bool Spread(int ASign);
    bool WriteRows();
    bool DeleteRows();
    bool SettleInvoice();
};

namespace billing {

// Whether the billing group records payments and carries balances (入金処理 "2"), in
// ARecords; false when the group cannot be read.
bool RecordsPayments(int AGroupNO, bool& ARecords);
// Where the group records payments, recomputes the recipient's balance of the month;
// false when a statement fails.
bool RecomputeIfRecorded(int AYYYYMM, int AGroupNO, const QString& AStoredId);

// Reads the display texts of the stored invoice number: "初期未収金" for 請求ＮＯ 0.
QString DispSeikyusyoNOText(const QString& ANumberText, int ASeikyuNO);

} // namespace billing
