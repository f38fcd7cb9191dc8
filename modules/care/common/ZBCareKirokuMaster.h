#pragma once

// The care-record item master of a business unit: the items care is recorded under,
// each a named entry of a classification bound to a general-purpose item that fixes
// how its value is entered and shown, with the calculation items attached to it; and
// the view that groups the items by classification. The operation group and business
// unit come from the open key. Flags are stored as "2" (true) and "1" (false).

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/system/ZXSyubetuEnv.h"

#include <memory>
#include <vector>

class TZXKirokuKomokuValue;
class TZXReadTogether;
class TZXSQL;

// One calculation item attached to a care-record item.
class TZBSanteiKomoku : public TZXBasic {
    ZX_CLASS(TZBSanteiKomoku)
public:
    explicit TZBSanteiKomoku(TObject* AOwner = nullptr);

    // Numbered at save among the item's calculation items when empty.
    TZXAutoNumber* SanteiID() const { return FSanteiID; }
    TZXKikanID* ServiceKikanID() const { return FServiceKikanID; }
    TZXNumber* SanteiKomokuID() const { return FSanteiKomokuID; }
    TZXNumber* KomokuListID() const { return FKomokuListID; }
    TZXText* SanteiUmu() const { return FSanteiUmu; }
    // The service organisation's social-resource code; read, never stored.
    TZXNumber* SigenID() const { return FSigenID; }

private:
    TZXAutoNumber* FSanteiID;
    TZXKikanID* FServiceKikanID;
    TZXNumber* FSanteiKomokuID;
    TZXNumber* FKomokuListID;
    TZXText* FSanteiUmu;
    TZXNumber* FSigenID;
};

// One care-record item. The inherited general fields (KomokuID, KomokuName, BunruiID,
// HanyoKomokuID) mirror the item's own after a load; the general item is the inherited
// HanyoKomoku.
class TZBCKKomoku : public TZXSyubetuHanyoKomoku {
    ZX_CLASS(TZBCKKomoku)
public:
    explicit TZBCKKomoku(TObject* AOwner = nullptr);

    TZXAutoNumber* CKKomokuID() const { return FCKKomokuID; }
    TZXText* CKKomokuName() const { return FCKKomokuName; }
    TZXNumber* CKBunruiID() const { return FCKBunruiID; }
    // 1 recipient, 2 room group, 3 operation group.
    TZXNumber* SubjectID() const { return FSubjectID; }
    TZXBoolean* KaigoKihonSetKbn() const { return FKaigoKihonSetKbn; }
    TZXList* SanteiKomokuList() const { return FSanteiKomokuList; }
    TZBSanteiKomoku* SanteiKomoku(int AIndex) const;
    TZXBoolean* MobileSiyoKbn() const { return FMobileSiyoKbn; }
    TZXNumber* Juni() const { return FJuni; }
    TZXBoolean* NotDispFlg() const { return FNotDispFlg; }
    // Hidden on the schedule screens; set by them, not stored.
    TZXBoolean* V_IsNotDisp() const { return FV_IsNotDisp; }

    // "利用者", "居室グループ", "運用グループ" for subjects 1 to 3, else empty.
    QString GetSubjectName() const;

    // The display text of a record value of this item; AUnitText follows the number
    // of the kinds that carry a unit. The one-line form never breaks the line.
    void GetDispText(const TZXKirokuKomokuValue* AValue, const QString& AUnitText, QString& AText) const;
    void GetDispTextOneLine(const TZXKirokuKomokuValue* AValue, const QString& AUnitText, QString& AText) const;
    QString DispText(const TZXKirokuKomokuValue* AValue, const QString& AUnitText = QString()) const;

    // Refused with "システムで使用中のため削除できません" while care records of the item exist.
    bool DeleteCheck() override;
    // Stores this one item: a new item takes the next ID and rank of its unit; the
    // unit's record-item update time is stamped.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The item's row and its calculation items' rows with the given rank; the master's
    // save uses it.
    bool InsertRows(int ARank);
    // The item's columns from the running select into the members.
    void ReadRow();

private:
    TZXAutoNumber* FCKKomokuID;
    TZXText* FCKKomokuName;
    TZXNumber* FCKBunruiID;
    TZXNumber* FSubjectID;
    TZXBoolean* FKaigoKihonSetKbn;
    TZXList* FSanteiKomokuList;
    TZXBoolean* FMobileSiyoKbn;
    TZXNumber* FJuni;
    TZXBoolean* FNotDispFlg;
    TZXBoolean* FV_IsNotDisp;
    bool FOneLine = false;
};

// The items of the open key's unit (of every unit of the group with CIsAllUnyoProject,
// of every group with CIsAllUnyoGroup), narrowed by the search words, a classification
// or a role when those are set.
class TZBCareKirokuM : public TZXBasic {
    ZX_CLASS(TZBCareKirokuM)
public:
    explicit TZBCareKirokuM(TObject* AOwner = nullptr);

