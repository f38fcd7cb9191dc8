/*
 * Keeps the definitions of general-purpose record items and their selectable entries in two
 * tables, and turns recorded values into display text by component kind. An item can load, save
 * and delete itself alone, or the view handles the whole set, taking ranks from list positions.
 * Both ways share ReadRow, readEntry and InsertRows, and go through the common statement object on
 * one query, so a result is finished before the next statement starts. Saving here means
 * inserting; removal is the work of the DeleteDB methods. The last classes fill fixed lists of
 * categories and component kinds without touching the database.
 */
#include "framework/system/ZXHanyoKomoku.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/UnyoProjectStamp.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRecordGuard.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZXHanyoKomokuListNaiyo, TZXBasic)
ZX_REGISTER_CLASS(TZXHanyoKomoku, TZXBasic)
ZX_REGISTER_CLASS(TZXHanyoKomokuView, TZXBasic)
ZX_REGISTER_CLASS(TZXKihonBunrui, TZXData)
ZX_REGISTER_CLASS(TZVKihonBunruiView, TZXBasic)
ZX_REGISTER_CLASS(TZXComponentInfo, TZXData)
ZX_REGISTER_CLASS(TZXComponentInfoView, TZXBasic)

namespace {

const QString kItemTable = QStringLiteral("GROUPWARE.MK汎用項目");
const QString kEntryTable = QStringLiteral("GROUPWARE.MK汎用項目リスト内容");
// Flag columns hold these texts rather than 0 and 1. Loading names just the true code, while
// saving passes the false code first and the true code second; swapping them would invert the
// stored flags.
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");

// Creates a member with its list role already set, then hands ownership to the owner. The returned
// pointer is a plain reference into the owner and must not be deleted by the caller.
template <class T>
T* textMember(TZXData* owner, TListAutoSetType kind)
{
    auto member = std::make_unique<T>();
    member->SetListAutoSetType(kind);
    return owner->MemberInsert(std::move(member));
}

// The largest value of the column plus one, 1 for an empty table; 0 when the read
// failed (a failed read is no empty table: it would hand out a number in use).
int nextOf(const QString& column)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kItemTable);
    sql.AddField(QStringLiteral("MAX(%1) AS 最大値").arg(column));
    sql.Run();
    if (sql.Error())
        return 0;
    // MAX over an empty table still returns one row with a null value, which reads as empty text
    // and leaves 1. With a highest stored value of 41 the result is 42.
    int next = 1;
    if (!sql.GetEOF() && !sql.LoadString(QStringLiteral("最大値")).isEmpty())
        next = sql.LoadInteger(QStringLiteral("最大値")) + 1;
    sql.Fin();
    return next;
}

// Copies the current row of an already executed select into the entry; the caller checks for the
// end of the result and moves to the next row. Without withRank the entry's rank member is left
// untouched.
void readEntry(TZXSQL& sql, TZXHanyoKomokuListNaiyo* entry, bool withRank)
{
    sql.LoadClass(QStringLiteral("汎用項目リストID"), entry->HanyoKomokuListID());
    sql.LoadClass(QStringLiteral("汎用項目リスト名"), entry->HanyoKomokuListName());
    sql.LoadClass(QStringLiteral("略称１"), entry->Ryaku1());
    sql.LoadClass(QStringLiteral("略称２"), entry->Ryaku2());
    if (withRank)
        sql.LoadClass(QStringLiteral("順位"), entry->Jyuni());
    sql.LoadBoolean(QStringLiteral("集計対象"), entry->SyukeiTaisyo(), kTrue);
    sql.LoadBoolean(QStringLiteral("リソース有無"), entry->ResourceUmu(), kTrue);
    sql.LoadClass(QStringLiteral("リソースID"), entry->ResourceID());
    sql.LoadClass(QStringLiteral("集計値"), entry->SyukeiValue());
}

// The name of the entry whose ID is the text read as an integer (0 when it is none).
QString entryName(const TZXHanyoKomoku& item, const QString& idText)
{
    // Recorded values keep the chosen entry's ID as text. Text that is not a number becomes 0, and
    // an ID with no matching entry gives an empty name instead of an error, for instance after the
    // entry was removed from the definition.
    const TZXHanyoKomokuListNaiyo* entry = item.GetListNaiyo(zx::strToIntDef(idText, 0));
    return entry != nullptr ? entry->HanyoKomokuListName()->Text() : QString();
}

