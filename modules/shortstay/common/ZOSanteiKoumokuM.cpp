/*
 * Reads, numbers, inserts and deletes the rows of one master table that holds, per office and
 * history number, a validity period with item codes and billing prices. One column table drives
 * both reading and writing of an entry, and the list view fills its entries through the same row
 * reader. SanteiKoumokuCodes loads through that view, keeps the codes of the first entry as texts
 * and then answers by resource kind and programme. All statements run on the shared query
 * clQuery1, so one has to be finished before the next is set up.
 */
#include "modules/shortstay/common/ZOSanteiKoumokuM.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"

#include <array>
#include <memory>

using zx::publish;

ZX_REGISTER_CLASS(TZOSanteiKoumokuM, TZXBasic)
ZX_REGISTER_CLASS(TZOSanteiKoumokuListView, TZXBasic,
                  publish(QStringLiteral("_SanteiKoumokuList"), &TZOSanteiKoumokuListView::SanteiKoumokuList))

namespace {

const QString kTable = QStringLiteral("OPTIONS.ＳＳ算定項目マスタ");

// The code and price columns in the order of the table, each with its field.
struct CodeColumn {
    const char* column;
    // Pointer to the getter, not to the field itself: the getter returns the number object, which
    // can be loaded into as well as saved from.
    TZXNumber* (TZOSanteiKoumokuM::*field)() const;
};

// A new column needs a line here and a larger array size. With the size raised but no line added,
// the last element would hold null pointers, which the loops in ReadRow and SaveToDB would use.
// The 夕凪 groups have no transport item and no transport price.
const std::array<CodeColumn, 15> kCodeColumns{{
    {"介_木漏_社会資源種類", &TZOSanteiKoumokuM::Kaigo_Komorebi_SigenSyuruiCD},
    {"介_木漏_利用算定項目", &TZOSanteiKoumokuM::Kaigo_Komorebi_RiyoSanteiKoumokuCD},
    {"介_木漏_送迎算定項目", &TZOSanteiKoumokuM::Kaigo_Komorebi_SougeiSanteiKoumokuCD},
    {"介_夕凪_社会資源種類", &TZOSanteiKoumokuM::Kaigo_Yunagi_SigenSyuruiCD},
    {"介_夕凪_利用算定項目", &TZOSanteiKoumokuM::Kaigo_Yunagi_RiyoSanteiKoumokuCD},
    {"予_木漏_社会資源種類", &TZOSanteiKoumokuM::Yobou_Komorebi_SigenSyuruiCD},
    {"予_木漏_利用算定項目", &TZOSanteiKoumokuM::Yobou_Komorebi_RiyoSanteiKoumokuCD},
    {"予_木漏_送迎算定項目", &TZOSanteiKoumokuM::Yobou_Komorebi_SougeiSanteiKoumokuCD},
    {"予_夕凪_社会資源種類", &TZOSanteiKoumokuM::Yobou_Yunagi_SigenSyuruiCD},
    {"予_夕凪_利用算定項目", &TZOSanteiKoumokuM::Yobou_Yunagi_RiyoSanteiKoumokuCD},
    {"木漏_請求単価_基本", &TZOSanteiKoumokuM::Komorebi_SeikyuTanka_Kihon},
    {"木漏_請求単価_生保", &TZOSanteiKoumokuM::Komorebi_SeikyuTanka_Seiho},
    {"木漏_請求単価_送迎", &TZOSanteiKoumokuM::Komorebi_SeikyuTanka_Sougei},
    {"夕凪_請求単価_基本", &TZOSanteiKoumokuM::Yunagi_SeikyuTanka_Kihon},
    {"夕凪_請求単価_生保", &TZOSanteiKoumokuM::Yunagi_SeikyuTanka_Seiho},
}};

// Keeps an unset code apart from a zero one: null gives an empty text, 0 gives "0".
// SigenSyuruiList relies on this to leave out unset codes.
QString decimalText(const TZXNumber* value)
{
    return value->IsNull() ? QString() : QString::number(value->Number());
}

// The object takes over the number through the unique_ptr; the pointer returned is for access and
// must not be deleted by the caller.
TZXNumber* numberMember(TZXBasic& object)
{
    return object.MemberInsert(std::make_unique<TZXNumber>());
}

// Picks out one history row. Loading and deleting share it so that both address the same row;
// without the number a delete would reach every history row of the office.
void addEntryKey(TZXSQL& sql, const TZOSanteiKoumokuM& entry)
{
    sql.AddWhereEqual(QStringLiteral("事業所ＣＤ"), entry.JigyosyoCD());
    sql.AddWhereEqual(QStringLiteral("履歴ＮＯ"), entry.ZXOpenKey()->ZXRirekiNO());
}

} // namespace

