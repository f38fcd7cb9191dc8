/*
 * Exercises the run-time class records that stand in for class names and class references. Each
 * record knows its name, its parent and, unless the class is abstract, how to create an object.
 * The registry finds records by name, type questions climb from a record through its parents, and
 * TZXDataClass narrows a record to data object classes before creating from it. Records enter the
 * registry when they are constructed and leave it when they are destroyed, so tests that build
 * their own records depend on scope.
 */
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXStringList.h"

#include "platform/testing/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using zx::ClassInfo;
using zx::ClassRegistry;

// One question: whether an object of className counts as testedName, by itself or through a
// parent.
struct ClassTestCase {
    const char* className;
    const char* testedName;
    bool expected;
};

class IsClassTypeTest : public ::testing::TestWithParam<ClassTestCase> {};

TEST_P(IsClassTypeTest, WalksTheParentChainIgnoringCase)
{
    const ClassTestCase& c = GetParam();
    // The object is created by name, so className has to be a registered class that can be
    // created. An abstract one would stop at the assertion below.
    std::unique_ptr<TObject> object = ClassRegistry::instance().create(QString::fromLatin1(c.className));
    ASSERT_NE(object, nullptr) << c.className;
    EXPECT_EQ(zx::isClassType(object.get(), QString::fromLatin1(c.testedName)), c.expected)
        << c.className << " is " << c.testedName;
}

// Besides direct and distant parents, the cases cover a child asked about from its parent (TZXText
// is no TZXXMLText), siblings, and a name that merely begins like a real one (TZXNumberX).
INSTANTIATE_TEST_SUITE_P(
    Chains, IsClassTypeTest,
    ::testing::Values(ClassTestCase{"TZXAutoNumber", "TZXNumber", true},
                      ClassTestCase{"TZXAutoNumber", "tzxnumber", true},
                      ClassTestCase{"TZXAutoNumber", "TZXFIELDTYPE", true},
                      ClassTestCase{"TZXAutoNumber", "TZXObject", true},
                      ClassTestCase{"TZXAutoNumber", "TObject", true},
                      ClassTestCase{"TZXAutoNumber", "TZXText", false},
                      ClassTestCase{"TZXRiyosyaID", "TZXText", true},
                      ClassTestCase{"TZXXMLText", "TZXText", true},
                      ClassTestCase{"TZXText", "TZXXMLText", false},
                      ClassTestCase{"TZXDateTime", "TZXDate", true},
                      ClassTestCase{"TZXPerson", "TZXBasic", true},
                      ClassTestCase{"TZXPerson", "TZXData", true},
                      ClassTestCase{"TZXPerson", "TZXList", false},
                      ClassTestCase{"TZXCodeName", "TZXBasic", false},
                      ClassTestCase{"TZXList", "TZXObject", false},
                      ClassTestCase{"TStringList", "TZXObject", false},
                      ClassTestCase{"TZXNumber", "TZXNumberX", false}),
    tessivane::testing::CaseNumber());

TEST(ClassRegistry, NoObjectIsOfNoClass)
{
    EXPECT_FALSE(zx::isClassType(nullptr, u"TObject"));
    EXPECT_EQ(zx::zx_cast<TZXData>(static_cast<TObject*>(nullptr)), nullptr);
}

TEST(ClassRegistry, FindsClassesByNameIgnoringCaseAndNotUnknownOnes)
{
    const ClassInfo* info = ClassRegistry::instance().find(u"tzxcodemastera");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name(), QStringLiteral("TZXCodeMasterA"));
    // Parents are linked by the address of their record, so the parent is the very object
    // staticClass returns.
    EXPECT_EQ(info->parent(), &TZXCodeMaster::staticClass());
    EXPECT_EQ(ClassRegistry::instance().find(u"TZXNoSuchClass"), nullptr);
    EXPECT_EQ(ClassRegistry::instance().create(u"TZXNoSuchClass"), nullptr);
}

