/*
 * Lists the repeating care patterns of one resident over a period and lets staff add, change, copy
 * or delete them. The opener hands over the period, the resident and a role through ZXShowParam;
 * initialisation writes them into the conditions of the TZXCareScheduleCtrl that the form targets,
 * then links the controls to that object. A change of resident or period reloads the list under
 * the new conditions. The grid's button handlers prepare a pattern before its dialog opens and
 * deal with the outcome afterwards. A change is reported back to the opener as "1" in
 * ParamStrings2, which is otherwise left empty.
 */
#include "modules/care/careschedule/ZXSub5.h"

#include "modules/care/careschedule/CareScheduleEnv.h"
#include "modules/care/careschedule/RepeatSet.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kEditsStored =
    QStringLiteral("展開後保存されたデータが存在しますが\r\n削除してよろしいですか？");

// A null date becomes empty text, so a period with an open end can still be put together from its
// two halves.
QString dateText(const TZXDate& ADate)
{
    return ADate.IsNull() ? QString() : ADate.GetDispValue();
}

} // namespace

TfrmZXSub5::TfrmZXSub5(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmZXSub5"));
    setCaption(QStringLiteral("繰り返しパターンの管理"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});
    resize(760, 520);
    shpInput->setGeometry(8, 8, 744, 440);
    shpButtons->setGeometry(8, 456, 744, 56);
    auto* layout = new QVBoxLayout(shpInput);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("利用者"), shpInput));
    slRiyosya = new TZXRiyosyaSel2(shpInput);
    slRiyosya->setObjectName(QStringLiteral("slRiyosya"));
    slRiyosya->setMinimumWidth(220);
    // The module is looked up when the selection screen is called for, not when the form is built.
    slRiyosya->SelectionScreen = [](TZXSelectionCall& ACall) { selectionScreenThrough(ZXModuleRuntime().Module())(ACall); };
    top->addWidget(slRiyosya, 1);
    cboDateRange = new TZXDateRangeEdit(shpInput);
    cboDateRange->setObjectName(QStringLiteral("cboDateRange"));
    cboDateRange->SetZXCaption(QStringLiteral("期間"));
    cboDateRange->SetZXChangingSave(true);
    cboDateRange->SetZXFormLinks(TZXFormLinks());
    top->addWidget(cboDateRange);
    layout->addLayout(top);

    sdgSchedulePatternList = new TZXMultiGrid(shpInput);
    sdgSchedulePatternList->setObjectName(QStringLiteral("sdgSchedulePatternList"));
    sdgSchedulePatternList->SetZXColCount(ColCount);
    sdgSchedulePatternList->ZXFixedCols = 1;
    sdgSchedulePatternList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel});
    sdgSchedulePatternList->SetZXFormLinks(TZXFormLinks());
    layout->addWidget(sdgSchedulePatternList, 1);
    sdgSchedulePatternList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        // Indexed by column number, so the entries must stay in the order of the column enum. An
        // entry too many does not compile, but a missing one goes unnoticed and yields an empty
        // title and width 0.
        static const std::pair<const char*, int> columns[ColCount] = {
            {"", 40}, {"記録項目名", 200}, {"繰り返しパターン", 150}, {"時間", 85}, {"繰り返し期間", 145},
            {"展開\r\n保存数", 50}};
        ASet.Title = QString::fromUtf8(columns[ACol].first);
        ASet.Width = columns[ACol].second;
        if (ACol == colNo)
            ASet.ColKind = ckNo;
        if (ACol == colEditCount)
            ASet.Align = alCenter;
    };
    sdgSchedulePatternList->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                             bool&) {
        // An object that is no pattern leaves the text as the grid passed it in.
        if (const auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(AObject))
            AText = CellText(ACol, *pattern);
    };
    // The linked list may also hold patterns that do not repeat; these rows, and rows without a
    // pattern, stay hidden rather than being removed from the list.
    sdgSchedulePatternList->OnZXSetVisible = [](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(AObject);
        AVisible = pattern != nullptr && pattern->IsRepeat();
    };
    sdgSchedulePatternList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                                        TZXShowParam& AParam, bool& ACancel) {
        TZXCareScheduleCtrl* ctrl = Ctrl();
        auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(AObject);
        // Tested ahead of the null check below, so the grid's own delete is cancelled in every
        // case. The handler after the click runs DeletePattern instead.
        if (AButton == mbDel) {
            // The pattern goes with its generated lines, after its own question.
            ACancel = true;
            return;
        }
        if (ctrl == nullptr || pattern == nullptr)
            return;
        if ((AButton == mbNew || AButton == mbCopy) && ctrl->CRiyosyaID()->RiyosyaID_D().isEmpty()) {
            // A pattern is a resident's: one of nobody would never show on the schedule.
            ZXR().MNullSelCheck(QStringLiteral("利用者"));
            ACancel = true;
            return;
        }
        // New and copied patterns take unit and resident from the list's current conditions, so a
        // copy belongs to the resident selected now. The check above has made sure that there is
        // one. An update keeps the keys it has.
        if (AButton == mbNew || AButton == mbCopy) {
            pattern->ZXOpenKey()->ZXUnyoGroupID()->Assign(ctrl->ZXOpenKey()->ZXUnyoGroupID());
            pattern->ZXOpenKey()->ZXUnyoProjectID()->Assign(ctrl->ZXOpenKey()->ZXUnyoProjectID());
            pattern->ZXOpenKey()->ZXRiyosyaID()->Assign(ctrl->CRiyosyaID());
        }
        if (AButton == mbNew) {
            pattern->RepeatKbn()->SetText(QStringLiteral("2"));
            pattern->ZXTimePattern()->EntryKbn()->SetText(QStringLiteral("5"));
        }
        if (AButton == mbCopy) {
            // A copy is a pattern of its own.
            pattern->PatternDate()->SetIsNull(true);
            pattern->PatternID()->SetIsNull(true);
        }
        // The role goes to the dialog as text, empty when none is set. That is the same convention
        // by which this form receives its own role.
        AParam.ParamStrings << (ctrl->CRoleID()->IsNull() ? QString() : ctrl->CRoleID()->GetValueText());
    };
    sdgSchedulePatternList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                                       TZXShowParam&, bool& AChanged) {
        // Deletion leaves before the AChanged test because DeletePattern marks the result itself,
        // and only once the delete has succeeded.
        if (AButton == mbDel) {
            if (auto* pattern = zx::zx_cast<TZXCareSchedulePattern>(AObject))
                DeletePattern(*pattern);
            return;
        }
        if (AChanged)
            MarkResultChanged();
    };

    // The two standard buttons are hidden; spbClose takes their place and runs btnCloseClick.
    btnSave->hide();
    btnClose->hide();
    spbClose = new QPushButton(QStringLiteral("閉じる"), shpButtons);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    buttons->addWidget(spbClose);
    connect(spbClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    cboDateRange->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboDateRangeZXChange(); };
    slRiyosya->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { slRiyosyaZXChange(); };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

