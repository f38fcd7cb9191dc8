#pragma once

// The file store: folders and files kept in the database as a tree, either one store
// per care recipient ("GROUPWARE.DC利用者ファイル" with the content in
// "GROUPWARE.DC利用者データ") or one shared store ("GROUPWARE.DCファイル" and
// "GROUPWARE.DCファイルデータ"). A caller walks it level by level: a folder lists its
// children, inserts folders and files, updates their metadata (a rename or a move is
// an update) and deletes them with every descendant.
//
// The object at the top of a node's owner chain, a TZXFileStore, decides the store
// and the user recorded in the update columns. Nodes whose parent is -1 lie in the
// recycle bin, a folder that exists only in memory and is listed last at the top
// level when the store asks for it.
//
// Each of InsertNode, UpdateNode and DeleteNode is one transaction of its own on the
// statement builder ZXS: on any failure the user is shown the database error, nothing
// of it stays, and the node's NodeError() is true afterwards. Calling one while the caller holds a transaction on the host
// database raises the database layer's error.

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXTreeNodeA.h"
#include "framework/core/ZXUpdateInfo.h"

class TZXFileStore;
class TZXFoulder;
class TZXSQL;

class TZXCustomFoulder : public TZXTreeNode {
    ZX_CLASS(TZXCustomFoulder)
public:
    static constexpr int AttrFolder = 1;
    static constexpr int AttrFile = 2;
    static constexpr int RecycleBinID = -1;

    explicit TZXCustomFoulder(TObject* AOwner = nullptr);
    ~TZXCustomFoulder() override;

    TZXNumber* FileAttr() const { return F_FileAttr; }
    TZXText* FileSize() const { return F_FileSize; }
    TZXText* InitFilePath() const { return F_InitFilePath; }
    TZXText* InitFileName() const { return F_InitFileName; }
    TZXDateTime* InitUpdateTime() const { return F_InitUpdateTime; }
    TZXText* Biko() const { return F_Biko; }
    TZXBoolean* DeleteFlg() const { return F_DeleteFlg; }
    TZXUpdateInfoEx* UpdateInfoEx() const { return F_UpdateInfoEx; }

    bool IsFolder() const { return !F_FileAttr->IsNull() && F_FileAttr->Number() == AttrFolder; }
    bool IsRecycleBin() const { return !NodeID()->IsNull() && NodeID()->Number() == RecycleBinID; }
    // Whether the last insert, update or delete of this node failed and was undone.
    bool NodeError() const { return FNodeError; }

protected:
    // The store at the top of the owner chain; none when the node hangs free.
    const TZXFileStore* Store() const;
    bool IsRecipientStore() const;
    QString MetaTable() const;
    QString ContentTable() const;
    QString ConnectByPriorText() const;
    // Restricts a statement to the store's recipient in the per-recipient store.
    void AddRecipientCondition(TZXSQL& ASQL) const;
    void SaveRecipientColumn(TZXSQL& ASQL) const;
    // The user the update columns record; -1 when the store names none.
    int StoreUserID() const;
    void SetNodeError(bool Value) { FNodeError = Value; }

private:
    TZXNumber* F_FileAttr;
    TZXText* F_FileSize;
    TZXText* F_InitFilePath;
    TZXText* F_InitFileName;
    TZXDateTime* F_InitUpdateTime;
    TZXText* F_Biko;
    TZXBoolean* F_DeleteFlg;
    TZXUpdateInfoEx* F_UpdateInfoEx;
    bool FNodeError = false;
};

class TZXFoulder : public TZXCustomFoulder {
    ZX_CLASS(TZXFoulder)
public:
    // The child list creates folders: every listed node is a TZXFoulder.
    explicit TZXFoulder(TObject* AOwner = nullptr);

    // The children that are not flagged deleted, in file-name order, without their
    // content; at the top level the recycle bin last when the store shows it. A
    // failed select leaves the list empty (after the database error message).
    void LoadChildNodeList() override;
    // The store's largest file ID plus 1 (per recipient in the per-recipient store);
    // 1 for an empty store, -1 when the maximum cannot be read.
    int GetNewNodeID() override;
    // Numbers a node without ID, marks it a folder and inserts its metadata row.
    void InsertNode() override;
    // Rewrites the metadata row; the content row is never touched.
    void UpdateNode() override;
    // Removes the node's rows and, for a folder, the rows of every descendant at any
    // depth (flagged deleted or not), metadata and content, for good.
    void DeleteNode() override;

protected:
    // Inserts the metadata row with the columns in the given order; false when the
    // statement failed.
    bool InsertMetaRow(const QStringList& AColumnOrder);
};

class TZXFile : public TZXFoulder {
    ZX_CLASS(TZXFile)
public:
    explicit TZXFile(TObject* AOwner = nullptr);

    TZXMemoryStream* Data() const { return F_Data; }

    // Numbers the node, marks it a file and inserts the metadata and the content row;
    // the content is dropped from memory once it is stored (kept when the insert
    // failed, so that nothing is lost).
    void InsertNode() override;

private:
    TZXMemoryStream* F_Data;
};

// The owner of a file store: which tables, which recipient, whether the recycle bin
// is listed and (through its open key's ZXUserID) who is recorded as creator and
// updater. It holds the top-level folder, whose children are the store's top level.
class TZXFileStore : public TZXBasic {
    ZX_CLASS(TZXFileStore)
public:
    static inline const QString RecipientStoreKind = QStringLiteral("2");

    explicit TZXFileStore(TObject* AOwner = nullptr);
    ~TZXFileStore() override;

    // "2": the per-recipient tables; any other text: the shared tables.
    TZXText* StoreKind() const { return F_StoreKind; }
    TZXRiyosyaID* StoreRiyosyaID() const { return F_StoreRiyosyaID; }
    TZXBoolean* ShowRecycleBin() const { return F_ShowRecycleBin; }
    // The top-level folder (no ID).
    TZXFoulder* RootFoulder() const { return F_RootFoulder; }

private:
    TZXText* F_StoreKind;
    TZXRiyosyaID* F_StoreRiyosyaID;
    TZXBoolean* F_ShowRecycleBin;
    TZXFoulder* F_RootFoulder;
};
