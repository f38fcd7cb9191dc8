/*
 * Holds a user's remembered settings as a tree of small value objects: numbers, texts, dates,
 * flags and string lists directly in the configuration, a nested MyTop layout with its panels, and
 * a list of role entries found by group and project. Screens fetch a member through its accessor
 * and change it in place, so the tree is the state shared between a load and the next save. A load
 * fills it from the document or, failing that, from the older row; a save rewrites the document.
 * Since the user comes from the owner, an owning user has to be in place before the database
 * calls.
 */
#pragma once

// The settings of one user that the screens of the modules remember between sessions
// (last choices, check times, the MyTop layout, the display settings per role), kept as
// one XML document per user. Users of older versions have a settings row instead, read
// only while no document exists. The configuration takes the user ID from its owner,
// the user.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

// One MyTop panel.
class TZXControlDeployment : public TZXBasic {
    ZX_CLASS(TZXControlDeployment)
public:
    // The default argument lets a panel stand on its own, and explicit keeps a bare TObject
    // pointer from silently becoming a panel where one is expected.
    explicit TZXControlDeployment(TObject* AOwner = nullptr);

    TZXText* Name() const { return FName; }
    TZXNumber* Size() const { return FSize; }

private:
    TZXText* FName;
    TZXNumber* FSize;
};

// The MyTop panel layout.
class TZXMyTopDeployment : public TZXBasic {
    ZX_CLASS(TZXMyTopDeployment)
public:
    explicit TZXMyTopDeployment(TObject* AOwner = nullptr);

    // TZXControlDeployment entries.
    TZXList* ControlDeploymentList() const { return FControlDeploymentList; }

    // Applies a layout document whose root is this class, its open key skipped.
    void LoadLayoutXML(const QString& AXMLText);

    // The XML filter of the layout's own documents: the open key is neither written nor
    // read (old layouts carry one of their own, which is not this object's).
    static void SkipOpenKey(TZXData* AOwner, TObject* AParentObject, TObject* AObject, const QString& APropNameDefault,
                            QString& APropName, bool& ACancel);

private:
    // The one data member declared for a layout, so what a layout document brings is this list of
    // panels.
    TZXList* FControlDeploymentList;
};

// The display settings of one role in one operation project.
class TZXUserConfigRoleCK : public TZXBasic {
    ZX_CLASS(TZXUserConfigRoleCK)
public:
    explicit TZXUserConfigRoleCK(TObject* AOwner = nullptr);

    // Group and project together pick an entry, as the arguments of FindRoleCK show. A project ID
    // is used with its group throughout; on its own it does not name a project.
    TZXNumber* UnyoGroupID() const { return FUnyoGroupID; }
    TZXNumber* UnyoProjectID() const { return FUnyoProjectID; }
    // Not part of the look-up: FindRoleCK takes no role. If two entries share group and project
    // and differ only here, its arguments cannot tell them apart.
    TZXNumber* RoleID() const { return FRoleID; }
    // Kept as a string list, not as number members, so an ID from here is text and has to be
    // converted before it is compared with a TZXNumber.
    TStringList* DispCKKomokuIDS() const { return FDispCKKomokuIDS; }
    TZXText* DispCKRangeKbn() const { return FDispCKRangeKbn; }
    TStringList* GraphKomokuIDS() const { return FGraphKomokuIDS; }

private:
    TZXNumber* FUnyoGroupID;
    TZXNumber* FUnyoProjectID;
    TZXNumber* FRoleID;
    TStringList* FDispCKKomokuIDS;
    TZXText* FDispCKRangeKbn;
    TStringList* FGraphKomokuIDS;
};

// The root of the settings. It has no user argument or user field of its own; UserID() asks the
// owner, so a configuration without an owning user can hold values but names no record to load,
// save or delete.
class TZXUserConfig : public TZXBasic {
    ZX_CLASS(TZXUserConfig)
public:
    explicit TZXUserConfig(TObject* AOwner = nullptr);

