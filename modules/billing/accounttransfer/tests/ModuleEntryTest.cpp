// The module file: its start-screen table and its start.

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleExports.h"

#include "platform/os/SharedLibrary.h"

#include <QMetaObject>

#include <gtest/gtest.h>

namespace {

TEST(AccountTransferModuleTest, TheStartScreenTableHoldsTheWorkflowScreenAndNothingPastTheGroupList)
{
    os::SharedLibrary module(QStringLiteral(ACCOUNTTRANSFER_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    const struct {
        int index;
        const char* form;
    } cases[] = {{0, "TfrmZXMain1"}, {2, nullptr}, {-1, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const QMetaObject* form = &QObject::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZXData>();
        formClass(c.index, &form, &data);
        if (c.form == nullptr) {
            EXPECT_EQ(form, nullptr);
            EXPECT_FALSE(data);
        } else {
            EXPECT_STREQ(form != nullptr ? form->className() : "", c.form);
            EXPECT_TRUE(data);
        }
    }
}

} // namespace
