/*
 * Wraps one registry program's form in a window with a command bar, related menus and a rights
 * line. The constructor builds the widgets and embeds the form; doShow then sets buttons and menus
 * from the registry, restores the size and runs FirstDisplay once. FDisplayState blocks closing
 * while that first display is under way. Clicks are passed to the embedded form or looked up in
 * the two binding tables, and doClose lets the embedded form decide whether the container may go.
 * Much of the behaviour depends on whether the container has a parent widget (embedded) or is a
 * window of its own.
 */
#include "framework/host/ZXContenaForm.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/host/ZXLoadProgram.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include "platform/ui/Application.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* commandButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(72);
    return button;
}

// "l,t,r,b" into the rectangle, each side kept where its part is not a number.
QRect rectFromText(const QString& text, const QRect& current)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // The third and fourth sides are left + width and top + height, one past Qt's right() and
    // bottom(). This matches what doClose writes.
    int sides[4] = {current.left(), current.top(), current.left() + current.width(), current.top() + current.height()};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).trimmed().toInt(&ok);
        if (ok)
            sides[i] = value;
    }
    // Taking one off turns the outer edges back into Qt's inclusive corners: "10,20,310,220" gives
    // left 10, top 20, width 300 and height 200. With "10,,310" the top and bottom stay as they
    // were.
    return QRect(QPoint(sides[0], sides[1]), QPoint(sides[2] - 1, sides[3] - 1));
}

} // namespace