TZOSanteiKoumokuM::TZOSanteiKoumokuM(TObject* AOwner) : TZXBasic(AOwner)
{
    FJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    // The period is registered as a key member, yet the statements of this class find a row by
    // office and history number alone.
    FTekiyoKikan = KeyInsert(std::make_unique<TZXDateRange>());
    FKaigo_Komorebi_SigenSyuruiCD = numberMember(*this);
    FKaigo_Komorebi_RiyoSanteiKoumokuCD = numberMember(*this);
    FKaigo_Komorebi_SougeiSanteiKoumokuCD = numberMember(*this);
    FKaigo_Yunagi_SigenSyuruiCD = numberMember(*this);
    FKaigo_Yunagi_RiyoSanteiKoumokuCD = numberMember(*this);
    FYobou_Komorebi_SigenSyuruiCD = numberMember(*this);
    FYobou_Komorebi_RiyoSanteiKoumokuCD = numberMember(*this);
    FYobou_Komorebi_SougeiSanteiKoumokuCD = numberMember(*this);
    FYobou_Yunagi_SigenSyuruiCD = numberMember(*this);
    FYobou_Yunagi_RiyoSanteiKoumokuCD = numberMember(*this);
    FKomorebi_SeikyuTanka_Kihon = numberMember(*this);
    FKomorebi_SeikyuTanka_Seiho = numberMember(*this);
    FKomorebi_SeikyuTanka_Sougei = numberMember(*this);
    FYunagi_SeikyuTanka_Kihon = numberMember(*this);
    FYunagi_SeikyuTanka_Seiho = numberMember(*this);
    TZXAutoNumber* rirekiNO = ZXOpenKey()->ZXRirekiNO();
    // The number is drawn while the entry is being saved, not when it is created, so a new entry
    // has none until then. NextRirekiNO supplies it.
    AutoNumberInsert(rirekiNO, atSaving);
    rirekiNO->OnGetNewNumber = [this] { return NextRirekiNO(); };
    // The key parts are handed over as functions, so the guard gets the values as they stand when
    // it asks, including a number drawn after construction.
    SetRecordGuard(TZXRecordGuard::Compared(
        {kTable,
         {{QStringLiteral("事業所ＣＤ"), [this] { return FJigyosyoCD; }},
          {QStringLiteral("履歴ＮＯ"), [this] { return ZXOpenKey()->ZXRirekiNO(); }}}}));
}

// Numbers run separately for each office: if the highest of this office is 7, the result is 8,
// whatever other offices have. The office must therefore be set before saving. A failed query
// gives -1 instead of a number.
int TZOSanteiKoumokuM::NextRirekiNO()
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kTable);
    sql.AddField(QStringLiteral("Max(履歴ＮＯ) as 最大履歴ＮＯ"));
    sql.AddWhereEqual(QStringLiteral("事業所ＣＤ"), FJigyosyoCD);
    sql.Run();
    if (sql.Error())
        return -1;
    const int next = sql.GetEOF() ? 1 : sql.LoadInteger(QStringLiteral("最大履歴ＮＯ")) + 1;
    sql.Fin();
    return next;
}

// Copies the row the query stands on and does not move on, so the caller must have run the query
// and checked for its end. LoadFromDB uses it for one row, the list view for each row in turn.
void TZOSanteiKoumokuM::ReadRow(TZXSQL& ASql)
{
    ASql.LoadClass(QStringLiteral("事業所ＣＤ"), FJigyosyoCD);
    ASql.LoadClass(QStringLiteral("履歴ＮＯ"), ZXOpenKey()->ZXRirekiNO());
    ASql.LoadClass(QStringLiteral("適用開始年月日"), FTekiyoKikan->FrDate());
    ASql.LoadClass(QStringLiteral("適用終了年月日"), FTekiyoKikan->ToDate());
    for (const CodeColumn& code : kCodeColumns)
        ASql.LoadClass(QString::fromUtf8(code.column), (this->*code.field)());
}

