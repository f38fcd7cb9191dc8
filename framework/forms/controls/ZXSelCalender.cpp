/*
 * A pop-up date picker made of a list of years with their era names, twelve month buttons, a today
 * button and a month grid. FDate holds the one current date and is handed to the grid as well.
 * Each click handler changes FDate, rebuilds the year list where needed and ends in refresh(true),
 * which brings list, buttons and grid into line with the date and calls OnChange. FYears runs
 * parallel to the list's rows, so the two are filled together. doShow has to run first: it loads
 * the eras and fills the list, and the click handlers do nothing while no year is selected.
 */
#include "framework/forms/controls/ZXSelCalender.h"

#include "framework/core/ZXTimeData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const QColor markedMonth(0xFF, 0xC1, 0xE0);

// A coloured month (or today) button: a shape with its caption on it.
class CaptionShape : public TZXShape {
public:
    CaptionShape(const QString& caption, std::function<void()> click, QWidget* parent)
        : TZXShape(parent), m_click(std::move(click))
    {
        auto* label = new TZXLabel(this);
        label->setText(caption);
        label->setAlignment(Qt::AlignCenter);
        // Lets the mouse events through to the shape below, which would otherwise get no release
        // over its caption.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label);
        setMinimumSize(42, 24);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_click();
    }

private:
    std::function<void()> m_click;
};

int yyyymmddOf(rtl::TDateTime date)
{
    return ZXR().DGetYYYYMMDD(date);
}

} // namespace

TfrmSelCalender::TfrmSelCalender(QWidget* parent)
    : ui::Form(parent), FDate(std::make_unique<TZXDate>()), FScheduleList(std::make_unique<TZXTimeList>())
{
    setObjectName(QStringLiteral("frmSelCalender"));
    setCaption(QStringLiteral("frmSelCalender"));
    FDate->SetCurDate();
    FDate->SetIsNull(true);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xB0, 0xD8, 0xFF));
    setPalette(colours);

    auto* layout = new QHBoxLayout(this);
    auto* years = new QVBoxLayout;
    btnUpGengo = new TZXButton(this);
    btnUpGengo->setText(QStringLiteral("▲"));
    lstGengo = new TZXListBox(this);
    lstGengo->setObjectName(QStringLiteral("lstGengo"));
    btnDownGengo = new TZXButton(this);
    btnDownGengo->setText(QStringLiteral("▼"));
    btnGengoSW = new TZXButton(this);
    btnGengoSW->setText(QStringLiteral("元号切替"));
    for (QWidget* control : std::initializer_list<QWidget*>{btnUpGengo, lstGengo, btnDownGengo, btnGengoSW})
        years->addWidget(control);
    lstGengo->setFixedWidth(150);
    layout->addLayout(years);
    connect(btnUpGengo, &QPushButton::clicked, this, &TfrmSelCalender::btnUpGengoClick);
    connect(btnDownGengo, &QPushButton::clicked, this, &TfrmSelCalender::btnDownGengoClick);
    connect(btnGengoSW, &QPushButton::clicked, this, &TfrmSelCalender::btnGengoSWClick);
    connect(lstGengo, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstGengoClick(lstGengo->row(item)); });

    auto* right = new QVBoxLayout;
    auto* months = new QGridLayout;
    for (int month = 1; month <= 12; ++month) {
        auto* shape = new CaptionShape(QStringLiteral("%1月").arg(month), [this, month] { MonthClick(month); }, this);
        shape->setObjectName(QStringLiteral("Shape%1").arg(month));
        // refresh compares this tag with the date's month to colour the chosen button.
        ui::setTag(shape, month);
        shape->SetPen(QPen(QColor(0xFF, 0x80, 0x80)));
        // Two rows of six: month 8 goes to row 7 / 6 = 1, column 7 % 6 = 1. The today button takes
        // column 6 across both rows.
        months->addWidget(shape, (month - 1) / 6, (month - 1) % 6);
        monthShapes.push_back(shape);
    }
    Shape14 = new CaptionShape(QStringLiteral("今日"), [this] { TodayClick(); }, this);
    Shape14->setObjectName(QStringLiteral("Shape14"));
    Shape14->SetBrush(QColor(0xFF, 0xD9, 0xD9));
    months->addWidget(Shape14, 0, 6, 2, 1);
    right->addLayout(months);

    sdgCalender = new TZXCalender(this);
    sdgCalender->setObjectName(QStringLiteral("sdgCalender"));
    sdgCalender->SetZXCalenderButtons({});
    sdgCalender->SetZXStartWeekDay(wdSun);
    TZXCellColorSet& cellColours = sdgCalender->ZXCellColorSet();
    cellColours.FixNormal = QColor(0xEE, 0xEE, 0xEE);
    cellColours.Normal = Qt::white;
    cellColours.OutOfDay = QColor(0xDB, 0xDB, 0xDB);
    cellColours.Day = Qt::white;
    cellColours.Today = QColor(0xFF, 0xC1, 0xE0);
    cellColours.Frame = QColor(0xC0, 0xC0, 0xC0);
    TZXCellSizeSet& sizes = sdgCalender->ZXCellSizeSet();
    sizes.FooterHeight = 0;
    TZXFontSet& fonts = sdgCalender->ZXFontSet();
    fonts.FixText.setPixelSize(16);
    fonts.HeaderDay.setPixelSize(15);
    fonts.HeaderText.setPixelSize(15);
    fonts.DetailText.setPixelSize(13);
    fonts.FooterText.setPixelSize(15);
    fonts.FooterPage.setPixelSize(15);
    fonts.BackGroundText.setPixelSize(16);
    sdgCalender->setFixedSize(294, 210);
    sdgCalender->OnZXMouseDown = [this](TZXStringDataGrid&, TZXDaySet* cell) {
        if (cell)
            DayPress(cell->Col, cell->Row);
    };
    right->addWidget(sdgCalender);
    layout->addLayout(right);
}