TfrmContenaForm::TfrmContenaForm(TZXLoadProgram& AProgram, QWidget* parent)
    : ui::Form(parent)
    , FProgram(AProgram)
{
    setObjectName(QStringLiteral("frmContenaForm"));
    setCaption(QStringLiteral("#"));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlTitle = new QWidget(this);
    pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
    auto* titleLayout = new QHBoxLayout(pnlTitle);
    lblTitle = new QLabel(pnlTitle);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    titleLayout->addWidget(lblTitle, 1);
    pnlFormMenu = new QWidget(pnlTitle);
    pnlFormMenu->setObjectName(QStringLiteral("pnlFormMenu"));
    auto* formMenuLayout = new QHBoxLayout(pnlFormMenu);
    formMenuLayout->setContentsMargins(0, 0, 0, 0);
    rscFormMenu = new TZXRunSelectCtrl(pnlFormMenu);
    rscFormMenu->setObjectName(QStringLiteral("rscFormMenu"));
    rscFormMenu->setText(QStringLiteral("処理メニュー"));
    formMenuLayout->addWidget(rscFormMenu);
    titleLayout->addWidget(pnlFormMenu);
    pnlTitle->hide();
    layout->addWidget(pnlTitle);

    scrContena = new QScrollArea(this);
    scrContena->setObjectName(QStringLiteral("scrContena"));
    scrContena->setFrameShape(QFrame::NoFrame);
    scrContena->setWidgetResizable(true);
    layout->addWidget(scrContena, 1);

    pnlAccessInfo = new QLabel(this);
    pnlAccessInfo->setObjectName(QStringLiteral("pnlAccessInfo"));
    pnlAccessInfo->setAutoFillBackground(true);
    QPalette info = pnlAccessInfo->palette();
    info.setColor(QPalette::Window, QColor(0xFF, 0x80, 0x80)); // 8421631 in the blue-green-red order
    pnlAccessInfo->setPalette(info);
    QFont infoFont(QStringLiteral("メイリオ"));
    infoFont.setPixelSize(13);
    pnlAccessInfo->setFont(infoFont);
    pnlAccessInfo->hide();
    layout->addWidget(pnlAccessInfo);

    pnlCommandBar = new QWidget(this);
    pnlCommandBar->setObjectName(QStringLiteral("pnlCommandBar"));
    auto* barLayout = new QHBoxLayout(pnlCommandBar);
    spbRelatedGyomu = commandButton(pnlCommandBar, "spbRelatedGyomu", QStringLiteral("関連業務"));
    spbRelatedReport = commandButton(pnlCommandBar, "spbRelatedReport", QStringLiteral("関連ﾚﾎﾟｰﾄ"));
    barLayout->addWidget(spbRelatedGyomu);
    barLayout->addWidget(spbRelatedReport);
    barLayout->addStretch(1);
    pnlRightCommand = new QWidget(pnlCommandBar);
    pnlRightCommand->setObjectName(QStringLiteral("pnlRightCommand"));
    auto* rightLayout = new QHBoxLayout(pnlRightCommand);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    spbEnvSet = commandButton(pnlRightCommand, "spbEnvSet", QStringLiteral("環境設定"));
    spbPrint = commandButton(pnlRightCommand, "spbPrint", QStringLiteral("印刷"));
    spbPreview = commandButton(pnlRightCommand, "spbPreview", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    spbSave = commandButton(pnlRightCommand, "spbSave", QStringLiteral("登録"));
    spbClose = commandButton(pnlRightCommand, "spbClose", QStringLiteral("取消"));
    for (QToolButton* button : {spbEnvSet, spbPrint, spbPreview, spbSave, spbClose})
        rightLayout->addWidget(button);
    barLayout->addWidget(pnlRightCommand);
    pnlCommandBar->hide();
    layout->addWidget(pnlCommandBar);

    popRelatedGyomu = new QMenu(this);
    popRelatedGyomu->setObjectName(QStringLiteral("popRelatedGyomu"));
    popRelatedReport = new QMenu(this);
    popRelatedReport->setObjectName(QStringLiteral("popRelatedReport"));

    connect(spbSave, &QToolButton::clicked, this, [this] { spbSaveClick(); });
    connect(spbClose, &QToolButton::clicked, this, [this] { spbCloseClick(); });
    connect(spbRelatedGyomu, &QToolButton::clicked, this, [this] { spbRelatedReportClick(spbRelatedGyomu); });
    connect(spbRelatedReport, &QToolButton::clicked, this, [this] { spbRelatedReportClick(spbRelatedReport); });
    connect(spbEnvSet, &QToolButton::clicked, this, [this] { spbEnvSetClick(); });
    // Print and preview pass themselves as sender, because SetRelatedMenus binds the main report
    // to the button objects. Without such a binding the click does nothing.
    connect(spbPrint, &QToolButton::clicked, this, [this] { RelatedItemClick(spbPrint); });
    connect(spbPreview, &QToolButton::clicked, this, [this] { RelatedItemClick(spbPreview); });

    // FormCreate: the program's form goes into the scroll box at once.
    auto* holder = new QWidget;
    holder->setObjectName(QStringLiteral("scrContenaHolder"));
    auto* holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    scrContena->setWidget(holder);
    // The holder is already in the scroll area, which owns it, when the program's form is created
    // into it. If no form results, the holder stays empty and ProgramBase returns null.
    FProgram.ShowForm(TZXLoadProgram::smEmbed, holder);
    if (ui::Form* form = FProgram.Form())
        holderLayout->addWidget(form);
}

TfrmContenaForm::~TfrmContenaForm() = default;

TfrmZXBase* TfrmContenaForm::ProgramBase() const
{
    // Null both when there is no form and when the form is not a TfrmZXBase, so callers have to
    // test the result.
    return qobject_cast<TfrmZXBase*>(FProgram.Form());
}

QString TfrmContenaForm::FormRectSection() const
{
    // A form named frmSample, for instance, gives "ContenaForm.frmSample"; renaming the form
    // object therefore loses its remembered bounds.
    const ui::Form* form = FProgram.Form();
    return QStringLiteral("ContenaForm.") + (form != nullptr ? form->objectName() : QString());
}

QString TfrmContenaForm::AccessInfoText(quint8 ARights)
{
    // The order of the tests decides when several bits are set: full control outranks denied, and
    // denied outranks reference only. The single rights are looked at last.
    if ((ARights & arFullControl) != 0)
        return QString();
    if ((ARights & arAccessDenied) != 0)
        return QStringLiteral("本画面でのアクセスは許可されていません");
    if ((ARights & arReference) != 0)
        return QStringLiteral("本画面では参照のみで「新規追加」「変更」「削除」は許可されていません");
    // Collects the rights that are missing: with only arAdd set, the line names 「変更」 and 「削除」.
    // With all three set it stays empty and no line is needed.
    QString refused;
    if ((ARights & arAdd) == 0)
        refused += QStringLiteral("「追加」");
    if ((ARights & arChange) == 0)
        refused += QStringLiteral("「変更」");
    if ((ARights & arDelete) == 0)
        refused += QStringLiteral("「削除」");
    if (refused.isEmpty())
        return QString();
    return QStringLiteral("本画面での") + refused + QStringLiteral("は許可されていません");
}

void TfrmContenaForm::SetCommandButtons()
{
    const TZXProgram* program = nullptr;
    try {
        program = FProgram.Owner().UnyoTypeCtrl()->FindProgram(FProgram.UnyoTypeID(), FProgram.ProgramID());
    } catch (const zx::Error&) {
        program = nullptr; // the registry did not load: the bar keeps its design state
    }
    // A program not found in the registry is treated like a failed load: the bar stays hidden, as
    // the constructor left it, until doShow decides otherwise.
    if (program == nullptr)
        return;
    spbSave->setVisible(program->CSave()->Value());
    spbClose->setVisible(program->CCancel()->Value());
    spbPrint->setVisible(program->CPrint()->Value());
    spbPreview->setVisible(program->CPreview()->Value());
    spbEnvSet->setVisible(program->CEnvSet()->Value());
    // Worked out from the registry values, not from the buttons' isVisible(), which is false for
    // children of a bar that is still hidden.
    pnlCommandBar->setVisible(program->CSave()->Value() || program->CCancel()->Value() || program->CPrint()->Value()
                              || program->CPreview()->Value() || program->CEnvSet()->Value());
    // SetRelatedMenus, which doShow calls next, shows this button again when there are entries for
    // it.
    spbRelatedGyomu->hide();
}

void TfrmContenaForm::SetRelatedMenus()
{
    // Hidden first, so that the early returns below leave no button that opens an empty menu.
    spbRelatedGyomu->hide();
    spbRelatedReport->hide();
    TZXUnyoGroupCtrl* groups = nullptr;
    try {
        groups = FProgram.Owner().UnyoGroupCtrl();
    } catch (const zx::Error&) {
        return;
    }
    const TZXUnyoGyomu* gyomu =
        groups->FindUnyoGyomu(FProgram.UnyoGroupID(), FProgram.UnyoProjectID(), FProgram.UnyoGyomuID());
    if (gyomu == nullptr)
        return;
    for (int i = 0; i < gyomu->RelatedGyomuList()->Count(); ++i) {
        const auto* related = static_cast<const TZXRelatedGyomu*>(gyomu->RelatedGyomuList()->Items(i));
        const TZXUnyoGyomu* target = groups->FindUnyoGyomu(
            related->UnyoGroupID()->Number(), related->UnyoProjectID()->Number(), related->UnyoGyomuID()->Number());
        // A related task that the operation groups do not know gets no menu entry.
        if (target == nullptr)
            continue;
        QAction* action = popRelatedGyomu->addAction(target->UnyoGyomuName()->Text());
        // The action serves as the key that RelatedItemClick looks up later. The table holds a
        // plain pointer, so the task object must stay alive as long as the entry can be clicked.
        FBoundGyomu.insert(action, target);
        connect(action, &QAction::triggered, this, [this, action] { RelatedItemClick(action); });
    }
    spbRelatedGyomu->setVisible(!popRelatedGyomu->actions().isEmpty());
    for (int i = 0; i < gyomu->RelatedUnyoReportList()->Count(); ++i) {
        const auto* related = static_cast<const TZXRelatedUnyoReport*>(gyomu->RelatedUnyoReportList()->Items(i));
        const TZXUnyoReport* report = groups->FindUnyoReport(
            related->UnyoGroupID()->Number(), related->UnyoProjectID()->Number(), related->UnyoReportID()->Number());
        if (report == nullptr)
            continue;
        // A main report goes to the print and preview buttons and is not listed in the menu. If
        // several are marked as main, the last one wins, because insert replaces the earlier
        // value.
        if (related->MainReport()->Value()) {
            // The report of the print and preview buttons.
            FBoundReport.insert(spbPreview, report);
            FBoundReport.insert(spbPrint, report);
            continue;
        }
        // The display name is preferred; the report's own name stands in when that is empty.
        const QString name = report->DispUnyoReportName()->Text().isEmpty() ? report->UnyoReportName()->Text()
                                                                             : report->DispUnyoReportName()->Text();
        QAction* action = popRelatedReport->addAction(name);
        FBoundReport.insert(action, report);
        connect(action, &QAction::triggered, this, [this, action] { RelatedItemClick(action); });
    }
    spbRelatedReport->setVisible(!popRelatedReport->actions().isEmpty());
}

void TfrmContenaForm::ShowAccessInfo()
{
    // Hidden first, so that a line from an earlier showing does not survive the returns below. The
    // line only informs: no button is switched off here.
    pnlAccessInfo->hide();
    const TZXUser* user = FProgram.Owner().User();
    if (user == nullptr)
        return;
    const TZXAccessRole* role =
        user->AccessGroup()->GetAccessRight(FProgram.UnyoGroupID(), FProgram.UnyoProjectID(), FProgram.UnyoGyomuID());
    if (role == nullptr)
        return;
    const QString text = AccessInfoText(role->Rights());
    if (text.isEmpty())
        return;
    pnlAccessInfo->setText(text);
    pnlAccessInfo->show();
}

void TfrmContenaForm::RestoreFormRect()
{
    // An embedded container takes its place from its parent, so bounds are restored only for a
    // window of its own.
    if (parentWidget() != nullptr || ProgramBase() == nullptr)
        return;
    // With no saved entry the current geometry stays; AdjustFormSize runs in both cases.
    if (ZXR().ZXIniExistKey(FormRectSection(), QStringLiteral("FormRect")))
        setGeometry(rectFromText(ZXR().ZXIniRead(FormRectSection(), QStringLiteral("FormRect"), QString()), geometry()));
    FProgram.Owner().AdjustFormSize(this);
}

void TfrmContenaForm::doShow()
{
    rscFormMenu->setText(QString());
    // Must come before the parent test below, which overrides the registry for a separate window:
    // there the close button and the bar are shown even if the program has them switched off, so
    // the window can be closed from its bar.
    SetCommandButtons();
    SetRelatedMenus();
    ui::Application::processMessages();
    if (parentWidget() != nullptr) {
        spbClose->setText(QStringLiteral("取消"));
    } else {
        spbClose->setText(QStringLiteral("閉じる"));
        spbClose->show();
        pnlCommandBar->show();
    }
    ShowAccessInfo();
    ui::Application::processMessages();
    RestoreFormRect();
    if (parentWidget() == nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // Runs after RestoreFormRect, so only the size of the restored bounds survives. On an
            // area of 1920 x 1040 at 0,0 a form of 800 x 600 moves to 959 - 399 = 560 and 519 -
            // 299 = 220.
            move(area.center() - rect().center());
        }
    }
    FirstDisplay();
}

