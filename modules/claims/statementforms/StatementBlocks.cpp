#include "modules/claims/statementforms/StatementBlocks.h"

#include "modules/claims/statementforms/FormText.h"

namespace statementforms {

namespace src {

namespace {
QString numberUnlessZero(const QString& text)
{
    return text == u"0" ? QString() : text;
}
} // namespace

QString kohiFutansyaNo(const FieldContext& c)
{
    return c.payer ? numberUnlessZero(c.payer->KohiFutansyaNo) : QString();
}

QString kohiJukyusyaNo(const FieldContext& c)
{
    return c.payer ? numberUnlessZero(c.payer->KohiJukyusyaNo) : QString();
}

QString pageCountText(const FieldContext& c)
{
    return c.pageCount >= 2 ? QString::number(c.pageCount) : QString();
}

QString pageNumberText(const FieldContext& c)
{
    return c.pageCount >= 2 ? QString::number(c.pageNumber) : QString();
}

QString nonZero(int value)
{
    return value != 0 ? QString::number(value) : QString();
}

QString cost(const QString& units, const QString& unitPrice)
{
    const auto value = certificateCost(units, unitPrice);
    return value ? QString::number(*value) : QString();
}

} // namespace src

int birthEraChoice(const QString& birthDateText)
{
    const QString era = birthDateText.left(1);
    if (era == u"明")
        return 1;
    if (era == u"大")
        return 2;
    if (era == u"昭")
        return 3;
    return 0;
}

int careLevelChoice(int yokaigoKbn)
{
    return yokaigoKbn >= 2 && yokaigoKbn <= 7 ? yokaigoKbn - 1 : 0;
}

void addChoiceRow(FormBuilder& builder, const QString& spot, qreal x, qreal y, qreal step, const QStringList& texts,
                  std::function<int(const FieldContext&)> choice)
{
    auto shared = std::make_shared<std::function<int(const FieldContext&)>>(std::move(choice));
    qreal at = x;
    for (int i = 0; i < texts.size(); ++i) {
        const int wanted = i + 1;
        builder.markItem(QStringLiteral("%1%2").arg(spot).arg(wanted), at, y, texts[i],
                         [shared, wanted](const FieldContext& c) { return (*shared)(c) == wanted; }, 7);
        at += std::max(step, choiceWidth(texts[i], 7) + 6);
    }
}

void addStatementHeader(FormBuilder& builder, const HeaderPlaces& p)
{
    using C = const FieldContext&;
    builder.frame(38, 38, 718, 1045, 1.2);

    builder.digits(QStringLiteral("kohiFutansyaNo"), p.kohiFutansya.x(), p.kohiFutansya.y(), p.kohiPitch, 8,
                   src::kohiFutansyaNo, QStringLiteral("公費負担者番号"), LabelAt::Left, true);
    builder.digits(QStringLiteral("kohiJukyusyaNo"), p.kohiJukyusya.x(), p.kohiJukyusya.y(), p.kohiPitch, 7,
                   src::kohiJukyusyaNo, QStringLiteral("公費受給者番号"), LabelAt::Left, true);
    builder.shade(p.kohiFutansya.x() - p.kohiPitch * 7.5, p.kohiFutansya.y() - 3, p.kohiPitch * 8, 19);
    builder.shade(p.kohiJukyusya.x() - p.kohiPitch * 6.5, p.kohiJukyusya.y() - 3, p.kohiPitch * 7, 19);

    const Source serviceMonth = [](C c) { return c.statement->Riyosya.ServiceMonthText; };
    builder.eraDate(QStringLiteral("serviceMonth"), p.monthYearX, p.monthMonthX, 0, p.monthY, p.monthPitch,
                    serviceMonth);
    builder.caption(p.monthMonthX + p.monthPitch / 2 + 20, p.monthY - 2, 30, 16, QStringLiteral("分"), 8);
    builder.digits(QStringLiteral("hokensyaNo"), p.insurer.x(), p.insurer.y(), p.insurerPitch, 6,
                   [](C c) { return c.statement->Riyosya.HokensyaNo; }, QStringLiteral("保険者番号"));

    // The insured person.
    builder.digits(QStringLiteral("hihokenNo"), p.insured.x(), p.insured.y(), p.insuredPitch, 10,
                   [](C c) { return c.statement->Riyosya.HihokenNo; }, QStringLiteral("被保険者番号"));
    builder.fit(QStringLiteral("kana"), p.nameX, p.kanaY, p.nameWidth, [](C c) { return c.statement->Riyosya.Kana; },
                QStringLiteral("（フリガナ）"));
    builder.fit(QStringLiteral("name"), p.nameX, p.nameY, p.nameWidth, [](C c) { return c.statement->Riyosya.Name; },
                QStringLiteral("氏名"));
    builder.eraDate(QStringLiteral("birth"), p.birthX[0], p.birthX[1], p.birthX[2], p.birthY, p.birthPitch,
                    [](C c) { return c.statement->Riyosya.BirthDateText; }, QStringLiteral("生年月日"));
    addChoiceRow(builder, QStringLiteral("era"), p.nameX - 60, p.birthY + 20, 52,
                 {QStringLiteral("１．明治"), QStringLiteral("２．大正"), QStringLiteral("３．昭和")},
                 [](C c) { return birthEraChoice(c.statement->Riyosya.BirthDateText); });
    addChoiceRow(builder, QStringLiteral("sex"), p.birthX[2] + 40, p.birthY, 40,
                 {QStringLiteral("１．男"), QStringLiteral("２．女")},
                 [](C c) { return c.statement->Riyosya.Sex == 1 || c.statement->Riyosya.Sex == 2
                                      ? c.statement->Riyosya.Sex : 0; });
    builder.caption(p.nameX - 64, p.certFromY - 26, 60, 16, QStringLiteral("要介護状態区分"), 7);
    addChoiceRow(builder, QStringLiteral("care"), p.nameX, p.certFromY - 26, 34,
                 {QStringLiteral("要支援"), QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
                  QStringLiteral("４"), QStringLiteral("５")},
                 [](C c) { return careLevelChoice(c.statement->Riyosya.YokaigoKbn); });
    builder.eraDate(QStringLiteral("certFrom"), p.certX[0], p.certX[1], p.certX[2], p.certFromY, p.certPitch,
                    [](C c) { return c.statement->Riyosya.NinteiStartText; }, QStringLiteral("認定有効期間"));
    builder.caption(p.certX[2] + p.certPitch + 16, p.certFromY - 2, 30, 16, QStringLiteral("から"), 7);
    builder.eraDate(QStringLiteral("certTo"), p.certX[0], p.certX[1], p.certX[2], p.certToY, p.certPitch,
                    [](C c) { return c.statement->Riyosya.NinteiEndText; });
    builder.caption(p.certX[2] + p.certPitch + 16, p.certToY - 2, 30, 16, QStringLiteral("まで"), 7);
    builder.frame(44, p.insured.y() - 8, 400, p.certToY - p.insured.y() + 30, 1);
    builder.verticalCaption(46, p.insured.y(), 100, QStringLiteral("被保険者"), 9);

    // The claiming office.
    builder.digits(QStringLiteral("jigyosyoNo"), p.office.x(), p.office.y(), p.officePitch, 10,
                   [](C c) { return c.statement->Jigyosya.JigyosyoNoPrint.isEmpty()
                                        ? c.statement->Jigyosya.JigyosyoNo : c.statement->Jigyosya.JigyosyoNoPrint; },
                   QStringLiteral("事業所番号"));
    builder.longText(QStringLiteral("jigyosyoName"), p.officeNameX, p.officeNameY[0], p.officeTextWidth,
                     p.officeNameLimit, p.officeNameY[1], p.officeNameY[2],
                     [](C c) { return c.statement->Jigyosya.Name; }, QStringLiteral("事業所名称"));
    builder.digits(QStringLiteral("postalCode"), p.postal.x(), p.postal.y(), p.postalPitch, 8,
                   [](C c) { return c.statement->Jigyosya.PostalCode; }, QStringLiteral("所在地　〒"));
    builder.longText(QStringLiteral("address1"), p.officeNameX, p.address1Y[0], p.officeTextWidth, p.addressLimit,
                     p.address1Y[1], p.address1Y[2], [](C c) { return c.statement->Jigyosya.Address1; });
    builder.longText(QStringLiteral("address2"), p.officeNameX, p.address2Y[0], p.officeTextWidth, p.addressLimit,
                     p.address2Y[1], p.address2Y[2], [](C c) { return c.statement->Jigyosya.Address2; });
    builder.fit(QStringLiteral("telephone"), p.phoneX, p.phoneY, p.phoneWidth,
                [](C c) { return c.statement->Jigyosya.Telephone; }, QStringLiteral("連絡先電話番号"));
    builder.frame(450, p.office.y() - 8, 302, p.phoneY - p.office.y() + 30, 1);
    builder.claimantLetters(454, p.office.y() + 16, p.phoneY - p.office.y() - 10);

    builder.digits(QStringLiteral("pageCount"), p.pageCountX, p.pagesY, 12, 2, src::pageCountText);
    builder.caption(p.pageCountX + 12, p.pagesY - 2, 30, 16, QStringLiteral("枚中"), 7);
    builder.digits(QStringLiteral("pageNumber"), p.pageNumberX, p.pagesY, 12, 2, src::pageNumberText);
    builder.caption(p.pageNumberX + 12, p.pagesY - 2, 30, 16, QStringLiteral("枚目"), 7);
}

} // namespace statementforms
