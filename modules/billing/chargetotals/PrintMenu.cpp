/*
 * Runs the charge totals screen: it builds the controls, keeps the chosen group, month and service
 * in FPrintMenu, and turns a button click into a report or an export file. Choices cascade, as a
 * group loads its services, and a service loads its categories and decides whether sorting by room
 * is offered. FFilling is set while combos are refilled, which mutes their handlers, so the
 * refilling code calls the next step itself. On output MakeData copies the choices into a fresh
 * TZURiyoryokinSyukei, which goes to a report form or, through ExportLines, to CSV or Excel.
 * doShow has to load the groups before any of this works.
 */
#include "modules/billing/chargetotals/PrintMenu.h"

#include "modules/billing/chargetotals/MeisaiReports.h"
#include "modules/billing/chargetotals/RiyoryokinSyukei.h"
#include "modules/billing/chargetotals/SyukeiMasters.h"
#include "modules/billing/chargetotals/SyukeiReports.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/ZXComponentSetting.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUser.h"
#include "framework/forms/controls/ZXMainCloseButton.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXItemPainter.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/reports/ZXCreateExcel.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"

#include "platform/os/DocumentOpener.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/ui/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <utility>

ZX_REGISTER_CLASS(TZUPrintMenu, TZXBasic)

namespace {

// One combo entry: the code is read as Latin-1 and must stay ASCII, the text is UTF-8.
struct CodeItem {
    const char* code;
    const char* text;
};

// Shows the texts and keeps the codes as item data, where codeOf and selectCode look for them. The
// first entry ends up chosen, so a caller that wants to keep the choice reads it before and
// selects it again afterwards, as FillNarabiJyun does.
void fillCodes(TZXComboBox& ACombo, std::initializer_list<CodeItem> AItems)
{
    ACombo.clear();
    for (const CodeItem& item : AItems)
        ACombo.addItem(QString::fromUtf8(item.text), QLatin1String(item.code));
    ACombo.setCurrentIndex(0);
}

// An empty combo, or one with nothing chosen, gives an empty string, which equals none of the
// codes tested in this screen.
QString codeOf(const TZXComboBox& ACombo)
{
    return ACombo.currentData().toString();
}

// A code that no entry carries leaves the present choice alone, so a stale or absent setting falls
// back to whatever was chosen before the call.
void selectCode(TZXComboBox& ACombo, const QString& ACode)
{
    const int index = ACombo.findData(ACode);
    if (index >= 0)
        ACombo.setCurrentIndex(index);
}

// The object name is more than a label: settingKey builds the storage key from it, so renaming a
// control loses the choice kept for it.
TZXComboBox* combo(QWidget* AParent, const char* AName)
{
    auto* box = new TZXComboBox(AParent);
    box->setObjectName(QLatin1String(AName));
    return box;
}

TZXCheckBox* checkBox(QWidget* AParent, const char* AName, const char* ACaption)
{
    auto* box = new TZXCheckBox(AParent);
    box->setObjectName(QLatin1String(AName));
    box->setText(QString::fromUtf8(ACaption));
    return box;
}

TZXLabel* label(QWidget* AParent, const QString& AText, const char* AName = nullptr)
{
    auto* text = new TZXLabel(AParent);
    if (AName != nullptr)
        text->setObjectName(QLatin1String(AName));
    text->setText(AText);
    return text;
}

// Locks the screen's controls for the life of the object (the framework's
// lock takes "on" for enabled).
class ControlLock {
public:
    explicit ControlLock(TfrmZXBase& AForm) : FForm(AForm) { FForm.ZXControlLock(false); }
    ~ControlLock() { FForm.ZXControlLock(true); }
    // A copy would unlock the screen when it is destroyed, while the first lock is still meant to
    // hold.
    ControlLock(const ControlLock&) = delete;
    ControlLock& operator=(const ControlLock&) = delete;

private:
    TfrmZXBase& FForm;
};

const QString kNoData = QStringLiteral("出力対象データがありません");

// A small square mark with one character, for the month selector's entries.
QPixmap monthMark(const QColor& AColor, const QString& AText)
{
    QPixmap picture(16, 16);
    // A new QPixmap has undefined pixels, so it is cleared before anything is drawn.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(AColor);
    // With the one pixel pen, a width of 13 from pixel 1 reaches pixel 14, which leaves a clear
    // margin of one pixel on all sides of the 16 pixel picture.
    painter.drawRect(1, 1, 13, 13);
    painter.drawText(picture.rect(), Qt::AlignCenter, AText);
    return picture;
}

// True for the integrated system only. Without a host it is false, so a true result also proves
// that gFuncParam is set.
bool systemKind()
{
    return gFuncParam != nullptr && gFuncParam->inSystemKind != 0;
}

// The offices of the logged-in user's ranges as a comma list.
QString userOffices()
{
    const TZXUser* user = gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->User() : nullptr;
    return user != nullptr ? user->RangeJigyosyoList()->Strings().join(QLatin1Char(',')) : QString();
}

// The key a control's choice is kept under between runs.
QString settingKey(const QObject& AControl)
{
    return QStringLiteral("chargetotals.frmZXMain1.") + AControl.objectName();
}

} // namespace

TZUPrintMenu::TZUPrintMenu(TObject* AOwner) : TZXBasic(AOwner) {}

// Writes the lines in code page 932, each ended by CR LF including the last, so "a" and "b" become
// six bytes. QSaveFile writes to a temporary file and replaces the target only on commit, so a
// failure leaves an existing file as it was. The user sees the error here, and callers need not
// report it again.
bool SaveSyukeiCsv(const QStringList& ALines, const QString& APath)
{
    QByteArray bytes;
    for (const QString& line : ALines) {
        bytes += rtl::toCp932(line).bytes;
        bytes += "\r\n";
    }
    QSaveFile file(APath);
    // The byte count is compared because a write can succeed in part. Returning without a commit
    // discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        ZXR().MError(QStringLiteral("ファイルに書き込めませんでした。\r\n") + APath);
        return false;
    }
    return true;
}

// Looks up the organisations of one office and resource and lets the first that belongs to an
// operation project decide. A failed load, no such organisation or an unknown operation type all
// give false.
bool IsRoomManagedService(int AJigyosyoCD, int ASigenCD, const TZXUnyoGroupCtrl& AGroups, const TZXUnyoTypeCtrl& ATypes)
{
    TZBSvcKikanMListView organisations;
    organisations.CJigyosyoCD->SetNumber(AJigyosyoCD);
    organisations.CSigenCD->SetNumber(ASigenCD);
    if (!organisations.LoadFromDB())
        return false;
    for (int index = 0; index < organisations.SvcKikanList->Count(); ++index) {
        const TZBSvcKikanM* organisation = organisations.SvcKikan(index);
        int group = 0;
        int project = 0;
        // An organisation outside every operation group says nothing about rooms, so the search
        // goes on to the next one.
        if (!AGroups.GetUnyoIDByKikan(organisation->SvcKikanCD->Number(), group, project))
            continue;
        const TZXUnyoProject* business = AGroups.FindUnyoProject(group, project);
        const TZXUnyoType* type = business ? ATypes.FindUnyoType(business->UnyoTypeID()->Number()) : nullptr;
        // Returns inside the loop: once a project is found, later organisations are not asked,
        // even if this one gives false.
        return type != nullptr && type->IsRoomManagement()->Value();
    }
    return false;
}

