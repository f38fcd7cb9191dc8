// The pieces between data objects and screens: the class-type registry a module takes
// over from the host, the help contexts a screen's controls get from the help-topic
// rows, the form set's flags, access check and badge, and the text-input dialog's
// settings.

#include "framework/core/ZXClassType.h"
#include "framework/core/ZXDesignInf.h"
#include "framework/core/ZXFormSet.h"

#include <QAction>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

// A help-topic row as the help settings hold them.
class TZTHelpSet : public TZXData {
    ZX_CLASS(TZTHelpSet)
public:
    // The row hands each member object over to MemberInsert and keeps only the plain pointer it
    // gets back, so a row never deletes these fields itself.
    explicit TZTHelpSet(TObject* AOwner = nullptr) : TZXData(AOwner)
    {
        ModuleID = MemberInsert(std::make_unique<TZXText>());
        FormName = MemberInsert(std::make_unique<TZXText>());
        ComponentName = MemberInsert(std::make_unique<TZXText>());
        HelpContext = MemberInsert(std::make_unique<TZXNumber>());
    }
    TZXText* ModuleID;
    TZXText* FormName;
    TZXText* ComponentName;
    TZXNumber* HelpContext;
};

// The published names are separate strings with a leading underscore that the C++ members lack, so
// renaming a member doesn't change them.
ZX_REGISTER_CLASS(TZTHelpSet, TZXData, zx::publish(QStringLiteral("_ModuleID"), &TZTHelpSet::ModuleID),
                  zx::publish(QStringLiteral("_FormName"), &TZTHelpSet::FormName),
                  zx::publish(QStringLiteral("_ComponentName"), &TZTHelpSet::ComponentName),
                  zx::publish(QStringLiteral("_HelpContext"), &TZTHelpSet::HelpContext))

// A screen of a module.
class TfrmKHA00100 : public QWidget {
    Q_OBJECT
public:
    // Help-topic rows are matched with these object names, so the screen is known as
    // "frmKHA00100", without the T of its class name.
    TfrmKHA00100()
    {
        setObjectName(QStringLiteral("frmKHA00100"));
        edtName = new QLineEdit(this);
        edtName->setObjectName(QStringLiteral("edtName"));
        // An action is a child object with a name but not a QWidget, which makes it the case that
        // must get no help context.
        actSave = new QAction(this);
        actSave->setObjectName(QStringLiteral("actSave"));
    }
    QLineEdit* edtName;
    QAction* actSave;
};

namespace {

// An unset dynamic property reads as an invalid QVariant. Returning -1 for it keeps "never set"
// apart from a context that was set to 0.
int helpContext(const QObject* object)
{
    const QVariant value = object->property(kHelpContextProperty);
    return value.isValid() ? value.toInt() : -1;
}

TEST(ClassTypes, FillsTheTwentyReferencesInOrderAndCopiesThem)
{
    TZXClassTypes own;
    own.Fill();
    EXPECT_EQ(own[TZXClassTypes::ctWinControl].ClassName(), QStringLiteral("QWidget"));
    EXPECT_EQ(own[TZXClassTypes::ctPageControl].ClassName(), QStringLiteral("QTabWidget"));
    EXPECT_EQ(own[TZXClassTypes::ctZXObject].ClassName(), QStringLiteral("TZXObject"));
    EXPECT_EQ(own[TZXClassTypes::ctStringList].ClassName(), QStringLiteral("TStringList"));
    EXPECT_EQ(own[TZXClassTypes::ctZXData].ClassName(), QStringLiteral("TZXData"));
    EXPECT_EQ(own[TZXClassTypes::ctZXPerson].ClassName(), QStringLiteral("TZXPerson"));
    // This slot stays empty even after Fill, so an empty reference is a valid state that callers
    // have to expect.
    EXPECT_TRUE(own[TZXClassTypes::ctGraphicControl].IsEmpty());

    TZXClassTypes taken;
    EXPECT_TRUE(taken[TZXClassTypes::ctZXBasic].IsEmpty());
    taken.AssignFrom(own);
    // The loop covers every index, so the slot that Fill leaves empty must arrive empty as well.
    for (int index = 0; index < TZXClassTypes::ClassCount; ++index)
        EXPECT_EQ(taken[index], own[index]) << index;
}

class HelpContextsTest : public ::testing::Test {
protected:
    // The cast relies on the list being created for TZTHelpSet below. The names go through
    // Latin-1, so pass plain ASCII only.
    void addRow(const char* module, const char* form, const char* component, int context)
    {
        auto* row = static_cast<TZTHelpSet*>(rows.ZXAdd());
        row->ModuleID->SetText(QString::fromLatin1(module));
        row->FormName->SetText(QString::fromLatin1(form));
        row->ComponentName->SetText(QString::fromLatin1(component));
        row->HelpContext->SetNumber(context);
    }

