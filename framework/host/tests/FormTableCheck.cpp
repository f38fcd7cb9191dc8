/*
 * Loads a module file, looks up its exported table function, calls it for each expected index and
 * compares the class names it hands back.
 */
#include "framework/host/tests/FormTableCheck.h"

#include "framework/core/ZXData.h"
#include "framework/host/ZXModuleExports.h"

#include "platform/os/SharedLibrary.h"

#include <gtest/gtest.h>

#include <QObject>

namespace testhost {

void expectFormTable(const QString& AModuleFile, std::initializer_list<FormTableEntry> AEntries)
{
    os::SharedLibrary module(AModuleFile);
    // A failed ASSERT leaves only this function, so the calling test runs on after it.
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    for (const FormTableEntry& entry : AEntries) {
        SCOPED_TRACE(entry.index);
        // Classes no table hands out, so that an entry left unwritten shows.
        const QMetaObject* form = &QObject::staticMetaObject;
        TZXDataClass data = TZXDataClass::Of<TZXData>();
        formClass(entry.index, &form, &data);
        if (entry.form == nullptr) {
            EXPECT_EQ(form, nullptr);
            EXPECT_FALSE(data);
        } else {
            // A null form is compared as an empty string, so a missing class fails as a name
            // mismatch instead of being dereferenced.
            EXPECT_STREQ(form != nullptr ? form->className() : "", entry.form);
            EXPECT_EQ(data.ClassName(), QString::fromUtf8(entry.data));
        }
    }
}

} // namespace testhost
