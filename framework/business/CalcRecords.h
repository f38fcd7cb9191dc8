#pragma once

// The records the care-fee calculation library and the modules exchange for one recipient's
// month and one service line. Plain records: the caller creates them, the library fills or
// reads them, the caller frees them. Each record owns the lists it creates; freeing a record
// frees every element of its lists.
//
// Conventions: a date is an rtl::TDateTime (whole days since 1899-12-30), 0 when unset; an
// end date of 0 means open-ended. Money is integer yen (64-bit). Codes stored as numbers are
// ints; codes stored as text stay texts. Hours and minutes of a service line are two-digit
// texts ("09", "30"); an end hour may be "24" or beyond for lines that run past midnight.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

class TMasterInfo;
class TKaigoService;
class TObject;

template <class T>
using TOwnedList = std::vector<std::unique_ptr<T>>;

// One value per day of a month, addressed by the day 1 to 31 (there is no day 0).
template <class T>
class TDayArray {
public:
    static constexpr int DayCount = 31;

    T& operator[](int day) { return values_[index(day)]; }
    const T& operator[](int day) const { return values_[index(day)]; }
    void fill(const T& value) { values_.fill(value); }

private:
    static std::size_t index(int day)
    {
        if (day < 1 || day > DayCount)
            throw std::out_of_range("day of the month out of range (1 to 31)");
        return static_cast<std::size_t>(day - 1);
    }

    std::array<T, DayCount> values_{};
};

// ---- Service line ------------------------------------------------------------------------

// The repeat pattern of a weekly template line.
class TPattern {
public:
    int PatternKbn = 0;   // 1 every week on WeekDay; 2 the Sitei-th WeekDay of each month;
                          // 3 on day Sitei of each month; 4 every Interval + 1 days from
                          // StartDate; 5 every Interval + 1 weeks on WeekDay from the first
                          // WeekDay on or after StartDate; 6 once a month (its first day)
    int WeekDay = 0;      // 1 Monday ... 7 Sunday
    int Sitei = 0;        // week number (kind 2) or day of the month (kind 3)
    int Interval = 0;     // kinds 4 and 5
    rtl::TDateTime StartDate = 0;  // base date of kinds 4 and 5

    // Same kind, weekday, designated number and interval; the base date is not compared.
    bool SameAs(const TPattern& other) const;
};

// One service code the unit calculation found for a line.
class TService {
public:
    QString ServiceCode;  // six characters: service kind (2) and item (4)
    QString ServiceName;  // short name of the care service (０６サービス略称)
    int Tanni = 0;        // units of the code
    int Tanni2 = 0;       // units per provision after the agency's discount rate: what the
                          // monthly summaries multiply by the count
    int GendoGai = 0;     // limit flag of the code (限度額有無 of its partial items)
    int Kasan = 0;        // 1 for a code an add-on partial item produced, 0 for a base code
    QString HyojiKbn;     // usage-slip display class of the partial item (利用票表示有無)
    int TaiseiKbn = 0;    // 1, or 2 for a service-provision-system addition whose Kaisu
                          // exceeds the line's GendoKaisu
    int Kaisu = 0;        // repetition number: 0 for the code itself, 1.. for the copies
                          // made for repeated increments
    QString KyufuRitu;    // benefit-rate text of the care service (給付率)
};

// One planned or actual service of one day (also a weekly template line), handed to the unit
// calculation, which writes the computed service codes into it.
class TTimeData {
public:
    TTimeData();
    ~TTimeData();
    TTimeData(const TTimeData&) = delete;
    TTimeData& operator=(const TTimeData&) = delete;