void TfrmContenaForm::FirstDisplay()
{
    // Lets the first display run once; later showings find state 2 and return, and a nested call
    // during the first finds state 1.
    if (FDisplayState != 0)
        return;
    FDisplayState = 1;
    if (ui::Form* form = FProgram.Form()) {
        form->show();
        for (QTabWidget* pages : form->findChildren<QTabWidget*>()) {
            // Tab widgets that are showing get a fresh hide and show; the others are passed over
            // so that this does not reveal them.
            if (pages->isVisible()) {
                pages->hide();
                pages->show();
            }
        }
    }
    // The state is still 1 while waiting events are handled, so a close request among them is
    // refused by doCloseQuery. Setting 2 earlier would let it through.
    ui::Application::processMessages();
    FDisplayState = 2;
}

bool TfrmContenaForm::doCloseQuery()
{
    if (FDisplayState == 1) {
        ZXR().MInformation(QStringLiteral("画面表示が途中のため終了できません"));
        ui::Application::processMessages();
        return false;
    }
    return true;
}

void TfrmContenaForm::ReleaseRecipientLock(TfrmZXBase& ABase)
{
    // The test must precede the static_cast to TZXBasic below.
    if (!ABase.IsBasicTarget())
        return;
    const TZXOpenKey& key = *static_cast<TZXBasic*>(ABase.ZXTarget)->ZXOpenKey();
    // Null is tested before the number is read. Only keys whose subject number is 1 go on to the
    // unlock.
    if (key.ZXSubjectID()->IsNull() || key.ZXSubjectID()->Number() != 1)
        return;
    if (TZXSystemCtrl* control = FProgram.Owner().SystemCtrl())
        control->UnlockRiyosyaGyomu(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                    key.ZXUnyoGyomuID()->Number(), key.ZXUserID()->Number(),
                                    key.ZXRiyosyaID()->RiyosyaID_D());
}

