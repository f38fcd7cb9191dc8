#pragma once

// The progress window of a long claim run ("請求データ作成状況"): the outer level (offices) and
// the inner level (recipients or documents of the current office), each with a message, a
// bar and a count, and a cancel button. It does not block: the run shows it, updates it after
// each unit of work, lets the interface process pending events and tests the cancel flag
// between units. Cancelling only sets the flag; the window stays until the run frees it.

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QPushButton;

class TfrmRKD00210 : public QDialog {
public:
    // The cancel flag belongs to the calling module, which clears it before a run.
    explicit TfrmRKD00210(bool& cancelFlag, QWidget* parent = nullptr);

    // A maximum of -1 keeps that bar's maximum; the positions are always set (within the
    // bar's range); a message is replaced only when it is not empty. The bars are repainted
    // at once and each count reads "position/maximum".
    void SetProgress(int outerPosition, int outerMaximum, int innerPosition, int innerMaximum,
                     const QString& outerMessage, const QString& innerMessage);

    QLabel* lblMsg1;
    QLabel* lblMsg2;
    QLabel* lblCnt2;
    QLabel* lblCnt1;
    QProgressBar* proSyori1;
    QProgressBar* proSyori2;
    QPushButton* button1;

    void FormCreate();
    void FormShow();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool& m_cancelFlag;
};

// The window behind a run's progress interface: any interface whose bars and texts are set by
// SetProgress and whose cancel is asked by Cancelled. The module's own adapter adds how it is
// shown and hidden.
template <class Interface>
class TRKD00210Progress : public Interface {
public:
    explicit TRKD00210Progress(QWidget* parent) : m_window(m_cancelled, parent) {}

    void SetProgress(int outerPosition, int outerMaximum, int innerPosition, int innerMaximum, const QString& outerText,
                     const QString& innerText) override
    {
        m_window.SetProgress(outerPosition, outerMaximum, innerPosition, innerMaximum, outerText, innerText);
    }
    // Lets pending window messages (the cancel button's click among them) run first.
    bool Cancelled() override
    {
        QCoreApplication::processEvents();
        return m_cancelled;
    }

protected:
    // Shows the window with empty bars and the cancel flag cleared; an empty caption keeps the
    // window's own.
    void start(const QString& caption)
    {
        m_cancelled = false;
        if (!caption.isEmpty())
            m_window.setWindowTitle(caption);
        m_window.show();
        m_window.SetProgress(0, 0, 0, 0, QString(), QString());
    }
    TfrmRKD00210& window() { return m_window; }

private:
    bool m_cancelled = false;
    TfrmRKD00210 m_window;
};
