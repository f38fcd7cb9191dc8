/*
 * Decides how a detail dialog ends. It works from two marks: input changed since the last
 * settling, and a detail settled during this showing. Both buttons, and the window's close command
 * through 閉じる, lead here; settle() runs the derived dialog's checkFields(), and only when that
 * passes its writeDetail(). resetMarks() has to run before each showing, or the marks of the last
 * one would steer the closing.
 */
#include "modules/claims/statementeditor/DetailDialog.h"

#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHBoxLayout>

TDetailDialog::TDetailDialog(QWidget* parent) : ui::Form(parent)
{
    // A dialog border without border icons: the dialog ends by its buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TDetailDialog::windowCloseCommand()
{
    bibModoruClick();
}

QHBoxLayout* TDetailDialog::closingRow()
{
    return statementeditor::closingButtons(this, {"bibSettei", QStringLiteral("設定"), &bibSettei, [this] { bibSetteiClick(); }},
                                           {"bibModoru", QStringLiteral("閉じる"), &bibModoru, [this] { bibModoruClick(); }});
}

void TDetailDialog::resetMarks()
{
    m_changed = false;
    m_settled = false;
    m_refused = false;
}

void TDetailDialog::markChanged()
{
    // Controls filled by the dialog itself also report changes; without this test 閉じる would ask
    // about input nobody typed.
    if (!m_filling)
        m_changed = true;
}

bool TDetailDialog::settle(bool fromButton)
{
    m_refused = true;
    if (!checkFields())
        return false;
    m_refused = false;
    writeDetail();
    m_settled = true;
    m_changed = false;
    if (!fromButton)
        return true;
    if (SyoriMode == 0 && AddRow
        && zxcommon::fMsgBox(QStringLiteral("M4501"), QStringLiteral("設定"), QStringLiteral("設定が終了しました。"),
                             QStringLiteral("引き続き設定しますか？"))
               == zxcommon::AnswerYes) {
        // The new detail is added after writeDetail(), so the settled one stays as written and the
        // emptied fields belong to the new one. m_settled stays true for the closing.
        AddRow();
        m_filling = true;
        clearForNext();
        m_filling = false;
        m_changed = false;
        return true;
    }
    setModalResult(ui::mrOk);
    return true;
}

void TDetailDialog::bibSetteiClick()
{
    settle(true);
}

void TDetailDialog::bibModoruClick()
{
    // Yes ends the dialog only when the checks pass; an answer other than yes or no keeps it open
    // with its input.
    if (m_changed) {
        const int answer = zxcommon::fMsgBox(QStringLiteral("M4504"), caption());
        if (answer == zxcommon::AnswerYes) {
            if (settle(false))
                setModalResult(ui::mrOk);
        } else if (answer == zxcommon::AnswerNo)
            setModalResult(ui::mrCancel);
        return;
    }
    // Settled and still open in add mode means the last detail is the empty one from AddRow().
    // After one settled entry the list holds two records; DropRow() leaves one, and OK keeps it.
    // The cancel paths don't call DropRow(), as addThroughDialog() then removes the last record
    // itself.
    if (m_settled) {
        if (SyoriMode == 0 && DropRow)
            DropRow();
        setModalResult(ui::mrOk);
        return;
    }
    setModalResult(ui::mrCancel);
}
