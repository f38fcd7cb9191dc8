#include "modules/nursing/nursingbatchprint/LabelFormat.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"

#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

#define ZX_PUBLISH(Class, Field) zx::publish(QStringLiteral(#Field), &Class::Field)

ZX_REGISTER_CLASS(TZXTackSealItem, TZXBasic, ZX_PUBLISH(TZXTackSealItem, SikibetuCD), ZX_PUBLISH(TZXTackSealItem, Top),
                  ZX_PUBLISH(TZXTackSealItem, Left), ZX_PUBLISH(TZXTackSealItem, FONT_NAME),
                  ZX_PUBLISH(TZXTackSealItem, FONT_SIZE), ZX_PUBLISH(TZXTackSealItem, FONT_BOLD),
                  ZX_PUBLISH(TZXTackSealItem, FONT_ITALIC), ZX_PUBLISH(TZXTackSealItem, FONT_UNDERLINE),
                  ZX_PUBLISH(TZXTackSealItem, FONT_STRIKEOUT), ZX_PUBLISH(TZXTackSealItem, FONT_COLOR))
ZX_REGISTER_CLASS(TZXTackKikakuM, TZXBasic, ZX_PUBLISH(TZXTackKikakuM, KikakuCD), ZX_PUBLISH(TZXTackKikakuM, KikakuName),
                  ZX_PUBLISH(TZXTackKikakuM, Gyosu), ZX_PUBLISH(TZXTackKikakuM, Retusu), ZX_PUBLISH(TZXTackKikakuM, Height),
                  ZX_PUBLISH(TZXTackKikakuM, LeftMargin), ZX_PUBLISH(TZXTackKikakuM, TopMargin),
                  ZX_PUBLISH(TZXTackKikakuM, RightMargin), ZX_PUBLISH(TZXTackKikakuM, BottomMargin),
                  ZX_PUBLISH(TZXTackKikakuM, CenterMargin), ZX_PUBLISH(TZXTackKikakuM, InsatuMuki),
                  ZX_PUBLISH(TZXTackKikakuM, PaperSize), ZX_PUBLISH(TZXTackKikakuM, CstmHaba),
                  ZX_PUBLISH(TZXTackKikakuM, CstmNagasa))
ZX_REGISTER_CLASS(TZXTackSealYosiki, TZXTackKikakuM, ZX_PUBLISH(TZXTackSealYosiki, YosikiCD),
                  ZX_PUBLISH(TZXTackSealYosiki, YosikiName), ZX_PUBLISH(TZXTackSealYosiki, Width),
                  ZX_PUBLISH(TZXTackSealYosiki, TackSealItemList), ZX_PUBLISH(TZXTackSealYosiki, Junni))
ZX_REGISTER_CLASS(TZXTackSealYosikiListView, TZXBasic, ZX_PUBLISH(TZXTackSealYosikiListView, TackSealYosikiList))
ZX_REGISTER_CLASS(TZXTackSealListView, TZXBasic)

namespace {

const QString kFormatTable = QStringLiteral("BASIC.Mタックシール");
const QString kItemTable = QStringLiteral("BASIC.Mタックシール情報");
const QString kCode = QStringLiteral("様式ＣＤ");
// The stored flags: "2" true, "1" false; anything else reads as false.
const QString kFalse = QStringLiteral("1");
const QString kTrue = QStringLiteral("2");

// The XML exchange names a member by its published name without the first letter, the
// "_" the framework's own names begin with; the label formats' names have no letter to
// spare. Their members go under their own names; the framework's members, the document
// and list items keep the names the exchange gives them.
void fullMemberNames(TZXData*, TObject* AParentObject, TObject*, const QString& APropNameDefault, QString& APropName,
                     bool&)
{
    if (AParentObject != nullptr && zx::zx_cast<TZXList>(AParentObject) == nullptr
        && !APropNameDefault.startsWith(QLatin1Char('_')))
        APropName = APropNameDefault;
}

// A file of the older form has the list under its cut name (the document's own element,
// "TackSealYosikiListView", begins like the list's full name).
bool hasFullMemberNames(const QByteArray& AXml)
{
    return !AXml.contains("<ackSealYosikiList");
}

// The names of one XML exchange of the object; the exchange's own afterwards.
class XmlNames {
public:
    XmlNames(TZXData& AData, TZXData::TOnXMLFilterSetEvent AFilter) : FData(AData)
    {
        FData.SetOnXMLFilterSet(std::move(AFilter));
    }
    ~XmlNames() { FData.SetOnXMLFilterSet({}); }
    XmlNames(const XmlNames&) = delete;
    XmlNames& operator=(const XmlNames&) = delete;

private:
    TZXData& FData;
};

void setPrecision2(std::initializer_list<TZXFloat*> AFloats)
{
    for (TZXFloat* value : AFloats)
        value->SetPrecision(2);
}

} // namespace

