#pragma once

// "サービス提供一覧": the visits extracted on the adjustment screen, one row each: the date,
// the recipient, the organisation, the plan (time, service, helpers, charge kinds), the
// status mark and the actual (time, service, helpers, working times, charge kinds, wage
// marks). A date and a recipient repeated on the next row are printed once per page.

#include "framework/forms/reports/ZXRepList.h"

#include <memory>
#include <vector>

class TZPGekkanTime;
class TZPGekkanViewT;
class TZPHelperListM;
class TZPKakusyuCodeM;
class TZPRiyosyaListM;

class TfrmTeikyoList2 : public TfrmZXRepAutoList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmTeikyoList2(QObject* AParent = nullptr);
    ~TfrmTeikyoList2() override;

    report::Label* const qrlTeikyoMonth;
    report::Label* const qrlTeikyoDate;
    report::Label* const qrlRiyosyaSitei;
    report::Label* const qrlHelperSitei;
    report::Label* const qrlStatusSitei;

    report::Label* const lblNo;
    report::Label* const qrlDay;
    report::Label* const qrlRiyosyaID;
    report::Label* const qrlRiyosyaName;
    report::Memo* const memKikanRyaku;
    report::Memo* const qrlTeikyoTimeY;
    report::Memo* const qrlServiceY;
    report::Memo* const qrlTantoY;
    report::Memo* const qrlTantoKbnY;
    report::Memo* const qrlServiceStatus;
    report::Memo* const qrlTeikyoTimeJ;
    report::Memo* const qrlServiceJ;
    report::Memo* const qrlTantoJ;
    report::Memo* const qrlJitudoTime;
    report::Memo* const qrlTantoKbnJ;
    report::Memo* const qrlTinginKeisan;

    // The rows of a page.
    static constexpr int kRowsPerPage = 10;

protected:
    void SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast, bool& AContinue,
                       bool& ACancel) override;
    void ClearDetailBand() override;
    void SetBlankBand(int AIndex, int ARow, bool AIsLastRow, bool& ACancel) override;
    void RowFilter(TObject* AItem, bool& AUse) override;
    // A row too tall for what is left of its page moves to the next one: there it is the
    // page's first row and prints its date and recipient again.
    void ZXReportStartPage(int APageNumber) override;

private:
    void Initialize();
    // The row as tall as its tallest filled field, its text wrapped in the field's width and
    // font, and no lower than a row of one line: the band, its rules and its bottom line
    // follow that height.
    void FitRowHeight();

    // The date, recipient ID and name of the row being printed, blanked or not.
    QString FRowDay;
    QString FRowRiyosyaID;
    QString FRowRiyosyaName;
    bool FRowFilled = false;

    // The row's rules: a vertical line at each column's left edge and the right edge, the
    // bottom line.
    std::vector<report::Line*> FColumnRules;
    report::Line* FBottomRule = nullptr;

    TZPGekkanViewT* FView = nullptr;
    std::unique_ptr<TZPRiyosyaListM> FRiyosyaM;
    std::unique_ptr<TZPHelperListM> FHelperM;
    std::unique_ptr<TZPKakusyuCodeM> FCodes;
    // The row's visit priced for its service lines when it carries none: the list's
    // visits are read without their prices.
    std::unique_ptr<TZPGekkanTime> FPriced;
};