void TfrmContenaForm::doClose(ui::CloseAction& action)
{
    if (TfrmZXBase* base = ProgramBase()) {
        // The embedded screen is asked to close first; whether it is still visible afterwards is
        // its answer.
        base->btnCloseClick();
        // The screen closes itself once its save question lets it go; a screen that
        // stays (the question cancelled, its check or its save failed) keeps the
        // user's changes, and the container stays open around it.
        if (base->isVisible()) {
            // Returning here also skips the modal result, the unlock and the saving of bounds, so
            // a record that stays open keeps its lock.
            action = ui::CloseAction::None;
            return;
        }
        // The caller gets mrOk only if the screen reports that a save was executed.
        setModalResult(base->ZXIsSaveExec ? ui::mrOk : ui::mrCancel);
        ReleaseRecipientLock(*base);
    }
    if (parentWidget() == nullptr) {
        const QRect bounds = geometry();
        // Written in the form rectFromText reads, with outer edges: a window at 10,20 of 300 x 200
        // is stored as "10,20,310,220".
        ZXR().ZXIniWrite(FormRectSection(), QStringLiteral("FormRect"),
                         QStringLiteral("%1,%2,%3,%4")
                             .arg(bounds.left())
                             .arg(bounds.top())
                             .arg(bounds.left() + bounds.width())
                             .arg(bounds.top() + bounds.height()));
    }
}

