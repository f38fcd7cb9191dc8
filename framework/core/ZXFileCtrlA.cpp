/*
 * Keeps a tree of folders and files in database tables and turns each node operation into
 * statements on the shared builder ZXS. A node finds its TZXFileStore through its root owner, and
 * the store's kind selects the metadata and content tables, the hierarchy condition and whether
 * the recipient ID takes part. Listing fills the child list with one level of the tree. Insert,
 * update and delete each open a StoreTransaction, run their statements, end it with the outcome
 * and keep that outcome as the node error. A file's insert reuses the folder's metadata insert and
 * adds the content row in the same transaction.
 */
#include "framework/core/ZXFileCtrlA.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSql.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <vector>

ZX_REGISTER_CLASS(TZXCustomFoulder, TZXTreeNode,
                  zx::publish(QStringLiteral("_FileAttr"), &TZXCustomFoulder::FileAttr),
                  zx::publish(QStringLiteral("_FileSize"), &TZXCustomFoulder::FileSize),
                  zx::publish(QStringLiteral("_InitFilePath"), &TZXCustomFoulder::InitFilePath),
                  zx::publish(QStringLiteral("_InitFileName"), &TZXCustomFoulder::InitFileName),
                  zx::publish(QStringLiteral("_InitUpdateTime"), &TZXCustomFoulder::InitUpdateTime),
                  zx::publish(QStringLiteral("_Biko"), &TZXCustomFoulder::Biko),
                  zx::publish(QStringLiteral("_DeleteFlg"), &TZXCustomFoulder::DeleteFlg),
                  zx::publish(QStringLiteral("_UpdateInfoEx"), &TZXCustomFoulder::UpdateInfoEx))
ZX_REGISTER_CLASS(TZXFoulder, TZXCustomFoulder)
ZX_REGISTER_CLASS(TZXFile, TZXFoulder, zx::publish(QStringLiteral("_Data"), &TZXFile::Data))
ZX_REGISTER_CLASS(TZXFileStore, TZXBasic, zx::publish(QStringLiteral("_StoreKind"), &TZXFileStore::StoreKind),
                  zx::publish(QStringLiteral("_StoreRiyosyaID"), &TZXFileStore::StoreRiyosyaID),
                  zx::publish(QStringLiteral("_ShowRecycleBin"), &TZXFileStore::ShowRecycleBin),
                  zx::publish(QStringLiteral("_RootFoulder"), &TZXFileStore::RootFoulder))

namespace {

// Enters a statement only behind an IsRecipientStore() check; statements on the shared tables do
// not name it.
const QString kRecipientColumn = QStringLiteral("利用者ID");
const QString kFileIDColumn = QStringLiteral("ファイルID");

// One store operation as one transaction on the statement builder: committed when
// every statement succeeded, rolled back when the last statement run failed (the
// operation stops at its first failure) or when an exception leaves the operation.
class StoreTransaction {
public:
    StoreTransaction() { ZXS().StartTransaction(); }
    // Acts only when End was not reached. The checks for a database and an open transaction keep
    // it from rolling back where none was started.
    ~StoreTransaction()
    {
        if (!ended_ && ZXS().DataBase() != nullptr && ZXS().DataBase()->inTransaction())
            ZXS().DataBase()->rollback();
    }
    // A copy would carry its own ended_ flag, and its destructor could roll back the transaction
    // the original still runs.
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    // Commits unless the builder recorded an error or the operation failed otherwise.
    void End(bool AFailed = false)
    {
        // Set first, so the destructor leaves the transaction alone even when the commit or
        // rollback below throws.
        ended_ = true;
        if (AFailed)
            ZXS().DataBase()->rollback();
        else
            ZXS().EndTransaction();
    }

private:
    bool ended_ = false;
};

// Null without host parameters. Read anew for each statement, so a changed host query takes effect
// with the next Ini.
db::Query* HostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

} // namespace

// TZXCustomFoulder

