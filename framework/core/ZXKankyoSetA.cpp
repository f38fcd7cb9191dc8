/*
 * Holds the program's settings and moves them between their fields and four tables: the
 * system-wide row, the component properties, and the rows of the staff member and the organisation
 * named by the open key. Lists that pair columns with fields drive both load and save, while
 * remote support and the start months have rules of their own. A load reads the four tables in
 * turn and then applies defaults. A save inserts the rows again after the base class's save, then
 * writes the settings file, restarts the idle timer and passes the settings on. The statements
 * share the object ZXS() returns, so one must be finished before the next begins.
 */
#include "framework/core/ZXKankyoSetA.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Query.h"

#include <utility>
#include <vector>

// The member is published under its own identifier, so renaming a member also changes its
// published name.
#define ZX_PUBLISH(Class, Field) zx::publish(QStringLiteral(#Field), &Class::Field)

ZX_REGISTER_CLASS(TZXCompoProperty, TZXData, ZX_PUBLISH(TZXCompoProperty, ModuleNames),
                  ZX_PUBLISH(TZXCompoProperty, FormName), ZX_PUBLISH(TZXCompoProperty, ComponentName),
                  ZX_PUBLISH(TZXCompoProperty, FontSize), ZX_PUBLISH(TZXCompoProperty, PosTop),
                  ZX_PUBLISH(TZXCompoProperty, PosLeft), ZX_PUBLISH(TZXCompoProperty, Caption),
                  ZX_PUBLISH(TZXCompoProperty, FontName), ZX_PUBLISH(TZXCompoProperty, FormKbn),
                  ZX_PUBLISH(TZXCompoProperty, TargetCaption), ZX_PUBLISH(TZXCompoProperty, ServiceKikanIDs),
                  ZX_PUBLISH(TZXCompoProperty, SyokuinIDs))
ZX_REGISTER_CLASS(TZXKankyoSyokuinSet, TZXData, ZX_PUBLISH(TZXKankyoSyokuinSet, MasterYomikomiKijunDate),
                  ZX_PUBLISH(TZXKankyoSyokuinSet, SeibetuDispKbn), ZX_PUBLISH(TZXKankyoSyokuinSet, RiyosyaIDSortHoho),
                  ZX_PUBLISH(TZXKankyoSyokuinSet, HaikeiStyle), ZX_PUBLISH(TZXKankyoSyokuinSet, InsatuColorKbn),
                  ZX_PUBLISH(TZXKankyoSyokuinSet, YogoSystemSiyoKbn))
ZX_REGISTER_CLASS(TZXKankyoKikanSet, TZXData, ZX_PUBLISH(TZXKankyoKikanSet, TukiTeigakuDispKbn),
                  ZX_PUBLISH(TZXKankyoKikanSet, CodeFukisaiList), ZX_PUBLISH(TZXKankyoKikanSet, SanteiFukaPrint),
                  ZX_PUBLISH(TZXKankyoKikanSet, SisetuMeisaiSyutokusaki),
                  ZX_PUBLISH(TZXKankyoKikanSet, SisetuTorikomiStartDate),
                  ZX_PUBLISH(TZXKankyoKikanSet, TokuteiMeisaiSyutokusaki),
                  ZX_PUBLISH(TZXKankyoKikanSet, TokuteiTorikomiStartDate),
                  ZX_PUBLISH(TZXKankyoKikanSet, RiyohyoMeisaiType), ZX_PUBLISH(TZXKankyoKikanSet, DouiDispKbn),
                  ZX_PUBLISH(TZXKankyoKikanSet, DouiBun1), ZX_PUBLISH(TZXKankyoKikanSet, DouiBun2),
                  ZX_PUBLISH(TZXKankyoKikanSet, DouiBunFontSize), ZX_PUBLISH(TZXKankyoKikanSet, DouiDateLabel),
                  ZX_PUBLISH(TZXKankyoKikanSet, DouiSignLabel), ZX_PUBLISH(TZXKankyoKikanSet, DouiHoukaiSyukan),
                  ZX_PUBLISH(TZXKankyoKikanSet, Keikakusyo2FirstRow), ZX_PUBLISH(TZXKankyoKikanSet, SyukanSyosaiDisp),
                  ZX_PUBLISH(TZXKankyoKikanSet, RiyohyoTantoDispKbn),
                  ZX_PUBLISH(TZXKankyoKikanSet, RiyohyoKazokuDispKbn),
                  ZX_PUBLISH(TZXKankyoKikanSet, TeikyohyoAtenaKeisyo))
