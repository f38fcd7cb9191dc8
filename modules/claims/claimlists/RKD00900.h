#pragma once

// "介護給付費明細書一覧印刷", the print menu of the claim statement lists: a claim month, an
// office and a claim form of that month chosen, the statements narrowed by claim category,
// claim status and the form's own condition, the subtotal key and recipient order chosen,
// and the ticked lists printed or one previewed. The menu reads and writes nothing else.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <memory>

class QListWidget;
class QWidget;
class TFuncParam;
class TMasterInfo;
class TZXButton;
class TZXComboBox;
class TZXCheckListBox;
class TZXPageControl;
class TZXPanel;
class TZXRadioButton;
class TZXRadioGroup;
class TZXLabel;
class TZXDate;
class TZXSelMonth;

namespace db {
class Query;
}
namespace report {
class PreviewDialogs;
class QtPreviewDialogs;
}
namespace statementforms {
class StatementOutput;
}
namespace claimdocuments {
struct StatementListRequest;
}

class TfrmMenu : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmMenu(QWidget* parent = nullptr);
    ~TfrmMenu() override;

    // The host's two shared queries (the lists and the name look-ups), its master cache
    // (the form captions) and its context (the offices the user may see). Set before
    // showing.
    void SetContext(db::Query& query, db::Query& lookup, const TMasterInfo* master, const TFuncParam* context);
    // Where the lists go; by default the preview window and the printer chosen here.
    void SetOutput(statementforms::StatementOutput* output) { m_output = output; }
    // The printer dialog and the preview window's dialogs; by default Qt's.
    void SetDialogs(report::PreviewDialogs* dialogs) { m_dialogsInUse = dialogs; }

    // Start values: 1 from the host, 2 from the claim target list with its office, month and
    // form (-1: none); each start value is used by the first fill only.
    int RunMode = 1;
    int StartJigyosyoCD = -1;
    int StartSeikyuYM = -1;
    int StartYosikiCD = -1;

    rtl::TDateTime SeikyuDate = 0;
    int SeikyuYM = 0;
    QStringList YearGengo;
    QStringList YearNen;
    int PrintCopies = 1;
    // A box ticked by the person; the item click that follows it then does nothing more.
    bool CheckClicked = false;

    TZXComboBox* cboYear = nullptr;
    TZXComboBox* cboMonth = nullptr;
    TZXButton* bibPrevYM = nullptr;
    TZXButton* bibNextYM = nullptr;
    TZXSelMonth* cobTaisyoDate = nullptr;
    TZXComboBox* cboJigyosyo = nullptr;
    TZXComboBox* cboYosiki = nullptr;
    TZXCheckListBox* clbReport = nullptr;
    TZXCheckListBox* clbSeikyuKbn = nullptr;
    TZXCheckListBox* clbSeikyuJokyo = nullptr;
    TZXButton* bibAllSel = nullptr;
    TZXButton* bibAllCan = nullptr;
    TZXButton* bibAllSelJokyo = nullptr;
    TZXButton* bibAllCanJokyo = nullptr;
    TZXRadioGroup* ragBKeyType = nullptr;
    TZXComboBox* cboSortType = nullptr;
    TZXRadioGroup* ragAscDesc = nullptr;
    TZXPageControl* pagJyoken = nullptr;
    QWidget* tabSyurui = nullptr;
    QWidget* tabSien = nullptr;
    QWidget* tabServiceCode = nullptr;
    QWidget* tabKyufukanri = nullptr;
    TZXComboBox* cboSyurui = nullptr;
    TZXComboBox* cboSien = nullptr;
    TZXRadioButton* rabList = nullptr;
    TZXRadioButton* rabCode = nullptr;
    TZXComboBox* cboServiceCode = nullptr;
    TZXPanel* pnlCode = nullptr;
    TZXLabel* lblSyuruiCD = nullptr;
    TZXComboBox* cboCode1 = nullptr;
    TZXComboBox* cboCode2 = nullptr;
    TZXComboBox* cboCode3 = nullptr;
    TZXComboBox* cboCode4 = nullptr;
    TZXButton* bibClear = nullptr;
    TZXComboBox* cboKyufukanri = nullptr;
    TZXButton* bibPrint = nullptr;
    TZXButton* bibPreView = nullptr;
    TZXButton* bibPrintSet = nullptr;
    TZXButton* bibClose = nullptr;

    void FormShow();
    void cboYearChange();
    void cboMonthChange();
    void bibPrevYMClick();
    void bibNextYMClick();
    // The second month selector: its month becomes the claim month.
    void cobTaisyoDateZXChange();
    void cboJigyosyoChange();
    void cboYosikiChange();
    void cboSyuruiChange();
    void rabListClick();
    void bibClearClick();
    // The three check lists: a tick in a box, and a click on an item's text, which ticks or
    // unticks every selected item.
    void clbReportClickCheck();
    void clbReportClick(TZXCheckListBox* list);
    void bibAllSelClick();
    void bibAllCanClick();
    void bibAllSelJokyoClick();
    void bibAllCanJokyoClick();
    // "印刷" (print true) and "ﾌﾟﾚﾋﾞｭｰ" (print false).
    void bibPrintClick(bool print);
    void bibPrintSetClick();
    void bibCloseClick();

    void LoadYearList();
    void CalcSeikyuMonth();
    void LoadJigyosyo();
    void LoadYosiki();
    void LoadSyurui();
    void LoadServiceCode();
    void LoadSien();
    void LoadKyufukanri();
    void LoadReportList(int seikyuYM, int yosikiCD);
    void SetControlsEnabled(bool on);
    void GetArrowEnabled();
    // The values of the print request, as the lists take them.
    claimdocuments::StatementListRequest GetPrintConditions(bool print) const;

protected:
    void doShow() override;

private:
    void buildLayout();
    void clearConditionLists();
    void setTabShown(QWidget* tab, bool shown);
    bool tabShown(QWidget* tab) const;
    void refillFromMonth();
    // The claim month shown by the month selector, or by the year and month lists.
    void showMonthInSelector();
    void showMonthInLists();

    db::Query* m_query = nullptr;
    db::Query* m_lookup = nullptr;
    const TMasterInfo* m_master = nullptr;
    const TFuncParam* m_context = nullptr;
    statementforms::StatementOutput* m_output = nullptr;
    std::unique_ptr<TZXDate> m_taisyoDate;
    std::unique_ptr<report::QtPreviewDialogs> m_dialogs;
    report::PreviewDialogs* m_dialogsInUse = nullptr;
    std::unique_ptr<statementforms::StatementOutput> m_ownOutput;
    QString m_printerName;
};