// Removes blanks and control characters from both ends.
QString trimmed(const QString& text)
{
    return zx::trimBlanks(text);
}

} // namespace

// ---- list entry ------------------------------------------------------------------------

TZXHanyoKomokuListNaiyo::TZXHanyoKomokuListNaiyo(TObject* AOwner) : TZXBasic(AOwner)
{
    FHanyoKomokuListID = textMember<TZXAutoNumber>(this, laCode);
    // The number is registered for assignment at saving, so an entry newly added on screen can be
    // without an ID until then. Lookups by ID have to allow for that.
    AutoNumberInsert(FHanyoKomokuListID, atSaving);
    FHanyoKomokuListName = textMember<TZXText>(this, laName);
    FRyaku1 = MemberInsert(std::make_unique<TZXText>());
    FRyaku2 = MemberInsert(std::make_unique<TZXText>());
    FJyuni = KeyInsert(std::make_unique<TZXNumber>());
    FSyukeiTaisyo = MemberInsert(std::make_unique<TZXBoolean>());
    FResourceUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FResourceID = MemberInsert(std::make_unique<TZXNumber>());
    FSyukeiValue = MemberInsert(std::make_unique<TZXFloat>());
    FSyukeiValue->SetPrecision(2);
}

bool TZXHanyoKomokuListNaiyo::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // The entry does not store its item's ID; it finds the item through the owner chain. An entry
    // outside an item has no complete key to delete by, so that case counts as success and no
    // statement is run.
    auto* item = zx::zx_cast<TZXHanyoKomoku>(FindOwner(u"TZXHanyoKomoku"));
    if (item == nullptr)
        return true;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kEntryTable);
    sql.AddWhereEqual(QStringLiteral("汎用項目ID"), item->HanyoKomokuID());
    // Both conditions are needed: the item ID alone would remove the item's other entries as well.
    sql.AddWhereEqual(QStringLiteral("汎用項目リストID"), FHanyoKomokuListID);
    sql.Run();
    return !sql.Error();
}

// ---- definition ------------------------------------------------------------------------

