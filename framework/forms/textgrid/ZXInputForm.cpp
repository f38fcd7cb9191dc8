/*
 * Opens an entry popup beside a grid cell and writes what is entered into the cell's record value.
 * InputFormShow takes the caller's link, finds the item definition and value, chooses the panel by
 * component number, places the extra rows, checks the closing deadline and then loads the editors
 * and shows the window. From then on a change runs through ValueChanged: the caller's check, the
 * save, a conversion for some kinds, and Notify, which asks for the deadline again and tells the
 * grid. FOpening holds this path back while the popup is being filled. The environment's hooks
 * answer the questions that concern the host.
 */
#include "framework/forms/textgrid/ZXInputForm.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/ZXResource.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/forms/textgrid/ZXInputFormParts.h"
#include "framework/system/ZXKirokuKomokuValue.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/forms/addin/ControlColors.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// PlaceRows adds the button, recorder and warning heights to the panel height, so they must match
// the fixed heights BuildRows gives those rows.
constexpr int kDefaultRowHeight = 24;
constexpr int kButtonRowHeight = 30;
constexpr int kKirokusyaRowHeight = 28;
constexpr int kWarningRowHeight = 28;
const QString kNotSet = QStringLiteral("(未設定)");

} // namespace

// ---- what the module answers ---------------------------------------------------------------

TZXInputFormEnv TZXInputFormEnv::FromHost()
{
    // The hooks look at gFuncParam when they are called, not when they are made here, and test
    // each link of the chain again on every call.
    TZXInputFormEnv env;
    env.IsClosed = [](const TZXSimekiriKeys& AKeys) {
        if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->SystemCtrl() == nullptr)
            return false;
        TZXDate date;
        // A date of 0 means none; the date object then goes to the check as constructed.
        if (AKeys.KirokuDate != 0)
            date.SetDate(AKeys.KirokuDate);
        TZXTime time;
        time.SetTime(AKeys.KirokuTime);
        return gFuncParam->clMenu->SystemCtrl()->fChkKirokuSimekiri(AKeys.TUnyoGroupID, AKeys.TUnyoProjectID,
                                                                    AKeys.TUnyoGyomuID, AKeys.Text, AKeys.FUnyoGroupID,
                                                                    AKeys.FUnyoProjectID, date, time);
    };
    // The resources are listed once, on the first picture asked for; each picture is
    // read when it is first shown. A list that could not be read (its message shown
    // once) gives no pictures.
    env.ResourcePicture = [resources = std::make_shared<TZXResourceCtrl>(), tried = false,
                           listed = false](int AResourceID) mutable {
        // Marked before loading, so a failed load is not repeated for the next picture. Copies of
        // this hook share the resource list through the shared pointer, but each copy has its own
        // two flags.
        if (!tried) {
            tried = true;
            listed = resources->LoadFromDB();
        }
        // An unread list, an unknown ID and a resource without picture data all end in the same
        // null pixmap.
        const TZXResource* resource = listed ? resources->GetResource(AResourceID) : nullptr;
        QPixmap picture;
        if (resource != nullptr && !resource->Picture()->IsNull())
            picture.loadFromData(resource->Picture()->SaveToBytes());
        return picture;
    };
    env.KirokusyaUsed = [](int AUnyoGroupID, int AUnyoProjectID) {
        if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr)
            return false;
        const TZXUnyoProject* project =
            gFuncParam->clMenu->UnyoGroupCtrl()->FindUnyoProject(AUnyoGroupID, AUnyoProjectID);
        // An unset setting counts as no recorder; only the value 1 switches the recorder on.
        return project != nullptr && !project->CareKirokuKirokusyaKbn()->IsNull() &&
               project->CareKirokuKirokusyaKbn()->Number() == 1;
    };
    env.RememberedNode = [](int AUnyoGroupID) {
        if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr || gFuncParam->clMenu->User() == nullptr)
            return 0;
        const TZXUserConfig* config = gFuncParam->clMenu->User()->UserConfig();
        // The remembered node belongs to one operation group. With group 3 remembered, a question
        // for group 5 gets 0 and the node is not used.
        if (config == nullptr || config->SyokuinSyozokuUnyoGroupID()->IsNull() ||
            config->SyokuinSyozokuUnyoGroupID()->Number() != AUnyoGroupID)
            return 0;
        return config->SyokuinSyozokuID()->IsNull() ? 0 : config->SyokuinSyozokuID()->Number();
    };
    // Looks the configuration up afresh at each call, so the two filter hooks hold no pointer that
    // could go stale.
    const auto userConfig = []() -> TZXUserConfig* {
        return gFuncParam != nullptr && gFuncParam->clMenu != nullptr && gFuncParam->clMenu->User() != nullptr
                   ? gFuncParam->clMenu->User()->UserConfig()
                   : nullptr;
    };
    env.StaffFilter = [userConfig] {
        const TZXUserConfig* config = userConfig();
        // The order is group, then node; SetStaffFilter reads the two texts by the same positions.
        return config == nullptr ? QStringList()
                                 : QStringList{config->SyokuinSyozokuUnyoGroupID()->GetNumberText(),
                                               config->SyokuinSyozokuID()->GetNumberText()};
    };
    env.SetStaffFilter = [userConfig](const QStringList& AFilter) {
        TZXUserConfig* config = userConfig();
        // A list of fewer than two texts leaves the remembered filter as it is.
        if (config == nullptr || AFilter.size() < 2)
            return;
        config->SyokuinSyozokuUnyoGroupID()->SetNumberText(AFilter.at(0));
        config->SyokuinSyozokuID()->SetNumberText(AFilter.at(1));
        // Stored at once, so the new filter does not depend on a later save of the configuration.
        fTransSaveToDB(config);
    };
    return env;
}

