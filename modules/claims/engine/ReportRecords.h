#pragma once

// One care-benefit claim statement held in memory as a tree of report-data records rooted in
// THknRepKyotaku. The loaders fill it from the stored claim tables, the forms print it, the
// editor edits it and the statement calculation computes its amounts.
//
// Almost every value is the display text of its column, numbers and amounts included; the
// few integers, dates and flags are marked as such. A text nobody filled is empty.
// Ownership: a record holds its owned parts as members (never absent) and its owned lists as
// lists of unique pointers; freeing a record frees every part and every item of its lists.
// A list of plain pointers refers to items owned elsewhere and frees nothing.

#include "framework/business/CalcRecords.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// An office part of a statement (事業所情報).
class THknRepJigyosya {
public:
    QString JigyosyoNo;       // 事業所番号
    QString JigyosyoNoPrint;  // 事業所番号 again: the copy the forms print into the digit boxes
    QString Name;             // 事業所名称
    QString PostalCode;       // 郵便番号
    QString Address1;         // 住所１
    QString Address2;         // 住所２
    QString Telephone;        // 連絡先
    int JigyosyoCD = 0;       // 事業所ＣＤ, the office's internal code (set by the claim builder)
};

// The recipient part of a statement.
class THknRepRiyosyaInfo {
public:
    rtl::TDateTime BirthDate = 0;   // 生年月日
    rtl::TDateTime NinteiStart = 0; // 認定有効期間開始
    rtl::TDateTime NinteiEnd = 0;   // 認定有効期間終了
    QString ServiceMonthText;       // era date of the service month's first day
    QString HokensyaNo;             // 保険者番号, six digits
    QString HihokenNo;              // 被保険者番号
    QString Name;                   // 氏名
    QString Kana;                   // フリガナ
    QString BirthDateText;          // 生年月日 as an era date
    int Sex = 0;                    // 性別
    int YokaigoKbn = 0;             // 要介護状態区分コード
    QString NinteiStartText;        // era dates; empty when null or zero
    QString NinteiEndText;
    int KyusotiCD = 0;              // 旧措置入所者特例CD
    int KyotakuJigyosyoCD = 0;      // 居宅介護支援事業所CD
    int KeikakuSakuseiKbn = 0;      // 居宅SVC計画作成区分CD
    int SichosonCD = 0;             // 市町村ＣＤ
    QString TankiGendoNissu;        // 区分支給限度内日数 (short-stay tables only)
    QString TankiZengetuNissu;      // 前月までの利用日数
    QString TankiTogetuNissu;       // 当月の利用日数
    QString MiriyoTanisu;           // 訪問通所未利用単位数
    bool SyafukuKeigen = false;     // the social-welfare reduction applies (rate above 0)
    double SyafukuKeigenRitu = 0;   // 社福軽減率 in percent; 0 when it does not apply
    QString SyafukuKeigenBiko;      // the remark new reduction rows take (set by the builder)
};

// One service line of a payer.
class THknRepKohiBetuMeisai {
public:
    QString BuilderServiceCode;  // the code the claim builder recorded (read by the rate check)
    int SigenCD = 0;             // 社会資源ＣＤ
    int GendoFlag = 0;           // 0 inside the benefit limit, 1 outside
    // Loaded from a stored statement although the master cache knows no service of its code
    // (an old statement's line): kept with its stored values, outside the limit.
    bool StoredOnly = false;
    rtl::StringList Notes;       // not filled by loading
    int PrintOrder = 0;          // 印刷順
    QString HokensyaNo;          // 保険者番号
    QString KyufuRitu;           // 給付率
    QString ServiceName;         // サービス名称
    QString ServiceCode;         // サービス種類コード + サービス項目コード
    QString Tensu;               // 点数 (unit value)
    QString Nissu;               // 日数回数
    QString ServiceTensu;        // サービス点数
    QString KohiNissu;           // 公費対象日数回数
    QString KohiServiceTensu;    // 公費対象サービス点数
    QString Tekiyo;              // 摘要
};

// One medical block of a totals row: the plain block, suffix 1 (emergency care) and
// suffix 2 (special treatment).
struct THknRepIryohiBlock {
    QString Tensu;         // 医療費点数合計
    QString Seikyu;        // 医療費請求額
    QString Futan;         // 医療費利用者負担額
    QString KohiTensu;     // 公費医療点数合計
    QString KohiSeikyu;    // 公費医療請求額
    QString KohiFutan;     // 公費医療利用者負担額
};

