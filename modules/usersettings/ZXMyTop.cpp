/*
 * Lets the logged-in user edit the start page: one screen lists its items, the other sets its
 * number of columns. Both work on the user held as the form's target, whose ID comes from the open
 * key before anything is loaded. The item screen links its grid to that user's list, and its
 * buttons pass the user and the registries on to the item dialog. The column screen writes each
 * click straight into the user, so it remembers the loaded count and puts it back when the person
 * leaves without OK.
 */
#include "ZXMyTop.h"

#include "UserSettingsParts.h"
#include "ZXMenuDialogs.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

// ---- TfrmMyTopBase ---------------------------------------------------------------------

TfrmMyTopBase::TfrmMyTopBase(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    ZXFormSet->OnZXOpenBefore = [this](bool&) {
        // The screen is always the logged-in user's own.
        if (User() != nullptr && ZXShowParam != nullptr)
            User()->UserID()->Assign(ZXShowParam->OpenKey()->ZXUserID());
    };
}

TZXUser* TfrmMyTopBase::User() const
{
    // Null when there is no target or, as the callers allow for, no user in it; each caller tests
    // the result before using it.
    return zx::zx_cast<TZXUser>(ZXTarget);
}

// ---- TfrmMyTopCtrl ---------------------------------------------------------------------

TfrmMyTopCtrl::TfrmMyTopCtrl(QWidget* AParent)
    : TfrmMyTopBase(AParent)
    , FRegistries(std::make_unique<usersettings::Registries>())
{
    QVBoxLayout* layout = usersettings::BeginDialog(*this, "frmMyTopCtrl", QStringLiteral("Ｍｙトップにコンテンツを追加"));
    auto* header = new QLabel(QStringLiteral("Ｍｙトップにコンテンツを追加します"), this);
    header->setObjectName(QStringLiteral("lblHeader"));
    layout->addWidget(header);
    sdgMyTopMenuItemList = new TZXMultiGrid(this);
    sdgMyTopMenuItemList->setObjectName(QStringLiteral("sdgMyTopMenuItemList"));
    layout->addWidget(sdgMyTopMenuItemList, 1);
    usersettings::EndDialog(*this, *layout);
    resize(700, 420);

    // The registry is asked for through a function, so it is looked up when the grid needs it and
    // not while the form is being built.
    usersettings::ShowMenuItems(
        *sdgMyTopMenuItemList, [this] { return FRegistries->HostOrOwnGroups(); }, true);
    sdgMyTopMenuItemList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam& AParam,
                                                      bool&) {
        // The user goes in ahead of whatever the registries add; keep this order, as the receiver
        // gets one shared list of objects.
        AParam.ParamObjects.push_back(User());
        FRegistries->HandTo(AParam);
    };
    // Assigning the handler replaces the one the base class set. The copy is kept and called
    // first, otherwise the user ID would never be taken from the open key.
    const auto openBefore = ZXFormSet->OnZXOpenBefore;
    ZXFormSet->OnZXOpenBefore = [this, openBefore](bool& ACancel) {
        openBefore(ACancel);
        if (User() != nullptr)
            sdgMyTopMenuItemList->LinkList(User()->MyTopMenuItemList(), [] { return std::make_unique<TfrmZXSub11>(); });
    };
}

// Defined here because the header only forward-declares Registries, and the unique_ptr needs the
// complete type to delete it.
TfrmMyTopCtrl::~TfrmMyTopCtrl() = default;

// ---- TfrmMyTopColEdit ------------------------------------------------------------------

