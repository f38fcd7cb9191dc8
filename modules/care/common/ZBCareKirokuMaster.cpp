/*
 * Loads, shows, edits and saves the care record items of an operating unit, which is a group and
 * project pair taken from the open key. TZBCareKirokuM reads the item rows first, then hangs the
 * list entries and the calculation rows on the items it has found, so the three reads depend on
 * their order. The Build and Read halves of each query are shared by the direct load and by
 * AddLoadTo, which hands them to a combined read. TZBCKKomoku can also save or delete itself
 * alone, while the list save writes its items through the same InsertRows. TZBCKKomokuBunruiView
 * regroups the loaded items by classification, working on copies.
 */
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "modules/care/common/RecordRows.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/UnyoProjectStamp.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/ZXKirokuKomokuValue.h"

#include "platform/db/Query.h"

#include <QRegularExpression>

using zx::publish;

// Each publish ties a string name to an accessor. The string does not follow when an accessor is
// renamed, so the two have to be kept in step by hand. The view registers TZBCareKirokuM as its
// parent and adds only its classification list.
ZX_REGISTER_CLASS(TZBSanteiKomoku, TZXBasic, publish(QStringLiteral("_SanteiID"), &TZBSanteiKomoku::SanteiID),
                  publish(QStringLiteral("_ServiceKikanID"), &TZBSanteiKomoku::ServiceKikanID),
                  publish(QStringLiteral("_SanteiKomokuID"), &TZBSanteiKomoku::SanteiKomokuID),
                  publish(QStringLiteral("_KomokuListID"), &TZBSanteiKomoku::KomokuListID),
                  publish(QStringLiteral("_SanteiUmu"), &TZBSanteiKomoku::SanteiUmu),
                  publish(QStringLiteral("_SigenID"), &TZBSanteiKomoku::SigenID))
ZX_REGISTER_CLASS(TZBCKKomoku, TZXSyubetuHanyoKomoku, publish(QStringLiteral("_CKKomokuID"), &TZBCKKomoku::CKKomokuID),
                  publish(QStringLiteral("_HanyoKomoku"), &TZBCKKomoku::HanyoKomoku),
                  publish(QStringLiteral("_CKKomokuName"), &TZBCKKomoku::CKKomokuName),
                  publish(QStringLiteral("_CKBunruiID"), &TZBCKKomoku::CKBunruiID),
                  publish(QStringLiteral("_SubjectID"), &TZBCKKomoku::SubjectID),
                  publish(QStringLiteral("_KaigoKihonSetKbn"), &TZBCKKomoku::KaigoKihonSetKbn),
                  publish(QStringLiteral("_SanteiKomokuList"), &TZBCKKomoku::SanteiKomokuList),
                  publish(QStringLiteral("_MobileSiyoKbn"), &TZBCKKomoku::MobileSiyoKbn),
                  publish(QStringLiteral("_Juni"), &TZBCKKomoku::Juni),
                  publish(QStringLiteral("_NotDispFlg"), &TZBCKKomoku::NotDispFlg),
                  publish(QStringLiteral("_V_IsNotDisp"), &TZBCKKomoku::V_IsNotDisp))
ZX_REGISTER_CLASS(TZBCareKirokuM, TZXBasic, publish(QStringLiteral("_CKKomokuList"), &TZBCareKirokuM::CKKomokuList))
ZX_REGISTER_CLASS(TZBCKBunrui, TZXBasic, publish(QStringLiteral("_CKBunruiID"), &TZBCKBunrui::CKBunruiID),
                  publish(QStringLiteral("_CKBunruiName"), &TZBCKBunrui::CKBunruiName),
                  publish(QStringLiteral("_CKBunruiKomokuList"), &TZBCKBunrui::CKBunruiKomokuList))
ZX_REGISTER_CLASS(TZBCKKomokuBunruiView, TZBCareKirokuM,
                  publish(QStringLiteral("_CKBunruiList"), &TZBCKKomokuBunruiView::CKBunruiList))