TfrmSelCalender::~TfrmSelCalender() = default;

QStringList TfrmSelCalender::YearLines() const
{
    QStringList lines;
    for (int i = 0; i < lstGengo->count(); ++i)
        lines << lstGengo->item(i)->text();
    return lines;
}

int TfrmSelCalender::SelectedYearLine() const
{
    return lstGengo->currentRow();
}

int TfrmSelCalender::selectedYear() const
{
    // Without a selected row the index is -1, value() gives an empty string and the year is 0, so
    // callers check the selection first.
    return FYears.value(lstGengo->currentRow()).toInt();
}

QColor TfrmSelCalender::MonthColor(int month) const
{
    return month >= 1 && month <= 12 ? monthShapes[size_t(month - 1)]->Brush().color() : QColor();
}

void TfrmSelCalender::loadEras()
{
    FEraNames.clear();
    FEras.clear();
    FOldestEraStart = 0;
    // Without a host query the era list stays empty and the oldest start stays 0, so BuildYears
    // leaves out no year; doShow tries again at the next show.
    if (!gFuncParam || !gFuncParam->clQuery1)
        return;
    db::Query& query = *gFuncParam->clQuery1;
    query.close();
    query.setSql(QStringLiteral("select 名称, 開始年月日 from BASIC.元号マスタ order by 開始年月日 desc"));
    query.open();
    // An era lasts until the day before the next one begins.
    int nextStart = 0;
    for (; !query.eof(); query.next()) {
        const rtl::TDateTime start = query.field(QStringLiteral("開始年月日")).asDateTime();
        // Rows come newest first, so nextStart is the start of the era read just before. If that
        // is 20190501, this era ends on 20190430. The newest era has no successor and gets 0,
        // meaning still in force.
        const int end = nextStart == 0 ? 0 : yyyymmddOf(rtl::fromDayKey(nextStart).value_or(0) - 1);
        FEras.push_back({query.field(QStringLiteral("名称")).asText(), yyyymmddOf(start), end});
        FEraNames << FEras.back().name;
        // Overwritten by each row; the last one, the oldest era, stays.
        FOldestEraStart = FEras.back().start;
        nextStart = FEras.back().start;
    }
    query.close();
}