// ---- construction --------------------------------------------------------------------------

TfrmInputForm::TfrmInputForm(TZXInputFormEnv AEnv, QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , FEnv(std::move(AEnv))
    , FTaionSeisu(std::make_unique<TZXText>())
    , FTaionSyosu(std::make_unique<TZXText>())
    , FHour(std::make_unique<TZXText>())
    , FMinute(std::make_unique<TZXText>())
    , FFloatPad(std::make_unique<TZXText>())
    , FSyokuinView(std::make_unique<TZVSyokuinView>())
    , FEd(std::make_unique<Editors>())
{
    setObjectName(QStringLiteral("frmInputForm"));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSize(9);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both builders must run before the layout is filled, because they create the widgets added
    // below.
    BuildRows();
    BuildPanels();
    layout->addWidget(FDefaultRow);
    // The shown panel takes the height the rows leave.
    for (QWidget* panel : FEd->Panels)
        layout->addWidget(panel, 1);
    layout->addWidget(FEd->pnlRadioGroupBiko);
    layout->addWidget(FButtonRow);
    layout->addWidget(FKirokusyaRow);
    layout->addWidget(FWarningRow);
    // Every key passes the popup first, as the form's key preview; the popup's own keys
    // too, for the kinds that keep the focus on the popup itself.
    installEventFilter(this);
    // Reaches the children that exist at this moment, nested ones included. A widget created later
    // needs its own installEventFilter call, or its keys bypass the popup.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Defined here because the header only declares Editors, and the unique_ptr needs the complete
// type to destroy it.
TfrmInputForm::~TfrmInputForm() = default;

// Makes a hidden panel. Its object name is more than a label: PanelOf finds an editor panel by
// comparing it.
QWidget* TfrmInputForm::NewPanel(const char* AName)
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QString::fromLatin1(AName));
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColorOf(16767152));
    panel->setPalette(palette);
    panel->hide();
    return panel;
}

QPushButton* TfrmInputForm::NewButton(QWidget* AParent, const QString& ACaption, const std::function<void()>& AClick)
{
    auto* button = new QPushButton(ACaption, AParent);
    // Without a focus policy the button leaves the keyboard focus where it was, so typing can go
    // on after a click.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [AClick] { AClick(); });
    return button;
}

