#pragma once

// "請求結果入力": the insurer's result of the chosen confirmed statements, and whether a
// statement the insurer already decided is withdrawn; one result code comes back (what each
// code writes: resultWriteOf in ClaimTargetRuns.h).

#include "platform/ui/Form.h"

#include <optional>

class QButtonGroup;
class TZXButton;
class TZXCheckBox;
class TZXGroupBox;
class TZXLabel;
class TZXRadioButton;
class TZXRadioGroup;

namespace claimtargets {

// The choices of the dialog as the person left them.
struct TResultChoice {
    enum Choice { None, Nashi, Seijo, Henrei, Satei, Horyu, Syusei, Miokuri } Chosen = None;
    enum Sub { NoSub, Fukkatsu, SubHenrei } SubChoice = NoSub;   // the sub-choice of "保留"
    bool Torisage = false;
};

// The result code of the choices (0 to 11), the current code when nothing is chosen;
// nothing when the withdrawal cannot go with the choice ("取下げできません").
std::optional<int> resultCodeOf(const TResultChoice& choice, int current);

} // namespace claimtargets

class Tfrm_RKD00480 : public ui::Form {
    Q_OBJECT
public:
    explicit Tfrm_RKD00480(QWidget* parent = nullptr);

    // Opens on the current result code (0 to 8; -1 for none) and withdrawal flag (2
    // withdrawn); the result code chosen, or -1 when closed. "修正（給付管理票のみ）" is shown
    // only when the caller showed KkRBtn8.
    int Execute(int current, int torisage);

    TZXLabel* Label1 = nullptr;
    TZXRadioButton* KkRBtn1 = nullptr;   // 請求結果なし
    TZXRadioButton* KkRBtn3 = nullptr;   // 返戻
    TZXRadioButton* KkRBtn6 = nullptr;   // 見送り
    TZXRadioButton* KkRBtn8 = nullptr;   // 修正（給付管理票のみ）
    TZXGroupBox* GroupBox2 = nullptr;
    TZXRadioButton* KkRBtn2 = nullptr;   // 正常
    TZXRadioButton* KkRBtn5 = nullptr;   // 保留
    TZXRadioButton* KkRBtn4 = nullptr;   // 査定
    TZXRadioGroup* RGroup = nullptr;     // 保留復活, 返戻
    TZXCheckBox* ToriCBox = nullptr;
    TZXButton* bibToroku = nullptr;
    TZXButton* bibEnd = nullptr;

    // The choices now shown.
    claimtargets::TResultChoice Choice() const;

    void bibTorokuClick();
    void bibEndClick();
    void KkRBtn1Click(TZXRadioButton* chosen);
    void RGroupClick();
    void ToriCBoxClick();

private:
    void choose(TZXRadioButton* button);

    QButtonGroup* m_results = nullptr;
    int m_current = -1;
    int m_result = -1;
};
