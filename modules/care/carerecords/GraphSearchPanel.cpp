#include "modules/care/carerecords/GraphSearchPanel.h"

#include "modules/care/carerecords/GraphGridRules.h"
#include "modules/care/carerecords/GraphRecordList.h"
#include "modules/care/common/GeneralRecList.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXState.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// The runtime of the module file the screens live in.
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime();

namespace carerecords {

namespace {

struct ColumnSpec {
    const char* title;
    int width;
};

const ColumnSpec kColumns[lcColumnCount] = {{"運用事業", 80},     {"日付", 90},  {"時間", 50},
                                            {"内容", 440},        {"記録者", 100}, {"状態\n（転送先）", 65},
                                            {"登録日時\n登録ユーザー", 130}};

} // namespace

GraphSearchPanel::GraphSearchPanel(QWidget* AParent)
    : QWidget(AParent), FView(std::make_unique<TZXGeneralRecListView>()), FStates(std::make_unique<TZXStateView>())
{
    auto* conditions = new QHBoxLayout;
    auto* keywordBox = new QVBoxLayout;
    auto* keywordHead = new QHBoxLayout;
    keywordHead->addWidget(new QLabel(QStringLiteral("検索キーワード（AND条件）"), this));
    btnKirokusyaSel = new QPushButton(QStringLiteral("記録者名を追加"), this);
    btnKirokusyaSel->setObjectName(QStringLiteral("btnKirokusyaSel"));
    btnKirokusyaSel->setFlat(true);
    keywordHead->addWidget(btnKirokusyaSel);
    keywordHead->addStretch();
    keywordBox->addLayout(keywordHead);
    memSearchKeyword = new QPlainTextEdit(this);
    memSearchKeyword->setObjectName(QStringLiteral("memSearchKeyword"));
    memSearchKeyword->setFixedHeight(48);
    keywordBox->addWidget(memSearchKeyword);
    conditions->addLayout(keywordBox, 2);

    auto* valueGroup = new QGroupBox(QStringLiteral("記録値キーワード（OR条件）"), this);
    auto* valueLayout = new QVBoxLayout(valueGroup);
    edtKirokuValueKeyWord = new QLineEdit(valueGroup);
    edtKirokuValueKeyWord->setObjectName(QStringLiteral("edtKirokuValueKeyWord"));
    valueLayout->addWidget(edtKirokuValueKeyWord);
    conditions->addWidget(valueGroup, 1);

    clbSearchTarget = new QListWidget(this);
    clbSearchTarget->setObjectName(QStringLiteral("clbSearchTarget"));
    clbSearchTarget->setFixedSize(110, 48);
    FTargetsLoading = true;
    for (const auto& [code, text] : {std::pair{"2", "ケア記録"}, std::pair{"3", "その他特記"}}) {
        auto* entry = new QListWidgetItem(QString::fromUtf8(text), clbSearchTarget);
        entry->setData(Qt::UserRole, QString::fromUtf8(code));
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // Other notes are searched at first.
        entry->setCheckState(QLatin1String(code) == QLatin1String("3") ? Qt::Checked : Qt::Unchecked);
    }
    FTargetsLoading = false;
    conditions->addWidget(clbSearchTarget);

    auto* choices = new QVBoxLayout;
    auto* stateRow = new QHBoxLayout;
    stateRow->addWidget(new QLabel(QStringLiteral("状態(転送先)"), this));
    cboState = new QComboBox(this);
    cboState->setObjectName(QStringLiteral("cboState"));
    cboState->setMinimumWidth(110);
    stateRow->addWidget(cboState);
    choices->addLayout(stateRow);
    auto* sortRow = new QHBoxLayout;
    sortRow->addWidget(new QLabel(QStringLiteral("並び順"), this));
    cboSort = new QComboBox(this);
    cboSort->setObjectName(QStringLiteral("cboSort"));
    cboSort->addItem(QStringLiteral("新しい順"), 3);
    cboSort->addItem(QStringLiteral("古い順"), 4);
    sortRow->addWidget(cboSort);
    choices->addLayout(sortRow);
    conditions->addLayout(choices);
    spbRunCareKiroku = new QPushButton(QStringLiteral("検索"), this);
    spbRunCareKiroku->setObjectName(QStringLiteral("spbRunCareKiroku"));
    conditions->addWidget(spbRunCareKiroku);

    sdgCareKirokuList = new QTableWidget(0, lcColumnCount, this);
    sdgCareKirokuList->setObjectName(QStringLiteral("sdgCareKirokuList"));
    sdgCareKirokuList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sdgCareKirokuList->setSelectionBehavior(QAbstractItemView::SelectRows);
    sdgCareKirokuList->verticalHeader()->hide();
    sdgCareKirokuList->setShowGrid(false);
    sdgCareKirokuList->setAlternatingRowColors(false);
    sdgCareKirokuList->setWordWrap(true);
    sdgCareKirokuList->setItemDelegate(new GraphGridDelegate(lcStates, sdgCareKirokuList));
    for (int column = 0; column < lcColumnCount; ++column) {
        sdgCareKirokuList->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromUtf8(kColumns[column].title)));
        sdgCareKirokuList->setColumnWidth(column, kColumns[column].width);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(conditions);
    layout->addWidget(sdgCareKirokuList, 1);

