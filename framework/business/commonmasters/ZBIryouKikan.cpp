/*
 * Loads, numbers, saves and deletes medical institutions together with their departments and
 * physicians, and lists institutions by search conditions. The classification and number held by
 * the institution object key the rows of all three tables, and every statement on a single
 * institution binds that pair. The load type, which has to be set before loading or saving,
 * decides whether physicians pass through the departments' lists or through the institution's own
 * list. Loading runs from institution to departments to physicians, and saving inserts in the same
 * order because each level's number goes into the rows below it. The list view shares the
 * institution select and row reader, but fills in no departments or physicians.
 */
#include "framework/business/commonmasters/ZBIryouKikan.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <optional>

ZX_REGISTER_CLASS(TZBSyujiiM, TZXPerson)
ZX_REGISTER_CLASS(TZBSinryouKamokuM, TZXBasic)
ZX_REGISTER_CLASS(TZBIryouKikanM, TZXBasic)
ZX_REGISTER_CLASS(TZBIryouKikanListView, TZXBasic)

namespace {

using recipients::RowInsert;
using recipients::Statement;

const QString kInstitutionTable = QStringLiteral("BASIC.医療機関マスタ");
const QString kDepartmentTable = QStringLiteral("BASIC.診療科目マスタ");
const QString kPhysicianTable = QStringLiteral("BASIC.主治医マスタ");
// Compared as exact text, so an empty load type or any other value means the per-department mode.
const QString kLoadTypeInstitutionWide = QStringLiteral("2");

// The visit-nursing records look the institution up only where that system is installed.
constexpr int kVisitNursingSystem = 70;

// The institution with its area name; conditions follow.
const QString kInstitutionSelect = QStringLiteral(
    "SELECT A.*, B.名称 FROM BASIC.医療機関マスタ A "
    "LEFT OUTER JOIN BASIC.各種名称マスタ B ON B.ＣＤ = A.地域ＣＤ AND B.区分 = '地域区分' ");

// Turns a null number into 0 so that it can be bound or compared as a plain integer. A caller that
// must tell an unnumbered entry from code 0 has to test IsNull first, as the Find methods do.
int numberOf(const TZXNumber& value)
{
    return value.IsNull() ? 0 : value.Number();
}

// Expects the query to stand on a row of kInstitutionSelect, whose join supplies the area name.
// The classification and number are not read here: a single load already has them as its keys, and
// the list view reads them itself before calling.
void readInstitution(const db::Query& query, TZBIryouKikanM& kikan)
{
    recipients::readText(query, QStringLiteral("医療機関名カナ"), *kikan.IryouKikanKana);
    recipients::readText(query, QStringLiteral("医療機関名"), *kikan.IryouKikanName);
    recipients::readYubin(query, QStringLiteral("郵便番号"), *kikan.Yubin);
    kikan.Address->SetAddress1(query.field(QStringLiteral("住所１")).asText());
    kikan.Address->SetAddress2(query.field(QStringLiteral("住所２")).asText());
    recipients::readTel(query, QStringLiteral("ＴＥＬ１"), *kikan.Tel1);
    recipients::readTel(query, QStringLiteral("ＴＥＬ２"), *kikan.Tel2);
    recipients::readTel(query, QStringLiteral("ＦＡＸ"), *kikan.FAX);
    recipients::readText(query, QStringLiteral("地域ＣＤ"), *kikan.TiikiCD);
    recipients::readText(query, QStringLiteral("名称"), *kikan.Meisyou);
    recipients::readText(query, QStringLiteral("備考"), *kikan.Biko);
    recipients::readText(query, QStringLiteral("宛先区分"), *kikan.AtesakiKbn);
    recipients::readText(query, QStringLiteral("部署名"), *kikan.BushoName);
}

// Reads the code as well as the four name parts. The department is left alone, because only the
// institution-wide load needs it on the physician and sets it separately.
void readPhysicianName(const db::Query& query, TZBSyujiiM& syujii)
{
    recipients::readNumber(query, QStringLiteral("主治医ＣＤ"), *syujii.SyujiiCD);
    TZXPersonName& name = *syujii.PersonName();
    name.SetSei(query.field(QStringLiteral("氏名姓")).asText());
    name.SetMei(query.field(QStringLiteral("氏名名")).asText());
    name.SetSeiKana(query.field(QStringLiteral("氏名姓カナ")).asText());
    name.SetMeiKana(query.field(QStringLiteral("氏名名カナ")).asText());
}

// The institution's own rows of a table.
Statement byInstitution(const QString& sql, const TZBIryouKikanM& kikan)
{
    // The SQL passed in must use both :Bunrui and :KikanCD. The setters chain on a temporary, so
    // the result is moved out into the returned value; a caller may chain further parameters onto
    // it, as the per-department physician load does.
    return std::move(Statement(sql)
                         .text(QStringLiteral("Bunrui"), kikan.IryouKikanBunrui->Text())
                         .integer(QStringLiteral("KikanCD"), numberOf(*kikan.IryouKikanCD)));
}

// The department comes as a separate argument because a physician in a department's list need not
// carry it: there SaveToDB passes the code of the owning department, and in the institution-wide
// mode the physician's own.
bool insertPhysician(db::Query& query, const TZBIryouKikanM& kikan, int department, const TZBSyujiiM& syujii)
{
    const TZXPersonName& name = *syujii.PersonName();
    return RowInsert(kPhysicianTable)
        .text(QStringLiteral("医療機関分類"), kikan.IryouKikanBunrui->Text())
        .integer(QStringLiteral("医療機関ＣＤ"), numberOf(*kikan.IryouKikanCD))
        .integer(QStringLiteral("診療科目ＣＤ"), department)
        .integer(QStringLiteral("主治医ＣＤ"), numberOf(*syujii.SyujiiCD))
        .text(QStringLiteral("氏名姓"), name.Sei())
        .text(QStringLiteral("氏名名"), name.Mei())
        .text(QStringLiteral("氏名姓カナ"), name.SeiKana())
        .text(QStringLiteral("氏名名カナ"), name.MeiKana())
        .execute(query);
}

} // namespace