TZXHanyoKomoku::TZXHanyoKomoku(TObject* AOwner) : TZXBasic(AOwner)
{
    // The item and its list entries, rewritten whole by every save.
    const auto ofItem = [this](const QString& ATable) {
        // The inner function reads FHanyoKomokuID when the guard asks for it, not now. That is why
        // the guard can be set here, before the ID member has been created further down.
        return TZXGuardedRows{ATable, {{QStringLiteral("汎用項目ID"), [this] { return FHanyoKomokuID; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofItem(kItemTable), {ofItem(kEntryTable)}));
    auto id = std::make_unique<TZXAutoNumber>();
    id->SetListAutoSetType(laCode);
    FHanyoKomokuID = KeyInsert(std::move(id));
    AutoNumberInsert(FHanyoKomokuID, atSaving);
    FKihonBunruiID = MemberInsert(std::make_unique<TZXNumber>());
    FKirokusuKbn = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuKomokuName1 = MemberInsert(std::make_unique<TZXText>());
    FKirokuKomokuName2 = MemberInsert(std::make_unique<TZXText>());
    FConnectTextKbn = MemberInsert(std::make_unique<TZXNumber>());
    FConnectText = MemberInsert(std::make_unique<TZXText>());
    FHanyoKomokuName = textMember<TZXText>(this, laName);
    FCheckKomokuName = MemberInsert(std::make_unique<TZXText>());
    FComponentID = MemberInsert(std::make_unique<TZXNumber>());
    FTaniCD = MemberInsert(std::make_unique<TZXText>());
    FMaxText = MemberInsert(std::make_unique<TZXNumber>());
    FMaxPrecision = MemberInsert(std::make_unique<TZXNumber>());
    FMaxNumber = MemberInsert(std::make_unique<TZXNumber>());
    FGraphRangeKbn = MemberInsert(std::make_unique<TZXBoolean>());
    FGraphRangeMax = MemberInsert(std::make_unique<TZXFloat>());
    FGraphRangeMin = MemberInsert(std::make_unique<TZXFloat>());
    FGraphColor = MemberInsert(std::make_unique<TZXColor>());
    // White is the default colour. Clear sets it again, and ReadRow keeps it when the row has no
    // colour, so a change of default has to be made in both places.
    FGraphColor->SetColor(clWhite);
    FKizamiKbn = MemberInsert(std::make_unique<TZXBoolean>());
    FKizamiValue = MemberInsert(std::make_unique<TZXFloat>());
    FSyukeiKbn = MemberInsert(std::make_unique<TZXNumber>());
    FSetumei = MemberInsert(std::make_unique<TZXText>());
    FHanyoKomokuListNaiyoList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXHanyoKomokuListNaiyo>()));
    FJyuni = KeyInsert(std::make_unique<TZXNumber>());
    FSearchKbn = MemberInsert(std::make_unique<TZXNumber>());
    FUpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
    FSyukeiHani = MemberInsert(std::make_unique<TZXNumber>());
}

void TZXHanyoKomoku::Clear()
{
    TZXBasic::Clear();
    // This has to follow the base Clear, which works on the registered members, so that a cleared
    // item ends with the same colour as a new one.
    FGraphColor->SetColor(clWhite);
}

TZXHanyoKomokuListNaiyo* TZXHanyoKomoku::ListNaiyo(int Index) const
{
    return zx::zx_cast<TZXHanyoKomokuListNaiyo>(FHanyoKomokuListNaiyoList->Items(Index));
}

TZXHanyoKomokuListNaiyo* TZXHanyoKomoku::GetListNaiyo(int AListID) const
{
    for (int i = 0; i < FHanyoKomokuListNaiyoList->Count(); ++i) {
        TZXHanyoKomokuListNaiyo* entry = ListNaiyo(i);
        // Entries without an ID are passed over first. Otherwise a not yet numbered entry could be
        // taken for the 0 that entryName uses for unreadable text.
        if (!entry->HanyoKomokuListID()->IsNull() && entry->HanyoKomokuListID()->Number() == AListID)
            return entry;
    }
    return nullptr;
}

// Tells whether values of this item refer to its list entries. These are the same kinds whose
// display text GetDispText builds from entry names, so a new list kind has to be added in both
// methods. An item with no component set is not a list.
bool TZXHanyoKomoku::IsListComponent() const
{
    switch (FComponentID->Number()) {
    case 11:
    case 12:
    case 13:
    case 17:
    case 18:
        return !FComponentID->IsNull();
    default:
        return false;
    }
}

QString TZXHanyoKomoku::DispText(const TZXKirokuKomokuValue* AValue) const
{
    QString text;
    GetDispText(AValue, text);
    return text;
}

// Kinds with their own layout are finished inside the switch and return. A break instead leads to
// the value's own text at the end, which is how kinds 3 and 16 with a single value and the
// unlisted kinds are shown. The text is cleared first, so a return without assignment means an
// empty display.
void TZXHanyoKomoku::GetDispText(const TZXKirokuKomokuValue* AValue, QString& AText) const
{
    AText.clear();
    // The number of values is taken from the recorded value, not from this definition's
    // FKirokusuKbn, so the layout follows what was recorded even if the definition differs.
    const bool two = !AValue->KirokusuKbn()->IsNull() && AValue->KirokusuKbn()->Number() == 2;
    const int kind = FComponentID->IsNull() ? 0 : FComponentID->Number();
    switch (kind) {
    case 3:
        if (two) {
            const int connect = FConnectTextKbn->IsNull() ? 0 : FConnectTextKbn->Number();
            // With names A and B and values 120 and 80, connect kind 1 gives "A:120", a line break
            // and "B:80". Kind 2 with "/" as its text gives "120/80", without captions. Any other
            // kind, or none, gives "A:120 B:80".
            const QString separator = connect == 1   ? QStringLiteral("\r\n")
                                      : connect == 2 ? FConnectText->Text()
                                                     : QStringLiteral(" ");
            const auto caption = [connect](const TZXText* name) {
                return !name->IsNull() && connect != 2 ? name->Text() + QLatin1Char(':') : QString();
            };
            if (!AValue->ValueNumber()->IsNull())
                AText += caption(FKirokuKomokuName1) + AValue->ValueNumber()->GetNumberText();
            if (!AValue->ValueNumber2()->IsNull())
                AText += separator + caption(FKirokuKomokuName2) + AValue->ValueNumber2()->GetNumberText();
            // When the first value is missing, the text starts with the separator. Trimming takes
            // off a leading blank or line break, so the second value stands alone.
            AText = trimmed(AText);
            return;
        }
        break;
    case 5:
        if (AValue->ValueBoolean()->Value())
            AText = QStringLiteral("○");
        return;
    case 6:
        AText = AValue->ValueDate()->WarekiShortString();
        return;
    case 8:
        if (!AValue->ValueDateTime()->IsNull())
            AText = zx::formatDateTime(u"ge\"年\"mm\"月\"dd\"日\" hh:nn:ss", AValue->ValueDateTime()->GetDateTime());
        return;
    case 9:
        AText = AValue->ValueDateRange()->GetText(0);
        return;
    case 10:
        AText = AValue->ValueTimeRange()->GetText();
        return;
    case 11:
    case 12:
    case 17:
    case 18: {
        AText = entryName(*this, AValue->ValueText()->Text());
        const QString& note = AValue->ValueText2()->Text();
        // Kind 17 carries a free note in the second text. Entry "X" with note "y" shows as "X(y)";
        // if no entry matches, the note is shown by itself, without brackets.
        if (kind == 17 && !note.isEmpty())
            AText = AText.isEmpty() ? note : AText + QLatin1Char('(') + note + QLatin1Char(')');
        return;
    }
    case 13: {
        QStringList names;
        const QStringList& ticked = AValue->ValueStrings()->Strings();
        // Walking the definition's entries rather than the ticked IDs puts the names in list
        // order. With entries 1 A, 2 B, 3 C and ticks "3" and "1", the result is "A,C". Ticked IDs
        // that the list no longer has drop out silently.
        for (int i = 0; i < FHanyoKomokuListNaiyoList->Count(); ++i) {
            const TZXHanyoKomokuListNaiyo* entry = ListNaiyo(i);
            if (ticked.contains(entry->HanyoKomokuListID()->GetNumberText()))
                names.append(entry->HanyoKomokuListName()->Text());
        }
        AText = names.join(QLatin1Char(','));
        return;
    }
    case 14:
        if (AValue->ZXOpenKey() != nullptr)
            AText = AValue->ZXOpenKey()->ZXSyokuinID()->SyokuinName();
        return;
    case 16:
        if (two) {
            const auto part = [](const TZXText* name, const TZXText* value) {
                // The unit is added just where a value exists, so a missing second value shows its
                // name and colon alone. For names A and B with values 8 and 2 the text is "A: 8割
                // B: 2割".
                return name->Text() + QStringLiteral(": ") + value->Text() +
                       (value->IsNull() ? QString() : QStringLiteral("割"));
            };
            AText = part(FKirokuKomokuName1, AValue->ValueText()) + QStringLiteral("  ") +
                    part(FKirokuKomokuName2, AValue->ValueText2());
            return;
        }
        break;
    default:
        break;
    }
    AValue->GetValueText(1, AText);
}

// Takes its values from the row the shared statement stands on, so the select must have been run
// on the item table and not be at its end. It neither moves on nor finishes the statement.
// FUpdateFlg has no column here and keeps its value.
void TZXHanyoKomoku::ReadRow(bool AWithRank)
{
    TZXSQL& sql = ZXS();
    sql.LoadClass(QStringLiteral("汎用項目ID"), FHanyoKomokuID);
    sql.LoadClass(QStringLiteral("基本分類ID"), FKihonBunruiID);
    sql.LoadClass(QStringLiteral("記録数区分"), FKirokusuKbn);
    sql.LoadClass(QStringLiteral("記録項目名1"), FKirokuKomokuName1);
    sql.LoadClass(QStringLiteral("記録項目名2"), FKirokuKomokuName2);
    sql.LoadClass(QStringLiteral("区切り文字区分"), FConnectTextKbn);
    sql.LoadClass(QStringLiteral("区切り任意文字"), FConnectText);
    sql.LoadClass(QStringLiteral("汎用項目名"), FHanyoKomokuName);
    sql.LoadClass(QStringLiteral("チェック項目名"), FCheckKomokuName);
    sql.LoadClass(QStringLiteral("コンポーネントID"), FComponentID);
    sql.LoadClass(QStringLiteral("単位ID"), FTaniCD);
    sql.LoadClass(QStringLiteral("最大文字数"), FMaxText);
    sql.LoadClass(QStringLiteral("小数点桁数"), FMaxPrecision);
    sql.LoadClass(QStringLiteral("整数最大桁数"), FMaxNumber);
    sql.LoadBoolean(QStringLiteral("グラフ範囲指定区分"), FGraphRangeKbn, kTrue);
    sql.LoadClass(QStringLiteral("グラフ範囲上"), FGraphRangeMax);
    sql.LoadClass(QStringLiteral("グラフ範囲下"), FGraphRangeMin);
    // An empty colour column must not be read as a number, since that would replace the white
    // default with a colour nobody chose.
    if (!sql.LoadString(QStringLiteral("グラフ色")).isEmpty())
        FGraphColor->SetColor(sql.LoadInteger(QStringLiteral("グラフ色")));
    sql.LoadBoolean(QStringLiteral("グラフ刻み区分"), FKizamiKbn, kTrue);
    sql.LoadClass(QStringLiteral("グラフ刻み値"), FKizamiValue);
    sql.LoadClass(QStringLiteral("集計区分"), FSyukeiKbn);
    sql.LoadClass(QStringLiteral("説明"), FSetumei);
    if (AWithRank)
        sql.LoadClass(QStringLiteral("順位"), FJyuni);
    sql.LoadClass(QStringLiteral("検索区分"), FSearchKbn);
    sql.LoadClass(QStringLiteral("集計範囲"), FSyukeiHani);
    // The three graph values take their decimals from the item's own setting, so this has to come
    // after FMaxPrecision is loaded. A setting of 2 gives them two decimals, and a missing one
    // gives none.
    const int precision = FMaxPrecision->IsNull() ? 0 : FMaxPrecision->Number();
    for (TZXFloat* decimal : {FGraphRangeMax, FGraphRangeMin, FKizamiValue})
        decimal->SetPrecision(precision);
}

void TZXHanyoKomokuListNaiyo::ReadRow(bool AWithRank)
{
    readEntry(ZXS(), this, AWithRank);
}

// The ID must be set beforehand, as both selects filter by it. An unknown ID is no error: the
// result is true with no row or entries read, so callers needing an existing item must check its
// contents.
bool TZXHanyoKomoku::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kItemTable);
    sql.AddWhereEqual(QStringLiteral("汎用項目ID"), FHanyoKomokuID);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        ReadRow(true);
    // The second select reuses the same query, so the first result is closed before Ini prepares
    // the statement for the entries.
    sql.Fin();

    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kEntryTable);
    sql.AddWhereEqual(QStringLiteral("汎用項目ID"), FHanyoKomokuID);
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        readEntry(sql, zx::zx_cast<TZXHanyoKomokuListNaiyo>(FHanyoKomokuListNaiyoList->ZXAdd()), true);
    sql.Fin();
    return true;
}