TZXCustomFoulder::TZXCustomFoulder(TObject* AOwner) : TZXTreeNode(AOwner)
{
    // MemberInsert takes over each object and gives back a plain pointer; the fields only refer to
    // members and must not be deleted.
    F_FileAttr = MemberInsert(std::make_unique<TZXNumber>());
    F_FileSize = MemberInsert(std::make_unique<TZXText>());
    F_InitFilePath = MemberInsert(std::make_unique<TZXText>());
    F_InitFileName = MemberInsert(std::make_unique<TZXText>());
    F_InitUpdateTime = MemberInsert(std::make_unique<TZXDateTime>());
    F_Biko = MemberInsert(std::make_unique<TZXText>());
    F_DeleteFlg = MemberInsert(std::make_unique<TZXBoolean>());
    F_UpdateInfoEx = MemberInsert(std::make_unique<TZXUpdateInfoEx>());
}

TZXCustomFoulder::~TZXCustomFoulder() = default;

const TZXFileStore* TZXCustomFoulder::Store() const
{
    return zx::zx_cast<TZXFileStore>(RootOwner());
}

// A node without a store counts as shared. Once this returns true, Store() is not null, which the
// recipient helpers below rely on.
bool TZXCustomFoulder::IsRecipientStore() const
{
    const TZXFileStore* store = Store();
    return store != nullptr && store->StoreKind()->Text() == TZXFileStore::RecipientStoreKind;
}

QString TZXCustomFoulder::MetaTable() const
{
    return IsRecipientStore() ? QStringLiteral("GROUPWARE.DC利用者ファイル") : QStringLiteral("GROUPWARE.DCファイル");
}

// Must switch on the same test as MetaTable(), since a file's two rows are joined only by file ID
// and, where used, recipient.
QString TZXCustomFoulder::ContentTable() const
{
    return IsRecipientStore() ? QStringLiteral("GROUPWARE.DC利用者データ") : QStringLiteral("GROUPWARE.DCファイルデータ");
}

// File IDs are numbered per recipient, so two recipients can both own a file 5. Without the
// recipient in the condition, the walk below one's folder 5 would also pick up the other's
// children.
QString TZXCustomFoulder::ConnectByPriorText() const
{
    return IsRecipientStore() ? QStringLiteral("ファイルID  = 親ファイルID and Prior 利用者ID = 利用者ID")
                              : QStringLiteral("ファイルID  = 親ファイルID");
}

void TZXCustomFoulder::AddRecipientCondition(TZXSQL& ASQL) const
{
    if (IsRecipientStore())
        ASQL.AddWhereEqual(kRecipientColumn, Store()->StoreRiyosyaID());
}

void TZXCustomFoulder::SaveRecipientColumn(TZXSQL& ASQL) const
{
    if (IsRecipientStore())
        ASQL.SaveClass(kRecipientColumn, Store()->StoreRiyosyaID());
}

int TZXCustomFoulder::StoreUserID() const
{
    const TZXFileStore* store = Store();
    if (store == nullptr || store->ZXOpenKey()->ZXUserID()->IsNull())
        return -1;
    return store->ZXOpenKey()->ZXUserID()->Number();
}

// TZXFoulder

TZXFoulder::TZXFoulder(TObject* AOwner) : TZXCustomFoulder(AOwner)
{
    // This class is what makes the static_cast of ZXAdd() results in LoadChildNodeList valid; any
    // replacement must still derive from TZXCustomFoulder.
    TreeNodes()->SetZXDataClass(TZXDataClass::Of<TZXFoulder>());
}

int TZXFoulder::GetNewNodeID()
{
    // The second builder: the first may hold the statement of the caller's walk.
    TZXSQL& sql = ZXS2();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(MetaTable());
    // Rows flagged deleted count too, so the ID of a hidden file is not given out again.
    sql.AddField(QStringLiteral("MAX(ファイルID) 最大値"));
    AddRecipientCondition(sql);
    sql.Run();
    if (sql.Error() || sql.GetEOF()) {
        sql.Fin();
        return -1;
    }
    // Read before Fin ends the statement. MAX over no rows still yields one row with a null, which
    // arrives as empty text: 0 + 1 gives 1 for an empty store, while a maximum of 41 gives 42.
    const QString maximum = sql.LoadString(QStringLiteral("最大値"));
    sql.Fin();
    return (maximum.isEmpty() ? 0 : maximum.toInt()) + 1;
}

