/*
 * Fills pick lists of codes, offices, staff and organisations from the database. Each LoadFromDB
 * runs its base class's load first, obtains the host query, builds a statement from the criteria
 * fields set beforehand, and turns each row it keeps into an entry of the code list. It returns
 * false when the base load, the query object or the opening of the statement fails; an empty
 * result still counts as success. The criteria are read during the load, so they must be set
 * before it.
 */
#include "framework/business/commonmasters/ZBCodeTables.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

// The second argument is the direct base class, the same one each constructor below passes its
// owner to.
ZX_REGISTER_CLASS(TZBKakusyuCode, TZXCodeName)
ZX_REGISTER_CLASS(TZBKakusyuCodeM, TZXCodeMaster)
ZX_REGISTER_CLASS(TZBKyotakuSienM, TZXCodeMasterA)
ZX_REGISTER_CLASS(TZBSyozokuSyokuinM, TZXCodeMasterA)
ZX_REGISTER_CLASS(TZBSyozokuKikanM, TZXCodeMasterA)

namespace {

using recipients::StatementBuilder;

// Codes kept for every organisation.
constexpr int kEveryOrganisation = 9999;
constexpr int kCarePlanSupportResource = 600;
// Used as text for the list entry and through toInt for the statements, so it must stay a plain
// number; toInt gives 0 for any other text.
const QString kAdministratorCode = QStringLiteral("9999999");

QString column(const db::Query& query, const QString& name)
{
    return query.field(name).asText();
}

// The codes of a comma text, blanks and surrounding single quotes removed; empty
// entries left out.
QStringList codesOf(const QString& commaText)
{
    // For example, the text '101', ,102 gives 101 and 102. The quotes go after the trimming, so
    // blanks inside the quotes stay, and a pair of quotes with nothing between them is left out as
    // empty.
    QStringList codes;
    for (QString code : commaText.split(QLatin1Char(','))) {
        code = code.trimmed();
        if (code.size() >= 2 && code.startsWith(QLatin1Char('\'')) && code.endsWith(QLatin1Char('\'')))
            code = code.mid(1, code.size() - 2);
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

// "and column in (...)" with each text bound.
void textIn(StatementBuilder& statement, const QString& columnName, const QString& name, const QStringList& values)
{
    // Name "Bunrui" with two values gives "in (:Bunrui0, :Bunrui1)". The name must be unique
    // within a statement, or two lists would share parameters. values must not be empty, as "in
    // ()" is not valid SQL, and the statement must already have its where clause. columnName goes
    // into the SQL as it stands, so it has to be a fixed text from the code.
    QStringList names;
    for (int index = 0; index < values.size(); ++index) {
        const QString parameter = name + QString::number(index);
        names << QLatin1Char(':') + parameter;
        statement.text(parameter, values[index]);
    }
    statement.add(QStringLiteral("and %1 in (%2)").arg(columnName, names.join(QStringLiteral(", "))));
}

// The organisations the login user's ranges cover; empty without a login user.
QStringList userOrganisations()
{
    // Each link is tested before the next is followed, as any of them may be null.
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->User() == nullptr)
        return {};
    return gFuncParam->clMenu->User()->RangeKikanList()->Strings();
}

} // namespace

// ---- General codes

TZBKakusyuCode::TZBKakusyuCode(TObject* AOwner) : TZXCodeName(AOwner)
{
    AutoNumberInsert(CodeNum, atManual);
}

TZBKakusyuCodeM::TZBKakusyuCodeM(TObject* AOwner) : TZXCodeMaster(AOwner)
{
    // Code() and LoadFromDB cast the list's entries to TZBKakusyuCode and use its extra fields, so
    // the list has to be created for that class.
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKakusyuCode>()));
}

TZBKakusyuCode* TZBKakusyuCodeM::Code(int Index) const
{
    return zx::zx_cast<TZBKakusyuCode>(CodeList()->Items(Index));
}