void TfrmContenaForm::spbSaveClick()
{
    if (TfrmZXBase* base = ProgramBase())
        base->btnSaveClick();
}

void TfrmContenaForm::spbCloseClick()
{
    // The button has two meanings. In a separate window it closes the container, which passes
    // through doCloseQuery and doClose; in an embedded one it discards the changes and leaves the
    // screen open.
    if (parentWidget() == nullptr) {
        close();
        return;
    }
    TfrmZXBase* base = ProgramBase();
    if (base == nullptr)
        return;
    if (!base->ZXChanged()) {
        ZXR().MInformation(QStringLiteral("変更内容がないため取り消しは不要です"));
        return;
    }
    if (!ZXR().MWarningQuestionDefNO(QStringLiteral("変更内容を取り消しますか？")))
        return;
    // A local object closes the loading display in its destructor, so it also goes away when
    // ZXOpen throws.
    struct Loading {
        Loading() { zxcommon::fOpenLoading(); }
        ~Loading() { zxcommon::pCloseLoading(); }
    } loading;
    // Opening the data again is what discards the edits.
    base->ZXOpen();
}

void TfrmContenaForm::spbRelatedReportClick(QToolButton* ASender)
{
    // Any sender other than the report button gets the task menu.
    QMenu* menu = ASender == spbRelatedReport ? popRelatedReport : popRelatedGyomu;
    // popup() returns at once, unlike exec(); the chosen entry arrives later through its triggered
    // signal.
    menu->popup(QCursor::pos() + QPoint(3, 3));
}

