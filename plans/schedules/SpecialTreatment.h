#pragma once

// The medical treatments a care facility claims beside its care services: the national code
// tables of specific and special treatments (one entry per kind, identification number and
// history number, valid for a period), and a recipient's month of them at one organisation:
// the treatments given per day, their totals for the claim with units and claim notes, and
// the month's emergency facility care.
//
// Every object works on the query it is given, inside the caller's transaction; a failed
// statement is shown and the operation gives false.

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXListedRowGuard.h"
#include "framework/core/ZXRecordGuard.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Query;
}

// ---- Master -----------------------------------------------------------------------------------

// One treatment of a code table. The table follows TokuteiType: "2" the special treatments,
// "3" their second generation, anything else the specific treatments.
class TCarecalcTokuteiSinryoM : public TZXBasic {
    ZX_CLASS(TCarecalcTokuteiSinryoM)
public:
    explicit TCarecalcTokuteiSinryoM(TObject* AOwner = nullptr);

    TZXText* ServiceSyuruiCD() const { return FServiceSyuruiCD; }  // stored as "60"
    TZXNumber* SikibetuNo() const { return FSikibetuNo; }          // stored as four digits
    TZXText* RirekiNum() const { return FRirekiNum; }
    TZXDateRange* TekiyoKikan() const { return FTekiyoKikan; }     // a null end is open
    TZXText* SinryoName() const { return FSinryoName; }
    TZXNumber* Tanni() const { return FTanni; }
    TZXText* TanniSikibetu() const { return FTanniSikibetu; }
    TZXText* SanteiTanni() const { return FSanteiTanni; }
    TZXText* GoseiSikibetuKbn() const { return FGoseiSikibetuKbn; }
    TZXNumber* KaigoTokuteiSinryoKbnCD() const { return FKbnCD; }
    TZXNumber* KaigoTokuteiSinryoKomokuCD() const { return FKomokuCD; }
    TZXText* SanteiJiki() const { return FSanteiJiki; }
    TZXNumber* KaisuNissu() const { return FKaisuNissu; }
    TZXText* TokuteiType() const { return FTokuteiType; }
    TZXText* InitialNyuryoku() const { return FInitialNyuryoku; }
    // How the month's claim note is made: "1" the admission date, "2" the days of the month,
    // "3" the severity letter.
    TZXText* TekiyoNyuryoku() const { return FTekiyoNyuryoku; }
    TZXBoolean* V_Favorites() const { return FFavorites; }

    void SetQuery(db::Query* Value) { FQuery = Value; }
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The table of a treatment type.
    static QString TableOf(const QString& TokuteiType);
    // Reads the current row of a master query into the entry, and notes the row as read:
    // a copy of the entry (Assign) saved or deleted later is refused when another
    // workstation changed or deleted the row since (see TZXListedRowGuard).
    void ReadRow(const db::Query& Query, const QString& TokuteiType);
    void Assign(const TZXObject* Source) override;

private:
    QString RowKey() const;
    // The row's stored columns as the members hold them, as one text.
    QString RowVersion() const;
    // The version of the stored row of the entry's key; none when none is stored.
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;

    TZXText* FServiceSyuruiCD;
    TZXNumber* FSikibetuNo;
    TZXText* FRirekiNum;
    TZXDateRange* FTekiyoKikan;
    TZXText* FSinryoName;
    TZXNumber* FTanni;
    TZXText* FTanniSikibetu;
    TZXText* FSanteiTanni;
    TZXText* FGoseiSikibetuKbn;
    TZXNumber* FKbnCD;
    TZXNumber* FKomokuCD;
    TZXText* FSanteiJiki;
    TZXNumber* FKaisuNissu;
    TZXText* FTokuteiType;
    TZXText* FInitialNyuryoku;
    TZXText* FTekiyoNyuryoku;
    TZXBoolean* FFavorites;
    db::Query* FQuery = nullptr;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
};

