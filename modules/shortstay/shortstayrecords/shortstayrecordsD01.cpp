/*
 * Runs the usage record screen for one quarter: a recipient list, the chosen recipient's
 * registration data and monthly units, three month calendars, and the commands that import, delete
 * and print. The constructor builds the widgets and hooks the events; ZXFormSetInitialize then
 * fills the criteria and ties them to the record set. Choosing a row makes its record FCurrent and
 * links the edits to it, and a second step fills them and points the calendars at the quarter's
 * months. FCurrentChanged says that FCurrent holds edits not yet stored; choosing another
 * recipient, changing a criterion or running a menu command saves them first. The edits point into
 * the record itself, so they are unlinked before the records are read again.
 */
#include "modules/shortstay/shortstayrecords/shortstayrecordsD01.h"

#include "modules/shortstay/common/ZOJissekiHoukokuWordRep.h"
#include "modules/shortstay/common/ZOJissekiKakuninExcelPrint.h"
#include "modules/shortstay/common/ShortStayQuarter.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/common/ZORiyoJissekiExcelRep.h"

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/MessageService.h"

#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

using shortstay::MarkMode;

using shortstay::monthOf;

namespace {

// The one column given the check kind; its ticks decide which recipients the menu commands 1 to 4
// work on.
constexpr int kCheckCol = 0;
// The programme code put into CJigyoKbn when the form starts, once the radio items from
// JigyoCodes() are in place.
const QString kKomorebi = QStringLiteral("1");
const QString kNoData = QStringLiteral("印刷すべきデータがありません");

// The loading window while a report is written, also when the writing fails.
struct WaitWindow {
    // Tied to a scope: callers open an inner block so that the window is gone before the finished
    // report is shown or the screen is read again.
    WaitWindow() { ZXR().PWaitOn(); }
    ~WaitWindow() { ZXR().PWaitOff(); }
    // A copy would call PWaitOff a second time for a single PWaitOn.
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

// The busy window naming the recipient whose quarter a command works on.
struct BusyRecipient {
    explicit BusyRecipient(const QString& AName)
    {
        // The destructor takes the window down, so a continue in the recipient loop or an
        // exception ends it too, and the next recipient gets a window with his own name.
        ui::messageService().showBusy(AName + QStringLiteral("様のデータ処理を行っています"));
    }
    ~BusyRecipient() { ui::messageService().hideBusy(); }
    BusyRecipient(const BusyRecipient&) = delete;
    BusyRecipient& operator=(const BusyRecipient&) = delete;
};


// Creates the edit as a child of AParent, which deletes it, so the form keeps plain pointers and
// frees nothing. Edit may be any class with a parent constructor and SetZXCaption.
template <class Edit>
Edit* edit(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* control = new Edit(AParent);
    control->setObjectName(QString::fromLatin1(AName));
    control->SetZXCaption(ACaption);
    return control;
}

QPushButton* button(QWidget* AParent, const char* AName, const QString& ACaption)
{
    // Owned by AParent; the click is connected at the end of the constructor, where the handlers
    // are gathered.
    auto* control = new QPushButton(ACaption, AParent);
    control->setObjectName(QString::fromLatin1(AName));
    return control;
}

QLabel* label(QWidget* AParent, const char* AName)
{
    // Starts empty: the price labels get their text in cboJigyosyoZXChange, the month labels in
    // RefreshLabels.
    auto* control = new QLabel(AParent);
    control->setObjectName(QString::fromLatin1(AName));
    return control;
}

// The office of a service organisation; 0 when it has none or cannot be read.
int officeOfOrganisation(const TZXNumber& AKikan)
{
    TZXSQL& sql = ZXS();
    // No return stands between Ini and Fin, so the query is also finished when it failed or found
    // no row.
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(QStringLiteral("BASIC.サービス機関"));
    sql.AddField(QStringLiteral("事業所ＣＤ"));
    sql.AddWhere(QStringLiteral("サービス機関ＣＤ = :Kikan"), QStringLiteral("Kikan"), &AKikan);
    sql.Run();
    // The error is tested before the end of the rows, and the value is taken before Fin. If
    // several rows came, the first would count.
    const int office = !sql.Error() && !sql.GetEOF() ? sql.LoadInteger(QStringLiteral("事業所ＣＤ")) : 0;
    sql.Fin();
    return office;
}

} // namespace

// Fills the base form's three panels and hooks the handlers. The record set is not touched yet:
// the handlers fetch it through Set() when they run, and the lists get their entries in
// ZXFormSetInitialize.
TfrmKomorebiRiyoJisseki::TfrmKomorebiRiyoJisseki(QWidget* AParent)
    : TfrmZXMain(AParent)
{
    setObjectName(QStringLiteral("frmKomorebiRiyoJisseki"));
    setWindowTitle(QStringLiteral("ショートステイ利用実績"));
    // The recipient's changes are written as he is left; the form has no save or preview
    // button of its own. It closes by its close button, which asks about changes left unsaved.
    btnSave->hide();
    btnPreview->hide();
    btnClose->setText(QStringLiteral("閉じる"));
    resize(993, 685);

    auto* top = new QHBoxLayout(shpFixed1);
    top->setContentsMargins(11, 4, 11, 4);
    cboJigyosyo = edit<TZXComboBoxEditA>(shpFixed1, "cboJigyosyo", QStringLiteral("事業所名"));
    cboKikan = edit<TZXComboBoxEditA>(shpFixed1, "cboKikan", QStringLiteral("対象期間"));
    cboSihankiKbn = edit<TZXComboBoxEditA>(shpFixed1, "cboSihankiKbn", QString());
    rdoSyurui = edit<TZXRadioGroupEditA>(shpFixed1, "rdoSyurui", QStringLiteral("事業区分"));
    // As wide as its two programmes' names need at the font in use: a fixed width cuts them.
    rdoSyurui->SetZXColumns(2);
    // The office and the year are read whole: their lists never narrower than their longest
    // entry, whenever the entries come.
    for (TZXComboBoxEditA* whole : {cboJigyosyo, cboKikan}) {
        QComboBox* combo = whole->GetComboBox();
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The Minimum policy makes the size hint, which follows the longest entry, the least width
        // the layout may give; the vertical policy stays as it was.
        combo->setSizePolicy(QSizePolicy::Minimum, combo->sizePolicy().verticalPolicy());
    }
    cboSihankiKbn->setMinimumWidth(190);
    for (TZXCustomEdit* criterion : std::initializer_list<TZXCustomEdit*>{cboJigyosyo, cboKikan, cboSihankiKbn, rdoSyurui}) {
        // A caption takes its text's room: the room of a form's caption column would make
        // the bar wider than a small screen.
        criterion->SetZXLabelLeft(0);
        criterion->SetZXChangingSave(true);
        // The open link is added to the links the edit already has instead of replacing them.
        criterion->SetZXFormLinks(criterion->ZXFormLinks() | flOpen);
        // The four criteria share one handler, since a change of any of them means another
        // quarter, office or programme and so another set of records.
        criterion->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboJigyosyoZXChange(); };
        top->addWidget(criterion);
    }
    btnKihonSet = button(shpFixed1, "btnKihonSet", QStringLiteral("基本設定"));
    top->addWidget(btnKihonSet);
    top->addStretch(1);

