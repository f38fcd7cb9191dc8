#pragma once

// The care-insurance master cache: loaded once by the calculation library, narrowed to the
// month being worked on, then asked from memory by every calculation and claim. The cache owns
// the rows of its full lists; the month lists only borrow rows of the matching full list and
// are rebuilt by SetTaisyoMonth without freeing anything.

#include "framework/business/CalcRecords.h"
#include "framework/business/MasterRecords.h"

#include <QString>

#include <memory>
#include <vector>

namespace db {
class Query;
}

// The care service of a six-character code for a resource, valid on the date, found by
// binary search in a list kept in the order of KaigoServiceKey; nullptr when none (and for
// the dates -1 and 0). The result is the list's own entry.
const TKaigoService* fGetKaigoService(const QString& serviceCode, int sigenCD, rtl::TDateTime date,
                                      const std::vector<TKaigoService*>& list);
bool fGetKaigoService(const QString& serviceCode, int sigenCD, const TKaigoService*& service,
                      rtl::TDateTime date, const std::vector<TKaigoService*>& list);
// The search key of a care service: a four-character prefix (the resource code left-filled
// with "0" when it is 6000 or above, "0000" otherwise) followed by the six-character code.
QString KaigoServiceKey(int sigenCD, const QString& serviceCode);

// True for the facility-system kinds bound to weekdays (50, 100, 650, 655).
bool fIsYobiTaiseiKbn(int taiseiKbnCD);

class TMasterInfo {
public:
    TMasterInfo();
    ~TMasterInfo();
    TMasterInfo(const TMasterInfo&) = delete;
    TMasterInfo& operator=(const TMasterInfo&) = delete;

    QString YoboKbn;               // "1" care mode; any other value preventive mode
    bool Cancel = false;           // set by the owner to stop a master load between steps
    rtl::TDateTime KikanFrom = 0;  // period of the masters to load; 0 = from 0001-01-01
    rtl::TDateTime KikanTo = 0;    // 0 = to 2999-12-31
    QString SigenHani;             // resource range of the partial items: empty all,
                                   // "0" resources 0000-0499, "1" 0500-9999
    rtl::TDateTime TukiDate = -1;  // the date the month lists were built for; -1 until then

    TOwnedList<TJigyosyo> JigyosyoList;
    TOwnedList<TKikan> KikanList;
    TOwnedList<TSigen> SigenList;
    TOwnedList<TSigenSyu> SigenSyuList;
    TOwnedList<TKyotaku> KyotakuList;
    TOwnedList<TSabisuKomoku> ServiceKomokuList;
    TOwnedList<TKaigoService> KaigoServiceList;     // national codes, in KaigoServiceKey order
    TOwnedList<TKaigoService> HokensyaServiceList;  // insurer-specific units
    TOwnedList<TKagen> KagenList;
    TOwnedList<TKasan> KasanList;

    std::vector<TSigen*> TukiSigenList;
    std::vector<TSigenSyu*> TukiSigenSyuList;
    std::vector<TKyotaku*> TukiKyotakuList;
    std::vector<TSabisuKomoku*> TukiServiceKomokuList;
    std::vector<TKaigoService*> TukiKaigoServiceList;
    std::vector<TKaigoService*> TukiHokensyaServiceList;
    std::vector<TKagen*> TukiKagenList;
    TOwnedList<TSigenTanka> SigenTankaList;  // refilled for each month
    std::vector<TKasan*> TukiKasanList;
    TOwnedList<THyojun> HyojunList;
    rtl::StringList KbnList;       // "1", "3", "4", "5", "7", "8"
    TOwnedList<TYosikiM> YosikiList;
    TOwnedList<TYosikiSigenM> YosikiSigenList;

    // Settings of BASIC.M環境設定.
    int FukuyoMeisai = 1;          // 福用明細記載方法
    int KyotakuRyoyoKisai = 2;     // 居宅療養記載有無
    int BeppyoGendogai = 1;        // 別表限度外表示区分
    int ChokaYusen = 1;            // 超過優先順序
    int TukiKasanTenkai = 1;       // 月加算展開方法

    bool KeikakuTaniFlag = false;  // the office's within-limit units come from the
                                   // recipient's planned units

    // Month switches the library only reads.
    bool TaisyoSwitch = false;     // turns the month test of IsTaisyoMonth on
    bool TaisyoEnable = false;     // with the switch on: whether any month qualifies
    int TaisyoStartYM = 0;         // first qualifying month (yyyymm)
    bool TimeRuleSwitch = false;   // the time rule of IsNewTimeRule
    int TimeRuleStartYM = 0;
    bool IjoMimanSwitch = false;   // the boundary class of GetIjoMiman
    int IjoMimanStartYM = 0;
    QString IjoMimanKbn;           // "1" gives 0, "2" gives 1