// ---- Physician

TZBSyujiiM::TZBSyujiiM(TObject* AOwner) : TZXPerson(AOwner)
{
    // The code is not given at creation but when SaveToDB asks for it through
    // ZXGetAndSetNewNumber.
    AutoNumberInsert(SyujiiCD, atManual);
    // The parent at construction tells the two kinds of list apart. Directly under an institution
    // the list mixes departments, so numbering by the whole list would be wrong and the handler
    // below is used; elsewhere the list's own code numbering is enough.
    if (zx::zx_cast<TZBIryouKikanM>(Parent()) == nullptr) {
        SyujiiCD->SetListAutoSetType(laCode);
        return;
    }
    // Counts only physicians of the same department and skips this one and those without a code.
    // With codes 1 and 4 in department 3 and code 9 in department 5, a new physician of department
    // 3 gets 5, and the first of department 7 gets 1. The department must therefore be set before
    // the number is asked for; a null department counts as department 0.
    SyujiiCD->OnGetNewNumber = [this] {
        const auto* kikan = zx::zx_cast<TZBIryouKikanM>(FindOwner(TZBIryouKikanM::staticClass().name()));
        int highest = 0;
        for (int index = 0; kikan != nullptr && index < kikan->SyujiiList->Count(); ++index) {
            const TZBSyujiiM* other = kikan->Syujii(index);
            if (other != this && !other->SyujiiCD->IsNull() &&
                numberOf(*other->SinryoKamokuCD) == numberOf(*SinryoKamokuCD))
                highest = std::max(highest, other->SyujiiCD->Number());
        }
        return highest + 1;
    };
}

// ---- Department

TZBSinryouKamokuM::TZBSinryouKamokuM(TObject* AOwner) : TZXBasic(AOwner)
{
    SinryoKamokuCD->SetListAutoSetType(laCode);
    SinryoKamoku->SetListAutoSetType(laName);
    // Unlike institutions and physicians, a department has its code from creation, so physicians
    // entered in the institution-wide list can refer to it before anything is saved.
    AutoNumberInsert(SinryoKamokuCD, atCreating);
}

TZBSyujiiM* TZBSinryouKamokuM::Syujii(int Index) const
{
    return zx::zx_cast<TZBSyujiiM>(SyujiiList->Items(Index));
}

// Entries without a code are passed over, so a search for 0 does not hit a physician who is still
// unnumbered.
TZBSyujiiM* TZBSinryouKamokuM::FindSyujii(int ASyujiiCD) const
{
    for (int index = 0; index < SyujiiList->Count(); ++index)
        if (!Syujii(index)->SyujiiCD->IsNull() && Syujii(index)->SyujiiCD->Number() == ASyujiiCD)
            return Syujii(index);
    return nullptr;
}

