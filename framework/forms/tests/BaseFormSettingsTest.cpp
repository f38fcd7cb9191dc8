// What the installation's settings change on a shown base form: the component
// properties of framework edits, the gender images, and F11.

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/ZXCompoPropertyApply.h"
#include "framework/host/tests/TestHost.h"

#include "platform/os/SystemSettings.h"
#include "platform/os/IniFile.h"
#include "platform/testing/CaseNames.h"
#include "platform/ui/ScriptedModalService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A framework edit placed where the adjustments can move it.
TZXTextEdit* makeEdit(const QString& AName, const QString& ACaption, QWidget* AParent)
{
    // The parent widget owns the edit and deletes it, as usual in Qt, so callers keep a plain
    // pointer.
    auto* edit = new TZXTextEdit(AParent);
    edit->setObjectName(AName);
    edit->SetZXCaption(ACaption);
    // Edit and label have separate fonts, and a property has to change both. The 9 points here and
    // the position 10, 20 below are what the tests expect of an edit that was not adjusted.
    edit->setFont(QFont(QStringLiteral("IPAGothic"), 9));
    edit->SetZXLabelFont(QFont(QStringLiteral("IPAGothic"), 9));
    edit->setGeometry(10, 20, 120, 24);
    return edit;
}

// A screen with two framework edits whose captions share the beginning 利用者, and one ordinary
// QLineEdit. The shared part lets one property reach both edits; the ordinary one shows that other
// controls are not touched.
class TfrmEdits : public TfrmZXBase {
public:
    TfrmEdits()
    {
        // Object names are what a property's FormName and ComponentName are compared with, so the
        // texts here and in the tests must agree.
        setObjectName(QStringLiteral("frmEdits"));
        edtName = makeEdit(QStringLiteral("edtName"), QStringLiteral("利用者氏名"), this);
        edtKana = makeEdit(QStringLiteral("edtKana"), QStringLiteral("利用者カナ"), this);
        plain = new QLineEdit(this);
        plain->setObjectName(QStringLiteral("edtPlain"));
        plain->setFont(QFont(QStringLiteral("IPAGothic"), 9));
    }
    TZXTextEdit* edtName;
    TZXTextEdit* edtKana;
    QLineEdit* plain;
};

class BaseFormSettingsTest : public ::testing::Test {
protected:
    // Supplies what the properties are filtered by. The module counts as claimbuild, the file name
    // without folder and suffix; 12 is matched against the office list and 501 against the staff
    // list. Changing one of them means changing the cases below too.
    BaseFormSettingsTest()
    {
        host.context().clKankyoSet = &settings;
        host.context().stModulePath = QStringLiteral("/opt/tessivane/modules/claimbuild.so");
        host.context().inKikanCD = 12;
        host.context().inSyokuinCD = 501;
    }

    // Adds a property to the settings and returns it for the test to complete. Module and form
    // kind already match the test screen, and the filters left empty do not restrict it. Complete
    // it before the form is shown, since showing is when it is applied.
    TZXCompoProperty& property(const QString& AModules = QStringLiteral("claimbuild"))
    {
        auto* p = static_cast<TZXCompoProperty*>(settings.CompoPropertyList->ZXAdd());
        p->ModuleNames->SetCommaText(AModules);
        p->FormKbn->SetText(QStringLiteral("1"));
        return *p;
    }

    void showAndClose(TfrmZXBase& AForm)
    {
        // Queued first, because showModal returns only when the form has been closed. The form
        // lives in the caller, so its edits can still be examined afterwards.
        modal.queueAction([&AForm](ui::Form&) { AForm.btnClose->click(); });
        AForm.showModal();
    }

    testhost::TestHost host;
    ui::ScriptedModalService modal;
    // Stands after the service it refers to: members are destroyed in reverse order, so the scope
    // ends while the service still exists.
    ui::ScopedModalService modalScope{modal};
    TZXKankyoSet settings;
};

