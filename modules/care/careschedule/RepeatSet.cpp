/*
 * Puts a repeat rule into words and runs the dialog that edits one repeating pattern. Most edits
 * are bound straight to members of the target pattern, so changes reach it without passing through
 * the form. The weekday list is the exception: it edits FWeekDays, which is copied from the
 * pattern before the load and back into it when the pattern is saved. The check box for a time
 * range has no member of its own; it is worked out from the two times on load and decides at save
 * whether the end time is kept. Handlers read the pattern rather than the edits, and do nothing
 * without one.
 */
#include "modules/care/careschedule/RepeatSet.h"

#include "modules/care/careschedule/ZXSub7.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include "platform/ui/Form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace careschedule {

namespace {

// Index 0 is Monday, so a weekday code from 1 to 7 is looked up at code minus one.
const QString kWeekDayNames[] = {QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
                                 QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土"),
                                 QStringLiteral("日")};

// "月曜" for the code "1" ... "日曜" for "7"; empty for another code.
QString weekDayText(const QString& ACode)
{
    // Blanks around the code are ignored, and text that is no number is treated like a number out
    // of range: " 3 " gives 水曜, while "0", "8" and "x" give an empty string.
    bool ok = false;
    const int day = ACode.trimmed().toInt(&ok);
    if (!ok || day < 1 || day > 7)
        return QString();
    return kWeekDayNames[day - 1] + QStringLiteral("曜");
}

// A null number becomes empty text, so that an unfilled field does not show up as 0.
QString numberText(const TZXNumber& AValue)
{
    return AValue.IsNull() ? QString() : QString::number(AValue.Number());
}

} // namespace

// Reads the Entry members, the same ones the dialog's edits are bound to. A field that is not
// filled leaves its part of the text out, but the prefix of the kind still appears.
QString RepeatDescription(const TZXTimePattern& APattern)
{
    const QString kind = APattern.EntryKbn()->Text().trimmed();
    if (kind == QLatin1String("5")) {
        // Codes without a weekday are dropped before the join, so no empty entry appears between
        // commas. The days keep the order of the stored list: "1" and "3" give 毎週: 月曜,水曜.
        QStringList days;
        for (const QString& code : APattern.EntryWeekDays()->Strings())
            if (const QString day = weekDayText(code); !day.isEmpty())
                days << day;
        return QStringLiteral("毎週: ") + days.join(QLatin1Char(','));
    }
    if (kind == QLatin1String("6")) {
        const TZXNumber& week = *APattern.EntryNthWeek();
        // Both 9 and 99 read as the last week, although the dialog's own list offers 9. Week 9
        // with weekday "5" gives 指定週: 最終金曜; week 2 with weekday "2" gives 指定週: 第2火曜.
        const bool last = !week.IsNull() && (week.Number() == 9 || week.Number() == 99);
        return QStringLiteral("指定週: ") + (last ? QStringLiteral("最終") : QStringLiteral("第") + numberText(week)) +
               weekDayText(APattern.EntryNthWeekDay()->Text());
    }
    if (kind == QLatin1String("7")) {
        // 99 stands for the end of the month, as in the list of cboDays; any other number is shown
        // as it is, so 15 gives 毎月: 15日.
        const TZXNumber& day = *APattern.EntryDayOfMonth();
        return QStringLiteral("毎月: ") + (!day.IsNull() && day.Number() == 99 ? QStringLiteral("月末日")
                                                                                : numberText(day) + QStringLiteral("日"));
    }
    if (kind == QLatin1String("8")) {
        // The unit is tied to the number: 3 gives 間隔日: 3日ごと, and a null interval leaves the prefix
        // alone instead of a unit without a count.
        const TZXNumber& interval = *APattern.EntryDayInterval();
        return QStringLiteral("間隔日: ") + (interval.IsNull() ? QString() : numberText(interval) + QStringLiteral("日ごと"));
    }
    if (kind == QLatin1String("9")) {
        // Interval and weekday are independent here: with a null interval and weekday "2" the text
        // is 間隔週: 火曜.
        const TZXNumber& interval = *APattern.EntryWeekInterval();
        return QStringLiteral("間隔週: ") +
               (interval.IsNull() ? QString() : numberText(interval) + QStringLiteral("週ごと")) +
               weekDayText(APattern.EntryWeekIntervalDay()->Text());
    }
    return QString();
}

} // namespace careschedule

