// The fixed list of designated diseases, states and children's categories.

#include "modules/nursing/common/ZLSippeiM.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

TEST(DesignatedDiseaseTest, TheListHoldsItsThirtyNineEntriesOnceWhateverTheLoads)
{
    TZLSippeiM sippei;
    ASSERT_TRUE(sippei.LoadFromDB());
    // A load that only appended would now give 78 entries.
    ASSERT_TRUE(sippei.LoadFromDB());
    ASSERT_EQ(sippei.SippeiList->Count(), 39);
    EXPECT_EQ(sippei.Sippei(0)->Code()->Text(), QStringLiteral("01"));
    // Positions 19 and 20 sit on either side of the jump from code 20 to 41, and 38 is the last
    // position.
    EXPECT_EQ(sippei.Sippei(19)->Code()->Text(), QStringLiteral("20"));
    EXPECT_EQ(sippei.Sippei(20)->Code()->Text(), QStringLiteral("41"));
    EXPECT_EQ(sippei.Sippei(38)->Name()->Text(), QStringLiteral("準超重症児"));
    EXPECT_TRUE(sippei.FindByCode(QStringLiteral("09"))->Name()->Text().contains(QStringLiteral("パー キンソン病")))
        << "the blanks inside the name are kept";

    // A stored code list maps back to its entries.
    QStringList tables;
    // One code from each table, so the joined result shows that every code brings its own table
    // name in the third text.
    for (const QString& code : QStringLiteral("05,43,91").split(QLatin1Char(','))) {
        const TZXCodeName* entry = sippei.FindByCode(code);
        ASSERT_NE(entry, nullptr) << qPrintable(code);
        tables << entry->Texts(2)->Text();
    }
    EXPECT_EQ(tables.join(QLatin1Char(',')), QStringLiteral("別表7,別表8,他"));
    // 21 lies between 20 and 41, and the search must not settle for a neighbour.
    EXPECT_EQ(sippei.FindByCode(QStringLiteral("21")), nullptr) << "the gaps stay unfilled";
    EXPECT_EQ(sippei.FindByCode(QStringLiteral("43"))->Name()->Text(), QStringLiteral("気管カニューレを使用している状態にある者"));
}

} // namespace