// ---- Institution

TZBIryouKikanM::TZBIryouKikanM(TObject* AOwner) : TZXBasic(AOwner)
{
    // The institution with its departments and physicians, rewritten whole by every save.
    const auto ofInstitution = [this](const QString& ATable) {
        // The key functions hand out the fields and not their present values, so a number assigned
        // after construction is still seen. They capture only the institution, not this local
        // helper, and so stay valid once the constructor has returned.
        return TZXGuardedRows{ATable, {{QStringLiteral("医療機関分類"), [this] { return IryouKikanBunrui; }},
                                       {QStringLiteral("医療機関ＣＤ"), [this] { return IryouKikanCD; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofInstitution(kInstitutionTable),
                                            {ofInstitution(kDepartmentTable), ofInstitution(kPhysicianTable)}));
    IryouKikanCD->SetListAutoSetType(laCode);
    IryouKikanName->SetListAutoSetType(laName);
    // The number waits until SaveToDB asks for it, so an institution that is created but never
    // saved takes none.
    AutoNumberInsert(IryouKikanCD, atManual);
    // A numbering query that fails gives no number: the save then stops before writing.
    IryouKikanCD->OnGetNewNumber = [this] {
        db::Query* query = recipients::hostQuery();
        if (query == nullptr ||
            !Statement(QStringLiteral("select max(医療機関ＣＤ) as max医療機関ＣＤ from %1 where 医療機関分類 = :Bunrui")
                           .arg(kInstitutionTable))
                 .text(QStringLiteral("Bunrui"), IryouKikanBunrui->Text())
                 .open(*query))
            return -1;
        // An aggregate without grouping returns one row even when nothing matches, with a null
        // maximum. A classification without institutions therefore starts at 1, and one whose
        // highest number is 12 goes on with 13.
        const db::Field highest = query->field(QStringLiteral("max医療機関ＣＤ"));
        const int next = query->eof() || highest.isNull() ? 1 : static_cast<int>(highest.asInteger()) + 1;
        query->close();
        return next;
    };
}

bool TZBIryouKikanM::InstitutionWide() const
{
    return CLoadType->Text() == kLoadTypeInstitutionWide;
}

TZBSinryouKamokuM* TZBIryouKikanM::SinryoKamoku(int Index) const
{
    return zx::zx_cast<TZBSinryouKamokuM>(SinryoKamokuList->Items(Index));
}

TZBSyujiiM* TZBIryouKikanM::Syujii(int Index) const
{
    return zx::zx_cast<TZBSyujiiM>(SyujiiList->Items(Index));
}

// Gives the first department with the code, or null when there is none; departments without a code
// never match.
TZBSinryouKamokuM* TZBIryouKikanM::FindSinryoKamoku(int ASinryoKamokuCD) const
{
    for (int index = 0; index < SinryoKamokuList->Count(); ++index)
        if (!SinryoKamoku(index)->SinryoKamokuCD->IsNull() &&
            SinryoKamoku(index)->SinryoKamokuCD->Number() == ASinryoKamokuCD)
            return SinryoKamoku(index);
    return nullptr;
}

TZBSyujiiM* TZBIryouKikanM::FindSyujii(int ASinryoKamokuCD, int ASyujiiCD) const
{
    // The department is compared through numberOf, so a physician without one is found under
    // department 0, while a physician without a code is never found. Only the list of the current
    // mode is searched, so changing the load type after a load looks in a list that load did not
    // fill.
    if (InstitutionWide()) {
        for (int index = 0; index < SyujiiList->Count(); ++index) {
            TZBSyujiiM* syujii = Syujii(index);
            if (numberOf(*syujii->SinryoKamokuCD) == ASinryoKamokuCD && !syujii->SyujiiCD->IsNull() &&
                syujii->SyujiiCD->Number() == ASyujiiCD)
                return syujii;
        }
        return nullptr;
    }
    // An unknown department gives null, just as an unknown physician does.
    const TZBSinryouKamokuM* kamoku = FindSinryoKamoku(ASinryoKamokuCD);
    return kamoku != nullptr ? kamoku->FindSyujii(ASyujiiCD) : nullptr;
}

bool TZBIryouKikanM::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // One place that can refer to an institution: the table and column to search, the warning to
    // show, and whether the table is searched only where the visit-nursing system is in use.
    struct Use {
        const char* table;
        const char* column;
        const char* message;
        bool visitNursing;
    };
    static const Use uses[] = {
        {"\"BASIC\".\"R利用者入退院履歴\"", "\"医療機関ＣＤ\"", "「入退院情報」で使用中です。このデータは削除できません。", false},
        {"\"BASIC\".\"HK主治医情報\"", "\"医療機関ID\"", "「異動情報（主治医）」で使用中です。このデータは削除できません。", true},
        {"\"BASIC\".\"HK訪問看護指示書\"", "\"医療機関ID\"", "「訪問看護指示書」で使用中です。このデータは削除できません。", true},
        {"\"KANGO\".\"訪問看護計画書\"", "\"医療機関ＣＤ\"", "「訪問看護計画書」で使用中です。このデータは削除できません。", true},
        {"\"KANGO\".\"訪問看護情報提供書\"", "\"医療機関ＣＤ\"", "「訪問看護情報提供書」で使用中です。このデータは削除できません。", true},
    };
    TZXRoutine& routine = ZXR();
    routine.PWaitOn();
    const QString number = QString::number(numberOf(*IryouKikanCD));
    // A table that could not be read (its message shown) lets no delete pass: the
    // institution may well be used there.
    std::optional<bool> visitNursing = false;
    // Without gFuncParam the answer stays false and only the admission history is searched. An
    // empty answer means the question itself failed, which is kept apart from "not installed" and
    // blocks the delete.
    if (gFuncParam != nullptr)
        visitNursing = gFuncParam->SystemUse(query, kVisitNursingSystem, 1);
    const Use* hit = nullptr;
    bool failed = !visitNursing;
    // The tables are tried in order and the first hit decides the warning, so an institution used
    // in several places is reported for one at a time. The loop breaks rather than returns, so
    // that the wait display is switched off on every path.
    for (const Use& use : uses) {
        if (failed)
            break;
        if (use.visitNursing && !*visitNursing)
            continue;
        const std::optional<bool> used =
            zx::DBValueExists(*query, QString::fromUtf8(use.table), QString::fromUtf8(use.column), number);
        // An empty result is a failed lookup, not an unused institution: it ends the loop at the
        // next pass and makes the check return false without a further warning.
        failed = !used;
        if (used.value_or(false)) {
            hit = &use;
            break;
        }
    }
    // Switched off before the warning is shown, so the message does not appear under the wait
    // display.
    routine.PWaitOff();
    if (failed)
        return false;
    if (hit == nullptr)
        return true;
    routine.MWarning(QString::fromUtf8(hit->message));
    return false;
}

bool TZBIryouKikanM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !byInstitution(kInstitutionSelect + QStringLiteral("WHERE A.医療機関分類 = :Bunrui AND A.医療機関ＣＤ = :KikanCD"), *this)
             .open(*query))
        return false;
    // Without a row the fields keep what they had, and the departments are still looked up.
    if (!query->eof())
        readInstitution(*query, *this);
    // One query object serves every statement of the load, so each result is closed before the
    // next statement is opened.
    query->close();

    if (!byInstitution(QStringLiteral("SELECT DISTINCT * FROM %1 WHERE 医療機関分類 = :Bunrui AND 医療機関ＣＤ = :KikanCD "
                                      "ORDER BY 診療科目ＣＤ")
                           .arg(kDepartmentTable),
                       *this)
             .open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto& kamoku = *zx::zx_cast<TZBSinryouKamokuM>(SinryoKamokuList->ZXAdd());
        recipients::readNumber(*query, QStringLiteral("診療科目ＣＤ"), *kamoku.SinryoKamokuCD);
        recipients::readText(*query, QStringLiteral("診療科目"), *kamoku.SinryoKamoku);
    }
    // All departments are in the list before any physician is read. The per-department branch
    // depends on this, since it walks that list and reuses the same query.
    query->close();

    if (InstitutionWide()) {
        // Only physicians of a department that still exists.
        if (!byInstitution(QStringLiteral("select a.* from %1 a, %2 b where a.医療機関分類 = b.医療機関分類 "
                                          "and a.医療機関ＣＤ = b.医療機関ＣＤ and a.診療科目ＣＤ = b.診療科目ＣＤ "
                                          "and a.医療機関分類 = :Bunrui and a.医療機関ＣＤ = :KikanCD "
                                          "order by a.氏名姓カナ || a.氏名名カナ")
                               .arg(kPhysicianTable, kDepartmentTable),
                           *this)
                 .open(*query))
            return false;
        // Rows come by reading across all departments, so the department code is stored on each
        // physician; FindSyujii, the numbering and the save rely on it.
        for (; !query->eof(); query->next()) {
            auto& syujii = *zx::zx_cast<TZBSyujiiM>(SyujiiList->ZXAdd());
            recipients::readNumber(*query, QStringLiteral("診療科目ＣＤ"), *syujii.SinryoKamokuCD);
            readPhysicianName(*query, syujii);
        }
        query->close();
        return true;
    }
    // One statement per department, with the department's code added to the two institution keys.
    // A failure returns false and leaves the departments handled so far filled.
    for (int index = 0; index < SinryoKamokuList->Count(); ++index) {
        TZBSinryouKamokuM& kamoku = *SinryoKamoku(index);
        if (!std::move(byInstitution(QStringLiteral("SELECT DISTINCT * FROM %1 WHERE 医療機関分類 = :Bunrui "
                                                    "AND 医療機関ＣＤ = :KikanCD AND 診療科目ＣＤ = :SinryoKamokuCD "
                                                    "ORDER BY 主治医ＣＤ")
                                         .arg(kPhysicianTable),
                                     *this)
                           .integer(QStringLiteral("SinryoKamokuCD"), numberOf(*kamoku.SinryoKamokuCD)))
                 .open(*query))
            return false;
        for (; !query->eof(); query->next())
            readPhysicianName(*query, *zx::zx_cast<TZBSyujiiM>(kamoku.SyujiiList->ZXAdd()));
        query->close();
    }
    return true;
}