namespace {

// The codes must stay 1 for Monday to 7 for Sunday, because weekDayText reads the stored values
// back by the same numbering.
void addWeekDays(TZXComboBoxEditA& AEdit)
{
    const QStringList names = {QStringLiteral("月曜"), QStringLiteral("火曜"), QStringLiteral("水曜"),
                               QStringLiteral("木曜"), QStringLiteral("金曜"), QStringLiteral("土曜"),
                               QStringLiteral("日曜")};
    for (int day = 1; day <= 7; ++day)
        AEdit.AddItem(QString::number(day), names.at(day - 1));
}

// Creates an edit owned by its parent widget. The object name is taken as Latin-1, so it has to be
// plain ASCII; an empty caption leaves the edit's own caption setting untouched.
template <class Edit>
Edit* captioned(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* edit = new Edit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    if (!ACaption.isEmpty())
        edit->SetZXCaption(ACaption);
    return edit;
}

// The stack takes the page over and shows the first one added until another is made current, so
// the order of the calls decides which page appears before a kind is chosen.
QWidget* panel(QStackedWidget* AStack, const char* AName)
{
    auto* page = new QWidget(AStack);
    page->setObjectName(QString::fromLatin1(AName));
    AStack->addWidget(page);
    return page;
}

} // namespace

