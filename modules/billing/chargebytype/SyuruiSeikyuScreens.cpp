/*
 * Three view-only screens that lead from the offices and resources of a billing group's month to
 * their recipients and on to one charge record. A double click on a grid row takes the entry at
 * the same index of the target's list, prepares the next object and shows the next form modally
 * over it. The first and last screens complete their target's keys when first opened and then call
 * ZXOpen. The grids and labels are filled from the hook that runs after the target is loaded, so a
 * method that changes a key calls ZXOpen and not Fill.
 */
#include "modules/billing/chargebytype/SyuruiSeikyuScreens.h"

#include "modules/billing/chargebytype/RyoyohiSel.h"
#include "modules/billing/chargebytype/SyuruiSeikyu.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyo.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXMainCloseButton.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXShapeA.h"

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* table(QWidget* parent, const char* name, const QStringList& heads)
{
    QTableWidget* made = zxcontrols::listTable(parent, name, heads);
    made->horizontalHeader()->setStretchLastSection(true);
    return made;
}

// The row must exist already, so callers set the row count first. The grid takes ownership of each
// item and deletes the one it replaces, which lets Fill run again over old rows.
void setRow(QTableWidget& grid, int row, const QStringList& cells)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto* item = new QTableWidgetItem(cells.at(column));
        grid.setItem(row, column, item);
    }
}

// Amounts are grouped, 12345 as "12,345", and a null amount shows as "0".
QString yen(const TZXNumber& amount)
{
    return QLocale(QLocale::Japanese).toString(amount.IsNull() ? 0 : amount.Number());
}

// Unlike yen, a null value stays blank and digits are not grouped, as suits codes and counts.
QString number(const TZXNumber& value)
{
    return value.IsNull() ? QString() : QString::number(value.Number());
}

// Tables get the stretch factor 1 and take the spare height, while labels keep their own. The area
// must not have a layout yet, since the new one is installed on it.
void placeIn(QWidget* area, std::initializer_list<QWidget*> widgets)
{
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(11, 8, 11, 8);
    for (QWidget* widget : widgets)
        layout->addWidget(widget, qobject_cast<QTableWidget*>(widget) != nullptr ? 1 : 0);
}

// Shows another form of this module modally over the object, view only.
template <class F>
void showOver(TZXObject& ATarget, TZXShowParam& AParam)
{
    // The callers pass objects that are loaded already, so the mode is set here for each form
    // shown this way.
    AParam.ShowMode = smNoLoad;
    F form;
    // The form borrows target and parameter. Both need to live only until showModal returns, which
    // is why callers can keep them on the stack.
    form.ZXTarget = &ATarget;
    form.ZXShowParam = &AParam;
    form.showModal();
}

template <class F>
void showOver(TZXObject& ATarget)
{
    TZXShowParam param;
    showOver<F>(ATarget, param);
}

// Which of the recipient's medical-treatment statements of the service month at the
// office the record's charges go with, asked when there are two or more: the
// chosen number is handed back in the parameter's second strings. False when none was
// chosen or the statements could not be read.
bool chooseStatement(const TZUSyuruiSeikyuKanri& ARecord, TZXShowParam& AParam)
{
    TZURyoyohiMeisaiListView statements;
    // The statements are looked up by the record's service month, which is a different field from
    // the billing month in its keys.
    statements.CRiyosya->Assign(ARecord.Riyosya);
    statements.CTeikyoTuki->Assign(ARecord.TeikyoNentuki);
    statements.CJigyosyoCD->Assign(ARecord.JigyosyoCD);
    if (!statements.LoadFromDB())
        return false;
    // With no statement or a single one there is nothing to ask: the result is true and the
    // parameter is left as it came, without a chosen number.
    if (statements.RyoyohiMeisaiList->Count() < 2)
        return true;
    // The order is the one in which the dialog's Open reads them: name, month, amount.
    AParam.ParamStrings = {ARecord.Riyosya->RiyosyaName(), ARecord.TeikyoNentuki->WarekiMonthString(), yen(*ARecord.RiyoGaku)};
    // The dialog appends its answer, so the list is emptied first; a number found afterwards is
    // from this choice.
    AParam.ParamStrings2.clear();
    TfrmRyoyohiSel dialog;
    dialog.Open(statements, AParam);
    // Closing the dialog in any other way than by a choice gives a result other than 1 and counts
    // as none chosen.
    return dialog.showModal() == 1 && !AParam.ParamStrings2.isEmpty();
}

} // namespace

