#include "modules/care/carerecords/CaseKirokuList.h"

#include "modules/care/carerecords/CaseKirokuSetForm.h"
#include "modules/care/carerecords/RecordGridMarks.h"
#include "modules/care/carerecords/Warnings.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXState.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace carerecords {

namespace {

struct TColumn {
    const char* Title;
    int Width;
    TMyAlign Align;
};

const TColumn kColumns[clCaseColCount] = {
    {"日付", 70, alCenter},   {"時間", 40, alCenter},   {"", 25, alCenter},      {"！", 20, alCenter},
    {"利用者名", 0, alLeft}, {"内容", 235, alLeft},    {"記録者", 100, alLeft}, {"状態 (転送先)", 85, alLeft},
};

QString timeText(const TZBCaseKiroku& ARecord)
{
    const QString time = ARecord.ZXTimeRange()->FrTime()->Time();
    return time.size() == 4 ? time.left(2) + QLatin1Char(':') + time.mid(2) : QString();
}

QString ownText(int ACol, const TZBCaseKiroku& ARecord, const TCaseListMasters& AMasters)
{
    switch (ACol) {
    case clDate:
        return ARecord.ZXOpenKey()->ZXDate()->GetDispValue();
    case clTime:
        return timeText(ARecord);
    case clNight:
        return AMasters.NightShift != nullptr && isNightShiftTime(*AMasters.NightShift, *ARecord.ZXTimeRange()->FrTime())
            ? QStringLiteral("夜")
            : QString();
    case clWarning: {
        const TZBWarningLevel* level = AMasters.WarningLevels == nullptr || ARecord.WarningLevelID()->IsNull()
            ? nullptr
            : AMasters.WarningLevels->FindLevel(ARecord.WarningLevelID()->Number());
        return level == nullptr ? QString() : level->WarningLevelName()->Text();
    }
    case clName: {
        const QString& name = ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
        return ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty() ? QStringLiteral("(指定なし)") : name;
    }
    case clNaiyo:
        return ARecord.Naiyo()->Text();
    case clKirokusya:
        return ARecord.KirokusyaID()->SyokuinName();
    case clState: {
        QStringList names;
        for (int index = 0; index < ARecord.StateList()->Count(); ++index) {
            const auto* state = static_cast<const TZXState*>(ARecord.StateList()->Items(index));
            QString name = state->StateName()->Text();
            if (AMasters.States != nullptr)
                for (int known = 0; known < AMasters.States->StateList()->Count(); ++known)
                    if (AMasters.States->State(known)->StateID()->Number() == state->StateID()->Number())
                        name = AMasters.States->State(known)->StateName()->Text();
            names << name;
        }
        return names.join(QLatin1Char(','));
    }
    default:
        return QString();
    }
}

} // namespace

int caseListColWidth(int ACol, const TCaseListMasters& AMasters)
{
    if (ACol < 0 || ACol >= clCaseColCount)
        return 0;
    if (ACol == clNight && AMasters.NightShift == nullptr)
        return 0;
    if (ACol == clWarning && (AMasters.WarningLevels == nullptr || AMasters.WarningLevels->WarningLevelList()->Count() == 0))
        return 0;
    return kColumns[ACol].Width;
}

QString caseListCellText(int ACol, const TZBCaseKiroku& ARecord, const TZBCaseKiroku* APrevious,
                         const TCaseListMasters& AMasters)
{
    const QString text = ownText(ACol, ARecord, AMasters);
    const bool alwaysShown = ACol == clWarning || ACol == clKirokusya || ACol == clState;
    if (alwaysShown || APrevious == nullptr || text.isEmpty())
        return text;
    // The date and time are one heading: a time repeats only within the same date.
    const bool sameDate = ownText(clDate, *APrevious, AMasters) == ownText(clDate, ARecord, AMasters);
    if (ACol == clTime && !sameDate)
        return text;
    return ownText(ACol, *APrevious, AMasters) == text ? QString() : text;
}

QString caseListClosedMessage(const TZBCaseKiroku& ARecord)
{
    return ARecord.ZXTimeRange()->FrTime()->Time().isEmpty() ? QStringLiteral("この日は締め切られているため変更できません")
                                                             : QStringLiteral("この日時は締め切られているため変更できません");
}

} // namespace carerecords