// Writes the item row and then its entries, numbering the entries on the way. The item's ID must
// already be set, because it goes into each of these rows. The rank comes from the parameter and
// FJyuni is not consulted, which lets the view rank by position. A failure stops at once and
// leaves earlier inserts to the caller.
bool TZXHanyoKomoku::InsertRows(int ARank)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kItemTable);
    sql.SaveClass(QStringLiteral("汎用項目ID"), FHanyoKomokuID);
    sql.SaveClass(QStringLiteral("基本分類ID"), FKihonBunruiID);
    sql.SaveClass(QStringLiteral("記録数区分"), FKirokusuKbn);
    sql.SaveClass(QStringLiteral("記録項目名1"), FKirokuKomokuName1);
    sql.SaveClass(QStringLiteral("記録項目名2"), FKirokuKomokuName2);
    sql.SaveClass(QStringLiteral("区切り文字区分"), FConnectTextKbn);
    sql.SaveClass(QStringLiteral("区切り任意文字"), FConnectText);
    sql.SaveClass(QStringLiteral("汎用項目名"), FHanyoKomokuName);
    sql.SaveClass(QStringLiteral("チェック項目名"), FCheckKomokuName);
    sql.SaveClass(QStringLiteral("コンポーネントID"), FComponentID);
    sql.SaveClass(QStringLiteral("単位ID"), FTaniCD);
    sql.SaveClass(QStringLiteral("最大文字数"), FMaxText);
    sql.SaveClass(QStringLiteral("小数点桁数"), FMaxPrecision);
    sql.SaveClass(QStringLiteral("整数最大桁数"), FMaxNumber);
    sql.SaveBoolean(QStringLiteral("グラフ範囲指定区分"), FGraphRangeKbn, kFalse, kTrue);
    sql.SaveClass(QStringLiteral("グラフ範囲上"), FGraphRangeMax);
    sql.SaveClass(QStringLiteral("グラフ範囲下"), FGraphRangeMin);
    sql.SaveInteger(QStringLiteral("グラフ色"), FGraphColor->Color());
    sql.SaveBoolean(QStringLiteral("グラフ刻み区分"), FKizamiKbn, kFalse, kTrue);
    sql.SaveClass(QStringLiteral("グラフ刻み値"), FKizamiValue);
    sql.SaveClass(QStringLiteral("集計区分"), FSyukeiKbn);
    sql.SaveClass(QStringLiteral("説明"), FSetumei);
    sql.SaveInteger(QStringLiteral("順位"), ARank);
    sql.SaveClass(QStringLiteral("検索区分"), FSearchKbn);
    sql.SaveClass(QStringLiteral("集計範囲"), FSyukeiHani);
    sql.Run();
    if (sql.Error())
        return false;
    for (int j = 0; j < FHanyoKomokuListNaiyoList->Count(); ++j) {
        TZXHanyoKomokuListNaiyo* entry = ListNaiyo(j);
        // The entry needs its number before its row is written, since the number is part of the
        // key that DeleteDB and recorded values use to find it.
        entry->HanyoKomokuListID()->ZXGetAndSetNewNumber();
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kEntryTable);
        sql.SaveClass(QStringLiteral("汎用項目ID"), FHanyoKomokuID);
        sql.SaveClass(QStringLiteral("汎用項目リストID"), entry->HanyoKomokuListID());
        sql.SaveClass(QStringLiteral("汎用項目リスト名"), entry->HanyoKomokuListName());
        sql.SaveClass(QStringLiteral("略称１"), entry->Ryaku1());
        sql.SaveClass(QStringLiteral("略称２"), entry->Ryaku2());
        // Entry ranks are rewritten as 1, 2, 3 and so on from the list order, whatever the entry's
        // own rank member holds. To reorder entries, move them in the list.
        sql.SaveInteger(QStringLiteral("順位"), j + 1);
        sql.SaveBoolean(QStringLiteral("集計対象"), entry->SyukeiTaisyo(), kFalse, kTrue);
        sql.SaveBoolean(QStringLiteral("リソース有無"), entry->ResourceUmu(), kFalse, kTrue);
        sql.SaveClass(QStringLiteral("リソースID"), entry->ResourceID());
        sql.SaveClass(QStringLiteral("集計値"), entry->SyukeiValue());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZXHanyoKomoku::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // A definition saved on its own, outside any list, takes the next free ID and the
    // last rank; numbers from the table keep IDs unique across saves.
    const auto numberIfNull = [](TZXNumber& number, const QString& column) {
        if (!number.IsNull())
            return true;
        const int next = nextOf(column);
        // nextOf reports a failed read as 0. Stopping here keeps a row with an invalid ID or rank
        // from being inserted.
        if (next <= 0)
            return false;
        number.SetNumber(next);
        return true;
    };
    // The order matters: each step runs only if the one before succeeded, and InsertRows needs
    // both numbers. With a highest ID of 57 and a highest rank of 12, a new definition is stored
    // as ID 58 with rank 13, while numbers already set are kept.
    return numberIfNull(*FHanyoKomokuID, QStringLiteral("汎用項目ID")) && numberIfNull(*FJyuni, QStringLiteral("順位")) &&
           InsertRows(FJyuni->Number());
}

