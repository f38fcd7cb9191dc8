/*
 * Keeps the settings that the screens remember for one user and stores them as a single XML
 * document per user in the database. The published members are the document's content, so loading
 * and saving turn the whole object to and from text instead of mapping a column to each setting.
 * The user ID is not held here but taken from the owning TZXUser, which every statement depends
 * on. A load that finds no document falls back to an older table with one column per setting; a
 * save writes only the document, so the older row is no longer consulted once a document exists.
 */
#include "framework/system/ZXUserConfig.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Query.h"

using zx::publish;

// The strings are the names under which values appear in the stored documents. Renaming one makes
// documents already in the database lose that setting on the next load. A new setting needs both
// an entry here and a MemberInsert in its class's constructor; without the entry it stays in
// memory and never reaches the document.
ZX_REGISTER_CLASS(TZXControlDeployment, TZXBasic, publish(QStringLiteral("_Name"), &TZXControlDeployment::Name),
                  publish(QStringLiteral("_Size"), &TZXControlDeployment::Size))
ZX_REGISTER_CLASS(TZXMyTopDeployment, TZXBasic,
                  publish(QStringLiteral("_ControlDeploymentList"), &TZXMyTopDeployment::ControlDeploymentList))
ZX_REGISTER_CLASS(TZXUserConfigRoleCK, TZXBasic, publish(QStringLiteral("_UnyoGroupID"), &TZXUserConfigRoleCK::UnyoGroupID),
                  publish(QStringLiteral("_UnyoProjectID"), &TZXUserConfigRoleCK::UnyoProjectID),
                  publish(QStringLiteral("_RoleID"), &TZXUserConfigRoleCK::RoleID),
                  publish(QStringLiteral("_DispCKKomokuIDS"), &TZXUserConfigRoleCK::DispCKKomokuIDS),
                  publish(QStringLiteral("_DispCKRangeKbn"), &TZXUserConfigRoleCK::DispCKRangeKbn),
                  publish(QStringLiteral("_GraphKomokuIDS"), &TZXUserConfigRoleCK::GraphKomokuIDS))