    TPattern Pattern;
    rtl::TDateTime Date = 0;     // 日付
    QString StartHour;           // 開始時間: hour (value div 100) and minute (value mod 100)
    QString StartMin;
    QString EndHour;             // 終了時間, the same split
    QString EndMin;
    int SigenCD = 0;             // 社会資源ＣＤ
    int SyuruiCD = 0;            // 社会資源種類ＣＤ; 999 marks a line that produces no units
    int KikanCD = 0;             // サービス機関ＣＤ; -1 when none
    rtl::StringList SanteiKomokuList;  // 算定項目ＣＤ of the plan (decimal texts)
    rtl::StringList JogaiKomoku;  // calculation items the unit calculation must not add from
                                  // the recipient's settings; not copied with the line
    rtl::StringList MemoList;    // text lines carried with the line
    TOwnedList<TService> ServiceList;  // the computed service codes, in calculation order
    int Tensu = 0;               // units of the line: the sum over ServiceList
    qint64 Kingaku = 0;          // 金額 in yen of amount-based lines
    QString KeyText;             // a text carried with the line
    quint8 SyukeiTaisyo = 0;     // calculation state: the monthly calculation and summaries
                                 // take only lines with 1 or 2; 0 = not calculated
    rtl::TDateTime JisiDate = 0;  // 実施日付
    QString JisiStartHour;        // 実施開始時間, 実施終了時間
    QString JisiStartMin;
    QString JisiEndHour;
    QString JisiEndMin;
    int JisiJyokyo = 0;          // 実施状況: 1 planned (also for an empty column), 2 performed
    int TorikomiJyotai = 0;      // 取込状態
    int TorikomiRenban = 0;      // 取込連番
    int KeisanJyunban = 0;       // 計算順番
    QString KyufuKbn;            // 給付区分
    QString WorkText2;           // a text kept for the library
    int JisiSyuruiCD = -1;       // 実施社会資源種類ＣＤ; -1 when none
    rtl::StringList JisiKomokuList;  // 算定項目ＣＤ of the actual side
    quint8 HokenTaisyo = 1;      // 保険対象区分: 1 insurance, 2 outside insurance
    quint8 JisiHokenTaisyo = 1;  // 実施保険対象区分
    rtl::TDateTime TekiyoStart = 0;  // 適用開始日
    rtl::TDateTime TekiyoEnd = 0;    // 適用終了日
    int YoguSeq = 0;             // 福祉用具貸与SEQ
    int JituNissu = 0;           // 実日数
    rtl::TDateTime TaiyoStart = 0;  // 貸与開始日
    rtl::TDateTime TaiyoEnd = 0;    // 貸与終了日
    QString Tekiyo;              // 摘要記載内容
    QString Biko;                // 備考
    int StartTimeEdaNo = 1;      // 開始時間枝番 (算定項目枝番 for period lines)
    rtl::TDateTime HiwariFrom = 0;  // prorated part of the month found by the unit
    rtl::TDateTime HiwariTo = 0;    // calculation; 0 when the month is whole
    QString WorkText3;           // a text kept for the library
    TDayArray<QString> ReigaiHiwari;  // the recipient's exceptional per-diem day flags
    int Siikiti = 0;             // しきい値: threshold minutes of the plan
    int JisiSiikiti = 0;         // 実施しきい値
    bool WorkFlag = false;       // copied with the line; not read by the library
    QString WorkText4;           // copied with the line; not read by the library
    QString WorkText5;           // texts kept for the library
    QString WorkText6;
    QString WorkText7;
    int GendoKbn = 0;            // 1 within the recipient's limit, 2 beyond it
    int GendoKaisu = 0;          // highest repetition number counted within the limit; -1 none

    // The line's class number "1" to "4" for the short-stay and facility resources, from its
    // kind (or, for kinds 60 and 200, from the add-on items of the actual side); empty
    // otherwise.
    QString GetKubunNo() const;
    // Takes the plan as performed: JisiJyokyo 2 and the actual kind, date, times, insurance
    // class and items from the plan.
    void CopyPlanToActual();
    // The end hour to compute with: 24 added when the end lies before the start.
    QString NormalizeEndHour() const;
};

// ---- Recipient ---------------------------------------------------------------------------