    TZXList rows{nullptr, TZXDataClass::Of<TZTHelpSet>()};
    // This is a real widget, so a QApplication must exist before the fixture is constructed.
    TfrmKHA00100 screen;
};

TEST_F(HelpContextsTest, RowsOfThisModuleAndScreenSetTheScreenAndItsWindowedControls)
{
    addRow("claimbuild", "frmKHA00100", "frmKHA00100", 100);
    // All three names differ in case from the real ones and the row still counts: matching ignores
    // case.
    addRow("CLAIMBUILD", "FRMKHA00100", "EDTNAME", 110);
    addRow("claimbuild", "frmKHA00100", "actSave", 120);   // not a windowed control
    addRow("claimbuild", "frmKHA00100", "edtMissing", 130); // no such control
    addRow("claimissue", "frmKHA00100", "edtName", 140);    // another module
    addRow("claimbuild", "frmKHA00200", "edtName", 150);    // another screen

    // Of the six rows only 100 and 110 find a target, and the result counts the contexts set, not
    // the rows looked at.
    EXPECT_EQ(SetFormHelpContexts(&rows, &screen, QStringLiteral("claimbuild")), 2);
    EXPECT_EQ(helpContext(&screen), 100);
    EXPECT_EQ(helpContext(screen.edtName), 110);
    EXPECT_EQ(helpContext(screen.actSave), -1);
}

TEST_F(HelpContextsTest, NothingToSetCountsZero)
{
    // The list is still empty here. The matching row is added next, so the two zero counts after
    // it come from the null arguments alone.
    EXPECT_EQ(SetFormHelpContexts(&rows, &screen, QStringLiteral("claimbuild")), 0);
    addRow("claimbuild", "frmKHA00100", "edtName", 110);
    EXPECT_EQ(SetFormHelpContexts(&rows, nullptr, QStringLiteral("claimbuild")), 0);
    EXPECT_EQ(SetFormHelpContexts(nullptr, &screen, QStringLiteral("claimbuild")), 0);
    EXPECT_EQ(helpContext(screen.edtName), -1);
}

TEST(FormSet, KeepsItsFlagsAsksForAccessAndForgetsAGoneBadge)
{
    QWidget screen;
    auto* formSet = new TZXFormSet(&screen);
    formSet->SetZXFormTypes({ftDBLoad, ftSaveMsg});
    // The flags are set in one order and compared in the other: they behave as a set.
    EXPECT_EQ(formSet->ZXFormTypes(), (TZXFormTypes{ftSaveMsg, ftDBLoad}));
    EXPECT_FALSE(formSet->ZXFormTypes().Contains(ftDBSave));

    EXPECT_TRUE(formSet->CanAccess(zotFormOpen)) << "no event: no refusal";
    QList<int> asked;
    formSet->OnCanAccess = [&](TZXOpelationType operation, bool& cancel) {
        asked << operation;
        // The handler reports a refusal, so its answer is the reverse of CanAccess: cancel set to
        // true for zotFormOpen makes CanAccess return false.
        cancel = operation == zotFormOpen;
    };
    EXPECT_FALSE(formSet->CanAccess(zotFormOpen));
    EXPECT_TRUE(formSet->CanAccess(1));
    // The handler sees the operations in call order, with zotFormOpen arriving as 5. The call made
    // before it was assigned isn't in the list.
    EXPECT_EQ(asked, (QList<int>{5, 1}));

    auto* badge = new TZXChangeStatusCtrl(&screen);
    formSet->SetZXChangeStatusCtrl(badge);
    EXPECT_EQ(formSet->ZXChangeStatusCtrl(), badge);
    // The badge is destroyed without telling the form set, which must then return null and not the
    // old address.
    delete badge;
    EXPECT_EQ(formSet->ZXChangeStatusCtrl(), nullptr);
}

TEST(MemoDlgInf, StartsWithTheDialogDefaults)
{
    // A text nobody has set is null, which the checks keep apart from the texts and sizes that
    // have a default.
    TZXMemoDlgInf settings;
    EXPECT_EQ(settings.Title->Text(), QStringLiteral("テキスト入力"));
    EXPECT_TRUE(settings.Header->IsNull());
    EXPECT_EQ(settings.SaveCaption->Text(), QStringLiteral("設定"));
    EXPECT_FALSE(settings.TeikeiLink->Value());
    EXPECT_TRUE(settings.TeikeiKey->IsNull());
    EXPECT_EQ(settings.FormHeight->Number(), 200);
    EXPECT_EQ(settings.FormWidth->Number(), 300);
    EXPECT_TRUE(settings.Memo->IsNull());

    settings.Memo->SetText(QStringLiteral("本人より腰痛の訴えあり。"));
    settings.TeikeiKey->SetText(QStringLiteral("ケア記録.特記事項"));
    // The copy starts with a null Memo and TeikeiKey, as checked above, so both values can only
    // have come through the XML text.
    TZXMemoDlgInf copy;
    copy.LoadFromXMLText(settings.SaveToXMLText());
    EXPECT_EQ(copy.Memo->Text(), QStringLiteral("本人より腰痛の訴えあり。"));
    EXPECT_EQ(copy.TeikeiKey->Text(), QStringLiteral("ケア記録.特記事項"));
}

} // namespace

#include "ScreenSettingsTest.moc"