TfrmServiceSyuruiSel::TfrmServiceSyuruiSel(QWidget* parent)
    : TfrmZXMain(parent), FGroups(std::make_unique<TZUSeikyuKanriGroupListView>())
{
    setObjectName(QStringLiteral("frmServiceSyuruiSel"));
    setCaption(QStringLiteral("サービス種類別 利用料金"));
    btnSave->hide();
    // The charge desk prints nothing: a preview button would do nothing.
    btnPreview->hide();
    lblSeikyu = new QLabel(shpFixed1);
    lblSeikyu->setObjectName(QStringLiteral("lblSeikyu"));
    btnPrevMonth = new QPushButton(QStringLiteral("前月"), shpFixed1);
    btnPrevMonth->setObjectName(QStringLiteral("btnPrevMonth"));
    btnNextMonth = new QPushButton(QStringLiteral("次月"), shpFixed1);
    btnNextMonth->setObjectName(QStringLiteral("btnNextMonth"));
    auto* monthRow = new QHBoxLayout(shpFixed1);
    monthRow->setContentsMargins(11, 8, 11, 8);
    monthRow->addWidget(lblSeikyu);
    monthRow->addWidget(btnPrevMonth);
    monthRow->addWidget(btnNextMonth);
    monthRow->addStretch(1);
    // Both buttons share one method and differ in the sign of the step.
    connect(btnPrevMonth, &QPushButton::clicked, this, [this] { StepMonth(-1); });
    connect(btnNextMonth, &QPushButton::clicked, this, [this] { StepMonth(1); });
    grdServiceSyurui = table(shpFixed2, "grdServiceSyurui", {QStringLiteral("事業所"), QStringLiteral("社会資源"), QStringLiteral("件数")});
    placeIn(shpFixed2, {grdServiceSyurui});
    placeCloseInButtonStrip(*this);
    connect(grdServiceSyurui, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ShowRiyosyaList(row); });
    // The first hook completes the keys once at opening; the second redraws after a load,
    // including those started by the month buttons.
    ZXFormSet->OnInitialOpen = [this](QObject*) { InitialOpen(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { Fill(); };
}

// Defined here, where the group list's type is complete, because the unique_ptr member needs the
// full type to delete it.
TfrmServiceSyuruiSel::~TfrmServiceSyuruiSel() = default;

// The cast can give null when the form has no target of this class, so each caller tests the
// result.
TZUSyuruiSeikyuListView* TfrmServiceSyuruiSel::ListView() const
{
    return zx::zx_cast<TZUSyuruiSeikyuListView>(ZXTarget);
}

void TfrmServiceSyuruiSel::InitialOpen()
{
    TZUSyuruiSeikyuListView* view = ListView();
    if (view == nullptr)
        return;
    // Started from the menu: the first billing group and this month.
    if (view->CSeikyuGroupNO->IsNull()) {
        FGroups->CSortJun->SetText(QStringLiteral("2"));
        // If the groups cannot be read or there are none, the group key stays null, and the month
        // below falls back to today's.
        if (FGroups->LoadFromDB() && FGroups->SeikyuGroupList->Count() > 0)
            view->CSeikyuGroupNO->Assign(FGroups->Group(0)->SeikyuGroupNO);
    }
    if (view->CSeikyuTaisyoTuki->IsNull()) {
        // The latest month the group's charges were made for, else this month.
        const QDate today = QDate::currentDate();
        // Asked only after the group is settled, because the latest month depends on it.
        const int latest = view->CSeikyuGroupNO->IsNull() ? 0 : view->LatestSeikyuMonth();
        // The month comes as one number: 202003 gives 2020 by the division and 3 by the remainder,
        // so 1 March 2020. With 0 the first day of the current month is taken.
        const QDate month = latest > 0 ? QDate(latest / 100, latest % 100, 1) : QDate(today.year(), today.month(), 1);
        view->CSeikyuTaisyoTuki->SetDate(rtl::fromQDate(month));
    }
    // Reached also when the caller had set both keys, which are then left unchanged.
    ZXOpen();
}

void TfrmServiceSyuruiSel::StepMonth(int AMonths)
{
    TZUSyuruiSeikyuListView* view = ListView();
    if (view == nullptr || view->CSeikyuTaisyoTuki->IsNull())
        return;
    const QDate shown = rtl::toQDate(view->CSeikyuTaisyoTuki->Date());
    // addMonths carries over the year, so one step back from 1 January 2020 is 1 December 2019. A
    // day the new month lacks becomes its last day.
    view->CSeikyuTaisyoTuki->SetDate(rtl::fromQDate(shown.addMonths(AMonths)));
    ZXOpen();
}

void TfrmServiceSyuruiSel::Fill()
{
    const TZUSyuruiSeikyuListView* view = ListView();
    if (view == nullptr)
        return;
    lblSeikyu->setText(QStringLiteral("請求グループ %1　%2").arg(number(*view->CSeikyuGroupNO), view->CSeikyuTaisyoTuki->WarekiMonthString()));
    // Setting the count first makes the rows that setRow fills and drops those left from a longer
    // month; an empty list clears the grid.
    grdServiceSyurui->setRowCount(view->SyuruiSeikyuList->Count());
    for (int row = 0; row < view->SyuruiSeikyuList->Count(); ++row) {
        const auto& entry = *zx::zx_cast<TZUSyuruiSeikyu>(view->SyuruiSeikyuList->Items(row));
        setRow(*grdServiceSyurui, row, {number(*entry.JigyosyoCD), number(*entry.SigenCD), number(*entry.Kensu)});
    }
}

void TfrmServiceSyuruiSel::ShowRiyosyaList(int ARow)
{
    const TZUSyuruiSeikyuListView* view = ListView();
    // The row comes from the grid, so it is checked against the list before it is used as an
    // index.
    if (view == nullptr || ARow < 0 || ARow >= view->SyuruiSeikyuList->Count())
        return;
    const auto& entry = *zx::zx_cast<TZUSyuruiSeikyu>(view->SyuruiSeikyuList->Items(ARow));
    TZUSyuruiSeikyuRiyosyaListView recipients;
    // Group and month come from the screen, office and resource from the clicked entry; together
    // they are the four keys that the recipients' load binds.
    recipients.CSeikyuGroupNO->Assign(view->CSeikyuGroupNO);
    recipients.CSeikyuTaisyoTuki->Assign(view->CSeikyuTaisyoTuki);
    recipients.CJigyosyoCD->Assign(entry.JigyosyoCD);
    recipients.CSigenCD->Assign(entry.SigenCD);
    // Nothing opens on a failed load, since the list may then be half filled.
    if (recipients.LoadFromDB())
        showOver<TfrmSyuruiSeikyuRList>(recipients);
}

TfrmSyuruiSeikyuRList::TfrmSyuruiSeikyuRList(QWidget* parent) : TfrmZXMain(parent)
{
    setObjectName(QStringLiteral("frmSyuruiSeikyuRList"));
    setCaption(QStringLiteral("利用者別 利用料金"));
    btnSave->hide();
    // The charge desk prints nothing: a preview button would do nothing.
    btnPreview->hide();
    grdRiyosya = table(shpFixed2, "grdRiyosya",
                       {QStringLiteral("利用者ID"), QStringLiteral("利用者名"), QStringLiteral("提供年月"), QStringLiteral("請求額")});
    placeIn(shpFixed2, {grdRiyosya});
    placeCloseInButtonStrip(*this);
    connect(grdRiyosya, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ShowKanri(row); });
    // There is no opening hook here: this screen does not complete its keys and shows the list it
    // is given.
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { Fill(); };
}