    // The list beside three months' calendars is wider than a small screen: the body
    // scrolls, and the bar with 閉じる below it stays in view.
    auto* bodyLayout = new QVBoxLayout(shpFixed2);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(shpFixed2);
    scroll->setObjectName(QStringLiteral("scbBody"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    bodyLayout->addWidget(scroll);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("pnlBody"));
    scroll->setWidget(body);
    auto* work = new QHBoxLayout(body);
    work->setContentsMargins(8, 8, 8, 8);
    grdRiyosyaList = new TZXMultiGrid(body);
    grdRiyosyaList->setObjectName(QStringLiteral("grdRiyosyaList"));
    // Must agree with the six entries of the table in OnZXColSet, which is indexed by the column
    // number, and with the cases in OnZXCellSet.
    grdRiyosyaList->SetZXColCount(6);
    grdRiyosyaList->ZXAutoNumber = false;
    grdRiyosyaList->ZXSelectRowMode = srmDblClick;
    grdRiyosyaList->ZXGridTypes = TZXGridTypes(gtDBLoad);
    grdRiyosyaList->SetZXMultiButtons(TZXMultiButtons{});
    grdRiyosyaList->setMinimumWidth(250);
    work->addWidget(grdRiyosyaList);

    auto* right = new QVBoxLayout;
    work->addLayout(right, 1);
    auto* details = new QHBoxLayout;
    right->addLayout(details);
    auto* GroupBox1 = new QGroupBox(QStringLiteral("利用者情報"), body);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* registration = new QGridLayout(GroupBox1);
    edtHakkoku = edit<TZXTextEdit>(GroupBox1, "edtHakkoku", QStringLiteral("登録証発行区"));
    edtHakkoku->SetZXMaxLength(50);
    edtTourokusyoNo = edit<TZXTextEdit>(GroupBox1, "edtTourokusyoNo", QStringLiteral("登録証番号"));
    edtTourokusyoNo->SetZXMaxLength(50);
    cboHokenryo = edit<TZXComboBoxEditA>(GroupBox1, "cboHokenryo", QStringLiteral("保険料(※)"));
    dtTourokuDate = edit<TZXDateEdit>(GroupBox1, "dtTourokuDate", QStringLiteral("登録日(※)"));
    dtTourokuDate->SetZXDateFormat(QStringLiteral("ge\"年\"m\"月\"d\"日\""));
    registration->addWidget(edtHakkoku, 0, 0);
    registration->addWidget(new QLabel(QStringLiteral("区"), GroupBox1), 0, 1);
    registration->addWidget(edtTourokusyoNo, 1, 0);
    registration->addWidget(cboHokenryo, 2, 0);
    registration->addWidget(dtTourokuDate, 3, 0);
    registration->addWidget(new QLabel(QStringLiteral("※帳票には印字されません"), GroupBox1), 4, 0);
    // An edit of the chosen recipient's data marks him changed.
    const auto recordEdited = [this](TZXCustomEdit*, TZXObject*) {
        // A change reported while no recipient is chosen belongs to no record and must not mark
        // the screen as changed.
        if (FCurrent != nullptr) {
            FCurrentChanged = true;
            // Two marks are set: FCurrentChanged drives this form's own saving of the recipient,
            // while the base form's mark makes closing ask about unsaved changes.
            SetZXChanged(true);
        }
    };
    for (TZXCustomEdit* field : std::initializer_list<TZXCustomEdit*>{edtHakkoku, edtTourokusyoNo, cboHokenryo, dtTourokuDate}) {
        field->SetZXChangingSave(true);
        field->OnZXChange = recordEdited;
    }
    details->addWidget(GroupBox1);

    auto* marks = new QGridLayout;
    btnMaru = new TZXSpeedButton(body);
    btnMaruMaru = new TZXSpeedButton(body);
    btnSougei = new TZXSpeedButton(body);
    ZXLabel18 = label(body, "ZXLabel18");
    ZXLabel21 = label(body, "ZXLabel21");
    ZXLabel22 = label(body, "ZXLabel22");
    // The order carries meaning: the position gives the Tag below, and btnMaruClick turns the Tag
    // into a MarkMode. A row moved here would give its button another mode.
    const std::array<std::tuple<TZXSpeedButton*, const char*, QString, QLabel*>, 3> modes = {
        {{btnMaru, "btnMaru", QStringLiteral("○"), ZXLabel18},
         {btnMaruMaru, "btnMaruMaru", QStringLiteral("◎"), ZXLabel21},
         {btnSougei, "btnSougei", QStringLiteral("送迎"), ZXLabel22}}};
    for (std::size_t k = 0; k < modes.size(); ++k) {
        const auto& [mode, name, caption, price] = modes[k];
        mode->setObjectName(QString::fromLatin1(name));
        mode->setText(caption);
        mode->setCheckable(true);
        mode->setAutoRaise(true);
        // The Tag is the position plus one: ○ gets 1, ◎ gets 2 and 送迎 gets 3. These must stay the
        // values of MarkMode.
        mode->setProperty("Tag", int(k + 1));
        // The pointer is copied into the handler because mode refers into the local table, which
        // is gone once the constructor returns.
        connect(mode, &QToolButton::clicked, this, [this, button = mode] { btnMaruClick(button); });
        marks->addWidget(mode, int(k), 0);
        marks->addWidget(price, int(k), 1);
    }
    lblJissekiKakuninPreview1 = button(body, "lblJissekiKakuninPreview1", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ（印有）"));
    lblJissekiKakuninPreview2 = button(body, "lblJissekiKakuninPreview2", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ（印無）"));
    marks->addWidget(lblJissekiKakuninPreview1, 3, 0, 1, 2);
    marks->addWidget(lblJissekiKakuninPreview2, 4, 0, 1, 2);
    details->addLayout(marks);

    pnlKaigoRiyoTani = new QGroupBox(QStringLiteral("≪介護保険利用単位数≫"), body);
    pnlKaigoRiyoTani->setObjectName(QStringLiteral("pnlKaigoRiyoTani"));
    auto* units = new QVBoxLayout(pnlKaigoRiyoTani);
    for (int m = 0; m < 3; ++m) {
        // The index m is the month within the quarter, 0 to 2, and means the same for the unit
        // edits, the labels and the calendars. The caption comes later from RefreshLabels, as it
        // changes with the quarter.
        edtKaigoRiyoTani[m] = new TZXNumberEdit(pnlKaigoRiyoTani);
        edtKaigoRiyoTani[m]->setObjectName(QStringLiteral("edtKaigoRiyoTani%1").arg(m + 1));
        edtKaigoRiyoTani[m]->SetZXChangingSave(true);
        edtKaigoRiyoTani[m]->OnZXChange = recordEdited;
        units->addWidget(edtKaigoRiyoTani[m]);
    }
    details->addWidget(pnlKaigoRiyoTani);
    details->addStretch(1);

    auto* calendars = new QGridLayout;
    right->addLayout(calendars, 1);
    for (int m = 0; m < 3; ++m) {
        // The Latin-1 bytes are a temporary that lives to the end of this statement; label()
        // copies them into the object name before that.
        lblMonth[m] = label(body, QStringLiteral("lblMonth%1").arg(m + 1).toLatin1().constData());
        lblRiyoNissu[m] = label(body, QStringLiteral("lblRiyoNissu%1").arg(m + 1).toLatin1().constData());
        lblSougeiKaisu[m] = label(body, QStringLiteral("lblSougeiKaisu%1").arg(m + 1).toLatin1().constData());
        auto* heading = new QHBoxLayout;
        heading->addWidget(lblMonth[m]);
        heading->addWidget(lblRiyoNissu[m]);
        heading->addWidget(lblSougeiKaisu[m]);
        calendars->addLayout(heading, 0, m);
        TZXCalender* calendar = new TZXCalender(body);
        calendar->setObjectName(QStringLiteral("grdCal%1").arg(m + 1));
        calendar->SetZXStartWeekDay(wdMon);
        calendar->SetZXCalenderButtons({});
        calendar->ZXCellSizeSet().Width = 40;
        calendar->ZXCellSizeSet().Height = 44;
        calendar->ZXCellSizeSet().HeaderHeight = 14;
        calendar->ZXCellSizeSet().FooterHeight = 14;
        calendar->ZXCellSizeSet().FixHeight = 20;
        // The transport texts fit the narrow cells of three months side by side.
        QFont small = calendar->font();
        small.setPointSizeF(6.5);
        calendar->ZXFontSet().HeaderText = small;
        calendar->ZXFontSet().FooterText = small;
        // Turns a day's stored codes into the texts of its cell. ServiceRiyoKbn and SougeiRiyoUmu
        // are read independently: a day with the codes 2 and 2 shows ◎ between two 送迎, and a day
        // with transport but neither use code shows the 送迎 texts around an empty middle.
        calendar->OnZXDaySet = [](TZXStringDataGrid&, rtl::TDateTime, int, TZXWeekDay, int, int, TZXTimeData* ADay,
                                  QString& AHeaderText, QString&, QString& ADetailText, QString& AFooterText, QString&) {
            // A cell without day data, or with data of another class, keeps the texts it came
            // with.
            const auto* day = zx::zx_cast<TZORiyoSougeiData>(ADay);
            if (day == nullptr)
                return;
            const QString kind = day->ServiceRiyoKbn()->Text();
            ADetailText = kind == QStringLiteral("1") ? QStringLiteral("○")
                          : kind == QStringLiteral("2") ? QStringLiteral("◎")
                                                        : QString();
            if (day->SougeiRiyoUmu()->Text() == QStringLiteral("2")) {
                AHeaderText = QStringLiteral("送迎");
                AFooterText = QStringLiteral("　送迎");
            }
        };
        // Each calendar gets a handler that holds its own pointer, so the shared method knows in
        // which month the day was marked.
        calendar->OnZXGridDblClick = [this, calendar](TZXStringDataGrid&, bool& ACancel) {
            // The calendar's own editing is never used: a double click marks the day.
            ACancel = true;
            grdCalZXGridDblClick(*calendar);
        };
        grdCal[m] = calendar;
        calendars->addWidget(calendar, 1, m);
    }

    // Relies on the base form having given shpFixed3 a horizontal box layout; the cast does not
    // check it, and the inserts below need that class.
    auto* bottom = static_cast<QHBoxLayout*>(shpFixed3->layout());
    runSelCtrl = new TZXRunSelectCtrl(shpFixed3);
    runSelCtrl->setObjectName(QStringLiteral("runSelCtrl"));
    runSelCtrl->setText(QStringLiteral("処理メニュー"));
    runSelCtrl->OnZXRun = [this](QObject*, TZXRunSelectCodeName* ARun, bool&) {
        // Without a selected entry there is no code to run. Otherwise the code text, not the
        // entry's position, chooses the command.
        if (ARun != nullptr)
            runSelCtrlZXRun(ARun->Code()->Text());
    };
    lblRiyoJissekiItiran = button(shpFixed3, "lblRiyoJissekiItiran", QStringLiteral("利用実績一覧表ﾌﾟﾚﾋﾞｭｰ"));
    lblJissekiHoukokusyoPrint = button(shpFixed3, "lblJissekiHoukokusyoPrint", QStringLiteral("実績報告書ﾌﾟﾚﾋﾞｭｰ"));
    bottom->insertWidget(0, runSelCtrl);
    bottom->insertWidget(1, lblRiyoJissekiItiran);
    bottom->insertWidget(2, lblJissekiHoukokusyoPrint);
    // Goes to the end of the bar, after whatever the base form's layout already holds.
    bottom->addWidget(btnClose);

    grdRiyosyaList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const std::array<std::pair<const char*, int>, 6> columns = {
            {{"", 30}, {"利用者名", 80}, {"", 30}, {"基本", 35}, {"送迎", 35}, {"", 25}}};
        // The titles are narrow literals read as UTF-8, so this source must be compiled with UTF-8
        // as its character set.
        ASet.Title = QString::fromUtf8(columns[std::size_t(ACol)].first);
        ASet.Width = columns[std::size_t(ACol)].second;
        if (ACol == kCheckCol) {
            ASet.ColKind = ckCheck;
            // The ticks stay while the rows are drawn again.
            ASet.KeepCheck = true;
        }
        if (ACol == 2)
            ASet.ColKind = ckSex;
        if (ACol == 3 || ACol == 4)
            ASet.Align = alRight;
        // The grid marks the chosen recipient's row in its last column.
        if (ACol == 5)
            ASet.ColKind = ckSelMark;
    };
    // Draws a row from the record linked to it. Columns 0 and 5 get no text here, as their column
    // kinds, the tick and the selection mark, decide what they show.
    grdRiyosyaList->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* record = zx::zx_cast<TZORiyoJisseki>(AObject);
        if (record == nullptr)
            return;
        switch (ACol) {
        case 1:
            AText = record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
            break;
        case 2:
            AText = record->ZXOpenKey()->ZXRiyosyaID()->Seibetu();
            break;
        case 3:
            // The trailing space keeps the right-aligned figure off the cell's edge: 12 days is
            // drawn as "12 ".
            AText = record->V_RiyoNissu()->Text() + QLatin1Char(' ');
            break;
        case 4:
            AText = record->V_SougeiKensu()->Text() + QLatin1Char(' ');
            break;
        default:
            break;
        }
    };
    // A choice comes in two steps: this one stores the recipient being left and links the new
    // record, the next fills the edits and calendars from it. Relink runs the same two in the same
    // order.
    grdRiyosyaList->OnZXSelectAssign = [this](TZXMultiGrid&, int, TObject* AObject) {
        grdRiyosyaListZXSelectAssign(AObject);
    };
    grdRiyosyaList->OnZXSelectAssignLoadClassAfter = [this](TZXMultiGrid&, int, TObject*) {
        grdRiyosyaListZXSelectAssignLoadClassAfter();
    };

    connect(btnKihonSet, &QPushButton::clicked, this, [this] { btnKihonSetClick(); });
    connect(lblJissekiKakuninPreview1, &QPushButton::clicked, this, [this] { lblJissekiKakuninPreviewClick(true); });
    connect(lblJissekiKakuninPreview2, &QPushButton::clicked, this, [this] { lblJissekiKakuninPreviewClick(false); });
    connect(lblRiyoJissekiItiran, &QPushButton::clicked, this, [this] { lblRiyoJissekiItiranClick(); });
    connect(lblJissekiHoukokusyoPrint, &QPushButton::clicked, this, [this] { lblJissekiHoukokusyoPrintClick(); });

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadDBBefore = [this](QObject*) {
        // The records are read afresh: the chosen one goes, and nothing shows his data.
        FCurrent = nullptr;
        FCurrentChanged = false;
        // Comes after FCurrent is cleared: UnlinkRecord binds the calendars again, and with a
        // record still set they would be tied to its days once more.
        UnlinkRecord();
    };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    // Leaving a changed screen saves the chosen recipient in the form's transaction.
    ZXFormSet->OnSaveDBBefore = [this](QObject*) {
        // The throw skips the line that clears the flag, so a recipient who could not be saved
        // still counts as changed. SaveToDB is called directly because a transaction is already
        // open here, unlike in SaveCurrent.
        if (FCurrent != nullptr && FCurrentChanged && !FCurrent->SaveToDB())
            throw std::runtime_error("利用実績を保存できませんでした。");
        FCurrentChanged = false;
    };
}

// Defined here, where the class behind FOffices is fully known, as deleting it requires.
TfrmKomorebiRiyoJisseki::~TfrmKomorebiRiyoJisseki() = default;

// Gives null while the form has no target or one of another class; the methods that use it test
// for that.
TZOJissekiKakuninhyo* TfrmKomorebiRiyoJisseki::Set() const
{
    return zx::zx_cast<TZOJissekiKakuninhyo>(ZXTarget);
}

QString TfrmKomorebiRiyoJisseki::TemplateFolder() const
{
    // The report templates are looked for beside the module's own file. Without call parameters
    // the result is empty, and QDir then takes the working directory.
    return gFuncParam != nullptr ? QFileInfo(gFuncParam->stModulePath).absolutePath() : QString();
}

// Brings the criteria to their starting state. Each selector is given its entries, tied to its
// field in the set, and only then is the field given its default. The last two calls bring the
// mark buttons, prices and calendars in line with those defaults.
void TfrmKomorebiRiyoJisseki::ZXFormSetInitialize()
{
    TZOJissekiKakuninhyo* set = Set();
    if (set == nullptr)
        return;
    // Read once, so that the default quarter, the list of years and the default year rest on the
    // same day even when the form opens around midnight.
    const rtl::TDateTime today = rtl::today();

    // Held by the form, since offered below points into this list and the report writers are
    // handed it later.
    FOffices = std::make_unique<TZBJigyosyoListView>();
    FOffices->CDistinct->SetValue(true);
    FOffices->CJiTaKbn->SetText(QStringLiteral("1"));
    FOffices->CSigenList->SetText(QStringLiteral("320, 1320"));
    FOffices->LoadFromDB();
    // In the integrated installation only the offices of the user's ranges are offered.
    std::vector<const TZBJigyosyo*> offered;
    for (int k = 0; k < FOffices->JigyosyoList->Count(); ++k)
        if (const TZBJigyosyo* office = FOffices->Jigyosyo(k);
            office != nullptr && (gFuncParam == nullptr || ZXOfficeListedForUser(*gFuncParam, office->CJisyoCD->Text()))) {
            cboJigyosyo->AddItem(office->CJisyoCD->Text(),
                                 office->CorpName()->Text() + QLatin1Char(' ') + office->JisyoNo->Text());
            offered.push_back(office);
        }
    cboJigyosyo->SetCodeValue(set->CJigyosyoCD());
    // Outside a care-plan installation the open key's service organisation names the
    // office; otherwise, or when it names none offered, the combo's first office.
    const TZXKikanID& kikan = *set->ZXOpenKey()->ZXKikanID();
    // The tests run from left to right: gFuncParam must be there before its members are read, and
    // officeOfOrganisation needs clQuery1 and a key that is not null. A result of 0 stands for no
    // office.
    const int keyOffice = gFuncParam != nullptr && gFuncParam->inSystemKind != 1 && gFuncParam->clQuery1 != nullptr &&
                                  !kikan.IsNull()
                              ? officeOfOrganisation(kikan)
                              : 0;
    const auto keyOffered = std::find_if(offered.begin(), offered.end(), [keyOffice](const TZBJigyosyo* AOffice) {
        return int(AOffice->CJisyoCD->Number()) == keyOffice;
    });
    // The test against 0 keeps "no office found" from matching an office whose code reads as 0.
    // With the offices 7 and 12 offered, a key naming 12 selects 12 and a key naming 9 selects 7;
    // with none offered the criterion is cleared.
    if (keyOffice != 0 && keyOffered != offered.end())
        set->CJigyosyoCD()->SetNumber(keyOffice);
    else if (!offered.empty())
        set->CJigyosyoCD()->SetNumber(offered.front()->CJisyoCD->Number());
    else
        set->CJigyosyoCD()->Clear();

    for (const auto& [code, caption] : shortstay::SihankiCodes())
        cboSihankiKbn->AddItem(code, caption);
    cboSihankiKbn->SetCodeValue(set->CSihankiKbn());
    set->CSihankiKbn()->SetText(shortstay::DefaultSihankiKbn(today));

    for (const auto& [code, caption] : shortstay::JigyoCodes())
        rdoSyurui->AddItem(code, caption);
    rdoSyurui->SetCodeValue(set->CJigyoKbn());
    set->CJigyoKbn()->SetText(kKomorebi);

    for (const auto& [code, caption] : shortstay::NendoCodes(today))
        cboKikan->AddItem(code, caption);
    cboKikan->SetCodeValue(set->CNendo());
    // The fiscal year of the default quarter, so that the default never lies ahead.
    set->CNendo()->SetNumber(shortstay::DefaultNendo(today));

    // The rows carry the set's own records, which is why the cell, selection and tick handlers can
    // cast a row's object back to TZORiyoJisseki.
    grdRiyosyaList->LinkList(set->RiyoJissekiList());
    for (const auto& [code, caption] : shortstay::HokenryoCodes())
        cboHokenryo->AddItem(code, caption);

    // The entries stand in menu order, not in code order. runSelCtrlZXRun goes by the code, so
    // entries may be moved but a code must keep its meaning there.
    runSelCtrl->AddItem(QStringLiteral("5"), QStringLiteral("【追加】利用実績確認表を追加"), 0, 0, 0);
    runSelCtrl->AddItem(QStringLiteral("1"), QStringLiteral("【更新】利用実績確認表を再取込"), 0, 0, 0);
    runSelCtrl->AddItem(QStringLiteral("2"), QStringLiteral("【削除】利用実績確認表を削除"), 0, 0, 0);
    runSelCtrl->AddItem(QStringLiteral("3"), QStringLiteral("【印刷】利用実績確認表(印あり)"), 0, 0, 0);
    runSelCtrl->AddItem(QStringLiteral("4"), QStringLiteral("【印刷】利用実績確認表(印なし)"), 0, 0, 0);

    // Counts as a click: with no button down it lowers ○ as the starting mode.
    btnMaruClick(btnMaru);
    cboJigyosyoZXChange();
}

// Serves the office, the year, the quarter and the programme alike. The chosen record belongs to
// the old criteria, so it is let go, and the price labels, the transport button and the units
// panel are set for the new ones.
void TfrmKomorebiRiyoJisseki::cboJigyosyoZXChange()
{
    // The chosen recipient's changes are kept before the quarter is read again.
    if (FCurrentChanged)
        SaveCurrent();
    FCurrent = nullptr;
    FCurrentChanged = false;
    BindCalendars();
    SetMarkButtonsEnabled(false);
    const TZOJissekiKakuninhyo* set = Set();
    const QString programme = set != nullptr ? set->CJigyoKbn()->Text() : QString();
    // The unit prices come from the set when there is one, as they can depend on more than the
    // programme; without a set the empty programme text has to do.
    const shortstay::PriceLabels prices = shortstay::PriceLabelsOf(
        programme, set != nullptr ? JissekiHoukokuTankaOf(*set) : JissekiHoukokuTankaOf(programme));
    ZXLabel18->setText(prices.basic);
    ZXLabel21->setText(prices.welfare);
    ZXLabel22->setText(prices.sougei);
    btnSougei->setVisible(prices.sougeiButton);
    // Whether the insurance units are shown depends on the programme and the fiscal year together,
    // so the panel is set again whenever either changes.
    if (set != nullptr)
        pnlKaigoRiyoTani->setVisible(shortstay::KaigoRiyoTaniShown(set->CJigyoKbn()->Text(), int(set->CNendo()->Number())));
    RefreshLabels();
}

// After a load the calendars, labels and buttons are brought back in step with FCurrent, which
// OnLoadDBBefore has cleared, so the screen waits for a new choice.
void TfrmKomorebiRiyoJisseki::ZXFormSetLoadClassAfter()
{
    BindCalendars();
    RefreshLabels();
    SetMarkButtonsEnabled(FCurrent != nullptr);
}

void TfrmKomorebiRiyoJisseki::grdRiyosyaListZXSelectAssign(TObject* AObject)
{
    // The one left is stored before the chosen one is read.
    auto* record = zx::zx_cast<TZORiyoJisseki>(AObject);
    // The same record handed in again, as Relink does, is linked anew without being stored.
    if (record != FCurrent && FCurrentChanged)
        SaveCurrent();
    FCurrent = record;
    FCurrentChanged = false;
    const TZOJissekiKakuninhyo* set = Set();
    // With no record to link, the edits must not keep pointing at the one just left.
    if (record == nullptr || set == nullptr) {
        UnlinkRecord();
        return;
    }
    pnlKaigoRiyoTani->setVisible(shortstay::KaigoRiyoTaniShown(set->CJigyoKbn()->Text(), int(set->CNendo()->Number())));
    TZORiyosyaTourokuInfo& touroku = *record->RiyosyaTourokuInfo();
    // The edits are tied to the record's own fields, so typing changes the record directly. These
    // links must be undone before the record is read again or freed.
    edtHakkoku->SetZXObject(touroku.TourokusyouHakkoku());
    edtTourokusyoNo->SetZXObject(touroku.TourokusyouNo());
    cboHokenryo->SetCodeValue(touroku.Hokenryo());
    dtTourokuDate->SetZXObject(touroku.TourokuDate());
    // Element 0 belongs to the quarter's first month, matching the calendars and the captions set
    // in RefreshLabels.
    edtKaigoRiyoTani[0]->SetZXObject(record->KaigoRiyoTani1());
    edtKaigoRiyoTani[1]->SetZXObject(record->KaigoRiyoTani2());
    edtKaigoRiyoTani[2]->SetZXObject(record->KaigoRiyoTani3());
}

void TfrmKomorebiRiyoJisseki::grdRiyosyaListZXSelectAssignLoadClassAfter()
{
    const TZOJissekiKakuninhyo* set = Set();
    if (FCurrent != nullptr && set != nullptr) {
        for (TZXCustomEdit* field : RecordEdits())
            field->ZXLoadFromClass();
        TZXDateRange quarter;
        set->GetSihankiKikan(quarter);
        // Without a start date there is no quarter to show, and the record's calendar months are
        // left as they are.
        if (!quarter.FrDate()->IsNull()) {
            // A quarter starting on 1 July gives July, August and September. This has to come
            // before BindCalendars, which hands these three fields to the calendars.
            FCurrent->CCalMonth1()->SetDate(quarter.FrDate()->Date());
            FCurrent->CCalMonth2()->SetDate(rtl::incMonth(quarter.FrDate()->Date(), 1));
            FCurrent->CCalMonth3()->SetDate(rtl::incMonth(quarter.FrDate()->Date(), 2));
        }
    }
    BindCalendars();
    RefreshLabels();
    SetMarkButtonsEnabled(FCurrent != nullptr);
}

// Links the chosen record to the screen again after a report has read the data. Its changes must
// be stored beforehand, because the first step clears FCurrentChanged.
void TfrmKomorebiRiyoJisseki::Relink()
{
    TZORiyoJisseki* record = FCurrent;
    grdRiyosyaListZXSelectAssign(record);
    grdRiyosyaListZXSelectAssignLoadClassAfter();
}

// Frees the edits from the record. The calendars follow FCurrent, so a caller that wants them
// empty clears FCurrent first.
void TfrmKomorebiRiyoJisseki::UnlinkRecord()
{
    for (TZXCustomEdit* field : RecordEdits())
        field->UnlinkData();
    BindCalendars();
}

// The one list of edits tied to the chosen record, used both for filling and for unlinking. An
// edit added to the record's part of the screen must be added here too, or it would go on pointing
// at a record already left.
std::vector<TZXCustomEdit*> TfrmKomorebiRiyoJisseki::RecordEdits() const
{
    return {edtHakkoku,          edtTourokusyoNo,     cboHokenryo,        dtTourokuDate,
            edtKaigoRiyoTani[0], edtKaigoRiyoTani[1], edtKaigoRiyoTani[2]};
}

// Ties the calendars to the chosen recipient's days, or to the bare quarter when there is none. It
// goes by FCurrent alone, so it can be called again after any change of it.
void TfrmKomorebiRiyoJisseki::BindCalendars()
{
    TZOJissekiKakuninhyo* set = Set();
    if (set == nullptr)
        return;
    if (FCurrent != nullptr) {
        TZXDate* const months[] = {FCurrent->CCalMonth1(), FCurrent->CCalMonth2(), FCurrent->CCalMonth3()};
        for (int m = 0; m < 3; ++m) {
            grdCal[m]->ZXAssign(months[m], FCurrent->RiyoSougeiDataList());
            grdCal[m]->ZXLoadFromClass();
        }
        return;
    }
    // Without a recipient the calendars show the chosen quarter's months without a day; the
    // month of today would stand for a quarter it may not be part of.
    TZXDateRange quarter;
    set->GetSihankiKikan(quarter);
    for (int m = 0; m < 3; ++m) {
        // The set's own list takes the place of the recipient's days, so that no calendar holds on
        // to a record that is about to go.
        grdCal[m]->ZXAssign(nullptr, set->V_DummyTimeList());
        if (quarter.FrDate()->IsNull())
            grdCal[m]->ZXLoadFromClass();
        else
            grdCal[m]->SetZXSelMonth(rtl::incMonth(quarter.FrDate()->Date(), m));
    }
}

// Works out the month captions and counts anew from FCurrent and the quarter, and empties them
// when either is lacking. It is called after each marked day, so the totals follow the calendar.
void TfrmKomorebiRiyoJisseki::RefreshLabels()
{
    const TZOJissekiKakuninhyo* set = Set();
    TZXDateRange quarter;
    if (set != nullptr)
        set->GetSihankiKikan(quarter);
    for (int m = 0; m < 3; ++m) {
        if (FCurrent == nullptr || quarter.FrDate()->IsNull()) {
            lblMonth[m]->clear();
            lblRiyoNissu[m]->clear();
            lblSougeiKaisu[m]->clear();
            edtKaigoRiyoTani[m]->SetZXCaption(QString());
            continue;
        }
        const rtl::TDateTime month = rtl::incMonth(quarter.FrDate()->Date(), m);
        // With a quarter starting on 1 October, m = 1 gives "11 月" for both the calendar heading
        // and the unit edit.
        const QString caption = QString::number(monthOf(month)) + QStringLiteral(" 月");
        lblMonth[m]->setText(caption);
        edtKaigoRiyoTani[m]->SetZXCaption(caption);
        int days = 0, sougei = 0;
        // Fills both counters for this month; they are declared inside the loop and start at 0
        // each time, so no month carries over into the next.
        FCurrent->GetMonthKensu(month, days, sougei);
        lblRiyoNissu[m]->setText(QStringLiteral("利用日数:%1日").arg(days));
        lblSougeiKaisu[m]->setText(QStringLiteral("送迎回数:%1回").arg(sougei));
    }
}

// Covers what needs a chosen recipient: the marks and the two previews of his sheet. The menu and
// the reports over the whole quarter stay usable without one.
void TfrmKomorebiRiyoJisseki::SetMarkButtonsEnabled(bool AEnabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{btnMaru, btnMaruMaru, btnSougei,
                                                            lblJissekiKakuninPreview1, lblJissekiKakuninPreview2})
        control->setEnabled(AEnabled);
}