void TZXFoulder::LoadChildNodeList()
{
    // The base step comes first, so a failed select below returns with an empty list.
    TZXTreeNode::LoadChildNodeList();

    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(MetaTable());
    sql.AddField(QStringLiteral("ファイルID,親ファイルID,ファイル属性,ファイル名,ファイルサイズ,登録時パス,登録時ファイル名,"
                                "登録時更新日時,備考,削除フラグ,作成日時,作成者ID,更新日時,更新者ID"));
    AddRecipientCondition(sql);
    // Level 1 holds the rows chosen by START WITH, the direct children. The WHERE conditions
    // filter the rows after the hierarchy is built, so deeper levels are dropped here.
    sql.AddWhereString(QStringLiteral("LEVEL = 1"));
    // '1' means not deleted, the same coding InsertMetaRow writes and LoadBoolean below reads back
    // with "2" as true.
    sql.AddWhereString(QStringLiteral("削除フラグ = '1'"));
    // The node's own ID is a number of this store, never outside input.
    sql.AddStartWith(NodeID()->IsNull() ? QStringLiteral("親ファイルID is null ")
                                        : QStringLiteral("親ファイルID = ") + QString::number(NodeID()->Number()));
    sql.AddConnectByPrior(ConnectByPriorText());
    sql.AddOrderSiblingsBy(QStringLiteral("ファイル名"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return;
    }
    for (; !sql.GetEOF(); sql.Next()) {
        auto* child = static_cast<TZXCustomFoulder*>(TreeNodes()->ZXAdd());
        sql.LoadClass(QStringLiteral("ファイルID"), child->NodeID());
        sql.LoadClass(QStringLiteral("親ファイルID"), child->ParentNodeID());
        // The mark that tells a listed file from a folder, since files also come back as
        // TZXFoulder objects. IsFolder(), and through it DeleteNode, depends on it.
        sql.LoadClass(QStringLiteral("ファイル属性"), child->FileAttr());
        sql.LoadClass(QStringLiteral("ファイル名"), child->Text());
        sql.LoadClass(QStringLiteral("ファイルサイズ"), child->FileSize());
        sql.LoadClass(QStringLiteral("登録時パス"), child->InitFilePath());
        sql.LoadClass(QStringLiteral("登録時ファイル名"), child->InitFileName());
        sql.LoadClass(QStringLiteral("登録時更新日時"), child->InitUpdateTime());
        sql.LoadClass(QStringLiteral("備考"), child->Biko());
        sql.LoadBoolean(QStringLiteral("削除フラグ"), child->DeleteFlg(), QStringLiteral("2"));
        sql.LoadUpdateInfoEx(child->UpdateInfoEx());
    }
    sql.Fin();

    const TZXFileStore* store = Store();
    // Only the node without an ID is the top level. The bin has no row of its own; listing it runs
    // the same select with parent ID -1.
    if (store != nullptr && store->ShowRecycleBin()->Value() && NodeID()->IsNull()) {
        auto* bin = static_cast<TZXCustomFoulder*>(TreeNodes()->ZXAdd());
        bin->NodeID()->SetNumber(RecycleBinID);
        bin->Text()->SetText(QStringLiteral("ごみ箱"));
        // Marked as a folder, the bin makes DeleteNode walk down from parent ID -1 and remove
        // everything beneath it.
        bin->FileAttr()->SetNumber(AttrFolder);
    }
}

bool TZXFoulder::InsertMetaRow(const QStringList& AColumnOrder)
{
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmInsert);
    sql.AddTable(MetaTable());
    SaveRecipientColumn(sql);
    // The list sets both which columns are saved and their order. A name without a branch here is
    // skipped, so a new column needs a branch as well as an entry in the callers' lists.
    for (const QString& column : AColumnOrder) {
        if (column == u"ファイルID")
            sql.SaveClass(column, NodeID());
        else if (column == u"親ファイルID")
            sql.SaveClass(column, ParentNodeID());
        else if (column == u"ファイル属性")
            sql.SaveClass(column, FileAttr());
        else if (column == u"ファイル名")
            sql.SaveClass(column, Text());
        else if (column == u"削除フラグ")
            sql.SaveBoolean(column, DeleteFlg(), QStringLiteral("1"), QStringLiteral("2"));
        else if (column == u"ファイルサイズ")
            sql.SaveClass(column, FileSize());
        else if (column == u"登録時パス")
            sql.SaveClass(column, InitFilePath());
        else if (column == u"登録時ファイル名")
            sql.SaveClass(column, InitFileName());
        else if (column == u"登録時更新日時")
            sql.SaveClass(column, InitUpdateTime());
        else if (column == u"備考")
            sql.SaveClass(column, Biko());
    }
    sql.SaveUpdateInfoEx(UpdateInfoEx(), this, StoreUserID());
    sql.Run();
    return !sql.Error();
}

