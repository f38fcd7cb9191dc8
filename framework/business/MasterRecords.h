#pragma once

// The care-insurance master rows the calculation library loads into the master cache
// (TMasterInfo), one object per row. Conventions as in CalcRecords.h: dates are whole days,
// an end of 0 is open-ended; a flag is a column that holds the marking value ("有" or "2").

#include "framework/business/CalcRecords.h"

#include <QString>

#include <memory>

// An office (事業所マスタ).
class TJigyosyo {
public:
    int JigyosyoCD = 0;         // 事業所ＣＤ
    QString JigyosyoName;       // 事業所名
    QString JigyosyoNo;         // 事業所番号
    QString JigyosyoKbnCD;      // 事業所区分ＣＤ
    QString TokubetuTiikiKbn;   // 特別地域区分
    int TiikiKbn = 0;           // 地域区分
    int JigyosyaCD = 0;         // 事業者ＣＤ
    bool RenkeiUmu = false;     // そよ箱連携有無 is "2"
    QString RenkeiKyotenID;     // そよ箱拠点ID
    QString RenkeiLoginID;      // そよ箱ログインID
    QString RenkeiPassword;     // そよ箱パスワード: the linked service's secret; never shown
};

// A provision time of an agency (サービス提供時間), or a family member's care time.
class TTeikyoTime {
public:
    int YoubiCD = 0;   // 曜日ＣＤ
    QString StartHour;
    QString StartMin;
    QString EndHour;
    QString EndMin;
};

// A holiday of an agency (サービス機関休日).
class TKHolidayData {
public:
    rtl::TDateTime Date = 0;  // 日付
    QString Name;             // 名称
    int Syukujitu = 0;        // 祝日フラグ: 1 = public holiday
    QString TeikyoUmu;        // サービス提供有無
};

// A facility system of an agency for a period (MSVC機関体制設備VIEW).
class TTaiseiData {
public:
    int KikanCD = 0;           // サービス機関ＣＤ
    rtl::TDateTime TekiyoStart = 0;
    rtl::TDateTime TekiyoEnd = 0;
    int TaiseiKbnCD = 0;       // 体制設備区分ＣＤ
    int TaiseiCD = 0;          // 体制設備ＣＤ
    rtl::StringList YoubiList;  // 曜日ＣＤ of the rows bound to weekdays
};

// A service agency (サービス機関 with its office).
class TKikan {
public:
    TKikan();
    ~TKikan();
    TKikan(const TKikan&) = delete;
    TKikan& operator=(const TKikan&) = delete;

    int KikanCD = 0;              // サービス機関ＣＤ
    QString KikanName;            // サービス機関名
    QString KikanNamePrint;       // 機関名印刷用
    QString KikanRyakusyo;        // サービス機関略称
    QString JigyosyoName;         // 事業所名
    QString Kankatugai;           // 管轄外
    int SigenCD = 0;              // 社会資源ＣＤ
    int JigyosyoCD = 0;           // 事業所ＣＤ
    int JigyosyoKbnCD = 0;        // 事業所区分ＣＤ
    TOwnedList<TTeikyoTime> TeikyoTimeList;
    TOwnedList<TKHolidayData> HolidayList;
    std::vector<TTaiseiData*> TukiTaiseiList;  // the facility rows of the month (borrowed)
    TOwnedList<TTaiseiData> TaiseiList;        // all facility rows
    int JininKbn = 0;             // 人員配置区分ＣＤ
    int SisetuKbn = 0;            // 施設等区分ＣＤ
    int WaribikiRitu = 0;         // 割引率 in hundredths of a percent (9500 = 95 %);
                                  // 0 = no discount
    QString InsatuMeisyoKbn;      // 印刷名称区分
    int IjoMimanKbn = 0;          // 以上未満区分
    QString TeikyoJikanHyokaKbn;  // 提供時間評価区分
    int SichosonCD = 0;           // 市町村ＣＤ
    QString JigyoKaisiDate;       // 事業開始日 as yyyymmdd, empty when none
    bool RiyohyoJikanHihyoji = false;  // 利用票時間非表示有無 is "2"
    QString TajiKbn;              // 他自区分
};