    // ---- Month narrowing
    // Stores the date as the master's month and rebuilds every month list from its full
    // list (a row is kept when it starts on or before the month's last day and ends on or
    // after its first day or is open-ended); each agency's month facility rows take all its
    // rows. The month's care services are put in KaigoServiceKey order and its partial items
    // in the loader's order (resource, digit, the code's number for add-on items or else the
    // choice, start), whatever the order of the full lists; rows equal in that order keep
    // theirs. A date not above 0 changes nothing and gives 0; otherwise 1.
    int SetTaisyoMonth(rtl::TDateTime date);
    bool IsStop() const { return Cancel; }

    // ---- Month switches
    bool IsTaisyoMonth(rtl::TDateTime date) const;
    bool IsNewTimeRule(rtl::TDateTime date) const;
    // The agency's boundary class, or the switch's class from its start month on.
    int GetIjoMiman(int kikanIjoMiman, rtl::TDateTime date) const;

    // ---- Care services
    // fGetKaigoService on TukiKaigoServiceList. The search runs on the packed keys
    // SetTaisyoMonth keeps of that list; a list of another length than SetTaisyoMonth left is
    // searched itself. Change the month lists through SetTaisyoMonth only.
    const TKaigoService* GetKaigoService(int sigenCD, const QString& serviceCode,
                                         rtl::TDateTime date) const;
    // Units of the code at the master's month; 15 when not found.
    int GetServiceTanisu(int sigenCD, const QString& serviceCode) const;
    // Units of the insurer-specific row of the municipality and code covering the date (the
    // last such row in list order); -1 when none.
    int GetInsurerUnits(int sichosonCD, const QString& serviceCode, rtl::TDateTime date) const;
    bool IsYobi18Flag(int sigenCD, const QString& serviceCode, rtl::TDateTime date) const;
    bool IsYobi51Flag(int sigenCD, const QString& serviceCode) const;
    bool IsTiikiKasanTaisyo(int sigenCD, const QString& serviceCode) const;
    bool IsYoguTokubetuTiiki(int sigenCD, const QString& serviceCode) const;
    bool IsTokubetuTiikiKasan(int sigenCD, const QString& serviceCode) const;
    // A service-provision-system addition: as IsTokubetuTiikiKasan, and its short name
    // contains "サービス提供体制".
    bool IsTaiseiKasan(int sigenCD, const QString& serviceCode) const;
    // The care service of a fixed add-on code by resource, number 1-3, kind, flag and class.
    const TKaigoService* FindKasanService(int sigenCD, int number, int syuruiCD,
                                          const QString& flag, rtl::TDateTime date,
                                          const QString& kbn) const;

    // ---- Agencies and offices
    TKikan* FindKikan(int kikanCD) const;
    int GetSigenCD(int kikanCD) const;
    int GetJigyosyoCD(int kikanCD) const;
    QString GetJigyosyoName(int kikanCD) const;
    // The office number of the agency's office; empty when unknown.
    QString GetJigyosyoNo(int kikanCD) const;
    int GetKikanKbn(int kikanCD) const;
    // The unit price of the agency for the resource in hundredths of a yen; 0 when unknown.
    int GetKikanRitu(int sigenCD, int kikanCD) const;
    bool IsRiyohyoJikanHihyoji(int kikanCD) const;

    // ---- Social resources (month list unless stated)
    QString GetSigenName(int sigenCD) const;
    QString GetSigenRyakusyo(int sigenCD) const;
    QString GetHokenKyufuKbn(int sigenCD) const;
    QString GetServiceBunruiKbn(int sigenCD) const;
    void GetSigenHokensya(int sigenCD, QString& hokensyaNo, QString& hokensyaName) const;
    QString GetSigenHokensya(int sigenCD) const;
    bool IsKouseisyoSeitei(int sigenCD) const;
    bool IsTukiTeigakuService(const QString& serviceSyuruiCode) const;
    bool IsSyuruiJyusyotiTokurei(const QString& serviceSyuruiCode) const;
    bool IsJyusyotiTokurei(int sigenCD) const;
    QString GetJitaiKanriKbn(const QString& serviceSyuruiCode) const;
    // The month row's サービス区分ＣＤ becomes newValue; the old value (-1 when none) is given.
    void SwapServiceKbnCD(int sigenCD, int newValue, int& oldValue);
    // From the full list: the kind text for service codes; "99" when the resource has none,
    // empty when the resource is unknown.
    QString GetServiceSyuruiCode(int sigenCD) const;
    int GetServiceKbn(int sigenCD) const;
    bool IsTaniKbn5(int sigenCD) const;
    bool IsSeidoKbn2(int sigenCD) const;

