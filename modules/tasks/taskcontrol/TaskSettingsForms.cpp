/*
 * Lets a user define which businesses the due-task list follows, through three nested dialogs: the
 * list of tasks, one task, and the choice of one supplementary condition (付帯) for that task. Each
 * dialog works on the object in ZXTarget, and the grids open the next dialog down through the
 * factory given to LinkList. In the task dialog the tree node decides the program, and the program
 * decides the condition master and whether an organisation is needed. The hooks depend on each
 * other: the tree is filled before the stored node is looked up, and the node's ids reach the task
 * only after the check, on saving. The functions in taskcontrol turn stored codes into grid text
 * and load and search the condition master.
 */
#include "modules/tasks/taskcontrol/TaskSettingsForms.h"

#include "modules/tasks/taskcontrol/TaskControl.h"

#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/ZXXmlFileDialog.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXSubXmlFiles.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const TZXXmlFileKind kTaskFiles{QStringLiteral("GyomuKanri"), QStringLiteral("XMLファイル (*.xml)"), QStringLiteral("xml"),
                                QStringLiteral("dlgTaskFile")};

// Turns a null number into a value the caller can test. Ids use -1 as the fallback, so a null id
// is looked up as -1; codes and day counts use 0, which the switches below treat as not set.
int numberOr(const TZXNumber& ANumber, int AFallback)
{
    return ANumber.IsNull() ? AFallback : ANumber.Number();
}

// Null while gFuncParam is not set, and also when it holds no menu, so callers test the result
// before asking it for a controller.
TTessivaneAppEx* menu()
{
    return gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
}

// The levels of the business tree and what a node stands for.
enum TNodeLevel { nlGroup = 1, nlProject = 2, nlGyomu = 3, nlGyomuKbn = 4 };
// Identifies a tree item by the ids on its path. Ids below the item's own level stay -1: a project
// node for group 1, project 2 is {nlProject, 1, 2, -1, -1}. Level 0 means no item or the root.
// Levels grow with depth, which is why one test, Level < nlGyomu, rejects the root, groups and
// projects together.
struct TNode {
    int Level = 0;
    int Group = -1;
    int Project = -1;
    int Gyomu = -1;
    int GyomuKbn = -1;
};
// Kept apart from the text in column 0, so the caption can carry brackets or marks without
// affecting how the node is identified.
constexpr int kNodeRole = Qt::UserRole + 1;

// Reads back what addNode stored. A null item, or one without the list such as the root, gives the
// default node with Level 0, so callers can pass currentItem() without testing it first.
TNode nodeOf(const QTreeWidgetItem* AItem)
{
    TNode node;
    if (AItem == nullptr)
        return node;
    const QVariantList values = AItem->data(0, kNodeRole).toList();
    // The five positions must stay in the order addNode writes them; a field added to TNode has to
    // be added in both functions and in this count.
    if (values.size() == 5) {
        node.Level = values[0].toInt();
        node.Group = values[1].toInt();
        node.Project = values[2].toInt();
        node.Gyomu = values[3].toInt();
        node.GyomuKbn = values[4].toInt();
    }
    return node;
}

QTreeWidgetItem* addNode(QTreeWidgetItem* AParent, const QString& AText, const TNode& ANode)
{
    // The parent item takes ownership of the new item, so clearing the tree frees it.
    auto* item = new QTreeWidgetItem(AParent, QStringList{AText});
    item->setData(0, kNodeRole, QVariantList{ANode.Level, ANode.Group, ANode.Project, ANode.Gyomu, ANode.GyomuKbn});
    return item;
}

// The dialog's size with its input panel above its button bar.
void layOut(TfrmZXSub& AForm, int AWidth, int AHeight)
{
    AForm.resize(AWidth, AHeight);
    // For 860 x 520 the input panel is 844 x 440 and ends at y = 448; the button bar starts at
    // 458, is 50 high and ends at 508, which leaves a gap of 10 between them and 12 below.
    AForm.shpInput->setGeometry(8, 8, AWidth - 16, AHeight - 80);
    AForm.shpButtons->setGeometry(8, AHeight - 62, AWidth - 16, 50);
}

// Builds the grid for one condition list. Automatic numbering is off because the cell handler
// writes the row number into column 0 itself. Handlers and buttons are attached later, in the loop
// of the TfrmZXSub2 constructor.
TZXMultiGrid* futaiGrid(QWidget* AParent, const char* AName)
{
    auto* grid = new TZXMultiGrid(AParent);
    grid->setObjectName(QString::fromLatin1(AName));
    grid->SetZXColCount(3);
    grid->ZXAutoNumber = false;
    return grid;
}

// Shared by the condition grids of the task dialog and the grid of the selection dialog, so the
// columns look the same in both. ACol indexes the arrays directly; they have three entries,
// matching the column count of 3 set on those grids.
void futaiColumns(TZXColSet& ASet, int ACol)
{
    static const int widths[] = {30, 140, 210};
    static const char* const titles[] = {"", "付帯区分", "付帯値"};
    ASet.Width = widths[ACol];
    ASet.Title = QString::fromUtf8(titles[ACol]);
}

} // namespace

