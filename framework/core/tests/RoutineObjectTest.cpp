// The routine object itself: its caption, the settings file, class tests, list
// freeing, the standard messages and the component text.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"
#include "platform/os/IniFile.h"
#include "platform/os/SystemSettings.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QColor>
#include <QFile>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using ui::MessageAnswer;
using ui::MessageButtons;
using ui::MessageKind;

// Every test starts without a settings file.
class RoutineSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(os::systemSettingsPath()); }
    void TearDown() override { QFile::remove(os::systemSettingsPath()); }

    static QString stored(const QString& section, const QString& key)
    {
        return os::systemSettings().value(section, key);
    }
};

TEST_F(RoutineSettingsTest, TheCaptionIsTheConfiguredSystemNameOrTheProductName)
{
    EXPECT_EQ(TZXRoutine().MsgTitle, QStringLiteral("Tessivane"));

    os::systemSettings().setValue(QStringLiteral("Install"), QStringLiteral("SystemName"), QStringLiteral("さくら介護"));
    EXPECT_EQ(TZXRoutine().MsgTitle, QStringLiteral("さくら介護"));
}

TEST_F(RoutineSettingsTest, AbsentAndEmptyKeysDoNotExistAndReadingWritesTheDefault)
{
    TZXRoutine routine;
    EXPECT_FALSE(routine.ZXIniExistKey(QStringLiteral("RECEIPT"), QStringLiteral("BAITAI")));
    EXPECT_FALSE(QFile::exists(os::systemSettingsPath())) << "asking must not create the file";

    os::systemSettings().setValue(QStringLiteral("RECEIPT"), QStringLiteral("FD"), QString());
    EXPECT_FALSE(routine.ZXIniExistKey(QStringLiteral("RECEIPT"), QStringLiteral("FD")));

    EXPECT_EQ(routine.ZXIniRead(QStringLiteral("RECEIPT"), QStringLiteral("BAITAI"), QStringLiteral("/media/claim")),
              QStringLiteral("/media/claim"));
    EXPECT_EQ(stored(QStringLiteral("RECEIPT"), QStringLiteral("BAITAI")), QStringLiteral("/media/claim"));
    EXPECT_TRUE(routine.ZXIniExistKey(QStringLiteral("receipt"), QStringLiteral("baitai")));

    // An empty value counts as absent: the default replaces it.
    EXPECT_EQ(routine.ZXIniRead(QStringLiteral("RECEIPT"), QStringLiteral("FD"), QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("RECEIPT"), QStringLiteral("FD")), QStringLiteral("1"));

    // A value that is there wins over the default and stays as it is.
    EXPECT_EQ(routine.ZXIniRead(QStringLiteral("RECEIPT"), QStringLiteral("BAITAI"), QStringLiteral("/other")),
              QStringLiteral("/media/claim"));
    EXPECT_EQ(stored(QStringLiteral("RECEIPT"), QStringLiteral("BAITAI")), QStringLiteral("/media/claim"));
}

TEST_F(RoutineSettingsTest, WritingAValueThatDiffersOnlyInLetterCaseKeepsTheStoredOne)
{
    TZXRoutine routine;
    routine.ZXIniWrite(QStringLiteral("KANGO"), QStringLiteral("EXCELOUTDIR"), QStringLiteral("/srv/Excel"));
    routine.ZXIniWrite(QStringLiteral("KANGO"), QStringLiteral("EXCELOUTDIR"), QStringLiteral("/SRV/EXCEL"));
    EXPECT_EQ(stored(QStringLiteral("KANGO"), QStringLiteral("EXCELOUTDIR")), QStringLiteral("/srv/Excel"));

    routine.ZXIniWrite(QStringLiteral("KANGO"), QStringLiteral("EXCELOUTDIR"), QStringLiteral("/srv/out"));
    EXPECT_EQ(stored(QStringLiteral("KANGO"), QStringLiteral("EXCELOUTDIR")), QStringLiteral("/srv/out"));
}