    // The list's own conditions: case rows of the ordinary registration kind, with
    // their states, newest first, other notes.
    FView->CTorokuKbn()->SetNumber(2);
    FView->CIsLoadState()->SetValue(true);
    FView->KomokuMaster()->CIsAllUnyoProject()->SetValue(true);
    FView->CSort()->SetNumber(3);
    FView->CSearchTarget()->SetStrings({QStringLiteral("3")});

    connect(clbSearchTarget, &QListWidget::itemChanged, this, [this](QListWidgetItem* AItem) { clbSearchTargetChange(AItem); });
    connect(btnKirokusyaSel, &QPushButton::clicked, this, [this] { btnKirokusyaSelClick(); });
}

GraphSearchPanel::~GraphSearchPanel() = default;

bool GraphSearchPanel::LoadStates()
{
    cboState->clear();
    const bool loaded = FStates->LoadFromDB();
    cboState->addItem(QStringLiteral("(転送あり)"), -1);
    for (int index = 0; loaded && index < FStates->StateList()->Count(); ++index)
        cboState->addItem(FStates->State(index)->StateName()->Text(),
                          static_cast<int>(FStates->State(index)->StateID()->Number()));
    // No state chosen: the rows are not filtered by state.
    cboState->setCurrentIndex(-1);
    return loaded;
}

void GraphSearchPanel::SetRange(int AUnyoGroupID, int AUnyoProjectID)
{
    TZBCareKirokuM& master = *FView->KomokuMaster();
    master.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AUnyoGroupID);
    master.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AUnyoProjectID);
    if (!master.LoadFromDB())
        master.CKKomokuList()->Clear();
}

void GraphSearchPanel::clbSearchTargetChange(QListWidgetItem* AItem)
{
    if (FTargetsLoading)
        return;
    QStringList checked;
    for (int row = 0; row < clbSearchTarget->count(); ++row)
        if (clbSearchTarget->item(row)->checkState() == Qt::Checked)
            checked << clbSearchTarget->item(row)->data(Qt::UserRole).toString();
    if (checked.isEmpty()) {
        // One kind at least is searched: the last one stays checked.
        FTargetsLoading = true;
        AItem->setCheckState(Qt::Checked);
        FTargetsLoading = false;
        return;
    }
    FView->CSearchTarget()->SetStrings(checked);
}

void GraphSearchPanel::btnKirokusyaSelClick()
{
    // The staff selection is a module of the daily-work folder; without it nothing
    // happens. The names of the chosen staff are read before it is unloaded.
    const TZXOpenKey key;
    TZXModuleStart start;
    start.File = QStringLiteral("日常業務支援\\ZB99930");
    start.ShowValue = 2;
    start.Key = &key;
    start.Strings = QStringList{QString(), QString(), QString(), QStringLiteral("2")};
    QStringList names;
    start.ReadAnswer = [&names](int AResult, const TZXShowParam& AParam) {
        if (AResult != 1)
            return;
        for (TObject* chosen : AParam.ParamObjects2)
            if (const auto* staff = zx::zx_cast<TZVSyokuin>(chosen))
                names << staff->PersonName()->GetFullName(0);
    };
    if (!ZXStartModule(ZXModuleRuntime(), start) || names.isEmpty())
        return;
    QString keyword = memSearchKeyword->toPlainText();
    for (const QString& name : names)
        keyword += (keyword.isEmpty() ? QString() : QStringLiteral("　")) + name;
    FView->CSearchKeyWord()->SetText(keyword);
    memSearchKeyword->setPlainText(keyword);
}

