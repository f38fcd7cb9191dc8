/*
 * Fills selection lists from the database, using the filters set on each list object as
 * conditions. A load checks for the host's query, puts its statement together from the filters
 * that are set, and turns rows into list items inside guarded, which reports an engine error and
 * makes the load return false. The organisation list is built in stages on the same query: pseudo
 * entries, organisations, family members, then staff counts. Each stage closes the query before
 * the next one uses it. The list objects are also handed out as sets shared within a module.
 */
#include "plans/schedules/SelectionLists.h"

#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

using schedules::guarded;
using schedules::integerOf;
using schedules::kReadFailed;
using schedules::numberText;
using schedules::StatementText;
using schedules::textOf;

ZX_REGISTER_CLASS(TZBServiceKikan, TZXCodeName)
ZX_REGISTER_CLASS(TZBServiceKikanM, TZXCodeMaster)
ZX_REGISTER_CLASS(TZBServiceSyuruiM, TZXCodeMasterA)
ZX_REGISTER_CLASS(TZKServiceSel, TZXData)
ZX_REGISTER_CLASS(TZKServiceSelListView, TZXBasic)
ZX_REGISTER_CLASS(TZKTeikyoTimeSelListView, TZXBasic)

namespace {

// The host context's first shared query of the call; none outside a call.
db::Query* hostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

// The comma-separated values that are codes of the pattern, as the text of an "in" list:
// numbers as they stand, other codes quoted. NULL when none qualifies.
QString codeList(const QString& text, const QRegularExpression& pattern, bool quoted)
{
    // These codes go into the statement as literal text, so the pattern decides what may get
    // there. With kNumber, "12, abc, 007" becomes 12,7; with kClassification, quoted, "1A, x-1"
    // becomes '1A'. The NULL for an empty result keeps the statement valid, and "in (NULL)"
    // matches no row.
    QStringList codes;
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString code = part.trimmed();
        if (pattern.match(code).hasMatch())
            codes << (quoted ? QLatin1Char('\'') + code + QLatin1Char('\'') : QString::number(code.toInt()));
    }
    return codes.isEmpty() ? QStringLiteral("NULL") : codes.join(QLatin1Char(','));
}

// Nine digits at most keep toInt in codeList within range: 999999999 still fits an int, whereas a
// ten-digit code might not and would turn into 0.
const QRegularExpression kNumber(QStringLiteral("^[0-9]{1,9}$"));
// Letters and digits only, so a code can't contain the quote that codeList puts around it.
const QRegularExpression kClassification(QStringLiteral("^[0-9A-Za-z]{1,3}$"));

} // namespace

TZBServiceKikan::TZBServiceKikan(TObject* AOwner) : TZXCodeName(AOwner)
{
    FSigenCD = MemberInsert(std::make_unique<TZXText>());
    FJigyosyaKbn = MemberInsert(std::make_unique<TZXText>());
    FServiceBunruiKbn = MemberInsert(std::make_unique<TZXText>());
    FJitaKbn = MemberInsert(std::make_unique<TZXText>());
    FServiceSyuruiCode = MemberInsert(std::make_unique<TZXText>());
    FSyokuinCnt = MemberInsert(std::make_unique<TZXNumber>());
    FJigyosyoCD = MemberInsert(std::make_unique<TZXNumber>());
}

TZBServiceKikanM::TZBServiceKikanM(TObject* AOwner) : TZXCodeMaster(AOwner)
{
    // The list is created for TZBServiceKikan, which the casts in Item and AddItem rely on.
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZBServiceKikan>()));
    // The filters are inserted as keys, unlike the values of an item, which are inserted as
    // members.
    FKubun = KeyInsert(std::make_unique<TZXText>());
    FSigenCD = KeyInsert(std::make_unique<TZXText>());
    FJiTaAdd = KeyInsert(std::make_unique<TZXBoolean>());
    FNameAddCD = KeyInsert(std::make_unique<TZXBoolean>());
    FServiceBunruiKbn = KeyInsert(std::make_unique<TZXText>());
    FSyozokuSvKikanUmu = KeyInsert(std::make_unique<TZXBoolean>());
    FSyozokuSvKikanList = KeyInsert(std::make_unique<TStringList>());
    FHokenKyufuKbn = KeyInsert(std::make_unique<TZXText>());
    FJitaKbn = KeyInsert(std::make_unique<TZXText>());
    FRiyosyaIDForKazoku = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FAddAll = KeyInsert(std::make_unique<TZXBoolean>());
    FAddUserSigenCD = KeyInsert(std::make_unique<TZXBoolean>());
    FSyokuinUmu = KeyInsert(std::make_unique<TZXBoolean>());
    FGetSyozokuSyokuinCnt = KeyInsert(std::make_unique<TZXBoolean>());
}