bool TZXHanyoKomoku::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    // Item and entries are removed by the same item ID. Leaving out the entry table would strand
    // entries that the view's load then skips for want of an item.
    for (const QString& table : {kItemTable, kEntryTable}) {
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(table);
        sql.AddWhereEqual(QStringLiteral("汎用項目ID"), FHanyoKomokuID);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// ---- view --------------------------------------------------------------------------------

TZXHanyoKomokuView::TZXHanyoKomokuView(TObject* AOwner) : TZXBasic(AOwner)
{
    // Every item with its list entries, rewritten whole by every save.
    SetRecordGuard(TZXRecordGuard::Compared({kItemTable, {}}, {{kEntryTable, {}}}));
    FHanyoKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXHanyoKomoku>()));
}

TZXHanyoKomoku* TZXHanyoKomokuView::HanyoKomoku(int Index) const
{
    return zx::zx_cast<TZXHanyoKomoku>(FHanyoKomokuList->Items(Index));
}

TZXHanyoKomoku* TZXHanyoKomokuView::GetHanyoKomoku(int AID) const
{
    for (int i = 0; i < FHanyoKomokuList->Count(); ++i) {
        TZXHanyoKomoku* item = HanyoKomoku(i);
        if (!item->HanyoKomokuID()->IsNull() && item->HanyoKomokuID()->Number() == AID)
            return item;
    }
    return nullptr;
}