ZX_REGISTER_CLASS(TZXKankyoSet, TZXBasic, ZX_PUBLISH(TZXKankyoSet, IsEtcMenuDisp),
                  ZX_PUBLISH(TZXKankyoSet, RiyohyoFukusiMeisai), ZX_PUBLISH(TZXKankyoSet, AddKyotakuKanriSido),
                  ZX_PUBLISH(TZXKankyoSet, KeepAliveTime), ZX_PUBLISH(TZXKankyoSet, IdleFormPosition),
                  ZX_PUBLISH(TZXKankyoSet, RiyosyaIDAutoRange), ZX_PUBLISH(TZXKankyoSet, RiyosyaIDAutoZeroPadding),
                  ZX_PUBLISH(TZXKankyoSet, YogoSystemSiyoKbn), ZX_PUBLISH(TZXKankyoSet, TankiNyusyoSiyoKbn),
                  ZX_PUBLISH(TZXKankyoSet, UseRemoSupport), ZX_PUBLISH(TZXKankyoSet, SicyosonKasanDispKbn),
                  ZX_PUBLISH(TZXKankyoSet, RiyosyaSeikyuCyokaCalcKbn), ZX_PUBLISH(TZXKankyoSet, BeppyoGendoGaiDispKbn),
                  ZX_PUBLISH(TZXKankyoSet, CompoPropertyList), ZX_PUBLISH(TZXKankyoSet, TukiKasanTenkaiHoho),
                  ZX_PUBLISH(TZXKankyoSet, CyokaYusenJunjo), ZX_PUBLISH(TZXKankyoSet, RiyohyoCellDispType),
                  ZX_PUBLISH(TZXKankyoSet, ForceJikanHandanKbn), ZX_PUBLISH(TZXKankyoSet, KyufuKanriMeisaiType),
                  ZX_PUBLISH(TZXKankyoSet, GekkanJissekCtrl), ZX_PUBLISH(TZXKankyoSet, IsNewKyufuKanri),
                  ZX_PUBLISH(TZXKankyoSet, NewKyufuKanriStartMonth),
                  ZX_PUBLISH(TZXKankyoSet, IsStartMonth_ForceJikanHandanKbn),
                  ZX_PUBLISH(TZXKankyoSet, StartMonth_ForceJikanHandanKbn),
                  ZX_PUBLISH(TZXKankyoSet, IsNewHomonRihaSantei), ZX_PUBLISH(TZXKankyoSet, NewHomonRihaSanteiStartMonth),
                  ZX_PUBLISH(TZXKankyoSet, TokumeiDispKbn), ZX_PUBLISH(TZXKankyoSet, UnusedKijunCyokaKojyo),
                  ZX_PUBLISH(TZXKankyoSet, KankyoSyokuinSet), ZX_PUBLISH(TZXKankyoSet, KankyoKikanSet),
                  ZX_PUBLISH(TZXKankyoSet, KangoSikakuAutoSanteiHoho),
                  ZX_PUBLISH(TZXKankyoSet, KangoMainHomonsyaSanteiHoho),
                  ZX_PUBLISH(TZXKankyoSet, RiyosyaSiharaiHohoDefault), ZX_PUBLISH(TZXKankyoSet, PrintDouiGengo),
                  ZX_PUBLISH(TZXKankyoSet, IsDocCtrlIniExpand))