using namespace carerecords;

TCaseKirokuListPanel::TCaseKirokuListPanel(TZBCaseKirokuView& AView, TEnv AEnv, TCaseListMasters AMasters,
                                           QWidget* AParent)
    : QWidget(AParent), FView(AView), FEnv(std::move(AEnv)), FMasters(AMasters)
{
    setObjectName(QStringLiteral("pnlCaseKiroku"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    sdgCaseKirokuList = new TZXMultiGrid(this);
    sdgCaseKirokuList->setObjectName(QStringLiteral("sdgCaseKirokuList"));
    layout->addWidget(sdgCaseKirokuList, 1);
    auto* buttons = new QHBoxLayout;
    const auto button = [this, buttons](const char* AName, const char* AText) {
        auto* made = new QPushButton(QString::fromUtf8(AText), this);
        made->setObjectName(QString::fromUtf8(AName));
        made->setFixedWidth(80);
        buttons->addWidget(made);
        return made;
    };
    btnNew = button("btnNew", "新規");
    btnUpdate = button("btnUpdate", "修正");
    btnCopy = button("btnCopy", "複写");
    btnDelete = button("btnDelete", "削除");
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdateClick(); });
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDeleteClick(); });
    SetUpGrid();
}

TCaseKirokuListPanel::~TCaseKirokuListPanel() = default;

void TCaseKirokuListPanel::SetUpGrid()
{
    TZXMultiGrid& grid = *sdgCaseKirokuList;
    grid.SetZXColCount(clCaseColCount);
    grid.ZXFixedCols = 2;
    grid.ZXAutoNumber = false;
    grid.SetZXColSizing(true);
    grid.SetZXMultiButtons(TZXMultiButtons{});
    grid.Grid().verticalHeader()->setDefaultSectionSize(24);
    grid.OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol < 0 || ACol >= clCaseColCount)
            return;
        ASet.Title = QString::fromUtf8(kColumns[ACol].Title);
        ASet.Width = caseListColWidth(ACol, FMasters);
        ASet.Align = kColumns[ACol].Align;
        if (ACol <= clWarning)
            ASet.TitleAlign = alCenter;
    };
    grid.OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* record = zx::zx_cast<TZBCaseKiroku>(AObject);
        if (record == nullptr)
            return;
        const int index = FView.CaseKirokuList()->IndexOf(record);
        const TZBCaseKiroku* previous = index > 0 ? FView.CaseKiroku(index - 1) : nullptr;
        AText = caseListCellText(ACol, *record, previous, FMasters);
    };
    grid.OnZXAfterDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas, int ACol, int,
                                const QRect& ARect, TObject* AObject) {
        const auto* record = zx::zx_cast<TZBCaseKiroku>(AObject);
        if (record == nullptr)
            return;
        if (ACol == clDate) {
            // The records of one day form one block.
            const auto* next = zx::zx_cast<TZBCaseKiroku>(sdgCaseKirokuList->GetNextRowObject(AObject));
            if (next != nullptr && next->ZXOpenKey()->ZXDate()->Date() == record->ZXOpenKey()->ZXDate()->Date())
                ACanvas.fillRect(QRect(ARect.left(), ARect.bottom(), ARect.width() - 1, 1), AGrid.palette().base());
        } else if (ACol == clWarning && FMasters.WarningLevels != nullptr && !record->WarningLevelID()->IsNull()) {
            if (const TZBWarningLevel* level = FMasters.WarningLevels->FindLevel(record->WarningLevelID()->Number()))
                drawWarningMark(ACanvas, ARect.adjusted(0, 1, 0, 0), *level);
        }
    };
    grid.OnZXCellDblClick = [this](int ACol, int, TObject*, bool&) {
        if (ACol != clWarning && ACol != clState)
            btnUpdateClick();
    };
    grid.LinkList(FView.CaseKirokuList());
}

bool TCaseKirokuListPanel::Reload()
{
    const bool loaded = FView.LoadFromDB();
    sdgCaseKirokuList->ZXLoadFromClass();
    return loaded;
}