// A social resource (社会資源マスタ with its name row).
class TSigen {
public:
    int SigenCD = 0;
    rtl::TDateTime TekiyoStart = 0;
    rtl::TDateTime TekiyoEnd = 0;
    QString ServiceSyuruiCode;    // サービス種類コード
    int HighlightColor = 0;       // ハイライト色
    int ShadowColor = 0;          // シャドウ色
    int Color = 0;                // 色
    int TextShadowColor = 0;      // 文字影色
    int TextColor = 0;            // 文字色
    QString SigenName;            // 社会資源名
    QString Ryakusyo1;            // 略称１
    QString Ryakusyo2;            // 略称２
    int ServiceKbnCD = 0;         // サービス区分ＣＤ
    QString ServiceSyuruiText;    // サービス種類コード again, as text
    bool KouseisyoSeitei = false;  // 厚生省制定有無 is "有"
    bool JikanSettei = false;     // 時間設定有無 is "有"
    QString JigyosyaKbn;          // 事業者区分
    QString TaniKbn;              // 単位区分
    QString HokenKyufuKbn;        // 保険給付区分
    bool TiikiMittyaku = false;   // 地域密着型区分 is "2"
    QString ServiceBunruiKbn;     // サービス分類区分
    bool GaibuItaku = false;      // 外部委託有無 is "2"
    QString SigenHokensyaNo;      // 保険者番号
    QString SigenHokensyaName;    // 保険者名
    bool JyusyotiTokurei = false;  // 住所地特例有無 is "2"
    bool TukiTeigaku = false;     // 月定額サービス is "2"
    QString JitaiKanriKbn;        // 自治体管理区分
    QString SeidoKbn;             // 制度区分
};

// A resource kind (社会資源種類マスタ).
class TSigenSyu {
public:
    int SigenCD = 0;
    int SyuruiCD = 0;             // 社会資源種類ＣＤ
    rtl::TDateTime TekiyoStart = 0;
    rtl::TDateTime TekiyoEnd = 0;
    QString SyuruiName;           // 名称
    QString Ryakusyo1;            // 略称１ to 略称４
    QString Ryakusyo2;
    QString Ryakusyo3;
    QString Ryakusyo4;
    int TeikyoJikan = 0;          // 提供時間
    QString SanteiTani;           // 算定単位
    QString KaigoNaiyoSyubetu;    // 介護内容種別
    QString SystemKbn;            // システム区分; "9" = no units
    bool SiikitiUmu = false;      // しきい値有無 is "2"
    int Siikiti = 0;              // しきい値
    rtl::StringList SisetuKbnJoken;  // 施設等区分条件
};

// A care-planning name (介護保険名称マスタ item 29).
class TKyotaku {
public:
    int CD = 0;
    rtl::TDateTime TekiyoStart = 0;
    rtl::TDateTime TekiyoEnd = 0;
    QString Naiyo;        // 内容
    QString NaiyoRyaku1;  // 内容略称１
    QString NaiyoRyaku2;  // 内容略称２
};

// A service partial item (サービス項目部分Ｍ): which digit of an item code a choice supplies,
// and under which conditions.
class TSabisuKomoku {
public:
    int SigenCD = 0;
    rtl::TDateTime TekiyoKaisi = 0;
    rtl::TDateTime TekiyoSyuryo = 0;
    int KetaNo = 0;        // 1-4 a digit of the item code; 5 a separate code; 9 an add-on code
    int SentakusiCD = 0;   // 選択肢ＣＤ
    int SyuruiCD1 = 0;     // 社会資源種類ＣＤ, ⅡＣＤ, ⅢＣＤ, ⅣＣＤ (0 = unused)
    int SyuruiCD2 = 0;
    int SyuruiCD3 = 0;
    int SyuruiCD4 = 0;
    int SisetuKbn = 0;     // 施設等区分ＣＤ
    int JininKbn = 0;      // 人員配置区分ＣＤ
    int TaiseiKbn1 = 0;    // 体制設備区分ⅠＣＤ / 体制設備ⅠＣＤ ... Ⅳ
    int Taisei1 = 0;
    int TaiseiKbn2 = 0;
    int Taisei2 = 0;
    int TaiseiKbn3 = 0;
    int Taisei3 = 0;
    int TaiseiKbn4 = 0;
    int Taisei4 = 0;
    int JikanMax = 0;      // 時間単位最大 (minutes)
    int JikanMin = 0;      // 時間単位最小
    int JikanMax2 = 0;     // 時間単位最大2
    int JikanMin2 = 0;     // 時間単位最小2
    int JikantaiKaisi = 0;   // 時間帯開始 (hhmm)
    int JikantaiSyuryo = 0;  // 時間帯終了
    int JikantaiKaisi2 = 0;  // 時間帯開始Ⅱ
    int JikantaiSyuryo2 = 0;  // 時間帯終了Ⅱ
    int YokaigoKbn3 = 0;   // 要介護状態区分ⅢＣＤ
    int Santei1 = 0;       // 算定項目ⅠＣＤ ... ⅦＣＤ: items the line must carry
    int Santei2 = 0;
    int Santei3 = 0;
    int Santei4 = 0;
    int Santei5 = 0;
    int Santei6 = 0;
    int Santei7 = 0;
    QString Kyusoti;       // 旧措置: "1", or "2" for any other value
    int YokaigoKbn = 0;    // 要介護状態区分ＣＤ
    QString BubunKomokuCD;  // 部分項目ＣＤ (4 characters)
    QString BubunCD2;      // a second code text
    int Hensu3 = 0;        // 算定変数ⅢＣＤ: an item that excludes the row
    int KizamiKijun = 0;   // きざみ基準時間
    int KizamiJikan = 0;   // きざみ時間
    int GendoFlag = 0;     // 限度額有無
    int KeisanSiki = 0;    // 計算式ＣＤ: an item that excludes the row
    QString HyojiKbn;      // 利用票表示有無
    int JininKbn2 = 0;     // 人員配置区分ⅡＣＤ
    int YokaigoKbn2 = 0;   // 要介護状態区分ⅡＣＤ
    int SisetuKbn2 = 0;    // 施設等区分ⅡＣＤ
    QString NaiyoSyubetu;  // 介護内容種別
    int KyufuRitu = 0;     // 給付率: when non-zero, the recipient's benefit rate must equal it
};