void TfrmInputForm::BuildRows()
{
    // A row is a NewPanel with another background and a horizontal layout; it therefore starts
    // hidden too, and PlaceRows decides at each opening whether it appears.
    const auto row = [this](const char* AName) {
        QWidget* widget = NewPanel(AName);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColorOf(16760445));
        widget->setPalette(palette);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(2, 1, 2, 1);
        return widget;
    };
    FDefaultRow = row("pnlDefaultValue");
    FDefaultRow->setFixedHeight(kDefaultRowHeight);
    FDefaultButton = NewButton(FDefaultRow, QString(), [this] { spbDefaultValueClick(); });
    FDefaultButton->setObjectName(QStringLiteral("spbDefaultValue"));
    FDefaultRow->layout()->addWidget(FDefaultButton);

    FButtonRow = row("pnlFormShow");
    FButtonRow->setFixedHeight(kButtonRowHeight);
    // The position in this array ties handler and button together: index 0 is btnFormShow1, index
    // 2 is btnFormShow3.
    const std::array<std::function<void()>, 3> clicks{[this] { btnFormShow1Click(); }, [this] { btnFormShow2Click(); },
                                                      [this] { btnFormShow3Click(); }};
    for (std::size_t i = 0; i < FFormButtons.size(); ++i) {
        FFormButtons[i] = NewButton(FButtonRow, QString(), clicks[i]);
        FFormButtons[i]->setObjectName(QStringLiteral("btnFormShow%1").arg(i + 1));
        FButtonRow->layout()->addWidget(FFormButtons[i]);
    }

    FKirokusyaRow = row("pnlKirokusya");
    FKirokusyaRow->setFixedHeight(kKirokusyaRowHeight);
    FKirokusyaRow->layout()->addWidget(new QLabel(QStringLiteral("記録者"), FKirokusyaRow));
    FKirokusyaMenu = new QMenu(this);
    FKirokusyaButton = NewButton(FKirokusyaRow, kNotSet, [this] { btnKirokusyaClick(); });
    FKirokusyaButton->setObjectName(QStringLiteral("btnKirokusya"));
    FKirokusyaRow->layout()->addWidget(FKirokusyaButton);

    FWarningRow = row("pnlWarningLevel");
    FWarningRow->setFixedHeight(kWarningRowHeight);
    FWarningEdit = new TZXComboBoxEdit(FWarningRow);
    FWarningEdit->SetZXCaption(QStringLiteral("警告レベル"));
    FWarningEdit->ZXAutoSet = true;
    // The warning level takes the same way as the cell's value, so the caller's check can refuse
    // it too.
    FWarningEdit->OnZXChange = [this](TZXCustomEdit* ASender, TZXObject*) { ValueChanged(ASender); };
    FWarningRow->layout()->addWidget(FWarningEdit);
}

// Null has two causes: the component number has no panel design, or no built panel bears the
// design's name.
QWidget* TfrmInputForm::PanelOf(int AComponentID) const
{
    const std::optional<textgrid::EditorPanel> panel = textgrid::editorPanelOf(AComponentID);
    if (!panel)
        return nullptr;
    for (QWidget* widget : FEd->Panels)
        if (widget->objectName() == QLatin1String(panel->Name))
            return widget;
    return nullptr;
}

// ---- opening -----------------------------------------------------------------------------------