// ---- class tests and lists ------------------------------------------------------------

TEST(RoutineClassTest, ClassesAreTestedByNameUpTheParentChain)
{
    TZXAutoNumber number;
    EXPECT_TRUE(TZXRoutine::IsClassType(&number, u"TZXAutoNumber"));
    EXPECT_TRUE(TZXRoutine::IsClassType(&number, u"tzxnumber"));
    EXPECT_TRUE(TZXRoutine::IsClassType(&number, u"TZXFIELDTYPE"));
    EXPECT_FALSE(TZXRoutine::IsClassType(&number, u"TZXText"));
    EXPECT_FALSE(TZXRoutine::IsClassType(static_cast<const TObject*>(nullptr), u"TZXNumber"));

    QLineEdit edit;
    EXPECT_TRUE(TZXRoutine::IsClassType(&edit, u"qlineedit"));
    EXPECT_TRUE(TZXRoutine::IsClassType(&edit, u"QWidget"));
    EXPECT_FALSE(TZXRoutine::IsClassType(&edit, u"QLabel"));
    EXPECT_FALSE(TZXRoutine::IsClassType(static_cast<const QObject*>(nullptr), u"QWidget"));
}

struct Counted {
    explicit Counted(int& frees) : frees_(frees) {}
    ~Counted() { ++frees_; }
    int& frees_;
};

TEST(RoutineListTest, ClearingFreesEveryItemAndSkipsEmptySlots)
{
    int frees = 0;
    std::vector<Counted*> list{new Counted(frees), nullptr, new Counted(frees), nullptr};
    TZXRoutine::CClearList(list);
    EXPECT_EQ(frees, 2);
    EXPECT_TRUE(list.empty());

    auto owned = std::make_unique<std::vector<Counted*>>(std::vector<Counted*>{new Counted(frees), nullptr});
    TZXRoutine::CFreeList(owned);
    EXPECT_EQ(frees, 3);
    EXPECT_EQ(owned, nullptr);
    TZXRoutine::CFreeList(owned); // an empty variable is left alone
    EXPECT_EQ(frees, 3);
}

// ---- messages ------------------------------------------------------------------------------

class RoutineMessageTest : public ::testing::Test {
protected:
    RoutineMessageTest() { routine.MsgTitle = QStringLiteral("テスト介護"); }

    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed{messages};
    TZXRoutine routine;
};

struct StandardMessage {
    const char* name;
    std::function<void(TZXRoutine&)> show;
    MessageKind kind;
    MessageButtons buttons;
    MessageAnswer defaultAnswer;
    const char* text;
};

