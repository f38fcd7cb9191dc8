// A screen holding one of each common control, and a report page holding the
// report controls: drawn offscreen with their Japanese captions. With
// TESSIVANE_SCREENSHOT_DIR set the pictures are written there to be looked at.

#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXReportControls.h"
#include "framework/forms/controls/ZXStdCtrls.h"

#include "platform/report/Band.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grab.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGridLayout>

namespace {

// Does nothing unless the variable is set. The result of the save is not looked at, so a folder
// that cannot be written does not fail a test.
void keep(const QImage& picture, const QString& name)
{
    if (qEnvironmentVariableIsSet("TESSIVANE_SCREENSHOT_DIR"))
        picture.save(QDir(qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR")).filePath(name));
}

// Whether the picture holds dark pixels (drawn text) inside the rectangle.
bool hasInk(const QImage& picture, const QRect& area)
{
    // QRect's bottom and right are the last row and column inside it, hence <=. The area must lie
    // within the picture, as pixel() has no meaning outside it. Dark means a grey value below 100
    // of 255.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 100)
                return true;
    return false;
}

// Builds the controls as children of one form, lays them out in a grid and looks for ink where
// three captioned controls stand.
TEST(GalleryTest, AScreenOfCommonControlsIsDrawn)
{
    ui::Form form;
    form.setCaption(QStringLiteral("部品の一覧"));
    auto* grid = new QGridLayout(&form);
    auto* label = new TZXLabel(&form);
    label->setText(QStringLiteral("ヘルプを開く"));
    auto* button = new TZXButton(&form);
    button->setText(QStringLiteral("保存"));
    auto* edit = new TZXEdit(&form);
    edit->setText(QStringLiteral("介護　太郎"));
    auto* number = new TZXEdit(&form);
    number->SetZXNumOnly(true);
    number->SetZXMinValue(10);
    number->SetZXAlignment(Qt::AlignRight);
    // Below the minimum of 10 set above, so the gallery also holds a number that is out of range.
    number->setText(QStringLiteral("5"));
    auto* memo = new TZXMemo(&form);
    memo->setPlainText(QStringLiteral("備考\n二行目"));
    auto* check = new TZXCheckBox(QStringLiteral("送迎あり"), &form);
    check->setChecked(true);
    auto* combo = new TZXComboBox(&form);
    combo->addItems({QStringLiteral("要介護１"), QStringLiteral("要介護２")});
    auto* list = new TZXListBox(&form);
    list->addItems({QStringLiteral("訪問介護"), QStringLiteral("通所介護")});
    auto* radio = new TZXRadioGroup(&form);
    radio->setTitle(QStringLiteral("範囲"));
    radio->SetItems({QStringLiteral("全員"), QStringLiteral("担当のみ")});
    radio->SetItemIndex(1);
    auto* pages = new TZXPageControl(&form);
    pages->addTab(new QWidget, QStringLiteral("基本"));
    pages->addTab(new QWidget, QStringLiteral("家族"));
    auto* arrow = new TZXShape(&form);
    arrow->SetEtcType(etArrowRight);
    arrow->SetBrush(QColor(0x80, 0xC0, 0xFF));
    // Gives the shape a least size, so the grid cannot squeeze the figure away.
    arrow->setMinimumSize(100, 40);
    auto* triangle = new TZXShape(&form);
    triangle->SetEtcType(etTriangleBGSolid);
    triangle->setMinimumSize(60, 40);
    auto* bar = new TZXProgressBar(&form);
    bar->setRange(0, 10);
    bar->setValue(4);
    auto* picker = new TZXDateTimePicker(&form);
    // A fixed date keeps the picture from changing with the day the test runs.
    picker->setDate(QDate(2019, 5, 1));

    // The order here sets the place on the form. Two columns are filled row by row, so the check
    // box at index 5 lands in row 2, column 1.
    const QList<QWidget*> controls{label, button, edit, number, memo, check, combo, list,
                                   radio, pages, arrow, triangle, bar, picker};
    for (int i = 0; i < controls.size(); ++i)
        grid->addWidget(controls.at(i), i / 2, i % 2);
    // The size is set before the grab, because the control geometry used afterwards comes from the
    // layout at this size.
    form.resize(520, 560);
    const QImage picture = ui::grabImage(form);
    // Stops the test here, since the ink search below would read pixels of an empty picture.
    ASSERT_FALSE(picture.isNull());
    keep(picture, QStringLiteral("controls.png"));
    // The controls are direct children of the form, so geometry() is already in the picture's
    // coordinates. The casts give the braced list a single element type, which the loop needs.
    for (QWidget* control : {static_cast<QWidget*>(label), static_cast<QWidget*>(edit), static_cast<QWidget*>(check)})
        EXPECT_TRUE(hasInk(picture, control->geometry())) << control->metaObject()->className();
}

// Puts a label, a memo and an image on one band, then checks the built document twice, as text and
// as a picture.
TEST(GalleryTest, AReportPageOfTheReportControlsIsDrawn)
{
    report::Report printed(QStringLiteral("部品の帳票"));
    report::Band& band = printed.addBand(report::BandKind::Title, QStringLiteral("タイトル"), 60);
    auto& label = band.add<TZXLabelR>(QStringLiteral("lblTitle"), QRectF(10, 5, 120, 8));
    // Carries spaces at both ends; the check below looks only for the words between them.
    label.SetZXText(QStringLiteral("  介護記録  "));
    auto& memo = band.add<TZXMemoR>(QStringLiteral("memNote"), QRectF(10, 20, 60, 10));
    qreal tallest = 0;
    // The text is long for a memo 60 wide and 10 high, so its height is fitted to the text, and
    // this has to happen before the report is built.
    memo.TextSetHeight(report::TextMetrics(),
                       QStringLiteral("本日は体調良好。昼食を全量摂取し、午後はレクリエーションに参加した。"), tallest);
    QImage stamp(40, 40, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    stamp.fill(QColor(0xE0, 0x40, 0x40));
    band.add<TZXImageR>(QStringLiteral("imgStamp"), QRectF(150, 5, 20, 20), stamp);
    // Text and picture are both taken from this one document, so the two checks speak of the same
    // build.
    const report::Document document = printed.build();
    const QString text = report::documentText(document);
    EXPECT_TRUE(text.contains(QStringLiteral("介護記録")));
    EXPECT_TRUE(text.contains(QStringLiteral("本日は体調良好")));
    const QImage page = report::renderImage(document, 1, 72);
    ASSERT_FALSE(page.isNull());
    keep(page, QStringLiteral("report-controls.png"));
}

} // namespace