namespace taskcontrol {

// Runs the program's own statement and returns its rows in the order delivered. The result is
// empty when the program has no statement, when the query fails and when there are no rows; the
// caller cannot tell these apart.
std::vector<TFutaiEntry> LoadFutaiMaster(const TZXProgram& AProgram)
{
    std::vector<TFutaiEntry> master;
    const QString statement = AProgram.FutaiViewSubSQL()->Text().trimmed();
    if (statement.isEmpty())
        return master;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}, rmSelect);
    // The statement becomes a derived table named a, so it has to be a complete select that yields
    // the five columns read below under exactly these names.
    sql.AddTable(QStringLiteral("(") + statement + QStringLiteral(")"), QStringLiteral("a"));
    sql.AddField(QStringLiteral("a.付帯区分ID, a.付帯区分名, a.付帯ID, a.付帯名, a.サービス機関ID"));
    sql.Run();
    if (sql.Error())
        return master;
    for (; !sql.GetEOF(); sql.Next()) {
        TFutaiEntry entry;
        // The ids are trimmed because FindFutai compares them exactly, and padding would make a
        // stored condition look unknown. The names are only displayed and stay as read.
        entry.FutaiKbnID = sql.LoadString(QStringLiteral("付帯区分ID")).trimmed();
        entry.FutaiKbnName = sql.LoadString(QStringLiteral("付帯区分名"));
        entry.FutaiID = sql.LoadString(QStringLiteral("付帯ID")).trimmed();
        entry.FutaiName = sql.LoadString(QStringLiteral("付帯名"));
        const QString kikan = sql.LoadString(QStringLiteral("サービス機関ID"));
        // An entry without an organisation gets -1, which FindFutai accepts for any organisation.
        entry.KikanID = kikan.isEmpty() ? -1 : kikan.toInt();
        master.push_back(entry);
    }
    sql.Fin();
    return master;
}

// Returns the first entry with both ids equal and a compatible organisation. -1 is a wildcard on
// either side: an entry of organisation 5 matches a request for 5 or -1 but not 7, while an entry
// with -1 matches all three. The pointer refers into AMaster and is valid only until that vector
// changes.
const TFutaiEntry* FindFutai(const std::vector<TFutaiEntry>& AMaster, const QString& AKind, const QString& AValue,
                             int AKikanID)
{
    for (const TFutaiEntry& entry : AMaster)
        if (entry.FutaiKbnID == AKind && entry.FutaiID == AValue &&
            (AKikanID == -1 || entry.KikanID == -1 || entry.KikanID == AKikanID))
            return &entry;
    return nullptr;
}

// The codes are those offered by cboTimeRangeKbn in the task dialog, so a new choice there needs a
// case here. A null or unknown code gives empty text.
QString TimeRangeText(const TZXTask& ATask)
{
    switch (numberOr(*ATask.TimeRangeKbn, 0)) {
    case 1:
        return QStringLiteral("すべての期間");
    case 2:
        return QStringLiteral("基準日が属する月");
    default:
        return {};
    }
}

// The codes match the items of cboHyojiNaiyo. Code 2 carries the day count: with KeikaNissuu 30
// the text is 開始日＋30日, and a null count shows as 0.
QString HyojiNaiyoText(const TZXTask& ATask)
{
    switch (numberOr(*ATask.HyojiNaiyo, 0)) {
    case 1:
        return QStringLiteral("開始日");
    case 2:
        return QStringLiteral("開始日＋") + QString::number(numberOr(*ATask.KeikaNissuu, 0)) + QStringLiteral("日");
    case 3:
        return QStringLiteral("終了日");
    default:
        return {};
    }
}

// Both warnings give two lines, only the second gives one. In that case the text starts with the
// line break, which the final trimmed() removes; with neither flag set the text is empty.
QString WarningText(const TZXTask& ATask)
{
    QString text;
    if (ATask.IsNoData->Value())
        text += QStringLiteral("・ﾃﾞｰﾀなしの場合");
    if (ATask.IsWarningDayCnt->Value())
        text += QStringLiteral("\r\n・終了日に近づいた場合（") + QString::number(numberOr(*ATask.WarningDayCnt, 0)) +
                QStringLiteral("日前）");
    return text.trimmed();
}

} // namespace taskcontrol

// ---- 表示設定（ユーザー別） -------------------------------------------------------------

