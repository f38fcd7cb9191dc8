#pragma once

// The transfer runs of the account transfer: a run (RYOKIN.F口座振替) is one month's
// debit through one creditor account of one transfer group; its lines
// (RYOKIN.F口座振替明細) are the invoices to debit, each from one recipient account.
//
// A run moves through its progress states (口振進捗状況, compared as text):
//   "1" no lines, "2" lines taken in, "3" media file written, "4" results set,
//   "5" results confirmed, "6" payments posted.
// Its result state (振替結果状態) is "1" until results are set and "2" after; its
// confirmation (振替結果確定区分) "1" until confirmed and "2" after. Saves and updates
// run in the caller's transaction or one of their own.
//
// The columns of a second run within the month (the members ending in 2) travel
// unchanged between load and save; the run number is 1 throughout.

#include "modules/billing/transfer/ZUKofuriGroup.h"

#include "framework/business/recipients/ZBKazoku.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXListedRowGuard.h"
#include "framework/core/ZXUpdateInfo.h"

#include <QStringList>

#include <memory>
#include <optional>

class TZUKofuri;

namespace accounttransfer {

// Progress states of a run (口振進捗状況).
namespace progress {
inline constexpr const char* NoLines = "1";
inline constexpr const char* TakenIn = "2";
inline constexpr const char* MediaWritten = "3";
inline constexpr const char* ResultsSet = "4";
inline constexpr const char* Confirmed = "5";
inline constexpr const char* PaymentsPosted = "6";
} // namespace progress

// Kinds of a line (明細区分).
namespace meisai {
inline constexpr const char* Invoice = "1";
inline constexpr const char* InitialReceivable = "2";
inline constexpr const char* CarriedOver = "3";
} // namespace meisai

} // namespace accounttransfer

// One line: one invoice to debit from one recipient account.
class TZUKofuriMeisai : public TZXBasic {
    ZX_CLASS(TZUKofuriMeisai)
public:
    explicit TZUKofuriMeisai(TObject* AOwner = nullptr);

    // Numbers a new line, then writes it (after deleting its stored row).
    bool SaveToDB() override;
    // The line's row, by its full key.
    bool DeleteDB() override;
    // The members and the line's row as read, as a screen copies a listed line.
    void Assign(const TZXObject* Source) override;
    // The run's load read the line from its stored row, or the run's save wrote it: the
    // row is what a save or delete of this line (or of a copy of it) holds against,
    // as the line screen saves and deletes a listed line alone (see TZXListedRowGuard).
    void RowRead();
    void RowWritten();

    // The run that owns the line (through the run's KofuriMeisaiList or NewList); none
    // for a line of its own.
    TZUKofuri* OwnerKofuri() const;
    // The effective result code: empty while the run has no result (or the line no run),
    // else 振替結果コード, or 振替結果コード２ when a second result replaced a failure.
    QString GetKekkaCode() const;
    // "yyyy-mm-" and the invoice number zero-filled to 6 digits; "初期未収金" for the
    // recipient's initial receivable (請求ＮＯ 0).
    QString GetSeikyusyoNOText() const;
    // Gives the line's invoice its transfer state again from its latest transfer line.
    bool UpdateSeikyusyoKofuriJyotai() const;
    // Adds a service month (yyyymm; a bad value counts as -1) to V_TeikyoTuki as
    // 'yyyy/mm/dd' of its first day, keeping the list sorted and without duplicates.
    void AddTeikyoTuki(int AYYYYMM);
    // The joined kana name the lines sort by.
    QString KanaName() const { return Riyosya->RiyosyaKanaName(); }

    TZXDate* const KofuriSyoriNentuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const KofuriGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TorihikiKozaCD = KeyInsert(std::make_unique<TZXNumber>());

    TZXDate* const SeikyuTaisyoTuki = MemberInsert(std::make_unique<TZXDate>());
    // 0: the recipient's initial receivable.
    TZXNumber* const SeikyuNO = MemberInsert(std::make_unique<TZXNumber>());
    // ID, full name (氏名姓 氏名名) and kana name (氏名姓カナ 氏名名カナ).
    TZXRiyosyaID* const Riyosya = MemberInsert(std::make_unique<TZXRiyosyaID>());
    // The recipient account as it was when the line was taken in. For a post-office
    // account SitenCD, KozaNum and YokinSyumoku hold 通帳記号_口振, 郵貯口座番号_口振 and "1".
    TZBRiyosyaKoza* const RiyosyaKoza = MemberInsert(std::make_unique<TZBRiyosyaKoza>(this));
    // Numbered on save within the line's run.
    TZXAutoNumber* const SEQNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXText* const MeisaiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HikiotosiKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinkiCode = MemberInsert(std::make_unique<TZXNumber>());
    // "0" debited; "0" when the line is created.
    TZXText* const KekkaCode = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Tekiyo = MemberInsert(std::make_unique<TZXText>());
    // The rank of the recipient account.
    TZXNumber* const Juni = MemberInsert(std::make_unique<TZXNumber>());
    // The day the line was debited; null when not debited.
    TZXDate* const FurikaeDate = MemberInsert(std::make_unique<TZXDate>());
    // The number of the line's data record in the media file.
    TZXNumber* const OutPutRowNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const V_SeikyusyoNO = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_GinkoKana = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_GinkoName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_SitenKana = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_SitenName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const V_RyosyuKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_SeikyuKingaku = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KekkaCode2 = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const FurikaeDate2 = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const OutPutRowNO2 = MemberInsert(std::make_unique<TZXNumber>());
    // The service months behind the invoice, 'yyyy/mm/dd', sorted; not saved.
    QStringList V_TeikyoTuki;

private:
    QString RowKey() const;
    // The line's own stored columns as the members hold them, as one text.
    QString RowVersion() const;
    // The version of the stored row of the line's key; none when none is stored.
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
};