void TfrmContenaForm::spbEnvSetClick()
{
    TfrmZXBase* base = ProgramBase();
    // The target must be a TZXBasic for the cast below, since the key is taken from it.
    if (base == nullptr || !base->IsBasicTarget())
        return;
    FProgram.Owner().EditProgramEnv(*static_cast<TZXBasic*>(base->ZXTarget)->ZXOpenKey(), base);
}

void TfrmContenaForm::RelatedItemClick(QObject* ASender)
{
    // Disabled for the whole run, so that a second click cannot start another program or report.
    // The destructor of the local object enables the container again on every way out, exceptions
    // included, so the container must still exist when the run returns.
    setEnabled(false);
    struct Enable {
        QWidget* form;
        ~Enable() { form->setEnabled(true); }
    } enable{this};
    // An unbound sender yields null from both tables and nothing runs. Menu entries are bound in
    // one table each, the print and preview buttons only in the report table.
    if (const TZXUnyoGyomu* gyomu = FBoundGyomu.value(ASender))
        RunRelatedGyomu(*gyomu);
    else if (const TZXUnyoReport* report = FBoundReport.value(ASender))
        RunRelatedReport(*report, ASender);
}

void TfrmContenaForm::RunRelatedGyomu(const TZXUnyoGyomu& AGyomu)
{
    TTessivaneAppEx& application = FProgram.Owner();
    const TZXUser* user = application.User();
    if (user == nullptr)
        return;
    // The task is looked up among the user's own menu items, so a related entry without a
    // counterpart there does nothing when clicked.
    TZXUserMenuItem* item = user->FindMenuItemByTask(AGyomu.UnyoGroupID(), AGyomu.UnyoProjectID(),
                                                     AGyomu.UnyoGyomuID()->Number());
    // FillProgramOf has to succeed before the item's V_ values are read below.
    if (item == nullptr || !application.FillProgramOf(*item))
        return;
    switch (item->V_ProgramType()->Number()) {
    case 1:
        application.RunMenuItem(nullptr, item);
        break;
    case 2:
        application.ExecModule(application.ZXOpenKey(),
                               zx::programstart::joinPath(TTessivaneAppEx::ModuleRootPath(),
                                                          item->V_ModuleFoulderName()->Text(),
                                                          item->V_ModuleFileName()->Text()),
                               item->V_FormID()->Number(), item->V_ParamNO()->Number());
        break;
    default:
        break;
    }
}

void TfrmContenaForm::RunRelatedReport(const TZXUnyoReport& AReport, QObject* ASender)
{
    // The sender alone decides: the print button asks and prints, while the preview button and the
    // menu entries preview without asking.
    const bool print = ASender == spbPrint;
    if (print
        && !ZXR().MQuestion(QStringLiteral("下記帳票を印刷してよろしいですか？\r\n\r\n") + AReport.UnyoReportName()->Text()))
        return;
    // The first argument is true for a preview. ProgramBase may be null here, when the embedded
    // form is not a TfrmZXBase.
    FProgram.Owner().PrintReport(!print, ProgramBase(), AReport);
}