// Returns the first entry where both texts match, or null. ASyubetuName is the name of the code
// kind, not its code, and the third argument is ignored. Codes are compared without trimming, and
// the load stores them as read. The result points to the entry in the list, not to a copy.
TZBKakusyuCode* TZBKakusyuCodeM::FindByCode(const QString& ASyubetuName, const QString& ACode, const QString&) const
{
    for (int index = 0; index < CodeList()->Count(); ++index) {
        TZBKakusyuCode* code = Code(index);
        if (code->CodeSyubetuName->Text() == ASyubetuName && code->Code()->Text() == ACode)
            return code;
    }
    return nullptr;
}

bool TZBKakusyuCodeM::LoadFromDB()
{
    if (!TZXCodeMaster::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    StatementBuilder select;
    // Takes the codes of the open organisation together with those kept under 9999 for every
    // organisation.
    select.add(QStringLiteral("select a.*, b.コード種別名称 from BASIC.M各種コード a, BASIC.M各種コード種別 b "
                              "where a.コード種別 = b.コード種別 and (a.サービス機関ＣＤ = :KikanCD or a.サービス機関ＣＤ = :AllKikanCD)"));
    select.integer(QStringLiteral("KikanCD"), ZXOpenKey()->ZXKikanID()->KikanID());
    select.integer(QStringLiteral("AllKikanCD"), kEveryOrganisation);
    // Without a kind criterion the codes of all kinds are loaded, grouped by kind through the
    // order below.
    if (!CSyubetu->IsNull()) {
        select.add(QStringLiteral("and a.コード種別 = :Syubetu"));
        select.text(QStringLiteral("Syubetu"), CSyubetu->Text());
    }
    select.add(QStringLiteral("order by a.コード種別, a.順位"));
    if (!select.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        const QString kind = column(*query, QStringLiteral("コード種別"));
        const QString code = column(*query, QStringLiteral("コード"));
        // The users' own charge kind is not offered where only usage codes are wanted.
        if (CRiyoOnly->Value() && kind == QStringLiteral("0220") && code.trimmed() == QStringLiteral("4"))
            continue;
        auto& entry = *zx::zx_cast<TZBKakusyuCode>(CodeList()->ZXAdd());
        entry.Code()->SetText(code);
        // Codes are text and need not be numbers. CodeNum is set when the whole trimmed code
        // parses, so "07" gives 7 and "A1" leaves CodeNum untouched.
        bool isNumber = false;
        const int number = code.trimmed().toInt(&isNumber);
        if (isNumber)
            entry.CodeNum->SetNumber(number);
        entry.Name()->SetText(column(*query, QStringLiteral("コード名称")));
        // The kind's name is stored twice: here as the entry's second text, and in
        // CodeSyubetuName, which FindByCode compares.
        entry.Texts(2)->SetText(column(*query, QStringLiteral("コード種別名称")));
        entry.CodeRyaku1->SetText(column(*query, QStringLiteral("コード略称１")));
        entry.CodeRyaku2->SetText(column(*query, QStringLiteral("コード略称２")));
        entry.CodeSyubetu->SetText(kind);
        entry.CodeSyubetuName->SetText(column(*query, QStringLiteral("コード種別名称")));
    }
    query->close();
    return true;
}

// ---- Care-plan support offices

TZBKyotakuSienM::TZBKyotakuSienM(TObject* AOwner) : TZXCodeMasterA(AOwner) {}

bool TZBKyotakuSienM::LoadFromDB()
{
    if (!TZXCodeMasterA::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The null test must come first: the || then skips the statement, which dereferences query.
    // The list is not narrowed to the user's organisations; it takes every office with this social
    // resource.
    if (query == nullptr || !recipients::Statement(QStringLiteral("select サービス機関ＣＤ, サービス機関名 from BASIC.サービス機関 "
                                                                  "where 社会資源ＣＤ = :SigenCD order by サービス機関ＣＤ"))
                                 .integer(QStringLiteral("SigenCD"), kCarePlanSupportResource)
                                 .open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto& entry = *zx::zx_cast<TZXCodeName>(CodeList()->ZXAdd());
        entry.Code()->SetText(recipients::integerText(*query, QStringLiteral("サービス機関ＣＤ")));
        entry.Name()->SetText(column(*query, QStringLiteral("サービス機関名")));
    }
    query->close();
    return true;
}

// ---- Affiliated staff

TZBSyozokuSyokuinM::TZBSyozokuSyokuinM(TObject* AOwner) : TZXCodeMasterA(AOwner) {}

bool TZBSyozokuSyokuinM::LoadFromDB()
{
    if (!TZXCodeMasterA::LoadFromDB())
        return false;
    // Added before the rows are read, so this entry heads the list in either sort order. The
    // statement excludes the same code, so it cannot appear twice, and without this criterion it
    // does not appear at all.
    if (CWithKanrisya->Value()) {
        auto& administrator = *zx::zx_cast<TZXCodeName>(CodeList()->ZXAdd());
        administrator.Code()->SetText(kAdministratorCode);
        administrator.Name()->SetText(QStringLiteral("管理者"));
    }
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    StatementBuilder select;
    // A staff member affiliated to two of the chosen organisations comes out of the join twice;
    // distinct reduces that to one row, which works because no column of b is selected. The kana
    // and 職員区分ＣＤ columns are selected for the order by, since a distinct query may sort only by
    // columns it selects. The outer join keeps staff whose class has no name.
    select.add(QStringLiteral("select distinct a.職員ＣＤ, a.職員姓, a.職員名, a.職員姓カナ, a.職員名カナ, a.職員区分ＣＤ, c.名称 "
                              "from BASIC.職員マスタ a "
                              "inner join BASIC.職員所属 b on a.職員ＣＤ = b.職員所属ＣＤ "
                              "left outer join BASIC.各種名称マスタ c on c.区分 = '職員区分' and c.ＣＤ = a.職員区分ＣＤ "
                              "where a.職員ＣＤ <> :Administrator"));
    select.integer(QStringLiteral("Administrator"), kAdministratorCode.toInt());
    // Without a list of organisations, the staff of the open organisation are taken.
    const QStringList organisations = codesOf(CKikanCDList->Text());
    if (organisations.isEmpty()) {
        select.add(QStringLiteral("and b.サービス機関ＣＤ = :KikanCD"));
        select.integer(QStringLiteral("KikanCD"), ZXOpenKey()->ZXKikanID()->KikanID());
    } else {
        select.integerIn(QStringLiteral("b.サービス機関ＣＤ"), QStringLiteral("KikanCD"), organisations);
    }
    select.add(SortKind == 1 ? QStringLiteral("order by a.職員区分ＣＤ, a.職員姓カナ, a.職員名カナ")
                             : QStringLiteral("order by a.職員姓カナ, a.職員名カナ"));
    if (!select.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto& entry = *zx::zx_cast<TZXCodeName>(CodeList()->ZXAdd());
        entry.Code()->SetText(recipients::integerText(*query, QStringLiteral("職員ＣＤ")));
        entry.Name()->SetText(column(*query, QStringLiteral("職員姓")).trimmed() + QLatin1Char(' ') +
                              column(*query, QStringLiteral("職員名")).trimmed());
        entry.Texts(2)->SetText(column(*query, QStringLiteral("名称")));
    }
    query->close();
    return true;
}

// ---- Organisations of a staff member

TZBSyozokuKikanM::TZBSyozokuKikanM(TObject* AOwner) : TZXCodeMasterA(AOwner) {}

bool TZBSyozokuKikanM::LoadFromDB()
{
    if (!TZXCodeMasterA::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    StatementBuilder select;
    // Both branches name the organisation b and the social resource c, because the conditions and
    // the order by added below refer to those aliases. Both also end inside a where clause, so
    // each later condition can begin with "and".
    const QString columns = QStringLiteral("select b.サービス機関ＣＤ, b.サービス機関名, c.サービス種類コード, c.制度区分 ");
    // With CIsNewTanto every organisation is read and the loop narrows the rows to the login
    // user's ranges. Otherwise the join with 職員所属 limits them to the staff member's own
    // affiliations, and the loop filters nothing.
    if (CIsNewTanto->Value()) {
        select.add(columns + QStringLiteral("from BASIC.サービス機関 b, BASIC.社会資源マスタ c "
                                            "where b.社会資源ＣＤ = c.社会資源ＣＤ and b.サービス機関ＣＤ is not null"));
    } else {
        select.add(columns + QStringLiteral("from BASIC.職員所属 a, BASIC.サービス機関 b, BASIC.社会資源マスタ c "
                                            "where a.職員所属ＣＤ = :SyokuinCD and a.サービス機関ＣＤ = b.サービス機関ＣＤ "
                                            "and b.社会資源ＣＤ = c.社会資源ＣＤ"));
        // A user who is no staff member (the system's administrator) works as the
        // administrative staff member, whom every organisation's save affiliates to it.
        const TZXSyokuinID& staff = *ZXOpenKey()->ZXSyokuinID();
        select.integer(QStringLiteral("SyokuinCD"),
                       staff.IsNull() || staff.Number() == 0 ? kAdministratorCode.toInt() : staff.Number());
    }
    // The criteria are joined by "and", so they narrow each other: this one together with the
    // classifications 080 and 100 below leaves 080 alone.
    if (CSigenCDforAzukari->Value())
        textIn(select, QStringLiteral("c.サービス分類区分"), QStringLiteral("Azukari"), {QStringLiteral("080"), QStringLiteral("090")});
    if (!CSigenCD->IsNull()) {
        select.add(QStringLiteral("and c.社会資源ＣＤ = :SigenCD"));
        select.integer(QStringLiteral("SigenCD"), recipients::integerOf(CSigenCD->Text()));
    }
    if (CKikanCDList->Count() > 0)
        select.integerIn(QStringLiteral("b.サービス機関ＣＤ"), QStringLiteral("KikanCD"), CKikanCDList->Strings());
    // The test for an empty list is needed because textIn cannot take one; no classifications
    // means no restriction.
    const QStringList classifications = codesOf(CServiceBunruiKbn->Text());
    if (!classifications.isEmpty())
        textIn(select, QStringLiteral("c.サービス分類区分"), QStringLiteral("Bunrui"), classifications);
    // Rows whose 厚生省制定有無 is 有 come first; any other value, null included, sorts after them.
    select.add(QStringLiteral("order by case when c.厚生省制定有無 = '有' then 0 else 1 end, c.制度区分, c.サービス種類コード, "
                              "b.サービス機関ＣＤ"));
    if (!select.build().open(*query))
        return false;
    // Read once before the loop. Without a login user the list is empty, so in the CIsNewTanto
    // case each row is skipped and the load succeeds with no entries. The codes are compared as
    // text.
    const QStringList allowed = CIsNewTanto->Value() ? userOrganisations() : QStringList();
    for (; !query->eof(); query->next()) {
        const QString code = recipients::integerText(*query, QStringLiteral("サービス機関ＣＤ"));
        if (CIsNewTanto->Value() && !allowed.contains(code))
            continue;
        auto& entry = *zx::zx_cast<TZXCodeName>(CodeList()->ZXAdd());
        entry.Code()->SetText(code);
        QString name = column(*query, QStringLiteral("サービス機関名"));
        // With service kind code 11, an organisation named X is shown as "X: 11".
        if (CAddCode->Value())
            name += QStringLiteral(": ") + column(*query, QStringLiteral("サービス種類コード"));
        entry.Name()->SetText(name);
        // The second text holds the 制度区分 here, while in the staff list it holds the name of the
        // staff class.
        entry.Texts(2)->SetText(column(*query, QStringLiteral("制度区分")));
    }
    query->close();
    return true;
}