// The totals of one service type (visit statements) or of one payer (facility forms).
class THknRepKohiBetuSyukei {
public:
    QString BuilderServiceType;  // the type the claim builder recorded (read by the rate check)
    int SavedKojo = 0;           // the deduction kept across the deduction pass
    int TankaNumber = 0;         // the unit price the editor looked up
    int JitNissu = 0;            // サービス実日数 as a number (short-stay forms)
    int IryohiKojo = 0;          // 医療費控除額
    QString ServiceSyurui;       // サービス種類コード
    QString ServiceSyuruiName;   // サービス名称
    QString JitNissuText;        // サービス実日数
    QString KeikakuTensu;        // 計画点数
    QString GendoTensu;          // 限度額管理対象点数
    QString GendogaiTensu;       // 限度額管理対象外点数
    QString TensuGokei;          // 点数合計
    QString KohiTensuGokei;      // 公費点数合計
    QString Tanka;               // 点数単価 (yen per unit × 100)
    QString Seikyu;              // 請求額
    QString RiyosyaFutan;        // 利用者負担額
    QString KohiSeikyu;          // 公費請求額
    QString KohiFutan;           // 公費本人負担額
    QString KohiFutanChoka;      // 公費本人負担額超
    std::array<THknRepIryohiBlock, 3> Iryohi;  // no suffix, suffix 1, suffix 2
};

// One emergency facility care row.
class THknRepKinkyuRyoyo {
public:
    std::array<QString, 3> Syobyo;             // 緊急時傷病名１-３
    std::array<QString, 3> TiryoStart;         // 緊急治療開始年月日１-３; empty for a zero date
    std::array<rtl::TDateTime, 3> TiryoStartDate{};
    std::array<QString, 3> SyoteiSyobyo;       // 所定疾患傷病名１-３
    std::array<QString, 3> SyoteiStart;        // 所定疾患開始年月日１-３
    std::array<rtl::TDateTime, 3> SyoteiStartDate{};
    QString SyoteiTensu;      // 所定疾患点数
    QString SyoteiNissu;      // 所定疾患日数
    QString SyoteiSyokei;     // 所定疾患小計
    QString OusinNissu;       // 往診日数
    QString OusinKikan;       // 往診医療機関名
    QString TuinNissu;        // 通院日数
    QString TuinKikan;        // 通院医療機関名
    QString KinkyuTensu;      // 緊急時治療管理点数
    QString KinkyuNissu;      // 緊急時治療管理日数
    QString KinkyuSyokei;     // 緊急時治療管理小計
    QString RehabiriTensu;    // リハビリ点数
    QString SyotiTensu;       // 処理点数
    QString SyujutuTensu;     // 手術点数
    QString MasuiTensu;       // 麻酔点数
    QString HosyasenTensu;    // 放射線治療点数
    QString GoukeiTensu;      // 緊急時施設療養費合点
    rtl::StringList Tekiyo;   // 摘要 lines
    bool Stored = false;      // read from a stored row, not made in memory
};

// One special-treatment item (detailed form; the older summary form in brackets).
class TTokuteiMeisai {
public:
    QString Kubun;         // (１１介護特定診療区分)
    QString SikibetuNo;    // 識別番号
    QString Name;          // 介護特定診療名称
    QString Tanisu;        // 単位数 (点数)
    QString HokenKaisu;    // 保険回数 (日数回数)
    QString HokenTanisu;   // 保険サービス単位数 (サービス点数)
    QString KohiKaisu;     // 公費回数 (公費対象日数回数)
    QString KohiTanisu;    // 公費サービス単位数 (公費対象SVC単位数)
    QString KubunCD;       // 介護特定診療費区分CD
    QString Tekiyo;        // 摘要
    QString Syobyo;        // 傷病名
};

// Special medical treatment: the detailed form, or the older summary form with six unit
// columns per category.
class THknRepTokuteiSinryo {
public:
    QString Syobyo;             // 傷病名
    std::array<QString, 6> Tensu;      // 指導管理料, リハビリ, 精神科専門療法, 画像診断, 処置, 手術 点数
    QString HokenGokei;         // 保険合計単位数 (合計点数)
    std::array<QString, 6> KohiTensu; // the same six for the public expense
    QString KohiGokei;          // 公費合計単位数 (公費合計点数)
    rtl::StringList Tekiyo;     // 摘要 lines
    TOwnedList<TTokuteiMeisai> Items;
    bool Stored = false;        // read from stored rows, not made in memory
};

// Meal costs of one payer (service months before October 2005).
class THknRepSyokuji {
public:
    QString KihonNissu;       // 基本食日数
    QString KihonTanka;       // 基本食単価
    QString KihonKingaku;     // 基本食金額
    QString TokubetuNissu;    // 特別食日数
    QString TokubetuTanka;    // 特別食単価
    QString TokubetuKingaku;  // 特別食金額
    QString NobeNissu;        // 食事延べ日数
    QString KohiNobeNissu;    // 公費食事延べ日数
    QString TeikyohiGokei;    // 食事提供費合計
    QString HyojunGetugaku;   // 標準負担額月額
    QString Seikyu;           // 食事請求額
    QString KohiSeikyu;       // 公費食事請求分
    QString HyojunNitigaku;   // 標準負担額日額
};

// One special-resident cost line.
class THknRepTokuteiNyusyosyaMeisai {
public:
    QString ServiceName;   // サービス名称
    QString ServiceCode;   // サービス種類コード + サービス項目コード
    QString HiyoTanka;     // 費用単価
    QString FutanGendo;    // 負担限度額
    QString Nissu;         // 日数
    QString KohiNissu;     // 公費日数
    QString Hiyo;          // 費用額
    QString HokenSeikyu;   // 保険分請求額
    QString KohiFutan;     // 公費負担額
    QString RiyosyaFutan;  // 利用者負担額
};