TEST(ClassRegistry, AbstractClassesCreateNothing)
{
    EXPECT_FALSE(TZXObject::staticClass().canCreate());
    // An abstract class is registered but has no creator. The result is null, just as for an
    // unknown name, so only canCreate tells the two apart.
    EXPECT_EQ(ClassRegistry::instance().create(u"TZXObject"), nullptr);
    EXPECT_EQ(TZXDataClass::Of<TZXData>().Create(nullptr)->ClassName(), QStringLiteral("TZXData"));
}

TEST(ClassRegistry, CreatingThroughAClassReferenceRunsTheVirtualConstructorWithTheOwner)
{
    TZXList owner(nullptr, TZXDataClass::Of<TZXCodeName>());
    const TZXDataClass reference = TZXDataClass::FindByName(u"tzxcodename");
    ASSERT_TRUE(reference);
    // The owner is passed on as a plain pointer while the caller holds the object. As it is
    // declared after the list, it is destroyed before its owner.
    std::unique_ptr<TZXData> entry = reference.Create(&owner);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ClassName(), QStringLiteral("TZXCodeName"));
    EXPECT_EQ(entry->Owner(), &owner);
    // The descendant's constructor ran: the five texts are registered.
    EXPECT_EQ(entry->MemberCount(), 5);
}

TEST(ClassRegistry, ClassReferencesAreOnlyForDataObjectClasses)
{
    EXPECT_FALSE(TZXDataClass::FindByName(u"TZXText"));
    EXPECT_FALSE(TZXDataClass::FindByName(u"TZXUnknown"));
    // A lookup by name reports an unsuitable class with an empty reference, whereas building a
    // reference directly from its record throws.
    EXPECT_THROW(TZXDataClass{TZXText::staticClass()}, std::invalid_argument);
}

TEST(ClassRegistry, PublishedPropertiesAreInheritedAndSortedByName)
{
    QStringList names;
    for (const zx::PublishedProperty* property : TZXPerson::staticClass().publishedProperties())
        names.append(property->name());
    // Own and inherited properties form one list sorted by name, not by class or order of
    // registration. The XML exchange writes its elements in this order.
    EXPECT_EQ(names, (QStringList{"_Address", "_BirthDay", "_Fax", "_Keitai", "_MailKeitai", "_MailPC", "_OpenKey",
                                  "_PersonName", "_SeibetuCD", "_Tel", "_Yubin"}));
}

TEST(ClassRegistry, ALibrarysClassesLeaveTheRegistryWhenItUnloads)
{
    {
        // The inner scope plays the part of a loaded library: the constructor registers the record
        // and the end of the block removes it. The registry hands out the address of this very
        // object, so an entry left behind would point to a dead record.
        const ClassInfo moduleClass(QStringLiteral("TZBModuleOnly"), &TZXBasic::staticClass(),
                                    [](TObject* owner) { return std::make_unique<TZXBasic>(owner); }, {});
        EXPECT_EQ(ClassRegistry::instance().find(u"TZBModuleOnly"), &moduleClass);
        EXPECT_TRUE(moduleClass.inheritsFrom(u"TZXData"));
    }
    EXPECT_EQ(ClassRegistry::instance().find(u"TZBModuleOnly"), nullptr);
}

TEST(ClassRegistry, AClassCarriedByTwoDeliverablesAnswersByNameFromEither)
{
    // Another deliverable's copy of TZXText: its own record, the same names.
    const ClassInfo otherFieldType(QStringLiteral("TZXFieldType"), &TZXObject::staticClass(), {}, {});
    // Has the name of an existing class but its own address and no creator. It is a second record
    // under that name for as long as the test runs.
    const ClassInfo otherText(QStringLiteral("TZXText"), &otherFieldType, {}, {});
    // The two TZXText records differ in address, so this holds only because ancestry is compared
    // by name. The next line checks the same one step up the chain.
    EXPECT_TRUE(otherText.inheritsFrom(TZXText::staticClass()));
    EXPECT_TRUE(otherText.inheritsFrom(TZXFieldType::staticClass()));
    EXPECT_FALSE(otherText.inheritsFrom(TZXNumber::staticClass()));
    // Our own record, registered first, still answers the lookup.
    EXPECT_EQ(ClassRegistry::instance().find(u"TZXText"), &TZXText::staticClass());
}

} // namespace