// A care-service code (介護マスタVIEW, or an insurer-specific row of M市町村介護サービス).
class TKaigoService {
public:
    QString ServiceSyuruiCD;   // ０１サービス種類CD (2 characters)
    QString ServiceKomokuCD;   // ０２サービス項目CD (4 characters)
    rtl::TDateTime TekiyoStart = 0;  // ０４適用開始年月日
    rtl::TDateTime TekiyoEnd = 0;    // ０５適用終了年月日; 0 for "99999999"
    QString ServiceRyakusyo;   // ０６サービス略称
    int Tanisu = 0;            // ０７単位数
    QString TanisuSikibetu;    // ０８単位数識別: "01" fixed, "03" rate, "04" by time
                               // increments, "05"/"13" amount-based, "06" per increment
    QString SanteiTani;        // ０９算定単位 ("03" = per month)
    QString KihonServiceCD;    // ４０基本サービスCD
    rtl::StringList TyuKagenList;  // ４１ to ５０注加減算コード, blanks kept
    QString GendoTaisyoKbn;    // ８２支給限度額対区分
    QString SanteiKikanJiki;   // ８３算定期間時期
    int KaisuNissu = 0;        // ８４回数日数
    int KizamiKagen = 0;       // １０きざみ値下限 (minutes)
    int KizamiJyogen = 0;      // １１きざみ値上限
    int KizamiHaba = 0;        // １２きざみ幅
    QString KizamiTanisu;      // １４きざみ単位数
    QString TokubetuTiikiKasan;  // ８５特別地域加算 ("2" = applies)
    QString SogeiTaisei;       // １０３送迎体制
    QString KaigoNaiyoKbn;     // ３６介護内容区分
    int SichosonCD = 0;        // 市町村ＣＤ of an insurer-specific row; 0 in national rows
    QString GoseiSikibetuKbn;  // １５合成識別区分 ("3" = composite code)
    QString Yobi18;            // １８予備
    QString Yobi51;            // ５１予備 ("2" marks a rate-type addition)
    QString Yobi52;            // ５２予備
    QString KyufuRitu;         // 給付率
    int SigenCD = 0;           // 社会資源ＣＤ; 6000 and above are insurer-specific resources

    // The six-character code: kind and item.
    QString ServiceCode() const { return ServiceSyuruiCD + ServiceKomokuCD; }
};

// A note addition or reduction (注加減算マスタ).
class TKagen {
public:
    QString SyuruiCD;          // ０１サービス種類ＣＤ
    QString Renban;            // ０２連番: the code a care service's 注加減算コード carries
                               // in its characters 3-6
    rtl::TDateTime TekiyoKaisi = 0;   // ０４適用開始年月日
    rtl::TDateTime TekiyoSyuryo = 0;  // ０５適用終了年月日 (0 for 99999999)
    QString CodeName;          // ０６コード名称
    int Tanisu = 0;            // ０７注加減算単位数
    QString TaniSikibetu;      // ０８注加減算単位識別: "01"/"02" units, "03" percentage
};

// A calculation item of a resource (社会資源算定項目Ｍ with 算定項目マスタ), or an office item
// (M事業所算定項目 with its price row).
class TKasan {
public:
    TKasan();
    ~TKasan();
    TKasan(const TKasan&) = delete;
    TKasan& operator=(const TKasan&) = delete;