// Special-resident care costs of one payer (service months from October 2005).
class THknRepTokuteiNyusyosya {
public:
    TOwnedList<THknRepTokuteiNyusyosyaMeisai> Lines;
    QString HiyoGokei;         // 費用額合計
    QString HokenSeikyuGokei;  // 保険分請求額合計
    QString RiyosyaFutanGokei; // 利用者負担額合計
    QString KohiFutanGokei;    // 公費負担額合計
    QString KohiSeikyu;        // 公費請求額
    QString KohiHonninGetugaku;  // 公費本人負担月額
};

// One payer of a statement: the insurance or one public expense.
class THknRepKohiBetu {
public:
    int PayerKind = 0;          // set by the claim builder
    int DairiJuryo = 0;         // 代理受領区分
    int GendoTensuTotal = 0;    // limit-managed units of the last unit summation
    int KohiTensuTotal = 0;     // public units of the last unit summation
    int Order = 0;              // 適用順位 (the public expense's priority when it names one)
    int HokenRitu = 0;          // 保険給付率 as a number
    QString KohiFutansyaNo;     // 公費負担者番号, eight digits; empty when none
    QString KohiJukyusyaNo;     // 公費受給者番号, seven digits; empty when none
    QString KohiName;           // 公費名称; its first two characters are the law number
    QString HokenRituText;      // 保険給付率
    QString KohiRitu;           // 公費給付率
    QString HokenSeikyu;        // 保険請求額
    QString HokenFutan;         // 保険利用者負担額
    QString KohiSeikyu;         // 公費請求額
    QString KohiFutan;          // 公費本人負担額
    TOwnedList<THknRepKohiBetuMeisai> Lines;
    std::vector<THknRepKohiBetuMeisai*> References;  // not owned
    TOwnedList<THknRepKohiBetuSyukei> SyuruiSyukei;  // visit statements: one per service type
    QString ServiceTensu;          // サービス点数
    QString HokenKinkyuGokei;      // 保険緊急療養合計額
    QString HokenTokuteiGokei;     // 保険特定診療合計額
    QString HokenSyokujiSeikyu;    // 保険食事提供費請求額
    QString KohiServiceTensu;      // 公費サービス点数
    QString KohiKinkyuGokei;       // 公費緊急療養合計額
    QString KohiTokuteiGokei;      // 公費特定診療合計額
    QString KohiSyokujiSeikyu;     // 公費食事提供費請求分
    THknRepKohiBetuSyukei Syukei;  // facility and short-stay statements: the one totals row
    TOwnedList<THknRepKinkyuRyoyo> KinkyuRyoyo;
    TOwnedList<THknRepTokuteiSinryo> TokuteiSinryo;
    THknRepSyokuji Syokuji;
    THknRepTokuteiNyusyosya TokuteiNyusyosya;
};

// The social-welfare-corporation reduction of one service type.
class THknRepSyafukuKeigenMeisai {
public:
    QString ServiceSyurui;      // サービス種類コード
    QString ServiceSyuruiName;  // set by the naming operations
    QString JuryoFutan;         // 受領利用者負担総額
    QString Keigen;             // 軽減額
    QString KeigengoFutan;      // 軽減後利用者負担額
    QString Biko;               // 備考

    // The names of service months before April 2006; a type the table lacks keeps its name.
    void SetOldServiceName();
    // The names of service months from April 2006.
    void SetServiceName();
    // The naming of the service month (yyyymm).
    void SetServiceNameFor(int serviceYM);
};

// The statement (介護給付費明細書) of one recipient, office, service month, claim month and form.
class THknRepKyotaku {
public:
    THknRepJigyosya Jigyosya;          // the claiming office
    THknRepRiyosyaInfo Riyosya;        // the recipient
    THknRepJigyosya KyotakuJigyosya;   // the care-plan office (number and name)
    QString KaisiDate;                 // 開始年月日; 16 blanks when null or zero
    QString TyusiDate;                 // 中止年月日, same rule
    int TyusiRiyu = 0;                 // 中止理由コード
    int TankiKeikakuNissu = 0;         // 短期入所計画日数
    int TankiJitNissu = 0;             // 短期入所実日数
    QString DayMap = QString(31, QLatin1Char('0'));  // character d-1: served on day d
    QString NyusyoDate;                // 入所年月日
    QString TaisyoDate;                // 退所年月日
    QString NyusyoJitNissu;            // 入所実日数
    QString GaihakuNissu;              // 外泊日数
    int TaisyoGoJotai = 0;             // 退所後状態コード
    QString Syusyobyo;                 // 主傷病
    TOwnedList<THknRepKohiBetu> KohiBetu;  // the payers in 適用順位 order, the insurance first
    int TankiFlag = 0;                 // the short-stay flag the statement was loaded with
    QString DpcCode;                   // DPCコード
    QString RiyosyaJotaiCode;          // 利用者状態等コード
    TOwnedList<THknRepSyafukuKeigenMeisai> SyafukuKeigen;
};
