/*
 * Builds two small print dialogs and turns their button clicks into output requests. The first
 * writes month, mode and a role's items into its target aggregation view, loads the view and hands
 * it to the printer with the class of the list form. The second prints nothing itself: it checks
 * the resident count, writes the period and the output kind into the show parameters and closes
 * with OK for its caller. Both take their inputs from ZXShowParam, which may be null, and fill
 * their edits in doShow.
 */
#include "modules/care/careschedule/lists/CareJissekiPrint.h"

#include "modules/care/careschedule/lists/CareJissekiLists.h"
#include "modules/care/careschedule/schedule/ZBCareKirokuSyukei.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/system/ZXUnyoRole.h"

#include "platform/rtl/DateTime.h"
#include "platform/ui/MessageService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using careschedule::TZBCareKirokuSyukeiView;

namespace {

// The row of the two output buttons under the dialog's edits.
void addButtons(QWidget& APanel, QBoxLayout& ALayout, QPushButton*& APreview, QPushButton*& APrint)
{
    auto* buttons = new QHBoxLayout;
    APreview = new QPushButton(QStringLiteral("プレビュー"), &APanel);
    APreview->setObjectName(QStringLiteral("btnPreview2"));
    APrint = new QPushButton(QStringLiteral("印刷"), &APanel);
    APrint->setObjectName(QStringLiteral("btnPrint2"));
    buttons->addStretch(1);
    buttons->addWidget(APreview);
    buttons->addWidget(APrint);
    ALayout.addLayout(buttons);
}

// 閉じる at the right of the button strip, as on every screen (the base makes it free-standing).
void placeClose(QWidget& AStrip, QPushButton& AClose)
{
    if (auto* strip = qobject_cast<QBoxLayout*>(AStrip.layout()))
        strip->addWidget(&AClose);
}

// A null date gives an empty string, the sign of an open end in the result strings; 1 February
// 2023 gives "2023/02/01".
QString slashDate(const TZXDate& ADate)
{
    return ADate.IsNull() ? QString() : rtl::toQDate(ADate.Date()).toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace

// --- TfrmCareJissekiPrint ------------------------------------------------------------------

TfrmCareJissekiPrint::TfrmCareJissekiPrint(QWidget* AParent) : TfrmZXMain(AParent)
{
    setObjectName(QStringLiteral("frmCareJissekiPrint"));
    setCaption(QStringLiteral("ケア記録実績集計"));
    btnSave->hide();
    if (btnPreview != nullptr)
        btnPreview->hide();
    auto* layout = new QVBoxLayout(shpFixed2);
    auto* month = new QHBoxLayout;
    month->addWidget(new QLabel(QStringLiteral("対象年月:"), shpFixed2));
    cboTeikyoTuki = new TZXSelMonth(shpFixed2);
    cboTeikyoTuki->setObjectName(QStringLiteral("cboTeikyoTuki"));
    cboTeikyoTuki->SetZXInputType(irMonth);
    cboTeikyoTuki->SetZXFrMonth(-12);
    cboTeikyoTuki->SetZXToMonth(6);
    // With the lock the picker moves to the month the logged-in staff member has fixed, if there
    // is one, in place of the month doShow assigns.
    cboTeikyoTuki->SetZXDateLock(true);
    month->addWidget(cboTeikyoTuki);
    month->addStretch(1);
    layout->addLayout(month);
    addButtons(*shpFixed2, *layout, btnPreview2, btnPrint2);
    placeClose(*shpFixed3, *btnClose);
    connect(btnPreview2, &QPushButton::clicked, this, [this] { btnPreview2Click(true); });
    connect(btnPrint2, &QPushButton::clicked, this, [this] { btnPreview2Click(false); });
}

TfrmCareJissekiPrint::~TfrmCareJissekiPrint() = default;

TZBCareKirokuSyukeiView* TfrmCareJissekiPrint::View() const
{
    return zx::zx_cast<TZBCareKirokuSyukeiView>(ZXTarget);
}

void TfrmCareJissekiPrint::doShow()
{
    TZBCareKirokuSyukeiView* view = View();
    if (view != nullptr) {
        // A reference into the view's key, so SetDate below changes the key itself; a month the
        // caller has already set is kept.
        TZXDate& month = *view->ZXOpenKey()->ZXMonthDate();
        if (month.IsNull())
            month.SetDate(rtl::firstDayOfMonth(rtl::today()));
        // The show mode is kept as text, "1" for monthly or "2" for yearly; without show
        // parameters it is monthly.
        view->CDateRangeKbn()->SetText(QString::number(ZXShowParam != nullptr ? ZXShowParam->ShowMode : 1));
        cboTeikyoTuki->ZXAssign(&month);
    }
    TfrmZXMain::doShow();
}

// Fills the view's item list, where an empty list means no filter. False comes back only when the
// roles can't be loaded, and the click then stops without output.
bool TfrmCareJissekiPrint::ChooseRoleItems(TZBCareKirokuSyukeiView& AView) const
{
    // Cleared on each call, or the items of an earlier output would still narrow this one.
    AView.CKirokuKomokuIDList()->Clear();
    const QString roleCode = ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty()
                                 ? ZXShowParam->ParamStrings.first().trimmed()
                                 : QString();
    bool isRole = false;
    const int roleID = roleCode.toInt(&isRole);
    if (roleCode.isEmpty() || !isRole)
        return true; // "すべて": every item
    TZXUnyoRoleView roles;
    roles.ZXOpenKey()->Assign(AView.ZXOpenKey());
    if (!roles.LoadFromDB())
        return false;
    const TZXUnyoRole* role = roles.GetRole(AView.ZXOpenKey()->ZXUnyoGroupID()->Number(),
                                            AView.ZXOpenKey()->ZXUnyoProjectID()->Number(), roleID);
    // An unknown role leaves the list empty, so every item is counted, unlike a known role without
    // items.
    if (role == nullptr)
        return true;
    for (int index = 0; index < role->CKKomokuList()->Count(); ++index)
        AView.CKirokuKomokuIDList()->Add(role->CKKomoku(index)->CKKomokuID()->GetNumberText());
    // A role without items counts none of them, not every item.
    if (AView.CKirokuKomokuIDList()->Count() == 0)
        AView.CKirokuKomokuIDList()->Add(QStringLiteral("-1"));
    return true;
}

void TfrmCareJissekiPrint::btnPreview2Click(bool APreview)
{
    TZBCareKirokuSyukeiView* view = View();
    if (view == nullptr || FPrinter == nullptr)
        return;
    SaveClass();
    // Comes after SaveClass so that the picked month is the one in the key when LoadFromDB reads
    // it; any day of the month becomes its first.
    view->ZXOpenKey()->ZXMonthDate()->SetDate(rtl::firstDayOfMonth(cboTeikyoTuki->ZXSelMonth()));
    if (!ChooseRoleItems(*view))
        return;
    // The chosen month is counted afresh for every output.
    view->LoadFromDB();
    // The printer gets the class of the list form rather than an instance. Only the text "2" picks
    // the yearly list; anything else gives the monthly one.
    const QMetaObject* list = view->CDateRangeKbn()->Text() == QLatin1String("2")
                                  ? &TfrmNenkanCareJissekiList::staticMetaObject
                                  : &TfrmGekkanCareJissekiList::staticMetaObject;
    if (APreview)
        FPrinter->RepPreview(list, view);
    else
        FPrinter->RepPrint(list, view);
}

// --- TfrmRiyosyaKirokuPrint ------------------------------------------------------------------

TfrmRiyosyaKirokuPrint::TfrmRiyosyaKirokuPrint(QWidget* AParent)
    : TfrmZXMain(AParent), FDateRange(std::make_unique<TZXDateRange>())
{
    setObjectName(QStringLiteral("frmRiyosyaKirokuPrint"));
    setCaption(QStringLiteral("利用者別記録一覧"));
    btnSave->hide();
    if (btnPreview != nullptr)
        btnPreview->hide();
    auto* layout = new QVBoxLayout(shpFixed2);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("対象期間"), shpFixed2));
    dtpDateRange = new TZXWarekiRangeEdit(shpFixed2);
    dtpDateRange->setObjectName(QStringLiteral("dtpDateRange"));
    period->addWidget(dtpDateRange);
    period->addStretch(1);
    layout->addLayout(period);
    addButtons(*shpFixed2, *layout, btnPreview2, btnPrint2);
    placeClose(*shpFixed3, *btnClose);
    connect(btnPreview2, &QPushButton::clicked, this, [this] { btnPreview2Click(true); });
    connect(btnPrint2, &QPushButton::clicked, this, [this] { btnPreview2Click(false); });
}