TfrmZXSub1::TfrmZXSub1(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmZXSub1"));
    setCaption(QStringLiteral("表示設定（ユーザー別）"));
    // This dialog is the one with the database load and save types. The two dialogs below it use
    // ftSaveReturn, so their edits become part of what is stored from here.
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    layOut(*this, 860, 520);
    auto* layout = new QVBoxLayout(shpInput);
    pgcMain = new QTabWidget(shpInput);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    layout->addWidget(pgcMain);
    auto* tasks = new QWidget(pgcMain);
    auto* tasksLayout = new QVBoxLayout(tasks);
    sdgTaskList = new TZXMultiGrid(tasks);
    sdgTaskList->setObjectName(QStringLiteral("sdgTaskList"));
    // The seven columns must agree with the width and title arrays and with the cases of the cell
    // handler below.
    sdgTaskList->SetZXColCount(7);
    sdgTaskList->ZXAutoNumber = false;
    sdgTaskList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown});
    tasksLayout->addWidget(sdgTaskList);
    pgcMain->addTab(tasks, QStringLiteral("対象業務"));
    auto* other = new QWidget(pgcMain);
    auto* otherLayout = new QVBoxLayout(other);
    chkTantoRiyosyaOnly = new TZXCheckBoxEdit(other);
    chkTantoRiyosyaOnly->setObjectName(QStringLiteral("chkTantoRiyosyaOnly"));
    chkTantoRiyosyaOnly->SetZXCaption(QStringLiteral("ログインユーザーに関連付いた職員が担当する利用者を抽出する"));
    otherLayout->addWidget(chkTantoRiyosyaOnly);
    otherLayout->addWidget(new QLabel(QStringLiteral("※本設定項目は対象の運用事業が支援事業者の場合に有効です"), other));
    otherLayout->addStretch(1);
    pgcMain->addTab(other, QStringLiteral("その他"));

    // The helper supplies the two XML buttons, so it has to exist before their pointers are taken
    // and their clicks connected.
    FXmlFiles = std::make_unique<TZXSubXmlFiles>(*this, kTaskFiles, QStringLiteral("業務管理.xml"));
    btnXMLOpen = FXmlFiles->OpenButton();
    btnXMLSave = FXmlFiles->SaveButton();

    sdgTaskList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const int widths[] = {30, 120, 150, 170, 110, 115, 115};
        static const char* const titles[] = {"", "タスク名", "運用ｸﾞﾙｰﾌﾟ->運用事業", "運用業務(業務区分)", "対象期間",
                                             "表示内容", "警告表示"};
        ASet.Width = widths[ACol];
        ASet.Title = QString::fromUtf8(titles[ACol]);
    };
    // Fills a cell from the task linked to the row. A row whose object is not a task keeps its
    // text. Without the application object, columns 2 and 3 stay untouched, while the columns that
    // need only the task are still filled.
    sdgTaskList->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText, bool&) {
        const auto* task = zx::zx_cast<TZXTask>(AObject);
        if (task == nullptr)
            return;
        TTessivaneAppEx* app = menu();
        TZXUnyoGroupCtrl* groups = app != nullptr ? app->UnyoGroupCtrl() : nullptr;
        const int group = numberOr(*task->UnyoGroupID, -1);
        const int project = numberOr(*task->UnyoProjectID, -1);
        switch (ACol) {
        case 0:
            // Data rows start at 1, so the row index is already the number to show.
            AText = QString::number(ARow);
            break;
        case 1:
            AText = task->TaskName->Text();
            break;
        case 2:
            if (groups != nullptr) {
                // Group and unit are looked up separately: if the unit is no longer found, the
                // group name still appears alone, otherwise the text reads "group->unit".
                if (const TZXUnyoGroup* unyoGroup = groups->FindUnyoGroup(group))
                    AText = unyoGroup->UnyoGroupName()->Text();
                if (const TZXUnyoProject* unit = groups->FindUnyoProject(group, project))
                    AText += QStringLiteral("->") + unit->UnyoProjectName()->Text();
            }
            break;
        case 3:
            if (groups != nullptr)
                if (const TZXUnyoGyomu* gyomu = groups->FindUnyoGyomu(group, project, numberOr(*task->UnyoGyomuID, -1))) {
                    AText = gyomu->UnyoGyomuName()->Text();
                    // A null kind means that the task follows the whole business, so no bracketed
                    // name is added. The kind is found through the type and program ids that the
                    // task dialog copied into the task on saving. app cannot be null here, as
                    // groups came from it.
                    const TZXGyomuKbn* kind =
                        task->GyomuKbnID->IsNull()
                            ? nullptr
                            : app->UnyoTypeCtrl()->FindGyomuKbn(
                                  numberOr(*task->UnyoTypeID, -1), numberOr(*task->ProgramID, -1), task->GyomuKbnID->Number());
                    if (kind != nullptr)
                        AText += QStringLiteral("（") + kind->GyomuKbnName()->Text() + QStringLiteral("）");
                }
            break;
        case 4:
            AText = taskcontrol::TimeRangeText(*task);
            break;
        case 5:
            AText = taskcontrol::HyojiNaiyoText(*task);
            break;
        case 6:
            AText = taskcontrol::WarningText(*task);
            break;
        default:
            break;
        }
    };
    connect(btnXMLSave, &QPushButton::clicked, this, [this] { btnXMLSaveClick(); });
    connect(btnXMLOpen, &QPushButton::clicked, this, [this] { btnXMLOpenClick(); });
    // Binding to the data waits for this hook, since the constructor has no ZXTarget to work with
    // yet.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

// Defined here, where the types held by the members are complete through the includes above.
TfrmZXSub1::~TfrmZXSub1() = default;

// Null when ZXTarget is unset or of another class; ZXFormSetInitialize then leaves the controls
// unbound.
TtaskcontrolUserEnv* TfrmZXSub1::Env() const
{
    return zx::zx_cast<TtaskcontrolUserEnv>(ZXTarget);
}

// Links the controls directly to the settings object. The factory gives the task grid a new
// TfrmZXSub2 when a row is to be edited, and that dialog receives the row's task as its ZXTarget.
void TfrmZXSub1::ZXFormSetInitialize()
{
    TtaskcontrolUserEnv* env = Env();
    if (env == nullptr)
        return;
    chkTantoRiyosyaOnly->SetZXObject(env->TantoRiyosyaOnly);
    sdgTaskList->LinkList(env->TaskList, [] { return std::make_unique<TfrmZXSub2>(); });
}

void TfrmZXSub1::btnXMLSaveClick()
{
    FXmlFiles->SaveClick();
}

void TfrmZXSub1::btnXMLOpenClick()
{
    FXmlFiles->OpenClick();
}

// Takes the file name from the caller, whereas btnXMLSaveClick leaves the choice of file to the
// helper.
void TfrmZXSub1::SaveXMLTo(const QString& AFileName)
{
    FXmlFiles->SaveTo(AFileName);
}

void TfrmZXSub1::LoadXMLFrom(const QString& AFileName)
{
    FXmlFiles->LoadFrom(AFileName);
}

// ---- タスクの設定 ----------------------------------------------------------------------

