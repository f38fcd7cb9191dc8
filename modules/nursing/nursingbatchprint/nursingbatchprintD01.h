#pragma once

// A month's documents of one service office printed or exported in one run: the plans to
// the recipients, the plans and reports to the attending physicians and the
// information-provision letters, one tab each, with their rows ticked for the run. After
// an export the tab's folder of the month is opened with the desktop's file manager.

#include "framework/forms/controls/ZXMain.h"

#include "modules/nursing/nursingbatchprint/BatchOutput.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class TZXCheckBoxEdit;
class TZXComboBoxEditA;
class TZXFoulderEdit;
class TZXMultiGrid;
class TZXProgressDialog;
class TZXSelMonth;
class TZXText;
class TZXTextEdit;
class TZLPrintJyohoTeikyoListView;
class TZLPrintRiyosyaListView;
class TZLPrintSyujiiListView;
class TZBIryouKikanListView;

class TfrmZXIkkatuMain : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmZXIkkatuMain(QWidget* AParent = nullptr);
    ~TfrmZXIkkatuMain() override;

    QLabel* lblJigyosyo = nullptr;
    TZXSelMonth* cboNengetu = nullptr;
    TZXCheckBoxEdit* chkIsSaisinOnly = nullptr;
    TZXComboBoxEditA* cboJisseki = nullptr;
    TZXFoulderEdit* edtBackupDir = nullptr;
    QTabWidget* pgCtrlIkkatu = nullptr;
    QWidget* tsRiyosyaMuke = nullptr;
    QWidget* tsSyujiiMuke = nullptr;
    QWidget* tsHituyo = nullptr;
    TZXTextEdit* edtKana = nullptr;
    TZXMultiGrid* grdRiyosyaList = nullptr;
    TZXComboBoxEditA* cboDouiDisp = nullptr;
    QPushButton* lblPreview = nullptr;
    QPushButton* btnExcelOutRiyosya = nullptr;
    QPushButton* btnPrintRiyosya = nullptr;
    TZXMultiGrid* grdSyujiiList = nullptr;
    QPushButton* btnTackSealPrint = nullptr;
    TZXComboBoxEditA* cboSyuturyokuNaiyo = nullptr;
    QPushButton* btnExcelOut = nullptr;
    QPushButton* btnPrintSyujii = nullptr;
    TZXMultiGrid* grdJyohoTeikyo = nullptr;
    QPushButton* btnExcelOutTeikyo = nullptr;
    QPushButton* btnPrintTeikyo = nullptr;
    QPushButton* spbClose = nullptr;

    TZLPrintRiyosyaListView& RiyosyaList() const { return *FRiyosyaList; }
    TZLPrintSyujiiListView& SyujiiList() const { return *FSyujiiList; }
    TZLPrintJyohoTeikyoListView& JyohoTeikyoList() const { return *FJyohoTeikyoList; }

    // Opens a folder for the user; the desktop's file manager unless replaced.
    std::function<bool(const QString&)> OpenFolder;

    void ZXFormSetInitialize();
    void cboNengetuZXChange();
    void chkIsSaisinOnlyZXChange();
    void edtKanaZXChange();
    void edtBackupDirZXLabelClick();
    // The print (1) and export (2) buttons of the three tabs.
    void btnPrintClick(QPushButton* AButton);
    void lblPreviewClick();
    void btnTackSealPrintClick();

    // The grid's cell text of one row's object.
    static QString SyujiiCellText(int ACol, const TZXBasic& ARow);
    static QString TeikyosakiCellText(int ACol, const TZXBasic& ARow);
    static QString RiyosyaCellText(int ACol, const TZXBasic& ARow);

private:
    TZXOpenKey* ScreenKey() const;
    QString TemplateFolder() const;
    bool SystemKindSet() const;
    nursingbatchprint::BatchOutputSetting Setting(nursingbatchprint::BatchOutputKind AKind) const;
    TZXMultiGrid* ActiveGrid(nursingbatchprint::BatchTab& ATab) const;
    QPushButton* TabButton(QWidget* ATab, const char* AName, const QString& ACaption, int ATag);

    std::unique_ptr<TZLPrintRiyosyaListView> FRiyosyaList;
    std::unique_ptr<TZLPrintSyujiiListView> FSyujiiList;
    std::unique_ptr<TZLPrintJyohoTeikyoListView> FJyohoTeikyoList;
    std::unique_ptr<TZXText> FBackupDir;
    std::unique_ptr<TZXText> FJisseki;
    std::unique_ptr<TZXText> FDouiDisp;
    std::unique_ptr<TZXProgressDialog> dlgProgressKeikaku;
    // The institutions the labels take their addresses from, loaded at start.
    std::unique_ptr<TZBIryouKikanListView> FIryouKikan;
};