// Lists FYearCount years downwards from topYear: 2026 with a count of 9 gives 2026 to 2018.
// Clearing the list drops its selection, so the caller has to select a row again, itself or
// through refresh.
void TfrmSelCalender::BuildYears(int topYear)
{
    FYears.clear();
    lstGengo->clear();
    const int currentYear = rtl::toQDate(rtl::today()).year();
    for (int i = 0; i < FYearCount; ++i) {
        const int year = topYear - i;
        // Years before the oldest era are left out, so the list can be shorter than FYearCount: a
        // start of 18680101 gives 1868 as the lowest year.
        if (year < FOldestEraStart / 10000)
            continue;
        FYears << QString::number(year);
        // The era is taken from the last day of the year, so a year in which the era changes
        // appears under the newer one.
        const rtl::TDateTime lastDay = rtl::encodeDate(year, 12, 31);
        const QString eraYear = ZXR().DFormatString(lastDay, QStringLiteral("e"));
        // The first year of an era is written 元 instead of its number.
        const QString format = QStringLiteral("ggg") +
                               (eraYear == QStringLiteral("1") ? QStringLiteral("\"元\"") : QStringLiteral("eee")) +
                               QStringLiteral("\"年 (\"") + QString::number(year) + QStringLiteral("\")\"");
        QString line = ZXR().DFormatString(lastDay, format);
        if (year == currentYear)
            line += QStringLiteral(" *");
        lstGengo->addItem(line);
    }
}

void TfrmSelCalender::SetDateTo(int year, int month, int day)
{
    const int last = rtl::daysInMonth(year, month);
    // The day is held within the month: going from 31 January to February 2023 gives the 28th,
    // where the 31st would be no valid date.
    FDate->SetDate(rtl::encodeDate(year, month, std::clamp(day, 1, last)));
}

void TfrmSelCalender::refresh(bool notify)
{
    sdgCalender->ZXLoadFromClass();
    const int month = rtl::toQDate(FDate->Date()).month();
    for (TZXShape* shape : monthShapes)
        shape->SetBrush(ui::tag(shape) == month ? markedMonth : QColor(Qt::white));
    // A year that is not in the list gives row -1 and clears the selection, after which the click
    // handlers return at once. Rebuild the list around the date before calling refresh.
    lstGengo->setCurrentRow(int(FYears.indexOf(QString::number(rtl::toQDate(FDate->Date()).year()))));
    sdgCalender->MoveToDate(FDate->Date());
    if (notify && OnChange)
        OnChange(nullptr);
}

void TfrmSelCalender::doShow()
{
    FYearCount = 9;
    // The eras are read once per form and kept for later shows.
    if (FEraNames.isEmpty())
        loadEras();
    sdgCalender->Grid().viewport()->setCursor(Qt::PointingHandCursor);
    sdgCalender->ZXDrawSelect = true;
    // The grid gets plain pointers; this form goes on owning both objects.
    sdgCalender->ZXAssign(FDate.get(), FScheduleList.get());
    // Two years above the date's own, which puts that year on the third line.
    BuildYears(rtl::toQDate(FDate->Date()).year() + 2);
    // Showing the form is not a change of date, so OnChange is not called.
    refresh(false);
}

void TfrmSelCalender::FormDeactivate()
{
    hide();
    if (OwnerForm) {
        OwnerForm->raise();
        OwnerForm->activateWindow();
    }
}

void TfrmSelCalender::MonthClick(int month)
{
    if (SelectedYearLine() < 0)
        return;
    const QDate date = rtl::toQDate(FDate->Date());
    SetDateTo(date.year(), month, date.day());
    refresh(true);
}

