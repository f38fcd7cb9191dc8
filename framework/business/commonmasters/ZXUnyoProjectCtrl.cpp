/*
 * Fills a flat list from one join of groups and projects: each row becomes an entry carrying both,
 * so a group with three projects appears three times and a group without projects not at all. A
 * type condition, when set, narrows the select. The display text is put together from the entry's
 * short names on each call.
 */
#include "framework/business/commonmasters/ZXUnyoProjectCtrl.h"

#include "framework/business/recipients/RecipientRows.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZXUnyoGroupProject, TZXBasic)
ZX_REGISTER_CLASS(TZXUnyoProjectCtrl, TZXBasic)

TZXUnyoGroupProject::TZXUnyoGroupProject(TObject* AOwner) : TZXBasic(AOwner) {}

QString TZXUnyoGroupProject::GetDisplayText() const
{
    return UnyoGroupRyakuName->Text() + QStringLiteral(" -> ") + UnyoProjectRyakuName->Text();
}

TZXUnyoProjectCtrl::TZXUnyoProjectCtrl(TObject* AOwner) : TZXBasic(AOwner) {}

TZXUnyoGroupProject* TZXUnyoProjectCtrl::Project(int Index) const
{
    return zx::zx_cast<TZXUnyoGroupProject>(UnyoGroupProjectList->Items(Index));
}

bool TZXUnyoProjectCtrl::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // The query is borrowed: it is closed after the loop but not deleted here. Without one the
    // load fails, unlike a failing select.
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::StatementBuilder select;
    select.add(QStringLiteral("select A.運用グループID, A.運用グループ名, A.運用グループ略名, B.運用事業ID, B.運用事業名, "
                              "B.運用事業略名, B.運用種別ID, B.サービス機関IDS "
                              "from GROUPWARE.UG運用グループ A, GROUPWARE.UG運用事業 B where A.運用グループID = B.運用グループID"));
    if (!CUnyoTypeID->IsNull()) {
        select.add(QStringLiteral("and B.運用種別ID = :UnyoTypeID"));
        select.integer(QStringLiteral("UnyoTypeID"), CUnyoTypeID->Number());
    }
    // A group's projects stay together in the list as long as no two groups share an order number.
    select.add(QStringLiteral("order by A.順番, B.順番"));
    // A failing select has been reported; the list stays as far as it was filled.
    if (!select.build().open(*query))
        return true;
    for (; !query->eof(); query->next()) {
        auto& project = *zx::zx_cast<TZXUnyoGroupProject>(UnyoGroupProjectList->ZXAdd());
        recipients::readNumber(*query, QStringLiteral("運用グループID"), *project.UnyoGroupID);
        recipients::readText(*query, QStringLiteral("運用グループ名"), *project.UnyoGroupName);
        recipients::readText(*query, QStringLiteral("運用グループ略名"), *project.UnyoGroupRyakuName);
        recipients::readNumber(*query, QStringLiteral("運用事業ID"), *project.UnyoProjectID);
        recipients::readText(*query, QStringLiteral("運用事業名"), *project.UnyoProjectName);
        recipients::readText(*query, QStringLiteral("運用事業略名"), *project.UnyoProjectRyakuName);
        recipients::readNumber(*query, QStringLiteral("運用種別ID"), *project.UnyoTypeID);
        // The column holds the ids as one comma-separated text; "10,20" becomes two lines.
        project.KikanList->SetCommaText(query->field(QStringLiteral("サービス機関IDS")).asText());
    }
    query->close();
    return true;
}