TfrmZXSub2::TfrmZXSub2(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmZXSub2"));
    setCaption(QStringLiteral("タスクの設定"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    layOut(*this, 820, 540);
    auto* layout = new QHBoxLayout(shpInput);
    trvUnyoGroup = new QTreeWidget(shpInput);
    trvUnyoGroup->setObjectName(QStringLiteral("trvUnyoGroup"));
    trvUnyoGroup->setHeaderLabel(QStringLiteral("運用業務"));
    layout->addWidget(trvUnyoGroup, 1);
    auto* pages = new QTabWidget(shpInput);
    layout->addWidget(pages, 2);
    auto* basic = new QWidget(pages);
    auto* basicLayout = new QVBoxLayout(basic);
    edtTaskName = new TZXTextEdit(basic);
    edtTaskName->setObjectName(QStringLiteral("edtTaskName"));
    edtTaskName->SetZXCaption(QStringLiteral("タスク名"));
    // Adds acNull to the checks the edit already has; assigning it alone would drop the others.
    edtTaskName->SetZXAutoChecks(edtTaskName->ZXAutoChecks() | acNull);
    basicLayout->addWidget(edtTaskName);
    cboTimeRangeKbn = new TZXComboBoxEditA(basic);
    cboTimeRangeKbn->setObjectName(QStringLiteral("cboTimeRangeKbn"));
    cboTimeRangeKbn->SetZXCaption(QStringLiteral("対象期間"));
    // These codes are stored in the task and read back by TimeRangeText, so existing ones must
    // keep their meaning.
    cboTimeRangeKbn->AddItem(QStringLiteral("1"), QStringLiteral("すべての期間"));
    cboTimeRangeKbn->AddItem(QStringLiteral("2"), QStringLiteral("基準日が属する月"));
    basicLayout->addWidget(cboTimeRangeKbn);
    cboHyojiNaiyo = new TZXComboBoxEditA(basic);
    cboHyojiNaiyo->setObjectName(QStringLiteral("cboHyojiNaiyo"));
    cboHyojiNaiyo->SetZXCaption(QStringLiteral("表示内容"));
    // DependentFieldsChange reads the choice from the task and not from the control, so the new
    // value must already be stored when OnZXChange runs.
    cboHyojiNaiyo->SetZXChangingSave(true);
    cboHyojiNaiyo->AddItem(QStringLiteral("1"), QStringLiteral("開始日（対象日）"));
    cboHyojiNaiyo->AddItem(QStringLiteral("2"), QStringLiteral("開始日（対象日）＋指定日数"));
    cboHyojiNaiyo->AddItem(QStringLiteral("3"), QStringLiteral("終了日"));
    basicLayout->addWidget(cboHyojiNaiyo);
    edtKeikaNissuu = new TZXNumberEdit(basic);
    edtKeikaNissuu->setObjectName(QStringLiteral("edtKeikaNissuu"));
    edtKeikaNissuu->SetZXCaption(QStringLiteral("指定日数"));
    // Limits the day count to 0 to 999. DependentFieldsChange enables this edit only for choice 2
    // of cboHyojiNaiyo.
    edtKeikaNissuu->SetZXMinValue(0);
    edtKeikaNissuu->SetZXMaxValue(999);
    basicLayout->addWidget(edtKeikaNissuu);
    basicLayout->addWidget(new QLabel(QStringLiteral("日間"), basic));
    auto* warnings = new QWidget(basic);
    warnings->setObjectName(QStringLiteral("grpWarning"));
    auto* warningLayout = new QVBoxLayout(warnings);
    warningLayout->addWidget(new QLabel(QStringLiteral("警告表示"), warnings));
    chkIsNoData = new TZXCheckBoxEdit(warnings);
    chkIsNoData->setObjectName(QStringLiteral("chkIsNoData"));
    chkIsNoData->SetZXCaption(QStringLiteral("対象データが存在しない場合"));
    warningLayout->addWidget(chkIsNoData);
    chkIsWarningDayCnt = new TZXCheckBoxEdit(warnings);
    chkIsWarningDayCnt->setObjectName(QStringLiteral("chkIsWarningDayCnt"));
    chkIsWarningDayCnt->SetZXCaption(QStringLiteral("終了日に近づいた場合"));
    // Needed for the same reason as on cboHyojiNaiyo: the handler takes the flag from the task to
    // decide whether the day count may be edited.
    chkIsWarningDayCnt->SetZXChangingSave(true);
    warningLayout->addWidget(chkIsWarningDayCnt);
    edtWarningDayCnt = new TZXNumberEdit(warnings);
    edtWarningDayCnt->setObjectName(QStringLiteral("edtWarningDayCnt"));
    edtWarningDayCnt->SetZXMinValue(0);
    edtWarningDayCnt->SetZXMaxValue(999);
    warningLayout->addWidget(edtWarningDayCnt);
    warningLayout->addWidget(new QLabel(QStringLiteral("日前"), warnings));
    basicLayout->addWidget(warnings);
    cobServiceJigyo = new TZXComboBoxEditA(basic);
    cobServiceJigyo->setObjectName(QStringLiteral("cobServiceJigyo"));
    // The mark （※） is the one FillTree appends to businesses whose program uses an organisation,
    // which tells the user when this field matters.
    cobServiceJigyo->SetZXCaption(QStringLiteral("（※）サービス事業"));
    cobServiceJigyo->ZXIsUnSelect = true;
    basicLayout->addWidget(cobServiceJigyo);
    basicLayout->addStretch(1);
    pages->addTab(basic, QStringLiteral("基本設定"));
    auto* conditions = new QWidget(pages);
    auto* conditionsLayout = new QVBoxLayout(conditions);
    conditionsLayout->addWidget(new QLabel(QStringLiteral("OR条件（何れかに該当）"), conditions));
    sdgFutaiORList = futaiGrid(conditions, "sdgFutaiORList");
    conditionsLayout->addWidget(sdgFutaiORList);
    conditionsLayout->addWidget(new QLabel(QStringLiteral("AND条件（すべてに該当）"), conditions));
    sdgFutaiANDList = futaiGrid(conditions, "sdgFutaiANDList");
    conditionsLayout->addWidget(sdgFutaiANDList);
    pages->addTab(conditions, QStringLiteral("付帯条件"));
    btnSave->setText(QStringLiteral("設定"));
    btnClose->setText(QStringLiteral("閉じる"));
    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);

    // Both lists get identical handlers. The lambdas capture the dialog and not the loop variable,
    // which is gone by the time they run.
    for (TZXMultiGrid* grid : {sdgFutaiORList, sdgFutaiANDList}) {
        // Conditions can be added or deleted but not edited: a condition is just a pair of ids, so
        // changing one means replacing it.
        grid->SetZXMultiButtons(TZXMultiButtons{mbNew, mbDel});
        if (QPushButton* add = grid->Button(mbNew))
            add->setText(QStringLiteral("追加"));
        grid->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) { futaiColumns(ASet, ACol); };
        grid->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText, bool&) {
            const auto* futai = zx::zx_cast<TZXTaskFutai>(AObject);
            if (futai == nullptr)
                return;
            // The task stores only ids, so the names are looked up each time a cell is filled.
            // This is why the grids are reloaded when the program or the organisation changes. An
            // id pair without an entry is shown as the raw ids, which keeps it visible for
            // deletion.
            const taskcontrol::TFutaiEntry* entry =
                taskcontrol::FindFutai(FFutaiMaster, futai->FutaiKbnID->Text(), futai->FutaiID->Text(), ChosenKikanID());
            if (ACol == 0)
                AText = QString::number(ARow);
            else if (ACol == 1)
                AText = entry != nullptr ? entry->FutaiKbnName : futai->FutaiKbnID->Text();
            else
                AText = entry != nullptr ? entry->FutaiName : futai->FutaiID->Text();
        };
        // Runs before the selection dialog opens and prepares its parameters. Deleting needs none,
        // so buttons other than mbNew pass through.
        grid->OnZXBtnClickBefore2 = [this](TZXMultiGrid&, TZXMultiButton AButton, int, TObject*, TObject*, TObject*,
                                           TObject*, TZXShowParam& AParam, bool& ACancel) {
            if (AButton != mbNew)
                return;
            TZXProgram* program = SelectedProgram();
            // With nothing chosen in the tree, or a node above the business level, there is no
            // master to choose from and the dialog does not open.
            if (program == nullptr) {
                ACancel = true;
                return;
            }
            if (program->UseKikanID()->Value() && ChosenKikanID() == -1) {
                ZXR().MInformation(QStringLiteral("サービス事業を設定してください"));
                cobServiceJigyo->ZXSetFocus();
                ACancel = true;
                return;
            }
            // TfrmZXSub3::ZXFormSetInitialize reads the program from the first object and the
            // organisation from the first string, so positions matter. An empty string list means
            // that no organisation restricts the entries.
            AParam.ParamObjects = {program};
            AParam.ParamStrings = program->UseKikanID()->Value() ? QStringList{QString::number(ChosenKikanID())}
                                                                 : QStringList{};
        };
    }

    // The signal also fires when code sets the current item, not only on a click.
    // ZXFormSetLoadClassAfter relies on this to load the program's data for a stored task.
    connect(trvUnyoGroup, &QTreeWidget::currentItemChanged, this, [this] { trvUnyoGroupChange(); });
    cboHyojiNaiyo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { DependentFieldsChange(); };
    chkIsWarningDayCnt->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { DependentFieldsChange(); };
    // The names in both grids depend on the chosen organisation, so their cells have to be filled
    // again.
    cobServiceJigyo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        sdgFutaiORList->ZXLoadFromClass();
        sdgFutaiANDList->ZXLoadFromClass();
    };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

