#include "platform/os/SharedLibrary.h"
#include "platform/os/tests/SampleProbe.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

const QString samplePath = QStringLiteral(SAMPLE_LIBRARY_PATH);

TEST(SharedLibraryTest, LoadsALibraryAndCallsAnExport)
{
    os::SharedLibrary library(samplePath);
    ASSERT_TRUE(library.isLoaded()) << library.errorText().toStdString();
    const auto sampleDouble = library.resolveFunction<int(int)>("sampleDouble");
    ASSERT_NE(sampleDouble, nullptr);
    EXPECT_EQ(sampleDouble(21), 42);
    EXPECT_TRUE(library.errorText().isEmpty());
}

TEST(SharedLibraryTest, AMissingExportIsNullWithAReason)
{
    os::SharedLibrary library(samplePath);
    ASSERT_TRUE(library.isLoaded());
    EXPECT_EQ(library.resolve("TessivaneApRun"), nullptr);
    EXPECT_TRUE(library.errorText().contains(QStringLiteral("TessivaneApRun"))) << library.errorText().toStdString();
}

TEST(SharedLibraryTest, AMissingFileIsNotLoadedWithAReason)
{
    os::SharedLibrary library(QStringLiteral("/nonexistent/claimlists.so"));
    EXPECT_FALSE(library.isLoaded());
    EXPECT_TRUE(library.errorText().contains(QStringLiteral("claimlists.so"))) << library.errorText().toStdString();
    EXPECT_EQ(library.resolve("sampleDouble"), nullptr);
}

TEST(SharedLibraryTest, MovingHandsTheLibraryOver)
{
    os::SharedLibrary first(samplePath);
    os::SharedLibrary second(std::move(first));
    EXPECT_FALSE(first.isLoaded());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
    ASSERT_TRUE(second.isLoaded());

    os::SharedLibrary third;
    third = std::move(second);
    ASSERT_TRUE(third.isLoaded());
    EXPECT_NE(third.resolve("sampleDouble"), nullptr);

    third.unload();
    EXPECT_FALSE(third.isLoaded());
    EXPECT_EQ(third.resolve("sampleDouble"), nullptr);
}

// The library stays mapped, so it is told when the last of those who hold it let it go;
// a further holder, or the same file loaded again, keeps or starts a new holding.
TEST(SharedLibraryTest, TheLibraryIsToldWhenItsLastHolderLetsItGo)
{
    os::SharedLibrary reader(samplePath);
    // Still callable once nothing holds the library: its memory stays mapped.
    const auto releases = reader.resolveFunction<int()>("sampleReleases");
    ASSERT_NE(releases, nullptr);
    const int before = releases();
    {
        os::SharedLibrary first(samplePath);
        os::SharedLibrary second(samplePath);
        ASSERT_TRUE(first.isLoaded());
        ASSERT_TRUE(second.isLoaded());
        reader.unload();
        first.unload();
        EXPECT_EQ(releases(), before); // the second still holds it
        os::SharedLibrary moved(std::move(second));
        EXPECT_EQ(releases(), before);
        moved.unload();
        EXPECT_EQ(releases(), before + 1);
        moved.unload(); // nothing held: nothing more to tell
        EXPECT_EQ(releases(), before + 1);
        ASSERT_TRUE(first.load(samplePath));
    }
    EXPECT_EQ(releases(), before + 2);
}

// Qt keeps the description of a type in the memory of the library that registered it
// first. The host closes a module and goes on: a type one of its screens registered
// must stay usable by the screens after it.
TEST(SharedLibraryTest, ATypeALibraryRegisteredStaysUsableAfterTheLibraryIsUnloaded)
{
    int registered = 0;
    {
        os::SharedLibrary library(samplePath);
        const auto registerProbe = library.resolveFunction<int()>("sampleRegisterProbe");
        ASSERT_NE(registerProbe, nullptr);
        registered = registerProbe();
    }
    ASSERT_GT(registered, 0);
    EXPECT_EQ(QMetaType::fromType<SampleProbe>().id(), registered);
    EXPECT_EQ(QMetaType::fromName("SampleProbe").id(), registered);
}

} // namespace
