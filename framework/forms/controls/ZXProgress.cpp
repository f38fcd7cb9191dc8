/*
 * Walks a list of objects on a progress bar, with a modal dialog around it. Execute builds a new
 * form for each call, and the form's first activation leads through startWalk to the main bar's
 * Run. Run calls OnZXRunning for each object and, where that gives a child list, runs the child
 * bar to its end before going on. A cancel click arrives while events are processed and only sets
 * flags, which the loops read before their next object. After the walk a timer sets the modal
 * result, which lets Execute return.
 */
#include "framework/forms/controls/ZXProgress.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

// ---- TZXProgressBar ---------------------------------------------------------

TZXProgressBar::TZXProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setTextVisible(false);
}

void TZXProgressBar::SetRunList(const TZXRunList* list)
{
    m_runList = list;
    m_level = 1;
}

void TZXProgressBar::showCounter(int position)
{
    if (ZXLabelProgress)
        ZXLabelProgress->setText(QStringLiteral("%1 / %2").arg(position).arg(maximum()));
}

void TZXProgressBar::ResetProgress()
{
    setMinimum(0);
    setMaximum(m_runList ? int(m_runList->size()) : 0);
    m_cancelled = false;
    setValue(minimum());
    if (ZXLabelMsg)
        ZXLabelMsg->clear();
    if (ZXLabelProgress)
        ZXLabelProgress->clear();
    // Runs once range and labels are set, so the handler may change them; the counter is written
    // afterwards and shows a maximum changed here.
    if (OnZXInitialize)
        OnZXInitialize(*this);
    showCounter(minimum());
}

bool TZXProgressBar::Run()
{
    if (!m_runList)
        return false;
    ResetProgress();
    if (OnZXRunBefore)
        OnZXRunBefore(*this);
    const TZXRunList& list = *m_runList;
    // The size is read at each pass, so objects a callback appends are walked too, though the
    // bar's maximum stays as it was set.
    for (qsizetype i = 0; i < list.size(); ++i) {
        TZXObject* object = list.at(i);
        if (m_cancelled)
            break;
        if (!OnZXRunning)
            continue;
        TZXRunningStatus status = rsAdvance;
        // Counts the steps done, not the object's position: at the third object, after two
        // advances, it shows 2.
        showCounter(value());
        const TZXRunList* childList = nullptr;
        OnZXRunning(*this, m_level, m_runList, m_parentObject, object, int(i + 1), childList, ZXLabelMsg, status);
        if (ZXChildProgressBar && childList) {
            ZXChildProgressBar->SetRunList(childList);
            // Must follow SetRunList, which puts the level back to 1.
            ZXChildProgressBar->m_level = m_level + 1;
            ZXChildProgressBar->m_parentObject = object;
            if (!ZXChildProgressBar->Run())
                return false;
        }
        ui::Application::processMessages();
        if (status == rsStop)
            break;
        if (status == rsAdvance)
            setValue(value() + 1);
    }
    showCounter(maximum());
    // A stop or a cancel leaves the loop by break, so this event runs then too and Run returns
    // true; Cancelled() tells a cancel apart.
    if (OnZXRunAfter)
        OnZXRunAfter(*this);
    return true;
}

// ---- TZXProgressDialog ------------------------------------------------------

// The dialog's window: its first activation starts the walk.
class TZXProgressDialog::DialogForm : public ui::Form {
public:
    explicit DialogForm(TZXProgressDialog& dialog) : m_dialog(dialog) {}

protected:
    void doActivate() override
    {
        if (!m_dialog.m_activated)
            m_dialog.startWalk();
    }
    // The window's close box does not end the walk; the cancel button does.
    void windowCloseCommand() override {}

private:
    TZXProgressDialog& m_dialog;
};

TZXProgressDialog::TZXProgressDialog(QObject* parent) : QObject(parent) {}

// Defined here because m_form's deleter needs the complete ui::Form, which the header only
// declares.
TZXProgressDialog::~TZXProgressDialog() = default;