void TZXFoulder::InsertNode()
{
    // Number and attribute must be set before InsertMetaRow, which reads them from the members.
    NodeID()->ZXGetAndSetNewNumber();
    FileAttr()->SetNumber(AttrFolder);
    StoreTransaction transaction;
    const bool stored = InsertMetaRow(
        {QStringLiteral("ファイルID"), QStringLiteral("親ファイルID"), QStringLiteral("ファイル属性"),
         QStringLiteral("ファイル名"), QStringLiteral("削除フラグ"), QStringLiteral("ファイルサイズ"),
         QStringLiteral("登録時パス"), QStringLiteral("登録時ファイル名"), QStringLiteral("登録時更新日時"),
         QStringLiteral("備考")});
    transaction.End(!stored);
    SetNodeError(!stored);
}

// Writes every metadata column from the members, so the node must be fully loaded first, even for
// a rename. Setting the parent ID to -1 moves it to the recycle bin; setting the delete flag hides
// it from listings.
void TZXFoulder::UpdateNode()
{
    StoreTransaction transaction;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmUpdate);
    sql.AddTable(MetaTable());
    sql.SaveClass(QStringLiteral("親ファイルID"), ParentNodeID());
    sql.SaveClass(QStringLiteral("ファイル属性"), FileAttr());
    sql.SaveClass(QStringLiteral("ファイル名"), Text());
    sql.SaveClass(QStringLiteral("ファイルサイズ"), FileSize());
    sql.SaveClass(QStringLiteral("登録時パス"), InitFilePath());
    sql.SaveClass(QStringLiteral("登録時ファイル名"), InitFileName());
    sql.SaveClass(QStringLiteral("登録時更新日時"), InitUpdateTime());
    sql.SaveBoolean(QStringLiteral("削除フラグ"), DeleteFlg(), QStringLiteral("1"), QStringLiteral("2"));
    sql.SaveClass(QStringLiteral("備考"), Biko());
    sql.SaveUpdateInfoEx(UpdateInfoEx(), this, StoreUserID());
    // The ID alone is not unique in the per-recipient table; the recipient condition that follows
    // keeps other recipients' rows untouched.
    sql.AddWhereEqual(kFileIDColumn, NodeID());
    AddRecipientCondition(sql);
    sql.Run();
    const bool failed = sql.Error();
    transaction.End(failed);
    SetNodeError(failed);
}