// Builds the controls, lays them out, connects the handlers and sets up printing. Nothing is
// loaded from the database here; that is left to doShow.
TfrmZXMain1::TfrmZXMain1(QWidget* AParent) : TfrmZXMain(AParent)
{
    setObjectName(QStringLiteral("frmZXMain1"));
    setCaption(QStringLiteral("利用料金集計"));
    btnPreview->hide();
    btnSave->hide();

    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(11, 4, 11, 4);
    title->addWidget(label(shpFixed1, QStringLiteral("締め対象月")));
    slmSeikyuTaisyoiTukiFr = new TZXSelMonthA(shpFixed1);
    slmSeikyuTaisyoiTukiFr->setObjectName(QStringLiteral("slmSeikyuTaisyoiTukiFr"));
    slmSeikyuTaisyoiTukiFr->SetZXInputType(irMonth);
    slmSeikyuTaisyoiTukiFr->ComboBox()->setMinimumWidth(170);
    title->addWidget(slmSeikyuTaisyoiTukiFr);
    imgUnyoTuki = monthMark(QColor(0xC0, 0x30, 0x30), QStringLiteral("固"));
    imgKakuteiTuki = monthMark(QColor(0x20, 0x50, 0xA0), QStringLiteral("確"));
    // Every entry shows two marks at its right: the fixed month, and a closed month.
    slmSeikyuTaisyoiTukiFr->ComboBox()->setItemDelegate(new TZXItemPainter(
        [this](int ARow, TZXItemDrawOptions& AOptions) {
            AOptions.BitmapCount = 2;
            AOptions.BitmapAlign = 1;
            AOptions.BitmapWidth = 21;
            // The two tests are independent, so a month that is both fixed and closed carries both
            // marks.
            if (MonthFixed(ARow))
                AOptions.Bitmap1 = imgUnyoTuki;
            if (MonthClosed(ARow))
                AOptions.Bitmap2 = imgKakuteiTuki;
        },
        {}, slmSeikyuTaisyoiTukiFr->ComboBox()));
    lblTukiKotei = label(shpFixed1, QStringLiteral("選択月を固定する"), "lblTukiKotei");
    lblTukiKotei->setCursor(Qt::PointingHandCursor);
    title->addWidget(lblTukiKotei);
    title->addStretch(1);

    cmbSeikyuGroup = combo(shpFixed2, "cmbSeikyuGroup");
    cmbServiceSyurui = combo(shpFixed2, "cmbServiceSyurui");
    cboNarabiJyun = combo(shpFixed2, "cboNarabiJyun");
    cboRyokinType = combo(shpFixed2, "cboRyokinType");
    cboSyuturyokuHouhou = combo(shpFixed2, "cboSyuturyokuHouhou");
    cmbCategory = combo(shpFixed2, "cmbCategory");
    cboReportType = combo(shpFixed2, "cboReportType");
    cboHokenNaiGaiSplit = combo(shpFixed2, "cboHokenNaiGaiSplit");
    cboCSVType = combo(shpFixed2, "cboCSVType");
    cboMeisaiSyokei = combo(shpFixed2, "cboMeisaiSyokei");
    chkMinusPlus = checkBox(shpFixed2, "chkMinusPlus", "控除額を集計しない");
    chkDispNoneGroup = checkBox(shpFixed2, "chkDispNoneGroup", "カテゴリグループに属さない利用料金も集計する");
    chkTeikyoTukiSyokei = checkBox(shpFixed2, "chkTeikyoTukiSyokei", "サービス提供年月毎に小計する");
    // The codes are what MakeData, TableForm and the change handlers compare, so a text may change
    // but a code may not. Filling happens before the signals are connected below, which keeps it
    // from overwriting the choices stored by an earlier run.
    fillCodes(*cboSyuturyokuHouhou, {{"1", "サービスコードを集約する"}, {"2", "サービスコードを集約しない"}});
    fillCodes(*cboRyokinType, {{"1", "利用料金"}, {"2", "カテゴリ"}});
    fillCodes(*cboCSVType, {{"1", "金額"}, {"2", "数量"}});
    fillCodes(*cboHokenNaiGaiSplit, {{"1", "分割しない"}, {"2", "[限度額超過分]のみ分割する"}, {"9", "すべて分割する"}});
    fillCodes(*cboReportType, {{"1", "30項目表示"}, {"2", "18項目表示"}, {"3", "医療保険情報別"}, {"4", "要介護状態区分別"}});
    FillNarabiJyun();
    chkDispNoneGroup->setChecked(true);

    // The tag tells btnOutputClick which table is meant: 1 the totals, 2 the details of the chosen
    // service, 4 the details without a service, 3 the list of recipients. The caption tells it the
    // action, since Output compares the button's text with "CSV", "Excel" and "印刷". Changing a
    // caption here therefore needs the same change there.
    const auto button = [this](const char* AName, const char* ACaption, int ATag) {
        auto* made = new TZXButton(shpFixed2);
        made->setObjectName(QLatin1String(AName));
        made->setText(QString::fromUtf8(ACaption));
        ui::setTag(made, ATag);
        connect(made, &QPushButton::clicked, this, [this, made] { btnOutputClick(made); });
        return made;
    };
    btnPV1 = button("btnPV1", "ﾌﾟﾚﾋﾞｭｰ", 1);
    btnPR1 = button("btnPR1", "印刷", 1);
    btnExcelOut = button("btnExcelOut", "Excel", 1);
    btnCsv = button("btnCsv", "CSV", 1);
    btnPV2 = button("btnPV2", "ﾌﾟﾚﾋﾞｭｰ", 2);
    btnPR2 = button("btnPR2", "印刷", 2);
    btnPV4 = button("btnPV4", "ﾌﾟﾚﾋﾞｭｰ", 4);
    btnPR4 = button("btnPR4", "印刷", 4);
    btnPV3 = button("btnPV3", "ﾌﾟﾚﾋﾞｭｰ", 3);
    btnPR3 = button("btnPR3", "印刷", 3);
    // Each table's ﾌﾟﾚﾋﾞｭｰ and 印刷 are told apart by the table they stand under.
    const std::pair<const char*, std::pair<TZXButton*, TZXButton*>> tables[] = {
        {"利用料金集計表", {btnPV1, btnPR1}},
        {"利用料金明細表（サービス種類指定あり）", {btnPV2, btnPR2}},
        {"利用料金明細表（サービス種類指定なし）", {btnPV4, btnPR4}},
        {"利用料金集計対象者一覧", {btnPV3, btnPR3}}};
    for (const auto& [table, buttons] : tables) {
        buttons.first->setAccessibleName(QString::fromUtf8(table) + QStringLiteral("のﾌﾟﾚﾋﾞｭｰ"));
        buttons.second->setAccessibleName(QString::fromUtf8(table) + QStringLiteral("の印刷"));
    }
    lblWarning1 = label(shpFixed2, QStringLiteral("※"), "lblWarning1");
    lblWarning2 = label(shpFixed2, QStringLiteral("※複数の運用事業が対象の場合、居室順では正しく並ばない可能性があります"), "lblWarning2");
    lblWarning1->hide();
    lblWarning2->hide();

    auto* work = new QGridLayout(shpFixed2);
    work->setContentsMargins(11, 8, 11, 8);
    int row = 0;
    // Places a caption and its control in the current row and moves on to the next. The row
    // counter is captured by reference, so calls and direct placements can be mixed as long as
    // each row is closed with one increment.
    const auto field = [&](const QString& ACaption, QWidget* AControl, int ASpan = 3) {
        work->addWidget(label(shpFixed2, ACaption), row, 0);
        work->addWidget(AControl, row++, 1, 1, ASpan);
    };
    field(QStringLiteral("請求グループ"), cmbSeikyuGroup);
    field(QStringLiteral("サービス種類"), cmbServiceSyurui);
    field(QStringLiteral("並び順（共通）"), cboNarabiJyun);
    work->addWidget(lblWarning1, row, 0, Qt::AlignRight);
    work->addWidget(lblWarning2, row++, 1, 1, 3);
    work->addWidget(label(shpFixed2, QStringLiteral("◇利用料金集計表")), row++, 0, 1, 4);
    field(QStringLiteral("集計タイプ"), cboRyokinType, 1);
    // Steps back to put two more controls beside cboRyokinType. That field took row 5 and left the
    // counter at 6; here it returns to 5, and the increment after cmbCategory makes it 6 again.
    // The two controls have columns of their own, although cboRyokinTypeChange shows just one at a
    // time.
    --row;
    work->addWidget(cboSyuturyokuHouhou, row, 2);
    work->addWidget(cmbCategory, row++, 3);
    field(QStringLiteral("帳票タイプ"), cboReportType, 1);
    field(QStringLiteral("保険対象内／外の分割設定"), cboHokenNaiGaiSplit, 1);
    work->addWidget(chkMinusPlus, row++, 1, 1, 3);
    work->addWidget(chkDispNoneGroup, row++, 1, 1, 3);
    work->addWidget(chkTeikyoTukiSyokei, row++, 1, 1, 3);
    auto* tableButtons = new QHBoxLayout;
    tableButtons->addWidget(btnPV1);
    tableButtons->addWidget(btnPR1);
    grpOutFile = new TZXGroupBox(shpFixed2);
    grpOutFile->setObjectName(QStringLiteral("grpOutFile"));
    grpOutFile->setTitle(QStringLiteral("外部ファイル出力"));
    auto* outFile = new QHBoxLayout(grpOutFile);
    // The buttons and the combo were made on shpFixed2 and move to the group box, whose layout
    // manages them from here on.
    btnExcelOut->setParent(grpOutFile);
    btnCsv->setParent(grpOutFile);
    cboCSVType->setParent(grpOutFile);
    outFile->addWidget(label(grpOutFile, QStringLiteral("出力内容")));
    outFile->addWidget(cboCSVType);
    outFile->addWidget(btnExcelOut);
    outFile->addWidget(btnCsv);
    tableButtons->addWidget(grpOutFile);
    tableButtons->addStretch(1);
    work->addLayout(tableButtons, row++, 1, 1, 3);
    work->addWidget(label(shpFixed2, QStringLiteral("◇利用料金明細表")), row++, 0, 1, 4);
    field(QStringLiteral("小計ｶﾃｺﾞﾘ"), cboMeisaiSyokei, 1);
    auto* detailButtons = new QHBoxLayout;
    detailButtons->addWidget(label(shpFixed2, QStringLiteral("（サービス種類指定あり）")));
    detailButtons->addWidget(btnPV2);
    detailButtons->addWidget(btnPR2);
    detailButtons->addWidget(label(shpFixed2, QStringLiteral("（サービス種類指定なし）")));
    detailButtons->addWidget(btnPV4);
    detailButtons->addWidget(btnPR4);
    detailButtons->addStretch(1);
    work->addLayout(detailButtons, row++, 1, 1, 3);
    work->addWidget(label(shpFixed2, QStringLiteral("◇利用料金集計対象者一覧")), row++, 0, 1, 4);
    auto* targetButtons = new QHBoxLayout;
    targetButtons->addWidget(btnPV3);
    targetButtons->addWidget(btnPR3);
    targetButtons->addStretch(1);
    work->addLayout(targetButtons, row++, 1, 1, 3);
    // The counter now names the first unused row. Giving it the stretch sends spare height below
    // the controls instead of between them.
    work->setRowStretch(row, 1);
    work->setColumnStretch(3, 1);
    placeCloseInButtonStrip(*this);

    // These three handlers load data or depend on lists being complete, so they stay silent while
    // FFilling is set. Without the guard, clearing a combo and adding its first entry would each
    // start the cascade.
    connect(cmbSeikyuGroup, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling)
            cmbSeikyuGroupChange();
    });
    connect(cmbServiceSyurui, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling)
            cmbServiceSyuruiChange();
    });
    connect(cmbCategory, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling)
            cmbCategoryChange();
    });
    // No guard is needed here, since cboRyokinTypeChange just shows, hides and enables controls
    // and can run at any time.
    for (TZXComboBox* box : {cboRyokinType, cboHokenNaiGaiSplit, cboReportType})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { cboRyokinTypeChange(); });
    // The choices kept between runs: the combos by their code, the subtotal
    // check box as 1 or 0.
    for (TZXComboBox* box : {cboNarabiJyun, cboSyuturyokuHouhou, cboRyokinType, cmbCategory, cboHokenNaiGaiSplit,
                             cboReportType, cboMeisaiSyokei})
        connect(box, &QComboBox::currentIndexChanged, this, [this, box] {
            // A cleared combo reports index -1 and has no code to keep, so nothing is stored for
            // it.
            if (!FFilling && box->currentIndex() >= 0)
                ZXCompoWriteString(QString(), box, QString(), settingKey(*box), box->currentData().toString());
        });
    // When doShow ticks the box from the stored value this runs too, and merely stores the same
    // state again.
    connect(chkTeikyoTukiSyokei, &QCheckBox::toggled, this, [this](bool AChecked) {
        ZXCompoWriteInteger(QString(), chkTeikyoTukiSyokei, QString(), settingKey(*chkTeikyoTukiSyokei), AChecked ? 1 : 0);
    });
    slmSeikyuTaisyoiTukiFr->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { slmSeikyuTaisyoiTukiFrChange(); };
    lblTukiKotei->OnClick = [this](TZXLabel&) { slmSeikyuTaisyoiTukiFr->FixLinkClick(); };
    // Brings the visible controls in line with the first charge type, as no signal has done so
    // yet.
    cboRyokinTypeChange();

    // The screen's own printing set. The dialogs come first because the runner's constructor takes
    // a reference to them, and the runner must be installed before the printer is used.
    FOwnPrinter = std::make_unique<TZXPrinter>();
    FOwnDialogs = std::make_unique<TZXQtReportDialogs>();
    FOwnRunner = std::make_unique<TZXReportRunner>(*FOwnDialogs);
    FOwnRunner->Install(*FOwnPrinter);
    // Output goes through these plain pointers, never through the owned objects directly, so
    // SetPrinting can exchange them.
    FPrinter = FOwnPrinter.get();
    FDialogs = FOwnDialogs.get();
}