TfrmZXSub2::~TfrmZXSub2() = default;

TZXTask* TfrmZXSub2::Task() const
{
    return zx::zx_cast<TZXTask>(ZXTarget);
}

// Gives the organisation as a number, for example 12 for the code "12". -1 stands for none;
// callers take it as a missing choice where the program needs an organisation, and FindFutai takes
// it as a wildcard.
int TfrmZXSub2::ChosenKikanID() const
{
    const TZXTask* task = Task();
    if (task == nullptr || !cobServiceJigyo->isVisibleTo(this))
        return -1;
    const auto* entry = zx::zx_cast<TZXCodeName>(cobServiceJigyo->GetZXSelClass());
    return entry != nullptr && !entry->Code()->Text().isEmpty() ? entry->Code()->Text().toInt() : -1;
}

// Goes from the node's ids to the unit and the business, then finds the program by the unit's type
// id and the business's program id. A kind node yields the program of its business. Null for nodes
// above the business level or when a definition is not found; the program is not the caller's to
// delete.
TZXProgram* TfrmZXSub2::SelectedProgram() const
{
    TTessivaneAppEx* app = menu();
    const TNode node = nodeOf(trvUnyoGroup->currentItem());
    if (app == nullptr || node.Level < nlGyomu)
        return nullptr;
    const TZXUnyoProject* unit = app->UnyoGroupCtrl()->FindUnyoProject(node.Group, node.Project);
    const TZXUnyoGyomu* gyomu = app->UnyoGroupCtrl()->FindUnyoGyomu(node.Group, node.Project, node.Gyomu);
    if (unit == nullptr || gyomu == nullptr)
        return nullptr;
    return app->UnyoTypeCtrl()->FindProgram(numberOr(*unit->UnyoTypeID(), -1), numberOr(*gyomu->ProgramID(), -1));
}