namespace {

const QString kItemTable = QStringLiteral("GROUPWARE.RCケア記録項目");
const QString kSanteiTable = QStringLiteral("GROUPWARE.RCケア記録算定項目");
const QString kBunruiTable = QStringLiteral("GROUPWARE.RCケア記録分類");
// Flags are stored as the texts "1" for no and "2" for yes, not as 0 and 1. The order by on the
// hidden flag in BuildItems relies on this: ascending order puts shown items before hidden ones.
const QString kYes = QStringLiteral("2");
const QString kNo = QStringLiteral("1");

// The wait cursor while the database is asked.
struct WaitScope {
    WaitScope() { ZXR().PWaitOn(); }
    ~WaitScope() { ZXR().PWaitOff(); }
    // Copying is barred because a second object would call PWaitOff again for a single PWaitOn.
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
};

// Writes the server's time as the unit's item update time; the lambda picks which of the held time
// fields is stamped. Without a server time nothing is stamped and the result is false, which the
// save methods pass on as their own failure.
bool stampUnit(int group, int unit)
{
    const std::optional<rtl::TDateTime> time = textgrid::serverTime();
    if (!time)
        return false;
    return textgrid::stampUnyoProject(
        group, unit, [](const TZXUnyoProject& held) { return held.KosinDateTime_KirokuKomoku(); }, *time);
}

// The blank-separated words of a search text (half- or full-width blanks).
QStringList searchWords(const QString& text)
{
    // One or more blanks in a row count as a single separator, so "a  b" gives "a" and "b". A text
    // of blanks alone gives an empty list, which StartItems takes as no narrowing. Tabs do not
    // separate.
    static const QRegularExpression blanks(QStringLiteral("[ \u3000]+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

} // namespace

// --- TZBSanteiKomoku ---------------------------------------------------------------------

TZBSanteiKomoku::TZBSanteiKomoku(TObject* AOwner) : TZXBasic(AOwner)
{
    // Ownership goes to the object with the unique_ptr; the field keeps only what MemberInsert
    // returns and must not delete it.
    FSanteiID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FServiceKikanID = MemberInsert(std::make_unique<TZXKikanID>());
    FSanteiKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    FKomokuListID = MemberInsert(std::make_unique<TZXNumber>());
    FSanteiUmu = MemberInsert(std::make_unique<TZXText>());
    FSigenID = MemberInsert(std::make_unique<TZXNumber>());
}

// --- TZBCKKomoku -------------------------------------------------------------------------

TZBCKKomoku::TZBCKKomoku(TObject* AOwner) : TZXSyubetuHanyoKomoku(AOwner)
{
    FCKKomokuID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FCKKomokuID->SetListAutoSetType(laCode);
    FCKKomokuName = MemberInsert(std::make_unique<TZXText>());
    FCKKomokuName->SetListAutoSetType(laName);
    FCKBunruiID = MemberInsert(std::make_unique<TZXNumber>());
    FSubjectID = MemberInsert(std::make_unique<TZXNumber>());
    FKaigoKihonSetKbn = MemberInsert(std::make_unique<TZXBoolean>());
    // The list is created for TZBSanteiKomoku elements, which is what lets SanteiKomoku() and
    // ReadSanteiKomoku cast its entries to that type.
    FSanteiKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSanteiKomoku>()));
    FMobileSiyoKbn = MemberInsert(std::make_unique<TZXBoolean>());
    FJuni = MemberInsert(std::make_unique<TZXNumber>());
    FNotDispFlg = MemberInsert(std::make_unique<TZXBoolean>());
    FV_IsNotDisp = MemberInsert(std::make_unique<TZXBoolean>());
}

TZBSanteiKomoku* TZBCKKomoku::SanteiKomoku(int AIndex) const
{
    return zx::zx_cast<TZBSanteiKomoku>(FSanteiKomokuList->Items(AIndex));
}

// A subject number other than 1, 2 or 3 gives an empty string, so callers need no check of their
// own before showing it.
QString TZBCKKomoku::GetSubjectName() const
{
    switch (ZXNumberOf(FSubjectID)) {
    case 1:
        return QStringLiteral("利用者");
    case 2:
        return QStringLiteral("居室グループ");
    case 3:
        return QStringLiteral("運用グループ");
    default:
        return QString();
    }
}

// FOneLine changes only the joining text in GetDispText: a line break between two values becomes a
// blank, while an item's own connecting text stays. Kinds that hand over to the general item's
// GetDispText do not see the switch. It has to be set back afterwards, or later multi-line calls
// would come out on one line.
void TZBCKKomoku::GetDispTextOneLine(const TZXKirokuKomokuValue* AValue, const QString& AUnitText,
                                     QString& AText) const
{
    // The switch is the object's own state for the length of the call.
    auto* self = const_cast<TZBCKKomoku*>(this);
    self->FOneLine = true;
    GetDispText(AValue, AUnitText, AText);
    self->FOneLine = false;
}

QString TZBCKKomoku::DispText(const TZXKirokuKomokuValue* AValue, const QString& AUnitText) const
{
    QString text;
    GetDispText(AValue, AUnitText, text);
    return text;
}

// Picks the form by the item's component number and by whether it records two values. The branches
// that return early decide about the unit text themselves; the others fall through to the end,
// where the first value's text is followed by the unit.
void TZBCKKomoku::GetDispText(const TZXKirokuKomokuValue* AValue, const QString& AUnitText, QString& AText) const
{
    AText.clear();
    const TZXHanyoKomoku& item = *HanyoKomoku();
    const int connectKbn = ZXNumberOf(item.ConnectTextKbn());
    QString joining;
    if (FOneLine)
        joining = connectKbn == 2 ? item.ConnectText()->Text() : QStringLiteral(" ");
    else
        joining = connectKbn == 1   ? QStringLiteral("\r\n")
                  : connectKbn == 2 ? item.ConnectText()->Text()
                                    : QStringLiteral(" ");
    const bool two = ZXNumberOf(item.KirokusuKbn()) == 2;
    // Turns a stored list entry ID, held as text, into the entry's name. A text that is not a
    // number, or an ID not in the item's list, gives an empty name instead of an error.
    const auto entryName = [&item](const QString& idText) {
        bool ok = false;
        const int id = idText.trimmed().toInt(&ok);
        const TZXHanyoKomokuListNaiyo* entry = ok ? item.GetListNaiyo(id) : nullptr;
        return entry != nullptr ? entry->HanyoKomokuListName()->Text() : QString();
    };

    switch (ZXNumberOf(item.ComponentID())) {
    case 3:
        // Two numbers, say 120 and 80 with labels A and B and unit mm: connection kind 1 gives
        // "A:120mm", a line break, "B:80mm". Kind 2 with connecting text "/" drops labels and
        // units and gives "120/80". A null value is left out, and the trim removes a blank or line
        // break left at the edge when only the second value is there.
        if (two) {
            const auto part = [&](const TZXText* label, const TZXNumber* number) {
                QString text;
                if (!label->Text().isEmpty() && connectKbn != 2)
                    text += label->Text() + QLatin1Char(':');
                text += number->GetNumberText();
                if (connectKbn != 2)
                    text += AUnitText;
                return text;
            };
            if (!AValue->ValueNumber()->IsNull())
                AText = part(item.KirokuKomokuName1(), AValue->ValueNumber());
            if (!AValue->ValueNumber2()->IsNull())
                AText += joining + part(item.KirokuKomokuName2(), AValue->ValueNumber2());
            AText = AText.trimmed();
            return;
        }
        break;
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        // The general item's own text: "○", era dates, ranges, list entry names.
        item.GetDispText(AValue, AText);
        return;
    case 16:
        // With two values the label is written before each one whatever the connection kind, as in
        // "A:3割". Empty values are dropped before the join, so no joining text is left over.
        // AUnitText is not used in this case, since the suffix is fixed here.
        if (two) {
            QStringList parts;
            if (!AValue->ValueText()->Text().isEmpty())
                parts << item.KirokuKomokuName1()->Text() + QLatin1Char(':') + AValue->ValueText()->Text() +
                             QStringLiteral("割");
            if (!AValue->ValueText2()->Text().isEmpty())
                parts << item.KirokuKomokuName2()->Text() + QLatin1Char(':') + AValue->ValueText2()->Text() +
                             QStringLiteral("割");
            AText = parts.join(joining).trimmed();
        } else {
            AValue->GetValueText(1, AText);
        }
        return;
    // The first text is a list entry ID, the second is free text. Entry X with text Y shows as
    // "X（Y）"; without a second text only X is shown, and when the ID finds no entry only Y.
    case 18: {
        const QString name = entryName(AValue->ValueText()->Text());
        const QString second = AValue->ValueText2()->Text();
        if (second.isEmpty())
            AText = name;
        else
            AText = name.isEmpty() ? second : name + QStringLiteral("（") + second + QStringLiteral("）");
        AText = AText.trimmed();
        return;
    }
    default:
        break;
    }
    AValue->GetValueText(1, AText);
    AText += AUnitText;
}

// Reads the current row of ZXS(), so it must be called while an item query stands on a row. Group
// and project come from the row and replace what the open key held, which keeps items apart when
// several units are loaded together. The names 項目順位 and 項目汎用項目ID are aliases set in BuildItems and
// must match there.
void TZBCKKomoku::ReadRow()
{
    TZXSQL& sql = ZXS();
    sql.LoadClass(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.LoadClass(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.LoadClass(QStringLiteral("ケア記録項目ID"), FCKKomokuID);
    sql.LoadClass(QStringLiteral("名称"), FCKKomokuName);
    sql.LoadClass(QStringLiteral("ケア記録分類ID"), FCKBunruiID);
    sql.LoadClass(QStringLiteral("主体ID"), FSubjectID);
    sql.LoadBoolean(QStringLiteral("介護基本設定区分"), FKaigoKihonSetKbn, kYes);
    sql.LoadClass(QStringLiteral("項目順位"), FJuni);
    sql.LoadBoolean(QStringLiteral("モバイル端末使用区分"), FMobileSiyoKbn, kYes);
    sql.LoadBoolean(QStringLiteral("非表示フラグ"), FNotDispFlg, kYes);
    // The general item is read before its ID is loaded from the item's own column, so that column
    // has the last word. In the other order the outer-joined general row could overwrite it.
    HanyoKomoku()->ReadRow(false);
    // The general item's ID stands in the item's own column even without a general row.
    sql.LoadClass(QStringLiteral("項目汎用項目ID"), HanyoKomoku()->HanyoKomokuID());
    // The parent class keeps its own ID, name, classification and general item ID. They are copied
    // at the end, when all four sources have been loaded; copied earlier they would hold the
    // values from before this row.
    KomokuID()->Assign(FCKKomokuID);
    KomokuName()->Assign(FCKKomokuName);
    BunruiID()->Assign(FCKBunruiID);
    HanyoKomokuID()->Assign(HanyoKomoku()->HanyoKomokuID());
}

// Inserts the item row and then its calculation rows, never updating existing ones. The order
// number comes from ARank and not from FJuni: the list save passes the position in the list, the
// single save passes FJuni. The first failing insert ends the method with false.
bool TZBCKKomoku::InsertRows(int ARank)
{
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kItemTable);
    sql.SaveClass(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.SaveClass(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.SaveClass(QStringLiteral("ケア記録項目ID"), FCKKomokuID);
    sql.SaveClass(QStringLiteral("汎用項目ID"), HanyoKomoku()->HanyoKomokuID());
    sql.SaveClass(QStringLiteral("名称"), FCKKomokuName);
    sql.SaveClass(QStringLiteral("ケア記録分類ID"), FCKBunruiID);
    sql.SaveClass(QStringLiteral("主体ID"), FSubjectID);
    sql.SaveBoolean(QStringLiteral("介護基本設定区分"), FKaigoKihonSetKbn, kNo, kYes);
    sql.SaveInteger(QStringLiteral("順位"), ARank);
    sql.SaveBoolean(QStringLiteral("モバイル端末使用区分"), FMobileSiyoKbn, kNo, kYes);
    sql.SaveBoolean(QStringLiteral("非表示フラグ"), FNotDispFlg, kNo, kYes);
    sql.Run();
    if (sql.Error())
        return false;
    for (int index = 0; index < FSanteiKomokuList->Count(); ++index) {
        TZBSanteiKomoku& santei = *SanteiKomoku(index);
        // A calculation row without an ID gets the next number within this item's list. It is set
        // on the row at once, so the next unnumbered row is counted against it too.
        if (santei.SanteiID()->IsNull())
            santei.SanteiID()->SetNumber(zx::nextNumberAmong(*FSanteiKomokuList, &TZBSanteiKomoku::SanteiID));
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kSanteiTable);
        sql.SaveClass(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("ケア記録項目ID"), FCKKomokuID);
        sql.SaveClass(QStringLiteral("算定ID"), santei.SanteiID());
        sql.SaveClass(QStringLiteral("サービス機関ID"), santei.ServiceKikanID());
        sql.SaveClass(QStringLiteral("算定項目ID"), santei.SanteiKomokuID());
        sql.SaveClass(QStringLiteral("項目リストID"), santei.KomokuListID());
        sql.SaveClass(QStringLiteral("算定有無"), santei.SanteiUmu());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// After the parent's own check, refuses the delete when care records of this unit still use the
// item. A failed count also returns false, so an unanswered question never allows the delete.
bool TZBCKKomoku::DeleteCheck()
{
    if (!TZXSyubetuHanyoKomoku::DeleteCheck())
        return false;
    // The inner block ends the wait cursor before the warning is shown. The result is therefore
    // kept in inUse and the message is left until after the block.
    bool inUse = false;
    {
        const WaitScope wait;
        TZXSQL& sql = ZXS();
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録"));
        sql.AddField(QStringLiteral("count(*) as 件数"));
        sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
        sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
        sql.AddWhereEqual(QStringLiteral("ケア記録項目ID"), FCKKomokuID);
        sql.Run();
        if (sql.Error())
            return false;
        inUse = !sql.GetEOF() && sql.LoadInteger(QStringLiteral("件数")) > 0;
        sql.Fin();
    }
    if (inUse) {
        ZXR().MWarning(QStringLiteral("システムで使用中のため削除できません"));
        return false;
    }
    return true;
}

// Saves this item alone. A missing ID or order number is counted within the unit, so the same item
// ID can occur in another unit, and lookups over several units need group and project as well. A
// next number of 0 means that numbering failed.
bool TZBCKKomoku::SaveToDB()
{
    const TZXSystemConnection connection = TZXSystemConnection{}.Resolved();
    const auto unitOnly = [this](TZXSQL& sql) {
        sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
        sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    };
    // Declared outside the two conditions so that the object lives until the method returns, past
    // the inserts that use the numbers it gave.
    TZXLockingSQL numbering;
    if (FCKKomokuID->IsNull()) {
        const int next = numbering.NextNumber(connection, kItemTable, QStringLiteral("ケア記録項目ID"), unitOnly);
        if (next == 0)
            return false;
        FCKKomokuID->SetNumber(next);
    }
    if (FJuni->IsNull()) {
        const int next = numbering.NextNumber(connection, kItemTable, QStringLiteral("順位"), unitOnly);
        if (next == 0)
            return false;
        FJuni->SetNumber(next);
    }
    // The parent saves first because InsertRows writes the general item's ID into the item row; an
    // ID given during that save would otherwise miss the row.
    if (!TZXSyubetuHanyoKomoku::SaveToDB())
        return false;
    if (!InsertRows(FJuni->Number()))
        return false;
    // The unit is stamped only after all rows are written. A single item always stamps, whereas
    // the list save does so only when its update flag is set.
    return stampUnit(ZXOpenKey()->ZXUnyoGroupID()->Number(), ZXOpenKey()->ZXUnyoProjectID()->Number());
}

// The item ID limits the delete to this item's rows in both tables. The calculation rows must go
// with the item row, because InsertRows writes both sets anew.
bool TZBCKKomoku::DeleteDB()
{
    if (!TZXSyubetuHanyoKomoku::DeleteDB())
        return false;
    return carerows::deleteUnitRows({kItemTable, kSanteiTable}, ZXOpenKey()->ZXUnyoGroupID(),
                                    ZXOpenKey()->ZXUnyoProjectID(), QStringLiteral("ケア記録項目ID"), FCKKomokuID);
}

// --- TZBCareKirokuM ----------------------------------------------------------------------

TZBCareKirokuM::TZBCareKirokuM(TObject* AOwner) : TZXBasic(AOwner)
{
    // The switches and search conditions that steer a load go in with KeyInsert, the loaded lists
    // with MemberInsert. A new search condition belongs with the keys, and also in StartItems if
    // it can leave items out.
    FCIsAllUnyoProject = KeyInsert(std::make_unique<TZXBoolean>());
    FCIsAllUnyoGroup = KeyInsert(std::make_unique<TZXBoolean>());
    FCKKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCKKomoku>()));
    FUpdateFlg = MemberInsert(std::make_unique<TZXBoolean>());
    FIsLoaded = KeyInsert(std::make_unique<TZXBoolean>());
    FCSearchKeyWord = KeyInsert(std::make_unique<TZXText>());
    FCCKBunruiID = KeyInsert(std::make_unique<TZXNumber>());
    FCRoleID = KeyInsert(std::make_unique<TZXNumber>());
    FV_NotDispCKKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCKKomoku>()));
    FCSort = KeyInsert(std::make_unique<TZXNumber>());
}

TZBCKKomoku* TZBCareKirokuM::CKKomoku(int AIndex) const
{
    return zx::zx_cast<TZBCKKomoku>(FCKKomokuList->Items(AIndex));
}

// Compares project and item ID but not the group. When several groups are loaded, FindCKKomoku is
// the one that tells them apart.
TZBCKKomoku* TZBCareKirokuM::GetCKKomoku(int AUnyoProjectID, int ACKKomokuID) const
{
    for (int index = 0; index < FCKKomokuList->Count(); ++index) {
        TZBCKKomoku* item = CKKomoku(index);
        if (ZXNumberOf(item->ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID &&
            ZXNumberOf(item->CKKomokuID()) == ACKKomokuID)
            return item;
    }
    return nullptr;
}

TZBCKKomoku* TZBCareKirokuM::FindCKKomoku(int AUnyoGroupID, int AUnyoProjectID, int ACKKomokuID) const
{
    for (int index = 0; index < FCKKomokuList->Count(); ++index) {
        TZBCKKomoku* item = CKKomoku(index);
        if (ZXNumberOf(item->ZXOpenKey()->ZXUnyoGroupID()) == AUnyoGroupID &&
            ZXNumberOf(item->ZXOpenKey()->ZXUnyoProjectID()) == AUnyoProjectID &&
            ZXNumberOf(item->CKKomokuID()) == ACKKomokuID)
            return item;
    }
    return nullptr;
}

// Item IDs are numbered per unit, so with several units loaded this returns the first match in
// list order. Null means no item has the ID.
TZBCKKomoku* TZBCareKirokuM::GetCKKomokuByID(int ACKKomokuID) const
{
    for (int index = 0; index < FCKKomokuList->Count(); ++index) {
        if (ZXNumberOf(CKKomoku(index)->CKKomokuID()) == ACKKomokuID)
            return CKKomoku(index);
    }
    return nullptr;
}

// Tells how the present list was loaded, not what the search keys hold now; the value is fixed in
// StartItems.
bool TZBCareKirokuM::IsNarrowed() const
{
    return FLoadedNarrowed;
}

QString TZBCareKirokuM::NarrowedSaveMessage()
{
    return QStringLiteral("絞り込んで読み込んだケア記録項目は保存できません。絞り込みを解除して読み込み直してください。");
}

bool TZBCareKirokuM::LoadFromDB()
{
    // The guard covers both tables that SaveToDB writes. A null pointer takes the place of the
    // group or project key when its "all" switch is on. It is built anew at each load because the
    // keys and switches may have changed since the last one.
    SetRecordGuard(carerows::unitGuard({kItemTable, kSanteiTable},
                                       FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                                       FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID()));
    if (!TZXBasic::LoadFromDB())
        return false;
    return LoadItems();
}

// Does the work of LoadFromDB with the queries handed to AReads. True means only that the reads
// were added, not that rows have arrived. The lambdas hold this, so the object must live until
// they have run.
bool TZBCareKirokuM::AddLoadTo(TZXReadTogether& AReads)
{
    SetRecordGuard(carerows::unitGuard({kItemTable, kSanteiTable},
                                       FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                                       FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID()));
    if (!TZXBasic::LoadFromDB())
        return false;
    StartItems();
    // The items must be read first: the two later readers look up items in the lists this one
    // fills. FIsLoaded is set by whichever reader comes last, the list contents for a read-only
    // copy and the calculation rows otherwise.
    AReads.Add([this](TZXSQL& sql) { BuildItems(sql); },
               [this](TZXSQL& sql) {
                   ReadItems(sql);
                   return true;
               });
    AReads.Add(&TZBCareKirokuM::BuildListContents, [this](TZXSQL& sql) {
        ReadListContents(sql);
        if (ReadOnlyCopy())
            FIsLoaded->SetValue(true);
        return true;
    });
    if (!ReadOnlyCopy())
        AReads.Add([this](TZXSQL& sql) { BuildSanteiKomoku(sql); },
                   [this](TZXSQL& sql) {
                       ReadSanteiKomoku(sql);
                       FIsLoaded->SetValue(true);
                       return true;
                   });
    return true;
}

// Empties both lists so that a repeated load does not double the items, and notes whether words, a
// classification or a role will leave items out. SaveToDB relies on that note.
void TZBCareKirokuM::StartItems()
{
    FCKKomokuList->Clear();
    FV_NotDispCKKomokuList->Clear();
    FLoadedNarrowed = !searchWords(FCSearchKeyWord->Text()).isEmpty() || !FCCKBunruiID->IsNull() || !FCRoleID->IsNull();
}

// Adds fields, tables, conditions and order to a statement that the caller has set up and will
// run. The (+) outer joins keep items that have no classification or no general item; a plain join
// would drop them from the list, and a later save would not write them.
void TZBCareKirokuM::BuildItems(TZXSQL& ASql)
{
    TZXSQL& sql = ASql;
    sql.AddField(QStringLiteral("a.運用ID, a.運用事業ID, a.ケア記録項目ID, a.汎用項目ID as 項目汎用項目ID, a.名称, "
                                "a.ケア記録分類ID, a.主体ID, a.介護基本設定区分, a.順位 as 項目順位, a.モバイル端末使用区分, "
                                "a.非表示フラグ, c.*"));
    sql.AddTable(kItemTable, QStringLiteral("a"));
    sql.AddTable(kBunruiTable, QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("c"));
    sql.AddWhereString(QStringLiteral("a.運用ID = b.運用ID(+)"));
    sql.AddWhereString(QStringLiteral("a.運用事業ID = b.運用事業ID(+)"));
    sql.AddWhereString(QStringLiteral("a.ケア記録分類ID = b.ケア記録分類ID(+)"));
    sql.AddWhereString(QStringLiteral("a.汎用項目ID = c.汎用項目ID(+)"));
    // The project condition sits inside the group condition, so asking for all groups lifts the
    // project limit as well. BuildSanteiKomoku uses the same nesting and has to change together
    // with this one.
    if (!FCIsAllUnyoGroup->Value()) {
        if (!ZXOpenKey()->ZXUnyoGroupID()->IsNull())
            sql.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
        if (!FCIsAllUnyoProject->Value())
            sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                         ZXOpenKey()->ZXUnyoProjectID());
    }
    // Every word must occur in the item name and classification name, letter case
    // ignored; the words are bound, never written into the statement.
    const QStringList words = searchWords(FCSearchKeyWord->Text());
    // The words are held in a member because the statement is given plain pointers to them and is
    // run after this method has returned. The next build clears them, so a statement must be done
    // with before another is built on the same object.
    FBoundWords.clear();
    for (int index = 0; index < words.size(); ++index) {
        FBoundWords.push_back(std::make_unique<TZXText>());
        FBoundWords.back()->SetText(words.at(index).toUpper());
        const QString param = QStringLiteral("KeyWord%1").arg(index);
        sql.AddWhereParam(param, FBoundWords.back().get());
        // For the search "am bath" this adds two conditions, with KeyWord0 bound to "AM" and
        // KeyWord1 to "BATH". The blank put between item name and classification name stops a word
        // from matching across the seam, since a search word never contains a blank.
        sql.AddWhereString(QStringLiteral("INSTR(UPPER(a.名称 || ' ' || NVL(b.ケア記録分類名, ' ')), :%1) > 0").arg(param));
    }
    if (!FCCKBunruiID->IsNull())
        sql.AddWhere(QStringLiteral("a.ケア記録分類ID = :CKBunruiID"), QStringLiteral("CKBunruiID"), FCCKBunruiID);
    // An exists test rather than a join, so an item appears once even if several role rows match
    // it.
    if (!FCRoleID->IsNull()) {
        sql.AddWhereParam(QStringLiteral("RoleID"), FCRoleID);
        sql.AddWhereString(QStringLiteral("exists (select 1 from GROUPWARE.UG役割ケア記録項目 r "
                                          "where r.運用グループID = a.運用ID and r.運用事業ID = a.運用事業ID "
                                          "and r.ケア記録項目ID = a.ケア記録項目ID and r.役割ID = :RoleID)"));
    }
    sql.AddOrderBy(ZXNumberOf(FCSort) == 1 ? QStringLiteral("a.運用事業ID, a.非表示フラグ, b.順位, a.順位")
                                         : QStringLiteral("a.運用事業ID, b.順位, a.順位"));
}

// Hidden items land in both lists: the main list keeps them so that a save writes them back, and
// FV_NotDispCKKomokuList gets a copy. The copy is made before the list entries are read, which is
// why ReadListContents has to fill both lists.
void TZBCareKirokuM::ReadItems(TZXSQL& ASql)
{
    for (; !ASql.GetEOF(); ASql.Next()) {
        auto* item = zx::zx_cast<TZBCKKomoku>(FCKKomokuList->ZXAdd());
        item->OpenKeyAssign(ZXOpenKey());
        item->ReadRow();
        if (item->NotDispFlg()->Value()) {
            auto* copy = zx::zx_cast<TZBCKKomoku>(FV_NotDispCKKomokuList->ZXAdd());
            copy->Assign(item);
        }
    }
}

// The direct load. Each query is finished with Fin before the next begins, because all of them use
// clQuery1. A read-only copy skips the calculation rows, and FIsLoaded is set only once every step
// has succeeded.
bool TZBCareKirokuM::LoadItems()
{
    StartItems();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    BuildItems(sql);
    sql.Run();
    if (sql.Error())
        return false;
    ReadItems(sql);
    sql.Fin();
    if (!LoadListContents() || (!ReadOnlyCopy() && !LoadSanteiKomoku()))
        return false;
    FIsLoaded->SetValue(true);
    return true;
}

// Carries no condition, so entries of all general items are read and ReadListContents drops those
// that no loaded item uses. The order by rank matters, as entries are appended in the order they
// arrive.
void TZBCareKirokuM::BuildListContents(TZXSQL& ASql)
{
    ASql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目リスト内容"));
    ASql.AddOrderBy(QStringLiteral("汎用項目ID, 順位"));
}

void TZBCareKirokuM::ReadListContents(TZXSQL& ASql)
{
    // The search does not stop at the first match, because several care record items may share one
    // general item and each needs its own entries.
    const auto addTo = [this](TZXList* list, int hanyoID) {
        for (int index = 0; index < list->Count(); ++index) {
            auto* item = zx::zx_cast<TZBCKKomoku>(list->Items(index));
            if (ZXNumberOf(item->HanyoKomoku()->HanyoKomokuID()) == hanyoID)
                zx::zx_cast<TZXHanyoKomokuListNaiyo>(item->HanyoKomoku()->HanyoKomokuListNaiyoList()->ZXAdd())
                    ->ReadRow(true);
        }
    };
    for (; !ASql.GetEOF(); ASql.Next()) {
        const int hanyoID = ASql.LoadInteger(QStringLiteral("汎用項目ID"));
        addTo(FCKKomokuList, hanyoID);
        addTo(FV_NotDispCKKomokuList, hanyoID);
    }
}

bool TZBCareKirokuM::LoadListContents()
{
    // No items means nothing to attach entries to, so the query is saved and the load counts as
    // successful.
    if (FCKKomokuList->Count() == 0)
        return true;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    BuildListContents(sql);
    sql.Run();
    if (sql.Error())
        return false;
    ReadListContents(sql);
    sql.Fin();
    return true;
}

// Limits the rows by unit only, not by search words, classification or role. A narrowed load
// therefore also gets rows of items it left out, which ReadSanteiKomoku skips. The join to サービス機関
// supplies 社会資源ＣＤ, which InsertRows does not write back.
void TZBCareKirokuM::BuildSanteiKomoku(TZXSQL& ASql) const
{
    TZXSQL& sql = ASql;
    sql.AddField(QStringLiteral("a.*, k.社会資源ＣＤ"));
    sql.AddTable(kSanteiTable, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("k"));
    sql.AddWhereString(QStringLiteral("a.サービス機関ID = k.サービス機関ＣＤ(+)"));
    if (!FCIsAllUnyoGroup->Value()) {
        if (!ZXOpenKey()->ZXUnyoGroupID()->IsNull())
            sql.AddWhere(QStringLiteral("a.運用ID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
        if (!FCIsAllUnyoProject->Value())
            sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                         ZXOpenKey()->ZXUnyoProjectID());
    }
    sql.AddOrderBy(QStringLiteral("a.ケア記録項目ID, a.算定ID"));
}

// Matches by group, project and item ID, since an item ID alone may repeat in other units. Only
// the main list is searched, so the copies of hidden items get no calculation rows.
void TZBCareKirokuM::ReadSanteiKomoku(TZXSQL& ASql)
{
    TZXSQL& sql = ASql;
    for (; !sql.GetEOF(); sql.Next()) {
        TZBCKKomoku* item = FindCKKomoku(sql.LoadInteger(QStringLiteral("運用ID")),
                                         sql.LoadInteger(QStringLiteral("運用事業ID")),
                                         sql.LoadInteger(QStringLiteral("ケア記録項目ID")));
        if (item == nullptr)
            continue; // the item is gone or left out
        auto* santei = zx::zx_cast<TZBSanteiKomoku>(item->SanteiKomokuList()->ZXAdd());
        sql.LoadClass(QStringLiteral("算定ID"), santei->SanteiID());
        sql.LoadClass(QStringLiteral("サービス機関ID"), santei->ServiceKikanID());
        sql.LoadClass(QStringLiteral("算定項目ID"), santei->SanteiKomokuID());
        sql.LoadClass(QStringLiteral("項目リストID"), santei->KomokuListID());
        sql.LoadClass(QStringLiteral("算定有無"), santei->SanteiUmu());
        sql.LoadClass(QStringLiteral("社会資源ＣＤ"), santei->SigenID());
    }
}

bool TZBCareKirokuM::LoadSanteiKomoku()
{
    if (FCKKomokuList->Count() == 0)
        return true;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    BuildSanteiKomoku(sql);
    sql.Run();
    if (sql.Error())
        return false;
    ReadSanteiKomoku(sql);
    sql.Fin();
    return true;
}

// No item ID is passed, unlike in TZBCKKomoku::DeleteDB, so the delete is not limited to single
// items and does not depend on what the list holds.
bool TZBCareKirokuM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    return carerows::deleteUnitRows({kItemTable, kSanteiTable},
                                    FCIsAllUnyoGroup->Value() ? nullptr : ZXOpenKey()->ZXUnyoGroupID(),
                                    FCIsAllUnyoProject->Value() ? nullptr : ZXOpenKey()->ZXUnyoProjectID());
}

bool TZBCareKirokuM::SaveToDB()
{
    // A narrowed list is only part of the unit. Saving it would count order numbers from 1 and
    // take new IDs from the loaded items alone, so it is refused before the base save touches
    // anything.
    if (FLoadedNarrowed) {
        ZXR().MWarning(NarrowedSaveMessage());
        return false;
    }
    if (!TZXBasic::SaveToDB())
        return false;
    // The position in the list becomes the order number: items at index 0, 1 and 2 are saved as 1,
    // 2 and 3, whatever FJuni holds. To reorder items, move them in the list.
    for (int index = 0; index < FCKKomokuList->Count(); ++index) {
        TZBCKKomoku& item = *CKKomoku(index);
        if (item.CKKomokuID()->IsNull())
            item.CKKomokuID()->SetNumber(zx::nextNumberAmong(*FCKKomokuList, &TZBCKKomoku::CKKomokuID));
        if (!item.InsertRows(index + 1))
            return false;
    }
    // Without the update flag the save succeeds and leaves the time as it is; with it, a failed
    // stamp makes the whole save fail.
    return !FUpdateFlg->Value() || StampUpdateTime();
}

bool TZBCareKirokuM::StampUpdateTime() const
{
    return stampUnit(ZXOpenKey()->ZXUnyoGroupID()->Number(), ZXOpenKey()->ZXUnyoProjectID()->Number());
}

// --- TZBCKBunrui -------------------------------------------------------------------------

TZBCKBunrui::TZBCKBunrui(TObject* AOwner) : TZXBasic(AOwner)
{
    FCKBunruiID = MemberInsert(std::make_unique<TZXNumber>());
    FCKBunruiID->SetListAutoSetType(laCode);
    FCKBunruiName = MemberInsert(std::make_unique<TZXText>());
    FCKBunruiName->SetListAutoSetType(laName);
    FCKBunruiKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCKKomoku>()));
}

