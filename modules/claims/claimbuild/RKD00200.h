#pragma once

// "介護報酬請求データ作成", the module's main screen: the claim month, the service
// organisations that can be claimed in it (of the offices marked for claiming; in the
// integrated system those of the signed-in user's ranges, marked or not) with their
// processing status, the creation run for the chosen ones, and the claim target list of an
// office's month.
//
// The screen works on a connection of its own to the host's database, so that the run's one
// transaction is independent of the host's. The hand-off record of the program before it is
// read when the screen opens (a screen started without one closes at once) and handed on to
// the next program when it closes; the database login is the host connection's, never the
// record's.

#include "ClaimBuildRun.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/forms/ZXHandOffSession.h"
#include "framework/forms/controls/ZXMain.h"
#include "modules/claims/engine/ClaimScreenMasters.h"
#include "platform/zxcommon/ZXcommon.h"

#include <memory>

class QToolButton;
class QTreeWidgetItem;
class TfrmJigyosyoSeikyuSet;
class TfrmRKD00210;
class Tfrm_RKD00410;
class TZXButton;
class TZXLabel;
class TZXSelMonth;
class TZXTreeView;

namespace db {
class Database;
}

namespace claimfile {
class TClaimFileMaster;
}

class TfrmRKP00200 : public TfrmZXMain {
    Q_OBJECT
public:
    // The list's columns.
    enum Column { colJigyosyoNo, colJigyosyoName, colYosiki, colSyurui, colKikanName, colJyotai, colDate };

    explicit TfrmRKP00200(QWidget* parent = nullptr);
    ~TfrmRKP00200() override;

    TZXSelMonth* cobTaisyoDate = nullptr;
    TZXLabel* Label3 = nullptr;
    TZXLabel* lblSeikyuNen = nullptr;  // the claim month as era text; not shown
    TZXTreeView* lvsJigyoList = nullptr;
    TZXButton* bibGetData2 = nullptr;
    TZXLabel* bibGetData = nullptr;
    TZXButton* bibSyosai = nullptr;
    TZXButton* bibSeikyuJigyosyo = nullptr;
    TZXLabel* ZXLabel1 = nullptr;
    TZXButton* bibAllSelect = nullptr;
    TZXButton* bibAllCancel = nullptr;
    TZXButton* bibPrev = nullptr;  // not shown
    TZXButton* bibNext = nullptr;  // not shown
    TZXButton* bibEnd = nullptr;
    QToolButton* spbHelp_2 = nullptr;  // not shown
    std::unique_ptr<TfrmJigyosyoSeikyuSet> frmJigyosyoSeikyuSet;
    // The claim target list of an office's month, opened by 請求データ一覧.
    std::unique_ptr<Tfrm_RKD00410> frm_RKD00410;

    // The claim month as yyyymm.
    int GetSeikyuNen() const;
    void SetSeikyuNen(rtl::TDateTime date);
    void LoadJigyoList();
    void LoadSyoriJyotai();

    void cobTaisyoDateQCChange();
    void bibPrevClick();
    void bibNextClick();
    void bibAllSelectClick();
    void bibAllCancelClick();
    void bibSeikyuJigyosyoClick();
    // The claim target list of the office of the first chosen row (the first row when none is
    // chosen) for the claim month; refused while the list has no row.
    void bibSyosaiClick();
    void bibGetData2Click();
    void bibEndClick();
    // The help of the screen, as the framework's help button gives it.
    void spbHelp_2Click();
    // Sorts the list by the column: ascending at the first click, then the other way at each
    // click on the same column; the column's caption carries the mark "↓" or "↑". The list
    // reads in the order of column 0, ascending.
    void lvsJigyoListColumnClick(int column);

    // The module's own connection; none before the screen opened it.
    db::Database* Database1() const { return m_session.database(); }
    // The organisation code of a list row.
    static int KikanOf(const QTreeWidgetItem& row);
    // The claim check's record writers the run makes its claims with; until set (they stay
    // the caller's) the claim file's, which check each claim against the file's record rules.
    void SetRecordWriters(TCsvRecordWriters& writers) { m_writers = &writers; }
    // The day the run stamps its status rows with; today until set.
    void SetToday(rtl::TDateTime today) { m_today = today; }

protected:
    void doShow() override;

private:
    class Progress;

    bool FormShow();
    void CreateSeikyuData();
    void selectionChanged(const QList<QTreeWidgetItem*>& changed);
    void moveMonth(int step);
    TMasterInfo& master();
    void setRunControls(bool enabled);
    void showSortMark();
    void sortRows();
    // The office list's columns wide enough for their titles and values.
    void fitColumns();
    // The office settings button beside its label, or alone.
    void showSettingsCaption();

    TZXHandOffSession m_session;
    claims::TClaimScreenMasters m_masters;
    std::unique_ptr<claimfile::TClaimFileMaster> m_fileMaster;
    std::unique_ptr<TCsvRecordWriters> m_ownWriters;
    TCsvRecordWriters* m_writers = nullptr;
    TZXDate m_taisyoDate;
    rtl::TDateTime m_seikyuDate = 0;
    int m_seikyuNen = 0;
    bool m_closing = false;
    bool m_linking = false;
    int m_sortColumn = colJigyosyoNo;
    bool m_sortAscending = true;
    rtl::TDateTime m_today = 0;
};
