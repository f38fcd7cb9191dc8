#pragma once

// The module's main screen: the recipients of the office for one service month with the
// state of their plan, its evaluation, their report and their letter, by kana tab and
// care-need level. The filters reload the list; the kana tabs and the cell content only
// choose which rows show and what their cells say. Selecting a document cell shows the
// recipient's documents of that kind in the history grid beside the list, from which they
// are opened, created, copied and deleted; the processing menu copies the latest plan or
// letter of another operation project or recipient.

#include "modules/nursing/nursingplans/BatchImport.h"
#include "modules/nursing/nursingplans/KeikakuRirekiCells.h"

#include "framework/forms/controls/ZXMain.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QString>

#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;
class TZBKakusyuCodeM;
class TZBSyozokuKikanM;
class TZBIryouKikanListView;
class TZLKangoJyohoteikyoListView;
class TZLKangoKeikakusyoListView;
class TZLKangoMonitor;
class TZLKangoMonitorListView;
class TZXComboBoxEditA;
class TZXShowParam;
class TZXSelMonth;
class TZXSpeedButton;
class TZXTextEdit;

class TfrmZXMain1 : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmZXMain1(QWidget* AParent = nullptr);
    ~TfrmZXMain1() override;

    QLabel* lblJigyosyo = nullptr;
    TZXSelMonth* cboNengetu = nullptr;
    TZXComboBoxEditA* cobServiceKikan = nullptr;
    TZXComboBoxEditA* cobYokaigodo = nullptr;
    TZXTextEdit* edtKana = nullptr;
    TZXComboBoxEditA* cboCellHyojiNaiyoEx = nullptr;
    QCheckBox* chkSyujiiDisp = nullptr;
    TZXComboBoxEditA* cboJisseki = nullptr;
    TZXComboBoxEditA* cboYosikiKbn = nullptr;
    QCheckBox* chkAllRirekiDisp = nullptr;
    QTabBar* tabKanaSheet = nullptr;
    TZXSpeedButton* spbKana[6] = {};
    TZXMultiGrid* sdgRiyosyaList = nullptr;
    TZXMultiGrid* sdgKeikakuRireki = nullptr;
    QPushButton* btnSyoriMenu = nullptr;
    QMenu* pumSyoriMenu = nullptr;
    QAction* miTaKeikakuCopy = nullptr;
    QAction* miTaJyohoTeikyoCopy = nullptr;
    // The batch entries of the menu are hidden: the two copy buttons lead to them.
    QAction* memIkkatuAdd = nullptr;
    QAction* memIkkatuUpd = nullptr;
    QAction* memIkkatuDel = nullptr;
    QAction* miPrintKeikakusyo_DoiNasi = nullptr;
    QAction* miPrintKeikakusyo_DoiAri = nullptr;
    QAction* miPrintHokokusyo = nullptr;
    QAction* miPrintJyohoTeikyosyo = nullptr;
    QAction* miSetJyohoTeikyosyoHomonCnt = nullptr;
    QAction* miSetHokokusyoJissekiDate = nullptr;
    QPushButton* spbKeikakusyoCopy = nullptr;
    QPushButton* spbJyohoTeikyosyoCopy = nullptr;
    QPushButton* btnRunPrintForm = nullptr;
    QLabel* lblNinteiMsg = nullptr;
    QPushButton* spbClose = nullptr;

    void ZXFormSetInitialize();
    // An organisation or a level was chosen: the organisation of the filter becomes the
    // host's current one and the key's, with its resource and benefit kind.
    void cobServiceKikanZXChange();
    void tabKanaSheetChange();
    // A kana button was pressed: the tag 0 is "すべて", 1 to 5 a letter.
    void spbKanaClick(int ATag);
    void cboCellHyojiNaiyoExZXChange();
    void chkSyujiiDispClick();
    void btnRunPrintFormClick();

    // A recipient cell was selected: a document column shows the recipient's documents of
    // its kind in the history grid, the check column empties and disables it.
    void sdgRiyosyaListZXSelectAssign(int ACol, TZLKangoMonitor& ARow);
    // The show parameter and the new or copied document before a history button acts.
    void sdgKeikakuRirekiZXBtnClickBefore(TZXMultiButton AButton, TObject* AObject, TZXShowParam& AParam);
    // After a history button: the selected recipient's row is read again.
    void sdgKeikakuRirekiZXBtnClickAfter();
    // A double click on a document cell opens the month's latest document, or a new one.
    void sdgRiyosyaListZXCellDblClick(int ACol, TZLKangoMonitor& ARow);
    // Copies the latest letter (AJyohoteikyo) or plan of another project or recipient
    // into the ticked recipient's month.
    void miTaKeikakuCopyClick(bool AJyohoteikyo);
    // A batch run on the ticked recipients: ASyoriKbn "1" create (ATorikomiSyurui the
    // documents), "2" change, "3" delete, after the run's dialog; the list is read again.
    // Prints the ticked recipients' latest document of the month of the mode (1 plan, 2
    // plan with consent lines, 3 report, 4 letter), after asking; or imports into their
    // month's letters the visit days and visits of the monthly schedule (5, after asking)
    // or into their month's reports the visit days of the period and source asked (6).
    void miPrintKeikakusyo_DoiNasiClick(int AMode);
    void memIkkatuAddClick(const QString& ASyoriKbn, const QString& ATorikomiSyurui = QString());

    TRirekiKind RirekiKind() const { return FRirekiKind; }
    TZLKangoKeikakusyoListView& KeikakuList() const { return *FKeikakuList; }
    TZLKangoJyohoteikyoListView& JyohoList() const { return *FJyohoList; }

    // The chosen cell content code.
    QString CellContent() const;
    const QString& KanaFrom() const { return FKanaFrom; }
    const QString& KanaTo() const { return FKanaTo; }

private:
    TZLKangoMonitorListView* ListView() const;
    QString LevelName(const QString& ALevel) const;
    QString Physician(const TZLKangoMonitor& ARow) const;
    // The layout version chosen for new documents.
    QString ChosenYosikiKbn() const;
    void RefreshRecipient(TZLKangoMonitor* ARow);
    void ImportActuals(nursingplans::BatchImportMode AMode, const std::vector<const TZLKangoMonitor*>& ARows);

    QString FKanaFrom;
    QString FKanaTo;
    std::unique_ptr<TZBKakusyuCodeM> FCodes;
    std::unique_ptr<TZBIryouKikanListView> FIryouKikan;
    std::unique_ptr<TZBSyozokuKikanM> FSyozokuKikan;
    // The history grid's lists: the recipient's plans and letters.
    std::unique_ptr<TZLKangoKeikakusyoListView> FKeikakuList;
    std::unique_ptr<TZLKangoJyohoteikyoListView> FJyohoList;
    TRirekiKind FRirekiKind = TRirekiKind::None;
};
