#pragma once

// The aggregate tables of the month's charges (利用料金集計表): one row per
// recipient's billing record, one column per heading label of the aggregate
// data, subtotals per group of rows and a grand total. Four layouts share one
// form; they differ in the columns on paper, the grouping of rows and the CSV
// they write. A run in preparing mode with a string list as the first entry
// of the parameter list also writes every header, row and total line into that
// list as comma texts (the menu screen's exports).

#include "modules/billing/chargetotals/SyukeiMasters.h"

#include "framework/forms/reports/ZXRepList.h"

#include <QStringList>

#include <memory>
#include <vector>

class TStringList;
class TZBCategory;
class TZLIryoKouhiListView;
class TZURiyoryokinSyukei;
class TZURiyosyaSyukei;

// What tells the four layouts apart.
struct TSyukeiLayout {
    enum TGrouping { grServiceMonth, grHokenSyurui, grNintei };
    enum TCsvKind { csvNone, csvStandard, csvHoken, csvNintei };

    int Columns = 30;
    // Heading memos print in 8 points up to this many bytes (line break included).
    int HeadingFont8Bytes = 26;
    // A fixed title; empty: by column basis.
    QString FixedTitle;
    // The titles of the basis "1" and of the others when they differ from the default.
    QString TitleByCharge;
    QString TitleByCategory;
    bool Legend = true;
    bool Counts = true;
    // The row and table totals follow the column-amount font rule.
    bool SmallTotals = false;
    bool ShortCareLevel = true;
    TGrouping Grouping = grServiceMonth;
    TCsvKind Csv = csvStandard;
    bool InsuranceColumns = false;
};

class TfrmRiyoryokinSyukeiBase : public TfrmZXRepList {
    Q_OBJECT
public:
    TfrmRiyoryokinSyukeiBase(const TSyukeiLayout& ALayout, QObject* AParent);
    ~TfrmRiyoryokinSyukeiBase() override;

    const TSyukeiLayout& Layout() const { return FLayout; }
    // The masters read in the preparing pass.
    const chargetotals::TSyukeiMasters& Masters() const { return FMasters; }

    // Header band.
    report::Label* lblMidasi;
    report::Label* qrlGroupName;
    report::Label* qrlSyoriNengetu;
    report::Label* qrlKikanName;
    report::Label* qrlSvcName;
    report::Label* lblCategoryName;
    report::Label* lblNarabiJyun;
    std::vector<report::Memo*> lblRyokinName;
    // Row band.
    report::Band* qrcDetail;
    report::Label* lblNo;
    report::Label* lblRiyosyaID;
    report::Label* lblRiyosyaName;
    report::Label* lblTeikyoNentuki;
    report::Label* lblYokaigodo;
    report::Label* lblHokenSyurui1 = nullptr;
    report::Label* lblHokenSyurui2 = nullptr;
    report::Label* lblKohi1 = nullptr;
    report::Label* lblKohi2 = nullptr;
    report::Label* lblKaisu = nullptr;
    report::Shape* qrsBackColor;
    std::vector<report::Label*> lblRyokin;     // the columns' amounts, then the row total
    std::vector<report::Label*> lblRyokinCnt;  // the columns' counts
    // Totals band.
    report::Band* qrcGokei;
    report::Label* lblTotalLabel;
    report::Label* lblRowCnt;
    std::vector<report::Label*> lblRyokinKei;
    std::vector<report::Label*> lblRyokinCntKei;

protected:
    void ZXReportBeforePrint(bool& PrintReport) override;
    bool ZXReportNeedData() override;

private:
    enum TNextBand { nbRow, nbTotal, nbNone };

    TZURiyoryokinSyukei* Data() const;
    bool Prepare();
    void FillHeader();
    void FillRow(const TZURiyosyaSyukei& ARiyosya);
    void FillTotals(bool ASubtotal);
    QString GroupKeyOf(const TZURiyosyaSyukei& ARiyosya) const;
    QString SubtotalCaption() const;
    QStringList CsvHeader() const;
    void AppendCsv(const QStringList& ACells);
    void ClearRowLabels();

    TSyukeiLayout FLayout;
    chargetotals::TSyukeiMasters FMasters;
    std::unique_ptr<TZBCategory> FOwnCategory;
    std::unique_ptr<TZLIryoKouhiListView> FIryoKouhi;
    bool FPrepared = false;
    TStringList* FCsvList = nullptr;
    bool FCountsCsv = false;
    int FRowIndex = 0;
    TNextBand FNextBand = nbRow;
    QString FGroupKey;
    bool FHasGroupKey = false;
    int FRowNo = 1;
    int FRowCounter = 0;
    // The group caption of the last printed row.
    QString FLastGroupCaption;
};

// "30項目表示".
class TfrmRiyoryokinSyukeihyou : public TfrmRiyoryokinSyukeiBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRiyoryokinSyukeihyou(QObject* AParent = nullptr);
};

// "18項目表示".
class TfrmRiyoryokinSyukeihyou2 : public TfrmRiyoryokinSyukeiBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRiyoryokinSyukeihyou2(QObject* AParent = nullptr);
};

// "医療保険情報別".
class TfrmRiyoryokinSyukeihyou3 : public TfrmRiyoryokinSyukeiBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRiyoryokinSyukeihyou3(QObject* AParent = nullptr);
};

// "要介護状態区分別".
class TfrmRiyoryokinSyukeihyou4 : public TfrmRiyoryokinSyukeiBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRiyoryokinSyukeihyou4(QObject* AParent = nullptr);
};