    // The accessors return the member object itself, even from a const configuration. A caller
    // therefore changes the setting directly through the pointer, and the change stays in memory
    // until SaveToDB writes it. The pointer must not be used after the configuration is gone.
    TZXNumber* LastMenuCategoryID() const { return FLastMenuCategoryID; }
    TZXMyTopDeployment* MyTopDeployment() const { return FMyTopDeployment; }
    TZXNumber* LastUnyoGroupID() const { return FLastUnyoGroupID; }
    TZXNumber* LastUnyoProjectID() const { return FLastUnyoProjectID; }
    TZXNumber* LastRoomGroupID() const { return FLastRoomGroupID; }
    TZXNumber* LastRoleID() const { return FLastRoleID; }
    TStringList* LastGraphKomokuIDS() const { return FLastGraphKomokuIDS; }
    TZXNumber* LastGraphDispRange() const { return FLastGraphDispRange; }
    TZXDate* FixedDate() const { return FFixedDate; }
    TZXNumber* FusenDispKbn() const { return FFusenDispKbn; }
    TZXDateTime* CheckDateTimeBBS() const { return FCheckDateTimeBBS; }
    TZXDateTime* CheckDateTimeWorkFlow() const { return FCheckDateTimeWorkFlow; }
    // The four check times from here on are TZXDateTime2, while the two before them are
    // TZXDateTime. Code that handles them together has to allow for both types.
    TZXDateTime2* CheckDateTimeSUPPORT() const { return FCheckDateTimeSUPPORT; }
    TZXDateTime2* CheckDateTimeUPDATE() const { return FCheckDateTimeUPDATE; }
    TZXDateTime2* CheckDateTimePR() const { return FCheckDateTimePR; }
    TZXDateTime2* CheckDateTimeCOMMUNITY() const { return FCheckDateTimeCOMMUNITY; }
    TZXNumber* SyokuinSyozokuUnyoGroupID() const { return FSyokuinSyozokuUnyoGroupID; }
    TZXNumber* SyokuinSyozokuID() const { return FSyokuinSyozokuID; }
    TZXNumber* ZKAssesmenSystem() const { return FZKAssesmenSystem; }
    TZXNumber* ZKScheduleNewAndOld() const { return FZKScheduleNewAndOld; }
    // TZXUserConfigRoleCK entries. FindRoleCK is const but returns a changeable entry, so a screen
    // can edit a role's settings in the list without replacing the entry.
    TZXList* RoleCKList() const { return FRoleCKList; }
    TZXNumber* BBSDispType() const { return FBBSDispType; }
    TZXNumber* HelperNissiSakuseiKbn() const { return FHelperNissiSakuseiKbn; }
    // Ten separate numbers, one per prefix, followed by LastServiceKikanID as an eleventh. Setting
    // one leaves the others as they are, so a screen has to use the same accessor for reading and
    // writing.
    TZXNumber* ZKServiceKikanID() const { return FZKServiceKikanID; }
    TZXNumber* ZSServiceKikanID() const { return FZSServiceKikanID; }
    TZXNumber* ZIServiceKikanID() const { return FZIServiceKikanID; }
    TZXNumber* ZMServiceKikanID() const { return FZMServiceKikanID; }
    TZXNumber* ZHServiceKikanID() const { return FZHServiceKikanID; }
    TZXNumber* ZPServiceKikanID() const { return FZPServiceKikanID; }
    TZXNumber* ZLServiceKikanID() const { return FZLServiceKikanID; }
    TZXNumber* ZFServiceKikanID() const { return FZFServiceKikanID; }
    TZXNumber* ZJServiceKikanID() const { return FZJServiceKikanID; }
    TZXNumber* ZAServiceKikanID() const { return FZAServiceKikanID; }
    TZXNumber* LastServiceKikanID() const { return FLastServiceKikanID; }
    // Kept apart from LastUnyoGroupID and LastUnyoProjectID, so a choice remembered here does not
    // replace the general last choice. Group and project should be set together, since a project
    // is looked up by both.
    TZXNumber* LastUnyoGroupID_ForRiyosyaSelDlg() const { return FLastUnyoGroupID_ForRiyosyaSelDlg; }
    TZXNumber* LastUnyoProjectID_ForRiyosyaSelDlg() const { return FLastUnyoProjectID_ForRiyosyaSelDlg; }
    TZXNumber* BBSLayoutType() const { return FBBSLayoutType; }
    TZXDateTime* LogoutTime() const { return FLogoutTime; }
    TStringList* KanriSyokuinList() const { return FKanriSyokuinList; }
    // Position and size are four independent numbers. A TZXNumber can be null, which differs from
    // 0: a left position of 0 is a real place, so test IsNull() before using Number().
    TZXNumber* LastRiyosyaQuickViewLeftPos() const { return FLastRiyosyaQuickViewLeftPos; }
    TZXNumber* LastRiyosyaQuickViewTopPos() const { return FLastRiyosyaQuickViewTopPos; }
    // A text, unlike the group and project IDs, which are numbers; it must not be read as a
    // TZXNumber.
    TZXText* LastRiyosyaQuickViewSelRiyosyaID() const { return FLastRiyosyaQuickViewSelRiyosyaID; }
    TZXNumber* LastRiyosyaQuickViewWidth() const { return FLastRiyosyaQuickViewWidth; }
    TZXNumber* LastRiyosyaQuickViewHeight() const { return FLastRiyosyaQuickViewHeight; }
    TZXBoolean* LastRiyosyaQuickViewRiyosyaListSW() const { return FLastRiyosyaQuickViewRiyosyaListSW; }
    TZXBoolean* LastRiyosyaQuickViewNotStayOnTop() const { return FLastRiyosyaQuickViewNotStayOnTop; }
    TZXNumber* LastRiyosyaQuickViewDispPattern() const { return FLastRiyosyaQuickViewDispPattern; }
    TZXNumber* RiyosyaSeikyuDispKbn() const { return FRiyosyaSeikyuDispKbn; }
    TZXNumber* LastUnyoGroupID_ForRiyoryoJisseki() const { return FLastUnyoGroupID_ForRiyoryoJisseki; }
    TZXNumber* LastUnyoProjectID_ForRiyoryoJisseki() const { return FLastUnyoProjectID_ForRiyoryoJisseki; }
    TZXNumber* LastJigyosyoID_ForRiyoryoJisseki() const { return FLastJigyosyoID_ForRiyoryoJisseki; }
    TZXNumber* LastServiceMasterOrder() const { return FLastServiceMasterOrder; }
    TZXNumber* LastGyomuKoseiSelNode() const { return FLastGyomuKoseiSelNode; }
    TZXNumber* LastRiyosyaSelOrder() const { return FLastRiyosyaSelOrder; }
    TZXNumber* LastFloor_ForRiyosyaSelDlg() const { return FLastFloor_ForRiyosyaSelDlg; }
    TZXNumber* LastRoomGroupID_ForRiyosyaSelDlg() const { return FLastRoomGroupID_ForRiyosyaSelDlg; }
    // The group and project that go with the remembered room choice. They are stored separately
    // from LastUnyoGroupID_ForRiyosyaSelDlg and its project, so the two pairs may differ.
    TZXNumber* LastRoomUnyoGroupID_ForRiyosyaSelDlg() const { return FLastRoomUnyoGroupID_ForRiyosyaSelDlg; }
    TZXNumber* LastRoomUnyoProjectID_ForRiyosyaSelDlg() const { return FLastRoomUnyoProjectID_ForRiyosyaSelDlg; }
    TZXNumber* LastKeikaKirokuUnyoGroupID() const { return FLastKeikaKirokuUnyoGroupID; }
    TZXNumber* LastKeikaKirokuUnyoProjectID() const { return FLastKeikaKirokuUnyoProjectID; }
    TZXText* LastKeikaKirokuProgramUID() const { return FLastKeikaKirokuProgramUID; }
    // The stored document; not published.
    TZXXMLText* XMLData() const { return FXMLData; }