void TfrmInputForm::InputFormShow(QWidget* AGrid, const TZXInputLink& ALink)
{
    // The link is copied, but the objects it points to stay the caller's and must live as long as
    // the popup works on this cell. FGrid is a QPointer and turns null if the grid is destroyed.
    FGrid = AGrid;
    FLink = ALink;
    FView = ALink.HanyoKomokuView;
    FHanyoKomoku = FView != nullptr ? FView->GetHanyoKomoku(ALink.HanyoKomokuID) : nullptr;
    if (FHanyoKomoku == nullptr || ALink.ValueList == nullptr) {
        // The editors still hold the previous cell's value: what was typed now would go
        // there unseen.
        FValue = nullptr;
        InputFormHide();
        return;
    }
    // A definition without a component number is treated as kind 0.
    FComponentID = FHanyoKomoku->ComponentID()->IsNull() ? 0 : FHanyoKomoku->ComponentID()->Number();
    // This may add a value to the caller's list, so an opening can enlarge the list even if
    // nothing is entered afterwards.
    FValue = textgrid::findOrAddValue(*ALink.ValueList, *FHanyoKomoku, ALink.KomokuID, ALink.ZokuseiKey,
                                      ALink.KomokuInitList);
    // While this is set, ValueChanged ignores the editors and losing activation does not hide the
    // popup. Each way out below must reset it, or later input would be dropped.
    FOpening = true;
    move(ALink.Left, ALink.Top);

    for (QWidget* panel : FEd->Panels)
        panel->hide();
    FEd->pnlRadioGroupBiko->hide();
    FPanel = PanelOf(FComponentID);
    const std::optional<textgrid::EditorPanel> design = textgrid::editorPanelOf(FComponentID);
    // A kind without a panel design contributes no height of its own and gets the width 207.
    int panelHeight = design ? design->Height : 0;
    FWidth = design ? design->Width : 207;
    BindEditors();
    if (FPanel != nullptr)
        FPanel->show();
    FEd->pnlRadioGroupBiko->setVisible(FComponentID == 17);
    if (FComponentID == 7)
        RebuildHourButtons();
    // Passes panelHeight by reference and reads FWidth, so both must be set before.
    PlaceRows(panelHeight);

    const int height = panelHeight + (FDefaultRow->isVisible() ? kDefaultRowHeight : 0);
    setFixedSize(FWidth, height);
    // The hook comes first, then the primary screen; without any screen an area of 1024 by 768 is
    // assumed.
    const QRect workArea = FEnv.WorkArea ? FEnv.WorkArea()
                                         : (QGuiApplication::primaryScreen() != nullptr
                                                ? QGuiApplication::primaryScreen()->availableGeometry()
                                                : QRect(0, 0, 1024, 768));
    move(textgrid::popupPosition(QPoint(ALink.Left, ALink.Top), QSize(FWidth, height), ALink.CellRect, workArea));

    FClosed = RecordIsClosed();
    SetEditorsEnabled(!FClosed);
    if (FClosed) {
        // The wording follows the key: with an empty time the message speaks of the day, with a
        // time such as "0930" of the day and time.
        ZXR().MWarning(FLink.SimekiriKeys.KirokuTime.isEmpty() ? QStringLiteral("この日は締め切られているため変更できません")
                                                               : QStringLiteral("この日時は締め切られているため変更できません"));
        FOpening = false;
        InputFormHide();
        return;
    }
    // Loaded while FOpening is still set, so change signals raised by filling the editors do not
    // write back or reach the grid.
    LoadEditors();
    // Tied to the grid's window before show(), so the popup already belongs to it when it appears.
    StayWithWindowOf(*this, FGrid);
    show();
    raise();
    activateWindow();
    FOpening = false;
    EditorFocus();
}