TfrmZXMain1::~TfrmZXMain1() = default;

// Uses another printer and other dialogs from now on. The screen does not own them, so they have
// to live as long as it may print. The built-in runner stays installed on the built-in printer, so
// the printer passed in needs a runner of its own.
void TfrmZXMain1::SetPrinting(TZXPrinter& APrinter, TZXReportDialogs& ADialogs)
{
    FPrinter = &APrinter;
    FDialogs = &ADialogs;
}

// Compares year and month as one number, such as 202404, so the day in either date plays no part.
// With no fixed month no row is marked.
bool TfrmZXMain1::MonthFixed(int ARow) const
{
    const TZXDate& fixed = slmSeikyuTaisyoiTukiFr->FixedMonth();
    return !fixed.IsNull() && fixed.AsYYYYMM() == rtl::toMonthKey(slmSeikyuTaisyoiTukiFr->GetItemDate(ARow));
}

// FUnyoKanriList holds the records of the chosen group, so the answer belongs to that group. A
// month without a record counts as open.
bool TfrmZXMain1::MonthClosed(int ARow) const
{
    const TZUUnyoKanri* record = FUnyoKanriList.FindUnyoKanri(rtl::toMonthKey(slmSeikyuTaisyoiTukiFr->GetItemDate(ARow)));
    return record != nullptr && record->IsKakutei();
}