    // ---- Resource kinds (kind 0 matches any kind of the resource)
    QString GetSigenSyuruiName(int sigenCD, int syuruiCD) const;
    QString GetSanteiTani(int sigenCD, int syuruiCD) const;
    bool IsSanteiTani1(int sigenCD, int syuruiCD) const;  // some row's 算定単位 is not "1"
    bool IsSanteiTani2(int sigenCD, int syuruiCD) const;
    bool IsSanteiTani3(int sigenCD, int syuruiCD) const;
    QString GetKaigoNaiyoSyubetu(int sigenCD, int syuruiCD) const;
    QString GetSystemKbn(int sigenCD, int syuruiCD) const;
    // The class of the kind in the month (its 介護内容種別: "1" a service given, "2" a day away
    // overnight or in hospital): false with an empty text when the month has no such kind.
    bool GetSigenSyuruiKbn(int sigenCD, int syuruiCD, QString& kbn) const;

    // ---- Calculation items and partial items
    TKasan* FindSanteiKomoku(int jigyosyoCD, int sigenCD, int santeiKomokuCD) const;
    bool IsSanteiKomokuValid(int sigenCD, int syuruiCD, int santeiKomokuCD,
                             rtl::TDateTime date) const;
    bool HasSyurui50Komoku(int sigenCD, const QString& bubunKomokuCD) const;

    // ---- Claim forms
    int GetYousikiCD(int yyyymm, int sigenCD) const;
    int GetYousikiCDBefore(int yyyymm, int sigenCD) const;
    int CheckYousikiCD(int yosikiCD, int yyyymm, int sigenCD) const;
    int GetYousikiCDBySyurui(int yyyymm, const QString& serviceSyuruiCode) const;
    bool IsYosikiSystem(int yosikiCD, int sigenCD, int systemCD, int systemSeqNo,
                        int yyyymm) const;
    bool IsYosikiSigen(int yosikiCD, int sigenCD, int yyyymm) const;
    QString GetYousikiName(int yosikiCD, int yyyymm) const;

    // ---- Database questions, on the caller's query
    // 保険給付区分 of the resource; on a database error a message and an empty text.
    QString LoadHokenKyufuKbn(db::Query& query, int sigenCD) const;
    // For the resources 410 and 1410: whether the office has an agency of the resource with
    // staffing class 20.
    static bool IsJininHaiti20(db::Query& query, int jigyosyoCD, int sigenCD);

    // ---- Fixed rules
    static bool IsDouitsuTatemono(const QString& name);
    static bool IsKyouseigata(const QString& name);
    static bool IsUwanose(const QString& name);
    static bool IsTokuteiJigyosyoV(const QString& name);
    static bool IsSeikatuKoiGenzan(const QString& name);
    static bool IsKinkyujiTiryo(const QString& name);
    static bool IsSyoteiSikkan(const QString& name);
    static QString GetSisetuSyubetu(int sigenCD);
    static int GetYokaigodoOrder(const QString& yokaigoCode);
    static QString GetYokaigodoName(int order);
    static QString GetKaigoYoboKbn(int order);
    static QString GetKaigoYoboKbnEx(int sigenCD, const QString& flag, int order);
    static QString GetServiceKbnBySyurui(int serviceSyurui);
    static int GetYoguSigenCD(int sigenCD, const QString& kyufuKbn);
    static int NormalizeTankiSigenCD(int sigenCD);
    static int GetSienSigenCD(const QString& keikakuKbn);
    static bool IsYoboSienItem(int sigenCD, int santeiKomokuCD);

    // Resource-code sets.
    static bool IsSienSigenCD(int sigenCD);
    static bool IsTankiSigenCD(int sigenCD);
    static bool IsTusyoSigenCD(int sigenCD);
    static bool IsSigenCD500(int sigenCD);
    static bool IsSigenCD150Group(int sigenCD);
    static bool IsSigenCD2350Group(int sigenCD);
    static bool IsSigenCD410Group(int sigenCD);
    static bool IsSigenCD4000Group(int sigenCD);
    static bool IsSigenCD420(int sigenCD);
    static bool IsSigenCD1040(int sigenCD);
    static bool IsSogoJigyoSigen(int sigenCD);

private:
    // The packed search keys of TukiKaigoServiceList, in its order; empty when one of its
    // keys has an unusual shape.
    std::vector<quint64> tukiServiceKeys_;

    const TSigen* findTukiSigen(int sigenCD) const;
    const TSigen* findTukiSigenBySyurui(const QString& serviceSyuruiCode) const;
    const TKaigoService* tukiKaigoService(int sigenCD, const QString& serviceCode) const;
};