bool TZOSanteiKoumokuM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kTable);
    addEntryKey(sql, *this);
    sql.Run();
    if (sql.Error())
        return false;
    // A key without a row is no failure: nothing is read and the result is still true. False means
    // that the base load or the query failed.
    if (!sql.GetEOF())
        ReadRow(sql);
    sql.Fin();
    return true;
}

// Writes the whole entry as a new row under the number drawn in this save.
bool TZOSanteiKoumokuM::SaveToDB()
{
    // A failed numbering leaves the number empty: nothing is written under no number.
    if (!TZXBasic::SaveToDB() || ZXOpenKey()->ZXRirekiNO()->IsNull())
        return false;
    // Set up only after the base save, because the numbering runs its own select on the same query
    // and would overwrite a half-built insert.
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kTable);
    sql.SaveClass(QStringLiteral("事業所ＣＤ"), FJigyosyoCD);
    sql.SaveClass(QStringLiteral("履歴ＮＯ"), ZXOpenKey()->ZXRirekiNO());
    sql.SaveClass(QStringLiteral("適用開始年月日"), FTekiyoKikan->FrDate());
    sql.SaveClass(QStringLiteral("適用終了年月日"), FTekiyoKikan->ToDate());
    // Goes through the same table as ReadRow, so a column added there is both saved and loaded.
    for (const CodeColumn& code : kCodeColumns)
        sql.SaveClass(QString::fromUtf8(code.column), (this->*code.field)());
    sql.Run();
    return !sql.Error();
}

// Removes the one history row of this entry; the office's other rows stay.
bool TZOSanteiKoumokuM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kTable);
    addEntryKey(sql, *this);
    sql.Run();
    return !sql.Error();
}

TZOSanteiKoumokuListView::TZOSanteiKoumokuListView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The key members of the view are search criteria, to be set before LoadFromDB; the entries
    // found go into the list member.
    FCJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FCSigenCDKaigo = KeyInsert(std::make_unique<TZXNumber>());
    FCSigenCDYobou = KeyInsert(std::make_unique<TZXNumber>());
    FCDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    FCSort = KeyInsert(std::make_unique<TZXText>());
    FSanteiKoumokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZOSanteiKoumokuM>()));
}

// The entry belongs to the view's list and is valid no longer than the view. AIndex counts from 0
// and must be below the list's Count.
TZOSanteiKoumokuM* TZOSanteiKoumokuListView::SanteiKoumoku(int AIndex) const
{
    return zx::zx_cast<TZOSanteiKoumokuM>(FSanteiKoumokuList->Items(AIndex));
}

bool TZOSanteiKoumokuListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kTable);
    // With no office set the condition is left out and the entries of all offices are read,
    // grouped by the ordering below.
    if (!FCJigyosyoCD->IsNull())
        sql.AddWhereEqual(QStringLiteral("事業所ＣＤ"), FCJigyosyoCD);
    sql.AddWhereDateRange2(QStringLiteral("適用開始年月日"), QStringLiteral("適用終了年月日"), FCDateRange->FrDate(),
                           FCDateRange->ToDate());
    sql.AddOrderBy(QStringLiteral("事業所ＣＤ"));
    // Sort "2" puts the latest start date first and, for equal dates, the higher history number.
    // Entries 1 (from April 2014), 2 and 3 (both from April 2016) come out as 3, 2, 1. Any other
    // value, also an empty one, sorts by number: 1, 2, 3.
    if (FCSort->Text() == QLatin1String("2")) {
        sql.AddOrderBy(QStringLiteral("適用開始年月日 desc"));
        sql.AddOrderBy(QStringLiteral("履歴ＮＯ desc"));
    } else {
        sql.AddOrderBy(QStringLiteral("履歴ＮＯ"));
    }
    sql.Run();
    if (sql.Error())
        return false;
    // Each entry is filled from the current row of this query, without a load of its own; such a
    // load would set up clQuery1 anew and end the loop's result.
    for (; !sql.GetEOF(); sql.Next())
        zx::zx_cast<TZOSanteiKoumokuM>(FSanteiKoumokuList->ZXAdd())->ReadRow(sql);
    sql.Fin();
    return true;
}