bool TZXHanyoKomokuView::LoadFromDB()
{
    TZXReadTogether reads(gFuncParam->clQuery1);
    // If the base load refuses, nothing is run. Otherwise the two reads registered by AddLoadTo
    // are executed one by one on the query.
    return AddLoadTo(reads) && reads.RunEachAlone();
}

// Only registers the reads; the list is still without their rows when this returns true. The
// handlers keep a pointer to this view, so it must stay alive until AReads has run. The item read
// is added first because the entry read looks up its items in the list.
bool TZXHanyoKomokuView::AddLoadTo(TZXReadTogether& AReads)
{
    if (!TZXBasic::LoadFromDB())
        return false;
    AReads.Add(
        [](TZXSQL& sql) {
            sql.AddTable(kItemTable);
            sql.AddOrderBy(QStringLiteral("順位"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                auto* item = zx::zx_cast<TZXHanyoKomoku>(FHanyoKomokuList->ZXAdd());
                item->OpenKeyAssign(ZXOpenKey());
                // Ranks are not loaded here or for the entries below. The sort order carries them
                // as list positions, and SaveToDB derives them again from there.
                item->ReadRow(false);
            }
            return true;
        });
    AReads.Add(
        [](TZXSQL& sql) {
            sql.AddTable(kEntryTable);
            // Rows arrive by item and then by rank, so appending each one to its item leaves the
            // entries in rank order without sorting.
            sql.AddOrderBy(QStringLiteral("汎用項目ID, 順位"));
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                TZXHanyoKomoku* item = GetHanyoKomoku(sql.LoadInteger(QStringLiteral("汎用項目ID")));
                // An entry whose item was not loaded is skipped, and the load still succeeds.
                if (item != nullptr)
                    readEntry(sql, zx::zx_cast<TZXHanyoKomokuListNaiyo>(item->HanyoKomokuListNaiyoList()->ZXAdd()), false);
            }
            return true;
        });
    return true;
}

