#pragma once

// The settings of the nursing record II ("環境設定"): the layout the entry screen uses,
// the environment entries of each format (old layout) and, for the new layout, the
// care-record items of the vital signs and of the care given. The settings are written
// to and read from XML files. An environment that records already use opens
// read-only unless the show parameter's option asks for editing.

#include "framework/forms/reports/ZXSub.h"

#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TZBCareKirokuBunruiView;
class TZBCareKirokuM;
class TZBRiyosyaDataEnv;
class TZBRiyosyaDataSakusei;
class TZXComboBoxEditA;
class TZXMultiGrid;
class TZXNumber;
class TZXSubXmlFiles;
class TZXText;

class TfrmKangoKiroku2Env : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmKangoKiroku2Env(QWidget* AParent = nullptr);
    ~TfrmKangoKiroku2Env() override;

    TZXComboBoxEditA* cboYosikiKbn = nullptr;
    QWidget* pnlOld = nullptr;
    TZXComboBoxEditA* cboSyosikiKbn = nullptr;
    TZXMultiGrid* sdgSyubetu = nullptr;
    QTabWidget* pnlNew = nullptr;
    QComboBox* cboCKBunrui_Baital = nullptr;
    QComboBox* cboTaion = nullptr;
    QComboBox* cboMyakuhaku = nullptr;
    QComboBox* cboKokyu = nullptr;
    QComboBox* cboKetuatu = nullptr;
    TZXMultiGrid* sdgOtherKiroku = nullptr;
    QComboBox* cboJissiNaiyo = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* btnXMLOpen = nullptr;
    QPushButton* btnXMLSave = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    // The panel of the layout kind shows.
    void cboYosikiKbnZXChange();
    // Entry buttons need a chosen format.
    void sdgSyubetuZXBtnClickBefore(bool& ACancel);
    void btnXMLOpenClick();
    void btnXMLSaveClick();
    // Writes and reads the file without a dialog.
    void SaveXMLTo(const QString& AFileName);
    void LoadXMLFrom(const QString& AFileName);

    // The entry kinds a format allows, as the entry dialog receives them.
    static QString KindsOfFormat(const QString& ASyosikiKbn);
    // The entry list's kind column: the kind's name, for the input items with their
    // caption in 【】.
    static QString EntryCaption(const TZBRiyosyaDataSakusei& AEntry);
    // Whether the environment opened read-only.
    bool IsLocked() const { return FLocked; }

private:
    TZBRiyosyaDataEnv* Env() const;
    // Fills the vital-sign and care-given choices from the item master; the chosen
    // classification narrows the vital signs.
    void FillItemChoices();
    void WriteChoices();
    // Option "3": the highest earlier version's contents in place of the current ones;
    // nothing changes without an earlier version.
    void LoadPreviousVersion();

    std::unique_ptr<TZBCareKirokuBunruiView> FBunruiView;
    std::unique_ptr<TZBCareKirokuM> FMaster;
    std::unique_ptr<TZXText> FSyosikiKbn;
    std::unique_ptr<TZXSubXmlFiles> FXmlFiles;
    bool FLocked = false;
    bool FFilling = false;
};