// A per-day rate table of one month.
class TRituTable {
public:
    QString TableName;        // "給付制限率", "利用者減免給付", "保険給付率", or a public
                              // expense's 公費負担医療等名称
    rtl::TDateTime TukiDate = 0;  // first day of the month
    int Jyuni = 0;            // the rate kind, or 優先順位 of a public expense
    int HobetuNo = 0;         // 法別番号
    int JyukyusyaNo = 0;      // 公費受給者番号
    int FutansyaNo = 0;       // 公費負担者番号
    int HonninFutan = 0;      // 利用者本人負担額
    TDayArray<quint8> DayValue;  // rate in percent of each day; 0 = none
    QString Jyoken1;          // 条件１

    // Names the table for the month and writes the rate into every day of the month from
    // periodStart to periodEnd (an end of 0 is the month's last day). Days outside keep
    // their value.
    void SetRitu(const QString& name, int rate, rtl::TDateTime monthFirstDay, int kind,
                 rtl::TDateTime periodStart, rtl::TDateTime periodEnd);
    // The same for a public expense, with its priority and numbers.
    void SetKohi(const QString& name, int rate, rtl::TDateTime monthFirstDay, int priority,
                 int hobetuNo, int jyukyusyaNo, int futansyaNo, int honninFutan,
                 const QString& jyoken1, rtl::TDateTime periodStart, rtl::TDateTime periodEnd);

private:
    void writeDays(int rate, rtl::TDateTime periodStart, rtl::TDateTime periodEnd);
};

// An address-exception (住所地特例) period.
class TJyushoTokurei {
public:
    QString SichosonCD;       // 市町村CD
    QString HokensyaNo;       // 保険者番号, six digits
    QString SichosonName;     // 市町村名
    rtl::TDateTime TekiyoStart = 0;
    bool TekiyoOpen = false;  // 適用終了日 is NULL
    rtl::TDateTime TekiyoEnd = 0;

    bool Covers(rtl::TDateTime date) const;
};

// Planned units of an office and resource for the month.
class TKeikakuTani {
public:
    int JigyosyoCD = 0;     // 事業所ＣＤ
    QString JigyosyoNo;     // 事業所番号
    int SigenCD = 0;        // 社会資源ＣＤ
    int KeikakuTanisu = 0;  // 計画単位数
};

// A qualification restriction of a calculation item.
class TSikakuSeigen {
public:
    rtl::StringList SikakuIDs;  // 資格IDS
    int SeigenKbn = 0;          // 制限区分
};

// One calculation item that applies to the recipient.
class TSeikyuInfo {
public:
    TSeikyuInfo();

    int SigenCD = 0;              // 社会資源ＣＤ
    int KikanCD = 0;              // サービス機関ＣＤ; -1 = every agency
    int SanteiKomokuCD = 0;       // 算定項目ＣＤ
    rtl::TDateTime TekiyoStart = 0;
    bool TekiyoOpen = false;      // 適用終了日 is NULL
    rtl::TDateTime TekiyoEnd = 0;
    int SanteiKbn = 0;            // 算定区分 (2 = applies per service line)
    int SystemKbn = 0;            // システム区分
    rtl::TDateTime KisanDate = 0;  // 起算日
    rtl::StringList SyuruiList;   // 社会資源種類ＣＤ the setting covers, sorted, no
                                  // duplicates; empty = every kind
    bool HiwariHandan = false;    // 日割判断有無 is "2"
    bool TukiKasanFuka = false;   // 月加算算定不可 is "2"
    int SanteiHoho = 0;           // 算定方法
    QString KagenNissu;           // 算定下限日数
    QString JyogenNissu;          // 算定上限日数
    int GekkanTenkai = 0;         // 月間展開方法
    QString KagenJikan;           // 算定下限時間
    TOwnedList<TSikakuSeigen> SikakuSeigenList;

    // Starts on or before the date and is open-ended or ends on or after it.
    bool Covers(rtl::TDateTime date) const;
};

// A per-resource limit set by the certification board.
class TSyuruiGendo {
public:
    int SigenCD = 0;     // 社会資源ＣＤ
    int SikyuGendo = 0;  // 支給限度額
};