// Rebuilds the sort orders and keeps the choice where it still exists. If "3" was chosen and the
// new service has no rooms, fillCodes picks "1", selectCode finds no "3", and フリガナ remains chosen.
void TfrmZXMain1::FillNarabiJyun()
{
    const QString current = codeOf(*cboNarabiJyun);
    const bool rooms = systemKind() && FRoomFlag;
    if (rooms)
        fillCodes(*cboNarabiJyun, {{"1", "フリガナ"}, {"2", "利用者ＩＤ"}, {"3", "居室"}});
    else
        fillCodes(*cboNarabiJyun, {{"1", "フリガナ"}, {"2", "利用者ＩＤ"}});
    selectCode(*cboNarabiJyun, current);
}

// Settles the starting state in a fixed order: stored choices, group list, month, group, then
// service. Each step uses the one before, since the group is searched by month and the services
// are listed by group and month.
void TfrmZXMain1::doShow()
{
    TfrmZXMain::doShow();
    setCaption(QStringLiteral("利用料金集計"));
    // The reports read the module's surroundings from the host.
    if (gFuncParam != nullptr)
        FOwnRunner->Environment = TZXReportEnvironment::FromHost(*gFuncParam);
    // The guard keeps the selections from being written straight back to the settings. cmbCategory
    // and cboMeisaiSyokei are missing from the list because their entries depend on the service;
    // FillCategoryCombos restores those.
    FFilling = true;
    for (TZXComboBox* box : {cboNarabiJyun, cboSyuturyokuHouhou, cboRyokinType, cboHokenNaiGaiSplit, cboReportType})
        selectCode(*box, ZXCompoReadString(QString(), box, QString(), settingKey(*box)));
    FFilling = false;
    chkTeikyoTukiSyokei->setChecked(
        ZXCompoReadInteger(QString(), chkTeikyoTukiSyokei, QString(), settingKey(*chkTeikyoTukiSyokei), 0) != 0);
    // Called outright because no signal comes when the stored code equals the one already chosen.
    cboRyokinTypeChange();
    FGroupList.CSortJun->SetText(QStringLiteral("2"));
    FGroupList.LoadFromDB();
    // The caller's parameters by position: group number, month as yyyy/MM/dd, office and resource.
    // Any tail may be left out, but the service counts only when all four are given.
    const QStringList strings = ZXShowParam ? ZXShowParam->ParamStrings : QStringList();
    // The closing month: the caller's, else the staff member's fixed month, else this month.
    FPrintMenu.CSeikyuTaisyoTuki->SetDate(rtl::firstDayOfMonth(rtl::today()));
    // The selector gets a first range around today so that its fixed month can be read. It is
    // assigned again below, once the month is settled.
    slmSeikyuTaisyoiTukiFr->ZXAssign(FPrintMenu.CSeikyuTaisyoTuki, rtl::incMonth(rtl::today(), -24),
                                     rtl::incMonth(rtl::today(), 6));
    slmSeikyuTaisyoiTukiFr->ReloadFixedMonth();
    if (!slmSeikyuTaisyoiTukiFr->FixedMonth().IsNull())
        FPrintMenu.CSeikyuTaisyoTuki->SetDate(rtl::firstDayOfMonth(slmSeikyuTaisyoiTukiFr->FixedMonth().Date()));
    // The default group is the one of the staff member's own month, whatever month a
    // caller opens the screen on.
    const rtl::TDateTime defaultGroupMonth = FPrintMenu.CSeikyuTaisyoTuki->Date();
    if (strings.size() >= 2) {
        const QDate date = QDate::fromString(strings[1], QStringLiteral("yyyy/MM/dd"));
        // A text that is no date in this form is ignored, and the month found so far stays.
        if (date.isValid())
            FPrintMenu.CSeikyuTaisyoTuki->SetDate(rtl::fromQDate(date));
    }
    // The host's service: its organisation's office and its resource.
    int hostOffice = -1;
    if (gFuncParam != nullptr && gFuncParam->clMasterLoader != nullptr && gFuncParam->clMasterLoader->MasterInfo != nullptr)
        hostOffice = gFuncParam->clMasterLoader->MasterInfo->GetJigyosyoCD(gFuncParam->inKikanCD);
    const int hostResource = gFuncParam != nullptr ? gFuncParam->inSocialResourceCD : -1;
    // The group: the caller's, else the one serving the host's service in the staff
    // member's month, else the first of the list.
    const TZUSeikyuKanriGroup* group = FGroupList.FindSeikyuGroupBySigen(hostOffice, hostResource, defaultGroupMonth);
    if (group == nullptr && FGroupList.SeikyuGroupList->Count() > 0)
        group = FGroupList.Group(0);
    // A number that matches no group does not displace the one already found. Text that is no
    // number becomes 0 and is looked up like any other.
    if (!strings.isEmpty() && FGroupList.FindSeikyuGroup(strings[0].toInt()) != nullptr)
        group = FGroupList.FindSeikyuGroup(strings[0].toInt());
    if (group != nullptr)
        FPrintMenu.CSeikyuGroupNO->SetNumber(group->SeikyuGroupNO->Number());
    // The integrated system remembers the group last chosen on the workstation.
    if (systemKind())
        FPrintMenu.CSeikyuGroupNO->SetNumber(
            ZXR().ZXIniRead(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"),
                            FPrintMenu.CSeikyuGroupNO->GetNumberText())
                .toInt());
    const rtl::TDateTime month = FPrintMenu.CSeikyuTaisyoTuki->Date();
    // The months offered are counted from the settled month, not from today: 202404 gives 202204
    // to 202410.
    slmSeikyuTaisyoiTukiFr->ZXAssign(FPrintMenu.CSeikyuTaisyoTuki, rtl::incMonth(month, -24), rtl::incMonth(month, 6));
    FillGroupCombo();
    // FillGroupCombo selects the group with the handlers muted, so the services have to be loaded
    // by this call.
    cmbSeikyuGroupChange();
    // The service: the caller's, else the host's.
    const int office = strings.size() >= 4 ? strings[2].toInt() : hostOffice;
    const int resource = strings.size() >= 4 ? strings[3].toInt() : hostResource;
    for (int index = 0; index < cmbServiceSyurui->count(); ++index) {
        const QStringList keys = cmbServiceSyurui->itemData(index).toString().split(QLatin1Char(','));
        // FFilling is off here, so a new index runs cmbServiceSyuruiChange and loads that service.
        // Without a match the first service of the group stays chosen.
        if (keys.value(0).toInt() == office && keys.value(1).toInt() == resource)
            cmbServiceSyurui->setCurrentIndex(index);
    }
}