ZX_REGISTER_CLASS(TZXUserConfig, TZXBasic, publish(QStringLiteral("_LastMenuCategoryID"), &TZXUserConfig::LastMenuCategoryID),
                  publish(QStringLiteral("_MyTopDeployment"), &TZXUserConfig::MyTopDeployment),
                  publish(QStringLiteral("_LastUnyoGroupID"), &TZXUserConfig::LastUnyoGroupID),
                  publish(QStringLiteral("_LastUnyoProjectID"), &TZXUserConfig::LastUnyoProjectID),
                  publish(QStringLiteral("_LastRoomGroupID"), &TZXUserConfig::LastRoomGroupID),
                  publish(QStringLiteral("_LastRoleID"), &TZXUserConfig::LastRoleID),
                  publish(QStringLiteral("_LastGraphKomokuIDS"), &TZXUserConfig::LastGraphKomokuIDS),
                  publish(QStringLiteral("_LastGraphDispRange"), &TZXUserConfig::LastGraphDispRange),
                  publish(QStringLiteral("_FixedDate"), &TZXUserConfig::FixedDate),
                  publish(QStringLiteral("_FusenDispKbn"), &TZXUserConfig::FusenDispKbn),
                  publish(QStringLiteral("_CheckDateTimeBBS"), &TZXUserConfig::CheckDateTimeBBS),
                  publish(QStringLiteral("_CheckDateTimeWorkFlow"), &TZXUserConfig::CheckDateTimeWorkFlow),
                  publish(QStringLiteral("_CheckDateTimeSUPPORT"), &TZXUserConfig::CheckDateTimeSUPPORT),
                  publish(QStringLiteral("_CheckDateTimeUPDATE"), &TZXUserConfig::CheckDateTimeUPDATE),
                  publish(QStringLiteral("_CheckDateTimePR"), &TZXUserConfig::CheckDateTimePR),
                  publish(QStringLiteral("_CheckDateTimeCOMMUNITY"), &TZXUserConfig::CheckDateTimeCOMMUNITY),
                  publish(QStringLiteral("_SyokuinSyozokuUnyoGroupID"), &TZXUserConfig::SyokuinSyozokuUnyoGroupID),
                  publish(QStringLiteral("_SyokuinSyozokuID"), &TZXUserConfig::SyokuinSyozokuID),
                  publish(QStringLiteral("_ZKAssesmenSystem"), &TZXUserConfig::ZKAssesmenSystem),
                  publish(QStringLiteral("_ZKScheduleNewAndOld"), &TZXUserConfig::ZKScheduleNewAndOld),
                  publish(QStringLiteral("_RoleCKList"), &TZXUserConfig::RoleCKList),
                  publish(QStringLiteral("_BBSDispType"), &TZXUserConfig::BBSDispType),
                  publish(QStringLiteral("_HelperNissiSakuseiKbn"), &TZXUserConfig::HelperNissiSakuseiKbn),
                  publish(QStringLiteral("_ZKServiceKikanID"), &TZXUserConfig::ZKServiceKikanID),
                  publish(QStringLiteral("_ZSServiceKikanID"), &TZXUserConfig::ZSServiceKikanID),
                  publish(QStringLiteral("_ZIServiceKikanID"), &TZXUserConfig::ZIServiceKikanID),
                  publish(QStringLiteral("_ZMServiceKikanID"), &TZXUserConfig::ZMServiceKikanID),
                  publish(QStringLiteral("_ZHServiceKikanID"), &TZXUserConfig::ZHServiceKikanID),
                  publish(QStringLiteral("_ZPServiceKikanID"), &TZXUserConfig::ZPServiceKikanID),
                  publish(QStringLiteral("_ZLServiceKikanID"), &TZXUserConfig::ZLServiceKikanID),
                  publish(QStringLiteral("_ZFServiceKikanID"), &TZXUserConfig::ZFServiceKikanID),
                  publish(QStringLiteral("_ZJServiceKikanID"), &TZXUserConfig::ZJServiceKikanID),
                  publish(QStringLiteral("_ZAServiceKikanID"), &TZXUserConfig::ZAServiceKikanID),
                  publish(QStringLiteral("_LastServiceKikanID"), &TZXUserConfig::LastServiceKikanID),
                  publish(QStringLiteral("_LastUnyoGroupID_ForRiyosyaSelDlg"), &TZXUserConfig::LastUnyoGroupID_ForRiyosyaSelDlg),
                  publish(QStringLiteral("_LastUnyoProjectID_ForRiyosyaSelDlg"), &TZXUserConfig::LastUnyoProjectID_ForRiyosyaSelDlg),
                  publish(QStringLiteral("_BBSLayoutType"), &TZXUserConfig::BBSLayoutType),
                  publish(QStringLiteral("_LogoutTime"), &TZXUserConfig::LogoutTime),
                  publish(QStringLiteral("_KanriSyokuinList"), &TZXUserConfig::KanriSyokuinList),
                  publish(QStringLiteral("_LastRiyosyaQuickViewLeftPos"), &TZXUserConfig::LastRiyosyaQuickViewLeftPos),
                  publish(QStringLiteral("_LastRiyosyaQuickViewTopPos"), &TZXUserConfig::LastRiyosyaQuickViewTopPos),
                  publish(QStringLiteral("_LastRiyosyaQuickViewSelRiyosyaID"), &TZXUserConfig::LastRiyosyaQuickViewSelRiyosyaID),
                  publish(QStringLiteral("_LastRiyosyaQuickViewWidth"), &TZXUserConfig::LastRiyosyaQuickViewWidth),
                  publish(QStringLiteral("_LastRiyosyaQuickViewHeight"), &TZXUserConfig::LastRiyosyaQuickViewHeight),
                  publish(QStringLiteral("_LastRiyosyaQuickViewRiyosyaListSW"), &TZXUserConfig::LastRiyosyaQuickViewRiyosyaListSW),
                  publish(QStringLiteral("_LastRiyosyaQuickViewNotStayOnTop"), &TZXUserConfig::LastRiyosyaQuickViewNotStayOnTop),
                  publish(QStringLiteral("_LastRiyosyaQuickViewDispPattern"), &TZXUserConfig::LastRiyosyaQuickViewDispPattern),
                  publish(QStringLiteral("_RiyosyaSeikyuDispKbn"), &TZXUserConfig::RiyosyaSeikyuDispKbn),
                  publish(QStringLiteral("_LastUnyoGroupID_ForRiyoryoJisseki"), &TZXUserConfig::LastUnyoGroupID_ForRiyoryoJisseki),
                  publish(QStringLiteral("_LastUnyoProjectID_ForRiyoryoJisseki"), &TZXUserConfig::LastUnyoProjectID_ForRiyoryoJisseki),
                  publish(QStringLiteral("_LastJigyosyoID_ForRiyoryoJisseki"), &TZXUserConfig::LastJigyosyoID_ForRiyoryoJisseki),
                  publish(QStringLiteral("_LastServiceMasterOrder"), &TZXUserConfig::LastServiceMasterOrder),
                  publish(QStringLiteral("_LastGyomuKoseiSelNode"), &TZXUserConfig::LastGyomuKoseiSelNode),
                  publish(QStringLiteral("_LastRiyosyaSelOrder"), &TZXUserConfig::LastRiyosyaSelOrder),
                  publish(QStringLiteral("_LastFloor_ForRiyosyaSelDlg"), &TZXUserConfig::LastFloor_ForRiyosyaSelDlg),
                  publish(QStringLiteral("_LastRoomGroupID_ForRiyosyaSelDlg"), &TZXUserConfig::LastRoomGroupID_ForRiyosyaSelDlg),
                  publish(QStringLiteral("_LastRoomUnyoGroupID_ForRiyosyaSelDlg"), &TZXUserConfig::LastRoomUnyoGroupID_ForRiyosyaSelDlg),
                  publish(QStringLiteral("_LastRoomUnyoProjectID_ForRiyosyaSelDlg"), &TZXUserConfig::LastRoomUnyoProjectID_ForRiyosyaSelDlg),
                  publish(QStringLiteral("_LastKeikaKirokuUnyoGroupID"), &TZXUserConfig::LastKeikaKirokuUnyoGroupID),
                  publish(QStringLiteral("_LastKeikaKirokuUnyoProjectID"), &TZXUserConfig::LastKeikaKirokuUnyoProjectID),
                  publish(QStringLiteral("_LastKeikaKirokuProgramUID"), &TZXUserConfig::LastKeikaKirokuProgramUID))