void TfrmKomorebiRiyoJisseki::btnMaruClick(TZXSpeedButton* AButton)
{
    // The clicked button becomes the mode; a second click raises it (the erase mode).
    const bool down = AButton != FMarkButton;
    // The mode is set even when the button goes up, as MarkDay takes both the mode and whether a
    // button is down. Clicking ○ twice leaves mode 1 with no button down; clicking ◎ while ○ is
    // down goes straight to mode 2.
    FMode = MarkMode(AButton->property("Tag").toInt());
    FMarkButton = down ? AButton : nullptr;
    // Setting all three keeps at most one down and overrides the toggling a checkable button does
    // by itself on a click.
    for (TZXSpeedButton* mode : {btnMaru, btnMaruMaru, btnSougei})
        mode->setChecked(mode == FMarkButton);
}

// Puts the current mode on the day under the cursor. The change stays in the record until the
// recipient is left, the form saves or a command stores it.
void TfrmKomorebiRiyoJisseki::grdCalZXGridDblClick(TZXCalender& ACalender)
{
    if (FCurrent == nullptr)
        return;
    const QPoint current = ACalender.CurrentCell();
    const TZXDaySet* cell = ACalender.DaySet(current.x(), current.y());
    // Cells outside the days have no day set or a negative Day, and nothing can be marked there.
    if (cell == nullptr || cell->Day < 0)
        return;
    const shortstay::MarkResult result = shortstay::MarkDay(*FCurrent, cell->DateTime, FMode, FMarkButton != nullptr);
    // A refused mark is explained to the user and leaves the calendar and the change marks
    // untouched.
    if (!result.refusal.isEmpty()) {
        ZXR().MError(result.refusal);
        return;
    }
    // A double click that alters nothing must not make the screen ask about saving.
    if (!result.changed)
        return;
    // Only the calendar that was clicked is drawn again, since the day lies in its month.
    ACalender.ZXLoadFromClass();
    RefreshLabels();
    FCurrentChanged = true;
    SetZXChanged(true);
}

