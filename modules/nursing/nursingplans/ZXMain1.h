#pragma once

// The module's main screen: the recipients of the office for one service month with the
// state of their plan, its evaluation, their report and their letter, by kana tab and
// care-need level. The filters reload the list; the kana tabs and the cell content only
// choose which rows show and what their cells say.

#include "framework/forms/controls/ZXMain.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabBar;
class TZBKakusyuCodeM;
class TZBSyozokuKikanM;
class TZBIryouKikanListView;
class TZLKangoMonitor;
class TZLKangoMonitorListView;
class TZXComboBoxEditA;
class TZXMultiGrid;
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

    // The chosen cell content code.
    QString CellContent() const;
    const QString& KanaFrom() const { return FKanaFrom; }
    const QString& KanaTo() const { return FKanaTo; }

private:
    TZLKangoMonitorListView* ListView() const;
    QString LevelName(const QString& ALevel) const;
    QString Physician(const TZLKangoMonitor& ARow) const;

    QString FKanaFrom;
    QString FKanaTo;
    std::unique_ptr<TZBKakusyuCodeM> FCodes;
    std::unique_ptr<TZBIryouKikanListView> FIryouKikan;
    std::unique_ptr<TZBSyozokuKikanM> FSyozokuKikan;
};
