// Where values of the earlier health and medical facility forms stand, by the numbers of their
// official sheets: the rows of a form whose layout is not another revision's moved whole.

#include "modules/claims/statementforms/Forms.h"

#include <gtest/gtest.h>

namespace statementforms {
namespace {

const DigitRun* runNamed(const FormDefinition& form, const QString& name)
{
    for (const DigitRun& run : form.layout.digitRuns)
        if (run.name == name)
            return &run;
    return nullptr;
}

const Field* fieldNamed(const FormDefinition& form, const QString& name)
{
    for (const Field& field : form.fields)
        if (field.name == name)
            return &field;
    return nullptr;
}

TEST(EarlierFormPlacesTest, DigitsStandAtTheRowsOfTheirSheet)
{
    const struct {
        const FormDefinition& (*form)();
        const char* run;
        qreal x;
        qreal y;
    } cases[] = {
        // 様式第九 of the first revision: the emergency care's amounts.
        {formRKR00331, "kinkyuSyokei", 235, 691}, {formRKR00331, "kinkyuTensu", 336, 691},
        {formRKR00331, "kinkyuNissu", 416, 690},  {formRKR00331, "rehabiriTensu", 235, 710},
        {formRKR00331, "syotiTensu", 235, 729},   {formRKR00331, "syujutuTensu", 235, 747},
        {formRKR00331, "masuiTensu", 235, 765},   {formRKR00331, "hosyasenTensu", 235, 784},
        {formRKR00331, "goukeiTensu", 235, 803},  {formRKR00331, "ousinNissu", 186, 823},
        // 様式第九 and 様式第十 of October 2005: the claim totals' ⑤ row.
        {formRKR00531, "hokenFutan", 327, 887},   {formRKR00532, "hokenFutan", 327, 889},
        {formRKR00532, "unitsTotal", 327, 813},
    };
    for (const auto& c : cases) {
        const FormDefinition& form = c.form();
        const DigitRun* run = runNamed(form, QString::fromLatin1(c.run));
        ASSERT_NE(run, nullptr) << form.unit.toStdString() << " " << c.run;
        EXPECT_EQ(run->x, c.x) << form.unit.toStdString() << " " << c.run;
        EXPECT_EQ(run->y, c.y) << form.unit.toStdString() << " " << c.run;
    }
}

TEST(EarlierFormPlacesTest, VisitInstitutionsStandWhereTheShortStayFormsHaveThem)
{
    // The visiting institution's name of the emergency care: its one line and its two lines.
    const struct {
        const FormDefinition* form;
        qreal x;
        qreal y;
        qreal y1;
        qreal y2;
    } cases[] = {{&formRKR00312(), 281, 920, 914, 923},
                 {&formRKR00612(), 281, 754, 749, 758},
                 {&formRKR00331(), 281, 823, 819, 828}};
    for (const auto& c : cases) {
        const Field* field = fieldNamed(*c.form, QStringLiteral("ousinKikan"));
        ASSERT_NE(field, nullptr) << c.form->unit.toStdString();
        EXPECT_EQ(field->x, c.x) << c.form->unit.toStdString();
        EXPECT_EQ(field->y, c.y) << c.form->unit.toStdString();
        EXPECT_EQ(field->y1, c.y1) << c.form->unit.toStdString();
        EXPECT_EQ(field->y2, c.y2) << c.form->unit.toStdString();
    }
}

} // namespace
} // namespace statementforms