TZUSyuruiSeikyuRiyosyaListView* TfrmSyuruiSeikyuRList::ListView() const
{
    return zx::zx_cast<TZUSyuruiSeikyuRiyosyaListView>(ZXTarget);
}

void TfrmSyuruiSeikyuRList::Fill()
{
    const TZUSyuruiSeikyuRiyosyaListView* view = ListView();
    if (view == nullptr)
        return;
    grdRiyosya->setRowCount(view->SyuruiSeikyuList->Count());
    for (int row = 0; row < view->SyuruiSeikyuList->Count(); ++row) {
        const TZUSyuruiSeikyuKanri& record = *view->Kanri(row);
        // The cells follow the order of the heads given in the constructor. The amount is the sum
        // over the record's lines, worked out when the record was loaded.
        setRow(*grdRiyosya, row,
               {record.Riyosya->RiyosyaID_D(), record.Riyosya->RiyosyaName(), record.TeikyoNentuki->WarekiMonthString(),
                yen(*record.Seikyugaku)});
    }
}

void TfrmSyuruiSeikyuRList::ShowKanri(int ARow)
{
    const TZUSyuruiSeikyuRiyosyaListView* view = ListView();
    if (view == nullptr || ARow < 0 || ARow >= view->SyuruiSeikyuList->Count())
        return;
    // A reference into the list, not a copy: the record screen works on the same object that this
    // grid shows.
    TZUSyuruiSeikyuKanri& record = *view->Kanri(ARow);
    // One parameter serves both dialogs, so the chosen statement number travels on to the record
    // screen. Its object list stays empty, which keeps that screen from looking for an invoice
    // line.
    TZXShowParam param;
    if (chooseStatement(record, param))
        showOver<TfrmZXMainC>(record, param);
}