// One run of a group, month and creditor account, with its lines.
class TZUKofuri : public TZXBasic {
    ZX_CLASS(TZUKofuri)
public:
    explicit TZUKofuri(TObject* AOwner = nullptr);

    // The run of the three keys with its account settings, lines (narrowed by the C
    // filters) and custom items, then its totals; an account without a run loads the
    // defaults of a new run and no lines. False when a read fails.
    bool LoadFromDB() override;
    // The run row and every line in list order, replacing what is stored (a run without
    // lines is stored with progress "1" and no creation time). Refused for a run whose
    // lines were loaded through a filter, which holds only some of them.
    bool SaveToDB() override;
    // The run row and all its lines.
    bool DeleteDB() override;

    TZUKofuriMeisai* Meisai(int AIndex) const;
    TZUKofuriMeisai* NewMeisai(int AIndex) const;
    // The first line of the invoice month (yyyymm), billing group, recipient (stored ID)
    // and invoice number; none when there is none.
    TZUKofuriMeisai* FindMeisai(int AYYYYMM, int ASeikyuGroupNO, const QString& ARiyosyaID, int ASeikyuNO) const;
    // Sorts the lines: "2" billing group, kana, ID, amount (descending); "3" media row
    // number (of the run number); "4" customer number, kana, ID, amount (descending);
    // any other kana, ID, amount (descending). Texts compare by their CP932 bytes.
    void SortMeisai(const QString& AOrder, int ARunNumber);
    // The totals of the lines in memory.
    void CalcGokei();
    // The output format in force: the account's before the media output, the recorded
    // one after.
    QString GetSakuseiKbn() const;

    // One-statement updates of the run row; false when the statement fails.
    bool UpdateOutputInfo(const QString& ARunNumber, bool ADateFlag, rtl::TDateTime ADateTime, const QString& ASakuseiKbn,
                          const QString& AOutPutTani, int AOutPutMeisaiOrder);
    bool UpdateKekkaKakuteiKbn(const QString& AValue);
    bool UpdateSincyokuJyokyo(const QString& AValue);
    bool UpdateNyukinSimeTuki();
    bool UpdateFurikaeDate(int ARunNumber);
    // Gives every line's invoice its transfer state again; false at the first failure.
    bool UpdateSeikyusyoKofuriJyotai() const;
    // Whether a run of this group and account at progress "2" or higher lies in the
    // month of the date or before with the confirmation value; none when the read fails
    // (shown), which is no answer either way.
    std::optional<bool> ExistsKakuteiKbnUntil(const QString& AValue, const TZXDate& ADate) const;
    // Whether a run of this group and account at progress "2" or higher lies in the
    // month of the date or after; none when the read fails (shown).
    std::optional<bool> ExistsKofuriFrom(const TZXDate& ADate) const;

    // Taking invoices in: empties NewList and fills it with the candidate lines of the
    // unpaid invoices of the recipients with a live contract with the run's account.
    // AFunobun also takes the invoices whose last debit failed (of the run's month itself
    // only with ATogetu); AEveryKoza keeps every contract account of an invoice instead of
    // the first. ASyokiMisyukin and ADialog are not read. False when a read fails (the
    // lines collected so far stay).
    bool CollectSeikyuData(bool AFunobun, bool ASyokiMisyukin, bool AEveryKoza, bool ADialog, bool ATogetu);
    // Refuses (with the message shown) while a run of a later month has lines, and when
    // the later runs cannot be read.
    bool CheckTorikomiAllowed() const;
    // Appends NewList to the lines with the new code T_SinkiCode, sets progress "2" and
    // the creation time, then saves the run and refreshes its invoices' transfer states
    // in one transaction. On a failure the run is as it was in memory and in the tables.
    bool SaveTorikomi();
    // Undoes the taking in: deletes the run with all its stored lines and gives their
    // invoices the state of their latest remaining line, in one transaction; then the run
    // in memory has no lines and progress "1".
    bool CancelTorikomi();

