// The record list's rows as the record-history screen shows them: a care record's item,
// value and note, a note alone, a row over two dates, and the columns a row runs on
// into the next.

#include "modules/care/carerecords/GraphRecordList.h"
#include "modules/care/common/GeneralRecList.h"

#include "framework/core/ZXState.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using carerecords::GraphListColumn;

// Records are built in memory and handed to free functions, whose texts, column counts or report
// parameters are compared with written-out results; no database takes part. This helper makes a
// record of one group, one project and one day in March 2024, and each test then changes just the
// fields it is about. The time is given as four digits, or as an empty string for a record without
// one. The last test does without it and fills a list view's conditions instead.
std::unique_ptr<TZXGeneralRec> row(int AKind, int ADay, const char* ATime, const char* AProject = "特養")
{
    auto rec = std::make_unique<TZXGeneralRec>();
    rec->Syubetu()->SetNumber(AKind);
    rec->V_UnyoGroupName()->SetText(QStringLiteral("本部"));
    rec->V_UnyoProjectName()->SetText(QString::fromUtf8(AProject));
    rec->KirokuDateRange()->From()->SetDate(rtl::encodeDate(2024, 3, ADay));
    rec->KirokuDateRange()->To()->SetDate(rtl::encodeDate(2024, 3, ADay));
    rec->KirokuTime()->SetTime(QString::fromUtf8(ATime));
    return rec;
}

// Takes the expected text from TZXDate itself, so the tests pin which dates appear and in what
// order, not how a date is spelled.
QString shortDate(int ADay)
{
    TZXDate date;
    date.SetDate(rtl::encodeDate(2024, 3, ADay));
    return date.WarekiShortString();
}

TEST(GraphRecordList, TheContentOfACareRecordIsItsItemValueAndNote)
{
    const TZXStateView states;
    const struct {
        const char* name;
        int kind;
        const char* value;
        const char* note;
        QString expected;
    } cases[] = {
        {"value and note", TZXGeneralRec::kCareRecord, "37.2", "微熱", QStringLiteral("体温: 37.2\n特記事項: 微熱")},
        {"value alone", TZXGeneralRec::kCareRecord, "37.2", "", QStringLiteral("体温: 37.2")},
        {"note alone", TZXGeneralRec::kCareRecord, "", "微熱", QStringLiteral("特記事項: 微熱")},
        {"another kind: its text", TZXGeneralRec::kCaseRecord, "37.2", "面会あり", QStringLiteral("面会あり")},
    };
    for (const auto& c : cases) {
        const auto rec = row(c.kind, 9, "0830");
        // The item name is set in all the cases, although only those with a value may show it: a
        // note alone and a case record must leave it out.
        rec->ItemName()->SetText(QStringLiteral("体温"));
        rec->DispValue()->SetText(QString::fromUtf8(c.value));
        rec->Contents()->SetText(QString::fromUtf8(c.note));
        const QStringList texts = carerecords::graphListTexts(*rec, states);
        // The label before the note belongs to care records; a case record shows its text bare and
        // ignores the value "37.2" it also holds.
        EXPECT_EQ(texts.value(carerecords::lcContents), c.expected) << c.name;
        EXPECT_EQ(texts.value(carerecords::lcTime), QStringLiteral("08:30")) << c.name;
        EXPECT_EQ(texts.value(carerecords::lcProject), QStringLiteral("本部->特養")) << c.name;
        EXPECT_TRUE(texts.value(carerecords::lcRegist).isEmpty()) << c.name << ": no stamps";
    }
}

TEST(GraphRecordList, ARowOverTwoDatesShowsBothAndAGroupWithoutProjectItsNameAlone)
{
    const TZXStateView states;
    const auto rec = row(TZXGeneralRec::kCaseRecord, 9, "");
    // The helper sets both ends to the same day, so moving the end is what makes this a row over
    // two dates.
    rec->KirokuDateRange()->To()->SetDate(rtl::encodeDate(2024, 3, 11));
    // Without a project the "->" has to go as well, not just the name after it.
    rec->V_UnyoProjectName()->Clear();
    const QStringList texts = carerecords::graphListTexts(*rec, states);
    EXPECT_EQ(texts.value(carerecords::lcDate), shortDate(9) + QLatin1Char('\n') + shortDate(11));
    EXPECT_EQ(texts.value(carerecords::lcProject), QStringLiteral("本部"));
    EXPECT_TRUE(texts.value(carerecords::lcTime).isEmpty());
}

// The count runs from the left over project, date and time and stops at the first difference. The
// row with another date has the same time, yet it joins only 1 column; another project joins none,
// though date and time agree. The record kind plays no part: the case that joins all 3 pairs a
// care record with a case record.
TEST(GraphRecordList, ARowRunsOnIntoTheNextAsFarAsGroupDateAndTimeAgree)
{
    const auto first = row(TZXGeneralRec::kCareRecord, 9, "0800");
    const struct {
        const char* name;
        std::unique_ptr<TZXGeneralRec> next;
        int joined;
    } cases[] = {
        {"same group, date and time", row(TZXGeneralRec::kCaseRecord, 9, "0800"), 3},
        {"another time", row(TZXGeneralRec::kCareRecord, 9, "0900"), 2},
        {"another date", row(TZXGeneralRec::kCareRecord, 10, "0800"), 1},
        {"another project", row(TZXGeneralRec::kCareRecord, 9, "0800", "通所"), 0},
        {"no next row", nullptr, 0},
    };
    // The last case holds a null pointer, which stands for the end of the list and joins nothing.
    for (const auto& c : cases)
        EXPECT_EQ(carerecords::graphListJoinedColumns(*first, c.next.get()), c.joined) << c.name;
}

TEST(GraphRecordList, TheCaseRecordReportTakesTheListsConditions)
{
    TZXGeneralRecListView view;
    view.CRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
    // The apostrophe and the space must reach the parameters unchanged; the function adds no
    // quoting of its own.
    view.CSearchKeyWord()->SetText(QStringLiteral("O'Brien 来訪"));
    view.CKirokuValueKeyWord()->SetText(QStringLiteral("37"));
    view.CSearchTarget()->SetStrings({QStringLiteral("2"), QStringLiteral("3")});
    view.CSort()->SetNumber(3);
    // The parameters are positional, so an unset condition still takes its place as an empty
    // string. The sort number goes out one lower, 3 as "2", and the resident ID is filled up with
    // asterisks.
    EXPECT_EQ(carerecords::caseListParamStrings(view, {}),
              QStringList({"21", "R1*************", "2", "O'Brien 来訪", "37", "", "2,3", ""}));
    view.CSort()->SetNumber(4);
    // A state of -1 is passed on as "-1", unlike the state left unset above, which gave an empty
    // string.
    view.CStateID()->SetNumber(-1);
    EXPECT_EQ(carerecords::caseListParamStrings(view, {QStringLiteral("1"), QStringLiteral("4")}),
              QStringList({"21", "R1*************", "3", "O'Brien 来訪", "37", "-1", "2,3", "1,4"}));
}

} // namespace