// Stores the chosen recipient in a transaction of its own and says whether the caller may go on;
// with nobody chosen there is nothing to store and the answer is true.
bool TfrmKomorebiRiyoJisseki::SaveCurrent()
{
    if (FCurrent == nullptr)
        return true;
    TZORiyoJisseki* record = FCurrent;
    const bool saved = zxrecords::RunInTransaction([record] { return record->SaveToDB(); });
    if (!saved)
        ZXR().MError(QStringLiteral("利用実績を保存できませんでした。"));
    // After a failure the changes stay marked, here and in the base form, so they can be saved
    // later or asked about on closing.
    FCurrentChanged = !saved;
    if (saved)
        ZXChangedClear();
    return saved;
}

// Reads the quarter again with no recipient chosen. Changes must have been stored before, as
// nothing is saved here.
void TfrmKomorebiRiyoJisseki::Reload()
{
    FCurrent = nullptr;
    UnlinkRecord();
    ZXOpen();
    // Cleared last, so that nothing set off by the reopening leaves the fresh screen marked as
    // changed.
    ZXChangedClear();
}

void TfrmKomorebiRiyoJisseki::btnKihonSetClick()
{
    // The base settings are a module of the daily-work folder, run as the host runs a
    // program with the host's key: it tells itself when it cannot be loaded.
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    // Without the host's application object there is nothing to run the module with. Past this
    // test gFuncParam is known to be there, as the menu came from it.
    if (menu == nullptr)
        return;
    menu->ExecModule(menu->ZXOpenKey(), ZXModuleFilePath(gFuncParam, QStringLiteral("日常業務支援\\ZO410")), 0, 0);
}