// Builds and wires the widgets without touching the target; binding to the pattern waits for
// ZXFormSetInitialize.
TfrmRepeatSet::TfrmRepeatSet(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FMaster(std::make_unique<TZBCareKirokuM>())
{
    setObjectName(QStringLiteral("frmRepeatSet"));
    setCaption(QStringLiteral("繰り返し登録"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBSave, ftSaveMsg, ftSaveReturn, ftChangeMsg});
    resize(560, 560);
    shpInput->setGeometry(8, 8, 544, 480);
    shpButtons->setGeometry(8, 496, 544, 56);
    auto* layout = new QVBoxLayout(shpInput);

    auto* resident = new QHBoxLayout;
    resident->addWidget(new QLabel(QStringLiteral("利用者"), shpInput));
    slRiyosya = new QLineEdit(shpInput);
    slRiyosya->setObjectName(QStringLiteral("slRiyosya"));
    slRiyosya->setReadOnly(true);
    resident->addWidget(slRiyosya, 1);
    layout->addLayout(resident);

    auto* item = new QHBoxLayout;
    item->addWidget(new QLabel(QStringLiteral("記録項目:"), shpInput));
    lblCKKomokuName = new QLabel(shpInput);
    lblCKKomokuName->setObjectName(QStringLiteral("lblCKKomokuName"));
    item->addWidget(lblCKKomokuName, 1);
    btnCKKomokuSel = new QPushButton(QStringLiteral("選択"), shpInput);
    btnCKKomokuSel->setObjectName(QStringLiteral("btnCKKomokuSel"));
    btnServiceClear = new QPushButton(QStringLiteral("クリア"), shpInput);
    btnServiceClear->setObjectName(QStringLiteral("btnServiceClear"));
    item->addWidget(btnCKKomokuSel);
    item->addWidget(btnServiceClear);
    layout->addLayout(item);

    auto* period = new QHBoxLayout;
    dtpStartDate = captioned<TZXDateEdit>(shpInput, "dtpStartDate", QStringLiteral("繰返し期間"));
    dtpStartDate->SetZXCheckVisible(false);
    // The start date gets the null and invalid checks; the end date below shows a check box
    // instead and is given no such checks here.
    dtpStartDate->SetZXAutoChecks(TZXAutoChecks{acNull, acInvalid});
    dtpEndDate = captioned<TZXDateEdit>(shpInput, "dtpEndDate", QString());
    dtpEndDate->SetZXCheckVisible(true);
    period->addWidget(dtpStartDate);
    period->addWidget(new QLabel(QStringLiteral("～"), shpInput));
    period->addWidget(dtpEndDate);
    period->addStretch(1);
    layout->addLayout(period);

    auto* time = new QHBoxLayout;
    cboTimeRange = captioned<TZXTimeRangeEdit>(shpInput, "cboTimeRange", QStringLiteral("時間"));
    // cboTimeRangeZXChange takes the start time from the pattern, not from the edit, so the edit
    // has to write its value while it is being changed.
    cboTimeRange->SetZXChangingSave(true);
    chkTimeRange = new QCheckBox(QStringLiteral("範囲指定"), shpInput);
    chkTimeRange->setObjectName(QStringLiteral("chkTimeRange"));
    time->addWidget(cboTimeRange);
    time->addWidget(chkTimeRange);
    time->addStretch(1);
    layout->addLayout(time);

    ragPatternKbn = captioned<TZXRadioGroupEditA>(shpInput, "ragPatternKbn", QStringLiteral("繰返しパターン"));
    // Same reason as for the time: ragPatternKbnZXChange reads the kind from the pattern and would
    // otherwise enable the page of the previous kind.
    ragPatternKbn->SetZXChangingSave(true);
    // The code is what gets stored, and KindPanel and RepeatDescription compare against it, so
    // entries can be reordered but not renumbered. The names are not ASCII and therefore go
    // through fromUtf8.
    for (const auto& [code, name] : {std::pair{"5", "毎週"}, std::pair{"7", "毎月"}, std::pair{"6", "指定週"},
                                     std::pair{"8", "間隔日"}, std::pair{"9", "間隔週"}})
        ragPatternKbn->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    ragPatternKbn->SetZXColumns(5);
    layout->addWidget(ragPatternKbn);

    pnlPatterns = new QStackedWidget(shpInput);
    pnlPatterns->setObjectName(QStringLiteral("pnlPatterns"));
    // Every edit on a page is created with that page as its direct parent; ragPatternKbnZXChange
    // finds the edits to enable by looking at direct children, so wrapping them in another widget
    // would leave them disabled.
    pnlWeekSet = panel(pnlPatterns, "pnlWeekSet");
    clbYobiList = captioned<TZXClbEditA>(pnlWeekSet, "clbYobiList", QStringLiteral("曜日"));
    // These codes end up in FWeekDays and from there in the pattern's weekday list.
    for (const auto& [code, name] : {std::pair{"1", "月曜"}, std::pair{"2", "火曜"}, std::pair{"3", "水曜"},
                                     std::pair{"4", "木曜"}, std::pair{"5", "金曜"}, std::pair{"6", "土曜"},
                                     std::pair{"7", "日曜"}})
        clbYobiList->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    clbYobiList->SetZXColumns(3);
    (new QVBoxLayout(pnlWeekSet))->addWidget(clbYobiList);

    pnlSiteiBi = panel(pnlPatterns, "pnlSiteiBi");
    cboDays = captioned<TZXComboBoxEditA>(pnlSiteiBi, "cboDays", QStringLiteral("指定日"));
    for (int day = 1; day <= 31; ++day)
        cboDays->AddItem(QString::number(day), QString::number(day) + QStringLiteral("日"));
    // 99 is outside the real days 1 to 31 and marks the end of the month, whatever its length;
    // RepeatDescription tests for the same number.
    cboDays->AddItem(QStringLiteral("99"), QStringLiteral("月末日"));
    (new QVBoxLayout(pnlSiteiBi))->addWidget(cboDays);

    pnlSiteiYobi = panel(pnlPatterns, "pnlSiteiYobi");
    cboSiteiY = captioned<TZXComboBoxEditA>(pnlSiteiYobi, "cboSiteiY", QStringLiteral("指定週"));
    for (int week = 1; week <= 5; ++week)
        cboSiteiY->AddItem(QString::number(week), QStringLiteral("第") + QString::number(week));
    // 9 lies outside the offered weeks 1 to 5 and marks the last one of the month.
    cboSiteiY->AddItem(QStringLiteral("9"), QStringLiteral("最終"));
    cboSiteiYobi = captioned<TZXComboBoxEditA>(pnlSiteiYobi, "cboSiteiYobi", QStringLiteral("曜日"));
    addWeekDays(*cboSiteiYobi);
    auto* siteiYobi = new QHBoxLayout(pnlSiteiYobi);
    siteiYobi->addWidget(cboSiteiY);
    siteiYobi->addWidget(cboSiteiYobi);

    pnlIntervalD = panel(pnlPatterns, "pnlIntervalD");
    edtIntervalD = captioned<TZXNumberEdit>(pnlIntervalD, "edtIntervalD", QStringLiteral("間隔"));
    // Two characters limit the interval to at most 99 days; the week interval below has the same
    // limit.
    edtIntervalD->SetZXMaxLength(2);
    auto* intervalD = new QHBoxLayout(pnlIntervalD);
    intervalD->addWidget(edtIntervalD);
    intervalD->addWidget(new QLabel(QStringLiteral("日ごと"), pnlIntervalD));
    intervalD->addStretch(1);

    pnlIntervalW = panel(pnlPatterns, "pnlIntervalW");
    edtIntervalW = captioned<TZXNumberEdit>(pnlIntervalW, "edtIntervalW", QStringLiteral("間隔"));
    edtIntervalW->SetZXMaxLength(2);
    cboIntervalW_Yobi = captioned<TZXComboBoxEditA>(pnlIntervalW, "cboIntervalW_Yobi", QStringLiteral("曜日"));
    addWeekDays(*cboIntervalW_Yobi);
    auto* intervalW = new QHBoxLayout(pnlIntervalW);
    intervalW->addWidget(edtIntervalW);
    intervalW->addWidget(new QLabel(QStringLiteral("週ごと"), pnlIntervalW));
    intervalW->addWidget(cboIntervalW_Yobi);
    layout->addWidget(pnlPatterns);

    edtNote = captioned<TZXTextEdit>(shpInput, "edtNote", QStringLiteral("備考"));
    layout->addWidget(edtNote);
    layout->addStretch(1);

    // The base form's buttons stand behind "登録" and "閉じる"; its questions name "登録".
    btnSave->setText(QStringLiteral("登録"));
    btnSave->hide();
    btnClose->hide();
    spbSave = new QPushButton(QStringLiteral("登録"), shpButtons);
    spbSave->setObjectName(QStringLiteral("spbSave"));
    spbClose = new QPushButton(QStringLiteral("閉じる"), shpButtons);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    buttons->addWidget(spbSave);
    buttons->addWidget(spbClose);
    // The visible buttons call the base form's click handlers directly, so the hidden base buttons
    // need no click of their own.
    connect(spbSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(spbClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });

    // The handlers are attached after all widgets exist, since they reach across the form: the
    // kind handler alone touches seven edits and the stack.
    ragPatternKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ragPatternKbnZXChange(); };
    cboTimeRange->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTimeRangeZXChange(); };
    // Uses clicked, not toggled: setChecked during the load emits no clicked signal, so opening a
    // pattern with a time range does not run chkTimeRangeClick, which would overwrite its end time
    // with the start.
    connect(chkTimeRange, &QCheckBox::clicked, this, [this] { chkTimeRangeClick(); });
    connect(btnCKKomokuSel, &QPushButton::clicked, this, [this] { btnCKKomokuSelClick(); });
    connect(btnServiceClear, &QPushButton::clicked, this, [this] { btnServiceClearClick(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassBefore = [this](QObject*) { ZXFormSetLoadClassBefore(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

// Defined here, where TZBCareKirokuM is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TfrmRepeatSet::~TfrmRepeatSet() = default;

// Null when there is no target of this type; every caller tests for that before using the result.
TZXCareSchedulePattern* TfrmRepeatSet::Pattern() const
{
    return zx::zx_cast<TZXCareSchedulePattern>(ZXTarget);
}

// value(0) yields an empty string for an empty list, so a caller sees no difference between a
// missing parameter and an empty role code.
QString TfrmRepeatSet::RoleCode() const
{
    return ZXShowParam != nullptr ? ZXShowParam->ParamStrings.value(0) : QString();
}

void TfrmRepeatSet::ZXFormSetInitialize()
{
    TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr)
        return;
    // The master takes over the pattern's group and project before it loads, so that the item
    // names looked up in ShowItemName come from the same group and project.
    FMaster->ZXOpenKey()->ZXUnyoGroupID()->Assign(pattern->ZXOpenKey()->ZXUnyoGroupID());
    FMaster->ZXOpenKey()->ZXUnyoProjectID()->Assign(pattern->ZXOpenKey()->ZXUnyoProjectID());
    FMaster->LoadFromDB();
    const TZXRiyosyaID& resident = *pattern->ZXOpenKey()->ZXRiyosyaID();
    // Falls back to the resident's ID when the key carries no name, so the field still tells whose
    // pattern is open.
    slRiyosya->setText(resident.RiyosyaName().isEmpty() ? resident.RiyosyaID() : resident.RiyosyaName());
    // "2" is the code of a repeating pattern, as opposed to the "1" that SaveScheduleLine gives a
    // line's one-off pattern. It is set again at save.
    pattern->RepeatKbn()->SetText(QStringLiteral("2"));

    TZXTimePattern& rule = *pattern->ZXTimePattern();
    dtpStartDate->SetZXObject(rule.EntryStartDate());
    dtpEndDate->SetZXObject(rule.EntryEndDate());
    cboTimeRange->SetZXObject(pattern->ZXTimeRange());
    ragPatternKbn->SetCodeValue(rule.EntryKbn());
    // Bound to the form's own list through a pointer, so ticks do not reach the pattern until
    // ZXFormSetSaveClassAfter copies them back.
    clbYobiList->SetCodeValue(&FWeekDays);
    cboDays->SetCodeValue(rule.EntryDayOfMonth());
    cboSiteiY->SetCodeValue(rule.EntryNthWeek());
    cboSiteiYobi->SetCodeValue(rule.EntryNthWeekDay());
    edtIntervalD->SetZXObject(rule.EntryDayInterval());
    edtIntervalW->SetZXObject(rule.EntryWeekInterval());
    cboIntervalW_Yobi->SetCodeValue(rule.EntryWeekIntervalDay());
    edtNote->SetZXObject(pattern->Note());
}

void TfrmRepeatSet::ZXFormSetLoadClassBefore()
{
    TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr)
        return;
    // Has to be filled before the edits load, or the check list would show the days held from
    // before.
    FWeekDays = pattern->ZXTimePattern()->EntryWeekDays()->Strings();
    // Called directly so that the page and the enabled edits match the loaded kind without the
    // person changing it.
    ragPatternKbnZXChange();
    const TZXTimeRange& range = *pattern->ZXTimeRange();
    // A range needs an end that differs from the start: 9:00 to 10:00 ticks the box, while 9:00 to
    // 9:00 or 9:00 without an end counts as a single time.
    chkTimeRange->setChecked(!range.ToTime()->IsNull() && range.ToTime()->Time() != range.FrTime()->Time());
    // Setting the check box from code does not run its click handler, so the end time is shown or
    // hidden here.
    ApplyRangeMode();
    ShowItemName();
}

// Chosen by code, not by position, because the kinds are offered in the order 5, 7, 6, 8, 9.
QWidget* TfrmRepeatSet::KindPanel(const QString& AKind) const
{
    if (AKind == QLatin1String("5"))
        return pnlWeekSet;
    if (AKind == QLatin1String("7"))
        return pnlSiteiBi;
    if (AKind == QLatin1String("6"))
        return pnlSiteiYobi;
    if (AKind == QLatin1String("8"))
        return pnlIntervalD;
    if (AKind == QLatin1String("9"))
        return pnlIntervalW;
    return nullptr;
}

// Starts by disabling the edits of all kinds and then enables those of the chosen one. Going from
// "5" to "8" turns clbYobiList off and edtIntervalD on. Values entered for the former kind are not
// cleared here.
void TfrmRepeatSet::ragPatternKbnZXChange()
{
    const TZXCareSchedulePattern* pattern = Pattern();
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{clbYobiList, cboDays, cboSiteiY, cboSiteiYobi,
                                                                      edtIntervalD, edtIntervalW, cboIntervalW_Yobi})
        edit->SetZXEnabled(false);
    // Without a repeating pattern, or with a kind that has no page, everything stays disabled and
    // the stack keeps its current page.
    if (pattern == nullptr || !pattern->IsRepeat())
        return;
    const QString kind = pattern->ZXTimePattern()->EntryKbn()->Text().trimmed();
    QWidget* page = KindPanel(kind);
    if (page == nullptr)
        return;
    // Limited to direct children so that an edit nested inside another one keeps the state its
    // owner gives it.
    for (TZXCustomEdit* edit : page->findChildren<TZXCustomEdit*>(QString(), Qt::FindDirectChildrenOnly))
        edit->SetZXEnabled(true);
    pnlPatterns->setCurrentWidget(page);
}

void TfrmRepeatSet::ApplyRangeMode()
{
    // Changes visibility only; the callers take care of the end time itself.
    const bool range = chkTimeRange->isChecked();
    cboTimeRange->ToEdit()->setVisible(range);
    // The "～" between the two times goes with the end time.
    for (QLabel* label : cboTimeRange->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("～"))
            label->setVisible(range);
}

// While the box is ticked the end belongs to the person and is left alone. Otherwise a start
// changed from 9:00 to 9:30 moves the end to 9:30 too, and the reload brings the edit in line with
// the pattern.
void TfrmRepeatSet::cboTimeRangeZXChange()
{
    TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr || chkTimeRange->isChecked())
        return;
    // A single time: the end follows the start.
    TZXTimeRange& range = *pattern->ZXTimeRange();
    range.ToTime()->Assign(range.FrTime());
    cboTimeRange->ZXLoadFromClass();
}

void TfrmRepeatSet::chkTimeRangeClick()
{
    TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr)
        return;
    // The typed start must reach the pattern first, because the reload below refreshes the edit
    // from there and would discard it.
    cboTimeRange->ZXSaveToClass();
    TZXTimeRange& range = *pattern->ZXTimeRange();
    // The end restarts at the start in both directions: unticking turns 9:00 to 10:30 into 9:00 to
    // 9:00, and ticking opens the range with an end equal to the start.
    range.ToTime()->Assign(range.FrTime());
    cboTimeRange->ZXLoadFromClass();
    ApplyRangeMode();
    // The check box is not bound to the pattern, so the form is marked as changed by hand.
    SetZXChanged(true);
}