TZBCKKomoku* TZBCKBunrui::CKBunruiKomoku(int AIndex) const
{
    return zx::zx_cast<TZBCKKomoku>(FCKBunruiKomokuList->Items(AIndex));
}

// --- TZBCKKomokuBunruiView ---------------------------------------------------------------

TZBCKKomokuBunruiView::TZBCKKomokuBunruiView(TObject* AOwner) : TZBCareKirokuM(AOwner)
{
    FCKBunruiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCKBunrui>()));
    // When set, LoadFromDB regroups the items already in the list instead of reading them again.
    // The classification names are still read from the database.
    FCIsNotDBLoad = KeyInsert(std::make_unique<TZXBoolean>());
}

TZBCKBunrui* TZBCKKomokuBunruiView::CKBunrui(int AIndex) const
{
    return zx::zx_cast<TZBCKBunrui>(FCKBunruiList->Items(AIndex));
}

TZBCKBunrui* TZBCKKomokuBunruiView::GetCKBunrui(int ACKBunruiID) const
{
    for (int index = 0; index < FCKBunruiList->Count(); ++index) {
        if (ZXNumberOf(CKBunrui(index)->CKBunruiID()) == ACKBunruiID)
            return CKBunrui(index);
    }
    return nullptr;
}

// Searches the classification lists, not the main list as the parent's method does. The result is
// the copy made in LoadFromDB, so a change to it does not reach the item in CKKomokuList.
TZBCKKomoku* TZBCKKomokuBunruiView::GetCKKomokuByID(int ACKKomokuID) const
{
    for (int index = 0; index < FCKBunruiList->Count(); ++index) {
        const TZBCKBunrui* bunrui = CKBunrui(index);
        for (int item = 0; item < bunrui->CKBunruiKomokuList()->Count(); ++item) {
            if (ZXNumberOf(bunrui->CKBunruiKomoku(item)->CKKomokuID()) == ACKKomokuID)
                return bunrui->CKBunruiKomoku(item);
        }
    }
    return nullptr;
}