    TZXDate* const KofuriSyoriNentuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const KofuriGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const TorihikiKozaCD = KeyInsert(std::make_unique<TZXNumber>());

    TZXDate* const FurikaeDate = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const SaiFurikaeDate = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const KekkaJyotai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KekkaKakuteiKbn = MemberInsert(std::make_unique<TZXText>());
    // The output format of the last media output; empty after it was cancelled.
    TZXText* const OutPut_SakuseiKbn = MemberInsert(std::make_unique<TZXText>());
    TZXDateTime2* const FurikaeDataSakuseiDate = MemberInsert(std::make_unique<TZXDateTime2>());
    TZXDateTime2* const FurikaeDataOutputDate = MemberInsert(std::make_unique<TZXDateTime2>());
    TZXText* const KofuriSincyokuJyokyo = MemberInsert(std::make_unique<TZXText>());
    // The month payments were posted for; null when none.
    TZXDate* const NyukinSimeTuki = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const OutPut_Tani = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const OutPutMeisaiOrder = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const FurikaeKaisuKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const KofuriMeisaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUKofuriMeisai>()));
    TZXUpdateInfo* const ZXUpdateInfo = MemberInsert(std::make_unique<TZXUpdateInfo>());
    // The creditor account with its output settings, loaded with the run.
    TZUKofuriTorihikiKoza* const KofuriTorihikiKoza = MemberInsert(std::make_unique<TZUKofuriTorihikiKoza>(this));
    TZXText* const V_GinkoKana = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_GinkoName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_SitenKana = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_SitenName = MemberInsert(std::make_unique<TZXText>());
    // Totals: null when nothing was counted (shown blank).
    TZXNumber* const V_GokeiKingaku = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_GokeiKensu = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_KeiyakuKensu = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_FurikaeZumiKingaku = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_FurikaeZumiKensu = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_FurikaeFunoKingaku = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_FurikaeFunoKensu = KeyInsert(std::make_unique<TZXNumber>());
    // Candidate lines collected from the invoices.
    TZXList* const NewList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUKofuriMeisai>()));
    // Filters of the line load: ID prefix, kana prefix, account kind, bank, branch.
    TZXText* const CRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRiyosyaKana = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CKozaKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CGinkoCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSitenCD = KeyInsert(std::make_unique<TZXText>());
    // The user-customised lines handed to the spreadsheet writer.
    QStringList CSVDataList;

    TZXDate* const FurikaeDate2 = MemberInsert(std::make_unique<TZXDate>());
    TZXDate* const SaiFurikaeDate2 = MemberInsert(std::make_unique<TZXDate>());
    TZXText* const KekkaJyotai2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const OutPut_SakuseiKbn2 = MemberInsert(std::make_unique<TZXText>());
    TZXDateTime2* const FurikaeDataSakuseiDate2 = MemberInsert(std::make_unique<TZXDateTime2>());
    TZXDateTime2* const FurikaeDataOutputDate2 = MemberInsert(std::make_unique<TZXDateTime2>());
    TZXText* const OutPut_Tani2 = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const OutPutMeisaiOrder2 = MemberInsert(std::make_unique<TZXNumber>());

    // Work members of the screens, never saved.
    TZXBoolean* const T_Funobun = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const T_SyokiMisyukin = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDate* const T_NyukinSyoriTuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const T_SinkiCode = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const T_KekkaCode = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const T_SinkiCodeUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const T_KekkaCodeUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const T_FileSyuturyokuSaki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const T_FileName = MemberInsert(std::make_unique<TZXText>());

    // The month as stored (yyyymm).
    int Month() const;
    // Whether a filter of the line load is set.
    bool IsFiltered() const;

private:
    // The runs of this group and account at progress "2" or higher from the month on; -1
    // when the read fails.
    int CountKofuriFrom(int AYYYYMM) const;
    bool ReadRun();
    bool ReadMeisai();
    bool ReadUserCustom();
};

// The runs of one group and month, one per creditor account of the group (an account
// without a run shows progress "1" and empty totals).
class TZUKofuriView : public TZXBasic {
    ZX_CLASS(TZUKofuriView)
public:
    explicit TZUKofuriView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // Reads the totals, contract count, states and output columns of the run again.
    bool ReloadKofuri(TZUKofuri& AKofuri) const;
    TZUKofuri* Kofuri(int AIndex) const;

    TZXDate* const CKofuriSyoriNentuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CKofuriGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const KofuriList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUKofuri>()));
};

// The long name of an output format (media output dialog, workflow screen); empty for
// an unknown code.
QString GetSakuseiKbnFullName(const QString& ACode);
// The title of an output format in the run list; empty for an unknown code.
QString GetSakuseiKbnTitle(const QString& ACode);