namespace {

// One row per user with the XML document. Load, save and delete share this table name and must
// keep doing so; the older settings table is named only in LoadOlderSettings.
const QString kDocumentTable = QStringLiteral("GROUPWARE.SUユーザー設定XML");
const QString kUserColumn = QStringLiteral("ユーザーID");

} // namespace

// One entry of the start page layout, a name with a number for its size. Entries are created by
// the list in TZXMyTopDeployment and travel inside that object's XML.
TZXControlDeployment::TZXControlDeployment(TObject* AOwner) : TZXBasic(AOwner)
{
    FName = MemberInsert(std::make_unique<TZXText>());
    FSize = MemberInsert(std::make_unique<TZXNumber>());
}

TZXMyTopDeployment::TZXMyTopDeployment(TObject* AOwner) : TZXBasic(AOwner)
{
    // The class handed over tells the list what to create when it adds an entry, so each element
    // read from a layout becomes a TZXControlDeployment.
    FControlDeploymentList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXControlDeployment>()));
    // Set in the constructor so that the filter is in place before any layout is read into the
    // object.
    SetOnXMLFilterSet(&TZXMyTopDeployment::SkipOpenKey);
}

// Called for the properties met while a layout is read. A layout may carry an OpenKey property
// that this class does not publish; cancelling it lets the rest of the text load. Only the name
// and the cancel flag are used, and the flag is never set back to false, so a cancellation made
// earlier stands.
void TZXMyTopDeployment::SkipOpenKey(TZXData*, TObject*, TObject*, const QString&, QString& APropName, bool& ACancel)
{
    // Compared in upper case, so "OpenKey", "openkey" and "OPENKEY" are all skipped.
    if (APropName.toUpper() == QStringLiteral("OPENKEY"))
        ACancel = true;
}

// Entry point for a layout kept as text of its own, as in the older settings table. In the current
// document the layout is a nested part, published as _MyTopDeployment, and needs no separate call.
void TZXMyTopDeployment::LoadLayoutXML(const QString& AXMLText)
{
    LoadFromXMLText(AXMLText);
}

// Display settings for one operation group and project. The role is stored with them but takes no
// part in the search by FindRoleCK.
TZXUserConfigRoleCK::TZXUserConfigRoleCK(TObject* AOwner) : TZXBasic(AOwner)
{
    FUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FRoleID = MemberInsert(std::make_unique<TZXNumber>());
    FDispCKKomokuIDS = MemberInsert(std::make_unique<TStringList>());
    FDispCKRangeKbn = MemberInsert(std::make_unique<TZXText>());
    FGraphKomokuIDS = MemberInsert(std::make_unique<TStringList>());
}

