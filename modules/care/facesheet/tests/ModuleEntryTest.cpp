// The module file's form table: the face-sheet screen on the version list at 0, the
// face-sheet print on a version at 10, nothing at any other number.

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleExports.h"

#include "platform/os/SharedLibrary.h"

#include <QMetaObject>

#include <gtest/gtest.h>

namespace {

TEST(FaceSheetModuleTest, TheFormTableHoldsTheScreenAtZeroAndThePrintAtTen)
{
    os::SharedLibrary module(QStringLiteral(FACESHEET_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    for (const char* name : {zxexports::kTessivaneApRun, zxexports::kZXPrintPreview})
        EXPECT_NE(module.resolveFunction<void()>(name), nullptr) << name;
    const struct {
        int index;
        const char* form;
        const char* data;
    } cases[] = {{0, "TfrmFaceSheet", "TZVFaceSheetView"},
                 {10, "TfrmComRep", "TZVKirokuKbnBetuKiroku"},
                 {1, nullptr, nullptr},
                 {9, nullptr, nullptr},
                 // The circulation dialog stands here in the table, shown by class only.
                 {11, nullptr, nullptr},
                 {-1, nullptr, nullptr}};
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
            EXPECT_EQ(data.ClassName(), QString::fromUtf8(c.data));
        }
    }
}

} // namespace