TZBServiceKikan* TZBServiceKikanM::Item(int Index) const
{
    return zx::zx_cast<TZBServiceKikan>(CodeList()->Items(Index));
}

TZBServiceKikan* TZBServiceKikanM::FindKikan(const QString& Code) const
{
    // Compares the code as text and returns the first match, so "012" does not find "12". Callers
    // pass codes in the plain decimal form that numberText gives.
    for (int i = 0; i < Count(); ++i) {
        if (Item(i)->Code()->Text() == Code)
            return Item(i);
    }
    return nullptr;
}

TZBServiceKikan* TZBServiceKikanM::AddItem(const QString& Code, const QString& Name)
{
    auto* item = zx::zx_cast<TZBServiceKikan>(CodeList()->ZXAdd());
    item->Code()->SetText(Code);
    item->Name()->SetText(Name);
    return item;
}

bool TZBServiceKikanM::LoadFromDB()
{
    // Emptied before the checks, so a load without a host query doesn't leave the previous entries
    // behind. A failure further down leaves the entries added up to then.
    CodeList()->Clear();
    db::Query* const query = hostQuery();
    if (!TZXBasic::LoadFromDB() || query == nullptr)
        return false;
    // Pseudo entries are added ahead of the query so that they stand at the top of the list. They
    // carry a code and a name only, and their negative codes are what a caller recognises them by.
    if (FAddAll->Value())
        AddItem(QStringLiteral("-3"), QStringLiteral("□ すべて □"));
    if (FJiTaAdd->Value()) {
        AddItem(QStringLiteral("-2"), QStringLiteral("□ 自事業者 □"));
        AddItem(QStringLiteral("-1"), QStringLiteral("□ 他事業者 □"));
    }

    StatementText select;
    // The staff table joins one row per staff member, so an organisation with three of them would
    // appear three times without the distinct.
    const bool withStaff = FSyokuinUmu->Value();
    // The order columns are selected too: a distinct select may only order by what it lists.
    select.add(QStringLiteral("select ") + (withStaff ? QStringLiteral("distinct ") : QString())
               + QStringLiteral("a.サービス機関ＣＤ, a.サービス機関名, a.サービス機関名カナ, a.表示優先順位, a.社会資源ＣＤ, "
                                "a.事業所ＣＤ, b.事業者区分, b.サービス分類区分, b.サービス種類コード, b.制度区分, c.他自区分 "
                                "from BASIC.サービス機関 a, BASIC.社会資源マスタ b, BASIC.事業所マスタ c")
               + (withStaff ? QStringLiteral(", BASIC.職員所属 d") : QString())
               + QStringLiteral(" where a.社会資源ＣＤ = b.社会資源ＣＤ and a.社会資源ＣＤ <> 8888"));
    if (withStaff)
        select.add(QStringLiteral(" and a.サービス機関ＣＤ = d.サービス機関ＣＤ and d.職員所属ＣＤ <> 9999999"));
    // "4" is not a stored class: it is searched as class "2" with resource codes above 5000. Other
    // values are searched as they stand, with codes below 5000 or from 6001 to 6999. So "2" takes
    // in 4999 and 6500 but not 7000, while "4" takes in 6500 and 7000.
    if (!FKubun->IsNull()) {
        const bool user = FKubun->Text() == QLatin1String("4");
        select.add(QStringLiteral(" and b.事業者区分 = :JigyosyaKbn ")
                   + (user ? QStringLiteral("and b.社会資源ＣＤ > 5000 ")
                           : QStringLiteral("and ((b.社会資源ＣＤ < 5000) or (b.社会資源ＣＤ between 6001 and 6999)) ")));
        const QString kubun = user ? QStringLiteral("2") : FKubun->Text();
        select.bind([kubun](db::Query& q) { q.parameter(QStringLiteral("JigyosyaKbn")).setText(kubun); });
    }
    // A filter that is set but holds no usable number doesn't lift the restriction: the list
    // becomes NULL and selects nothing, except that FAddUserSigenCD still lets in the codes above
    // 5000.
    if (!FSigenCD->IsNull()) {
        const QString list = codeList(FSigenCD->Text(), kNumber, false);
        select.add(FAddUserSigenCD->Value()
                       ? QStringLiteral(" and ((a.社会資源ＣＤ in (") + list + QStringLiteral(")) or (a.社会資源ＣＤ > 5000))")
                       : QStringLiteral(" and a.社会資源ＣＤ in (") + list + QLatin1Char(')'));
    }
    if (!FHokenKyufuKbn->IsNull()) {
        select.add(QStringLiteral(" and b.保険給付区分 = :HokenKyufuKbn "));
        // Copied by value because the binding runs only when applyTo is called.
        const QString kbn = FHokenKyufuKbn->Text();
        select.bind([kbn](db::Query& q) { q.parameter(QStringLiteral("HokenKyufuKbn")).setText(kbn); });
    }
    if (!FServiceBunruiKbn->IsNull())
        select.add(QStringLiteral(" and b.サービス分類区分 in (") + codeList(FServiceBunruiKbn->Text(), kClassification, true)
                   + QLatin1Char(')'));
    if (!FJitaKbn->IsNull()) {
        select.add(QStringLiteral(" and c.他自区分 = :JitaKbn "));
        const QString jita = FJitaKbn->Text();
        select.bind([jita](db::Query& q) { q.parameter(QStringLiteral("JitaKbn")).setText(jita); });
    }
    // Must stay the last part added, since it ends the where clause with the join to the offices
    // and opens the order by. The list keeps this order because rows are appended as they come.
    select.add(QStringLiteral(" and a.事業所ＣＤ = c.事業所ＣＤ order by a.表示優先順位, c.他自区分, b.制度区分, b.サービス種類コード, "
                              "a.サービス機関名カナ, a.サービス機関名"));
    if (!guarded(kReadFailed, QStringLiteral("BASIC.サービス機関"), [&] {
            select.applyTo(*query);
            query->open();
            for (; !query->eof(); query->next()) {
                const QString code = numberText(*query, QStringLiteral("サービス機関ＣＤ"));
                // The membership test is done here on the code's decimal text, not in the
                // statement. The entries of the list must have the same form ("12", not "012"),
                // and with the switch on and an empty list no organisation gets through.
                if (FSyozokuSvKikanUmu->Value() && !FSyozokuSvKikanList->Strings().contains(code))
                    continue;
                const QString type = textOf(*query, QStringLiteral("サービス種類コード"));
                // With the switch on, type code 11 and name X give "11: X". The type code is also
                // stored on its own below, so it need not be taken from the name.
                QString name = FNameAddCD->Value() ? type + QStringLiteral(": ") : QString();
                name += textOf(*query, QStringLiteral("サービス機関名")).trimmed();
                TZBServiceKikan* item = AddItem(code, name);
                item->SigenCD()->SetText(numberText(*query, QStringLiteral("社会資源ＣＤ")));
                item->JigyosyaKbn()->SetText(textOf(*query, QStringLiteral("事業者区分")));
                item->ServiceBunruiKbn()->SetText(textOf(*query, QStringLiteral("サービス分類区分")));
                item->JitaKbn()->SetText(textOf(*query, QStringLiteral("他自区分")));
                item->ServiceSyuruiCode()->SetText(type);
                item->JigyosyoCD()->SetNumber(integerOf(*query, QStringLiteral("事業所ＣＤ"), 0));
            }
            query->close();
        }))
        return false;

    // Runs after the organisations so that family members follow them in the list, and relies on
    // the query having been closed above.
    if (!FRiyosyaIDForKazoku->IsNull() && !LoadFamily(*query))
        return false;
    // The counts come last because they are written into items that must already be in the list.
    return !FGetSyozokuSyokuinCnt->Value() || SetSyokuinCnt();
}

