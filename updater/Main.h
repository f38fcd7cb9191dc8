#pragma once

#include "updater/UpdateRun.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The update program's window: what the revision brings, where it will be
// applied, the run log and two progress bars.
namespace updater {

// The texts of the revision as the window and the terminal show them.
namespace revision_text {
inline const QString Caption = QStringLiteral("Tessivane 令和３年４月版サービスコード対応 (Update1)");
inline const QString Heading = QStringLiteral("令和３年４月版サービスコード等対応");
inline const QStringList Contents = {
    QStringLiteral("★令和３年４月版サービスコードに対応"),
    QStringLiteral("★令和３年４月～９月の「福祉用具全国平均貸与価格及び貸与価格の上限」に対応"),
    QStringLiteral("★特定施設の外部利用型給付上限単位数の上乗せに対応"),
    QStringLiteral("★地域区分見直しに対応"),
};
inline const QStringList Caution = {
    QStringLiteral("※本パッチは必ず「Tessivane」が動作するサーバ機（親機）に適用し、"),
    QStringLiteral("該当するクライアント機（子機）にて手動でクライアント更新をお願いします。"),
};
} // namespace revision_text

// A label that reports a double-click.
class TDblClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class TForm1 : public QWidget, public TRunDisplay {
    Q_OBJECT
public:
    // Asks for a text: window, caption, prompt, the text offered. Nothing when
    // the person cancels.
    using InputBox = std::function<std::optional<QString>(QWidget*, const QString&, const QString&, const QString&)>;

    // FormCreate: the connection settings are found.
    TForm1(TFuncParam& AFuncParam, const TRevisionItems& AItems, QWidget* parent = nullptr);
    // FormDestroy.
    ~TForm1() override;

    // In place of the input box (tests).
    void setInputBox(InputBox AInputBox) { FInputBox = std::move(AInputBox); }
    TUpdateController& Controller() { return FController; }
    // The outcome of the last run; nothing before the first.
    const std::optional<TRunOutcome>& LastOutcome() const { return FLastOutcome; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    TDblClickLabel* lblConnectInfo = nullptr;
    QLabel* lblInstallRoot = nullptr;
    QPlainTextEdit* memLog = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnClose = nullptr;

    // TRunDisplay
    void LogClear() override;
    void LogAdd(const QString& ALine) override;
    void ScriptProgress(int APosition, int AMaximum) override;
    void StatementProgress(int APosition, int AMaximum) override;
    void SetRunning(bool ARunning) override;
    void ProcessMessages() override;

public slots:
    void FormShow();
    void lblConnectInfoDblClick();
    void btnImportClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    // FormClose: the main connection is closed; refused while a run is going.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowLabels();

    TUpdateController FController;
    InputBox FInputBox;
    std::optional<TRunOutcome> FLastOutcome;
    bool FShown = false;
    bool FRunning = false;
};

} // namespace updater