TfrmRiyosyaKirokuPrint::~TfrmRiyosyaKirokuPrint() = default;

void TfrmRiyosyaKirokuPrint::doShow()
{
    // Clear empties the end date as well, so the period starts out open-ended. Opened on 15 May
    // 2024, it begins on 1 February 2024.
    FDateRange->Clear();
    FDateRange->FrDate()->SetDate(rtl::firstDayOfMonth(rtl::incMonth(rtl::today(), -3)));
    dtpDateRange->SetZXObject(FDateRange.get());
    TfrmZXMain::doShow();
    dtpDateRange->ZXLoadFromClass();
}

void TfrmRiyosyaKirokuPrint::btnPreview2Click(bool APreview)
{
    const QString checked =
        ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty() ? ZXShowParam->ParamStrings.first() : QString();
    // Only a print with the count "0" is stopped; a preview goes on with no resident checked, and
    // so does a print whose caller passed no count at all.
    if (!APreview && checked.trimmed() == QLatin1String("0")) {
        ZXR().MWarning(NoResidentMessage());
        return;
    }
    // This brings the edit's dates into FDateRange, so it has to come before slashDate reads them.
    dtpDateRange->ZXSaveToClass();
    if (ZXShowParam != nullptr) {
        ZXShowParam->ParamStrings2 = {slashDate(*FDateRange->FrDate()), slashDate(*FDateRange->ToDate()),
                                      APreview ? QStringLiteral("1") : QStringLiteral("2")};
    }
    setModalResult(ui::mrOk);
}