namespace {

// The host's idle count, started anew from the idle time of the settings file.
void restartIdleTimer()
{
    if (gFuncParam != nullptr)
        gFuncParam->IdleTimerStart();
}

// Note that "1" means no. GetYogoSystemSiyoKbn compares a text field with the same kTrue, so the
// two values serve for more than the boolean columns.
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");
const QString kSystemTable = QStringLiteral("basic.M環境設定");
const QString kSyokuinTable = QStringLiteral("BASIC.M環境設定職員別");
const QString kKikanTable = QStringLiteral("basic.M環境設定S事業別");
const QString kCompoTable = QStringLiteral("basic.Mコンポプロパティ");
const QString kNetwork = QStringLiteral("Network");

// A column and the field value it holds; booleans are read true exactly for "2" and
// written "2" or "1", every other kind by its class.
using Column = std::pair<QString, TObject*>;

// Gives null without a host context. The callers pass the result to Ini as it is.
db::Query* HostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

void LoadColumns(TZXSQL& ASQL, const std::vector<Column>& AColumns)
{
    for (const auto& [quotedColumn, field] : AColumns) {
        // The quotes belong to the SQL text only: a column listed as "TOP" in quotes is read from
        // the result under the bare name TOP.
        const QString column = QString(quotedColumn).remove(QLatin1Char('"'));
        // The cast gives null for a field that is not a boolean, and that decides between the two
        // ways of loading.
        if (auto* flag = zx::zx_cast<TZXBoolean>(field))
            ASQL.LoadBoolean(column, flag, kTrue);
        else
            ASQL.LoadClass(column, field);
    }
}

void SaveColumns(TZXSQL& ASQL, const std::vector<Column>& AColumns)
{
    for (const auto& [column, field] : AColumns) {
        // The column name keeps its quotes here because it goes into the insert statement. The
        // text for false comes before the text for true.
        if (auto* flag = zx::zx_cast<TZXBoolean>(field))
            ASQL.SaveBoolean(column, flag, kFalse, kTrue);
        else
            ASQL.SaveClass(column, field);
    }
}

// A month switch with its first month, stored as yyyymm.
struct MonthColumn {
    TZXBoolean* Switch;
    QString Column;
    TZXDate* Month;
};

void LoadMonth(TZXSQL& ASQL, const MonthColumn& AMonth)
{
    // The switch has to be loaded before its month. When it is off, the month column is not read
    // and the month keeps what it held.
    if (!AMonth.Switch->Value())
        return;
    bool isNumber = false;
    // An empty or non-numeric text leaves the month as it was, while "202404" goes on as the
    // number 202404.
    const int yyyymm = ASQL.LoadString(AMonth.Column).toInt(&isNumber);
    if (!isNumber)
        return;
    try {
        AMonth.Month->SetYYYYMMDD(2, yyyymm);
        // Marks the month as set; SaveMonth would otherwise take it for missing and not write it
        // back.
        AMonth.Month->SetIsNull(false);
    } catch (const zx::ConversionError&) {
        // A stored value that names no month leaves the month unset.
        AMonth.Month->Clear();
    }
}

void SaveMonth(TZXSQL& ASQL, const MonthColumn& AMonth)
{
    // With the switch off or the month unset, the column is left out of the insert. The row is
    // written anew on a save, so a month stored earlier is not carried over.
    if (AMonth.Switch->Value() && !AMonth.Month->IsNull())
        ASQL.SaveInteger(AMonth.Column, AMonth.Month->GetYYYYMMDD(2));
}

void DefaultText(TZXText* AText, const QString& AValue)
{
    // Only null counts as missing: a value that was read from the row stays, whatever it is.
    if (AText->IsNull())
        AText->SetText(AValue);
}

void DefaultNumber(TZXNumber* ANumber, int AValue)
{
    if (ANumber->IsNull())
        ANumber->SetNumber(AValue);
}

// Passes ownership to AOwner and returns the plain pointer for the field, for member kinds that
// have no New function below.
template <class T>
T* Add(TZXData& AOwner, std::unique_ptr<T> AMember)
{
    return AOwner.MemberInsert(std::move(AMember));
}

TZXText* NewText(TZXData& AOwner, const QString& AValue = QString())
{
    auto text = std::make_unique<TZXText>();
    text->SetText(AValue);
    return AOwner.MemberInsert(std::move(text));
}

TZXBoolean* NewBoolean(TZXData& AOwner, bool AValue = false)
{
    auto flag = std::make_unique<TZXBoolean>();
    flag->SetValue(AValue);
    return AOwner.MemberInsert(std::move(flag));
}

// Does not call SetNumber, so the number stays in the state its class creates it in. The overload
// with a value sets one at once.
TZXNumber* NewNumber(TZXData& AOwner)
{
    return AOwner.MemberInsert(std::make_unique<TZXNumber>());
}

TZXNumber* NewNumber(TZXData& AOwner, int AValue)
{
    TZXNumber* number = NewNumber(AOwner);
    number->SetNumber(AValue);
    return number;
}

TZXDate* NewDate(TZXData& AOwner)
{
    return AOwner.MemberInsert(std::make_unique<TZXDate>());
}

} // namespace

// TZXCompoProperty

TZXCompoProperty::TZXCompoProperty(TObject* AOwner) : TZXData(AOwner)
{
    ModuleNames = Add(*this, std::make_unique<TStringList>());
    FormName = NewText(*this);
    ComponentName = NewText(*this);
    FontSize = NewNumber(*this);
    PosTop = NewNumber(*this);
    PosLeft = NewNumber(*this);
    Caption = NewText(*this);
    FontName = NewText(*this);
    FormKbn = NewText(*this);
    TargetCaption = NewText(*this);
    ServiceKikanIDs = Add(*this, std::make_unique<TStringList>());
    SyokuinIDs = Add(*this, std::make_unique<TStringList>());
}

bool TZXCompoProperty::AppliesTo(const QString& AModuleName, const QString& AFormName, int AKikanCD,
                                 int ASyokuinCD) const
{
    // An empty list means no restriction. Otherwise whole entries are compared: a list of "12" and
    // "15" admits 15 but not 1.
    const auto emptyOrHolds = [](const TStringList* AList, int ACode) {
        return AList->Count() == 0 || AList->Strings().contains(QString::number(ACode));
    };
    // The module list has no such exception: when it is empty, the property applies to no module.
    // An unset form name stands for every form, and the component name is not looked at here.
    return ModuleNames->Strings().contains(AModuleName) && FormKbn->Text() == QLatin1String("1") &&
           (FormName->IsNull() || FormName->Text() == AFormName) && emptyOrHolds(ServiceKikanIDs, AKikanCD) &&
           emptyOrHolds(SyokuinIDs, ASyokuinCD);
}

// TZXKankyoSyokuinSet

TZXKankyoSyokuinSet::TZXKankyoSyokuinSet(TObject* AOwner) : TZXData(AOwner)
{
    MasterYomikomiKijunDate = NewDate(*this);
    SeibetuDispKbn = NewText(*this, QStringLiteral("1"));
    RiyosyaIDSortHoho = NewText(*this, QStringLiteral("1"));
    HaikeiStyle = NewText(*this, QStringLiteral("1"));
    InsatuColorKbn = NewNumber(*this, 1);
    // "9" means that the staff member has no choice of their own and the system-wide setting
    // counts; see GetYogoSystemSiyoKbn.
    YogoSystemSiyoKbn = NewText(*this, QStringLiteral("9"));
}

