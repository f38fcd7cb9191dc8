// The claim modules' main-form set-up through the host context: caption, background
// and the help button.

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXHelpSet.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/forms/ZXBase.h"
#include "framework/host/tests/TestHost.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A minimal main form with a background label and one edit, both owned by the form as its
// children. The tests hand it to the set-up calls of the context and then read its caption,
// background and help button.
class TfrmMainLook : public TfrmZXBase {
public:
    TfrmMainLook()
    {
        // This name and edtName below must match FORMNAME and COMPONENTNAME of the help row
        // inserted in the help button test.
        setObjectName(QStringLiteral("frmZXBase"));
        imgZXBackground = new QLabel(this);
        imgZXBackground->setObjectName(QStringLiteral("imgZXBackground"));
        imgZXBackground->resize(40, 30);
        edtName = new QLineEdit(this);
        edtName->setObjectName(QStringLiteral("edtName"));
    }
    QLabel* imgZXBackground;
    QLineEdit* edtName;
};

// One corner pixel is enough because each expected background is a plain colour. If no pixmap was
// set the colour is invalid and equals none of them.
QColor backgroundOf(const TfrmMainLook& AForm)
{
    return AForm.imgZXBackground->pixmap().toImage().pixelColor(0, 0);
}

class MainFormLookTest : public ::testing::Test {
protected:
    MainFormLookTest()
    {
        host.loadSchema(QStringLiteral("BASIC"));
        context.stSystemName = QStringLiteral("請求");
        context.stTitle = QStringLiteral("請求書発行");
        // The file's base name, claimissue, is also the MODULEID of the help row inserted below.
        context.stModulePath = QStringLiteral("/opt/tessivane/claimissue.so");
    }
    testhost::TestHost host;
    // Refers into host, so host must be declared before it: members are initialised in order of
    // declaration.
    TFuncParam& context = host.context();
    TfrmMainLook form;
};

TEST_F(MainFormLookTest, MainFormLookSetsAPlaceholderCaptionAndTheBackgroundStyle)
{
    form.setCaption(QStringLiteral("#"));
    context.SetMainFormLook(&form);
    EXPECT_EQ(form.caption(), QStringLiteral("[請求] - 請求書発行"));
    EXPECT_EQ(backgroundOf(form), QColor(Qt::white)); // no environment settings

    TZXKankyoSet settings;
    context.clKankyoSet = &settings;
    TfrmMainLook green;
    green.setCaption(QStringLiteral("固定見出し"));
    // Without a system name the caption loses its bracketed part as well, as the third form shows.
    context.stSystemName.clear();
    context.SetMainFormLook(&green);
    EXPECT_EQ(green.caption(), QStringLiteral("固定見出し")); // only "#" is replaced
    EXPECT_EQ(backgroundOf(green), QColor::fromRgb(0xF4FFF4));

    settings.KankyoSyokuinSet->HaikeiStyle->SetText(QStringLiteral("2"));
    TfrmMainLook white;
    white.setCaption(QStringLiteral("#"));
    context.SetMainFormLook(&white);
    EXPECT_EQ(white.caption(), QStringLiteral("請求書発行"));
    EXPECT_EQ(backgroundOf(white), QColor(Qt::white));
}

TEST_F(MainFormLookTest, CaptionAndHelpTakeTheHostsBackgroundPicture)
{
    QLabel hostImage;
    QPixmap picture(4, 4);
    picture.fill(Qt::darkBlue);
    hostImage.setPixmap(picture);
    context.clBackgroundImage = &hostImage;
    context.SetCaptionAndHelp(&form);
    EXPECT_EQ(form.caption(), QStringLiteral("[請求] - 請求書発行"));
    EXPECT_EQ(backgroundOf(form), QColor(Qt::darkBlue));

    // An empty picture must fall back to the white background instead of leaving the label blank.
    hostImage.setPixmap(QPixmap());
    TfrmMainLook plain;
    context.SetCaptionAndHelp(&plain);
    EXPECT_EQ(backgroundOf(plain), QColor(Qt::white));
}

TEST_F(MainFormLookTest, TheHelpButtonShowsOnlyWhenTheFormHasTopics)
{
    context.SetHelpButton(&form);
    // isHidden() reads the button's own flag. isVisible() would be false throughout, since the
    // form is never shown.
    EXPECT_TRUE(form.spbHelp->isHidden());

    host.run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ('T1', 101)"));
    host.run(QStringLiteral("insert into BASIC.Mヘルプ関連 (MODULEID, FORMNAME, COMPONENTNAME, TOPICID) "
                            "values ('claimissue', 'frmZXBase', 'edtName', 'T1')"));
    ASSERT_TRUE(context.clHelpSetList->LoadFromDB());
    context.SetHelpButton(&form);
    EXPECT_FALSE(form.spbHelp->isHidden());
    EXPECT_EQ(TZXHelpSetList::HelpContextOf(form.edtName), 101);

    // The menu-driven start-up leaves help to the menu.
    context.inSystemKind = 1;
    // The topic is still loaded and the button was showing a moment ago, so the start-up kind
    // alone hides it.
    context.SetHelpButton(&form);
    EXPECT_TRUE(form.spbHelp->isHidden());
}

} // namespace