TEST_F(RoutineMessageTest, EachStandardMessageHasItsTextIconButtonsAndDefault)
{
    const std::vector<StandardMessage> cases = {
        {"MInformation", [](TZXRoutine& r) { r.MInformation(QStringLiteral("登録しました。")); },
         MessageKind::Information, MessageButtons::Ok, MessageAnswer::Ok, "登録しました。"},
        {"MWarning", [](TZXRoutine& r) { r.MWarning(QStringLiteral("期間が重複しています。")); },
         MessageKind::Warning, MessageButtons::Ok, MessageAnswer::Ok, "期間が重複しています。"},
        {"MError", [](TZXRoutine& r) { r.MError(QStringLiteral("保存できません。")); }, MessageKind::Error,
         MessageButtons::Ok, MessageAnswer::Ok, "保存できません。"},
        {"MWarningQuestion", [](TZXRoutine& r) { r.MWarningQuestion(QStringLiteral("上書きしますか？")); },
         MessageKind::Warning, MessageButtons::YesNo, MessageAnswer::Yes, "上書きしますか？"},
        {"MWarningQuestionDefNO", [](TZXRoutine& r) { r.MWarningQuestionDefNO(QStringLiteral("取り消しますか？")); },
         MessageKind::Warning, MessageButtons::YesNo, MessageAnswer::No, "取り消しますか？"},
        {"MQuestion", [](TZXRoutine& r) { r.MQuestion(QStringLiteral("印刷しますか？")); }, MessageKind::Information,
         MessageButtons::YesNo, MessageAnswer::Yes, "印刷しますか？"},
        {"MClearCheck", [](TZXRoutine& r) { r.MClearCheck(); }, MessageKind::Information, MessageButtons::YesNo,
         MessageAnswer::Yes, "クリアしますか？"},
        {"MDelCheck", [](TZXRoutine& r) { r.MDelCheck(); }, MessageKind::Warning, MessageButtons::YesNo,
         MessageAnswer::Yes, "削除しますか？"},
        {"MDelCheckDefNO", [](TZXRoutine& r) { r.MDelCheckDefNO(); }, MessageKind::Warning, MessageButtons::YesNo,
         MessageAnswer::No, "削除しますか？"},
        {"MWarningYesNoCancel", [](TZXRoutine& r) { r.MWarningYesNoCancel(QStringLiteral("終了しますか？")); },
         MessageKind::Warning, MessageButtons::YesNoCancel, MessageAnswer::Yes, "終了しますか？"},
        {"MSaveCheck", [](TZXRoutine& r) { r.MSaveCheck(QStringLiteral("保存")); }, MessageKind::Warning,
         MessageButtons::YesNoCancel, MessageAnswer::Yes, "内容が変更されています。\n保存しますか？"},
        {"MNullCheck", [](TZXRoutine& r) { r.MNullCheck(QStringLiteral("利用者")); }, MessageKind::Warning,
         MessageButtons::Ok, MessageAnswer::Ok, "'利用者' の入力は必須です。"},
        {"MNullSelCheck", [](TZXRoutine& r) { r.MNullSelCheck(QStringLiteral("事業所")); }, MessageKind::Warning,
         MessageButtons::Ok, MessageAnswer::Ok, "'事業所' の選択は必須です。"},
    };
    for (const StandardMessage& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        if (c.buttons != MessageButtons::Ok)
            messages.queueAnswer(MessageAnswer::No);
        c.show(routine);
        ASSERT_EQ(messages.messages().size(), 1u);
        const ui::Message& shown = messages.lastMessage();
        EXPECT_EQ(shown.caption, QStringLiteral("テスト介護"));
        EXPECT_EQ(shown.text, QString::fromUtf8(c.text));
        EXPECT_EQ(shown.kind, c.kind);
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(ui::defaultAnswerOf(shown), c.defaultAnswer);
        EXPECT_FALSE(shown.topMost);
    }
}

TEST_F(RoutineMessageTest, QuestionsAnswerWithTheButtonPressed)
{
    messages.queueAnswers({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::No,
                           MessageAnswer::Cancel, MessageAnswer::No});
    EXPECT_TRUE(routine.MWarningQuestion(QStringLiteral("a")));
    EXPECT_FALSE(routine.MQuestion(QStringLiteral("b")));
    EXPECT_TRUE(routine.MDelCheckDefNO());
    EXPECT_FALSE(routine.MClearCheck());
    EXPECT_EQ(routine.MSaveCheck(QStringLiteral("終了")), MessageAnswer::Cancel);
    EXPECT_EQ(routine.MWarningYesNoCancel(QStringLiteral("c")), MessageAnswer::No);
    EXPECT_EQ(routine.MNullCheck(QStringLiteral("氏名")), MessageAnswer::Ok);
    EXPECT_EQ(messages.pendingAnswers(), 0u);
}