TZXTackSealItem::TZXTackSealItem(TObject* AOwner) : TZXBasic(AOwner)
{
    setPrecision2({Top, Left});
}

std::vector<std::pair<QString, TObject*>> TZXTackSealItem::ValueColumns() const
{
    // TOP and LEFT are key words of the engines: the column names are quoted.
    return {{QStringLiteral("識別ＣＤ"), SikibetuCD},
            {QStringLiteral("\"TOP\""), Top},
            {QStringLiteral("\"LEFT\""), Left},
            {QStringLiteral("FONT_NAME"), FONT_NAME},
            {QStringLiteral("FONT_SIZE"), FONT_SIZE}};
}

std::vector<std::pair<QString, TZXBoolean*>> TZXTackSealItem::FlagColumns() const
{
    return {{QStringLiteral("FONT_BOLD"), FONT_BOLD},
            {QStringLiteral("FONT_ITALIC"), FONT_ITALIC},
            {QStringLiteral("FONT_UNDERLINE"), FONT_UNDERLINE},
            {QStringLiteral("FONT_STRIKEOUT"), FONT_STRIKEOUT}};
}

TackItemPlace TZXTackSealItem::Place() const
{
    TackItemPlace place;
    place.Top = Top->Value();
    place.Left = Left->Value();
    place.FONT_NAME = FONT_NAME->Text();
    place.FONT_SIZE = FONT_SIZE->IsNull() ? place.FONT_SIZE : FONT_SIZE->Number();
    place.FONT_BOLD = FONT_BOLD->Value();
    place.FONT_ITALIC = FONT_ITALIC->Value();
    place.FONT_UNDERLINE = FONT_UNDERLINE->Value();
    place.FONT_STRIKEOUT = FONT_STRIKEOUT->Value();
    // Stored as blue, green, red from the high byte down.
    const quint32 bgr = static_cast<quint32>(FONT_COLOR->Color()) & 0xFFFFFFu;
    place.FONT_COLOR = qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                            static_cast<int>((bgr >> 16) & 0xFF));
    return place;
}

TZXTackKikakuM::TZXTackKikakuM(TObject* AOwner) : TZXBasic(AOwner)
{
    setPrecision2({Height, LeftMargin, TopMargin, RightMargin, BottomMargin, CenterMargin, CstmHaba, CstmNagasa});
}