// Fills and shows the rows for this cell and adds the button, recorder and warning rows to
// APanelHeight. A panel of 120 with one captioned button and the recorder row comes back as 120 +
// 30 + 28 = 178.
void TfrmInputForm::PlaceRows(int& APanelHeight)
{
    bool anyButton = false;
    const std::array<const QString*, 3> captions{&FLink.Button1Caption, &FLink.Button2Caption, &FLink.Button3Caption};
    const std::array<const QPixmap*, 3> glyphs{&FLink.Button1Glyph, &FLink.Button2Glyph, &FLink.Button3Glyph};
    for (std::size_t i = 0; i < FFormButtons.size(); ++i) {
        FFormButtons[i]->setText(*captions[i]);
        FFormButtons[i]->setIcon(QIcon(*glyphs[i]));
        FFormButtons[i]->setVisible(!captions[i]->isEmpty());
        anyButton = anyButton || !captions[i]->isEmpty();
    }
    FButtonRow->setVisible(anyButton);
    if (anyButton)
        APanelHeight += kButtonRowHeight;

    const bool standard = StandardValueShown();
    FDefaultRow->setVisible(standard);
    if (standard) {
        // The width follows the panel's, which differs from kind to kind, so it is set anew at
        // each opening.
        FDefaultButton->setFixedWidth(FWidth - 5);
        FDefaultButton->setText(QStringLiteral("【標準値】  ") + FHanyoKomoku->DispText(FLink.StandardValue));
    }

    FKirokusyaRow->hide();
    // Resets the caption left from the previous cell, since the popup is reused.
    FKirokusyaButton->setText(kNotSet);
    if (FEnv.KirokusyaUsed && FEnv.KirokusyaUsed(FLink.SimekiriKeys.TUnyoGroupID, FLink.SimekiriKeys.TUnyoProjectID)) {
        FKirokusyaRow->show();
        APanelHeight += kKirokusyaRowHeight;
        // An empty recorder takes over the mark's value, directly in the caller's object and as
        // soon as the popup opens. A recorder already set is kept. This precedes the menu and
        // caption so that they work with the final recorder.
        if (FLink.Kirokusya != nullptr && FLink.Kirokusya->IsNull() && FLink.KirokusyaMark != nullptr &&
            !FLink.KirokusyaMark->IsNull())
            FLink.Kirokusya->Assign(FLink.KirokusyaMark);
        BuildKirokusyaMenu();
        SetKirokusyaCaption();
    }

    FWarningRow->hide();
    if (FLink.WarningLevelList != nullptr && FLink.WarningLevel != nullptr) {
        // The editor is bound again even for an empty list, so it does not stay on the previous
        // cell's level; the row itself appears only when there are entries to choose.
        FWarningEdit->ZXAssign(FLink.WarningLevelList, FLink.WarningLevel);
        FWarningEdit->ReloadItems();
        if (FLink.WarningLevelList->Count() > 0) {
            FWarningRow->show();
            APanelHeight += kWarningRowHeight;
        }
    }
}

bool TfrmInputForm::StandardValueShown() const
{
    return FLink.StandardValue != nullptr && !FLink.StandardValue->IsValueNull();
}

// Asks the hook afresh at each call instead of reading FClosed, which lets Notify notice a
// deadline that passed while the popup was open.
bool TfrmInputForm::RecordIsClosed() const
{
    return FEnv.IsClosed && FEnv.IsClosed(FLink.SimekiriKeys);
}

void TfrmInputForm::StayWithWindowOf(QWidget& APopup, const QWidget* AGrid)
{
    QWidget* owner = AGrid != nullptr ? AGrid->window() : nullptr;
    if (owner == nullptr || owner == &APopup)
        return;
    // winId() makes Qt create the native window. Before that windowHandle() can be null, and there
    // would be nothing to tie together.
    owner->winId();
    APopup.winId();
    if (QWindow* handle = APopup.windowHandle(); handle != nullptr && handle->transientParent() != owner->windowHandle())
        handle->setTransientParent(owner->windowHandle());
}

void TfrmInputForm::InputFormHide()
{
    // Switches input method handling off for the popup each time it is hidden.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    hide();
}

bool TfrmInputForm::event(QEvent* AEvent)
{
    // Leaving the popup closes it, but not for a menu or a message of its own.
    if (AEvent->type() == QEvent::WindowDeactivate && isVisible() && !FOpening &&
        QApplication::activePopupWidget() == nullptr && QApplication::activeModalWidget() == nullptr)
        InputFormHide();
    return QWidget::event(AEvent);
}

// ---- the value -----------------------------------------------------------------------------------