// Creates every setting and hands its ownership to the object through MemberInsert; the fields are
// plain pointers for access and must not be deleted. The accessors rely on all of them existing,
// so none is created later on demand.
TZXUserConfig::TZXUserConfig(TObject* AOwner) : TZXBasic(AOwner)
{
    FLastMenuCategoryID = MemberInsert(std::make_unique<TZXNumber>());
    // A nested object rather than a single value: its own published list is written into the
    // user's document along with the plain settings.
    FMyTopDeployment = MemberInsert(std::make_unique<TZXMyTopDeployment>(this));
    FLastUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FLastUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FLastRoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FLastRoleID = MemberInsert(std::make_unique<TZXNumber>());
    FLastGraphKomokuIDS = MemberInsert(std::make_unique<TStringList>());
    FLastGraphDispRange = MemberInsert(std::make_unique<TZXNumber>());
    FFixedDate = MemberInsert(std::make_unique<TZXDate>());
    FFusenDispKbn = MemberInsert(std::make_unique<TZXNumber>());
    FCheckDateTimeBBS = MemberInsert(std::make_unique<TZXDateTime>());
    FCheckDateTimeWorkFlow = MemberInsert(std::make_unique<TZXDateTime>());
    FCheckDateTimeSUPPORT = MemberInsert(std::make_unique<TZXDateTime2>());
    FCheckDateTimeUPDATE = MemberInsert(std::make_unique<TZXDateTime2>());
    FCheckDateTimePR = MemberInsert(std::make_unique<TZXDateTime2>());
    FCheckDateTimeCOMMUNITY = MemberInsert(std::make_unique<TZXDateTime2>());
    FSyokuinSyozokuUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FSyokuinSyozokuID = MemberInsert(std::make_unique<TZXNumber>());
    FZKAssesmenSystem = MemberInsert(std::make_unique<TZXNumber>());
    FZKScheduleNewAndOld = MemberInsert(std::make_unique<TZXNumber>());
    // Holds TZXUserConfigRoleCK entries only, which is what makes the static_casts in FindRoleCK
    // and LoadOlderSettings valid.
    FRoleCKList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXUserConfigRoleCK>()));
    FBBSDispType = MemberInsert(std::make_unique<TZXNumber>());
    FHelperNissiSakuseiKbn = MemberInsert(std::make_unique<TZXNumber>());
    FZKServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZSServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZIServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZMServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZHServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZPServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZLServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZFServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZJServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FZAServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FLastServiceKikanID = MemberInsert(std::make_unique<TZXNumber>());
    FLastUnyoGroupID_ForRiyosyaSelDlg = MemberInsert(std::make_unique<TZXNumber>());
    FLastUnyoProjectID_ForRiyosyaSelDlg = MemberInsert(std::make_unique<TZXNumber>());
    FBBSLayoutType = MemberInsert(std::make_unique<TZXNumber>());
    FLogoutTime = MemberInsert(std::make_unique<TZXDateTime>());
    FKanriSyokuinList = MemberInsert(std::make_unique<TStringList>());
    FLastRiyosyaQuickViewLeftPos = MemberInsert(std::make_unique<TZXNumber>());
    FLastRiyosyaQuickViewTopPos = MemberInsert(std::make_unique<TZXNumber>());
    FLastRiyosyaQuickViewSelRiyosyaID = MemberInsert(std::make_unique<TZXText>());
    FLastRiyosyaQuickViewWidth = MemberInsert(std::make_unique<TZXNumber>());
    FLastRiyosyaQuickViewHeight = MemberInsert(std::make_unique<TZXNumber>());
    FLastRiyosyaQuickViewRiyosyaListSW = MemberInsert(std::make_unique<TZXBoolean>());
    FLastRiyosyaQuickViewNotStayOnTop = MemberInsert(std::make_unique<TZXBoolean>());
    FLastRiyosyaQuickViewDispPattern = MemberInsert(std::make_unique<TZXNumber>());
    FRiyosyaSeikyuDispKbn = MemberInsert(std::make_unique<TZXNumber>());
    FLastUnyoGroupID_ForRiyoryoJisseki = MemberInsert(std::make_unique<TZXNumber>());
    FLastUnyoProjectID_ForRiyoryoJisseki = MemberInsert(std::make_unique<TZXNumber>());
    FLastJigyosyoID_ForRiyoryoJisseki = MemberInsert(std::make_unique<TZXNumber>());
    FLastServiceMasterOrder = MemberInsert(std::make_unique<TZXNumber>());
    FLastGyomuKoseiSelNode = MemberInsert(std::make_unique<TZXNumber>());
    FLastRiyosyaSelOrder = MemberInsert(std::make_unique<TZXNumber>());
    FLastFloor_ForRiyosyaSelDlg = MemberInsert(std::make_unique<TZXNumber>());
    FLastRoomGroupID_ForRiyosyaSelDlg = MemberInsert(std::make_unique<TZXNumber>());
    FLastRoomUnyoGroupID_ForRiyosyaSelDlg = MemberInsert(std::make_unique<TZXNumber>());
    FLastRoomUnyoProjectID_ForRiyosyaSelDlg = MemberInsert(std::make_unique<TZXNumber>());
    FLastKeikaKirokuUnyoGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FLastKeikaKirokuUnyoProjectID = MemberInsert(std::make_unique<TZXNumber>());
    FLastKeikaKirokuProgramUID = MemberInsert(std::make_unique<TZXText>());
    // The raw document as read from or written to the database. It is deliberately absent from the
    // published members: otherwise each save would embed the previous document in the new one, and
    // the text would grow every time.
    FXMLData = MemberInsert(std::make_unique<TZXXMLText>());
}