// TZXKankyoKikanSet

TZXKankyoKikanSet::TZXKankyoKikanSet(TObject* AOwner) : TZXData(AOwner)
{
    TukiTeigakuDispKbn = NewBoolean(*this);
    CodeFukisaiList = NewText(*this);
    SanteiFukaPrint = NewBoolean(*this, true);
    SisetuMeisaiSyutokusaki = NewText(*this);
    SisetuTorikomiStartDate = NewDate(*this);
    TokuteiMeisaiSyutokusaki = NewText(*this);
    TokuteiTorikomiStartDate = NewDate(*this);
    RiyohyoMeisaiType = NewText(*this);
    DouiDispKbn = NewText(*this);
    DouiBun1 = NewText(*this);
    DouiBun2 = NewText(*this);
    DouiBunFontSize = NewNumber(*this);
    DouiDateLabel = NewText(*this);
    DouiSignLabel = NewText(*this);
    DouiHoukaiSyukan = NewBoolean(*this);
    // Starts as true, the value that LoadKikanRow also sets when the organisation has no row.
    Keikakusyo2FirstRow = NewBoolean(*this, true);
    SyukanSyosaiDisp = NewBoolean(*this);
    RiyohyoTantoDispKbn = NewText(*this);
    RiyohyoKazokuDispKbn = NewText(*this);
    TeikyohyoAtenaKeisyo = NewText(*this);
}

// TZXKankyoSet

TZXKankyoSet::TZXKankyoSet(TObject* AOwner) : TZXBasic(AOwner)
{
    // The system's row and the component settings, the staff member's row and the
    // organisation's row: every save rewrites them all.
    SetRecordGuard(TZXRecordGuard::Compared(
        {kSystemTable, {}},
        {{kCompoTable, {}},
         {kSyokuinTable, {{QStringLiteral("職員ＣＤ"), [this] { return ZXOpenKey()->ZXSyokuinID(); }}}},
         {kKikanTable, {{QStringLiteral("サービス機関ＣＤ"), [this] { return ZXOpenKey()->ZXKikanID(); }}}}}));
    IsEtcMenuDisp = NewBoolean(*this);
    RiyohyoFukusiMeisai = NewText(*this);
    AddKyotakuKanriSido = NewText(*this);
    KeepAliveTime = NewText(*this);
    IdleFormPosition = NewText(*this);
    // ApplyDefaults uses the same 14 when the stored column is null, so the two places have to
    // change together. This also holds for the other defaults that appear in both.
    RiyosyaIDAutoRange = NewNumber(*this, 14);
    RiyosyaIDAutoZeroPadding = NewBoolean(*this);
    YogoSystemSiyoKbn = NewBoolean(*this);
    TankiNyusyoSiyoKbn = NewBoolean(*this);
    UseRemoSupport = NewBoolean(*this, true);
    SicyosonKasanDispKbn = NewBoolean(*this);
    RiyosyaSeikyuCyokaCalcKbn = NewText(*this);
    BeppyoGendoGaiDispKbn = NewText(*this);
    // The list is created for TZXCompoProperty entries, and LoadCompoProperties relies on that
    // when it casts a new entry without a check.
    CompoPropertyList = Add(*this, TZXList::CreateZXList(this, TZXDataClass::Of<TZXCompoProperty>()));
    TukiKasanTenkaiHoho = NewText(*this, QStringLiteral("1"));
    CyokaYusenJunjo = NewText(*this, QStringLiteral("2"));
    RiyohyoCellDispType = NewText(*this, QStringLiteral("1"));
    ForceJikanHandanKbn = NewText(*this);
    KyufuKanriMeisaiType = NewText(*this, QStringLiteral("1"));
    GekkanJissekCtrl = NewText(*this, QStringLiteral("2"));
    IsNewKyufuKanri = NewBoolean(*this);
    NewKyufuKanriStartMonth = NewDate(*this);
    IsStartMonth_ForceJikanHandanKbn = NewBoolean(*this);
    StartMonth_ForceJikanHandanKbn = NewDate(*this);
    IsNewHomonRihaSantei = NewBoolean(*this);
    NewHomonRihaSanteiStartMonth = NewDate(*this);
    TokumeiDispKbn = NewText(*this);
    UnusedKijunCyokaKojyo = NewBoolean(*this);
    // Both part sets exist from construction on and belong to this object, so the other methods
    // use them without a null test.
    KankyoSyokuinSet = Add(*this, std::make_unique<TZXKankyoSyokuinSet>(this));
    KankyoKikanSet = Add(*this, std::make_unique<TZXKankyoKikanSet>(this));
    KangoSikakuAutoSanteiHoho = NewText(*this, QStringLiteral("1"));
    KangoMainHomonsyaSanteiHoho = NewText(*this, QStringLiteral("2"));
    RiyosyaSiharaiHohoDefault = NewNumber(*this, 1);
    PrintDouiGengo = NewText(*this, QStringLiteral("#"));
    IsDocCtrlIniExpand = NewBoolean(*this);
}