// The entries of one table, of a month when asked, with the organisation's favourites.
class TCarecalcTokuteiSinryoListM : public TZXBasic {
    ZX_CLASS(TCarecalcTokuteiSinryoListM)
public:
    explicit TCarecalcTokuteiSinryoListM(TObject* AOwner = nullptr);
    ~TCarecalcTokuteiSinryoListM() override;

    TZXText* CServiceSyuruiCD() const { return FServiceSyuruiCD; }  // not empty: kind 60 only
    TZXBoolean* CSiteiTukiChk() const { return FSiteiTukiChk; }      // only entries valid in the month
    TZXDate* CSiteiTuki() const { return FSiteiTuki; }
    TZXText* CTokuteiType() const { return FTokuteiType; }
    TZXBoolean* CKikanBetu() const { return FKikanBetu; }            // with the organisation's favourites
    TZXList* KaigoSinryoList() const { return FKaigoSinryoList.get(); }
    TCarecalcTokuteiSinryoM* Item(int Index) const;

    void SetQuery(db::Query* Value) { FQuery = Value; }
    // The owner's record guard has just read the month's rows of the key and found none
    // (what GuardedRowsOf holds): the next load of that key takes them as none without
    // reading them again. A load under another key reads as ever.
    void SetNoneStored(int Kikan, const QString& Recipient, int Yyyymm);
    bool LoadFromDB() override;

private:
    TZXText* FServiceSyuruiCD;
    TZXBoolean* FSiteiTukiChk;
    TZXDate* FSiteiTuki;
    TZXText* FTokuteiType;
    TZXBoolean* FKikanBetu;
    std::unique_ptr<TZXList> FKaigoSinryoList;
    db::Query* FQuery = nullptr;
};

// The entry of the kind and identification number (plain, without leading zeros) valid at
// the date; none when there is none.
TCarecalcTokuteiSinryoM* FindTokuteiSinryo(const TCarecalcTokuteiSinryoListM& List, const QString& Kind,
                                           const QString& SikibetuNo, TDateTime Date);
// "99999999" is an open end (null); anything else a yyyymmdd date.
void StrToTekiyoDate(const QString& Text, TZXDate& Date);
QString TekiyoDateToStr(const TZXDate& Date);

// ---- A recipient's month ----------------------------------------------------------------------

// One treatment on one day (the entry's date).
class TZOTokuteiSinryoGekkanMeisai : public TZXTimeData {
    ZX_CLASS(TZOTokuteiSinryoGekkanMeisai)
public:
    explicit TZOTokuteiSinryoGekkanMeisai(TObject* AOwner = nullptr);

    TZXText* ServiceSyuruiCD() const { return FServiceSyuruiCD; }
    TZXNumber* SikibetuNo() const { return FSikibetuNo; }
    TZXText* RirekiNum() const { return FRirekiNum; }
    TZXNumber* Kaisu() const { return FKaisu; }
    TZXText* SyobyoName_DB() const { return FSyobyoName; }  // one disease name per line

private:
    TZXText* FServiceSyuruiCD;
    TZXNumber* FSikibetuNo;
    TZXText* FRirekiNum;
    TZXNumber* FKaisu;
    TZXText* FSyobyoName;
};

// The month's total of one treatment for the claim.
class TZOTokuteiSinryoGekkanGoukei : public TZXTimeData {
    ZX_CLASS(TZOTokuteiSinryoGekkanGoukei)
public:
    explicit TZOTokuteiSinryoGekkanGoukei(TObject* AOwner = nullptr);