// Lists the groups with a mark for the chosen month, □ when the group is in force and ■ when it is
// not. Groups out of force can still be chosen. The group in FPrintMenu is selected again without
// running its handler.
void TfrmZXMain1::FillGroupCombo()
{
    FFilling = true;
    cmbSeikyuGroup->clear();
    const int month = FPrintMenu.CSeikyuTaisyoTuki->AsYYYYMM();
    // The integrated system lists only the groups serving one of the user's offices.
    const QString offices = systemKind() ? userOffices() : QString();
    for (int index = 0; index < FGroupList.SeikyuGroupList->Count(); ++index) {
        const TZUSeikyuKanriGroup* group = FGroupList.Group(index);
        if (systemKind() && !group->ContainsJigyosyo(offices))
            continue;
        const TZXDateRange& range = *group->YukoKikan;
        // An end without a date is open. A group in force from 202304 to 202403 fails the second
        // test for month 202404 and gets ■, while both limits themselves still count as inside.
        const bool valid = (range.FrDate()->IsNull() || range.FrDate()->AsYYYYMM() <= month) &&
                           (range.ToDate()->IsNull() || range.ToDate()->AsYYYYMM() >= month);
        cmbSeikyuGroup->addItem((valid ? QStringLiteral("□ ") : QStringLiteral("■ ")) + group->SeikyuGroupName->Text(),
                                group->SeikyuGroupNO->Number());
    }
    // findData gives -1 when the group was left out above. Then nothing is chosen, CurrentGroup
    // returns null, and btnOutputClick asks for a group.
    const int current = cmbSeikyuGroup->findData(FPrintMenu.CSeikyuGroupNO->Number());
    cmbSeikyuGroup->setCurrentIndex(current);
    FFilling = false;
}

const TZUSeikyuKanriGroup* TfrmZXMain1::CurrentGroup() const
{
    if (cmbSeikyuGroup->currentIndex() < 0)
        return nullptr;
    return FGroupList.FindSeikyuGroup(cmbSeikyuGroup->currentData().toInt());
}

