/*
 * Shows the care record items of one unit in a tool window, from which they are dragged out with a
 * mark saying whether they repeat. A choice of unit, role or keyword sets conditions on FMaster,
 * loads it, marks the items hidden on FDate and then rebuilds the grid, whose rows are the item
 * objects of FMaster. The order matters: the unit key comes before any load, the marks come after
 * it, and the grid comes last. SetOpenKeys has to precede the first show, because only that show
 * reads the stored unit and role. Changes made in the item master come back through the same
 * reload and are passed on by OnMasterChanged.
 */
#include "modules/care/careschedule/CKKomokuSel.h"

#include "modules/care/careschedule/ScheduleIcons.h"
#include "modules/care/careschedule/UnitChoices.h"
#include "modules/care/careschedule/schedule/ZBCareScheduleCtrl.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/addin/ControlColors.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/system/ZXUnyoRole.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Used for the column, for measuring wrapped text in SetRowHeights and for the window width, so
// the three stay in step.
constexpr int kItemColWidth = 190;
constexpr int kRowHeight = 35;
constexpr int kTitleHeight = 22;
constexpr int kDragImageWidth = 100;
// The same two texts stand for on and off in the stored settings and in the drag data, so a
// receiver of the drag has to compare with "2".
const QString kOn = QStringLiteral("2");
const QString kOff = QStringLiteral("1");

QFont sized(int APointSize)
{
    QFont font;
    font.setPointSize(APointSize);
    return font;
}

QString onOff(bool AOn)
{
    return AOn ? kOn : kOff;
}

} // namespace