void GraphSearchPanel::ApplyConditions(const GraphSearchScope& AScope)
{
    TZXGeneralRecListView& view = *FView;
    view.CDateRange()->Clear();
    if (AScope.period) {
        view.CDateRange()->FrDate()->SetDate(rtl::fromQDate(AScope.period->first));
        view.CDateRange()->ToDate()->SetDate(rtl::fromQDate(AScope.period->second));
    }
    view.CRiyosyaID()->SetRiyosyaID(AScope.riyosyaID);
    view.CUnyoGroupID()->Clear();
    view.CUnyoProjectID()->Clear();
    if (AScope.range) {
        view.CUnyoGroupID()->SetNumber(AScope.range->first);
        view.CUnyoProjectID()->SetNumber(AScope.range->second);
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AScope.range->first);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AScope.range->second);
    }
    view.CCKKomokuIDS()->SetStrings(AScope.roleItems);
    view.CSearchKeyWord()->SetText(memSearchKeyword->toPlainText());
    view.CKirokuValueKeyWord()->SetText(edtKirokuValueKeyWord->text());
    if (cboState->currentIndex() < 0)
        view.CStateID()->Clear();
    else
        view.CStateID()->SetNumber(cboState->currentData().toInt());
    view.CSort()->SetNumber(cboSort->currentData().toInt());
}

bool GraphSearchPanel::Search(const GraphSearchScope& AScope)
{
    ApplyConditions(AScope);
    const bool loaded = FView->LoadFromDB();
    LoadGrid();
    ui::Application::processMessages();
    return loaded;
}

void GraphSearchPanel::Clear()
{
    FView->GeneralRecList()->Clear();
    LoadGrid();
}

void GraphSearchPanel::LoadGrid()
{
    const int count = FView->GeneralRecList()->Count();
    sdgCareKirokuList->clearContents();
    sdgCareKirokuList->setRowCount(count);
    const int baseHeight = sdgCareKirokuList->verticalHeader()->defaultSectionSize();
    for (int row = 0; row < count; ++row) {
        const TZXGeneralRec& rec = *FView->GeneralRec(row);
        const TZXGeneralRec* next = row + 1 < count ? FView->GeneralRec(row + 1) : nullptr;
        const QStringList texts = graphListTexts(rec, *FStates);
        const int joined = graphListJoinedColumns(rec, next);
        for (int column = 0; column < lcColumnCount; ++column) {
            auto* cell = new QTableWidgetItem(column == lcStates ? QString() : texts.at(column));
            cell->setData(GraphGridDelegate::JoinedRole, joined);
            if (column == lcStates) {
                cell->setData(GraphGridDelegate::BadgesRole, graphListStateNames(rec, *FStates));
                cell->setToolTip(texts.at(column));
            }
            if (column == lcTime)
                cell->setTextAlignment(Qt::AlignCenter);
            sdgCareKirokuList->setItem(row, column, cell);
        }
    }
    sdgCareKirokuList->resizeRowsToContents();
    for (int row = 0; row < count; ++row) {
        // From the fourth state on, a grid row more for every three.
        const int states = FView->GeneralRec(row)->StateList()->Count();
        const int badgeRows = (states + GraphGridDelegate::BadgesPerRow - 1) / GraphGridDelegate::BadgesPerRow;
        const int needed = baseHeight * std::max(1, badgeRows);
        if (sdgCareKirokuList->rowHeight(row) < needed)
            sdgCareKirokuList->setRowHeight(row, needed);
    }
}

} // namespace carerecords