// Takes over the chosen group: stores its number, loads its closing records, fits the month to its
// period and lists its services. It ends by calling cmbServiceSyuruiChange, which continues with
// the first service.
void TfrmZXMain1::cmbSeikyuGroupChange()
{
    const TZUSeikyuKanriGroup* group = CurrentGroup();
    // The services go first, so that with no group chosen none of the previous group's services
    // can be used for output.
    FFilling = true;
    cmbServiceSyurui->clear();
    FFilling = false;
    if (group == nullptr)
        return;
    FPrintMenu.CSeikyuGroupNO->SetNumber(group->SeikyuGroupNO->Number());
    if (systemKind())
        ZXR().ZXIniWrite(QStringLiteral("Ryokin"), QStringLiteral("DefaultSeikyuGroup"), group->SeikyuGroupNO->GetNumberText());
    // Loaded before the month selector is renewed, so the closed marks belong to the new group.
    FUnyoKanriList.CSeikyuGroupNO->SetNumber(group->SeikyuGroupNO->Number());
    FUnyoKanriList.LoadFromDB();
    // A closing month before the group's first billing month is raised to it.
    const TZXDate& start = *group->YukoKikan->FrDate();
    // For a group starting in 202404, a chosen 202401 becomes 202404. The change is made in
    // FPrintMenu itself, before the services of the month are loaded with it.
    if (!start.IsNull() && FPrintMenu.CSeikyuTaisyoTuki->AsYYYYMM() < start.AsYYYYMM())
        FPrintMenu.CSeikyuTaisyoTuki->SetDate(rtl::firstDayOfMonth(start.Date()));
    // A group without a start has no natural first month, so the list reaches back two years.
    const rtl::TDateTime first = start.IsNull() ? rtl::incMonth(FPrintMenu.CSeikyuTaisyoTuki->Date(), -24) : start.Date();
    slmSeikyuTaisyoiTukiFr->ZXAssign(FPrintMenu.CSeikyuTaisyoTuki, first,
                                     rtl::incMonth(FPrintMenu.CSeikyuTaisyoTuki->Date(), 6));
    slmSeikyuTaisyoiTukiFr->ZXLoadFromClass();

    // The group's services of the month.
    chargetotals::TSyukeiMasters names;
    names.JigyosyoList.LoadFromDB();
    names.SyakaiSigenList.LoadFromDB();
    // Muted because the first added entry becomes the current one at once, which would start the
    // service handler before the list is complete.
    FFilling = true;
    FSelSeikyuGroup.CSeikyuGroupNO->SetNumber(group->SeikyuGroupNO->Number());
    FSelSeikyuGroup.CSeikyuTaisyoTuki->Assign(FPrintMenu.CSeikyuTaisyoTuki);
    FSelSeikyuGroup.LoadFromDB();
    for (int index = 0; index < FSelSeikyuGroup.SigenList->Count(); ++index) {
        const auto* sigen = zx::zx_cast<TZUSigen>(FSelSeikyuGroup.SigenList->Items(index));
        const int office = sigen->JigyosyoCD->Number();
        const int resource = sigen->SigenCD->Number();
        // The item data is the pair of numbers, for example "12,3" for office 12 and resource 3.
        // cmbServiceSyuruiChange and doShow split it at the comma, so the order must stay the same
        // in all three places.
        cmbServiceSyurui->addItem(names.OfficeName(office) + QStringLiteral("（") + names.ResourceName(resource) +
                                      QStringLiteral("）"),
                                  QStringLiteral("%1,%2").arg(office).arg(resource));
    }
    cmbServiceSyurui->setCurrentIndex(cmbServiceSyurui->count() > 0 ? 0 : -1);
    FFilling = false;
    cmbServiceSyuruiChange();
}

void TfrmZXMain1::slmSeikyuTaisyoiTukiFrChange()
{
    // Loading the selector below can report a change of its own. The guard stops that from leading
    // back into this handler.
    if (FFilling)
        return;
    FPrintMenu.CSeikyuTaisyoTuki->SetDate(slmSeikyuTaisyoiTukiFr->ZXSelMonth());
    const TZUSeikyuKanriGroup* group = CurrentGroup();
    if (group == nullptr)
        return;
    // The months offered run from the group's first billing month to six months on.
    const TZXDate& start = *group->YukoKikan->FrDate();
    const rtl::TDateTime month = FPrintMenu.CSeikyuTaisyoTuki->Date();
    FFilling = true;
    slmSeikyuTaisyoiTukiFr->ZXAssign(FPrintMenu.CSeikyuTaisyoTuki, start.IsNull() ? rtl::incMonth(month, -24) : start.Date(),
                                     rtl::incMonth(month, 6));
    slmSeikyuTaisyoiTukiFr->ZXLoadFromClass();
    FFilling = false;
    // The new month can bring a group into or out of its period, so the □ and ■ marks are made
    // anew.
    FillGroupCombo();
}

// Takes over the chosen service and loads what depends on it: the categories and the knowledge
// whether rooms are managed. With no service chosen it leaves everything as it is.
void TfrmZXMain1::cmbServiceSyuruiChange()
{
    if (cmbServiceSyurui->currentIndex() < 0)
        return;
    const QStringList keys = cmbServiceSyurui->currentData().toString().split(QLatin1Char(','));
    FPrintMenu.CJigyosyoCD->SetNumber(keys.value(0).toInt());
    FPrintMenu.CSigenCD->SetNumber(keys.value(1).toInt());
    FCategoryList.CJigyosyoCD->SetNumber(keys.value(0).toInt());
    FCategoryList.CSigenCD->SetNumber(keys.value(1).toInt());
    FCategoryList.CUseCategoryType = true;
    // ChosenCategory looks categories up under this same type, so the two literals have to agree.
    FCategoryList.CCategoryType->SetText(QStringLiteral("0010"));
    FCategoryList.LoadFromDB();
    FillCategoryCombos();
    if (codeOf(*cboRyokinType) != QLatin1String("2"))
        chkDispNoneGroup->hide();
    // Rooms are known only to the integrated system, by the operation type serving the service.
    FRoomFlag = false;
    // systemKind is true only when gFuncParam is set, so just the menu needs a test before it is
    // used.
    if (systemKind() && gFuncParam->clMenu != nullptr) {
        const TZXUnyoGroupCtrl* groups = gFuncParam->UnyoGroupCtrl();
        const TZXUnyoTypeCtrl* types = gFuncParam->clMenu->UnyoTypeCtrl();
        FRoomFlag = groups != nullptr && types != nullptr &&
                    IsRoomManagedService(keys.value(0).toInt(), keys.value(1).toInt(), *groups, *types);
    }
    // Has to follow the new FRoomFlag, because the 居室 order is offered by it.
    FillNarabiJyun();
    lblWarning1->setVisible(FRoomFlag);
    lblWarning2->setVisible(FRoomFlag);
}

// Refills both category combos for the service. The choices are read before clearing: the present
// one if there is one, else the one stored by an earlier run. A category that the new service also
// has therefore stays chosen.
void TfrmZXMain1::FillCategoryCombos()
{
    FFilling = true;
    const QString chosen = cmbCategory->currentIndex() >= 0
                               ? cmbCategory->currentData().toString()
                               : ZXCompoReadString(QString(), cmbCategory, QString(), settingKey(*cmbCategory));
    const QString chosenSyokei = cboMeisaiSyokei->currentIndex() >= 0
                                     ? cboMeisaiSyokei->currentData().toString()
                                     : ZXCompoReadString(QString(), cboMeisaiSyokei, QString(), settingKey(*cboMeisaiSyokei));
    cmbCategory->clear();
    cboMeisaiSyokei->clear();
    for (int index = 0; index < FCategoryList.CategoryList->Count(); ++index) {
        const TZBCategory* category = FCategoryList.Category(index);
        // ○ marks the common categories, KanriKbn "9". btnOutputClick tests the same value before
        // it prints details without a service.
        const QString text = (category->KanriKbn->Text() == QLatin1String("9") ? QStringLiteral("○ ") : QStringLiteral("□ ")) +
                             category->CategoryName->Text();
        const QString code = category->CategoryCD->GetNumberText();
        cmbCategory->addItem(text, code);
        // Categories of kind "2" can be chosen for the totals but not for subtotals in the detail
        // table.
        if (category->CategoryKbn->Text() != QLatin1String("2"))
            cboMeisaiSyokei->addItem(text, code);
    }
    // findData gives -1 for a code that is gone, and the maximum turns this into 0, the first
    // entry. The comparison with the count further down covers the combo that has no first entry.
    cmbCategory->setCurrentIndex(std::max<int>(0, cmbCategory->findData(chosen)));
    cboMeisaiSyokei->setCurrentIndex(std::max<int>(0, cboMeisaiSyokei->findData(chosenSyokei)));
    if (cmbCategory->count() == 0)
        cmbCategory->setCurrentIndex(-1);
    if (cboMeisaiSyokei->count() == 0)
        cboMeisaiSyokei->setCurrentIndex(-1);
    FFilling = false;
    // The handler was muted during the refill, so the state of chkDispNoneGroup is brought up to
    // date here.
    cmbCategoryChange();
}