// Builds root, groups, units, businesses and kinds from the application's definitions. Clearing
// first avoids duplicates on a second run, and also invalidates item pointers kept from before.
void TfrmZXSub2::FillTree()
{
    trvUnyoGroup->clear();
    TTessivaneAppEx* app = menu();
    // The root gets no node data, so nodeOf reports Level 0 and choosing it counts as no choice.
    auto* root = new QTreeWidgetItem(trvUnyoGroup, QStringList{QStringLiteral("(ルート)")});
    if (app == nullptr)
        return;
    const TZXList& groups = *app->UnyoGroupCtrl()->UnyoGroupList();
    for (int g = 0; g < groups.Count(); ++g) {
        const auto* group = zx::zx_cast<TZXUnyoGroup>(groups.Items(g));
        if (group == nullptr)
            continue;
        // Fields left out of the braces keep their default of -1, so a group node carries no
        // project or business id.
        TNode node{nlGroup, group->UnyoGroupID()->Number()};
        QTreeWidgetItem* groupItem =
            addNode(root, QStringLiteral("【") + group->UnyoGroupName()->Text() + QStringLiteral("】"), node);
        for (int p = 0; p < group->UnyoProjectList()->Count(); ++p) {
            const auto* unit = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->Items(p));
            if (unit == nullptr)
                continue;
            node = {nlProject, group->UnyoGroupID()->Number(), unit->UnyoProjectID()->Number()};
            QTreeWidgetItem* unitItem =
                addNode(groupItem, QStringLiteral("【") + unit->UnyoProjectName()->Text() + QStringLiteral("】"), node);
            for (int t = 0; t < unit->UnyoGyomuList()->Count(); ++t) {
                const auto* gyomu = zx::zx_cast<TZXUnyoGyomu>(unit->UnyoGyomuList()->Items(t));
                if (gyomu == nullptr)
                    continue;
                // A business whose program is not found is still listed, but without the mark and
                // without kinds. One whose program has no subject id is left out, since null
                // counts as 0.
                const TZXProgram* program =
                    app->UnyoTypeCtrl()->FindProgram(numberOr(*unit->UnyoTypeID(), -1), numberOr(*gyomu->ProgramID(), -1));
                // Only the programs that record a recipient's business can be followed up.
                if (program != nullptr && numberOr(*program->SubjectID(), 0) != 1)
                    continue;
                // Assigns a whole new node, which resets GyomuKbn to -1. Otherwise the kind id set
                // for the previous business in the loop below would be carried into this one.
                node = {nlGyomu, group->UnyoGroupID()->Number(), unit->UnyoProjectID()->Number(),
                        gyomu->UnyoGyomuID()->Number()};
                QString text = gyomu->UnyoGyomuName()->Text();
                if (program != nullptr && program->UseKikanID()->Value())
                    text += QStringLiteral("（※）");
                QTreeWidgetItem* gyomuItem = addNode(unitItem, text, node);
                if (program == nullptr)
                    continue;
                for (int k = 0; k < program->GyomuKbnList()->Count(); ++k) {
                    const auto* kind = zx::zx_cast<TZXGyomuKbn>(program->GyomuKbnList()->Items(k));
                    if (kind == nullptr)
                        continue;
                    // Only the level and the kind change here; group, project and business stay as
                    // set for the parent, which FindNode needs to match a kind.
                    node.Level = nlGyomuKbn;
                    node.GyomuKbn = kind->GyomuKbnID()->Number();
                    addNode(gyomuItem, kind->GyomuKbnName()->Text(), node);
                }
            }
        }
    }
    trvUnyoGroup->expandAll();
}

// Finds the item for stored ids. A kind of 0 or more looks for a kind node, a negative one for the
// business node itself: (1, 2, 3, -1) finds business 3, (1, 2, 3, 0) its kind 0. Null when the
// tree has no such item.
QTreeWidgetItem* TfrmZXSub2::FindNode(int AGroup, int AProject, int AGyomu, int AGyomuKbn) const
{
    QTreeWidgetItemIterator it(trvUnyoGroup);
    for (; *it != nullptr; ++it) {
        const TNode node = nodeOf(*it);
        const bool wanted = AGyomuKbn >= 0 ? node.Level == nlGyomuKbn && node.GyomuKbn == AGyomuKbn : node.Level == nlGyomu;
        if (wanted && node.Group == AGroup && node.Project == AProject && node.Gyomu == AGyomu)
            return *it;
    }
    return nullptr;
}

// Prepares everything that choosing a node uses. The organisations are loaded and the tree filled
// here, because ZXFormSetLoadClassAfter selects the stored node and trvUnyoGroupChange then reads
// FKikanList.
void TfrmZXSub2::ZXFormSetInitialize()
{
    TZXTask* task = Task();
    if (task == nullptr)
        return;
    FKikanList = std::make_unique<TZBSvcKikanMListView>();
    FKikanList->LoadFromDB();
    FillTree();
    edtTaskName->SetZXObject(task->TaskName);
    cboTimeRangeKbn->SetCodeValue(task->TimeRangeKbn);
    cboHyojiNaiyo->SetCodeValue(task->HyojiNaiyo);
    edtKeikaNissuu->SetZXObject(task->KeikaNissuu);
    chkIsNoData->SetZXObject(task->IsNoData);
    chkIsWarningDayCnt->SetZXObject(task->IsWarningDayCnt);
    edtWarningDayCnt->SetZXObject(task->WarningDayCnt);
    // Both lists use the same selection dialog; whether a condition belongs to OR or AND follows
    // solely from the list that holds it.
    sdgFutaiORList->LinkList(task->FutaiORList, [] { return std::make_unique<TfrmZXSub3>(); });
    sdgFutaiANDList->LinkList(task->FutaiANDList, [] { return std::make_unique<TfrmZXSub3>(); });
}

void TfrmZXSub2::ZXFormSetLoadClassAfter()
{
    TZXTask* task = Task();
    if (task == nullptr)
        return;
    // Null ids become -1 and match no node, so a new task opens without a selected business. The
    // same happens when the stored business is no longer in the tree.
    QTreeWidgetItem* node =
        FindNode(numberOr(*task->UnyoGroupID, -1), numberOr(*task->UnyoProjectID, -1), numberOr(*task->UnyoGyomuID, -1),
                 numberOr(*task->GyomuKbnID, -1));
    if (node != nullptr) {
        // Selecting the node on opening keeps the stored name.
        const QString name = task->TaskName->Text();
        // Runs trvUnyoGroupChange before returning, which replaces the task name with that of the
        // business. The name therefore has to be read before this call and written back after it,
        // and the edit reloaded to show it.
        trvUnyoGroup->setCurrentItem(node);
        task->TaskName->SetText(name);
        edtTaskName->ZXLoadFromClass();
    }
    // Runs even without a matching node, since the day-count edits need their enabled state for a
    // new task too.
    DependentFieldsChange();
}

