#pragma once

// The office-level claim documents of one month and the benefit-management slips of one
// recipient, held in memory for the forms and screens: the office invoice with its cost
// rows, the invoice annex, the care-plan support statement and the two kinds of slip; and
// the small list items of the editor and the claim screens. Plain records as in
// ReportRecords.h: owned parts are members, owned lists free their items.

#include "modules/claims/engine/ReportRecords.h"

#include <QString>

#include <array>

// One cost row of the office invoice.
class THknRepKaigoKyuhuhiHiyoMeisai {
public:
    QString ServiceKensu;        // サービス件数
    QString ServiceTensu;        // サービス点数
    QString ServiceGokei;        // サービス合計
    QString ServiceHokenSeikyu;  // サービス保険請求額
    QString ServiceKohiSeikyu;   // サービス公費請求額
    QString ServiceRiyosyaFutan; // サービス利用者負担
    QString SyokuhiKensu;        // 食費件数
    QString SyokuhiNobeNissu;    // 食費延べ日数
    QString SyokuhiKingaku;      // 食費金額
    QString SyokuhiHyojunFutan;  // 食費標準負担額
    QString SyokuhiKohiSeikyu;   // 食費公費請求額
    QString SyokuhiHokenSeikyu;  // 食費保険請求額
};

// The office invoice (介護給付費請求書).
class THknRepKaigoKyuhuhiSeikyu {
public:
    // The fixed order of the cost rows: insurance 請求情報区分 1 and 2, the insurance
    // total, law 12 請求情報区分 1 and 2, the laws 10, 11, 21, 15, 19, 51, 56, 57, 81, 86,
    // 87, 88, 66, 58, 25, 54, and the public total.
    static constexpr int HiyoRowCount = 22;

    QString Gengo;     // era of the service month
    QString WaYear;    // era year
    QString Year;      // Western year (yyyy)
    QString Month;     // month (mm)
    THknRepJigyosya Jigyosya;
    std::array<THknRepKaigoKyuhuhiHiyoMeisai, HiyoRowCount> Hiyo;
};

// Applicable systems of one service type of the annex.
class THknRepGaitoTaisei {
public:
    QString TokubetuTiiki;       // 特別地域加算有無
    QString KinkyuHomonKango;    // 緊急訪問看護加算有無
    QString TokubetuKanri;       // 特別管理体制
    QString KinoKunren;          // 機能訓練体制有無
    QString SyokujiTeikyo;       // 食事提供体制有無
    QString Nyuyoku;             // 入浴介助加算有無
    QString TokubetuNyuyoku;     // 特別入浴介助加算有無
    QString Rehabiri;            // リハビリ体制有無
    QString KijunFusoku;         // 基準省令附則 (also 平成１０年省令)
    QString JokinIsi;            // 常勤専従医師配置有無
    QString YakanKinmu;          // 夜間勤務条件 (also 看護職員勤務条件基準)
    QString IsiHaiti;            // 医師配置
    QString Seisinka;            // 精神科医師定診有無
    QString TihoSenmon;          // 痴呆専門棟有無
    QString SyokujiKanri;        // 食事管理状況
    QString Further1;            // not filled by the annex loader
    QString Sogei;               // 送迎体制
    QString Further2;            // not filled by the annex loader
    QString Further3;
};

// One annex line: a service type the office offers.
class THknRepTeikyoServiceBetuMeisai {
public:
    QString ServiceSyurui;  // サービス種類コード
    QString ServiceName;
    QString SisetuKbn;      // 施設等区分
    QString JininHaiti;     // 人員配置区分
    THknRepGaitoTaisei GaitoTaisei;
};

// The invoice annex (介護給付費請求書別紙).
class THknRepKaigoKyuhuhiSeikyuBessi {
public:
    QString ServiceYM;     // yyyymm
    QString Gengo;
    QString WaYear;
    QString Year;
    QString Month;
    QString JigyosyoNo;    // 事業所番号; "0" when the office has no row
    QString JigyosyoKbn;   // 事業所区分コード
    QString TiikiKbn;      // 地域区分
    TOwnedList<THknRepTeikyoServiceBetuMeisai> Lines;
};

// The care-plan office of the care-plan support statement.
class THknRepKaigoSienJigyosya {
public:
    QString JigyosyoNo;
    QString Name;
    QString PostalCode;
    QString Address1;
    QString Address2;
    QString Telephone;
    QString Tanka;         // 点数単価
};

// One recipient of the care-plan support statement.
class THknRepRiyosyaSien {
public:
    int LineNo = 0;
    QString ServiceMonthText;
    int ServiceYM = 0;
    QString HihokenNo;        // 被保険者番号
    QString KohiJukyusyaNo;   // 公費受給者番号, seven digits
    QString Name;
    QString Kana;
    QString BirthDateText;
    int Sex = 0;
    int YokaigoKbn = 0;
    QString NinteiStartText;
    QString NinteiEndText;
    QString TodokedeDateText; // 届出年月日
    QString ServiceCode;      // サービスコード
    QString Tensu;            // 点数
    QString Seikyu;           // 請求金額
    QString RiyosyaID;        // ＩＤ番号
    QString SienSenmoninNo;   // 担当支援専門員番号
    int SyokuinCD = 0;        // 担当職員ＣＤ
    QString Tekiyo;           // 摘要
    TOwnedList<THknRepKohiBetuMeisai> Lines;
};