// Serves both category combos, which hold the category code as text. Null means that nothing is
// chosen or that the list has no such code, and callers have to test for it.
const TZBCategory* TfrmZXMain1::ChosenCategory(const TZXComboBox& ACombo) const
{
    if (ACombo.currentIndex() < 0)
        return nullptr;
    return FCategoryList.FindCategory(QStringLiteral("0010"), ACombo.currentData().toInt());
}

// Offers chkDispNoneGroup when the totals go by category and the chosen one is of kind "2". Its
// visibility matters beyond the display, because MakeData ignores the tick of a hidden box.
void TfrmZXMain1::cmbCategoryChange()
{
    const TZBCategory* category = ChosenCategory(*cmbCategory);
    chkDispNoneGroup->setVisible(codeOf(*cboRyokinType) == QLatin1String("2") && category != nullptr &&
                                 category->CategoryKbn->Text() == QLatin1String("2"));
}

// Code "1" totals by charge and shows the choice of output method; otherwise the category combo
// takes its place. The split of insured and uninsured amounts can be set only when totalling by
// charge.
void TfrmZXMain1::cboRyokinTypeChange()
{
    const bool byCharge = codeOf(*cboRyokinType) == QLatin1String("1");
    cboSyuturyokuHouhou->setVisible(byCharge);
    cmbCategory->setVisible(!byCharge);
    cboHokenNaiGaiSplit->setEnabled(byCharge);
    // Going by category, whether the check box appears depends on the category, so that handler
    // decides.
    if (!byCharge)
        cmbCategoryChange();
    else
        chkDispNoneGroup->hide();
}

// Copies the screen's choices into a new object, which the caller owns, and loads nothing itself.
// The criteria before the branch apply to every table; the rest depend on the button's tag.
std::unique_ptr<TZURiyoryokinSyukei> TfrmZXMain1::MakeData(int ATag) const
{
    auto data = std::make_unique<TZURiyoryokinSyukei>();
    data->CSeikyuGroupNO->Assign(FPrintMenu.CSeikyuGroupNO);
    data->CSeikyuTaisyoTuki->Assign(FPrintMenu.CSeikyuTaisyoTuki);
    data->CJigyosyoCD->Assign(FPrintMenu.CJigyosyoCD);
    data->CSigenCD->Assign(FPrintMenu.CSigenCD);
    data->CNarabiJyun->SetText(codeOf(*cboNarabiJyun));
    data->CTeikyoTukiSyokei->SetValue(chkTeikyoTukiSyokei->isChecked());
    // At most one of these two is true: report type "3" sets the first, "4" the second, and "1"
    // and "2" neither.
    data->CHokenSyurui->SetValue(codeOf(*cboReportType) == QLatin1String("3"));
    data->CNintei->SetValue(codeOf(*cboReportType) == QLatin1String("4"));
    data->CIsRoomDisp->SetValue(FRoomFlag);
    data->SystemKind = systemKind();
    if (ATag == 1) {
        data->CKojoDel->SetValue(chkMinusPlus->isChecked());
        data->CSyuturyokuKubun->SetText(codeOf(*cboRyokinType));
        data->CRiyoryokinSummary->SetValue(codeOf(*cboSyuturyokuHouhou) == QLatin1String("1"));
        data->CCSVOutPutType->SetText(codeOf(*cboCSVType));
        const TZBCategory* category = ChosenCategory(*cmbCategory);
        // An empty text stands for no category, here and for the subtotal category below.
        data->CCategoryCD->SetText(category ? category->CategoryCD->GetNumberText() : QString());
        data->CLoadMeisai->SetValue(true);
        data->CHokenNaiGaiSplit->SetText(codeOf(*cboHokenNaiGaiSplit));
        data->CDispNoneGroup->SetValue(ui::visibleFlag(chkDispNoneGroup) && chkDispNoneGroup->isChecked());
    } else {
        // The split setting belongs to the totals table, so the other tables get "1", no split,
        // whatever the screen shows.
        data->CHokenNaiGaiSplit->SetText(QStringLiteral("1"));
        // Tag 3 gives false, true, false in these three lines, tag 2 gives true, false, false, and
        // tag 4 gives true, false, true. Tag 4 differs from tag 2 by covering all billing groups.
        data->CLoadMeisai->SetValue(ATag != 3);
        data->CLoadMeisaiKohi->SetValue(ATag == 3);
        data->CAllSeikyuGroup->SetValue(ATag == 4);
        if (ATag == 2 || ATag == 4) {
            const TZBCategory* category = ChosenCategory(*cboMeisaiSyokei);
            data->CSyokeiCategoryCD->SetText(category ? category->CategoryCD->GetNumberText() : QString());
        }
    }
    return data;
}

// Chooses the form of the totals table. The 18 item layout exists for paper only: with type "2" an
// export uses the same form as type "1". Any code not tested here ends at that form too.
const QMetaObject* TfrmZXMain1::TableForm(bool AExport) const
{
    const QString type = codeOf(*cboReportType);
    if (type == QLatin1String("3"))
        return &TfrmRiyoryokinSyukeihyou3::staticMetaObject;
    if (type == QLatin1String("4"))
        return &TfrmRiyoryokinSyukeihyou4::staticMetaObject;
    if (type == QLatin1String("2") && !AExport)
        return &TfrmRiyoryokinSyukeihyou2::staticMetaObject;
    return &TfrmRiyoryokinSyukeihyou::staticMetaObject;
}

// Shared by all output buttons. It checks that a group and a service are chosen, then passes the
// tag and the caption on to Output.
void TfrmZXMain1::btnOutputClick(TZXButton* AButton)
{
    const int tag = static_cast<int>(ui::tag(AButton));
    if (CurrentGroup() == nullptr) {
        ZXR().MWarning(QStringLiteral("請求グループを選択してください"));
        return;
    }
    if (cmbServiceSyurui->currentIndex() < 0) {
        ZXR().MWarning(QStringLiteral("サービス種類を選択してください"));
        return;
    }
    // These details span all billing groups, so the subtotal category has to be a common one. With
    // no category chosen the check passes.
    if (tag == 4) {
        const TZBCategory* category = ChosenCategory(*cboMeisaiSyokei);
        if (category != nullptr && category->KanriKbn->Text() != QLatin1String("9")) {
            ZXR().MWarning(QStringLiteral("「○：共通カテゴリ」を選択してください"));
            return;
        }
    }
    FPrintMenu.CNarabiJyun->SetText(codeOf(*cboNarabiJyun));
    // Taken after the checks, so a warning never leaves the screen locked. The destructor unlocks
    // on each way out of Output, including an exception.
    const ControlLock lock(*this);
    Output(tag, AButton->text());
}