// Adapts the dialog to the chosen business: default name, organisation field, condition master and
// grids. Choosing the root, a group or a unit changes nothing, so the data of the last business
// remains. The ids of the choice are not stored here but in ZXFormSetSaveClassAfter.
void TfrmZXSub2::trvUnyoGroupChange()
{
    TZXTask* task = Task();
    TTessivaneAppEx* app = menu();
    const TNode node = nodeOf(trvUnyoGroup->currentItem());
    if (task == nullptr || app == nullptr || node.Level < nlGyomu)
        return;
    const TZXUnyoGyomu* gyomu = app->UnyoGroupCtrl()->FindUnyoGyomu(node.Group, node.Project, node.Gyomu);
    if (gyomu == nullptr)
        return;
    // The default name replaces whatever was typed before. For a kind node it has two lines, the
    // business name and then the kind in brackets.
    QString name = gyomu->UnyoGyomuName()->Text();
    if (node.Level == nlGyomuKbn)
        name += QStringLiteral("\r\n(") + trvUnyoGroup->currentItem()->text(0) + QLatin1Char(')');
    task->TaskName->SetText(name);
    edtTaskName->ZXLoadFromClass();

    const TZXProgram* program = SelectedProgram();
    const bool withKikan = program != nullptr && program->UseKikanID()->Value();
    cobServiceJigyo->SetZXVisible(withKikan);
    // An organisation left from the previous business would otherwise be saved with a program that
    // does not use one.
    if (!withKikan)
        task->OldKikanID->Clear();
    // Must be renewed before the grids are reloaded at the end, as their cells search this vector.
    // Existing conditions stay in the task even if the new master lacks them; ZXFormSetCheck
    // catches those on saving.
    FFutaiMaster = program != nullptr ? taskcontrol::LoadFutaiMaster(*program) : std::vector<taskcontrol::TFutaiEntry>{};
    // Only the organisations of the business unit are offered.
    cobServiceJigyo->UnlinkData();
    auto codes = std::make_unique<TZXOwnCodeList>();
    const TZXUnyoProject* unit = app->UnyoGroupCtrl()->FindUnyoProject(node.Group, node.Project);
    if (unit != nullptr && FKikanList != nullptr)
        for (int i = 0; i < FKikanList->SvcKikanList->Count(); ++i)
            if (const TZBSvcKikanM* kikan = FKikanList->SvcKikan(i);
                kikan != nullptr && unit->KikanList()->Strings().contains(kikan->SvcKikanCD->Text()))
                cobServiceJigyo->AddItem(kikan->SvcKikanCD->Text(), kikan->CorpName()->Text());
    // Linked again only after the items are filled, so the stored code can be matched with them.
    // It also comes before the grid reload, whose lookup depends on the chosen organisation.
    cobServiceJigyo->SetCodeValue(task->OldKikanID);
    cobServiceJigyo->ZXLoadFromClass();
    sdgFutaiORList->ZXLoadFromClass();
    sdgFutaiANDList->ZXLoadFromClass();
}

// Keeps each day count in step with the choice it belongs to. Counts are cleared and not just
// disabled, so no unused number is stored: switching from choice 2 with 30 days to choice 3
// empties the 30 and locks the edit. The null tests avoid reloading an edit that is already empty.
void TfrmZXSub2::DependentFieldsChange()
{
    TZXTask* task = Task();
    if (task == nullptr)
        return;
    const bool days = numberOr(*task->HyojiNaiyo, 0) == 2;
    if (!days && !task->KeikaNissuu->IsNull()) {
        task->KeikaNissuu->Clear();
        edtKeikaNissuu->ZXLoadFromClass();
    }
    edtKeikaNissuu->SetZXEnabled(days);
    const bool warning = task->IsWarningDayCnt->Value();
    if (!warning && !task->WarningDayCnt->IsNull()) {
        task->WarningDayCnt->Clear();
        edtWarningDayCnt->ZXLoadFromClass();
    }
    edtWarningDayCnt->SetZXEnabled(warning);
}

// Reports the first problem found and moves the focus to its control. The order matters: the
// organisation test needs a chosen program, and the condition tests need both. AError is left
// alone when everything passes.
void TfrmZXSub2::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    const TNode node = nodeOf(trvUnyoGroup->currentItem());
    if (node.Level < nlGyomu) {
        AError = true;
        AMessage = QStringLiteral("運用業務または業務区分を選択してください");
        trvUnyoGroup->setFocus();
        return;
    }
    const TZXProgram* program = SelectedProgram();
    if (program != nullptr && program->UseKikanID()->Value() && ChosenKikanID() == -1) {
        AError = true;
        AMessage = QStringLiteral("サービス事業を選択してください");
        cobServiceJigyo->ZXSetFocus();
        return;
    }
    const TZXTask* task = Task();
    if (task == nullptr)
        return;
    // True when each condition of the list exists in the master of the chosen program for the
    // chosen organisation. Needed because conditions survive a change of business. An empty list
    // passes; with an empty master any condition fails.
    const auto consistent = [&](const TZXList& AList) {
        for (int i = 0; i < AList.Count(); ++i) {
            const auto* futai = zx::zx_cast<TZXTaskFutai>(AList.Items(i));
            if (futai != nullptr &&
                taskcontrol::FindFutai(FFutaiMaster, futai->FutaiKbnID->Text(), futai->FutaiID->Text(), ChosenKikanID()) ==
                    nullptr)
                return false;
        }
        return true;
    };
    if (!consistent(*task->FutaiORList)) {
        AError = true;
        AMessage = QStringLiteral("付帯条件（OR条件）に不整合があります");
        sdgFutaiORList->setFocus();
        return;
    }
    if (!consistent(*task->FutaiANDList)) {
        AError = true;
        AMessage = QStringLiteral("付帯条件（AND条件）に不整合があります");
        sdgFutaiANDList->setFocus();
    }
}