    TZXAutoNumber* SanteiNum() const { return FSanteiNum; }
    TZXText* ServiceSyuruiCD() const { return FServiceSyuruiCD; }
    TZXNumber* SikibetuNo() const { return FSikibetuNo; }
    TZXText* RirekiNum() const { return FRirekiNum; }
    TZXNumber* Kaisu() const { return FKaisu; }
    TZXNumber* Tanisu() const { return FTanisu; }
    TZXText* Tekiyo() const { return FTekiyo; }          // the claim note
    TZXNumber* GokeiTanisu() const { return FGokeiTanisu; }
    TZXText* SyobyoName_EDIT() const { return FSyobyoName; }  // written to the detail rows

private:
    TZXAutoNumber* FSanteiNum;
    TZXText* FServiceSyuruiCD;
    TZXNumber* FSikibetuNo;
    TZXText* FRirekiNum;
    TZXNumber* FKaisu;
    TZXNumber* FTanisu;
    TZXText* FTekiyo;
    TZXNumber* FGokeiTanisu;
    TZXText* FSyobyoName;
};

// The special treatments of one recipient's month at one organisation (the open key's).
class TZOTokuteiSinryoGekkan : public TZXBasic {
    ZX_CLASS(TZOTokuteiSinryoGekkan)
public:
    explicit TZOTokuteiSinryoGekkan(TObject* AOwner = nullptr);
    ~TZOTokuteiSinryoGekkan() override;

    // The rows its save writes for the month of the owner's key (recipient,
    // organisation, month), as the guard of a record whose save writes them holds them.
    static std::vector<TZXGuardedRows> GuardedRowsOf(const TZXBasic& AOwner);

    TZXBoolean* IsDiffSyusyobyo() const { return FIsDiffSyusyobyo; }
    TZXText* SyobyoName_main() const { return FSyobyoNameMain; }
    TZXTimeList* TokuteiSinryoGekkanMeisaiList() const { return FMeisaiList; }
    TZXList* TokuteiSinryoGekkanGoukeiList() const { return FGoukeiList; }
    TZOTokuteiSinryoGekkanMeisai* Meisai(int Index) const;
    TZOTokuteiSinryoGekkanGoukei* Goukei(int Index) const;

    void SetQuery(db::Query* Value) { FQuery = Value; }
    // The owner's record guard has just read the month's rows of the key and found none
    // (what GuardedRowsOf holds): the next load of that key takes them as none without
    // reading them again. A load under another key reads as ever.
    void SetNoneStored(int Kikan, const QString& Recipient, int Yyyymm);
    bool LoadFromDB() override;
    // Replaces the month's rows: the main disease name, and every counted line with the
    // disease names of its treatment's total. A save that would write again the rows its
    // load read of the same month leaves them as they are.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZOTokuteiSinryoGekkanGoukei* FindGoukei(const QString& Kind, const QString& SikibetuNo, const QString& Rireki) const;
    // Builds or refreshes the totals of the month (yyyymm) from the lines with the master's
    // units and claim notes: the admission date (written out when Fill, else a placeholder),
    // the days of the month, or the severity letter of the code.
    void MakeGoukei(int Yyyymm, bool Fill, TDateTime NyuinDate, const QString& JyudoCode,
                    const TCarecalcTokuteiSinryoListM& Master);

private:
    TZXBoolean* FIsDiffSyusyobyo;
    TZXText* FSyobyoNameMain;
    TZXTimeList* FMeisaiList;
    TZXList* FGoukeiList;
    db::Query* FQuery = nullptr;
    // The key whose rows are known to be none (see SetNoneStored), for the next load only.
    struct NoneStoredKey {
        int kikan = 0;
        QString recipient;
        int yyyymm = 0;
        bool operator==(const NoneStoredKey&) const = default;
    };
    std::optional<NoneStoredKey> FNoneStored;

    // The month's rows as stored: what the last load read, and what a save writes.
    struct StoredRows;
    StoredRows RowsToWrite() const;
    std::unique_ptr<StoredRows> FLoaded;
    // While a save runs: it would write the rows its load read.
    bool FUnchanged = false;
};

// The first line of the treatment (kind, identification number, history); none when none.
TZOTokuteiSinryoGekkanMeisai* FindMeisai(const TZOTokuteiSinryoGekkan& Gekkan, const QString& Kind,
                                          const QString& SikibetuNo, const QString& Rireki);