bool TZXHanyoKomokuView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // Items are inserted in list order with ranks starting at 1. Items flagged as updated also
    // notify the projects using them, after their own rows are in. The first failure ends the save
    // with false, and nothing is undone here.
    for (int i = 0; i < FHanyoKomokuList->Count(); ++i) {
        TZXHanyoKomoku* item = HanyoKomoku(i);
        item->HanyoKomokuID()->ZXGetAndSetNewNumber();
        if (!item->InsertRows(i + 1))
            return false;
        if (item->UpdateFlg()->Value() && !AnnounceToProjects(item->HanyoKomokuID()->Number()))
            return false;
    }
    return true;
}

// Stamps the record-item update time of the projects whose care-record items use this definition.
// Grouping gives one row per operation group and project, so a project using the item several
// times is stamped once. An item in no project is a success with nothing to stamp.
bool TZXHanyoKomokuView::AnnounceToProjects(int AHanyoKomokuID) const
{
    TZXNumber id;
    id.SetNumber(AHanyoKomokuID);
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"));
    sql.AddField(QStringLiteral("運用ID, 運用事業ID"));
    sql.AddWhere(QStringLiteral("汎用項目ID = :HanyoKomokuID"), QStringLiteral("HanyoKomokuID"), &id);
    sql.AddGroupBy(QStringLiteral("運用ID, 運用事業ID"));
    sql.AddOrderBy(QStringLiteral("運用ID, 運用事業ID"));
    sql.Run();
    if (sql.Error())
        return false;
    // The pairs are collected and the result closed before any stamping, so that statements run
    // while stamping cannot disturb the rows still being read.
    std::vector<std::pair<int, int>> projects;
    for (; !sql.GetEOF(); sql.Next())
        projects.emplace_back(sql.LoadInteger(QStringLiteral("運用ID")), sql.LoadInteger(QStringLiteral("運用事業ID")));
    sql.Fin();
    // One time is taken for the whole run, so all projects stamped for this item carry the same
    // value.
    const TDateTime now = rtl::now();
    for (const auto& [group, project] : projects) {
        if (!textgrid::stampUnyoProject(group, project,
                                        [](const TZXUnyoProject& held) { return held.KosinDateTime_KirokuKomoku(); }, now))
            return false;
    }
    return true;
}