// One certification (insurance card) of the month.
class TYokaigoInfo {
public:
    TYokaigoInfo();
    ~TYokaigoInfo();
    TYokaigoInfo(const TYokaigoInfo&) = delete;
    TYokaigoInfo& operator=(const TYokaigoInfo&) = delete;

    int SichosonCD = 0;       // 市町村ＣＤ of the card
    QString HokensyaNo;       // 保険者番号
    QString SichosonName;     // 市町村名
    QString HihokenNo;        // 被保険者番号
    QString SikakuKbn;        // "１号保険者", "２号保険者" or empty
    QString NinteiJyokyo;     // "認定済", "申請中" or empty
    int YokaigoKbnCD = 0;     // 二次要介護区分ＣＤ
    QString YokaigoName;
    int HomonTusyoGendo = 0;  // 訪問通所限度基準額
    rtl::TDateTime HomonTusyoFrom = 0;
    rtl::TDateTime HomonTusyoTo = 0;
    int TankiGendo = 0;       // 短期入所限度基準額
    rtl::TDateTime TankiKanriFrom = 0;
    rtl::TDateTime TankiKanriTo = 0;
    TOwnedList<TSyuruiGendo> SyuruiGendoList;
    rtl::TDateTime KikanFrom = 0;  // the part of the service month the card covers
    rtl::TDateTime KikanTo = 0;
    rtl::TDateTime YukoKikanHajime = 0;  // 有効期間開始
    rtl::TDateTime YukoKikanOwari = 0;   // 有効期間終了
    int SeqNo = 0;            // ＳＥＱＮＯ
};

// A recipient's insurance situation for one month.
class TRiyosyaInfo {
public:
    TRiyosyaInfo();
    ~TRiyosyaInfo();
    TRiyosyaInfo(const TRiyosyaInfo&) = delete;
    TRiyosyaInfo& operator=(const TRiyosyaInfo&) = delete;

