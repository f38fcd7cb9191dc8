/*
 * Supplies the fixture for grid tests: a staff record that can write itself to a database, and a
 * helper that fills a list with such records and shows them in a grid. Records made by add() live
 * in the fixture's list, which bindStandard() links to the grid and storeAll() walks to save each
 * one. The grid side works without the tables, but saving, deleting and counting need GRID_STAFF
 * and, for the first two, GRID_STAFF_LOG.
 */
#include "framework/forms/grid/tests/MultiGridFixture.h"

TZTStaff::TZTStaff(TObject *AOwner) : TZXBasic(AOwner)
{
    // Code alone goes in through KeyInsert, matching CODE as the primary key of GRID_STAFF and the
    // where clause of both deletes.
    Code = KeyInsert(std::make_unique<TZXText>());
    Name = MemberInsert(std::make_unique<TZXText>());
    Group = MemberInsert(std::make_unique<TZXText>());
    Sex = MemberInsert(std::make_unique<TZXText>());
}

// Replaces the staff row by deleting and reinserting it, so saving the same code again does not
// collide with the primary key. The log only grows: two saves of one code leave one GRID_STAFF row
// and two log rows. Sex is not stored.
bool TZTStaff::SaveToDB()
{
    db::Query query(*gFuncParam->clDatabase);
    query.setSql(QStringLiteral("delete from GRID_STAFF where CODE = :CODE"));
    query.parameter(QStringLiteral("CODE")).setText(Code->GetValueText());
    query.execute();
    query.setSql(QStringLiteral("insert into GRID_STAFF (CODE, NAME, GRP) values (:CODE, :NAME, :GRP)"));
    query.parameter(QStringLiteral("CODE")).setText(Code->GetValueText());
    query.parameter(QStringLiteral("NAME")).setText(Name->GetValueText());
    query.parameter(QStringLiteral("GRP")).setText(Group->GetValueText());
    query.execute();
    query.setSql(QStringLiteral("insert into GRID_STAFF_LOG (CODE, NAME) values (:CODE, :NAME)"));
    query.parameter(QStringLiteral("CODE")).setText(Code->GetValueText());
    query.parameter(QStringLiteral("NAME")).setText(Name->GetValueText());
    query.execute();
    return true;
}

bool TZTStaff::DeleteDB()
{
    db::Query query(*gFuncParam->clDatabase);
    query.setSql(QStringLiteral("delete from GRID_STAFF_LOG where CODE = :CODE"));
    query.parameter(QStringLiteral("CODE")).setText(Code->GetValueText());
    query.execute();
    query.setSql(QStringLiteral("delete from GRID_STAFF where CODE = :CODE"));
    query.parameter(QStringLiteral("CODE")).setText(Code->GetValueText());
    query.execute();
    return true;
}

ZX_REGISTER_CLASS(TZTStaff, TZXBasic)

namespace gridtest {

// Grid rows count from 1, so the loop includes RowObjectCount() itself; with no row objects the
// result is empty. The cast is unchecked, so each row must hold a TZTStaff.
QStringList shownNames(const TZXMultiGrid &AGrid)
{
    QStringList names;
    for (int row = 1; row <= AGrid.RowObjectCount(); ++row)
        names << static_cast<TZTStaff *>(AGrid.GetRowObject(row))->Name->GetValueText();
    return names;
}

GridTest::GridTest(testhost::TestHost &AHost, bool ACreateTables) : host(AHost)
{
    // Without an available host no SQL runs, yet the grid is still set up below.
    if (ACreateTables && host.available()) {
        host.run(QStringLiteral("create table GRID_STAFF (CODE varchar(10) primary key, NAME varchar(40), "
                                "GRP varchar(10))"));
        host.run(QStringLiteral("create table GRID_STAFF_LOG (CODE varchar(10), NAME varchar(40))"));
    }
    grid.setObjectName(QStringLiteral("mgrStaff"));
    grid.SetZXCaption(QStringLiteral("職員"));
}

GridTest::~GridTest() = default;

TZTStaff *GridTest::add(const QString &ACode, const QString &AName, const QString &AGroup,
                        const QString &ASex)
{
    // The cast relies on the list creating TZTStaff elements.
    auto *staff = static_cast<TZTStaff *>(list.ZXAdd());
    staff->Code->SetText(ACode);
    staff->Name->SetText(AName);
    staff->Group->SetText(AGroup);
    staff->Sex->SetText(ASex);
    return staff;
}

void GridTest::bindStandard()
{
    // Five columns match cases 0 to 4 below; the cell handler uses the same numbering, so change
    // them together.
    grid.SetZXColCount(5);
    grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
        switch (col) {
        case 0:
            set.ColKind = ckNo;
            set.Title = QStringLiteral("番号"); // replaced by the row-number title
            break;
        case 1:
            set.Title = QStringLiteral("氏名");
            set.Width = 120;
            break;
        case 2:
            set.Title = QStringLiteral("班");
            break;
        case 3:
            set.ColKind = ckSex;
            break;
        case 4:
            set.SetIsCheck(true);
            set.Title = QStringLiteral("選択");
            break;
        }
    };
    grid.OnZXCellSet = [](TZXStringDataGrid &, int col, int, TObject *object, QString &cell, bool &) {
        auto *staff = static_cast<TZTStaff *>(object);
        // Columns 0 and 4 leave the cell text untouched.
        if (col == 1)
            cell = staff->Name->GetValueText();
        else if (col == 2)
            cell = staff->Group->GetValueText();
        else if (col == 3)
            cell = staff->Sex->GetValueText();
    };
    grid.LinkList(&list);
}

void GridTest::storeAll()
{
    for (int i = 0; i < list.Count(); ++i)
        static_cast<TZTStaff *>(list.Items(i))->SaveToDB();
}

int GridTest::storedCount()
{
    // Counts staff rows, not log rows, so a code saved twice counts once.
    return host.scalar(QStringLiteral("select count(*) from GRID_STAFF")).toInt();
}

} // namespace gridtest