// One insurer or public-expense payer group of the care-plan support statement.
class THknRepHokenKohiBetuSien {
public:
    QString HokensyaNo;       // six digits
    QString KohiFutansyaNo;   // eight digits; empty for an insurer group
    TOwnedList<THknRepRiyosyaSien> Riyosya;  // in 被保険者番号 order
};

// The care-plan support statement.
class THknRepKaigoSien {
public:
    THknRepKaigoSienJigyosya Jigyosya;
    TOwnedList<THknRepHokenKohiBetuSien> Groups;
};

// The header of a benefit-management slip.
class TKyufuHeader {
public:
    QString Gengo;
    QString WaYear;
    QString Year;
    QString Month;
    QString ServiceMonthText;
    QString HokensyaNo;
    QString SichosonName;     // 市町村名
    QString HihokenNo;
    QString Name;
    QString Kana;
    QString BirthDateText;
    rtl::TDateTime BirthDate = 0;
    int Sex = 0;
    int YokaigoKbn = 0;
    QString SikyuGendo;       // 支給限度額
    QString GendoStartText;   // 限度額適用期間開始
    QString GendoEndText;     // 限度額適用期間終了
    rtl::TDateTime GendoStart = 0;
    rtl::TDateTime GendoEnd = 0;
    QString JigyosyoCD;       // the office code as text
    QString JigyosyoNo;       // the care-plan office
    QString JigyosyoName;
    QString PostalCode;
    QString Address1;
    QString Address2;
    QString Telephone;
    int SakuseiKbn = 0;       // 作成区分コード
    int KeikakuSakuseiKbn = 0;  // 計画作成区分コード
    QString SienSenmoninNo;   // 担当支援専門員番号
    int SyokuinCD = -1;       // 担当職員ＣＤ; -1 when none
    bool Itaku = false;       // 委託有無 is "2"
    QString ItakuJigyosyoCD;  // 委託先事業所ＣＤ
    QString ItakuJigyosyoNo;  // 委託先事業所番号, ten characters
    QString ItakuSenmoninNo;  // 委託先支援専門員番号
    int ItakuSyokuinCD = -1;  // 委託先職員ＣＤ; -1 when not consigned
};

// One slip line (visit and day services, or short stays).
class THKyufuItem {
public:
    int ServiceJigyosyoCD = 0;  // サービス事業所ＣＤ
    QString JigyosyoName;
    QString JigyosyoNo;
    int JigyosyoKbnIndex = 0;   // the form's column of 事業所区分コード
    QString ServiceSyuruiName;  // 内容 of the care-insurance name master
    QString ServiceSyurui;      // サービス種類コード
    QString KeikakuTensu;       // 給付計画点数日数
};
class TTKyufuItem : public THKyufuItem {};

class THKyufuRep {
public:
    TOwnedList<THKyufuItem> Items;
    QString SiteiSyokei;        // 指定サービス分小計
    QString KijunGaitoSyokei;   // 基準該当サービス小計
    QString Gokei;              // 合計点数日数
};

class TTKyufuRep {
public:
    TOwnedList<TTKyufuItem> Items;
    QString ZengetuKeikakuNissu;  // 前月給付計画日数
    QString SiteiSyokei;
    QString KijunGaitoSyokei;
    QString Gokei;
};

// The benefit-management slip of visit and day services, and of short stays.
class THKyufuKanri {
public:
    TKyufuHeader Header;
    THKyufuRep Rep;
};
class TTKyufuKanri {
public:
    TKyufuHeader Header;
    TTKyufuRep Rep;
};

// List items of the editor and the claim screens.
class TKaigoServiceKomoku {
public:
    QString Ryakusyo;     // ０６サービス略称
    QString ServiceCode;  // ０１サービス種類CD, "･", ０２サービス項目CD
    QString Tanisu;       // ０７単位数
};
class TSyokujiKoumoku : public TKaigoServiceKomoku {};

class TTokuteiKoumoku {
public:
    QString Kubun;
    QString Sikibetu;     // "＠" and characters 3-4 of ０２識別番号
    QString Name;         // ０６介護特定診療名称
    QString Tanisu;       // ０７単位数
};

class TRiyosyaItiran {
public:
    QString RiyosyaID;    // ＩＤ番号
    QString Name;         // 利用者名
    QString Further1;
    QString HihokenNo;    // 被保険者番号
    QString Further2;
    int SichosonCD = 0;   // 市町村ＣＤ
};

class TListRiyoSya {
public:
    QString RiyosyaID;
    QString Name;
    QString HihokenNo;
    int SichosonCD = 0;
    QString HokensyaNo;
    rtl::TDateTime YukoStart = 0;
    rtl::TDateTime YukoEnd = 0;
    rtl::TDateTime Further = -1;  // no date
};