TEST_F(BaseFormSettingsTest, APropertyForTheScreenAdjustsItsNamedEdit)
{
    // The running module is second in the list, so a comparison with the first name or with the
    // whole text would miss it.
    TZXCompoProperty& p = property(QStringLiteral("claimissue,claimbuild"));
    p.FormName->SetText(QStringLiteral("frmEdits"));
    p.ComponentName->SetText(QStringLiteral("edtName"));
    p.FontSize->SetNumber(14);
    p.PosTop->SetNumber(40);
    p.PosLeft->SetNumber(70);
    p.Caption->SetText(QStringLiteral("お名前"));
    p.FontName->SetText(QStringLiteral("IPAMincho"));

    TfrmEdits form;
    showAndClose(form);
    EXPECT_EQ(form.edtName->ZXCaption(), QStringLiteral("お名前"));
    // QPoint takes x before y, hence PosLeft 70 and then PosTop 40.
    EXPECT_EQ(form.edtName->pos(), QPoint(70, 40));
    EXPECT_EQ(form.edtName->font().pointSize(), 14);
    EXPECT_EQ(form.edtName->ZXLabelFont().pointSize(), 14);
    EXPECT_EQ(form.edtName->font().family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(form.edtName->ZXLabelFont().family(), QStringLiteral("IPAMincho"));
    // The other edit keeps its own settings.
    EXPECT_EQ(form.edtKana->ZXCaption(), QStringLiteral("利用者カナ"));
    EXPECT_EQ(form.edtKana->pos(), QPoint(10, 20));
    EXPECT_EQ(form.edtKana->font().pointSize(), 9);
}

TEST_F(BaseFormSettingsTest, APropertyWithoutAComponentReplacesTheTargetCaptionInEveryEdit)
{
    // Neither form nor component is named, so the property reaches both framework edits. Only the
    // matching part of a caption is exchanged: 利用者氏名 becomes 入居者氏名, and the rest stays.
    TZXCompoProperty& p = property();
    p.TargetCaption->SetText(QStringLiteral("利用者"));
    p.Caption->SetText(QStringLiteral("入居者"));
    p.FontSize->SetNumber(12);

    TfrmEdits form;
    showAndClose(form);
    EXPECT_EQ(form.edtName->ZXCaption(), QStringLiteral("入居者氏名"));
    EXPECT_EQ(form.edtKana->ZXCaption(), QStringLiteral("入居者カナ"));
    EXPECT_EQ(form.edtKana->font().pointSize(), 12);
    // Empty values change nothing, and controls that are no framework edits are left alone.
    EXPECT_EQ(form.edtName->pos(), QPoint(10, 20));
    EXPECT_EQ(form.plain->font().pointSize(), 9);
}

// One way for a property to miss the screen. An empty text means that this filter does not
// restrict; the name becomes part of the test's name, so it has to consist of letters, digits or
// underscores.
struct NotApplied {
    const char* name;
    const char* modules;
    const char* formKbn;
    const char* formName;
    const char* offices;
    const char* staff;
};

class CompoPropertyNotAppliedTest : public BaseFormSettingsTest,
                                    public ::testing::WithParamInterface<NotApplied> {};

TEST_P(CompoPropertyNotAppliedTest, LeavesTheScreenAsDesigned)
{
    const NotApplied& c = GetParam();
    TZXCompoProperty& p = property(QString::fromUtf8(c.modules));
    p.FormKbn->SetText(QString::fromUtf8(c.formKbn));
    p.FormName->SetText(QString::fromUtf8(c.formName));
    p.ServiceKikanIDs->SetCommaText(QString::fromUtf8(c.offices));
    p.SyokuinIDs->SetCommaText(QString::fromUtf8(c.staff));
    // Serves as the probe: if the filter let the property through, the new caption would show in
    // the edits.
    p.Caption->SetText(QStringLiteral("変更"));

    TfrmEdits form;
    showAndClose(form);
    EXPECT_EQ(form.edtName->ZXCaption(), QStringLiteral("利用者氏名"));
    EXPECT_EQ(form.edtKana->ZXCaption(), QStringLiteral("利用者カナ"));
}

// Each case spoils a single condition and leaves the others matching. In the last one office 12
// fits, so it is staff number 500 against the context's 501 that keeps the property out.
INSTANTIATE_TEST_SUITE_P(
    Cases, CompoPropertyNotAppliedTest,
    ::testing::Values(NotApplied{"AnotherModule", "claimissue", "1", "", "", ""},
                      NotApplied{"AnotherFormKind", "claimbuild", "2", "", "", ""},
                      NotApplied{"AnotherForm", "claimbuild", "1", "frmOther", "", ""},
                      NotApplied{"AnotherOffice", "claimbuild", "1", "", "11,13", ""},
                      NotApplied{"AnotherStaffMember", "claimbuild", "1", "", "12", "500"}),
    [](const auto& info) { return std::string(info.param.name); });

// The share of pixels of the picture that are not white.
double inkShare(const QPixmap& APicture, const QRect& AArea)
{
    // Counts the pixels inside the area that differ from opaque white, so a transparent pixel
    // counts as ink too. The area is cut off at the right and bottom edges of the picture. With 5
    // such pixels out of 200 the result is 0.025.
    const QImage image = APicture.toImage();
    int ink = 0;
    int all = 0;
    for (int y = AArea.top(); y <= AArea.bottom() && y < image.height(); ++y)
        for (int x = AArea.left(); x <= AArea.right() && x < image.width(); ++x, ++all)
            ink += image.pixelColor(x, y) != QColor(Qt::white) ? 1 : 0;
    // An area wholly outside the picture has no pixels; it gives 0 instead of a division by zero.
    return all == 0 ? 0 : double(ink) / all;
}

TEST_F(BaseFormSettingsTest, GenderImagesShowPicturesUnlessTheStaffSettingIs2)
{
    {
        TfrmEdits form;
        showAndClose(form);
        const QImage man = form.imgMan->pixmap().toImage();
        // Two null images compare equal, so without this check a picture missing on both sides
        // would pass.
        ASSERT_FALSE(man.isNull());
        EXPECT_EQ(man, QPixmap(QStringLiteral(":/pictures/man.png")).toImage());
        EXPECT_EQ(form.imgWoman->pixmap().toImage(), QPixmap(QStringLiteral(":/pictures/woman.png")).toImage());
        EXPECT_NE(man, form.imgWoman->pixmap().toImage());
    }
    // Set before the second form is built and shown, and the first form is already gone, so its
    // pictures cannot be mistaken for these.
    settings.KankyoSyokuinSet->SeibetuDispKbn->SetText(QStringLiteral("2"));
    TfrmEdits form;
    showAndClose(form);
    const QPixmap man = form.imgMan->pixmap();
    const QPixmap woman = form.imgWoman->pixmap();
    ASSERT_FALSE(man.isNull());
    // The areas are the upper half and the last quarter. For a picture 24 pixels high that is rows
    // 0 to 11 and rows 18 to 23.
    const QRect top(0, 0, man.width(), man.height() / 2);
    const QRect bottom(0, man.height() * 3 / 4, man.width(), man.height() / 4);
    // A character drawn at the top on white: ink above, nothing at the bottom.
    EXPECT_GT(inkShare(man, top), 0.02);
    EXPECT_EQ(inkShare(man, bottom), 0.0);
    EXPECT_GT(inkShare(woman, top), 0.02);
    EXPECT_NE(man.toImage(), woman.toImage()); // 男 and 女 differ
}

TEST_F(BaseFormSettingsTest, F11StartsRemoteSupportOnlyWhenTheInstallationAllowsIt)
{
    QTemporaryDir install;
    const QString marker = install.filePath(QStringLiteral("started"));
    // A small shell script takes the place of the support program. It leaves a marker file, which
    // is how the test learns that another process was started.
    QFile program(install.filePath(QStringLiteral("ZXRemo")));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    // Closing writes out the buffered script; it must be complete on disk before F11 can start it.
    // The execute permission set next is needed as well.
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Points the installation at the temporary folder, so that the script is the program found.
    os::systemSettings().setValue(QStringLiteral("Install"), QStringLiteral("InstallRoot"), install.path());

    // Opens a new form for each press, so the settings of that moment apply. The key goes to the
    // ordinary edit holding the focus, which shows that F11 works from within a control.
    const auto pressF11 = [this] {
        TfrmEdits form;
        modal.queueAction([&form](ui::Form&) {
            form.plain->setFocus();
            QTest::keyClick(form.plain, Qt::Key_F11);
            form.btnClose->click();
        });
        form.showModal();
    };
    // The program runs on its own, so its marker may appear some time after the key press. The
    // wait ends as soon as the file is seen, and a last look after the loop catches one created
    // during the final pause.
    const auto startedWithin = [&marker](int AMilliseconds) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < AMilliseconds) {
            if (QFile::exists(marker))
                return true;
            QThread::msleep(20);
        }
        return QFile::exists(marker);
    };

    // The two cases that must not start anything come first, because the marker is never removed:
    // once it exists, a later check for its absence would fail.
    settings.UseRemoSupport->SetValue(false);
    pressF11();
    EXPECT_FALSE(startedWithin(300));
    settings.UseRemoSupport->SetValue(true);
    host.context().inSystemKind = 1; // the menu-driven start-up decides otherwise
    pressF11();
    EXPECT_FALSE(startedWithin(300));
    // The setting stays true, so the start-up kind alone makes the difference between this press
    // and the previous one. The 5000 is an upper limit, not a fixed wait.
    host.context().inSystemKind = 0;
    pressF11();
    EXPECT_TRUE(startedWithin(5000));
}

} // namespace

