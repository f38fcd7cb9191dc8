#pragma once

// 職員別月間実績一覧 (and its by-recipient variant 利用者別月間実績一覧): one line per record
// II of the month of the target view, 47 lines a page, the last page filled with blank
// lines. The printer's report variant chooses: 0 by recipient, 1 by staff member.

#include "framework/forms/reports/ZXRepList.h"

#include <QString>

class TMasterInfo;
class TZLKangoKiroku2View;

class TfrmSyokuinGekkanList : public TfrmZXRepAutoList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSyokuinGekkanList(QObject* AParent = nullptr);

    static constexpr int kRowsPerPage = 47;

    report::Label* const qrlTargetNameL1;
    report::Label* const qrlTargetName1;
    report::Label* const qrlTaisyoGetu;
    report::Label* const qrlUnyoProjectName;
    report::Label* const qrlTargetNameL2;
    report::Label* const qrlTargetNameL3;
    report::Label* const qrlNO;
    report::Label* const qrlDate;
    report::Label* const qrlYobi;
    report::Label* const qrlJissekiRangeST;
    report::Label* const qrlJissekiRangeH;
    report::Label* const qrlJissekiRangeET;
    report::Label* const qrlSyoyoTime;
    report::Label* const qrlIdoTime;
    report::Label* const qrlTargetName2;
    report::Label* const qrlTargetName3;
    report::Label* const qrlKikanName;
    report::Label* const lblKaigoNaiyoKbn;
    report::Line* const qrsBottomLine;

    // The master the care-content kind names come from; the host's when not set.
    void SetMaster(const TMasterInfo* AMaster) { FMaster = AMaster; }

    // The care-content kind name's font size: 10 up to 20 bytes, 7 when longer.
    static int KaigoNaiyoFontSize(const QString& AText);

protected:
    void ClearDetailBand() override;
    void SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast, bool& AContinue,
                       bool& ACancel) override;

private:
    TZLKangoKiroku2View* View() const;
    const TMasterInfo* Master() const;
    void PrintSetting(bool& ACancel);
    void Initialize(bool& APrintReport);

    const TMasterInfo* FMaster = nullptr;
    int FLineNo = 1;
    int FStaffID = -1;
};