// The codes are cleared first, so neither a failure nor an office without entries leaves those of
// an earlier call. True with all codes empty means that no entry was found; false means that the
// read failed.
bool SanteiKoumokuCodes::Load(int AJigyosyoCD, rtl::TDateTime AFrom, rtl::TDateTime ATo)
{
    *this = SanteiKoumokuCodes{};
    TZOSanteiKoumokuListView view;
    view.CJigyosyoCD()->SetNumber(AJigyosyoCD);
    view.CDateRange()->FrDate()->SetDate(AFrom);
    view.CDateRange()->ToDate()->SetDate(ATo);
    // The choice of entry 0 below depends on this order: it makes the entry with the latest start
    // date the one used when several are found.
    view.CSort()->SetText(QStringLiteral("2"));
    if (!view.LoadFromDB())
        return false;
    if (view.SanteiKoumokuList()->Count() == 0)
        return true;
    const TZOSanteiKoumokuM& entry = *view.SanteiKoumoku(0);
    // The codes are copied as texts because the entry goes away with the local view. The billing
    // prices of the entry are not taken over.
    kaigoKomorebiSigen = decimalText(entry.Kaigo_Komorebi_SigenSyuruiCD());
    kaigoKomorebiRiyo = decimalText(entry.Kaigo_Komorebi_RiyoSanteiKoumokuCD());
    kaigoKomorebiSougei = decimalText(entry.Kaigo_Komorebi_SougeiSanteiKoumokuCD());
    kaigoYunagiSigen = decimalText(entry.Kaigo_Yunagi_SigenSyuruiCD());
    kaigoYunagiRiyo = decimalText(entry.Kaigo_Yunagi_RiyoSanteiKoumokuCD());
    yobouKomorebiSigen = decimalText(entry.Yobou_Komorebi_SigenSyuruiCD());
    yobouKomorebiRiyo = decimalText(entry.Yobou_Komorebi_RiyoSanteiKoumokuCD());
    yobouKomorebiSougei = decimalText(entry.Yobou_Komorebi_SougeiSanteiKoumokuCD());
    yobouYunagiSigen = decimalText(entry.Yobou_Yunagi_SigenSyuruiCD());
    yobouYunagiRiyo = decimalText(entry.Yobou_Yunagi_RiyoSanteiKoumokuCD());
    return true;
}

// Any programme other than "1" gets the Yunagi codes. For a resource kind that is neither of the
// two constants both results keep what the caller passed in, so they should be set beforehand.
void SanteiKoumokuCodes::GetSanteiKoumokuCD(int ASigenCD, const QString& AJigyoKbn, QString& ARiyo,
                                            QString& ASougei) const
{
    const bool komorebi = AJigyoKbn == QLatin1String("1");
    if (ASigenCD == kSigenCDKaigo) {
        ARiyo = komorebi ? kaigoKomorebiRiyo : kaigoYunagiRiyo;
        // The table has no transport item for Yunagi, so the text is emptied rather than left at
        // an earlier value.
        ASougei = komorebi ? kaigoKomorebiSougei : QString();
    } else if (ASigenCD == kSigenCDYobou) {
        ARiyo = komorebi ? yobouKomorebiRiyo : yobouYunagiRiyo;
        ASougei = komorebi ? yobouKomorebiSougei : QString();
    }
}

// Gives none, one or two codes, the kaigo one before the yobou one. With "55" and an unset second
// code the list is just "55"; equal codes would both be listed.
QStringList SanteiKoumokuCodes::SigenSyuruiList(const QString& AJigyoKbn) const
{
    const bool komorebi = AJigyoKbn == QLatin1String("1");
    QStringList codes;
    for (const QString& code : {komorebi ? kaigoKomorebiSigen : kaigoYunagiSigen,
                                komorebi ? yobouKomorebiSigen : yobouYunagiSigen}) {
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}