// Stores the chosen node in the task. Type and program ids are copied from the unit and the
// business, so that the task list can find the kind's name without the tree.
void TfrmZXSub2::ZXFormSetSaveClassAfter()
{
    TZXTask* task = Task();
    TTessivaneAppEx* app = menu();
    const TNode node = nodeOf(trvUnyoGroup->currentItem());
    if (task == nullptr || app == nullptr || node.Level < nlGyomu)
        return;
    // The kind is cleared for a business node; a leftover id would make FindNode select a kind the
    // next time the task is opened.
    if (node.Level == nlGyomuKbn)
        task->GyomuKbnID->SetNumber(node.GyomuKbn);
    else
        task->GyomuKbnID->Clear();
    task->UnyoGroupID->SetNumber(node.Group);
    task->UnyoProjectID->SetNumber(node.Project);
    if (const TZXUnyoProject* unit = app->UnyoGroupCtrl()->FindUnyoProject(node.Group, node.Project))
        task->UnyoTypeID->Assign(unit->UnyoTypeID());
    task->UnyoGyomuID->SetNumber(node.Gyomu);
    if (const TZXUnyoGyomu* gyomu = app->UnyoGroupCtrl()->FindUnyoGyomu(node.Group, node.Project, node.Gyomu))
        task->ProgramID->Assign(gyomu->ProgramID());
}

// ---- 付帯情報を追加 ---------------------------------------------------------------------

TfrmZXSub3::TfrmZXSub3(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmZXSub3"));
    setCaption(QStringLiteral("付帯情報を追加"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    layOut(*this, 440, 420);
    auto* layout = new QVBoxLayout(shpInput);
    sdgFutaiMList = new TZXMultiGrid(shpInput);
    sdgFutaiMList->setObjectName(QStringLiteral("sdgFutaiMList"));
    sdgFutaiMList->SetZXColCount(3);
    sdgFutaiMList->ZXAutoNumber = false;
    // No buttons: the grid serves only to pick a row, and the dialog's own save button confirms
    // it.
    sdgFutaiMList->SetZXMultiButtons(TZXMultiButtons{});
    layout->addWidget(sdgFutaiMList);
    btnSave->setText(QStringLiteral("設定"));
    btnClose->setText(QStringLiteral("閉じる"));
    auto* buttons = new QHBoxLayout(shpButtons);
    buttons->addStretch(1);
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    sdgFutaiMList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) { futaiColumns(ASet, ACol); };
    // The text comes from FEntries by position and not from the row's object. Row 1 shows entry 0;
    // the header row gives index -1 and is left alone.
    sdgFutaiMList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int ARow, TObject*, QString& AText, bool&) {
        const int index = ARow - 1;
        if (index < 0 || index >= static_cast<int>(FEntries.size()))
            return;
        const taskcontrol::TFutaiEntry& entry = FEntries[static_cast<std::size_t>(index)];
        AText = ACol == 0 ? QString::number(ARow) : ACol == 1 ? entry.FutaiKbnName : entry.FutaiName;
    };
    // Keeps the zero-based entry index, so selecting row 3 gives 2.
    sdgFutaiMList->OnZXSelectAssign = [this](TZXMultiGrid&, int ARow, TObject*) { FSelected = ARow - 1; };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

// Loads the entries for the program handed over by the task dialog. Without a program the list
// stays empty and ZXFormSetCheck lets nothing be saved.
void TfrmZXSub3::ZXFormSetInitialize()
{
    FEntries.clear();
    const TZXProgram* program = ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty()
                                    ? zx::zx_cast<TZXProgram>(ZXShowParam->ParamObjects.front())
                                    : nullptr;
    if (program == nullptr)
        return;
    const int kikan = ZXShowParam->ParamStrings.isEmpty() ? -1 : ZXShowParam->ParamStrings.front().toInt();
    for (const taskcontrol::TFutaiEntry& entry : taskcontrol::LoadFutaiMaster(*program))
        if (kikan == -1 || entry.KikanID == kikan)
            FEntries.push_back(entry);
    // One placeholder row per entry: the cells come from the entries.
    auto rows = std::make_unique<TZXOwnCodeList>();
    // Adds the rows in the same order as the entries, which is what makes row n stand for entry n
    // - 1.
    for (const taskcontrol::TFutaiEntry& entry : FEntries)
        rows->AddItem(entry.FutaiKbnID, entry.FutaiName);
    // The grid is linked to the list inside this object, so it is kept in a member; a local one
    // would be destroyed at the end of the function.
    FRows = std::move(rows);
    sdgFutaiMList->LinkList(FRows->List());
}

// Selects by code, with AIndex counted from 0 while grid rows start at 1. The range is not tested
// here; an index outside the entries is refused by ZXFormSetCheck.
void TfrmZXSub3::SelectEntry(int AIndex)
{
    FSelected = AIndex;
    sdgFutaiMList->Grid().SetRow(AIndex + 1);
}

void TfrmZXSub3::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    // With five entries 0 to 4 are valid; -1, as left by the header row, counts as no selection.
    if (FSelected < 0 || FSelected >= static_cast<int>(FEntries.size())) {
        AError = true;
        AMessage = QStringLiteral("付帯情報を選択してください");
    }
}

// Copies only the two ids into the condition; names are looked up again for display, and the
// organisation is held by the task. The index is tested again, because it is used directly to
// reach the entry.
void TfrmZXSub3::ZXFormSetSaveClassAfter()
{
    auto* futai = zx::zx_cast<TZXTaskFutai>(ZXTarget);
    if (futai == nullptr || FSelected < 0 || FSelected >= static_cast<int>(FEntries.size()))
        return;
    const taskcontrol::TFutaiEntry& entry = FEntries[static_cast<std::size_t>(FSelected)];
    futai->FutaiKbnID->SetText(entry.FutaiKbnID);
    futai->FutaiID->SetText(entry.FutaiID);
}
