#pragma once

// The record-value trend of the record-history screen ("利用者記録経過"): one
// resident's records of the chosen items over a display period, as a time grid with
// a row per record time and a column per shown item, and a chart of at most two of
// them. The item list's "表示" and "ｸﾞﾗﾌ" columns choose, a double click toggling;
// the choices and the period code are kept per responsibility range in the user's
// settings and come back when the screen opens again. The record list ("記録一覧")
// searches all of the resident's records by keywords. Opened from the care-record
// screen, it lists the user's responsibility ranges and takes the range, the resident
// and, when given, the period from the show parameter; each later activation of its
// window reads the ranges again, except the one that follows its own search or report.

#include "modules/care/carerecords/GraphChoices.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class QChartView;
class QComboBox;
class QStackedWidget;
class QMenu;
class QDateEdit;
class TGraphDateEdit;
class QPushButton;
class QTableWidget;
class QVBoxLayout;
class TZBCareKirokuBunruiView;
class TZBCareKirokuM;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZXList;
class TZXPrinter;
class TZXTantoRange;
class TZXUnyoRoleView;
class TZXUnyoGroupCtrl;
class TZXRiyosyaSel;
class TZXUserConfig;

namespace carerecords {
class GraphSearchPanel;
struct GraphSearchScope;
}

class TRecordHistoryView : public QWidget {
    Q_OBJECT
public:
    // Writes the user's settings; false when they could not be saved (told by it).
    using TSaveSettings = std::function<bool(TZXUserConfig&)>;
    // The saving of the screens that open the view: in a transaction of its own.
    static bool SaveInOwnTransaction(TZXUserConfig& AConfig);

    TRecordHistoryView(TZXUserConfig& AConfig, TSaveSettings ASaveSettings, QWidget* AParent = nullptr);
    ~TRecordHistoryView() override;

    // Shows the resident's records of the range from the base date on, with the range's
    // stored choices and period.
    void Open(int AUnyoGroupID, int AUnyoProjectID, const QString& ARiyosyaID, const QDate& ABaseDate);

    // The screen's opening: the ranges (TZXTantoRange entries of the user, not owned,
    // outliving the screen) fill the range combo, texts from the groups; the show
    // parameter's strings and flag choose the range, the resident and the period (see
    // GraphShowParams) once; without strings to apply the current or first range is
    // shown. The window's later activations run the same with the strings applied.
    void Activate(const TZXList& ARanges, const TZXUnyoGroupCtrl* AGroups, const QStringList& AStrings, int AFlag,
                  const QDate& ABaseDate);
    // Set by a search and a report: the next activation keeps the screen as it is.
    bool SkipActivation() const { return FSkipActivation; }

    const carerecords::GraphChoices& Choices() const { return FChoices; }
    // The item of an item-list row.
    const TZBCKKomoku* ItemOfRow(int ARow) const;

    enum TItemColumn { colBunrui = 0, colName = 1, colColor = 2, colDisp = 3, colGraph = 4 };

    QComboBox* cboRole = nullptr;
    // The resident; a change reloads what the screen shows.
    TZXRiyosyaSel* selRiyosya = nullptr;
    // The two views: the record-value trend and the record list.
    QPushButton* btnGraph = nullptr;
    QPushButton* btnSearch = nullptr;
    QStackedWidget* pnlViews = nullptr;
    carerecords::GraphSearchPanel* pnlSearch = nullptr;
    // The role filter, shown when the range has roles and no period was given.
    QWidget* pnlRoleList = nullptr;
    QComboBox* cboRoleList = nullptr;
    QComboBox* cboGraphDay = nullptr;
    TGraphDateEdit* dtpKijunDate = nullptr;
    // The base month or year, the same base date as dtpKijunDate.
    QDateEdit* slmKijunMonthYear = nullptr;
    TGraphDateEdit* dtpFrom = nullptr;
    TGraphDateEdit* dtpTo = nullptr;
    QTableWidget* sdgCKKomokuList = nullptr;
    QTableWidget* sdgGraphInfo = nullptr;
    QPushButton* spbDel = nullptr;
    QPushButton* spbClose = nullptr;
    // The report menu: "利用者記録経過", the shown items' records, in the trend view;
    // "ケース記録", the record list's conditions, in the list view.
    QPushButton* btnPreview2 = nullptr;
    QMenu* popMenu = nullptr;
    QAction* miRiyosyaKobetuKirokuKeika = nullptr;
    QAction* miCaseKiroku = nullptr;
    // The printer the reports are previewed through (not owned); none prints nothing.
    void SetPrinter(TZXPrinter* APrinter) { FPrinter = APrinter; }
    QChartView* CareChart() const { return FChart; }

protected:
    bool event(QEvent* AEvent) override;

private:
    void FormActivate();
    void SetResident(const QString& ARiyosyaID);
    void selRiyosyaChange();
    void btnGraphClick(bool AByUser);
    void spbRunCareKirokuClick();
    void miCaseKirokuClick();
    void btnPreview2Click();
    QStringList RoleItems() const;
    // The period, resident, range and role items the record list searches and prints.
    carerecords::GraphSearchScope SearchScope() const;
    void sdgCKKomokuListDblClick(int ARow, int ACol);
    void cboGraphDayChange();
    void spbDelClick();
    void StoreChoices();
    void LoadItemList();
    void RefreshGraph();
    void ShowBaseControls();
    void LoadRange(int AUnyoGroupID, int AUnyoProjectID, const TZXTantoRange* ARange = nullptr);
    void cboRoleListChange();
    void cboRoleChange();
    void miRiyosyaKobetuKirokuKeikaClick();

    TZXUserConfig& FConfig;
    TSaveSettings FSaveSettings;
    std::unique_ptr<TZBCareKirokuM> FMaster;
    std::unique_ptr<TZBCareKirokuView> FRecords;
    std::unique_ptr<TZXUnyoRoleView> FRoles;
    std::unique_ptr<TZBCareKirokuBunruiView> FBunrui;
    carerecords::GraphChoices FChoices;
    int FUnyoGroupID = 0;
    int FUnyoProjectID = 0;
    QString FRiyosyaID;
    bool FLoading = false;
    // The period was given by the show parameter: the stored period code is not used.
    bool FPeriodGiven = false;
    const TZXUnyoGroupCtrl* FGroups = nullptr;
    TZXPrinter* FPrinter = nullptr;
    // The role the show parameter names, chosen when the range lists it.
    QString FWantedRoleID;
    // What the last opening gave, for the window's later activations.
    const TZXList* FRanges = nullptr;
    QStringList FShowStrings;
    int FShowFlag = 0;
    bool FSkipActivation = false;
    QVBoxLayout* FChartBox = nullptr;
    QChartView* FChart = nullptr;
};