TEST_F(RoutineMessageTest, TheDeleteConfirmationAsksThePendingLinesAndEmptiesThem)
{
    routine.MSG().add(QStringLiteral("この利用者には計画があります。"));
    routine.MSG().add(QStringLiteral("削除してもよろしいですか？"));
    messages.queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(routine.MDelCheckDefNO());
    EXPECT_EQ(messages.lastMessage().text,
              QStringLiteral("この利用者には計画があります。\n削除してもよろしいですか？"));
    EXPECT_TRUE(routine.MSG().isEmpty());

    messages.queueAnswer(MessageAnswer::Yes);
    EXPECT_TRUE(routine.MDelCheckDefNO());
    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("削除しますか？"));
    EXPECT_TRUE(routine.MSG().isEmpty());

    // Every message empties the pending lines, not only the confirmation.
    routine.MSG().add(QStringLiteral("残り"));
    routine.MInformation(QStringLiteral("別の知らせ"));
    EXPECT_TRUE(routine.MSG().isEmpty());
}

// Records whether the form stayed on top while a box was open.
class OnTopWatchingService : public ui::ScriptedMessageService {
public:
    QWidget* form = nullptr;
    std::vector<bool> formOnTopDuringBox;

    MessageAnswer show(const ui::Message& message) override
    {
        if (form != nullptr)
            formOnTopDuringBox.push_back(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        return ScriptedMessageService::show(message);
    }
};

TEST(RoutineMessageSettingsTest, AStayOnTopFormStepsBackForOneBoxAndComesBackOnTop)
{
    OnTopWatchingService messages;
    ui::ScopedMessageService installed(messages);
    TZXRoutine routine;

    QWidget form;
    form.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    form.show();
    messages.form = &form;

    routine.SetMsgParentForm(&form);
    routine.MWarning(QStringLiteral("予定が重なっています。"));
    ASSERT_EQ(messages.formOnTopDuringBox.size(), 1u);
    EXPECT_FALSE(messages.formOnTopDuringBox[0]);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.lastMessage().owner, &form);
    EXPECT_EQ(routine.MsgParentForm(), nullptr);

    // The setting held for one box only.
    routine.MInformation(QStringLiteral("次"));
    EXPECT_TRUE(messages.formOnTopDuringBox[1]);
    EXPECT_EQ(messages.lastMessage().owner, nullptr);
}

TEST(RoutineMessageSettingsTest, TopMostHoldsForTheNextBoxOnly)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    TZXRoutine routine;

    routine.SetMsgTopMost(true);
    messages.queueAnswer(MessageAnswer::Yes);
    routine.MQuestion(QStringLiteral("続けますか？"));
    EXPECT_TRUE(messages.lastMessage().topMost);
    EXPECT_FALSE(routine.MsgTopMost());
    routine.MInformation(QStringLiteral("完了"));
    EXPECT_FALSE(messages.lastMessage().topMost);
}

TEST(RoutineWaitTest, TheWaitingWindowOpensAndCloses)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    TZXRoutine routine;
    routine.PWaitOn();
    EXPECT_TRUE(messages.busyVisible());
    routine.PWaitOff();
    EXPECT_FALSE(messages.busyVisible());
    EXPECT_EQ(messages.busyShownCount(), 1);
}

// ---- component text ----------------------------------------------------------------------

class TestShape : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER left)
    Q_PROPERTY(QString Caption MEMBER caption)
    Q_PROPERTY(bool Transparent MEMBER transparent)
    Q_PROPERTY(double Ratio MEMBER ratio)
    Q_PROPERTY(ShapeKind Shape MEMBER shape)
    Q_PROPERTY(Anchors Anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(QColor PenColor MEMBER penColor)
    Q_PROPERTY(int Transient MEMBER transient STORED false)
    Q_PROPERTY(int Computed READ computed)
public:
    enum ShapeKind { stRectangle, stCircle, stRoundRect };
    Q_ENUM(ShapeKind)
    enum Anchor { akLeft = 1, akTop = 2, akRight = 4 };
    Q_DECLARE_FLAGS(Anchors, Anchor)
    Q_FLAG(Anchors)

    int computed() const { return left * 2; }
    Anchors anchor() const { return anchors; }
    void setAnchor(Anchors value) { anchors = value; }

    int left = 0;
    QString caption;
    bool transparent = false;
    double ratio = 0;
    ShapeKind shape = stRectangle;
    Anchors anchors;
    QColor penColor;
    int transient = 0;
};

