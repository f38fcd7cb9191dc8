#pragma once

// Environments: the settings of a program or a report as a data object whose published
// properties are the settings, stored as one XML document in a long text column.
//
// Three stores: the shared, versioned environment of an operation task
// (GROUPWARE.UG運用業務XML with one row per version in GROUPWARE.UG運用業務VER), the
// per-user environment of a task (GROUPWARE.SU運用業務XML, no versions) and the
// environment of an operation report (GROUPWARE.UG運用レポートXML). The open key selects
// the row; it is never part of the document. A module derives its own environment class
// from TZXProgramEnv, TZXUserProgramEnv or TZXReportEnv and publishes its settings.
//
// Every save and delete runs in the caller's transaction; a database failure has been
// shown to the user and makes the operation answer false.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXUpdateInfo.h"

#include <QString>

class TZXCustomEnv : public TZXBasic {
    ZX_CLASS(TZXCustomEnv)
public:
    explicit TZXCustomEnv(TObject* AOwner = nullptr);

    // When true, the XML text moves between XMLData and the database unchanged and is
    // never applied to, nor built from, the published properties. A key member: a load
    // keeps it.
    TZXBoolean* CNoApplyXML() const { return FCNoApplyXML; }
    // The XML text on its way between the database and the properties (published as
    // "_XMLData"; empty whenever the document is written).
    TZXXMLText* XMLData() const { return FXMLData; }

    // XMLData takes the text; an empty text clears every member (the settings too),
    // any other is applied to the published properties. A document that cannot be read
    // is reported to the user and leaves the settings cleared.
    void SetXMLText(const QString& AXMLText);

protected:
    // The common end of a load: applies the loaded text unless CNoApplyXML, then
    // empties XMLData.
    void ApplyLoadedXML();
    // The common start of a save's insert: unless CNoApplyXML, XMLData becomes the
    // document of the properties (built while XMLData is empty).
    void BuildXMLForSave();

private:
    TZXBoolean* FCNoApplyXML;
    TZXXMLText* FXMLData;
};

// Program environments: shared and versioned (TZXProgramEnv) or per user
// (TZXUserProgramEnv and its descendants), chosen by class.
class TZXCustomProgramEnv : public TZXCustomEnv {
    ZX_CLASS(TZXCustomProgramEnv)
public:
    // The open key's ZXEnvVersion is numbered when the environment is created in a
    // list: the largest version among the list's entries plus 1.
    explicit TZXCustomProgramEnv(TObject* AOwner = nullptr);

    // Created and updated date-time and user of the shared store.
    TZXUpdateInfoEx* UpdateInfoEx() const { return FUpdateInfoEx; }

    // True for the per-user store.
    bool IsUserEnv() const;

    // Refuses, with "システムで使用中のため削除できません", a version that an event
    // record was made under.
    bool DeleteCheck() override;
    // The row of the open key (ZXEnvVersion or ZXUserID with the group, project and
    // task). A missing row leaves every setting cleared and still answers true.
    bool LoadFromDB() override;
    // Deletes and inserts the environment row (and, for the shared store, the version
    // row), stamped for the open key's ZXUserID. XMLData keeps the written text.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    // Gives the record its guard (see TZXRecordGuard) for the store of its class.
    void GuardStore();

    TZXUpdateInfoEx* FUpdateInfoEx;
    bool FStoreGuarded = false;
};

class TZXProgramEnv : public TZXCustomProgramEnv {
    ZX_CLASS(TZXProgramEnv)
public:
    explicit TZXProgramEnv(TObject* AOwner = nullptr) : TZXCustomProgramEnv(AOwner) {}
};

class TZXUserProgramEnv : public TZXCustomProgramEnv {
    ZX_CLASS(TZXUserProgramEnv)
public:
    explicit TZXUserProgramEnv(TObject* AOwner = nullptr) : TZXCustomProgramEnv(AOwner) {}
};

// Report environments, keyed by the open key's group, project and report.
class TZXCustomReportEnv : public TZXCustomEnv {
    ZX_CLASS(TZXCustomReportEnv)
public:
    explicit TZXCustomReportEnv(TObject* AOwner = nullptr);

    // The row of the open key's group, project and report; a missing row leaves every
    // setting cleared and still answers true.
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;

    // Whether the last load found the report's row: settings stored, though they may
    // choose nothing, or none ever stored.
    bool StoredRowLoaded() const { return FStoredRowLoaded; }

private:
    bool FStoredRowLoaded = false;
};

class TZXBandInfoText;
class TZXBandInfoKeninPTN;

// A report's environment with its title, footer and approval-stamp bands.
class TZXReportEnv : public TZXCustomReportEnv {
    ZX_CLASS(TZXReportEnv)
public:
    explicit TZXReportEnv(TObject* AOwner = nullptr);

    TZXBandInfoText* ReportTitle() const { return FReportTitle; }
    TZXBandInfoText* Footer() const { return FFooter; }
    TZXBandInfoKeninPTN* KeninPattern() const { return FKeninPattern; }

private:
    TZXBandInfoText* FReportTitle;
    TZXBandInfoText* FFooter;
    TZXBandInfoKeninPTN* FKeninPattern;
};

// True when an event record names the environment's group, project, task and version.
// A select that fails counts as used, so that nothing is deleted on a guess.
bool IsEnvVersionUsed(const TZXCustomProgramEnv* AEnv);