TZXTackSealYosiki::TZXTackSealYosiki(TObject* AOwner) : TZXTackKikakuM(AOwner)
{
    setPrecision2({Width});
    AutoNumberInsert(YosikiCD, atSaving);
    // The format with its items, by its code.
    const auto ofFormat = [this](const QString& ATable) {
        return TZXGuardedRows{ATable, {{kCode, [this] { return YosikiCD; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofFormat(kFormatTable), {ofFormat(kItemTable)}));
}

QString TZXTackSealYosiki::UnusableReason() const
{
    const QString name = YosikiName->Text();
    const auto count = [&](const TZXNumber& AValue, const char* AWhat) -> QString {
        if (!AValue.IsNull() && AValue.Number() >= 1 && AValue.Number() <= kMaxLabelsPerLine)
            return {};
        return QStringLiteral("タックシール様式「%1」の%2（%3）は1～%4で指定してください。")
            .arg(name, QString::fromUtf8(AWhat), AValue.IsNull() ? QStringLiteral("未設定") : QString::number(AValue.Number()))
            .arg(kMaxLabelsPerLine);
    };
    if (QString reason = count(*Gyosu, "行数"); !reason.isEmpty())
        return reason;
    if (QString reason = count(*Retusu, "列数"); !reason.isEmpty())
        return reason;
    const std::pair<const TZXFloat*, const char*> lengths[] = {
        {Width, "幅"},           {Height, "高さ"},         {LeftMargin, "左余白"},     {TopMargin, "上余白"},
        {RightMargin, "右余白"}, {BottomMargin, "下余白"}, {CenterMargin, "間隔"},     {CstmHaba, "用紙の幅"},
        {CstmNagasa, "用紙の長さ"}};
    for (const auto& [value, what] : lengths) {
        const double length = value->Value();
        if (!(length >= 0 && length <= kMaxLength))
            return QStringLiteral("タックシール様式「%1」の%2（%3）は0～%4mmで指定してください。")
                .arg(name, QString::fromUtf8(what), QString::number(length))
                .arg(kMaxLength);
    }
    return {};
}

TZXTackSealItem* TZXTackSealYosiki::Item(int AIndex) const
{
    return zx::zx_cast<TZXTackSealItem>(TackSealItemList->Items(AIndex));
}

TackSheetLayout TZXTackSealYosiki::Layout() const
{
    TackSheetLayout layout;
    layout.Gyosu = Gyosu->Number();
    layout.Retusu = Retusu->Number();
    layout.Width = Width->Value();
    layout.Height = Height->Value();
    layout.LeftMargin = LeftMargin->Value();
    layout.TopMargin = TopMargin->Value();
    layout.RightMargin = RightMargin->Value();
    layout.BottomMargin = BottomMargin->Value();
    layout.CenterMargin = CenterMargin->Value();
    layout.InsatuMuki = InsatuMuki->Text();
    layout.PaperSize = PaperSize->Text();
    layout.CstmHaba = CstmHaba->Value();
    layout.CstmNagasa = CstmNagasa->Value();
    for (int index = 0; index < TackSealItemList->Count(); ++index) {
        const TZXTackSealItem* item = Item(index);
        if (!layout.Items.contains(item->SikibetuCD->Text()))
            layout.Items.insert(item->SikibetuCD->Text(), item->Place());
    }
    return layout;
}

std::vector<std::pair<QString, TObject*>> TZXTackSealYosiki::RowColumns() const
{
    return {{kCode, YosikiCD},
            {QStringLiteral("様式名"), YosikiName},
            {QStringLiteral("行数"), Gyosu},
            {QStringLiteral("列数"), Retusu},
            {QStringLiteral("幅"), Width},
            {QStringLiteral("高さ"), Height},
            {QStringLiteral("左余白"), LeftMargin},
            {QStringLiteral("上余白"), TopMargin},
            {QStringLiteral("右余白"), RightMargin},
            {QStringLiteral("下余白"), BottomMargin},
            {QStringLiteral("中央余白"), CenterMargin},
            {QStringLiteral("印刷向き"), InsatuMuki},
            {QStringLiteral("用紙サイズ"), PaperSize},
            {QStringLiteral("カスタム幅"), CstmHaba},
            {QStringLiteral("カスタム長さ"), CstmNagasa}};
}

void TZXTackSealYosiki::ReadRow(TZXSQL& ASql)
{
    for (const auto& [column, member] : RowColumns())
        ASql.LoadClass(column, member);
}

bool TZXTackSealYosiki::LoadItems()
{
    TackSealItemList->Clear();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kItemTable);
    sql.AddWhere(kCode + QStringLiteral(" = :T"), QStringLiteral("T"), YosikiCD);
    sql.AddOrderBy(QStringLiteral("識別ＣＤ"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& item = *zx::zx_cast<TZXTackSealItem>(TackSealItemList->ZXAdd());
        for (const auto& [column, member] : item.ValueColumns())
            sql.LoadClass(column, member);
        for (const auto& [column, flag] : item.FlagColumns())
            sql.LoadBoolean(column, flag, kTrue);
        item.FONT_COLOR->SetColor(sql.LoadInteger(QStringLiteral("FONT_COLOR")));
    }
    sql.Fin();
    return true;
}

bool TZXTackSealYosiki::LoadFromDB()
{
    // The base load clears the content, the code with it.
    const int code = YosikiCD->Number();
    if (!TZXTackKikakuM::LoadFromDB())
        return false;
    YosikiCD->SetNumber(code);
    // The version the base load noted was the one of no code: the rows read now are
    // the code's.
    if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !guard->Loaded())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kFormatTable);
    sql.AddWhere(kCode + QStringLiteral(" = :T"), QStringLiteral("T"), YosikiCD);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        ReadRow(sql);
    sql.Fin();
    return LoadItems();
}

bool TZXTackSealYosiki::SaveToDB()
{
    if (!TZXTackKikakuM::SaveToDB())
        return false;
    YosikiCD->ZXGetAndSetNewNumber();
    if (YosikiCD->IsNull())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kFormatTable);
    for (const auto& [column, member] : RowColumns())
        sql.SaveClass(column, member);
    sql.SaveClass(QStringLiteral("順位"), Junni);
    sql.Run();
    if (sql.Error())
        return false;
    for (int index = 0; index < TackSealItemList->Count(); ++index) {
        const TZXTackSealItem& item = *Item(index);
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kItemTable);
        sql.SaveClass(kCode, YosikiCD);
        for (const auto& [column, member] : item.ValueColumns())
            sql.SaveClass(column, member);
        for (const auto& [column, flag] : item.FlagColumns())
            sql.SaveBoolean(column, flag, kFalse, kTrue);
        sql.SaveInteger(QStringLiteral("FONT_COLOR"), item.FONT_COLOR->Color());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZXTackSealYosiki::DeleteDB()
{
    if (!TZXTackKikakuM::DeleteDB())
        return false;
    if (YosikiCD->IsNull())
        return true;
    TZXSQL& sql = ZXS();
    for (const QString& table : {kItemTable, kFormatTable}) {
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(table);
        sql.AddWhereEqual(kCode, YosikiCD);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

TZXTackSealYosikiListView::TZXTackSealYosikiListView(TObject* AOwner) : TZXBasic(AOwner)
{
    // Every format and item: the list is saved whole.
    SetRecordGuard(TZXRecordGuard::Compared({kFormatTable, {}}, {{kItemTable, {}}}));
}

TZXTackSealYosiki* TZXTackSealYosikiListView::Yosiki(int AIndex) const
{
    return zx::zx_cast<TZXTackSealYosiki>(TackSealYosikiList->Items(AIndex));
}

bool TZXTackSealYosikiListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    if (CIsLoadXML->Value()) {
        if (!QFileInfo::exists(CFileName->Text()))
            return true;
        QFile file(CFileName->Text());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const bool fullNames = hasFullMemberNames(file.readAll());
        file.close();
        const XmlNames names(*this, fullNames ? TOnXMLFilterSetEvent(fullMemberNames) : TOnXMLFilterSetEvent());
        LoadFromXML(CFileName->Text());
        return true;
    }
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kFormatTable);
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.AddOrderBy(kCode);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& yosiki = *zx::zx_cast<TZXTackSealYosiki>(TackSealYosikiList->ZXAdd());
        yosiki.ReadRow(sql);
        sql.LoadClass(QStringLiteral("順位"), yosiki.Junni);
    }
    sql.Fin();
    for (int index = 0; index < TackSealYosikiList->Count(); ++index)
        if (!Yosiki(index)->LoadItems())
            return false;
    return true;
}