TZXKankyoSet::~TZXKankyoSet() = default;

// The cast gives null for an entry of another class; InsertCompoProperties dereferences the result
// directly, so the list may hold nothing but component properties.
TZXCompoProperty* TZXKankyoSet::CompoProperty(int Index) const
{
    return zx::zx_cast<TZXCompoProperty>(CompoPropertyList->Items(Index));
}

bool TZXKankyoSet::GetYogoSystemSiyoKbn() const
{
    // The staff member's own choice wins over the system's. With "9" the system flag decides; "1"
    // gives false even when that flag is on, and "2" gives true even when it is off. An empty text
    // would count as no, which is why ApplyDefaults turns null into "9".
    const QString& own = KankyoSyokuinSet->YogoSystemSiyoKbn->Text();
    if (own == QLatin1String("9"))
        return YogoSystemSiyoKbn->Value();
    return own == kTrue;
}

namespace {

// The columns of the system-wide row that are read and written as they are; the
// remote-support switch, the three month switches and their months follow their
// own rules.
std::vector<Column> SystemColumns(const TZXKankyoSet& S)
{
    // The set is const, but its fields are pointers to objects that can be changed, so the load
    // can fill them through the same list that the save reads from. A setting added here is loaded
    // and saved without further code.
    return {
        {QStringLiteral("ETC_MENU_DISP"), S.IsEtcMenuDisp},
        {QStringLiteral("福用明細記載方法"), S.RiyohyoFukusiMeisai},
        {QStringLiteral("居宅療養記載有無"), S.AddKyotakuKanriSido},
        {QStringLiteral("ＩＤ採番範囲"), S.RiyosyaIDAutoRange},
        {QStringLiteral("ＩＤ採番前ゼロ有無"), S.RiyosyaIDAutoZeroPadding},
        {QStringLiteral("養護システム使用区分"), S.YogoSystemSiyoKbn},
        {QStringLiteral("短入システム使用区分"), S.TankiNyusyoSiyoKbn},
        {QStringLiteral("市町村加算表示区分"), S.SicyosonKasanDispKbn},
        {QStringLiteral("利用請求超過計算区分"), S.RiyosyaSeikyuCyokaCalcKbn},
        {QStringLiteral("別表限度外表示区分"), S.BeppyoGendoGaiDispKbn},
        {QStringLiteral("月加算展開方法"), S.TukiKasanTenkaiHoho},
        {QStringLiteral("超過優先順序"), S.CyokaYusenJunjo},
        {QStringLiteral("利用票セル表示区分"), S.RiyohyoCellDispType},
        {QStringLiteral("終了時間強制算定"), S.ForceJikanHandanKbn},
        {QStringLiteral("給管明細表示"), S.KyufuKanriMeisaiType},
        {QStringLiteral("月間実績管理方法"), S.GekkanJissekCtrl},
        {QStringLiteral("新給付管理方法"), S.IsNewKyufuKanri},
        {QStringLiteral("訪問リハ算定方法"), S.IsNewHomonRihaSantei},
        {QStringLiteral("匿名表示区分"), S.TokumeiDispKbn},
        {QStringLiteral("基準超過控除額無効"), S.UnusedKijunCyokaKojyo},
        {QStringLiteral("看護資格自動算定方法"), S.KangoSikakuAutoSanteiHoho},
        {QStringLiteral("看護主訪問者算定方法"), S.KangoMainHomonsyaSanteiHoho},
        {QStringLiteral("利用者支払方法初期値"), S.RiyosyaSiharaiHohoDefault},
        {QStringLiteral("同意欄元号印字"), S.PrintDouiGengo},
        {QStringLiteral("文書管理初期表示"), S.IsDocCtrlIniExpand},
    };
}

// LoadMonth and SaveMonth test the switch, so it must have its value before they run. On a load
// the first and third switches come with SystemColumns, and the second is read by a line of its
// own in LoadSystemRow.
std::vector<MonthColumn> SystemMonths(const TZXKankyoSet& S)
{
    return {
        {S.IsNewKyufuKanri, QStringLiteral("新給付管理開始月"), S.NewKyufuKanriStartMonth},
        {S.IsStartMonth_ForceJikanHandanKbn, QStringLiteral("終了算定開始月"), S.StartMonth_ForceJikanHandanKbn},
        {S.IsNewHomonRihaSantei, QStringLiteral("訪問リハ算定開始月"), S.NewHomonRihaSanteiStartMonth},
    };
}

std::vector<Column> CompoColumns(const TZXCompoProperty& P)
{
    // TOP and LEFT are key words of the engines: the column names are quoted.
    return {
        {QStringLiteral("モジュール名"), P.ModuleNames},  {QStringLiteral("フォーム名"), P.FormName},
        {QStringLiteral("コンポーネント名"), P.ComponentName}, {QStringLiteral("FONTSIZE"), P.FontSize},
        {QStringLiteral("\"TOP\""), P.PosTop},             {QStringLiteral("\"LEFT\""), P.PosLeft},
        {QStringLiteral("CAPTION"), P.Caption},            {QStringLiteral("FONTNAME"), P.FontName},
        {QStringLiteral("フォーム区分"), P.FormKbn},      {QStringLiteral("対象CAPTION"), P.TargetCaption},
        {QStringLiteral("サービス機関IDS"), P.ServiceKikanIDs}, {QStringLiteral("職員IDS"), P.SyokuinIDs},
    };
}

// The key column 職員ＣＤ is not in the list because its value comes from the open key;
// InsertSyokuinRow saves it separately. The organisation's list leaves out its key in the same
// way.
std::vector<Column> SyokuinColumns(const TZXKankyoSyokuinSet& S)
{
    return {
        {QStringLiteral("マスタ読込基準日"), S.MasterYomikomiKijunDate},
        {QStringLiteral("性別表示区分"), S.SeibetuDispKbn},
        {QStringLiteral("利用者IDソート方法"), S.RiyosyaIDSortHoho},
        {QStringLiteral("背景スタイル"), S.HaikeiStyle},
        {QStringLiteral("印刷色区分"), S.InsatuColorKbn},
        {QStringLiteral("養護システム使用区分"), S.YogoSystemSiyoKbn},
    };
}

std::vector<Column> KikanColumns(const TZXKankyoKikanSet& K)
{
    return {
        {QStringLiteral("月定額表示区分"), K.TukiTeigakuDispKbn},
        {QStringLiteral("コード不記載リスト"), K.CodeFukisaiList},
        {QStringLiteral("算定不可印刷有無"), K.SanteiFukaPrint},
        {QStringLiteral("施設明細取得先"), K.SisetuMeisaiSyutokusaki},
        {QStringLiteral("施設取込適用開始日"), K.SisetuTorikomiStartDate},
        {QStringLiteral("特定明細取得先"), K.TokuteiMeisaiSyutokusaki},
        {QStringLiteral("特定取込適用開始日"), K.TokuteiTorikomiStartDate},
        {QStringLiteral("利用票明細タイプ"), K.RiyohyoMeisaiType},
        {QStringLiteral("同意表示区分"), K.DouiDispKbn},
        {QStringLiteral("同意文１"), K.DouiBun1},
        {QStringLiteral("同意文２"), K.DouiBun2},
        {QStringLiteral("同意文FONTSIZE"), K.DouiBunFontSize},
        {QStringLiteral("同意年月日ラベル名"), K.DouiDateLabel},
        {QStringLiteral("同意署名ラベル名"), K.DouiSignLabel},
        {QStringLiteral("同意訪介週間有無"), K.DouiHoukaiSyukan},
        {QStringLiteral("計画書２先頭行出力"), K.Keikakusyo2FirstRow},
        {QStringLiteral("週間詳細表示"), K.SyukanSyosaiDisp},
        {QStringLiteral("利用票担当表示区分"), K.RiyohyoTantoDispKbn},
        {QStringLiteral("利用票家族表示区分"), K.RiyohyoKazokuDispKbn},
        {QStringLiteral("提供票宛名敬称"), K.TeikyohyoAtenaKeisyo},
    };
}

// Runs the select built by the caller and hands the first row (none when empty) on.
template <class OnRow>
bool SelectFirstRow(TZXSQL& ASQL, OnRow AOnRow)
{
    ASQL.Run();
    // False is returned only for a failed statement. An empty result gives true without calling
    // AOnRow, so a caller that must tell the two apart has to note the call itself, as
    // LoadKikanRow does.
    if (ASQL.Error()) {
        ASQL.Fin();
        return false;
    }
    if (!ASQL.GetEOF())
        AOnRow();
    // Comes after AOnRow, which still reads its columns from the open row. The error path above
    // needs its own Fin because it leaves early.
    ASQL.Fin();
    return true;
}

} // namespace