    TZXBoolean* CIsAllUnyoProject() const { return FCIsAllUnyoProject; }
    TZXBoolean* CIsAllUnyoGroup() const { return FCIsAllUnyoGroup; }
    TZXList* CKKomokuList() const { return FCKKomokuList; }
    TZBCKKomoku* CKKomoku(int AIndex) const;
    // When set, a save stamps the unit's record-item update time.
    TZXBoolean* UpdateFlg() const { return FUpdateFlg; }
    TZXBoolean* IsLoaded() const { return FIsLoaded; }
    TZXText* CSearchKeyWord() const { return FCSearchKeyWord; }
    TZXNumber* CCKBunruiID() const { return FCCKBunruiID; }
    TZXNumber* CRoleID() const { return FCRoleID; }
    // Copies of the hidden items, owned by this list.
    TZXList* V_NotDispCKKomokuList() const { return FV_NotDispCKKomokuList; }
    // 1: hidden items after the shown ones within a unit.
    TZXNumber* CSort() const { return FCSort; }

    TZBCKKomoku* GetCKKomoku(int AUnyoProjectID, int ACKKomokuID) const;
    TZBCKKomoku* FindCKKomoku(int AUnyoGroupID, int AUnyoProjectID, int ACKKomokuID) const;
    TZBCKKomoku* GetCKKomokuByID(int ACKKomokuID) const;

    // True when the last load left items out (search words, classification or role).
    bool IsNarrowed() const;
    // The message of a refused save of a narrowed master.
    static QString NarrowedSaveMessage();

    // A copy held only for reading (SetReadOnlyCopy) leaves the items' calculation items
    // out: they are kept with the items on their own screen and serve nothing shown.
    bool LoadFromDB() override;
    // The same load among other reads made in one statement (the items, their list
    // contents and, unless held only for reading, their calculation items): emptied now,
    // read when the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Rewrites every item of the scope from the list. A master loaded narrowed would
    // drop the items it left out: such a save is refused with a message and writes
    // nothing.
    bool SaveToDB() override;
    bool DeleteDB() override;

protected:
    // The items, their list contents and calculation items (the load without its
    // inherited part).
    bool LoadItems();

private:
    // Empties the lists and notes whether the load is narrowed.
    void StartItems();
    // The reads of the load, each put on a statement and read from its rows.
    void BuildItems(TZXSQL& ASql);
    void ReadItems(TZXSQL& ASql);
    static void BuildListContents(TZXSQL& ASql);
    void ReadListContents(TZXSQL& ASql);
    void BuildSanteiKomoku(TZXSQL& ASql) const;
    void ReadSanteiKomoku(TZXSQL& ASql);
    bool LoadListContents();
    bool LoadSanteiKomoku();
    bool StampUpdateTime() const;

    TZXBoolean* FCIsAllUnyoProject;
    TZXBoolean* FCIsAllUnyoGroup;
    TZXList* FCKKomokuList;
    TZXBoolean* FUpdateFlg;
    TZXBoolean* FIsLoaded;
    TZXText* FCSearchKeyWord;
    TZXNumber* FCCKBunruiID;
    TZXNumber* FCRoleID;
    TZXList* FV_NotDispCKKomokuList;
    TZXNumber* FCSort;
    bool FLoadedNarrowed = false;
    // The search words as bound by the items' read, kept until it has run.
    std::vector<std::unique_ptr<TZXText>> FBoundWords;
};

// One classification with copies of its items.
class TZBCKBunrui : public TZXBasic {
    ZX_CLASS(TZBCKBunrui)
public:
    explicit TZBCKBunrui(TObject* AOwner = nullptr);

    TZXNumber* CKBunruiID() const { return FCKBunruiID; }
    TZXText* CKBunruiName() const { return FCKBunruiName; }
    TZXList* CKBunruiKomokuList() const { return FCKBunruiKomokuList; }
    TZBCKKomoku* CKBunruiKomoku(int AIndex) const;

private:
    TZXNumber* FCKBunruiID;
    TZXText* FCKBunruiName;
    TZXList* FCKBunruiKomokuList;
};

// The master's items grouped by classification; items without one go to "(未設定)" (ID −1)
// at the end.
class TZBCKKomokuBunruiView : public TZBCareKirokuM {
    ZX_CLASS(TZBCKKomokuBunruiView)
public:
    explicit TZBCKKomokuBunruiView(TObject* AOwner = nullptr);

    TZXList* CKBunruiList() const { return FCKBunruiList; }
    TZBCKBunrui* CKBunrui(int AIndex) const;
    // Build the classifications from the items already in the list instead of loading.
    TZXBoolean* CIsNotDBLoad() const { return FCIsNotDBLoad; }

    TZBCKBunrui* GetCKBunrui(int ACKBunruiID) const;
    TZBCKKomoku* GetCKKomokuByID(int ACKKomokuID) const;

    bool LoadFromDB() override;

private:
    bool LoadBunruiNames();

    TZXList* FCKBunruiList;
    TZXBoolean* FCIsNotDBLoad;
};