TfrmMyTopColEdit::TfrmMyTopColEdit(QWidget* AParent)
    : TfrmMyTopBase(AParent)
{
    QVBoxLayout* layout = usersettings::BeginDialog(*this, "frmMyTopColEdit", QStringLiteral("Myトップの列数を変更"));
    auto* prompt = new QLabel(QStringLiteral("Myトップの列数を選択してください"), this);
    prompt->setObjectName(QStringLiteral("lblPrompt"));
    layout->addWidget(prompt);
    auto* choices = new QHBoxLayout;
    const QString captions[] = {QStringLiteral("（設定しない）"), QStringLiteral("1列"), QStringLiteral("2列"),
                                QStringLiteral("3列")};
    // Builds one choice per count: a caption above a frame holding that many column shapes. Count
    // 2 gives shpCol2 with shpCol2_1 and shpCol2_2 inside; count 0 gives an empty frame. The bound
    // must match the captions array.
    for (int count = 0; count <= 3; ++count) {
        auto* choice = new QVBoxLayout;
        auto* caption = new QLabel(captions[count], this);
        caption->setObjectName(QStringLiteral("lblCol%1").arg(count));
        caption->setAlignment(Qt::AlignCenter);
        choice->addWidget(caption);
        FCaptions.push_back(caption);
        auto* frame = new TZXShape(this);
        frame->setObjectName(QStringLiteral("shpCol%1").arg(count));
        frame->setFixedSize(96, 72);
        FShapes.push_back(frame);
        auto* columns = new QHBoxLayout(frame);
        columns->setContentsMargins(8, 8, 8, 8);
        for (int column = 1; column <= count; ++column) {
            auto* shape = new TZXShape(frame);
            shape->setObjectName(QStringLiteral("shpCol%1_%2").arg(count).arg(column));
            columns->addWidget(shape);
            // The inner shapes join the frames in FShapes, so they are painted with their frame
            // and a press on one of them counts as a press on the choice.
            FShapes.push_back(shape);
        }
        choice->addWidget(frame);
        choices->addLayout(choice);
        for (QWidget* part : std::initializer_list<QWidget*>{caption, frame})
            part->setProperty("Tag", count);
    }
    // Captions and frames already carry their number; an inner shape has none yet and takes its
    // frame's.
    for (TZXShape* shape : FShapes) {
        if (!shape->property("Tag").isValid())
            shape->setProperty("Tag", shape->parentWidget()->property("Tag"));
        shape->installEventFilter(this);
    }
    for (QLabel* caption : FCaptions)
        caption->installEventFilter(this);
    layout->addLayout(choices);
    usersettings::EndDialog(*this, *layout);
    btnSave->setText(QStringLiteral("OK"));
    btnClose->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    ZXFormSet->OnLoadClassAfter = [this](QObject*) {
        // The loaded count must be kept before SelectColCount runs, since that writes to the user.
        // An unset count is remembered as none, while the user then holds 0 and the first picture
        // is painted.
        FLoadedCount = User() != nullptr && !User()->MyTopColCnt()->IsNull()
                           ? std::optional<int>(User()->MyTopColCnt()->Number())
                           : std::nullopt;
        SelectColCount(FLoadedCount.value_or(0));
    };
    // ｷｬﾝｾﾙ leaves the count as it was, without asking: a choice is made only by OK.
    ZXFormSet->OnBeforeShowSaveDialog = [this](TZXSaveDialogType AType, const QString&, int& AResult,
                                               bool& AShowDefault) {
        if (AType != sdtLeaveChanged) {
            AShowDefault = true;
            return;
        }
        // Puts the loaded count back, and an unset one back to unset instead of 0, then answers No
        // so that no question appears.
        if (User() != nullptr) {
            if (FLoadedCount)
                User()->MyTopColCnt()->SetNumber(*FLoadedCount);
            else
                User()->MyTopColCnt()->Clear();
        }
        AResult = idNo;
        AShowDefault = false;
    };
    // Gives the pictures their first colours; the load handler selects again once the user's count
    // is known.
    SelectColCount(0);
}

// Paints the shapes whose Tag equals the count and whitens the rest, then stores the count. With
// 2, the frame and its two columns are painted. Without a user only the painting is done.
void TfrmMyTopColEdit::SelectColCount(int ACount)
{
    for (TZXShape* shape : FShapes)
        shape->SetBrush(QColor::fromRgb(shape->property("Tag").toInt() == ACount ? kChosenColor : 0xFFFFFFu));
    if (User() == nullptr)
        return;
    // Must be worked out before SetNumber overwrites the old value. The null test makes choosing 0
    // a change when no count was set.
    const bool changed = User()->MyTopColCnt()->Number() != ACount || User()->MyTopColCnt()->IsNull();
    User()->MyTopColCnt()->SetNumber(ACount);
    // The selection made while loading must not mark the form as changed; only one made once the
    // dialog shows does.
    if (changed && ShowState() == 2)
        ZXChange(this);
}

bool TfrmMyTopColEdit::IsChoice(const QObject* AWatched) const
{
    // Compares addresses only, so it can be asked about an object of whatever class.
    return std::find(FShapes.begin(), FShapes.end(), AWatched) != FShapes.end()
        || std::find(FCaptions.begin(), FCaptions.end(), AWatched) != FCaptions.end();
}

bool TfrmMyTopColEdit::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The form previews the keys of the whole application, so every event of the program
    // passes here: a press chooses only when it reaches a picture or a caption. A press
    // from the window system reaches the window first, and the buttons after it.
    if (AEvent->type() == QEvent::MouseButtonPress && IsChoice(AWatched)
        && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
        SelectColCount(AWatched->property("Tag").toInt());
        // The press ends here and is not passed on to the widget; other events go to the base
        // class, which needs them for its key preview.
        return true;
    }
    return TfrmMyTopBase::eventFilter(AWatched, AEvent);
}