TEST(RoutineComponentTest, PropertiesGoToDefinitionTextAndBack)
{
    TestShape source;
    source.setObjectName(QStringLiteral("shpMark"));
    source.left = -12;
    source.caption = QStringLiteral("利用者の'印'\n二行目");
    source.transparent = true;
    source.ratio = 0.1 + 0.2;
    source.shape = TestShape::stRoundRect;
    source.anchors = TestShape::Anchors(TestShape::akLeft | TestShape::akRight);
    source.penColor = QColor(12, 34, 56);
    source.transient = 99;

    const QString text = TZXRoutine::CComponentToText(&source);
    EXPECT_TRUE(text.startsWith(QStringLiteral("object shpMark: TestShape\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("  Shape = stRoundRect\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("  Anchor = [akLeft, akRight]\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("  Caption = '利用者の''印'''#10'二行目'\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("Transient"))) << "not a stored property";
    EXPECT_FALSE(text.contains(QStringLiteral("Computed"))) << "not a writable property";
    EXPECT_TRUE(text.endsWith(QStringLiteral("end\n")));

    TestShape target;
    EXPECT_TRUE(TZXRoutine::CTextToComponent(text, &target));
    EXPECT_EQ(target.objectName(), QStringLiteral("shpMark"));
    EXPECT_EQ(target.left, -12);
    EXPECT_EQ(target.caption, source.caption);
    EXPECT_TRUE(target.transparent);
    EXPECT_EQ(target.ratio, source.ratio);
    EXPECT_EQ(target.shape, TestShape::stRoundRect);
    EXPECT_EQ(target.anchors, source.anchors);
    EXPECT_EQ(target.penColor, QColor(12, 34, 56));
    EXPECT_EQ(target.transient, 0);
}

TEST(RoutineComponentTest, BlankTextReadsNothingAndMalformedTextIsAnError)
{
    TestShape shape;
    shape.left = 5;
    EXPECT_FALSE(TZXRoutine::CTextToComponent(QStringLiteral("  \n "), &shape));
    EXPECT_EQ(shape.left, 5);

    EXPECT_THROW(TZXRoutine::CTextToComponent(QStringLiteral("Left = 3"), &shape), zx::ConversionError);
    EXPECT_THROW(TZXRoutine::CTextToComponent(QStringLiteral("object a: TestShape\n  Left = 3\n"), &shape),
                 zx::ConversionError);
    EXPECT_THROW(TZXRoutine::CTextToComponent(QStringLiteral("object a: TestShape\n  Caption = 'open\nend\n"), &shape),
                 zx::ConversionError);
    EXPECT_THROW(TZXRoutine::CTextToComponent(QStringLiteral("object a: TestShape\n  Shape = stTriangle\nend\n"), &shape),
                 zx::ConversionError);
    EXPECT_THROW(TZXRoutine::CTextToComponent(QStringLiteral("object a: TestShape\n  PenColor = {0A1}\nend\n"), &shape),
                 zx::ConversionError);
}

TEST(RoutineComponentTest, PropertiesTheComponentDoesNotHaveAndNestedObjectsArePassedOver)
{
    TestShape shape;
    const QString text = QStringLiteral(
        "object : TestShape\n"
        "  Left = 7\n"
        "  Brush.Style = bsClear\n"
        "  object lblInner: TLabel\n"
        "    Caption = 'x'\n"
        "  end\n"
        "  Caption = 'a' +\n"
        "    'b'#13#10'c'\n"
        "end\n");
    EXPECT_TRUE(TZXRoutine::CTextToComponent(text, &shape));
    EXPECT_EQ(shape.left, 7);
    EXPECT_EQ(shape.caption, QStringLiteral("ab\r\nc"));
}

} // namespace

#include "RoutineObjectTest.moc"
