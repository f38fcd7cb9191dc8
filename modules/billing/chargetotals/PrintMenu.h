#pragma once

// The aggregate-tables module's one screen (利用料金集計): a billing group, a
// closing month and a service are chosen, then the aggregate table (four
// layouts), the charge detail table or the list of the recipients taken in is
// printed or previewed; the aggregate table is also written to a CSV file
// (CP932, the save dialog asking before it replaces a file) or composed into a
// workbook that the desktop then opens.

#include "framework/business/masters/ZBCategory.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/controls/ZXMain.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUUnyoKanri.h"

#include <QPixmap>
#include <QStringList>

#include <memory>

class QMetaObject;
class TZXButton;
class TZXCheckBox;
class TZXComboBox;
class TZXGroupBox;
class TZXLabel;
class TZXPrinter;
class TZXReportDialogs;
class TZXReportRunner;
class TZXSelMonthA;
class TZURiyoryokinSyukei;
class TZXUnyoGroupCtrl;
class TZXUnyoTypeCtrl;

// The module's data object: the screen's choices.
class TZUPrintMenu : public TZXBasic {
    ZX_CLASS(TZUPrintMenu)
public:
    explicit TZUPrintMenu(TObject* AOwner = nullptr);

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXNumber* const CSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const CSeikyuKikanRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXText* const CCategoryCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSyokeiCategoryCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CKihonBunruiCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRyokinKomokuCD = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CMinusToPlusDisp = KeyInsert(std::make_unique<TZXBoolean>());
    TZXText* const CNarabiJyun = KeyInsert(std::make_unique<TZXText>());
};

// The CSV lines written as the file the export saves: CP932, one line a row,
// each ended by CR LF. False (after a message naming the file) when it cannot
// be written.
bool SaveSyukeiCsv(const QStringList& ALines, const QString& APath);

// Whether the service (office and resource) is run with room management: the
// operation type of the operation business serving its service organisation
// says so. False when a step finds nothing.
bool IsRoomManagedService(int AJigyosyoCD, int ASigenCD, const TZXUnyoGroupCtrl& AGroups, const TZXUnyoTypeCtrl& ATypes);

class TfrmZXMain1 : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMain1(QWidget* AParent = nullptr);
    ~TfrmZXMain1() override;

    // The printer object the outputs go through and the dialogs of its reports
    // and of the CSV file; the screen's own until set.
    void SetPrinting(TZXPrinter& APrinter, TZXReportDialogs& ADialogs);
    // The folder the CSV save dialog opens on (the desktop until set).
    void SetCsvFolder(const QString& AFolder) { FCsvFolder = AFolder; }
    // The base of the workbook export's work folder (the user's temporary
    // folder until set).
    void SetWorkBase(const QString& AFolder) { FWorkBase = AFolder; }
    TZUPrintMenu& PrintMenu() { return FPrintMenu; }
    // The marks of an entry of the month selector: the staff member's fixed
    // month, and a month the group has closed.
    bool MonthFixed(int ARow) const;
    bool MonthClosed(int ARow) const;
    // The data object of the last output, kept until the next one.
    const TZURiyoryokinSyukei* LastData() const { return FLastData.get(); }

    TZXSelMonthA* slmSeikyuTaisyoiTukiFr;
    TZXLabel* lblTukiKotei;
    TZXComboBox* cmbSeikyuGroup;
    TZXComboBox* cmbServiceSyurui;
    TZXComboBox* cboNarabiJyun;
    TZXComboBox* cboRyokinType;
    TZXComboBox* cboSyuturyokuHouhou;
    TZXComboBox* cmbCategory;
    TZXComboBox* cboReportType;
    TZXComboBox* cboHokenNaiGaiSplit;
    TZXCheckBox* chkMinusPlus;
    TZXCheckBox* chkDispNoneGroup;
    TZXCheckBox* chkTeikyoTukiSyokei;
    TZXButton* btnPV1;
    TZXButton* btnPR1;
    TZXGroupBox* grpOutFile;
    TZXButton* btnExcelOut;
    TZXButton* btnCsv;
    TZXComboBox* cboCSVType;
    TZXButton* btnPV2;
    TZXButton* btnPR2;
    TZXButton* btnPV4;
    TZXButton* btnPR4;
    TZXComboBox* cboMeisaiSyokei;
    TZXLabel* lblWarning1;
    TZXLabel* lblWarning2;
    // The month selector's marks.
    QPixmap imgKakuteiTuki;
    QPixmap imgUnyoTuki;
    TZXButton* btnPV3;
    TZXButton* btnPR3;

    // The handlers.
    void cmbSeikyuGroupChange();
    void slmSeikyuTaisyoiTukiFrChange();
    void cmbServiceSyuruiChange();
    void cmbCategoryChange();
    void cboRyokinTypeChange();
    void btnOutputClick(TZXButton* AButton);

protected:
    void doShow() override;

private:
    void FillGroupCombo();
    void FillCategoryCombos();
    void FillNarabiJyun();
    const TZUSeikyuKanriGroup* CurrentGroup() const;
    // The chosen category of a combo; none when none is chosen.
    const TZBCategory* ChosenCategory(const TZXComboBox& ACombo) const;
    std::unique_ptr<TZURiyoryokinSyukei> MakeData(int ATag) const;
    void Output(int ATag, const QString& AAction);
    // The lines of the aggregate table's preparing run; empty when there are none.
    QStringList ExportLines(TZURiyoryokinSyukei& AData);
    void CsvExport(TZURiyoryokinSyukei& AData);
    void ExcelExport(TZURiyoryokinSyukei& AData);
    const QMetaObject* TableForm(bool AExport) const;

    TZUPrintMenu FPrintMenu;
    TZUSeikyuKanriGroupListView FGroupList;
    TZUUnyoKanriListView FUnyoKanriList;
    // The chosen group's services of the closing month.
    TZUSelSeikyuGroup FSelSeikyuGroup;
    TZBCategoryListView FCategoryList;
    // The category the reports load and read, kept for the whole module.
    TZBCategory FCategory;
    std::unique_ptr<TZXPrinter> FOwnPrinter;
    std::unique_ptr<TZXReportDialogs> FOwnDialogs;
    std::unique_ptr<TZXReportRunner> FOwnRunner;
    TZXPrinter* FPrinter = nullptr;
    TZXReportDialogs* FDialogs = nullptr;
    std::unique_ptr<TZURiyoryokinSyukei> FLastData;
    QString FCsvFolder;
    QString FWorkBase;
    bool FRoomFlag = false;
    bool FFilling = false;
};