bool TZXKankyoSet::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // The chain stops at the first failure. Fields filled by the earlier steps keep their new
    // values then, and the defaults are not applied.
    const bool loaded = LoadSystemRow() && LoadCompoProperties() && LoadSyokuinRow() && LoadKikanRow();
    if (!loaded)
        return false;
    // Must follow the loads, since it looks for fields that are still null after them.
    ApplyDefaults();
    // The idle time may have changed in the settings file: the host's count starts anew.
    restartIdleTimer();
    return true;
}

bool TZXKankyoSet::LoadSystemRow()
{
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kSystemTable);
    // Remote support is offered unless the row says otherwise.
    UseRemoSupport->SetValue(true);
    return SelectFirstRow(sql, [&] {
        LoadColumns(sql, SystemColumns(*this));
        // An empty column keeps the true set above. Once it holds a text, that text decides: "2"
        // switches remote support on, "1" switches it off.
        if (!sql.LoadString(QStringLiteral("USE_REMOTESUPPORT")).isEmpty())
            sql.LoadBoolean(QStringLiteral("USE_REMOTESUPPORT"), UseRemoSupport, kTrue);
        // Read before the loop below, because LoadMonth skips the month of a switch that is off.
        sql.LoadBoolean(QStringLiteral("終了算定開始有無"), IsStartMonth_ForceJikanHandanKbn, kTrue);
        for (const MonthColumn& month : SystemMonths(*this))
            LoadMonth(sql, month);
    });
}