// There is no condition on either delete: both tables are emptied, including rows this view never
// loaded. Call it only when the complete set is in the list and is going to be written back.
bool TZXHanyoKomokuView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    for (const QString& table : {kItemTable, kEntryTable}) {
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(table);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// ---- fixed tables --------------------------------------------------------------------

TZXKihonBunrui::TZXKihonBunrui(TObject* AOwner) : TZXData(AOwner)
{
    FKihonBunruiID = textMember<TZXNumber>(this, laCode);
    FKihonBunruiName = textMember<TZXText>(this, laName);
}

TZVKihonBunruiView::TZVKihonBunruiView(TObject* AOwner) : TZXBasic(AOwner)
{
    FKihonBunruiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXKihonBunrui>()));
}

bool TZVKihonBunruiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    static const struct {
        int id;
        const char* name;
    } classes[] = {
        {1, "フェース"},
        {2, "ADL"},
        {3, "ケア記録"},
        {4, "食事内容"},
        {5, "禁止食等"},
        {6, "アセスメント"},
        {7, "通所計画（標準サービス）"},
        {8, "通所計画（随時サービス）"},
        {9, "機能訓練計画（アセスメント）"},
        {10, "機能訓練計画（訓練内容）"},
        {11, "顧客管理"},
        {9999, "その他"},
    };
    for (const auto& c : classes) {
        auto* entry = zx::zx_cast<TZXKihonBunrui>(FKihonBunruiList->ZXAdd());
        entry->KihonBunruiID()->SetNumber(c.id);
        entry->KihonBunruiName()->SetText(QString::fromUtf8(c.name));
    }
    return true;
}

TZXComponentInfo::TZXComponentInfo(TObject* AOwner) : TZXData(AOwner)
{
    FComponentName = MemberInsert(std::make_unique<TZXText>());
    FComponentDispName = textMember<TZXText>(this, laName);
    FComponentID = textMember<TZXNumber>(this, laCode);
    FClassTypeName = MemberInsert(std::make_unique<TZXText>());
}

TZXComponentInfoView::TZXComponentInfoView(TObject* AOwner) : TZXBasic(AOwner)
{
    FComponentInfoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXComponentInfo>()));
}

bool TZXComponentInfoView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    static const struct {
        int id;
        const char* display;
        const char* control;
        const char* valueClass;
    } kinds[] = {
        {1, "文字列", "TZXTextEdit", "TZXText"},
        {2, "メモ", "TZXMemoEdit", "TZXText"},
        {3, "数値（整数）", "TZXNumberEdit", "TZXNumber"},
        {4, "数値（小数）", "TZXFloatEdit", "TZXFloat"},
        {5, "チェック", "TZXCheckBoxEdit", "TZXBoolean"},
        {6, "日付", "TZXDateEdit", "TZXDate"},
        {7, "時間", "TZXTimeEdit", "TZXTime"},
        {8, "日付・時間", "TZXDateTimeEdit", "TZXDateTime"},
        {9, "日付（範囲）", "TZXDateRangeEdit", "TZXDateRange"},
        {10, "時間（範囲）", "TZXTimeRangeEdit", "TZXTimeRange"},
        {11, "リスト（単数）", "TZXComboBoxEdit", "TZXText"},
        {12, "ラジオ", "TZXRadioGroupEdit", "TZXText"},
        {13, "リスト（複数）", "TZXClbEdit", "TStringList"},
        {14, "職員選択", "TZXSyokuinSel", "TZXSyokuinID"},
        {15, "体温", "TZXFloatEdit", "TZXFloat"},
        {16, "割合", "TZXComboBoxEdit", "TZXText"},
        {18, "リスト（単数）+ マスタ登録", "TZXComboBoxEdit", "TZXText"},
        {19, "氏名", "TZXPersonNameEdit", "TZXPersonName"},
        {20, "性別", "TZXComboBoxEdit", "TZXText"},
        {21, "郵便番号", "TZXYubinEdit", "TZXYubin"},
        {22, "住所", "TZXAddressEdit", "TZXAddress"},
        {23, "電話番号", "TZXTelEdit", "TZXTel"},
        {24, "メールアドレス", "TZXMailEdit", "TZXMail"},
        {25, "生年月日", "TZXDateEdit", "TZXDate"},
    };
    for (const auto& k : kinds) {
        auto* entry = zx::zx_cast<TZXComponentInfo>(FComponentInfoList->ZXAdd());
        entry->ComponentID()->SetNumber(k.id);
        entry->ComponentDispName()->SetText(QString::fromUtf8(k.display));
        entry->ComponentName()->SetText(QString::fromUtf8(k.control));
        entry->ClassTypeName()->SetText(QString::fromUtf8(k.valueClass));
    }
    return true;
}