// Returns the first entry for the group and project, whatever its role, or null when there is
// none. The entry still belongs to the list, so callers must not delete it or keep it beyond a
// reload.
TZXUserConfigRoleCK* TZXUserConfig::FindRoleCK(int AUnyoGroupID, int AUnyoProjectID) const
{
    for (int index = 0; index < FRoleCKList->Count(); ++index) {
        auto* entry = static_cast<TZXUserConfigRoleCK*>(FRoleCKList->Items(index));
        // Null is tested before the number, so an entry without a group or project is never found,
        // not even when the caller asks for 0.
        if (!entry->UnyoGroupID()->IsNull() && entry->UnyoGroupID()->Number() == AUnyoGroupID
            && !entry->UnyoProjectID()->IsNull() && entry->UnyoProjectID()->Number() == AUnyoProjectID)
            return entry;
    }
    return nullptr;
}

// The settings carry no user ID of their own; it is read from the owner at each call and so
// follows a change of the user's ID. The result is null when the object has no owner or its owner
// is not a TZXUser.
const TZXNumber* TZXUserConfig::UserID() const
{
    const auto* user = dynamic_cast<const TZXUser*>(Owner());
    return user != nullptr ? user->UserID() : nullptr;
}

// Loads the user's document, or the older settings when there is none. False means a statement
// failed or the document could not be read; a user without any stored settings still loads
// successfully.
bool TZXUserConfig::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXNumber* userID = UserID();
    // Settings created outside a user have no key to look up. That counts as success, and no
    // statement is run.
    if (userID == nullptr)
        return true;
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kDocumentTable);
    sql.AddKey(kUserColumn, userID);
    sql.Run();
    if (sql.Error())
        return false;
    // A missing row is not an error: with no text in FXMLData, the older table is tried below.
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("XMLデータ"), FXMLData);
    // The select is finished before the text is used, because LoadOlderSettings starts a statement
    // of its own. FXMLData already holds what the parser needs.
    sql.Fin();
    if (FXMLData->Text().isEmpty()) {
        // The older table covers only part of the settings. Clearing first keeps the others, such
        // as the service organisation IDs, from showing values left by an earlier load.
        Clear();
        return LoadOlderSettings();
    }
    // A document that cannot be read leaves the settings cleared and the load failed,
    // told rather than thrown out of whoever loads the user.
    try {
        LoadFromXMLText(FXMLData->Text());
    } catch (const zx::Error& error) {
        // Reading may stop halfway through the document, so the settings already taken from it are
        // dropped rather than left mixed with empty ones.
        Clear();
        ZXR().MError(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

// Fills the settings from the older table's columns. Nothing is written back here; the values move
// into a document when the user is next saved. Finding no row is a success and leaves the settings
// cleared.
bool TZXUserConfig::LoadOlderSettings()
{
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmSelect);
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー設定"));
    sql.AddWhereEqual(kUserColumn, UserID());
    sql.Run();
    if (sql.Error() || sql.GetEOF()) {
        // The error state is noted before Fin, so the result does not depend on what closing the
        // select does to it. End of data without an error gives true.
        const bool failed = sql.Error();
        sql.Fin();
        return !failed;
    }
    sql.LoadClass(QStringLiteral("最終メニュー分類ID"), FLastMenuCategoryID);
    sql.LoadClass(QStringLiteral("最終運用グループID"), FLastUnyoGroupID);
    sql.LoadClass(QStringLiteral("最終運用事業ID"), FLastUnyoProjectID);
    sql.LoadClass(QStringLiteral("最終居室グループID"), FLastRoomGroupID);
    sql.LoadClass(QStringLiteral("最終役割ID"), FLastRoleID);
    // The column holds the item IDs as one comma-separated text, which becomes one list entry per
    // ID.
    FLastGraphKomokuIDS->SetCommaText(sql.LoadString(QStringLiteral("最終グラフ項目IDS")));
    sql.LoadClass(QStringLiteral("最終グラフ表示範囲"), FLastGraphDispRange);
    sql.LoadClass(QStringLiteral("固定年月"), FFixedDate);
    sql.LoadClass(QStringLiteral("付箋表示区分"), FFusenDispKbn);
    sql.LoadClass(QStringLiteral("確認日時BBS"), FCheckDateTimeBBS);
    sql.LoadClass(QStringLiteral("確認日時電子回覧"), FCheckDateTimeWorkFlow);
    sql.LoadClass(QStringLiteral("最終職員所属運用ID"), FSyokuinSyozokuUnyoGroupID);
    sql.LoadClass(QStringLiteral("最終職員所属ID"), FSyokuinSyozokuID);
    sql.LoadClass(QStringLiteral("ZKアセス方式選択"), FZKAssesmenSystem);
    sql.LoadClass(QStringLiteral("ZK月間新旧選択"), FZKScheduleNewAndOld);
    // Taken out as a string while the row is still open; the layout is parsed only after Fin.
    const QString layout = sql.LoadString(QStringLiteral("マイトップ配置情報"));
    sql.Fin();
    if (!layout.isEmpty())
        FMyTopDeployment->LoadLayoutXML(layout);

    // The last graph's items become the display settings of the last role.
    if (FLastGraphKomokuIDS->Count() > 0) {
        // For example, group 3, project 12, role 4 and the item text "101,102" give one entry with
        // those three IDs and both item lists holding 101 and 102. FindRoleCK(3, 12) then returns
        // it. Without graph items no entry is added.
        auto* entry = static_cast<TZXUserConfigRoleCK*>(FRoleCKList->ZXAdd());
        entry->UnyoGroupID()->Assign(FLastUnyoGroupID);
        entry->UnyoProjectID()->Assign(FLastUnyoProjectID);
        entry->RoleID()->Assign(FLastRoleID);
        entry->DispCKRangeKbn()->SetText(QStringLiteral("1"));
        entry->DispCKKomokuIDS()->Assign(*FLastGraphKomokuIDS);
        entry->GraphKomokuIDS()->Assign(*FLastGraphKomokuIDS);
        // These two values are set only along with the graph items; for an older row without any
        // they stay as Clear left them.
        FBBSDispType->SetNumber(1);
        FHelperNissiSakuseiKbn->SetNumber(1);
    }
    return true;
}

// Writes all settings as one new row. The statement is an insert and does not replace a row the
// user already has, so the earlier one must be deleted before it.
bool TZXUserConfig::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // The text must be built before the insert is put together, since FXMLData is what goes into
    // the column. A setting changed after this line is not part of the saved document.
    FXMLData->SetText(SaveToXMLText());
    TZXSQL& sql = ZXS();
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(kDocumentTable);
    sql.SaveClass(kUserColumn, UserID());
    sql.SaveClass(QStringLiteral("XMLデータ"), FXMLData);
    // The logout time is stored twice: inside the document through its published name and in this
    // column, where a query can read it without parsing XML. LoadFromDB takes it from the
    // document, so a change made to the column alone does not reach the settings.
    sql.SaveClass(QStringLiteral("最終ログアウト日時"), FLogoutTime);
    sql.Run();
    return !sql.Error();
}

// Deletes the user's document only. The older table is not touched, so a load that follows without
// a save in between takes the older settings again if the user has a row there. Deleting when no
// document exists is not treated as a failure here.
bool TZXUserConfig::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    const TZXUnyoSource source = TZXUnyoSource::Host();
    TZXSQL& sql = *source.Sql;
    sql.Ini(source.Query, rmDelete);
    sql.AddTable(kDocumentTable);
    sql.AddWhereEqual(kUserColumn, UserID());
    sql.Run();
    return !sql.Error();
}