    rtl::TDateTime KijyunDate = 0;  // the date the record was loaded for
    rtl::TDateTime TaisyoFrom = 0;  // a caller's period (the loader's period when
    rtl::TDateTime TaisyoTo = 0;    // NinteiSeqNo is -2)
    int NinteiSeqNo = 0;            // certification to use; -1 and -2 let the loader choose
    QString KyufuSeigenRitu;        // 給付制限率
    QString KyufuSeigenNaiyo;       // 給付制限内容
    QString RiyosyaKey;             // the recipient ID in key form
    QString RiyosyaID;              // ＩＤ番号
    QString SimeiSei;               // 氏名姓
    QString SimeiMei;               // 氏名名
    QString SimeiSeiKana;           // 氏名姓カナ
    QString SimeiMeiKana;           // 氏名名カナ
    rtl::TDateTime BirthDate = 0;   // 生年月日
    QString Seibetu;                // "男", "女" or empty
    int JikoFutanJyogen = 0;        // 自己負担上限額
    rtl::TDateTime LoadDate = 0;    // the day the record was loaded
    rtl::TDateTime TodokedeDate = 0;  // 届出年月日 of the care-plan notification
    rtl::TDateTime YukoKikanHajime = 0;  // validity of the certification in use
    rtl::TDateTime YukoKikanOwari = 0;
    rtl::TDateTime HomonTusyoFrom = 0;   // 訪問通所適用期間自
    rtl::TDateTime HomonTusyoTo = 0;     // 訪問通所適用期間至
    TOwnedList<TRituTable> RituTableList;  // "給付制限率", "利用者減免給付", "保険給付率"
    TOwnedList<TRituTable> KohiList;       // one per public expense
    TOwnedList<TJyushoTokurei> JyushoTokureiList;
    TOwnedList<TKeikakuTani> KeikakuTaniList;
    TOwnedList<TYokaigoInfo> YokaigoList;  // certifications touching the month, load order
    int PairFlag = 0;               // ペアフラグ
    int SinseiSyubetuCD = 0;        // 申請種別ＣＤ
    int SichosonCD = 0;             // 市町村ＣＤ of the insurance card in use
    QString HokensyaNo;             // 保険者番号
    QString SichosonName;           // 市町村名
    QString HihokenNo;              // 被保険者番号
    QString SikakuKbn;              // "１号保険者", "２号保険者" or empty
    QString NinteiJyokyo;           // "認定済", "申請中" or empty
    int YokaigoKbnCD = 0;           // 二次要介護区分ＣＤ: 1 非該当, 2 要支(経), 3-7 要介護１-５,
                                    // 8 要支援１, 9 要支援２, 10 事業対象者
    QString YokaigoName;
    int HomonTusyoGendo = 0;        // 訪問通所限度基準額
    int TankiGendo = 0;             // 短期入所限度基準額
    rtl::TDateTime TankiKanriFrom = 0;
    rtl::TDateTime TankiKanriTo = 0;
    TOwnedList<TObject> ExtraList;  // kept with the record; the library does not fill it
    QString Kyusoti;                // 旧措置対象 ("1" old-measure resident)
    QString ChihoSenmonto;          // 痴呆専門棟加算有無
    QString HyojunFutangaku;        // 標準負担額
    int SeisinkaRyoyo = 0;          // 精神科医療養指導加算
    int TokubetuSyokuNo = 0;        // 特別食加算 as a number
    QString HokenryoDankai;         // 保険料段階
    QString HoKobetuRiha;           // 訪個別リハ摘要
    QString TuKobetuRiha;           // 通個別リハ摘要
    QString TuRihaJyudo;            // 通リ重度療養管理摘要
    QString TanRoJyudo;             // 短老重度療養管理摘要
    int KyusotiKyufuRitu = 0;       // 旧措置給付率
    bool SyafukuKeigen = false;     // a social-welfare burden reduction applies
    double GengakuWariai = 0;       // 減額割合 of that reduction
    QString KakuninNo;              // 確認番号 of that reduction
    bool KaigohiKeigenHitaisyo = false;  // 介護費軽減非対象 is "2"
    bool KaigohiKeisanKbn = false;       // 介護費計算区分 is "2"
    QString KyojuKankyoKbn;         // 居住環境区分
    QString EiyoManeKasan;          // 栄養マネジ加算有無
    QString KeikoIkoKasan;          // 経口移行加算有無
    QString TokubetuSyoku;          // 特別食加算
    QString TankiTasyoRiyu;         // 短期多床理由
    QString SisetuTasyoRiyu;        // 施設多床理由
    QString KeikoIjiKasan;          // 経口維持加算
    QString RihaManeKasan;          // リハマネジメント加算
    QString TankiSyutyuRiha;        // 短期集中リハ実施加算
    QString ZaitakuNyusyoSogo;      // 在宅入所相互利用加算
    QString FukusiKobetuKinou;      // 福祉施設個別機能訓練
    TDayArray<QString> FutanDankai;  // 利用者負担段階ＣＤ of each day, "1" to "4"
    QString KokuIjiKanri;           // 口腔機能維持管理加算
    QString NinchiSenmonCare;       // 認知症専門ケア加算
    QString NinchiSenmonGH;         // 認知症専門加算GH
    QString TyusankanTeikyoF;       // 中山間地域提供加算F
    QString KokuIjiTaisei;          // 口腔機能維持体制加算
    QString IryoKikanRenkei;        // 医療機関連携加算有無
    QString TokuteiSinryoJyudo;     // 特定診療重度
    QString TokubetuSinryoJyudo;    // 特別診療重度
    QString SyuSyobyoName;          // 主傷病名
    TOwnedList<TSeikyuInfo> SeikyuInfoList;  // the recipient's calculation settings
    QString ReigaiHiwariKbn;        // 自動手動区分: "2" when the exceptional per-diem days
                                    // were set by hand
    TDayArray<QString> ReigaiHiwari;  // exceptional per-diem day flags: "1" excluded from
                                      // the per-diem count, "0" or empty not
    QString TanseiIryoRenkei;       // 短生医療連携強化
    QString RyoyoKinoKyoka;         // 療養機能強化型摘要
    QString RyoyoKinoKyokaDCP;      // 療養機能強化型DCP
    QString DPCCode;                // DPCコード
    QString RiyosyaJyotaiCode;      // 利用者状態等コード
    int KyufuRitu = 0;              // benefit rate of the month in percent