    // The entry of the group and project, or none.
    TZXUserConfigRoleCK* FindRoleCK(int AUnyoGroupID, int AUnyoProjectID) const;

    // The document of the owner's user; without one, the older settings row.
    bool LoadFromDB() override;
    // Rewrites the owner's document with the last logout time.
    bool SaveToDB() override;
    // Takes no user argument, like the load and the save, so it too depends on the owner to say
    // whose settings are meant.
    bool DeleteDB() override;

private:
    // The owner's user ID; null without an owning user.
    const TZXNumber* UserID() const;
    // The fallback step of LoadFromDB for a user without a document. Once a save has written one,
    // later loads no longer come here, so a change to the old row then has no effect on the user.
    bool LoadOlderSettings();

    // Plain pointers behind the accessors above. The class declares no destructor, so it does not
    // free them itself. A new setting needs its field here as well as an accessor, because
    // registration publishes members through their accessors.
    TZXNumber* FLastMenuCategoryID;
    TZXMyTopDeployment* FMyTopDeployment;
    TZXNumber* FLastUnyoGroupID;
    TZXNumber* FLastUnyoProjectID;
    TZXNumber* FLastRoomGroupID;
    TZXNumber* FLastRoleID;
    TStringList* FLastGraphKomokuIDS;
    TZXNumber* FLastGraphDispRange;
    TZXDate* FFixedDate;
    TZXNumber* FFusenDispKbn;
    TZXDateTime* FCheckDateTimeBBS;
    TZXDateTime* FCheckDateTimeWorkFlow;
    TZXDateTime2* FCheckDateTimeSUPPORT;
    TZXDateTime2* FCheckDateTimeUPDATE;
    TZXDateTime2* FCheckDateTimePR;
    TZXDateTime2* FCheckDateTimeCOMMUNITY;
    TZXNumber* FSyokuinSyozokuUnyoGroupID;
    TZXNumber* FSyokuinSyozokuID;
    TZXNumber* FZKAssesmenSystem;
    TZXNumber* FZKScheduleNewAndOld;
    TZXList* FRoleCKList;
    TZXNumber* FBBSDispType;
    TZXNumber* FHelperNissiSakuseiKbn;
    TZXNumber* FZKServiceKikanID;
    TZXNumber* FZSServiceKikanID;
    TZXNumber* FZIServiceKikanID;
    TZXNumber* FZMServiceKikanID;
    TZXNumber* FZHServiceKikanID;
    TZXNumber* FZPServiceKikanID;
    TZXNumber* FZLServiceKikanID;
    TZXNumber* FZFServiceKikanID;
    TZXNumber* FZJServiceKikanID;
    TZXNumber* FZAServiceKikanID;
    TZXNumber* FLastServiceKikanID;
    TZXNumber* FLastUnyoGroupID_ForRiyosyaSelDlg;
    TZXNumber* FLastUnyoProjectID_ForRiyosyaSelDlg;
    TZXNumber* FBBSLayoutType;
    TZXDateTime* FLogoutTime;
    TStringList* FKanriSyokuinList;
    TZXNumber* FLastRiyosyaQuickViewLeftPos;
    TZXNumber* FLastRiyosyaQuickViewTopPos;
    TZXText* FLastRiyosyaQuickViewSelRiyosyaID;
    TZXNumber* FLastRiyosyaQuickViewWidth;
    TZXNumber* FLastRiyosyaQuickViewHeight;
    TZXBoolean* FLastRiyosyaQuickViewRiyosyaListSW;
    TZXBoolean* FLastRiyosyaQuickViewNotStayOnTop;
    TZXNumber* FLastRiyosyaQuickViewDispPattern;
    TZXNumber* FRiyosyaSeikyuDispKbn;
    TZXNumber* FLastUnyoGroupID_ForRiyoryoJisseki;
    TZXNumber* FLastUnyoProjectID_ForRiyoryoJisseki;
    TZXNumber* FLastJigyosyoID_ForRiyoryoJisseki;
    TZXNumber* FLastServiceMasterOrder;
    TZXNumber* FLastGyomuKoseiSelNode;
    TZXNumber* FLastRiyosyaSelOrder;
    TZXNumber* FLastFloor_ForRiyosyaSelDlg;
    TZXNumber* FLastRoomGroupID_ForRiyosyaSelDlg;
    TZXNumber* FLastRoomUnyoGroupID_ForRiyosyaSelDlg;
    TZXNumber* FLastRoomUnyoProjectID_ForRiyosyaSelDlg;
    TZXNumber* FLastKeikaKirokuUnyoGroupID;
    TZXNumber* FLastKeikaKirokuUnyoProjectID;
    TZXText* FLastKeikaKirokuProgramUID;
    // The document text as a whole, beside the members it describes. Publishing is what gives a
    // member a name in the XML, so publishing this one would put the document inside itself.
    TZXXMLText* FXMLData;
};