// Builds the widgets and connects them but reads no data; that waits for FormShow, when the unit
// and role are known.
TfrmCKKomokuSel::TfrmCKKomokuSel(TZXCareScheduleEnv AEnv, QWidget* AParent)
    : ui::Form(AParent)
    , FEnv(std::move(AEnv))
    , FBunrui(std::make_unique<TZBCareKirokuBunruiView>())
    , FMaster(std::make_unique<TZBCareKirokuM>())
    , FRoles(std::make_unique<TZXUnyoRoleView>())
{
    setObjectName(QStringLiteral("frmCKKomokuSel"));
    setCaption(QStringLiteral("記録項目選択"));
    setWindowFlag(Qt::Tool, true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cboUnyoProject = new QComboBox(this);
    cboUnyoProject->setObjectName(QStringLiteral("cboUnyoProject"));
    top->addWidget(new QLabel(QStringLiteral("運用事業"), this));
    top->addWidget(cboUnyoProject, 1);
    layout->addLayout(top);
    FRolePanel = new QWidget(this);
    auto* roleRow = new QHBoxLayout(FRolePanel);
    roleRow->setContentsMargins(0, 0, 0, 0);
    cboRoleList = new QComboBox(FRolePanel);
    cboRoleList->setObjectName(QStringLiteral("cboRoleList"));
    roleRow->addWidget(new QLabel(QStringLiteral("役割"), FRolePanel));
    roleRow->addWidget(cboRoleList, 1);
    layout->addWidget(FRolePanel);
    cboCKBunrui = new QComboBox(this);
    cboCKBunrui->setObjectName(QStringLiteral("cboCKBunrui"));
    cboCKBunrui->setToolTip(QStringLiteral("記録分類"));
    cboCKBunrui->hide();
    edtSearchKeyWord = new QLineEdit(this);
    edtSearchKeyWord->setObjectName(QStringLiteral("edtSearchKeyWord"));
    edtSearchKeyWord->setPlaceholderText(QStringLiteral("検索ｷｰﾜｰﾄﾞ（AND条件）"));
    layout->addWidget(new QLabel(QStringLiteral("検索ｷｰﾜｰﾄﾞ（AND条件）"), this));
    layout->addWidget(edtSearchKeyWord);
    auto* marks = new QHBoxLayout;
    chkRepeat = new QCheckBox(QStringLiteral("繰り返し設定"), this);
    chkRepeat->setObjectName(QStringLiteral("chkRepeat"));
    spbFront = new QToolButton(this);
    spbFront->setObjectName(QStringLiteral("spbFront"));
    spbFront->setText(QStringLiteral("常に最前面に表示"));
    spbFront->setToolTip(QStringLiteral("常に最前面に表示"));
    spbFront->setCheckable(true);
    marks->addWidget(chkRepeat);
    marks->addStretch(1);
    marks->addWidget(spbFront);
    layout->addLayout(marks);

    sdgCKKomokuList = new TZXMultiGrid(this);
    sdgCKKomokuList->setObjectName(QStringLiteral("sdgCKKomokuList"));
    sdgCKKomokuList->SetZXColCount(1);
    sdgCKKomokuList->ZXFixedCols = 0;
    sdgCKKomokuList->SetZXMultiButtons(TZXMultiButtons{});
    sdgCKKomokuList->SetZXDragDirection(ddFrom);
    sdgCKKomokuList->SetZXFormLinks(TZXFormLinks());
    sdgCKKomokuList->setMinimumHeight(300);
    layout->addWidget(sdgCKKomokuList, 1);
    // The row height is not left to the grid because the cell is painted by DrawItem, in two fonts
    // and with a gap between them; SetRowHeights works out the matching height.
    sdgCKKomokuList->OnZXColSet = [](TZXStringDataGrid&, int, TZXColSet& ASet) {
        ASet.Title = QStringLiteral("記録項目");
        ASet.Width = kItemColWidth;
        ASet.ColKind = ckCustom;
        ASet.AutoRowHeight = false;
    };
    sdgCKKomokuList->OnZXCellSet = [](TZXStringDataGrid&, int, int, TObject* AObject, QString& AText, bool&) {
        if (const auto* komoku = zx::zx_cast<TZBCKKomoku>(AObject))
            AText = komoku->CKKomokuName()->Text();
    };
    sdgCKKomokuList->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* komoku = zx::zx_cast<TZBCKKomoku>(AObject);
        // Row 0 of the box is the blank entry, so only a row above 0 filters. Otherwise -1 stands
        // for no category filter and lets the items of all categories through.
        const int bunrui = cboCKBunrui->currentIndex() > 0 ? cboCKBunrui->currentData().toInt() : -1;
        AVisible = komoku != nullptr && !komoku->V_IsNotDisp()->Value() &&
                   (bunrui < 0 || ZXNumberOrNone(komoku->CKBunruiID()) == bunrui);
    };
    sdgCKKomokuList->OnZXCustomDraw = [this](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int, int,
                                             const QRect& ARect, TObject* AObject) {
        if (const auto* komoku = zx::zx_cast<TZBCKKomoku>(AObject))
            DrawItem(ACanvas, ARect, *komoku);
    };
    // The heights belong to the rows of one load, so they are set again after each one.
    sdgCKKomokuList->OnLoadClassAfter = [this](TZXMultiGrid&) { SetRowHeights(); };
    sdgCKKomokuList->OnZXDragSend = [this](TZXCustomEdit*, TZXDragObject& AObject) { sdgCKKomokuListZXDragSend(AObject); };

    auto* buttons = new QHBoxLayout;
    btnMaster = new QPushButton(QStringLiteral("マスタ管理"), this);
    btnMaster->setObjectName(QStringLiteral("btnMaster"));
    btnAdd = new QPushButton(QStringLiteral("新規追加"), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    buttons->addWidget(btnMaster);
    buttons->addStretch(1);
    buttons->addWidget(btnAdd);
    layout->addLayout(buttons);
    resize(kItemColWidth + 60, 560);

    // These signals come from the user's actions only, not from changes made in code. Code that
    // selects a unit or role therefore has to call the handler itself, as FormShow does.
    connect(cboUnyoProject, &QComboBox::activated, this, [this] { cboUnyoProjectZXChange(); });
    connect(cboRoleList, &QComboBox::activated, this, [this] { cboRoleListZXChange(); });
    connect(cboCKBunrui, &QComboBox::activated, this, [this] { cboCKBunruiZXChange(); });
    connect(edtSearchKeyWord, &QLineEdit::textEdited, this, [this] { edtSearchKeyWordZXChange(); });
    connect(chkRepeat, &QCheckBox::clicked, this, [this] { chkRepeatClick(); });
    connect(spbFront, &QToolButton::clicked, this, [this] { spbFrontClick(); });
    connect(btnMaster, &QPushButton::clicked, this, [this] { btnMasterClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
}

// Defined here, where the record types held by the unique_ptr members are complete and can be
// destroyed.
TfrmCKKomokuSel::~TfrmCKKomokuSel() = default;

// Only stores the values. The unit and role take effect at the first show, and the date the next
// time the items are marked; for a new date on an open form there is RefreshForDate.
void TfrmCKKomokuSel::SetOpenKeys(int AUnyoGroupID, int AUnyoProjectID, const QString& ARoleCode, TDateTime ADate)
{
    FUnyoGroupID = AUnyoGroupID;
    FUnyoProjectID = AUnyoProjectID;
    FRoleCode = ARoleCode;
    FDate = ADate;
}

void TfrmCKKomokuSel::doShow()
{
    if (!FShown) {
        // Set before FormShow runs, so that a show caused from inside it, or a later one, does not
        // start the setup again and discard the user's choices.
        FShown = true;
        FormShow();
    }
}

void TfrmCKKomokuSel::FormShow()
{
    careschedule::FillUnits(*cboUnyoProject);
    // The unit has to be selected before its handler runs, and the handler fills the role box, so
    // the wanted role can be selected only after it. If the role is found, its handler loads the
    // items once more for that role.
    careschedule::SelectUnit(*cboUnyoProject, FUnyoGroupID, FUnyoProjectID);
    cboUnyoProjectZXChange();
    if (careschedule::SelectRole(*cboRoleList, FRoleCode))
        cboRoleListZXChange();

    TZXRoutine& routine = ZXR();
    {
        const QSignalBlocker blocker(chkRepeat);
        // A setting never stored reads as on, because kOn is the default; any stored text other
        // than "2" means off.
        chkRepeat->setChecked(routine.ZXIniRead(kIniSection, QStringLiteral("RepeatUmu"), kOn) == kOn);
    }
    {
        const QSignalBlocker blocker(spbFront);
        spbFront->setChecked(routine.ZXIniRead(kIniSection, QStringLiteral("StayOnTop"), kOn) == kOn);
    }
    // Setting the button in code does not run spbFrontClick, so the window flag is brought into
    // line here.
    ApplyStayOnTop();

    // At the right edge of the work area, vertically centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // With a work area of 1920 by 1040 at the origin and a window of 250 by 560, the window
        // goes to x = 1920 - 250 = 1670 and y = (1040 - 560) / 2 = 240.
        const QRect area = screen->availableGeometry();
        move(area.left() + area.width() - width(), area.top() + (area.height() - height()) / 2);
    }
    sdgCKKomokuList->Grid().horizontalHeader()->setFixedHeight(kTitleHeight);
}

void TfrmCKKomokuSel::cboUnyoProjectZXChange()
{
    const careschedule::TUnitChoice unit = careschedule::SelectedUnit(*cboUnyoProject);
    // Without a valid unit the keys and the lists stay as they were.
    if (!unit.IsValid())
        return;
    FUnyoGroupID = unit.UnyoGroupID;
    FUnyoProjectID = unit.UnyoProjectID;
    // Categories, items and roles have to belong to the same unit, so all three keys change
    // together before the first of them is loaded.
    for (TZXBasic* data : std::initializer_list<TZXBasic*>{FBunrui.get(), FMaster.get(), FRoles.get()}) {
        data->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
        data->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    }
    FBunrui->LoadFromDB();
    {
        const QSignalBlocker blocker(cboCKBunrui);
        cboCKBunrui->clear();
        // The blank entry keeps row 0 free to mean no category filter.
        cboCKBunrui->addItem(QString(), -1);
        for (int index = 0; index < FBunrui->CareKirokuBunruiList()->Count(); ++index) {
            const TZBCareKirokuBunrui* bunrui = FBunrui->Bunrui(index);
            cboCKBunrui->addItem(bunrui->CareKirokuBunruiName()->Text(), ZXNumberOrNone(bunrui->CareKirokuBunruiID()));
        }
        cboCKBunrui->setCurrentIndex(0);
    }
    // A role chosen for the previous unit must not narrow the items of the new one. It is cleared
    // first and set again below, from the role box once that is filled.
    FMaster->CRoleID()->SetIsNull(true);
    LoadMaster();
    // The grid is tied to the item list here; ReloadGrid later only rebuilds the rows from that
    // link.
    sdgCKKomokuList->LinkList(FMaster->CKKomokuList());
    sdgCKKomokuList->ZXLoadFromClass();
    const bool hasRoles = careschedule::FillRoles(*cboRoleList, *FRoles, FUnyoGroupID, FUnyoProjectID);
    FRolePanel->setVisible(hasRoles);
    // Filling the box does not run the handler, so it is called here to load the items for the
    // role now selected.
    cboRoleListZXChange();
}

void TfrmCKKomokuSel::cboRoleListZXChange()
{
    const QString role = careschedule::SelectedRole(*cboRoleList);
    // No role is stored as null, not as 0, so that the items are loaded without a role condition.
    if (role.isEmpty())
        FMaster->CRoleID()->SetIsNull(true);
    else
        FMaster->CRoleID()->SetNumber(role.toInt());
    LoadMaster();
    ReloadGrid();
}

void TfrmCKKomokuSel::cboCKBunruiZXChange()
{
    ReloadGrid();
}

void TfrmCKKomokuSel::edtSearchKeyWordZXChange()
{
    // The keywords narrow the items as the master loads them.
    FMaster->CSearchKeyWord()->SetText(edtSearchKeyWord->text());
    LoadMaster();
    ReloadGrid();
}

// Takes the keywords from the edit field each time, so a reload for another reason keeps the
// search. The hidden marks are set on the items just loaded. The caller has to rebuild the grid
// afterwards, because its rows still come from the load before.
void TfrmCKKomokuSel::LoadMaster()
{
    FMaster->CSearchKeyWord()->SetText(edtSearchKeyWord->text());
    FMaster->LoadFromDB();
    MarkHidden();
}

void TfrmCKKomokuSel::MarkHidden()
{
    // The same date at both ends makes the checked period a single day.
    pCheckNotDispCKKomoku(*FMaster, FUnyoGroupID, FUnyoProjectID, FDate, FDate);
}

void TfrmCKKomokuSel::ReloadGrid()
{
    sdgCKKomokuList->ZXLoadFromClass();
    sdgCKKomokuList->Grid().viewport()->update();
}

bool TfrmCKKomokuSel::RoleListVisible() const
{
    // Asks for isHidden, since isVisible would also be false for a shown panel while the form
    // itself is not on screen.
    return !FRolePanel->isHidden();
}

bool TfrmCKKomokuSel::IsMasterLoaded() const
{
    return FMaster->IsLoaded()->Value();
}

void TfrmCKKomokuSel::RefreshForDate(TDateTime ADate)
{
    FDate = ADate;
    const TZBCKKomoku* selected = SelectedItem();
    // The ID is remembered because row numbers shift when items appear or disappear: if the item
    // in row 1 becomes hidden, the one selected in row 3 moves to row 2. An item hidden on the new
    // date is simply not found again. The database is not read, only the marks change.
    const int id = selected != nullptr ? ZXNumberOrNone(selected->CKKomokuID()) : -1;
    MarkHidden();
    ReloadGrid();
    if (id >= 0)
        SelectItem(id);
}

void TfrmCKKomokuSel::chkRepeatClick()
{
    // DrawItem reads the check box while painting, so a repaint is enough to show or remove the
    // icon.
    sdgCKKomokuList->Grid().viewport()->update();
    ZXR().ZXIniWrite(kIniSection, QStringLiteral("RepeatUmu"), onOff(chkRepeat->isChecked()));
}

void TfrmCKKomokuSel::spbFrontClick()
{
    ApplyStayOnTop();
    ZXR().ZXIniWrite(kIniSection, QStringLiteral("StayOnTop"), onOff(spbFront->isChecked()));
}

void TfrmCKKomokuSel::ApplyStayOnTop()
{
    const bool onTop = spbFront->isChecked();
    // The shortcut holds only once the native window exists; before that the flag is set even if
    // it already has the wanted value.
    if (testAttribute(Qt::WA_WState_Created) && windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing the flag hides a shown window: it is shown again where it was, not activated.
    const bool visible = isVisible();
    // Position and visibility are read before the flag changes, as afterwards the window is hidden
    // and may have lost its place.
    const QPoint at = pos();
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible) {
        move(at);
        show();
    }
}

QString TfrmCKKomokuSel::BunruiName(const TZBCKKomoku& AKomoku) const
{
    const TZBCareKirokuBunrui* bunrui = FBunrui->FindBunrui(ZXNumberOrNone(AKomoku.CKBunruiID()));
    return bunrui != nullptr ? bunrui->CareKirokuBunruiName()->Text() : QStringLiteral("（未設定）");
}

void TfrmCKKomokuSel::DrawItem(QPainter& ACanvas, const QRect& ARect, const TZBCKKomoku& AKomoku) const
{
    ACanvas.save();
    QRect text = ARect;
    if (chkRepeat->isChecked()) {
        const QPixmap icon = careschedule::RepeatIcon();
        ACanvas.drawPixmap(ARect.right() - 2 - icon.width(), ARect.top() + 1, icon);
        // The text ends where the icon begins, so a long name wraps instead of running under it.
        // With a right edge of 189 and an icon 16 wide, both are at 171.
        text.setRight(ARect.right() - 2 - icon.width());
    }
    ACanvas.setPen(Qt::black);
    ACanvas.setFont(sized(11));
    const QRect nameArea = text.adjusted(4, 2, -2, 0);
    // Measured with the font and flags used for drawing, because the bottom of this rectangle
    // decides where the category starts. The font has to be set before this call.
    const QRect nameRect = ACanvas.boundingRect(nameArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                                                AKomoku.CKKomokuName()->Text());
    ACanvas.drawText(nameArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, AKomoku.CKKomokuName()->Text());
    ACanvas.setFont(sized(8));
    ACanvas.setPen(QColorOf(8092539));
    const QRect bunruiArea(text.left() + 4, nameRect.bottom() + 10, text.width() - 8, ARect.bottom() - nameRect.bottom());
    ACanvas.drawText(bunruiArea, Qt::TextWordWrap | Qt::AlignRight | Qt::AlignTop, BunruiName(AKomoku));
    ACanvas.restore();
}

void TfrmCKKomokuSel::SetRowHeights()
{
    TZXStringDataGrid& grid = sdgCKKomokuList->Grid();
    const int iconWidth = chkRepeat->isChecked() ? careschedule::RepeatIcon().width() + 2 : 0;
    // The 6 are the margins DrawItem leaves beside the name, 4 on the left and 2 on the right: 190
    // - 6 = 184 without the icon, and less by its width and 2 with it.
    const int width = kItemColWidth - 6 - iconWidth;
    const QFontMetrics nameMetrics(sized(11));
    const QFontMetrics bunruiMetrics(sized(8));
    // Row 0 is the title row, so the items start at 1 and end at the row object count itself.
    for (int row = 1; row <= sdgCKKomokuList->RowObjectCount(); ++row) {
        const auto* komoku = zx::zx_cast<TZBCKKomoku>(sdgCKKomokuList->GetRowObject(row));
        if (komoku == nullptr)
            continue;
        const int name = nameMetrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap,
                                                  komoku->CKKomokuName()->Text()).height();
        const int bunrui = bunruiMetrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap,
                                                      BunruiName(*komoku)).height();
        // The sum follows DrawItem: 2 above the name, 10 between name and category and 10 below. A
        // name 18 high and a category 13 high give 2 + 18 + 10 + 13 + 10 = 53; a smaller sum is
        // raised to 35.
        grid.SetRowHeights(row, std::max(kRowHeight, 2 + name + 10 + bunrui + 10));
    }
}