bool TZBIryouKikanM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The three tables share the key columns, so one statement text serves them all. The first
    // failure stops the loop and leaves the remaining tables untouched.
    for (const QString& table : {kInstitutionTable, kDepartmentTable, kPhysicianTable})
        if (!byInstitution(QStringLiteral("delete from %1 where 医療機関分類 = :Bunrui and 医療機関ＣＤ = :KikanCD").arg(table), *this)
                 .execute(*query))
            return false;
    return true;
}

bool TZBIryouKikanM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The number has to be settled before the first insert, because the institution, department
    // and physician rows all carry it. A result of 0 ends the save with nothing inserted.
    if (query == nullptr || IryouKikanCD->ZXGetAndSetNewNumber() == 0)
        return false;
    if (!RowInsert(kInstitutionTable)
             .text(QStringLiteral("医療機関分類"), IryouKikanBunrui->Text())
             .number(QStringLiteral("医療機関ＣＤ"), *IryouKikanCD)
             .text(QStringLiteral("医療機関名カナ"), IryouKikanKana->Text())
             .text(QStringLiteral("医療機関名"), IryouKikanName->Text())
             .text(QStringLiteral("郵便番号"), recipients::joinedYubin(*Yubin))
             .text(QStringLiteral("住所１"), Address->Address1())
             .text(QStringLiteral("住所２"), Address->Address2())
             .text(QStringLiteral("ＴＥＬ１"), recipients::joinedTel(*Tel1))
             .text(QStringLiteral("ＴＥＬ２"), recipients::joinedTel(*Tel2))
             .text(QStringLiteral("ＦＡＸ"), recipients::joinedTel(*FAX))
             .text(QStringLiteral("地域ＣＤ"), TiikiCD->Text())
             .text(QStringLiteral("備考"), Biko->Text())
             .text(QStringLiteral("宛先区分"), AtesakiKbn->Text())
             .text(QStringLiteral("部署名"), BushoName->Text())
             .execute(*query))
        return false;
    for (int index = 0; index < SinryoKamokuList->Count(); ++index) {
        TZBSinryouKamokuM& kamoku = *SinryoKamoku(index);
        // Taken once and passed on, so that the department row and its physicians' rows carry the
        // same code.
        const int department = kamoku.SinryoKamokuCD->ZXGetAndSetNewNumber();
        if (!RowInsert(kDepartmentTable)
                 .text(QStringLiteral("医療機関分類"), IryouKikanBunrui->Text())
                 .number(QStringLiteral("医療機関ＣＤ"), *IryouKikanCD)
                 .integer(QStringLiteral("診療科目ＣＤ"), department)
                 .text(QStringLiteral("診療科目"), kamoku.SinryoKamoku->Text())
                 .execute(*query))
            return false;
        // Department rows are written in both modes; in the institution-wide mode the physicians
        // follow in the loop after this one.
        if (InstitutionWide())
            continue;
        for (int position = 0; position < kamoku.SyujiiList->Count(); ++position) {
            TZBSyujiiM& syujii = *kamoku.Syujii(position);
            // Each physician is numbered just before being inserted, so the next new one in the
            // list counts this code too: two new entries after code 4 become 5 and 6.
            syujii.SyujiiCD->ZXGetAndSetNewNumber();
            if (!insertPhysician(*query, *this, department, syujii))
                return false;
        }
    }
    if (!InstitutionWide())
        return true;
    for (int index = 0; index < SyujiiList->Count(); ++index) {
        TZBSyujiiM& syujii = *Syujii(index);
        syujii.SyujiiCD->ZXGetAndSetNewNumber();
        // The department is the one held by the physician and is not checked against the list. A
        // physician whose department has no row is stored, but the institution-wide load, which
        // joins the departments, will not bring it back.
        if (!insertPhysician(*query, *this, numberOf(*syujii.SinryoKamokuCD), syujii))
            return false;
    }
    return true;
}