// Works in three passes: create an entry for each classification in use, read the names, then copy
// the items in. Items with classifications 3, none, 5, 3 give the entries 3, 5 and -1, holding
// two, one and one items. Entries follow the order in which the items first mention them.
bool TZBCKKomokuBunruiView::LoadFromDB()
{
    if (FCIsNotDBLoad->Value()) {
        FCKBunruiList->Clear();
    } else {
        if (!TZXBasic::LoadFromDB())
            return false;
        FCKBunruiList->Clear();
        if (!LoadItems())
            return false;
    }
    const auto add = [this](int id) {
        auto* bunrui = zx::zx_cast<TZBCKBunrui>(FCKBunruiList->ZXAdd());
        bunrui->OpenKeyAssign(ZXOpenKey());
        bunrui->CKBunruiID()->SetNumber(id);
        return bunrui;
    };
    for (int index = 0; index < CKKomokuList()->Count(); ++index) {
        const TZBCKKomoku* item = CKKomoku(index);
        if (!item->CKBunruiID()->IsNull() && GetCKBunrui(item->CKBunruiID()->Number()) == nullptr)
            add(item->CKBunruiID()->Number());
    }
    if (!LoadBunruiNames())
        return false;
    for (int index = 0; index < CKKomokuList()->Count(); ++index) {
        const TZBCKKomoku* item = CKKomoku(index);
        TZBCKBunrui* bunrui = nullptr;
        // Items without a classification share one entry with the ID -1. It is created only when
        // the first such item turns up, after the names have been read, so it gets its fixed name
        // here and stands behind the real classifications.
        if (item->CKBunruiID()->IsNull()) {
            bunrui = GetCKBunrui(-1);
            if (bunrui == nullptr) {
                bunrui = add(-1);
                bunrui->CKBunruiName()->SetText(QStringLiteral("(未設定)"));
            }
        } else {
            // Found without a null check because the first pass has made an entry for every
            // classification ID in the list. Changing that pass means looking at this line too.
            bunrui = GetCKBunrui(item->CKBunruiID()->Number());
        }
        zx::zx_cast<TZBCKKomoku>(bunrui->CKBunruiKomokuList()->ZXAdd())->Assign(item);
    }
    return true;
}

// Fills names into entries that already exist; rows of unused classifications are passed over. An
// entry without a matching row keeps an empty name. The order by does not rearrange FCKBunruiList,
// since nothing is added here.
bool TZBCKKomokuBunruiView::LoadBunruiNames()
{
    if (FCKBunruiList->Count() == 0)
        return true;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kBunruiTable);
    sql.AddWhereEqual(QStringLiteral("運用ID"), ZXOpenKey()->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("運用事業ID"), ZXOpenKey()->ZXUnyoProjectID());
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        if (TZBCKBunrui* bunrui = GetCKBunrui(sql.LoadInteger(QStringLiteral("ケア記録分類ID"))))
            sql.LoadClass(QStringLiteral("ケア記録分類名"), bunrui->CKBunruiName());
    }
    sql.Fin();
    return true;
}
