#pragma once

// The status and adjustment of an environment item (newer layout). The show parameter's
// first text is the clicked column: column 3 ("状況") shows the group of the item (10 the
// family, 20 the welfare equipment, 30 the home, 60 the transport, 40, 50, 70 and 80 the
// situation as remarks with "クリア"), column 4 ("調整") the adjustment, where "改修中" is
// offered for item 30 only. Any other column or item shows nothing.

#include "modules/care/rehabplan/dialogs/AssessDialog.h"

class QGroupBox;
class QPushButton;
class TZBAccessKankyo;
class TZXCheckBoxEdit;
class TZXMemoEdit;
class TZXRadioGroupEditA;
class TZXTextEdit;

namespace rehabplan {

// The adjustment choices of an environment item.
Choices tyouseiChoices(int AKankyoID);

} // namespace rehabplan

class TfrmKankyoJyokyo : public TfrmAssessSub {
    Q_OBJECT
public:
    explicit TfrmKankyoJyokyo(QWidget* AParent = nullptr);

    QGroupBox* grpKazoku = nullptr;
    TZXRadioGroupEditA* rdoKazoku = nullptr;
    TZXTextEdit* edtKazokuDoukyo = nullptr;
    QGroupBox* grpFukusi = nullptr;
    TZXCheckBoxEdit* chkTue = nullptr;
    TZXCheckBoxEdit* chkSougu = nullptr;
    TZXCheckBoxEdit* chkHokouki = nullptr;
    TZXCheckBoxEdit* chkKurumaisu = nullptr;
    TZXCheckBoxEdit* chkTesuri = nullptr;
    TZXCheckBoxEdit* chkBedo = nullptr;
    TZXCheckBoxEdit* chkPorToire = nullptr;
    QGroupBox* grpJyukankyo = nullptr;
    TZXCheckBoxEdit* chkIkkodate = nullptr;
    TZXCheckBoxEdit* chkSyugou = nullptr;
    TZXTextEdit* edtSyugouKaisu = nullptr;
    TZXCheckBoxEdit* chkKaidan = nullptr;
    TZXCheckBoxEdit* chkEle = nullptr;
    TZXCheckBoxEdit* chkJyuTesuri = nullptr;
    TZXTextEdit* edtTesuribasyo = nullptr;
    QGroupBox* grpSyokutaku = nullptr;
    TZXCheckBoxEdit* chkSyokutaku1 = nullptr;
    TZXCheckBoxEdit* chkSyokutaku2 = nullptr;
    QGroupBox* grpToire = nullptr;
    TZXCheckBoxEdit* chkToire1 = nullptr;
    TZXCheckBoxEdit* chkToire2 = nullptr;
    TZXCheckBoxEdit* chkToire3 = nullptr;
    QGroupBox* grpKoutu = nullptr;
    TZXRadioGroupEditA* rdoKoutu = nullptr;
    TZXTextEdit* edtKoutuAri = nullptr;
    QGroupBox* grpBiko = nullptr;
    TZXMemoEdit* memBiko = nullptr;
    QPushButton* spbDel = nullptr;
    QGroupBox* grpTyousei = nullptr;
    TZXRadioGroupEditA* rdoTyousei = nullptr;

    void ZXFormSetInitialize();
    // Asks "設定内容をクリアしますか？"; on yes the situation remarks are emptied.
    void spbDelClick();

private:
    void BindStatus(TZBAccessKankyo& AItem);
};