// One application line of the emergency care.
class TZOKinkyujiRyoyoTekiyo : public TZXBasic {
    ZX_CLASS(TZOKinkyujiRyoyoTekiyo)
public:
    explicit TZOKinkyujiRyoyoTekiyo(TObject* AOwner = nullptr);

    TZXAutoNumber* SEQNO() const { return FSEQNO; }
    TZXText* Tekiyo() const { return FTekiyo; }
    // リハビリ, 処理, 手術, 麻酔, 放射線治療 points, in that order.
    TZXNumber* Ten(int Index) const { return FTen.at(Index); }

private:
    TZXAutoNumber* FSEQNO;
    TZXText* FTekiyo;
    std::array<TZXNumber*, 5> FTen{};
};

// The emergency facility care of one recipient's month at one organisation.
class TZOKinkyujiRyoyoKanri : public TZXBasic {
    ZX_CLASS(TZOKinkyujiRyoyoKanri)
public:
    explicit TZOKinkyujiRyoyoKanri(TObject* AOwner = nullptr);
    ~TZOKinkyujiRyoyoKanri() override;

    // As TZOTokuteiSinryoGekkan::GuardedRowsOf, for the emergency-care rows.
    static std::vector<TZXGuardedRows> GuardedRowsOf(const TZXBasic& AOwner);

    // The month has emergency care to claim.
    TZXBoolean* IsKinkyuRyoyoSeikyu() const { return FIsKinkyuRyoyoSeikyu; }
    TZXNumber* RihaTen() const { return number(u"リハビリ点数"); }
    TZXNumber* SyotiTen() const { return number(u"処理点数"); }
    TZXNumber* SyujyutuTen() const { return number(u"手術点数"); }
    TZXNumber* MasuiTen() const { return number(u"麻酔点数"); }
    TZXNumber* HousyasenTen() const { return number(u"放射線治療点数"); }
    TZXNumber* TokuteiTiryoGokeiTen() const { return number(u"緊急時施設療養費合点"); }
    // The designated-disease (SY) and emergency (KI) names and start dates, 1 to 3.
    TZXText* SyobyoMei_SY(int No) const { return text(QStringLiteral("所定疾患傷病名") + zenkaku(No)); }
    TZXDate* SyobyoDate_SY(int No) const { return date(QStringLiteral("所定疾患開始年月日") + zenkaku(No)); }
    TZXText* SyobyoMei_KI(int No) const { return text(QStringLiteral("緊急時傷病名") + zenkaku(No)); }
    TZXDate* SyobyoDate_KI(int No) const { return date(QStringLiteral("緊急治療開始年月日") + zenkaku(No)); }
    TZXText* IryokikanMei_OU() const { return text(u"往診医療機関名"); }
    TZXNumber* IryokikanDay_OU() const { return number(u"往診日数"); }
    TZXText* IryokikanMei_TU() const { return text(u"通院医療機関名"); }
    TZXNumber* IryokikanDay_TU() const { return number(u"通院日数"); }
    TZXList* TekiyoList() const { return FTekiyoList; }
    TZOKinkyujiRyoyoTekiyo* Tekiyo(int Index) const;

    void SetQuery(db::Query* Value) { FQuery = Value; }
    // Reads the management row and the application lines; the month has care to claim when
    // either exists.
    bool LoadFromDB() override;
    // Replaces the month's rows; nothing is stored when there is no care to claim.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    static QString zenkaku(int No);
    TZXFieldType* value(QStringView Column) const;
    TZXNumber* number(QStringView Column) const;
    TZXText* text(QStringView Column) const;
    TZXDate* date(QStringView Column) const;

    TZXBoolean* FIsKinkyuRyoyoSeikyu;
    // The values of the management row's columns, in their stored order.
    std::vector<std::pair<QString, TZXFieldType*>> FValues;
    TZXList* FTekiyoList;
    db::Query* FQuery = nullptr;
};