// Runs a menu command in fixed steps: store the open changes, let go of the chosen record, ask, do
// the work and read the set again.
void TfrmKomorebiRiyoJisseki::runSelCtrlZXRun(const QString& ACode)
{
    TZOJissekiKakuninhyo* set = Set();
    if (set == nullptr)
        return;
    // A failed save ends the command, as the import or the reload after it would discard the
    // changes.
    if (FCurrentChanged && !SaveCurrent())
        return;
    // The commands rewrite the records: nothing may show the chosen one's days meanwhile.
    FCurrent = nullptr;
    UnlinkRecord();
    // The import takes in the whole quarter and pays no heed to ticks, so it is handled apart from
    // the commands that work on ticked recipients.
    if (ACode == QStringLiteral("5")) {
        if (!ZXR().MQuestion(cboKikan->GetSelText() + QLatin1Char(' ') + cboSihankiKbn->GetSelText() +
                             QStringLiteral(" の実績を取り込みます。\nよろしいですか？")))
            return;
        {
            WaitWindow wait;
            // An empty selection keeps the import from being narrowed to one recipient, as the
            // re-import below does by setting an ID.
            set->CSelImportRiyosyaID()->Clear();
            int count = 0;
            // The rows written before an error stay, as the import reports it.
            zxrecords::RunInTransaction([set, &count] {
                set->ImportRiyoJisseki(count);
                return true;
            });
        }
        Reload();
        return;
    }
    // The map is also the list of codes accepted from here on: one that is not found ends the
    // command without a question.
    static const std::map<QString, QString> questions = {
        {QStringLiteral("1"), QStringLiteral("選択されている利用者の実績を再取り込みします。よろしいですか？\n\n"
                                             "※現在設定中の内容は破棄されます。")},
        {QStringLiteral("2"), QStringLiteral("選択されている利用者の実績確認表のデータを削除します。よろしいですか？")},
        {QStringLiteral("3"), QStringLiteral("選択されている利用者の実績確認表(印あり)を出力します。よろしいですか？")},
        {QStringLiteral("4"), QStringLiteral("選択されている利用者の実績確認表(印なし)を出力します。よろしいですか？")}};
    const auto question = questions.find(ACode);
    if (question == questions.end() || !ZXR().MQuestion(question->second))
        return;
    // The ticked recipients, each in a transaction of its own. A re-import reads the set
    // afresh, freeing its records: the recipients are held by their IDs.
    const std::vector<TObject*> ticked = grdRiyosyaList->GetCheckList(grdRiyosyaList->GetCheckCol(0));
    // Both lists grow in the same branch, so the same index gives a recipient's ID and his name.
    QStringList recipients;
    QStringList names;
    for (TObject* object : ticked)
        if (const auto* record = zx::zx_cast<TZORiyoJisseki>(object)) {
            recipients << record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
            names << record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
        }
    for (int k = 0; k < recipients.size(); ++k) {
        const QString& id = recipients[k];
        const BusyRecipient busy(names[k]);
        if (ACode == QStringLiteral("1")) {
            // Narrows the import to this recipient; the field is cleared afterwards so that a
            // later import is not limited to him.
            set->CSelImportRiyosyaID()->SetText(id);
            zxrecords::RunInTransaction([set] {
                int count = 0;
                set->ImportRiyoJisseki(count);
                return true;
            });
            set->CSelImportRiyosyaID()->Clear();
            continue;
        }
        // Looked up by ID at the moment of use; a recipient who is no longer in the set is passed
        // over.
        TZORiyoJisseki* record = set->FindRiyoJisseki(id);
        if (record == nullptr)
            continue;
        if (ACode == QStringLiteral("2")) {
            zxrecords::RunInTransaction([record] { return record->DeleteRecord(); });
        } else {
            // A ticked row need not be the chosen one, so its record is read before the writer
            // takes the data.
            record->LoadFromDB();
            const QString name = JissekiKakuninTemplateName(set->CJigyoKbn()->Text(), int(set->CNendo()->Number()));
            // The two print commands differ in one argument: code 3 asks for the marks, code 4
            // leaves them out.
            TZOJissekiKakuninExcelPrint writer(*FOffices, *set, ACode == QStringLiteral("3"), 0);
            writer.TemplateOpen(QDir(TemplateFolder()).filePath(name), QString(), record);
            writer.ExcelPrint();
            // A recipient's workbook is printed and closed before the next one is opened.
            writer.ExcelClose();
        }
    }
    // Needed after printing too: the chosen recipient was let go at the start, and the screen has
    // to be set up again.
    Reload();
}