// Not just display: the name also goes into two members of the pattern, so it has to run after
// each change of the linked item and after the master is loaded.
void TfrmRepeatSet::ShowItemName()
{
    TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr)
        return;
    // The number is read only when the link is not null. A null link and an ID the master does not
    // find both end in the placeholder text.
    const TZBCKKomoku* komoku = pattern->LinkCKKomokuID()->IsNull()
                                    ? nullptr
                                    : FMaster->GetCKKomokuByID(pattern->LinkCKKomokuID()->Number());
    const QString name = komoku != nullptr ? komoku->CKKomokuName()->Text() : QStringLiteral("（未選択）");
    lblCKKomokuName->setText(name);
    pattern->ScheduleItemName()->SetText(name);
    pattern->CKKomokuName()->SetText(name);
}

void TfrmRepeatSet::btnCKKomokuSelClick()
{
    TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr)
        return;
    const TZXOpenKey& key = *pattern->ZXOpenKey();
    TZXShowParam param;
    param.ShowMode = TfrmZXSub7::pmItem;
    // The strings are positional: group, project, current item, an empty one, and the role code as
    // the fifth when there is one. The empty fourth string keeps the role in its place.
    param.ParamStrings << key.ZXUnyoGroupID()->GetValueText() << key.ZXUnyoProjectID()->GetValueText()
                       << pattern->LinkCKKomokuID()->GetValueText() << QString();
    if (!RoleCode().isEmpty())
        param.ParamStrings << RoleCode();
    // An empty target for the selection form; the chosen item comes back as the first entry of
    // ParamStrings2.
    TZXBasic choice;
    const int result = zxrecords::ShowEditForm([] { return std::make_unique<TfrmZXSub7>(); }, &choice, param);
    // A cancelled dialog or an answer without an entry leaves the item, its name and the changed
    // state as they were.
    if (result != ui::mrOk || param.ParamStrings2.isEmpty())
        return;
    bool numbered = false;
    const int id = param.ParamStrings2.at(0).toInt(&numbered);
    if (!numbered)
        return;
    // The number goes straight into the pattern, with no edit in between, so the label and the
    // changed mark have to be updated here.
    pattern->LinkCKKomokuID()->SetNumber(id);
    ShowItemName();
    SetZXChanged(true);
}