bool TZBServiceKikanM::SetSyokuinCnt()
{
    // Cleared before anything can fail, so old counts never survive a failed call. The grouped
    // query returns no row for an organisation without staff, whose count therefore stays null,
    // not 0.
    for (int i = 0; i < Count(); ++i)
        Item(i)->SyokuinCnt()->Clear();
    db::Query* const query = hostQuery();
    if (query == nullptr)
        return false;
    return guarded(kReadFailed, QStringLiteral("basic.職員所属"), [&] {
        query->close();
        query->setSql(QStringLiteral("select サービス機関ＣＤ, count(職員所属ＣＤ) as 件数 from basic.職員所属 "
                                      "where 職員所属ＣＤ <> 9999999 group by サービス機関ＣＤ"));
        query->open();
        for (; !query->eof(); query->next()) {
            // The query counts for the whole table, so codes that are not in the current list are
            // simply passed over.
            if (TZBServiceKikan* item = FindKikan(numberText(*query, QStringLiteral("サービス機関ＣＤ"))))
                item->SyokuinCnt()->SetNumber(integerOf(*query, QStringLiteral("件数"), 0));
        }
        query->close();
    });
}

bool TZBServiceKikanM::LoadFamily(db::Query& Query)
{
    return guarded(kReadFailed, QStringLiteral("basic.家族状況"), [&] {
        Query.setSql(QStringLiteral("select 家族ＣＤ, 氏名姓, 氏名名, 続柄 from basic.家族状況 where ＩＤ番号 = :ID order by 家族ＣＤ"));
        Query.parameter(QStringLiteral("ID")).setText(FRiyosyaIDForKazoku->RiyosyaID());
        Query.open();
        for (; !Query.eof(); Query.next()) {
            // Family name, blank, given name, then the relationship in full-width brackets: A, B
            // and C give "A B（C）". A null part becomes empty text, but the blank and the brackets
            // remain.
            const QString name = textOf(Query, QStringLiteral("氏名姓")).trimmed() + QLatin1Char(' ')
                                 + textOf(Query, QStringLiteral("氏名名")).trimmed() + QStringLiteral("（")
                                 + textOf(Query, QStringLiteral("続柄")).trimmed() + QStringLiteral("）");
            TZBServiceKikan* item = AddItem(numberText(Query, QStringLiteral("家族ＣＤ")), name);
            // The family table supplies none of these classes, so fixed texts fill them. A caller
            // can tell a family member by them; the service type code and the office number are
            // not set.
            item->SigenCD()->SetText(QStringLiteral("9999"));
            item->JigyosyaKbn()->SetText(QStringLiteral("2"));
            item->ServiceBunruiKbn()->SetText(QStringLiteral("999"));
            item->JitaKbn()->SetText(QStringLiteral("1"));
        }
        Query.close();
    });
}