// Asks for confirmation, except for a preview, then builds the data and sends it to the export or
// report that fits the tag. Answering no returns before anything is changed.
void TfrmZXMain1::Output(int ATag, const QString& AAction)
{
    if (AAction == QLatin1String("CSV") && !ZXR().MQuestion(QStringLiteral("CSVファイルに出力しますか？")))
        return;
    if (AAction == QStringLiteral("印刷") && !ZXR().MQuestion(QStringLiteral("印刷しますか？")))
        return;
    if (AAction == QLatin1String("Excel") && !ZXR().MQuestion(QStringLiteral("Exceに出力しますか？")))
        return;
    // Frees the data of the last output before the next is built, so two large results are not
    // held at once.
    FLastData.reset();
    std::unique_ptr<TZURiyoryokinSyukei> data = MakeData(ATag);
    // A plain pointer to the screen's own category object, so the data must not be used after the
    // screen is gone.
    data->Category = &FCategory;
    const bool print = AAction == QStringLiteral("印刷");
    // The printer receives a bare pointer to the data, while ownership stays with this method.
    const auto run = [&](const QMetaObject* AForm) {
        print ? FPrinter->RepPrint(AForm, data.get()) : FPrinter->RepPreview(AForm, data.get());
    };
    if (ATag == 1 && AAction == QLatin1String("CSV"))
        CsvExport(*data);
    else if (ATag == 1 && AAction == QLatin1String("Excel"))
        ExcelExport(*data);
    else if (ATag == 1)
        run(TableForm(false));
    else if (ATag == 3)
        run(&TfrmZXRepKeisanJyouhouItiran::staticMetaObject);
    else
        run(&TfrmRiyoryokinMeisaiHyou::staticMetaObject);
    // Kept until the next output or the end of the screen, so the object outlives the call that
    // handed it to the printer.
    FLastData = std::move(data);
}

// Runs the totals form without printing and collects its rows as text. The form finds the list
// through the printer's ParamList and appends to it. An empty result is how both exports recognise
// that there is no data.
QStringList TfrmZXMain1::ExportLines(TZURiyoryokinSyukei& AData)
{
    TStringList lines;
    FPrinter->ParamList.push_back(&lines);
    ZXR().PWaitOn();
    // The list is a local object, so the form must be done with it when this call returns.
    FPrinter->RepPrepare(TableForm(true), &AData);
    ZXR().PWaitOff();
    return lines.Strings();
}

void TfrmZXMain1::CsvExport(TZURiyoryokinSyukei& AData)
{
    const QStringList lines = ExportLines(AData);
    // Tested before the dialog opens, so nobody is asked for a file name when there is nothing to
    // save.
    if (lines.isEmpty()) {
        ZXR().MWarning(kNoData);
        return;
    }
    TZXSaveRequest request;
    request.Folder = FCsvFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : FCsvFolder;
    request.FileName = QStringLiteral("利用料金集計データ.csv");
    request.Filters = {{QStringLiteral("CSVファイル (*.csv)"), QStringLiteral("csv")}};
    request.DefaultExtension = QStringLiteral("csv");
    if (!FDialogs->SaveFile(request, this))
        return;
    // Folder and name are read from the request after the dialog has returned. The result needs no
    // test, as SaveSyukeiCsv reports its own failure.
    SaveSyukeiCsv(lines, QDir(request.Folder).filePath(request.FileName));
}

// Writes the rows to a working CSV file, has TZXCreateExcel build a workbook from it and a
// template, and opens the workbook. The working file is removed afterwards, whether or not this
// succeeded.
void TfrmZXMain1::ExcelExport(TZURiyoryokinSyukei& AData)
{
    const QStringList lines = ExportLines(AData);
    if (lines.isEmpty()) {
        ZXR().MWarning(kNoData);
        return;
    }
    TZXCreateExcel excel;
    // A base folder set for the screen replaces the default one. It has to be set before the input
    // folder is asked for.
    if (!FWorkBase.isEmpty())
        excel.MainDir()->SetText(FWorkBase);
    const QString folder = excel.GetInputDir();
    const QString dataFile = QDir(folder).filePath(QStringLiteral("利用料金集計表データ.csv"));
    // The insurer's columns stay text: their zero-based numbers by layout.
    const QString type = codeOf(*cboReportType);
    QString textColumns;
    // A room column ahead of the insurer moves its columns by one, so 10,11,12 become 11,12,13.
    // The layout by care level uses the same numbers with and without rooms.
    if (type == QLatin1String("3"))
        textColumns = FRoomFlag ? QStringLiteral("11,12,13") : QStringLiteral("10,11,12");
    else if (type == QLatin1String("4"))
        textColumns = QStringLiteral("5,6,7");
    else
        textColumns = FRoomFlag ? QStringLiteral("6,7,8") : QStringLiteral("5,6,7");
    ZXR().PWaitOn();
    // Two lines follow the data: the report type and the text columns, for example "1" and then
    // "5,6,7". An empty folder stops here without writing and ends in the error message below.
    bool written = !folder.isEmpty() && SaveSyukeiCsv(lines + QStringList{type, textColumns}, dataFile);
    if (written) {
        excel.InputType()->SetText(QStringLiteral("4"));
        // Must be the name used for dataFile above, since just the file name is given here and not
        // the path.
        excel.CSVFileName()->SetText(QStringLiteral("利用料金集計表データ.csv"));
        excel.TemplateFileName()->SetText(QStringLiteral("test.xls"));
        excel.OutputFileName()->SetText(QStringLiteral("利用料金集計表.xls"));
        written = excel.Execute();
    }
    QFile::remove(dataFile);
    ZXR().PWaitOff();
    const QString workbook = QDir(excel.GetOutputDir()).filePath(QStringLiteral("利用料金集計表.xls"));
    // The message below is skipped only if the workbook was built, is present on disk and could be
    // opened. A failure at any of these steps leads to the same message.
    if (written && QFileInfo::exists(workbook) && os::documentOpener().openDocument(workbook))
        return;
    ZXR().MError(QStringLiteral("Microsoft Excel を起動する事ができませんでした。"));
}