void TfrmCKKomokuSel::sdgCKKomokuListZXDragSend(TZXDragObject& ADragObject)
{
    TZBCKKomoku* komoku = SelectedItem();
    // With no item on the current row the drag object is left as it came.
    if (komoku == nullptr)
        return;
    // The drag carries a pointer to the item in FMaster, not a copy, so it is good only as long as
    // that item is; the repeat mark travels beside it as text.
    ADragObject.Items = {komoku};
    ADragObject.DragData = komoku;
    ADragObject.Strings = QStringList{onOff(chkRepeat->isChecked())};
    const QFont font = sized(10);
    const QFontMetrics metrics(font);
    // The height of one line plus 4 is the least, so even an empty name gives an image that can be
    // painted.
    const int height = std::max(metrics.height() + 4, metrics.boundingRect(QRect(0, 0, kDragImageWidth, 1000),
                                                                          Qt::TextWordWrap | Qt::AlignCenter,
                                                                          komoku->CKKomokuName()->Text()).height());
    QPixmap image(kDragImageWidth, height);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::TextWordWrap | Qt::AlignCenter, komoku->CKKomokuName()->Text());
    // Painting is ended before the pixmap is handed over, while the painter would still be holding
    // it.
    painter.end();
    ADragObject.Image = image;
}

