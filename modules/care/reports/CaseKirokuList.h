#pragma once

// ケース記録一覧: the case records of the care-record screen's case-record view, one
// per row with its target date, start time, resident, content and recorder. A view
// limited to one resident, or to the records without one, names that in the header and
// gives the resident column to the content. When the view reads the notes of every
// business classification and has classifications to name them from, a column before
// the content shows each note's business classification and, under it, its other
// classification.
//
// The data object is the screen's TZBCaseKirokuView, loaded.

#include "framework/forms/reports/ZXRepTreeList.h"

class TZBCaseKirokuEnv;
class TZBCaseKirokuView;
class TZXMemoR;

class TfrmRepCaseKirokuList : public TfrmZXRepTreeList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepCaseKirokuList(QObject* AParent = nullptr);

    report::Label* const qrlKikanCaption;
    report::Label* const qrlKikan;
    report::Label* const qrlRiyosyaCaption;
    report::Label* const qrlRiyosyaName;
    report::Label* const qrlHRiyosya;
    report::Line* const qrlHRiyosyaRule;
    report::Label* const qrlDate;
    report::Label* const qrlTime;
    report::Label* const qrlRiyosya;
    TZXMemoR* const qrmNaiyo;
    report::Label* const qrlKirokusya;
    report::Line* const qrlRiyosyaLine;
    // The business classification (report group 10) and the other classification's
    // title under its heading (report group 20).
    report::Label* const qrlHGyomuBunrui;
    report::Label* const qrlHSonotaBunrui;
    report::Line* const qrlHGyomuBunruiRule;
    TZXMemoR* const qrmGyomuBunrui;
    report::Line* const qrlGyomuBunruiLine;
    report::Line* const qrlTopLine;
    report::Line* const qrlBottomLine;

protected:
    void NeedDataBefore() override;
    void DetailSet(int ALevel, TObject* AItem, TObject* APrevItem, int& AHeight) override;
    void BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject* AFirstPrevItem, bool AIsFirstLine,
                      bool AIsPageFull, bool AIsEmpty) override;

private:
    void Initialize(bool& APrintReport);
    // Places the classification column (when shown) and the content after the resident
    // column's place or the resident column.
    void ColumnsPlace(bool AResidentShown, bool AGyomuBunrui, bool ASonotaBunrui);

    // The classifications the column names, while it is shown.
    const TZBCaseKirokuEnv* FEnv = nullptr;
};