    // ---- Per-day values
    // The first non-zero rate of the date's day across RituTableList, in list order; 90 when
    // none.
    int GetDayValue(rtl::TDateTime date) const;
    QString GetFutanDankai(rtl::TDateTime date) const;
    // Every day's burden level becomes "4".
    void InitDayKbn();
    // Sets the burden level ("1" to "4"; anything else is "4") of each day of the period
    // that lies in the month of the date.
    void SetDayKbn(const QString& level, rtl::TDateTime periodStart, rtl::TDateTime periodEnd,
                   rtl::TDateTime date);
    // The table of that name, created and appended when there is none.
    TRituTable* FindRituTable(const QString& name);
    TRituTable* FindKohiTable(const QString& name);
    // The planned units of an office number and a resource; nullptr when none.
    TKeikakuTani* FindKeikakuTani(const QString& jigyosyoNo, int sigenCD) const;

    // ---- Per-diem decision and exceptional per-diem days
    bool IsHiwari(int sigenCD, int kikanCD, rtl::TDateTime date, int santeiKomokuCD) const;
    // Days of the period, both ends counted, less its days flagged "1".
    int GetHiwariDayCount(rtl::TDateTime from, rtl::TDateTime to) const;
    QString GetReigaiHiwari() const;
    void SetReigaiHiwari(const QString& flags);
    // True when no flag within the text's length is "1".
    static bool IsReigaiHiwariEmpty(const QString& flags);
    // Flags the days of the month that carry a monthly-fixed service of the list (insurance
    // class "2", service classification "080"); hand-set days are kept.
    void SetReigaiHiwariFromList(const TMasterInfo& master, const TOwnedList<TTimeData>& lines,
                                 rtl::TDateTime date);
    void SetReigaiHiwariFromList(const TMasterInfo& master, const std::vector<TTimeData*>& lines,
                                 rtl::TDateTime date);

    // ---- Lookups
    // The address exception that governs a service; nullptr when none.
    TJyushoTokurei* FindKikanEntry(const TMasterInfo& master, int sigenCD,
                                   const QString& serviceCode, rtl::TDateTime date) const;
    // The first setting (not of system class 2) for the resource, agency, item and date.
    TSeikyuInfo* FindSanteiInfo(int sigenCD, int kikanCD, rtl::TDateTime date,
                                int santeiKomokuCD) const;
    // The setting for the resource, agency, item and exact start date.
    TSeikyuInfo* FindSanteiSettei(int sigenCD, int kikanCD, int santeiKomokuCD,
                                  rtl::TDateTime tekiyoStart) const;

    // ---- Certification
    // Takes the governing certification of YokaigoList for the selection mode (the claim
    // form code).
    void ApplyYokaigoInfo(int mode);
};

// ---- Working records of the unit calculation -------------------------------------------

// A percentage or special-area addition of a line, kept in the caller's list.
class TTokuchiService {
public:
    int KikanCD = 0;
    QString ServiceCD;       // six-character code of the addition
    QString ServiceName;     // filled when the units are computed
    int Tanisu = 0;          // 0 until computed
    qint64 Ritu = 0;         // the rate in hundredths of a percent (550 = 5.50 %); 10000 for
                             // amount-based lines
    QString TanisuSikibetu;  // ０８単位数識別 of the care service
    QString KizamiTanisu;    // １４きざみ単位数 when the rate came from ５１予備
    QString SpareFlag;       // "2" when the rate came from ５１予備
};

// The digit a partial item supplies to a composed item code.
class TKeta {
public:
    QString BubunCD;   // the partial item's code; its character at KetaNo is used
    QString BubunCD2;
    int GendoFlag = 0;  // 限度額有無 of the partial item
    int KetaNo = 0;     // digit position 1-4
};