TZBServiceSyuruiM::TZBServiceSyuruiM(TObject* AOwner) : TZXCodeMasterA(AOwner)
{
    FKubun = KeyInsert(std::make_unique<TZXText>());
    FKazoku = KeyInsert(std::make_unique<TZXBoolean>());
    FHokenKubun = KeyInsert(std::make_unique<TZXText>());
    FAddCode = KeyInsert(std::make_unique<TZXBoolean>());
}

TZKServiceSel::TZKServiceSel(TObject* AOwner) : TZXData(AOwner)
{
    FSigenCD = MemberInsert(std::make_unique<TZXNumber>());
    FKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    FDefault = MemberInsert(std::make_unique<TZXBoolean>());
    FBiko = MemberInsert(std::make_unique<TZXText>());
}

TZKServiceSelListView::TZKServiceSelListView(TObject* AOwner) : TZXBasic(AOwner)
{
    FSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    // The element class given here is what Item and the load cast to.
    FServiceSelList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZKServiceSel>()));
}

TZKServiceSel* TZKServiceSelListView::Item(int Index) const
{
    return zx::zx_cast<TZKServiceSel>(FServiceSelList->Items(Index));
}

bool TZKServiceSelListView::LoadFromDB()
{
    db::Query* const query = hostQuery();
    if (!TZXBasic::LoadFromDB() || query == nullptr)
        return false;
    return guarded(kReadFailed, QStringLiteral("HOMECARE.要介護者標準サービス"), [&] {
        query->close();
        // The resource condition and its parameter depend on the same test, here and at the
        // binding below; they must change together, or a parameter would be bound that the text
        // doesn't have.
        query->setSql(QStringLiteral("select * from HOMECARE.要介護者標準サービス where ＩＤ番号 = :ID")
                       + (FSigenCD->IsNull() ? QString() : QStringLiteral(" and 社会資源ＣＤ = :SigenCD")));
        // The recipient comes from the open key, not from a filter of this object, so the key must
        // be set before the load.
        query->parameter(QStringLiteral("ID")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        if (!FSigenCD->IsNull())
            query->parameter(QStringLiteral("SigenCD")).setInteger(FSigenCD->Number());
        query->open();
        for (; !query->eof(); query->next()) {
            auto* item = zx::zx_cast<TZKServiceSel>(FServiceSelList->ZXAdd());
            // A null code is stored as 0, so IsNull on the item can't tell that the column was
            // empty.
            item->SigenCD()->SetNumber(integerOf(*query, QStringLiteral("社会資源ＣＤ"), 0));
            item->KikanCD()->SetNumber(integerOf(*query, QStringLiteral("サービス機関ＣＤ"), 0));
            // Only the stored text "2" means true; null and other values give false.
            item->Default()->SetValue(textOf(*query, QStringLiteral("デフォルト")) == QLatin1String("2"));
            item->Biko()->SetText(textOf(*query, QStringLiteral("備考")));
        }
        query->close();
    });
}

TZKTeikyoTimeSelListView::TZKTeikyoTimeSelListView(TObject* AOwner) : TZXBasic(AOwner)
{
    FRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FKikanCD = KeyInsert(std::make_unique<TZXNumber>());
    FSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    FGetCnt = KeyInsert(std::make_unique<TZXNumber>());
    // Held by the unique_ptr rather than inserted as a member, so the load below clears it itself.
    FTeikyoTimeSelList = std::make_unique<TCarecalcHknTimeList>(this, TZXDataClass::Of<TCarecalcHknTime>());
}

TZKTeikyoTimeSelListView::~TZKTeikyoTimeSelListView() = default;

bool TZKTeikyoTimeSelListView::LoadFromDB()
{
    // With KeepList set, both the clearing and the base class load are skipped, and the new rows
    // join the entries of earlier loads.
    if (!KeepList) {
        FTeikyoTimeSelList->Clear();
        if (!TZXBasic::LoadFromDB())
            return false;
    }
    db::Query* const query = hostQuery();
    if (query == nullptr)
        return false;
    StatementText select;
    // The "1 = 1" lets each optional filter start with "and", whichever of them is set. Grouping
    // by start, end and kind yields one row per combination, with the latest day it was used: 900
    // to 1000 of one kind on three days gives one entry.
    select.add(QStringLiteral("select A.開始時間, A.終了時間, A.社会資源種類ＣＤ, MAX(A.日付) 日付 "
                              "from HOMECARE.月間利用計画 A, BASIC.社会資源種類マスタ B where 1 = 1"));
    if (!FRiyosyaID->IsNull()) {
        select.add(QStringLiteral(" and A.ＩＤ番号 = :ID"));
        const QString recipient = FRiyosyaID->RiyosyaID();
        select.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("ID")).setText(recipient); });
    }
    if (!FSigenCD->IsNull()) {
        select.add(QStringLiteral(" and A.社会資源ＣＤ = :SigenCD"));
        const int sigen = FSigenCD->Number();
        select.bind([sigen](db::Query& q) { q.parameter(QStringLiteral("SigenCD")).setInteger(sigen); });
    }
    if (!FKikanCD->IsNull()) {
        select.add(QStringLiteral(" and A.サービス機関ＣＤ = :KikanCD"));
        const int kikan = FKikanCD->Number();
        select.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    }
    // The newest-first order decides which entries are kept, because the loop below stops early.
    select.add(QStringLiteral(" and A.社会資源ＣＤ = B.社会資源ＣＤ and A.社会資源種類ＣＤ = B.社会資源種類ＣＤ "
                              "and A.日付 > B.適用開始日 and ((B.適用終了日 is null) or (A.日付 < B.適用終了日)) "
                              "and B.算定単位 = '1' group by A.開始時間, A.終了時間, A.社会資源種類ＣＤ "
                              "order by 日付 desc, A.開始時間 desc"));
    // No limit set counts as 0, which still lets one entry in.
    const int limit = FGetCnt->IsNull() ? 0 : FGetCnt->Number();
    if (!guarded(kReadFailed, QStringLiteral("HOMECARE.月間利用計画"), [&] {
            select.applyTo(*query);
            query->open();
            for (; !query->eof(); query->next()) {
                auto* entry = zx::zx_cast<TCarecalcHknTime>(FTeikyoTimeSelList->ZXAdd());
                // A null start or end leaves that side of the new entry as it was created.
                schedules::readRange(*query, QStringLiteral("開始時間"), QStringLiteral("終了時間"), *entry->ZXTimeRange());
                entry->KaigoNaiyoKbn()->SetText(numberText(*query, QStringLiteral("社会資源種類ＣＤ")));
                // Tested after the entry is added, so a limit of 5 stops at 6 entries. Entries
                // held over by KeepList count as well: with 6 already there, one more row is added
                // before the loop ends. The break still reaches the close below.
                if (FTeikyoTimeSelList->Count() > limit)
                    break;
            }
            query->close();
        }))
        return false;
    // Sorting has to wait until the newest entries have been picked; it then replaces the order of
    // last use with the list's own.
    FTeikyoTimeSelList->Sort();
    return true;
}

TZBServiceKikanShared& ZBServiceKikanShared()
{
    // Returns a reference to the shared set, so filters and loaded entries changed through it are
    // seen by the module's other screens too.
    return ZXModuleObjects().Get<TZBServiceKikanShared>();
}

TZKServiceSelShared& ZKServiceSelShared()
{
    // KeepList on the shared provision-time view is shared state as well: left on, it makes the
    // next load add to the entries, whichever screen asks for it.
    return ZXModuleObjects().Get<TZKServiceSelShared>();
}