    QString SanteiKbn;          // 算定区分
    rtl::TDateTime TekiyoKaisi = 0;
    rtl::TDateTime TekiyoSyuryo = 0;
    int JigyosyoCD = 0;         // 事業所ＣＤ of an office item; -1 for master items
    int SigenCD = 0;            // 社会資源ＣＤ
    int SyuruiCD = 0;           // 社会資源種類ＣＤ; -1 for office items
    int SisetuKbn = 0;          // 施設等区分ＣＤ
    int JininKbn = 0;           // 人員配置区分ＣＤ
    int SanteiKomokuCD = 0;     // 算定項目ＣＤ; above 8999 an office item
    QString SanteiName;         // 算定項目名
    QString SanteiHoho;         // 算定方法
    QString SanteiTani;         // 算定単位
    int SanteiGendo = 0;        // 算定限度
    int GendoUmu = 0;           // 1 when the item counts towards the limit
    int JufukuCheck = 0;        // 重複チェック
    int TaiseiKbn = 0;          // 体制設備区分ＣＤ; -1 when not set
    int Taisei = 0;             // 体制設備ＣＤ; -1 when not set
    QString GenzanKbn;          // 基本サービス減算区分
    QString SyokaiCheck;        // 初回算定チェック
    QString HosokuKbn;          // "1" 補足給付 of 基本分類 400, "2" of 500, else empty
    int Tanka = 0;              // 単価 of an office item
    rtl::StringList FutanDankai;  // 特定入所負担段階条件
    QString JigyoSanteiKbn;     // 算定区分 of an office item; "1" for master items
    int SigenSanteiKbn = 0;     // 社会資源算定区分
    int SigenSanteiHoho = 0;    // 社会資源算定方法
    bool HiwariUmu = false;     // 日割判断有無 is "2"
    bool HenkoFuka = false;     // 算定区分変更不可 is "2"
    QString SyujuKbn;           // 主従区分
    rtl::StringList SikakuIDs;  // 資格IDS
    int SanteiSyubetu = 0;      // 算定種別
    QString KuusyoCheck;        // 空床利用チェック
    TOwnedList<TSikakuSeigen> SeigenList;
    rtl::StringList SyokujiList;  // 食事区分 values

    // A new item with every field copied (the restrictions as new copies).
    std::unique_ptr<TKasan> Clone() const;
};

// A standard service agency of a care-planning office (標準サービス事業者).
class THyojun {
public:
    int SienJigyosyaCD = 0;  // 支援事業者ＣＤ
    int SigenCD = 0;
    int KikanCD = 0;         // サービス機関ＣＤ
};

// A unit-price rate of a resource and facility class (社会資源別単価マスタ).
class TSigenTanka {
public:
    int SigenCD = 0;
    int TaiseiKbnCD = 0;  // 体制設備区分ＣＤ
    int TaiseiCD = 0;     // 体制設備ＣＤ
    int Bunsi = 0;        // 単価分子
    int Bunbo = 0;        // 単価分母
};

// A claim form (Mレセプト様式).
class TYosikiM {
public:
    int YosikiCD = 0;
    int StartYM = 0;        // 適用開始月 (yyyymm)
    int EndYM = 0;          // 適用終了月
    QString YosikiKbn;      // 様式区分
    QString YosikiNo;       // 様式番号
    QString YosikiOyaban;   // 様式親番
    QString YosikiEdaban;   // 様式枝番
    QString KyufuKbn;       // 給付区分
    QString YosikiName;     // 様式名
};

// A claim form of a resource (Mレセプト社会資源).
class TYosikiSigenM {
public:
    int YosikiCD = 0;
    int SigenCD = 0;
    int StartYM = 0;
    int EndYM = 0;
    QString ServiceSyuruiCode;  // サービス種類コード
    int SystemCD = 0;           // SYSTEM_CD
    int SystemSeqNo = 0;        // SYSTEM_SEQNO

    bool Contains(int yyyymm) const { return StartYM <= yyyymm && yyyymm <= EndYM; }
};

// A family member of a recipient (家族状況) with the times they can give care.
class TKazoku {
public:
    TKazoku();
    ~TKazoku();
    TKazoku(const TKazoku&) = delete;
    TKazoku& operator=(const TKazoku&) = delete;

    int KazokuCD = 0;     // 家族ＣＤ
    QString KazokuName;   // 家族名
    QString Zokugara;     // 続柄
    TOwnedList<TTeikyoTime> KaigoKanoList;  // 介護可能時間
};