namespace {

QLabel* messageLabel(QWidget* parent)
{
    auto* label = new TZXLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMinimumHeight(50);
    return label;
}

QLabel* counterLabel(QWidget* parent)
{
    auto* label = new TZXLabel(parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    label->setFixedWidth(100);
    return label;
}

} // namespace

bool TZXProgressDialog::Execute()
{
    m_activated = false;
    m_form = std::make_unique<DialogForm>(*this);
    ui::Form& form = *m_form;
    form.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form.setCaption(Title);
    QFont font = form.font();
    font.setPointSize(12);
    form.setFont(font);
    form.setFixedWidth(Width);
    form.setMinimumHeight(ZXDouble ? Height + 50 : Height);

    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(15, 20, 15, 15);
    // Both bars get copies of the same four callbacks, which can tell them apart by the sender or
    // the level. Handlers changed on the dialog after this point do not reach the bars.
    const auto addBar = [&](bool counterVisible) {
        auto* labels = new QHBoxLayout;
        QLabel* message = messageLabel(&form);
        QLabel* counter = counterLabel(&form);
        counter->setVisible(counterVisible);
        labels->addWidget(message, 1);
        labels->addWidget(counter);
        layout->addLayout(labels);
        auto* bar = new TZXProgressBar(&form);
        bar->setFixedHeight(30);
        bar->ZXLabelMsg = message;
        bar->ZXLabelProgress = counter;
        bar->OnZXInitialize = OnZXInitialize;
        bar->OnZXRunBefore = OnZXRunBefore;
        bar->OnZXRunning = OnZXRunning;
        bar->OnZXRunAfter = OnZXRunAfter;
        layout->addWidget(bar);
        return bar;
    };
    m_mainBar = addBar(ZXLabelProgressVisible);
    m_mainBar->SetRunList(m_runList);
    if (ZXDouble) {
        layout->addSpacing(20);
        m_mainBar->ZXChildProgressBar = addBar(true);
    }
    layout->addSpacing(15);
    m_cancelButton = new TZXButton(&form);
    m_cancelButton->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    m_cancelButton->setFixedSize(m_cancelButton->size());
    m_cancelButton->setVisible(ZXCancelBtnVisible);
    connect(m_cancelButton, &QPushButton::clicked, this, &TZXProgressDialog::CancelClick);
    layout->addWidget(m_cancelButton, 0, Qt::AlignHCenter);

    m_closeTimer = new QTimer(&form);
    m_closeTimer->setInterval(1000);
    connect(m_closeTimer, &QTimer::timeout, &form, [this] {
        m_form->setModalResult(m_mainBar->Cancelled() ? ui::mrCancel : ui::mrOk);
    });

    const int result = form.showModal();
    // These point to children of the form and are cleared before it is destroyed, so
    // CancelButton() gives null and CancelClick does nothing outside Execute.
    m_cancelButton = nullptr;
    m_mainBar = nullptr;
    m_closeTimer = nullptr;
    m_form.reset();
    return result == ui::mrOk;
}

void TZXProgressDialog::startWalk()
{
    // Set before events are processed: another activation arriving among them would start a second
    // walk.
    m_activated = true;
    ui::Application::processMessages();
    m_mainBar->Run();
    m_closeTimer->start();
}

void TZXProgressDialog::CancelClick()
{
    if (!m_mainBar)
        return;
    if (ZXCancelMsg &&
        !ZXR().MWarningQuestion(QStringLiteral("キャンセルしてもよろしいですか？\r\n"
                                               "処理を継続する場合は「いいえ」を押下してください")))
        return;
    // A click between the end of the walk and the timer's tick still counts, and Execute then
    // returns false.
    m_mainBar->SetCancelled(true);
    // Without this the inner walk would finish its whole list before the outer one saw its own
    // flag.
    if (m_mainBar->ZXChildProgressBar)
        m_mainBar->ZXChildProgressBar->SetCancelled(true);
}