TfrmZXMainC::TfrmZXMainC(QWidget* parent) : TfrmZXMain(parent)
{
    setObjectName(QStringLiteral("frmZXMainC"));
    setCaption(QStringLiteral("利用料金集計情報"));
    btnSave->hide();
    // The charge desk prints nothing: a preview button would do nothing.
    btnPreview->hide();
    lblRiyosya = new QLabel(shpFixed1);
    lblRiyosya->setObjectName(QStringLiteral("lblRiyosya"));
    lblTeikyoNentuki = new QLabel(shpFixed1);
    lblTeikyoNentuki->setObjectName(QStringLiteral("lblTeikyoNentuki"));
    lblSeikyugaku = new QLabel(shpFixed1);
    lblSeikyugaku->setObjectName(QStringLiteral("lblSeikyugaku"));
    placeIn(shpFixed1, {lblRiyosya, lblTeikyoNentuki, lblSeikyugaku});
    grdMeisai = table(shpFixed2, "grdMeisai", {QStringLiteral("利用料金名"), QStringLiteral("回数"), QStringLiteral("金額")});
    placeIn(shpFixed2, {grdMeisai});
    placeCloseInButtonStrip(*this);
    // The opening hook has to set the keys before the load, and the other one draws after it.
    ZXFormSet->OnInitialOpen = [this](QObject*) { InitialOpen(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { Fill(); };
}

void TfrmZXMainC::InitialOpen()
{
    // Opened from an invoice on one of its target lines: the line's record.
    TZUSyuruiSeikyuKanri* record = Kanri();
    const TZXShowParam* param = ZXShowParam;
    // Without a record, a parameter or a first object that is a target line, line stays null and
    // the record is kept as the caller handed it over.
    const auto* line = record != nullptr && param != nullptr && !param->ParamObjects.empty()
                           ? zx::zx_cast<TZUTaisyoMeisai>(param->ParamObjects.front())
                           : nullptr;
    // The invoice is reached through the line's parent, so a line that does not belong to an
    // invoice is passed over too.
    const auto* invoice = line != nullptr ? zx::zx_cast<TZUSeikyusyo>(line->Parent()) : nullptr;
    if (invoice != nullptr) {
        // The six keys come from two places: month, group and recipient from the invoice, office,
        // resource and record number from the line. All must be in place before the load, which
        // finds the record by them.
        record->SeikyuTaisyoTuki->Assign(invoice->SeikyuTaisyoTuki);
        record->SeikyuGroupNO->Assign(invoice->SeikyuGroupNO);
        record->Riyosya->Assign(invoice->Riyosya);
        record->JigyosyoCD->Assign(line->JigyosyoCD);
        record->SigenCD->Assign(line->SigenCD);
        record->SyuruiSeikyuNO->Assign(line->SyuruiSeikyuNO);
        record->LoadFromDB();
    }
    ZXOpen();
}

TZUSyuruiSeikyuKanri* TfrmZXMainC::Kanri() const
{
    return zx::zx_cast<TZUSyuruiSeikyuKanri>(ZXTarget);
}

void TfrmZXMainC::Fill()
{
    // Reads only what the record already holds; its lines and their sum come from the record's own
    // load.
    const TZUSyuruiSeikyuKanri* record = Kanri();
    if (record == nullptr)
        return;
    lblRiyosya->setText(QStringLiteral("利用者：%1 %2").arg(record->Riyosya->RiyosyaID_D(), record->Riyosya->RiyosyaName()));
    lblTeikyoNentuki->setText(QStringLiteral("提供年月：") + record->TeikyoNentuki->WarekiMonthString());
    lblSeikyugaku->setText(QStringLiteral("請求額：%1円").arg(yen(*record->Seikyugaku)));
    grdMeisai->setRowCount(record->MeisaiList->Count());
    for (int row = 0; row < record->MeisaiList->Count(); ++row) {
        const TZUSyuruiSeikyuMeisai& line = *record->Meisai(row);
        // A missing count shows blank, but a missing amount shows as "0", in line with its share
        // in the sum.
        setRow(*grdMeisai, row, {line.RiyoRyokinName->Text(), number(*line.Kaisu), yen(*line.Kingaku)});
    }
}
