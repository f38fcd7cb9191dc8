/*
 * Checks that a recording opener can stand in for the process-wide one and that nested scopes put
 * back, one by one, the opener that was current before each. It also checks that the default
 * opener returns false for a missing file.
 */
#include "platform/os/DocumentOpener.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class CountingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString& path) override
    {
        // The two overrides return different results, so the test can tell that a call reached the
        // matching one and that its result came back unchanged.
        editor << path;
        return true;
    }
    bool openDocument(const QString& path) override
    {
        documents << path;
        return false;
    }
    QStringList editor;
    QStringList documents;
};

TEST(DocumentOpenerTest, AnInstalledOpenerServesUntilItsScopeEnds)
{
    os::DocumentOpener& desktop = os::documentOpener();
    CountingOpener outer;
    {
        os::ScopedDocumentOpener scopeOuter(outer);
        // Declared outside the scope that installs it, because its lists are read after that scope
        // has ended.
        CountingOpener inner;
        {
            os::ScopedDocumentOpener scopeInner(inner);
            EXPECT_EQ(&os::documentOpener(), &inner);
            EXPECT_TRUE(os::documentOpener().openInTextEditor(QStringLiteral("/tmp/a.csv")));
            EXPECT_FALSE(os::documentOpener().openDocument(QStringLiteral("/tmp/b.xlsx")));
        }
        EXPECT_EQ(&os::documentOpener(), &outer);
        EXPECT_EQ(inner.editor, QStringList{QStringLiteral("/tmp/a.csv")});
        EXPECT_EQ(inner.documents, QStringList{QStringLiteral("/tmp/b.xlsx")});
        EXPECT_TRUE(outer.editor.isEmpty());
    }
    EXPECT_EQ(&os::documentOpener(), &desktop);
}

TEST(DocumentOpenerTest, TheDesktopOpenerRefusesAFileThatIsNotThere)
{
    EXPECT_FALSE(os::documentOpener().openDocument(QStringLiteral("/nonexistent/folder/book.xlsx")));
}

} // namespace
