#pragma once

// 口座振替データ取込 〔選択〕: the invoices that could be taken into a run, chosen one by
// one. Every candidate is listed once per live contract account, on four tabs: not yet
// transferred of the month and of earlier months, failed of the month (only where the
// group takes them in again) and failed of earlier months. The ticked lines of the shown
// tab are taken in and saved at once; the candidates are then collected again, so what
// was taken leaves the lists.

#include "platform/ui/Form.h"

#include <QString>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TZBBank;
class TZBBankListView;
class TZUKofuri;
class TZUKofuriGroup;
class TZUKofuriMeisai;
class TZUSeikyuKanriGroupListView;

class TfrmZXMain4 : public ui::Form {
    Q_OBJECT
public:
    // The tabs, in their order on the screen.
    enum Tab { NewTogetu = 0, NewKako = 1, FunoTogetu = 2, FunoKako = 3 };

    explicit TfrmZXMain4(QWidget* AParent = nullptr);
    ~TfrmZXMain4() override;

    // The run (loaded), the current group, the billing groups and the banks with their
    // branches; all stay the caller's. False (shown) when the candidates cannot be read.
    bool Open(TZUKofuri& AKofuri, const TZUKofuriGroup& AGroup, const TZUSeikyuKanriGroupListView& ASeikyuGroups,
              const TZBBankListView& ABanks);

    QLabel* lblSeikyuTaisyoTuki = nullptr;
    QLabel* lblSeikyuGroupKozaName = nullptr;
    QComboBox* cboSinkiCode = nullptr;
    QComboBox* cboHyojiKirikae = nullptr;
    QLineEdit* edtKana = nullptr;
    QLineEdit* edtRiyosyaID = nullptr;
    QComboBox* cboKozaKbn = nullptr;
    QComboBox* cboGinko = nullptr;
    QComboBox* cboSiten = nullptr;
    QComboBox* cboSeikyuGroup = nullptr;
    QLabel* lblTaisyoGaiSet = nullptr;
    QTabWidget* pcList = nullptr;
    QTableWidget* sdgList[4] = {};
    QPushButton* btnAllCheck[4] = {};
    QPushButton* btnAllUnCheck[4] = {};
    QPushButton* btnJikko = nullptr;
    QPushButton* btnClose = nullptr;

    // The candidates of the tab that pass the filters, in list order.
    std::vector<TZUKofuriMeisai*> Rows(int ATab) const { return FRows[ATab]; }
    // How many candidates the tab's share holds whatever the filters.
    int Total(int ATab) const;
    // Ticks or unticks a row of a tab.
    void SetChecked(int ATab, int ARow, bool AChecked);

    void btnJikkoClick();
    void btnAllCheckClick(int ATab, bool ACheck);
    void cboGinkoZXChange();
    void cboKozaKbnZXChange();
    void cboHyojiKirikaeZXChange();
    // Refills the grids with the filters and recounts the tab captions.
    void ReloadGrids();

private:
    // The candidates collected again from the invoices; none and false (shown) when a
    // read fails.
    bool Collect();
    // The tab a candidate belongs to.
    int TabOf(const TZUKofuriMeisai& ALine) const;
    bool Passes(const TZUKofuriMeisai& ALine) const;
    void FillGrid(int ATab);
    std::vector<TZUKofuriMeisai*> Ticked(int ATab) const;
    bool TakeIn(const std::vector<TZUKofuriMeisai*>& ALines);
    QString SeikyuGroupName(int ANumber) const;

    TZUKofuri* FKofuri = nullptr;
    const TZUKofuriGroup* FGroup = nullptr;
    const TZUSeikyuKanriGroupListView* FSeikyuGroups = nullptr;
    const TZBBankListView* FBanks = nullptr;
    // The bank whose branches the branch filter offers.
    std::unique_ptr<TZBBank> FBank;
    std::vector<TZUKofuriMeisai*> FRows[4];
    bool FFilling = false;
};
