// The era name before the admission and discharge dates of the short-stay and welfare forms:
// a text fitted at the form's own place and box, read back from the written PDF.

#include "FormTestSupport.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/report/Output.h"
#include "platform/report/TextMetrics.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace statementforms {
namespace {

using namespace statementforms::testing;

// The first of the sizes 10, 8, 7 and 6 at which the text is no wider than width6 sixths of a
// 10-point "a" (6 when none is).
qreal fittedPoints(const QString& text, qreal width6)
{
    const report::TextMetrics metrics;
    const qreal limit = metrics.width(textFont(10), QStringLiteral("a")) / 6 * width6;
    for (const qreal points : {10.0, 8.0, 7.0})
        if (metrics.width(textFont(points), text) <= limit)
            return points;
    return 6;
}

TEST(StayDateEraTest, TheEraStandsAtTheFormsPlaceInItsBox)
{
    const struct {
        const char* unit;
        const FormDefinition& form;
        int serviceYM;
        qreal eraX;
        qreal width6;
        qreal admissionY;
        qreal dischargeY;  // 0: the discharge's era is a caption of the form
        qreal dischargeEraX = 0;  // 0: at the admission's x
    } cases[] = {
        {"RKR00411", formRKR00411(), 200204, 427, 20, 410, 440},
        {"RKR00511", formRKR00511(), 200404, 517, 20, 410, 440},
        {"RKR00611", formRKR00611(2, 200510), 200510, 547, 20, 395, 416},
        {"RKR00330", formRKR00330(), 200101, 85, 30, 407, 0},
        {"RKR00430", formRKR00430(), 200304, 85, 30, 407, 0},
        {"RKR00530", formRKR00530(), 200510, 85, 30, 407, 0},
        {"RKR00412", formRKR00412(), 200204, 420, 20, 393, 423},
        {"RKR00512", formRKR00512(), 200404, 511, 20, 393, 423},
        {"RKR00612", formRKR00612(3, 200510), 200510, 540, 20, 385, 406},
        {"RKR00413", formRKR00413(), 200204, 419, 20, 390, 420},
        {"RKR00513", formRKR00513(), 200404, 501, 20, 390, 420},
        {"RKR00613", formRKR00613(4, 200510), 200510, 540, 20, 385, 405},
        {"RKR00366", formRKR00366(65), 201904, 122, 20, 456, 456, 392},
        {"RKR00630", formRKR00630(), 200604, 91, 30, 407, 0},
        {"RKR00730", formRKR00730(), 201904, 91, 30, 407, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        THknRepKyotaku statement = sampleStatement();
        // An era other than the service month's, so that no other caption reads the same.
        statement.NyusyoDate = QStringLiteral("昭和63年10月03日");
        statement.TaisyoDate = QStringLiteral("昭和63年10月20日");
        addLine(addPayer(statement, {}, {}), QStringLiteral("短期入所"), QStringLiteral("211111"), QStringLiteral("800"),
                QStringLiteral("1"), QStringLiteral("800"));
        const report::Document document = layOut(c.form, statement, c.serviceYM);
        ASSERT_FALSE(document.pages.empty());

        const qreal points = fittedPoints(QStringLiteral("昭和"), c.width6);
        const auto eras = document.pages[0].itemsNamed(QStringLiteral("nyusyoEra"));
        ASSERT_EQ(eras.size(), 1u);
        EXPECT_EQ(eras[0]->font.pointSizeF(), points);
        if (c.dischargeEraX != 0) {
            const auto discharge = document.pages[0].itemsNamed(QStringLiteral("taisyoEra"));
            ASSERT_EQ(discharge.size(), 1u);
            EXPECT_EQ(discharge[0]->font.pointSizeF(), points);
        }

        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("stay.pdf"));
        ASSERT_TRUE(report::writePdf(document, pdf));
        const auto words = pdfWords(pdf, 1);
        for (const auto& [y, eraX] : {std::pair{c.admissionY, c.eraX},
                                      std::pair{c.dischargeY, c.dischargeEraX == 0 ? c.eraX : c.dischargeEraX}}) {
            if (y == 0)
                continue;
            // The era's word on the date's row, its left edge where the form puts it.
            std::vector<QRectF> found;
            for (const PdfWord& word : words)
                if (word.text == u"昭和" && word.box.center().y() > y - 2 && word.box.center().y() < y + 14
                    && std::abs(word.box.left() - eraX) < 20)
                    found.push_back(word.box);
            ASSERT_EQ(found.size(), 1u) << y;
            EXPECT_NEAR(found[0].left(), eraX, 1.0) << y;
        }
    }
}

} // namespace
} // namespace statementforms
