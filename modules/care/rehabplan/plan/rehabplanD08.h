#pragma once

// "疾病情報一覧": the recipient's registered diseases, in their order, of which the user
// takes one into the plan instead of typing it. Its target is the plan, its open key the
// plan's key. Taking over a record appends the disease name to the plan's disease text
// (on a new line when there is text), takes over the onset date (cleared when the record
// has no dated onset) and appends the course label and the treatment to the plan's
// course text. OK or a double click on a row takes the selected record over and closes
// the dialog with OK; OK without a selected row leaves the plan as it was. The caller
// shows it without loading the plan (smNoLoad), its edits stored into the plan first.

#include "framework/forms/reports/ZXSub.h"

#include <QString>

#include <memory>

class TZBRihaKeikakuAssess;
class TZBRiyosyaB;
class TZBShippeiJyoukyou;
class TZXMultiGrid;

namespace rehabplan {

// The column texts of a disease record: 0 the name, 1 the onset as an era short date
// when its kind is "1", 2 the course label, 3 the treatment.
QString shippeiCell(const TZBShippeiJyoukyou& ARecord, int ACol);
// "治療中", "経観中" or "その他" by the course kind "1", "2", "3"; otherwise empty.
QString keikaLabel(const QString& AKeikaKubun);
// Takes the record into the plan's disease, onset date and course.
void takeOverShippei(TZBRihaKeikakuAssess& APlan, const TZBShippeiJyoukyou& ARecord);

} // namespace rehabplan

class TfrmShippeiList : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmShippeiList(QWidget* AParent = nullptr);
    ~TfrmShippeiList() override;

    TZXMultiGrid* grdShippei = nullptr;

    // The recipient of the open key is read and the grid bound to his disease records.
    void ZXFormSetInitialize();
    void ZXFormSetFinalize();

    // The record of the selected row; none without one.
    TZBShippeiJyoukyou* SelectedShippei() const;

private:
    std::unique_ptr<TZBRiyosyaB> FRiyosya;
};