QStringList TfrmCKKomokuSel::ListedNames() const
{
    QStringList names;
    for (int row = 1; row <= sdgCKKomokuList->RowObjectCount(); ++row)
        if (const TZBCKKomoku* komoku = ListedItem(row))
            names << komoku->CKKomokuName()->Text();
    return names;
}

TZBCKKomoku* TfrmCKKomokuSel::ListedItem(int ARow) const
{
    return zx::zx_cast<TZBCKKomoku>(sdgCKKomokuList->GetRowObject(ARow));
}

TZBCKKomoku* TfrmCKKomokuSel::SelectedItem() const
{
    return ListedItem(sdgCKKomokuList->Grid().Row());
}

// Searches the listed rows only, so an item filtered out by category, role, keyword or date is not
// found; the result is then false and the current row stays.
bool TfrmCKKomokuSel::SelectItem(int ACKKomokuID)
{
    for (int row = 1; row <= sdgCKKomokuList->RowObjectCount(); ++row) {
        const TZBCKKomoku* komoku = ListedItem(row);
        if (komoku != nullptr && ZXNumberOrNone(komoku->CKKomokuID()) == ACKKomokuID) {
            sdgCKKomokuList->Grid().SetRow(row);
            return true;
        }
    }
    return false;
}

void TfrmCKKomokuSel::btnMasterClick()
{
    TZXOpenKey key;
    key.ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
    key.ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    QStringList result;
    // An unset RunItemMaster is treated like one that gives no answer, and only the answer 1 leads
    // to a reload.
    const std::optional<int> answer = FEnv.RunItemMaster ? FEnv.RunItemMaster(key, TZXModuleCall{}, result)
                                                          : std::nullopt;
    // Without the item master installed nothing happens.
    if (!answer || *answer != 1)
        return;
    LoadMaster();
    ReloadGrid();
    if (OnMasterChanged)
        OnMasterChanged();
}