TfrmZXSub5::~TfrmZXSub5() = default;

// Gives null when the target is missing or of another class, so callers check before use.
TZXCareScheduleCtrl* TfrmZXSub5::Ctrl() const
{
    return zx::zx_cast<TZXCareScheduleCtrl>(ZXTarget);
}

void TfrmZXSub5::ZXFormSetInitialize()
{
    TZXCareScheduleCtrl* ctrl = Ctrl();
    if (ctrl == nullptr)
        return;
    // Without a passed period the controller keeps the range it already has. This comes before the
    // range is linked to cboDateRange below.
    if (ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty())
        if (const auto* period = zx::zx_cast<TZXDateRange>(ZXShowParam->ParamObjects.at(0)))
            ctrl->CDateRange()->Assign(period);
    ctrl->CIsEditCount()->SetValue(true);
    cboDateRange->SetZXObject(ctrl->CDateRange());
    sdgSchedulePatternList->LinkList(ctrl->PatternList(), [] { return std::make_unique<TfrmRepeatSet>(); });
    // QStringList::value gives empty text for a missing index, so a short or absent list is no
    // error. With {"A", "12"} the resident is A and the role 12; with {"A"} the role becomes null.
    // A role text that is not a number would become 0, not null.
    const QStringList strings = ZXShowParam != nullptr ? ZXShowParam->ParamStrings : QStringList();
    ctrl->CRiyosyaID()->SetRiyosyaID(strings.value(0));
    if (strings.value(1).isEmpty())
        ctrl->CRoleID()->SetIsNull(true);
    else
        ctrl->CRoleID()->SetNumber(strings.value(1).toInt());
    slRiyosya->SetRiyosyaID(ctrl->CRiyosyaID());
    // Emptied at the start so that a mark left from an earlier run is not taken for a change made
    // in this one.
    if (ZXShowParam != nullptr)
        ZXShowParam->ParamStrings2.clear();
}

// Columns without a case of their own, such as the number column, give empty text.
QString TfrmZXSub5::CellText(int ACol, const TZXCareSchedulePattern& APattern)
{
    switch (ACol) {
    case colName:
        return APattern.CKKomokuName()->Text();
    case colPattern:
        return careschedule::RepeatDescription(*APattern.ZXTimePattern());
    case colTime: {
        const TZXTimeRange& range = *APattern.ZXTimeRange();
        QString text = range.FrTime()->ShortText();
        // The separator appears only with an end time, so a pattern with just a start shows that
        // time alone. The period column below differs: it keeps its separator even when a date is
        // null.
        if (!range.ToTime()->IsNull())
            text += QStringLiteral("～") + range.ToTime()->ShortText();
        return text;
    }
    case colPeriod: {
        const TZXTimePattern& rule = *APattern.ZXTimePattern();
        return dateText(*rule.EntryStartDate()) + QStringLiteral("～") + dateText(*rule.EntryEndDate());
    }
    case colEditCount:
        return APattern.EditCount()->IsNull() ? QStringLiteral("0") : APattern.EditCount()->GetValueText();
    default:
        return QString();
    }
}

// Replaces the whole list instead of appending, so several changes still leave exactly one "1".
void TfrmZXSub5::MarkResultChanged()
{
    if (ZXShowParam != nullptr)
        ZXShowParam->ParamStrings2 = QStringList{QStringLiteral("1")};
}

// The question depends on whether the pattern has stored edits. Refusing it, or a failed delete,
// leaves both the list and the reported result untouched. APattern is not used after Reload, since
// the list is loaded anew there.
void TfrmZXSub5::DeletePattern(TZXCareSchedulePattern& APattern)
{
    const bool asked = fPatternHasEdit(APattern) ? ZXR().MWarningQuestionDefNO(kEditsStored) : ZXR().MDelCheckDefNO();
    if (!asked)
        return;
    // A failed delete rolls back and keeps the row.
    if (!fDeletePatternWithEdits(APattern))
        return;
    MarkResultChanged();
    Reload();
}

// The load has to come first, so that LoadClass shows the newly read data and not the previous
// state.
void TfrmZXSub5::Reload()
{
    ZXLoadDB();
    LoadClass();
}

// The selector has put the chosen resident into the list's condition.
void TfrmZXSub5::slRiyosyaZXChange()
{
    Reload();
}

void TfrmZXSub5::cboDateRangeZXChange()
{
    // Writes the edited period into the controller's range before loading; otherwise the reload
    // could still run with the old period.
    cboDateRange->ZXSaveToClass();
    Reload();
}
