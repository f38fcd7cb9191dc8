#pragma once

// "請求データ作成状況", the progress window of the claim target list's long runs: a message, a
// counter "position/maximum", a bar and "ｷｬﾝｾﾙ", which sets the module's cancel flag; the
// run asks the flag after each statement. It stays on top and is not modal.

#include <QDialog>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

class TfrmRKD00440 : public QDialog {
public:
    // The cancel flag belongs to the module; the command that starts a run clears it.
    explicit TfrmRKD00440(bool& cancelFlag, QWidget* parent = nullptr);

    // A maximum of -1 keeps the bar's maximum; no message keeps the one shown.
    void SetProgress(int position, int maximum, const std::optional<QString>& message = std::nullopt);

    QLabel* lblMsg1;
    QLabel* lblCnt1;
    QProgressBar* proSyori1;
    QPushButton* button1;

    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool& m_cancelFlag;
};