void TfrmCKKomokuSel::btnAddClick()
{
    TZXOpenKey key;
    key.ZXUnyoGroupID()->SetNumber(FUnyoGroupID);
    key.ZXUnyoProjectID()->SetNumber(FUnyoProjectID);
    TZXModuleCall call;
    call.FormIndex = 1;
    // The form takes the objects as handed over, without loading them.
    call.ShowMode = smNoLoad;
    call.ShowValue = 2;
    // The category view comes first and the selected item, if there is one, second. Both are lent
    // as pointers and still belong to this form, so they must not be reloaded before the call
    // returns.
    call.Objects.push_back(FBunrui.get());
    if (TZBCKKomoku* selected = SelectedItem())
        call.Objects.push_back(selected);
    QStringList result;
    const std::optional<int> answer = FEnv.RunItemMaster ? FEnv.RunItemMaster(key, call, result) : std::nullopt;
    // Without the item master installed nothing happens.
    if (!answer || *answer != 1)
        return;
    const QString role = careschedule::SelectedRole(*cboRoleList);
    bool numbered = false;
    // An empty result or one that is no number leaves numbered false; the lists are then reloaded,
    // but nothing is assigned or selected.
    const int newID = result.value(0).toInt(&numbered);
    // The list is loaded for the chosen role, so the new item has to be given to that role before
    // the reload in order to be among its items.
    if (!role.isEmpty() && numbered) {
        TZXUnyoRole assignment;
        // The key is taken from the loaded roles, so the assignment goes to the unit they belong
        // to.
        assignment.ZXOpenKey()->Assign(FRoles->ZXOpenKey());
        assignment.RoleID()->SetNumber(role.toInt());
        // A failed assignment is rolled back; the list is reloaded all the same.
        zxrecords::RunInTransaction([&assignment, newID] { return assignment.InsertCKKomoku(newID); });
    }
    LoadMaster();
    ReloadGrid();
    if (numbered)
        SelectItem(newID);
    // Called last, so a listener that asks this form finds the new list and selection.
    if (OnMasterChanged)
        OnMasterChanged();
}