bool TfrmInputForm::CheckAllowed()
{
    if (!FLink.OnCheck)
        return true;
    // The callback fills this text by reference; clearing it keeps the message of an earlier
    // refusal from showing again.
    FCheckMessage.clear();
    if (!FLink.OnCheck(FGrid, FValue, FLink.UserData, FCheckMessage))
        return true;
    ZXR().MWarning(FCheckMessage);
    return false;
}

void TfrmInputForm::ValueChanged(QObject* ASender)
{
    if (FValue == nullptr || FOpening)
        return;
    // A part of a composite editor (a range's from side) stands for the editor itself.
    auto* edit = qobject_cast<TZXCustomEdit*>(ASender);
    // Climbs from the part to its owner until it meets a bound editor or the warning level, or
    // until there is no further owner.
    while (edit != nullptr && edit != FEditor1 && edit != FEditor2 && edit != FWarningEdit &&
           edit->OwnerEdit() != nullptr)
        edit = edit->OwnerEdit();
    // The check runs before the save, so the caller's function still sees the value as it was
    // before this input.
    if (!CheckAllowed()) {
        // The refused input is taken back; the value never saw it.
        if (edit != nullptr)
            edit->ZXLoadFromClass();
        return;
    }
    // A sender that is not a TZXCustomEdit has nothing to save here, but the conversion for its
    // kind and the notification still follow.
    if (edit != nullptr)
        edit->ZXSaveToClass();
    // These kinds keep input in working objects: check codes, temperature parts, hour and minute,
    // decimal text. It has to be carried into the record value here, before Notify tells the grid.
    switch (FComponentID) {
    case 13:
        FValue->ValueStrings()->SetStrings(FEd->CheckCodes);
        break;
    case 15:
        textgrid::setTemperature(*FValue, FTaionSeisu->Text(), FTaionSyosu->Text());
        break;
    case 7:
        textgrid::setTimeFromButtons(*FValue, FHour->Text(), FMinute->Text());
        break;
    case 4:
        FFloatText = FFloatPad->Text();
        // If the pad text is not accepted as a number, the float is cleared, so the previous
        // number does not remain behind a different text.
        if (!textgrid::setDecimalPadText(*FValue, FFloatText))
            FValue->ValueFloat()->Clear();
        break;
    case 16:
        // A choice in either ratio list makes that list the current one, 1 or 2, before the focus
        // is set again.
        if (edit == FEd->cboWariai1 || edit == FEd->cboWariai2) {
            FCurWariai = edit == FEd->cboWariai1 ? 1 : 2;
            EditorFocus();
        }
        break;
    default:
        break;
    }
    Notify();
}

// Needs an open value: FValue is used without a test, which ValueChanged ensures by returning
// early when it is null.
void TfrmInputForm::Notify()
{
    // By now the change is already in the record value. On this path the value is emptied, the
    // editors are reloaded to match, and the return skips OnChanged.
    if (RecordIsClosed()) {
        ZXR().MWarning(QStringLiteral("この日時は締め切られています"));
        FValue->ValueClear();
        LoadEditors();
        return;
    }
    // A memo's lines may have made the multi grid's current row taller: it takes the
    // grid's default height again.
    if (FComponentID == 2)
        if (auto* grid = qobject_cast<TZXMultiGrid*>(FGrid.data()); grid != nullptr && grid->Grid().Row() >= 1)
            grid->Grid().SetRowHeights(grid->Grid().Row(), grid->Grid().DefaultRowHeight());
    // Called after the value is written and the row height reset, so the grid can read the final
    // state in its callback.
    if (FLink.OnChanged)
        FLink.OnChanged(FGrid);
    // Comes after the callback so that a warning level the caller changed there is shown.
    ReloadWarningLevel();
}

void TfrmInputForm::ReloadWarningLevel()
{
    // A hidden row has no level on display, so there is nothing to refresh.
    if (FWarningRow->isVisible())
        FWarningEdit->ZXLoadFromClass();
}