bool TZXTackSealYosikiListView::SaveToDB()
{
    if (CIsSaveXML->Value()) {
        const XmlNames names(*this, fullMemberNames);
        SaveToXML(CFileName->Text());
        return true;
    }
    if (!TZXBasic::SaveToDB())
        return false;
    for (int index = 0; index < TackSealYosikiList->Count(); ++index) {
        TZXTackSealYosiki& yosiki = *Yosiki(index);
        yosiki.Junni->SetNumber(index + 1);
        if (!yosiki.SaveToDB())
            return false;
    }
    return true;
}

bool TZXTackSealYosikiListView::DeleteDB()
{
    if (CIsSaveXML->Value())
        return true;
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    for (const QString& table : {kItemTable, kFormatTable}) {
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(table);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

TZXTackSealListView::TZXTackSealListView(TObject* AOwner) : TZXBasic(AOwner)
{
    COutputType->SetText(QStringLiteral("1"));
    CStartPos->SetNumber(0);
}

std::vector<const TZXTackSeal*> TZXTackSealListView::Entries() const
{
    std::vector<const TZXTackSeal*> entries;
    for (int index = 0; index < TackSealList->Count(); ++index)
        entries.push_back(zx::zx_cast<TZXTackSeal>(TackSealList->Items(index)));
    return entries;
}