void TZXFoulder::DeleteNode()
{
    // Cleared before the early return, so a node without an ID reports no error from an earlier
    // operation.
    SetNodeError(false);
    if (NodeID()->IsNull())
        return;
    StoreTransaction transaction;
    TZXSQL& sql = ZXS();

    // Collected completely before the first delete: the same builder runs both kinds of statement,
    // and removing a parent row would cut the path to its children.
    std::vector<int> descendants;
    bool failed = false;
    if (IsFolder()) {
        sql.Ini(HostQuery(), rmSelect);
        sql.AddTable(MetaTable());
        sql.AddField(kFileIDColumn);
        AddRecipientCondition(sql);
        // Starts at the children and, unlike the listing, sets no level or delete-flag condition.
        // If folder 3 holds folder 7 and 7 holds file 9, this yields 7 and 9, and 3 itself is
        // appended afterwards.
        sql.AddStartWith(QStringLiteral("親ファイルID = ") + QString::number(NodeID()->Number()));
        sql.AddConnectByPrior(ConnectByPriorText());
        sql.Run();
        failed = sql.Error();
        for (; !failed && !sql.GetEOF(); sql.Next())
            descendants.push_back(sql.LoadInteger(kFileIDColumn));
        sql.Fin();
    }
    descendants.push_back(NodeID()->Number());

    // Metadata first, then content, one ID after the other; the first failure ends
    // the run with the builder's error set, so the transaction rolls back.
    TZXNumber fileID;
    for (int id : descendants) {
        // Also covers a failed select: the list then holds just the node itself, and deleting it
        // would leave its descendants without a parent.
        if (failed)
            break;
        fileID.SetNumber(id);
        // Folders have no content row; a delete that matches no row is not an error in SQL, so
        // both tables can be handled alike.
        for (const QString& table : {MetaTable(), ContentTable()}) {
            sql.Ini(HostQuery(), rmDelete);
            sql.AddTable(table);
            sql.AddWhereEqual(kFileIDColumn, &fileID);
            AddRecipientCondition(sql);
            sql.Run();
            if (sql.Error()) {
                failed = true;
                break;
            }
        }
    }
    transaction.End(failed);
    SetNodeError(failed);
}

// TZXFile

TZXFile::TZXFile(TObject* AOwner) : TZXFoulder(AOwner)
{
    F_Data = MemberInsert(std::make_unique<TZXMemoryStream>());
}

void TZXFile::InsertNode()
{
    NodeID()->ZXGetAndSetNewNumber();
    FileAttr()->SetNumber(AttrFile);
    StoreTransaction transaction;
    bool stored = InsertMetaRow({QStringLiteral("ファイルID"), QStringLiteral("親ファイルID"), QStringLiteral("ファイル名"),
                                 QStringLiteral("削除フラグ"), QStringLiteral("ファイル属性"),
                                 QStringLiteral("ファイルサイズ"), QStringLiteral("登録時パス"),
                                 QStringLiteral("登録時ファイル名"), QStringLiteral("登録時更新日時"),
                                 QStringLiteral("備考")});
    if (stored) {
        TZXSQL& sql = ZXS();
        // This mode posts the row through a table instead of the host query, so its failure can
        // arrive as an exception as well as through Error().
        sql.Ini(nullptr, rmTblInsert);
        sql.AddTable(ContentTable());
        SaveRecipientColumn(sql);
        sql.SaveClass(kFileIDColumn, NodeID());
        sql.SaveClass(QStringLiteral("データ"), F_Data);
        // Caught here rather than left to the transaction's destructor, so that the node error
        // below is still set.
        try {
            sql.Run();
            stored = !sql.Error();
        } catch (const db::EngineError& error) {
            // Posting the row to the table raises the engine's error: shown like every
            // other database error of the store, and the whole insert is undone.
            ZXR().MError(zx::DatabaseErrorText(zx::EngineMessages(error)));
            stored = false;
        }
    }
    transaction.End(!stored);
    SetNodeError(!stored);
    if (stored)
        F_Data->Clear();
}

// TZXFileStore

TZXFileStore::TZXFileStore(TObject* AOwner) : TZXBasic(AOwner)
{
    F_StoreKind = MemberInsert(std::make_unique<TZXText>());
    F_StoreRiyosyaID = MemberInsert(std::make_unique<TZXRiyosyaID>());
    F_ShowRecycleBin = MemberInsert(std::make_unique<TZXBoolean>());
    // Owned by this store, so Store() on the root folder resolves here. Its ID stays null, which
    // makes its child list select the rows without a parent.
    F_RootFoulder = MemberInsert(std::make_unique<TZXFoulder>(this));
}

TZXFileStore::~TZXFileStore() = default;
