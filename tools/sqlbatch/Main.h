#pragma once

#include "tools/sqlbatch/SqlBatch.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace sqlbatch {

// The window "簡易SQL実行": the person picks a file of SQL statements, confirms,
// and the file runs in one transaction.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    // Asks for the script file: the window, the folder to start in and the
    // file filter; an empty text when the person cancels.
    using FileChooser = std::function<QString(QWidget* parent, const QString& folder, const QString& filter)>;

    explicit TForm1(std::unique_ptr<BatchRunner> runner, QWidget* parent = nullptr);
    ~TForm1() override;

    // In place of the open-file dialog (tests).
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    // The outcome of the last run; nothing before the first.
    const std::optional<BatchResult>& lastResult() const { return m_lastResult; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

public slots:
    void Button1Click();
    void Button2Click();

private:
    std::unique_ptr<BatchRunner> m_runner;
    FileChooser m_fileChooser;
    std::optional<BatchResult> m_lastResult;
};

// The caption of the program's message boxes: the program's name.
QString messageCaption();
// The question asked before a run.
inline constexpr const char* ConfirmText = "実行しますか？";

} // namespace sqlbatch