// Previews the chosen recipient's sheet, with or without the marks. The writer is handed FCurrent
// itself without a save, so marks and edits not yet stored are in the record it gets.
void TfrmKomorebiRiyoJisseki::lblJissekiKakuninPreviewClick(bool AMarks)
{
    TZOJissekiKakuninhyo* set = Set();
    if (set == nullptr || FCurrent == nullptr)
        return;
    if (set->RiyoJissekiList()->Count() == 0) {
        ZXR().MInformation(kNoData);
        return;
    }
    const QString name = JissekiKakuninTemplateName(set->CJigyoKbn()->Text(), int(set->CNendo()->Number()));
    TZOJissekiKakuninExcelPrint writer(*FOffices, *set, AMarks, 1);
    writer.TemplateOpen(QDir(TemplateFolder()).filePath(name), QString(), FCurrent);
    writer.ExcelShow();
}

void TfrmKomorebiRiyoJisseki::lblRiyoJissekiItiranClick()
{
    TZOJissekiKakuninhyo* set = Set();
    if (set == nullptr || set->RiyoJissekiList()->Count() == 0) {
        ZXR().MInformation(kNoData);
        return;
    }
    // The list reads the records again, which would lose unsaved edits, so they are stored first
    // and a failed save ends the command.
    if (FCurrentChanged && !SaveCurrent())
        return;
    TZORiyoJissekiExcelRep writer(*FOffices);
    {
        // The list reads every record afresh: nothing may show the chosen one's days meanwhile.
        UnlinkRecord();
        WaitWindow wait;
        writer.TemplateOpen(QDir(TemplateFolder()).filePath(RiyoJissekiItiranTemplateName()), QString(), set);
    }
    // Runs before the preview opens, so the recipient's data is back on the screen by then. It
    // goes by the FCurrent pointer, which must therefore still be valid after the reading.
    Relink();
    writer.ExcelShow();
}

// Writes the quarter's report for the whole set, with no test for an empty list. The template is
// picked by programme and fiscal year.
void TfrmKomorebiRiyoJisseki::lblJissekiHoukokusyoPrintClick()
{
    TZOJissekiKakuninhyo* set = Set();
    if (set == nullptr)
        return;
    if (FCurrentChanged && !SaveCurrent())
        return;
    TZOJissekiHoukokuWordRep writer(*FOffices);
    {
        WaitWindow wait;
        writer.TemplateOpen(QDir(TemplateFolder())
                                .filePath(JissekiHoukokuTemplateName(set->CJigyoKbn()->Text(), int(set->CNendo()->Number()))),
                            QString(), set);
    }
    // Without an open document there is nothing to show, and the command ends quietly.
    if (writer.Document() != nullptr)
        writer.WordShow();
}