// ---- List

TZBIryouKikanListView::TZBIryouKikanListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBIryouKikanM* TZBIryouKikanListView::IryouKikan(int Index) const
{
    return zx::zx_cast<TZBIryouKikanM>(IryouKikanList->Items(Index));
}

bool TZBIryouKikanListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::StatementBuilder select;
    // The fixed first condition lets every optional one begin with AND, whichever are set. It also
    // leaves out rows without a classification.
    select.add(kInstitutionSelect + QStringLiteral("WHERE A.医療機関分類 IS NOT NULL"));
    if (!CIryouKikanBunrui->IsNull()) {
        select.add(QStringLiteral("AND A.医療機関分類 = :Bunrui"));
        select.text(QStringLiteral("Bunrui"), CIryouKikanBunrui->Text());
    }
    if (!CIryouKikanName->IsNull()) {
        // The percent sign is added after the entered text has been converted, so it alone acts as
        // a wildcard and the match is by beginning. The ESCAPE character here and the one
        // literalLikeText writes have to stay the same.
        select.add(QStringLiteral("AND A.医療機関名 LIKE :Name ESCAPE '!'"));
        select.text(QStringLiteral("Name"), recipients::literalLikeText(CIryouKikanName->Text()) + QLatin1Char('%'));
    }
    if (!CIryouKikanKana->IsNull()) {
        select.add(QStringLiteral("AND A.医療機関名カナ LIKE :Kana ESCAPE '!'"));
        select.text(QStringLiteral("Kana"), recipients::literalLikeText(CIryouKikanKana->Text()) + QLatin1Char('%'));
    }
    if (!CTiikiCD->IsNull()) {
        select.add(QStringLiteral("AND A.地域ＣＤ = :TiikiCD"));
        select.text(QStringLiteral("TiikiCD"), CTiikiCD->Text());
    }
    select.add(QStringLiteral("ORDER BY A.医療機関分類, A.医療機関名カナ"));
    if (!select.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto& kikan = *zx::zx_cast<TZBIryouKikanM>(IryouKikanList->ZXAdd());
        // The keys are read here because, unlike in a single load, the entry does not have them
        // yet; with them set, the entry can be loaded in full later.
        recipients::readText(*query, QStringLiteral("医療機関分類"), *kikan.IryouKikanBunrui);
        recipients::readNumber(*query, QStringLiteral("医療機関ＣＤ"), *kikan.IryouKikanCD);
        readInstitution(*query, kikan);
    }
    query->close();
    return true;
}

// Numbers repeat between classifications, and the list is ordered by classification first. If
// classifications "1" and "2" both have a number 5, the entry of "1" is returned, so set the
// classification condition before loading when the number alone must be unambiguous.
TZBIryouKikanM* TZBIryouKikanListView::FindIryouKikan(int AIryouKikanCD) const
{
    for (int index = 0; index < IryouKikanList->Count(); ++index)
        if (!IryouKikan(index)->IryouKikanCD->IsNull() && IryouKikan(index)->IryouKikanCD->Number() == AIryouKikanCD)
            return IryouKikan(index);
    return nullptr;
}