void TfrmRepeatSet::btnServiceClearClick()
{
    TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr)
        return;
    // Clearing is allowed while editing, but ZXFormSetCheck reports an error until another item is
    // chosen.
    pattern->LinkCKKomokuID()->SetIsNull(true);
    ShowItemName();
    SetZXChanged(true);
}

// Requires a linked record item and leaves AError and AMessage untouched when there is one, or
// when there is no pattern.
void TfrmRepeatSet::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    const TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr || !pattern->LinkCKKomokuID()->IsNull())
        return;
    AError = true;
    AMessage = QStringLiteral("記録項目が未設定です");
    // The item is shown in a label, so the focus goes to the button that opens the selection.
    ZXFocusControl = btnCKKomokuSel;
    btnCKKomokuSel->setFocus();
}

void TfrmRepeatSet::ZXFormSetSaveClassAfter()
{
    TZXCareSchedulePattern* pattern = Pattern();
    if (pattern == nullptr)
        return;
    TZXTimePattern& rule = *pattern->ZXTimePattern();
    // The counterpart of the copy in ZXFormSetLoadClassBefore; without it the ticked weekdays
    // would stay in the form.
    rule.EntryWeekDays()->SetStrings(FWeekDays);
    // A single time is stored as a start time without an end.
    if (!chkTimeRange->isChecked())
        pattern->ZXTimeRange()->ToTime()->Clear();
    pattern->RepeatKbn()->SetText(QStringLiteral("2"));
    // Comes last because it works from the entry members, and the weekdays have only just been put
    // into theirs.
    rule.ApplyEntryMembers();
}
