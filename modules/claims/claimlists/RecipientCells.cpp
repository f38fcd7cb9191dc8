/*
 * Turns a statement's row into the printed recipient texts and draws them as the left columns of a
 * list. RecipientTexts::of is the one place where the codes become texts, and RecipientBlock::fill
 * uses it too, so both layouts print the same values. The headings and cells here repeat the same
 * fixed positions from 8 to 104 mm and must be changed together; the care level's column comes
 * from the caller.
 */
#include "modules/claims/claimlists/RecipientCells.h"

#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

namespace claimlists {

namespace {

constexpr qreal kText = 6.5;
constexpr qreal kHeading = 6;

QString text(const db::Query& row, const QString& name) { return row.field(name).asText(); }
qint64 integer(const db::Query& row, const QString& name) { return row.field(name).asInteger(); }

} // namespace

void drawRecipientHeadings(claimdocuments::ListBand& band, const RecipientCellPlace& place, qreal height,
                           const QString& yokaigoCaption)
{
    // Captions carry their own line break, so one call sets both lines over the full height.
    const auto heading = [&](qreal left, qreal width, const QString& caption) {
        band.textLines(QString(), left, 0, width, height, caption, kHeading);
    };
    heading(8, 10, QStringLiteral("請求\n区分"));
    heading(18, 10, QStringLiteral("請求\n状況"));
    heading(28, 12, QStringLiteral("サービス\n提供年月"));
    heading(40, 12, QStringLiteral("保険者\n番号"));
    heading(52, 18, QStringLiteral("被保険者\n番号"));
    heading(70, 34, QStringLiteral("利用者ＩＤ\n利用者名"));
    heading(place.yokaigoLeft, place.yokaigoWidth, yokaigoCaption);
}

RecipientTexts RecipientTexts::of(const db::Query& row)
{
    const db::Field kakutei = row.field(QStringLiteral("確定日付"));
    // A null date is passed on as no value, so it is not mistaken for a real date when the claim
    // state's text is chosen.
    const bool confirmed =
        claimdocuments::isConfirmedDate(kakutei.isNull() ? std::nullopt : std::optional<double>(kakutei.asDateTime()));
    // The values fill the struct by position, so their order has to follow its members. The
    // insurer number is stored as a number and gets its leading zeros back: 12345 prints as
    // 012345.
    return {claimdocuments::pGetSeikyuKbnName(text(row, QStringLiteral("請求区分"))),
            claimdocuments::pGetSeikyuJokyoName(text(row, QStringLiteral("請求状況")), text(row, QStringLiteral("取下有無")),
                                                confirmed),
            claimdocuments::eraMonthText(static_cast<int>(integer(row, QStringLiteral("サービス提供年月")))),
            zxcommon::fZeroPadding(integer(row, QStringLiteral("保険者番号")), 6),
            text(row, QStringLiteral("被保険者番号")),
            u'[' + zxcommon::fChrKeyPut(text(row, QStringLiteral("ＩＤ番号"))) + u']',
            text(row, QStringLiteral("氏名")).trimmed()};
}

void drawRecipientCells(claimdocuments::ListBand& band, const db::Query& row, db::Query& lookup,
                        const RecipientCellPlace& place)
{
    const qreal h = place.height;
    const RecipientTexts texts = RecipientTexts::of(row);
    band.text(QStringLiteral("qrlSeikyuKbn"), 8, 0, 10, h, texts.seikyuKbn, kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlSeikyuKekka"), 18, 0, 10, h, texts.seikyuKekka, kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlNengetu"), 28, 0, 12, h, texts.nengetu, kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlHokenNum"), 40, 0, 12, h, texts.hokenNum, kText, Qt::AlignCenter);
    band.text(QStringLiteral("qrlHiHokensya"), 52, 0, 18, h, texts.hiHokensya, kText, Qt::AlignCenter);
    // The ID starts 1 mm inside the column and ends at 104; below it the name (71 to 100) and the
    // honorific (100 to 104) share the same width.
    band.text(QStringLiteral("qrlID"), 71, 0, 33, h / 2, texts.id, kText);
    band.text(QStringLiteral("qrlName"), 71, h / 2, 29, h / 2, texts.name, kText);
    band.text(QStringLiteral("qrlKeisyo"), 100, h / 2, 4, h / 2, QStringLiteral("様"), kText);
    // The name is read through the second query, so the one standing on the row is left where it
    // is.
    band.text(QStringLiteral("qrlYokaigo"), place.yokaigoLeft, 0, place.yokaigoWidth, h,
              claimdocuments::pGetYokaigoName(lookup, integer(row, QStringLiteral("要介護状態区分コード"))), kText,
              Qt::AlignCenter);
}

QString staffNameSql(const QString& alias)
{
    // Both tests for a blank family name are needed, as an empty string is null on Oracle but not
    // on SQLite. With no given name the result is the family name and the blank.
    return QStringLiteral("case when TRIM(%1.職員姓) is null or TRIM(%1.職員姓) = '' then null"
                          " else TRIM(%1.職員姓) || ' ' || NVL(TRIM(%1.職員名), '') end")
        .arg(alias);
}

} // namespace claimlists