bool TZXKankyoSet::LoadCompoProperties()
{
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kCompoTable);
    // The order of the rows becomes the order of the list, and the save inserts the properties in
    // list order.
    sql.AddOrderBy(QStringLiteral("モジュール名, フォーム名, コンポーネント名"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    // Every row is wanted here, so the loop replaces SelectFirstRow and the method has to call Fin
    // itself on both paths. Each row appends one entry to the list.
    for (; !sql.GetEOF(); sql.Next())
        LoadColumns(sql, CompoColumns(*static_cast<TZXCompoProperty*>(CompoPropertyList->ZXAdd())));
    sql.Fin();
    return true;
}

bool TZXKankyoSet::LoadSyokuinRow()
{
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kSyokuinTable);
    sql.AddWhereEqual(QStringLiteral("職員ＣＤ"), ZXOpenKey()->ZXSyokuinID());
    // A staff member without a stored row is no failure: the load goes on and this step changes no
    // field.
    return SelectFirstRow(sql, [&] { LoadColumns(sql, SyokuinColumns(*KankyoSyokuinSet)); });
}

bool TZXKankyoSet::LoadKikanRow()
{
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kKikanTable);
    sql.AddWhereEqual(QStringLiteral("サービス機関ＣＤ"), ZXOpenKey()->ZXKikanID());
    bool found = false;
    const bool opened = SelectFirstRow(sql, [&] {
        // SelectFirstRow returns true with or without a row, so this flag is what tells an
        // organisation without settings from one that has them.
        found = true;
        LoadColumns(sql, KikanColumns(*KankyoKikanSet));
    });
    // Only this field is set when the row is missing; fields with a null-based default get theirs
    // later in ApplyDefaults.
    if (opened && !found)
        KankyoKikanSet->Keikakusyo2FirstRow->SetValue(true);
    return opened;
}

void TZXKankyoSet::ApplyDefaults()
{
    // The helpers replace null only, so a stored 0 or another unusual value survives. The
    // settings-file values and the background style further down are set in any case.
    DefaultText(RiyosyaSeikyuCyokaCalcKbn, QStringLiteral("2"));
    DefaultText(BeppyoGendoGaiDispKbn, QStringLiteral("1"));
    DefaultNumber(RiyosyaIDAutoRange, 14);

    TZXKankyoKikanSet& kikan = *KankyoKikanSet;
    DefaultText(kikan.SisetuMeisaiSyutokusaki, QStringLiteral("3"));
    DefaultText(kikan.TokuteiMeisaiSyutokusaki, QStringLiteral("2"));
    // The full-width blank at the start is part of the value.
    DefaultText(kikan.TeikyohyoAtenaKeisyo, QStringLiteral("　御中"));
    DefaultText(kikan.RiyohyoMeisaiType, QStringLiteral("1"));
    DefaultText(kikan.DouiDispKbn, QStringLiteral("1"));

    TZXRoutine& routine = ZXR();
    // These two settings live in the settings file and not in the tables, so each load replaces
    // them with what the file holds. SaveToDB writes them back under the same names, which must
    // stay in step.
    KeepAliveTime->SetText(routine.ZXIniRead(kNetwork, QStringLiteral("KeepAliveTime"), QStringLiteral("0")));
    IdleFormPosition->SetText(routine.ZXIniRead(kNetwork, QStringLiteral("IdleFormPosition"), QStringLiteral("1")));

    TZXKankyoSyokuinSet& syokuin = *KankyoSyokuinSet;
    // The staff member's column wins. The settings file is asked only when that column is null,
    // with "1" as the fallback.
    if (syokuin.InsatuColorKbn->IsNull())
        syokuin.InsatuColorKbn->SetNumberText(
            routine.ZXIniRead(QStringLiteral("ReportSet"), QStringLiteral("ColorMode"), QStringLiteral("1")));
    DefaultText(syokuin.YogoSystemSiyoKbn, QStringLiteral("9"));
    // Set whatever the staff member's row held, so a value loaded from 背景スタイル lasts only until
    // this line, and a save that follows without a change stores "2".
    syokuin.HaikeiStyle->SetText(QStringLiteral("2"));

    DefaultText(KangoSikakuAutoSanteiHoho, QStringLiteral("1"));
    DefaultText(KangoMainHomonsyaSanteiHoho, QStringLiteral("2"));
    DefaultNumber(RiyosyaSiharaiHohoDefault, 1);
    DefaultText(PrintDouiGengo, QStringLiteral("#"));
}