TZBCaseKiroku* TCaseKirokuListPanel::Current() const
{
    return zx::zx_cast<TZBCaseKiroku>(sdgCaseKirokuList->GetZXSelClass());
}

TZXSimekiriKeys TCaseKirokuListPanel::ClosingKeys(const TZBCaseKiroku& ARecord) const
{
    QString roomGroup;
    TZBCaseKiroku::GetRoomGroupID(ARecord, FEnv.Keys.UnyoGroupID, FEnv.Keys.UnyoProjectID, roomGroup,
                                  ARecord.ZXOpenKey()->ZXDate()->Date());
    return TCaseKirokuSaver(FEnv.Keys, FEnv.IsClosed).ClosingKeys(ARecord, roomGroup);
}

bool TCaseKirokuListPanel::MayChange(const TZBCaseKiroku& ARecord) const
{
    if (!FEnv.IsClosed || !FEnv.IsClosed(ClosingKeys(ARecord)))
        return true;
    ZXR().MWarning(caseListClosedMessage(ARecord));
    return false;
}

void TCaseKirokuListPanel::OpenEntry(int AShowMode)
{
    if (!FEntry) {
        const TZXStateView* states = FMasters.States;
        FEntry = std::make_unique<TfrmCaseKirokuSet>(
            TCaseKirokuSaver(FEnv.Keys, FEnv.IsClosed),
            [states](int AStateID) {
                if (states != nullptr)
                    for (int index = 0; index < states->StateList()->Count(); ++index)
                        if (states->State(index)->StateID()->Number() == AStateID)
                            return states->State(index)->StateName()->Text();
                return QString();
            });
        FEntry->OnSaved = [this] {
            Reload();
            if (OnChanged)
                OnChanged();
        };
    }
    TfrmCaseKirokuSet::TShowParams params;
    TZXUnyoGroupCtrl* groups = gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
    params.ParamStrings = caseEntryParamStrings(groups, FEnv.Keys.UnyoGyomuID);
    params.RecorderCopy = FEnv.CurKirokusya;
    if (groups != nullptr)
        params.LatestEnvVersion = [groups](int AGroup, int AProject, int ATask) {
            return groups->GetLatestEnvVersion(AGroup, AProject, ATask);
        };
    FEntry->Open(FEditing.get(), AShowMode, false, params);
    FEntry->show();
}

void TCaseKirokuListPanel::btnNewClick()
{
    FEditing = std::make_unique<TZBCaseKiroku>();
    TZXSyokuinID recorder;
    recorder.SetNumber(FEnv.RecorderID);
    prepareNewCaseKiroku(*FEditing, FView, recorder, FEnv.SingleDay, FEnv.CaseDate,
                         FEnv.Now ? FEnv.Now() : rtl::now());
    FEditing->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(FEnv.Keys.UnyoGroupID);
    FEditing->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(FEnv.Keys.UnyoProjectID);
    OpenEntry(TfrmCaseKirokuSet::smNew);
}

void TCaseKirokuListPanel::btnUpdateClick()
{
    const TZBCaseKiroku* current = Current();
    if (current == nullptr || !MayChange(*current))
        return;
    FEditing = std::make_unique<TZBCaseKiroku>();
    FEditing->Assign(current);
    OpenEntry(TfrmCaseKirokuSet::smUpdate);
}

void TCaseKirokuListPanel::btnCopyClick()
{
    const TZBCaseKiroku* current = Current();
    if (current == nullptr)
        return;
    FEditing = std::make_unique<TZBCaseKiroku>();
    FEditing->Assign(current);
    // The dialog's copy mode drops the transfer keys.
    OpenEntry(TfrmCaseKirokuSet::smCopy);
}

void TCaseKirokuListPanel::btnDeleteClick()
{
    TZBCaseKiroku* current = Current();
    if (current == nullptr || !MayChange(*current) || !ZXR().MDelCheck())
        return;
    zxrecords::RunInTransaction([current] { return current->DeleteDB() && !ZXS().Error(); });
    Reload();
    if (OnChanged)
        OnChanged();
}