void TfrmSelCalender::TodayClick()
{
    if (SelectedYearLine() < 0)
        return;
    FDate->SetDate(rtl::today());
    BuildYears(rtl::toQDate(rtl::today()).year() + 2);
    refresh(true);
}

void TfrmSelCalender::DayPress(int col, int row)
{
    if (SelectedYearLine() < 0)
        return;
    const TZXDaySet* cell = sdgCalender->DaySet(col, row);
    // Cells that stand for no day carry -1 and are ignored.
    if (!cell || cell->Day == -1)
        return;
    SetDateTo(selectedYear(), rtl::toQDate(FDate->Date()).month(), cell->Day);
    // True only while refresh runs, so an OnChange handler can tell a pressed day from a change of
    // month or year.
    FDayClicked = true;
    refresh(true);
    FDayClicked = false;
}

void TfrmSelCalender::lstGengoClick(int line)
{
    if (line < 0 || line >= FYears.size())
        return;
    // Comes first because selectedYear() reads the current row.
    lstGengo->setCurrentRow(line);
    const QDate date = rtl::toQDate(FDate->Date());
    SetDateTo(selectedYear(), date.month(), date.day());
    refresh(true);
}

void TfrmSelCalender::btnUpGengoClick()
{
    if (SelectedYearLine() < 0 || FYears.isEmpty())
        return;
    // Pages by the nine years a full list holds: with 2026 on top the new list is 2035 to 2027.
    // Its last line is then selected, the year next to the old top.
    BuildYears(FYears.first().toInt() + 9);
    lstGengo->setCurrentRow(lstGengo->count() - 1);
    const QDate date = rtl::toQDate(FDate->Date());
    SetDateTo(selectedYear(), date.month(), date.day());
    refresh(true);
}

void TfrmSelCalender::btnDownGengoClick()
{
    if (SelectedYearLine() < 0 || FYears.isEmpty())
        return;
    // Once the oldest era's year is on the last line, the list's at most nine years mean that
    // going back nine more would leave it empty and selectedYear() would be 0.
    if (FYears.last() == QString::number(FOldestEraStart / 10000))
        return;
    BuildYears(FYears.first().toInt() - 9);
    lstGengo->setCurrentRow(0);
    const QDate date = rtl::toQDate(FDate->Date());
    SetDateTo(selectedYear(), date.month(), date.day());
    refresh(true);
}

// Jumps to the last day of the era before the one in force, and from the oldest era round to the
// newest, for which the date becomes today.
void TfrmSelCalender::btnGengoSWClick()
{
    if (SelectedYearLine() < 0)
        return;
    // The first of January of the selected year, so 2019 gives 20190101. The jump from the newest
    // era lands on 20190430, and January still finds the older era there, so the next press goes
    // on back; December would find the newer one and the jump would repeat.
    const int n = FYears.value(SelectedYearLine()).left(4).toInt() * 10000 + 101;
    const Era* inForce = nullptr;
    for (const Era& era : FEras)
        if (era.start <= n && (era.end == 0 || era.end >= n)) {
            inForce = &era;
            break;
        }
    qsizetype k = 0;
    if (inForce) {
        k = FEraNames.indexOf(inForce->name);
        if (k < 0)
            return;
        // FEraNames is ordered newest first, so the next index is the older era; past the end it
        // wraps to 0. With no era in force k stays 0, the newest.
        ++k;
        if (k >= FEraNames.size())
            k = 0;
    }
    // Stays today's date when the chosen era is still in force (end 0) or no eras were loaded.
    int target = ZXR().DGetYYYYMMDD(rtl::today());
    if (k < FEraNames.size()) {
        const QString name = FEraNames.at(k).left(2);
        for (const Era& era : FEras)
            if (era.name == name && era.end != 0)
                target = era.end;
    }
    FDate->SetAsYYYYMMDD(target);
    BuildYears(rtl::toQDate(FDate->Date()).year() + 2);
    refresh(true);
}