bool TZXKankyoSet::SaveToDB()
{
    // The inserts below only add rows, so the old ones have to be gone by then; DeleteDB is what
    // removes them. When the base class refuses, nothing is inserted.
    if (!TZXBasic::SaveToDB())
        return false;
    // Stops at the first insert that fails. This method does not roll back the rows inserted
    // before it, so that is left to whoever controls the transaction.
    if (!InsertSystemRow() || !InsertCompoProperties() || !InsertSyokuinRow() || !InsertKikanRow())
        return false;

    // The file is written only after all inserts have succeeded, so a failed insert leaves it
    // unchanged. It has to come before the timer restart, which takes the idle time from the file.
    TZXRoutine& routine = ZXR();
    routine.ZXIniWrite(kNetwork, QStringLiteral("KeepAliveTime"), KeepAliveTime->Text());
    routine.ZXIniWrite(kNetwork, QStringLiteral("IdleFormPosition"), IdleFormPosition->Text());
    restartIdleTimer();
    CopyToMasterInfo();
    return true;
}

bool TZXKankyoSet::InsertSystemRow()
{
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmInsert);
    sql.AddTable(kSystemTable);
    SaveColumns(sql, SystemColumns(*this));
    // Written as "2" or "1" in any case, so after a save the column is no longer empty and the
    // load's default of true no longer applies.
    sql.SaveBoolean(QStringLiteral("USE_REMOTESUPPORT"), UseRemoSupport, kFalse, kTrue);
    // The end-time month switch is stored "2" or left empty, never "1".
    sql.SaveString(QStringLiteral("終了算定開始有無"), IsStartMonth_ForceJikanHandanKbn->Value() ? kTrue : QString());
    // Runs over the same list as the load, so a month is written under the column it is read from.
    for (const MonthColumn& month : SystemMonths(*this))
        SaveMonth(sql, month);
    sql.Run();
    return !sql.Error();
}

bool TZXKankyoSet::InsertCompoProperties()
{
    TZXSQL& sql = ZXS();
    // Each property is an insert of its own, so Ini has to start a new statement in every pass. An
    // empty list inserts nothing and counts as success.
    for (int index = 0; index < CompoPropertyList->Count(); ++index) {
        sql.Ini(HostQuery(), rmInsert);
        sql.AddTable(kCompoTable);
        SaveColumns(sql, CompoColumns(*CompoProperty(index)));
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZXKankyoSet::InsertSyokuinRow()
{
    // Without a staff member in the open key there is no row to write, and the staff settings held
    // in memory are not stored. DeleteDB makes the same test, so the stored staff rows stay
    // untouched; the two tests must agree.
    if (ZXOpenKey()->ZXSyokuinID()->IsNull())
        return true;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmInsert);
    sql.AddTable(kSyokuinTable);
    sql.SaveClass(QStringLiteral("職員ＣＤ"), ZXOpenKey()->ZXSyokuinID());
    SaveColumns(sql, SyokuinColumns(*KankyoSyokuinSet));
    sql.Run();
    return !sql.Error();
}

bool TZXKankyoSet::InsertKikanRow()
{
    // Follows the staff rule independently: with a staff member but no organisation in the open
    // key, the system, component and staff rows are written and this table is left alone.
    if (ZXOpenKey()->ZXKikanID()->IsNull())
        return true;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmInsert);
    sql.AddTable(kKikanTable);
    // The key is saved apart from the column list and must be the one LoadKikanRow selects by, or
    // the row would not be found again.
    sql.SaveClass(QStringLiteral("サービス機関ＣＤ"), ZXOpenKey()->ZXKikanID());
    SaveColumns(sql, KikanColumns(*KankyoKikanSet));
    sql.Run();
    return !sql.Error();
}

void TZXKankyoSet::CopyToMasterInfo() const
{
    // SaveToDB calls this as its last step, when everything is stored; LoadFromDB does not call
    // it. Without a host context there are no masters to update.
    if (gFuncParam != nullptr)
        gFuncParam->ApplyKankyoSetToMasters(*this);
}

bool TZXKankyoSet::DeleteDB()
{
    // The base class decides first; when it returns false, no row has been deleted here.
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    // A null AKey pointer deletes without a condition and so empties the whole table. That differs
    // from a key object whose value is null, which the callers below filter out with IsNull before
    // they get here.
    const auto deleteRows = [&](const QString& ATable, const QString& AKeyColumn, const TZXNumber* AKey) {
        sql.Ini(HostQuery(), rmDelete);
        sql.AddTable(ATable);
        if (AKey != nullptr)
            sql.AddWhereEqual(AKeyColumn, AKey);
        sql.Run();
        return !sql.Error();
    };
    if (!deleteRows(kSystemTable, QString(), nullptr))
        return false;
    // The deletion is attempted only when the key has a value; a null key skips this table and is
    // not an error.
    if (!ZXOpenKey()->ZXSyokuinID()->IsNull() &&
        !deleteRows(kSyokuinTable, QStringLiteral("職員ＣＤ"), ZXOpenKey()->ZXSyokuinID()))
        return false;
    if (!ZXOpenKey()->ZXKikanID()->IsNull() &&
        !deleteRows(kKikanTable, QStringLiteral("サービス機関ＣＤ"), ZXOpenKey()->ZXKikanID()))
        return false;
    // Removes the properties of all modules and forms, not just those of the current screen. The
    // list must therefore hold the complete set before a save, because InsertCompoProperties
    // writes back only what is in it.
    return deleteRows(kCompoTable, QString(), nullptr);
}
