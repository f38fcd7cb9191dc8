#include "modules/claims/claimlists/FacilityStayList.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/claimlists/ListCells.h"
#include "platform/db/Query.h"

namespace claimlists {

using claimdocuments::ListBand;

namespace {

constexpr ListColumn kStart{173, 14};
constexpr ListColumn kEnd{187, 14};
constexpr ListColumn kReason{201, 34};  // before admission over after discharge
constexpr ListColumn kDays{235, 10};
constexpr ListColumn kAway{245, 10};
constexpr ListColumn kDisease{255, 34};
constexpr ListColumn kFormerMeasure{255, 18};

}  // namespace

FacilityStayList::FacilityStayList(const claimdocuments::StatementListRequest& request, db::Query& lookup,
                                   QString titleName, int linesPerPage, LastColumn last, DischargeLayout layout)
    : InsuredPersonList(request, lookup, std::move(titleName), linesPerPage), m_last(last), m_layout(layout)
{
}

QString FacilityStayList::stayColumns() const
{
    return QStringLiteral("J.入所年月日, J.退所年月日, J.入所実日数, J.外泊日数, J.退所後状態コード, J.中止理由コード");
}

void FacilityStayList::drawOwnHeadings(ListBand& band, qreal height) const
{
    const bool since200605 = fChkSinSeikyu200604(request().seikyuYM);
    const bool moving = m_layout == DischargeLayout::GroupHome && since200605;
    heading(band, QStringLiteral("QRLabel2"), kStart, 0, height,
            moving ? QStringLiteral("入居年月日") : QStringLiteral("入所年月日"));
    heading(band, QStringLiteral("QRLabel4"), kEnd, 0, height,
            moving ? QStringLiteral("退居年月日") : QStringLiteral("退所年月日"));
    heading(band, QString(), kReason, 0, height / 2, QStringLiteral("入居前状況(H21.04～)"));
    band.rule(kReason.left, height / 2, kReason.left + kReason.width, height / 2);
    QString after = QStringLiteral("退所後の理由");
    if (since200605)
        after = moving ? QStringLiteral("退居後の状況") : QStringLiteral("退所後の状況");
    heading(band, QStringLiteral("QRLabel12"), kReason, height / 2, height / 2, after);
    heading(band, QStringLiteral("QRLabel15"), kDays, 0, height / 2,
            moving ? QStringLiteral("入居") : QStringLiteral("入所"));
    heading(band, QString(), kDays, height / 2, height / 2, QStringLiteral("実日数"));
    heading(band, QString(), kAway, 0, height / 2, QStringLiteral("外泊"));
    heading(band, QString(), kAway, height / 2, height / 2, QStringLiteral("日数"));
    if (m_last == LastColumn::Disease)
        heading(band, QString(), kDisease, 0, height, QStringLiteral("主傷病"));
    if (m_last == LastColumn::FormerMeasure) {
        heading(band, QString(), kFormerMeasure, 0, height / 2, QStringLiteral("旧措置入所者"));
        heading(band, QString(), kFormerMeasure, height / 2, height / 2, QStringLiteral("特例有無"));
    }
}

void FacilityStayList::fillOwn(ListBand& band, qreal height, const db::Query& row)
{
    dateCellOf(band, "qrlStart", kStart, 0, height, row, "入所年月日");
    const bool discharged = dateCellOf(band, "qrlEnd", kEnd, 0, height, row, "退所年月日");
    const qreal half = height / 2;
    if (discharged) {
        const SizedText state = dischargeStateText(codeOf(row, "退所後状態コード"), request().seikyuYM, m_layout);
        cellOf(band, "qrlRiyu", kReason, half, half, state.text, Qt::AlignCenter, state.points);
    }
    if (fChkSinTeikyo200904(static_cast<int>(row.field(QStringLiteral("サービス提供年月")).asInteger()))) {
        const SizedText before = beforeAdmissionText(codeOf(row, "中止理由コード"));
        cellOf(band, "qrlRiyuBefore", kReason, 0, half, before.text, Qt::AlignCenter, before.points);
    } else {
        band.rule(kReason.left, half, kReason.left + kReason.width, 0, 0.15, QStringLiteral("shpWaku"));
    }
    cellOf(band, "qrlJituNissu", kDays, 0, height,
           claimdocuments::pNumText(row.field(QStringLiteral("入所実日数")).asInteger()),
           Qt::AlignRight | Qt::AlignVCenter);
    cellOf(band, "qrlGaihakuNissu", kAway, 0, height,
           claimdocuments::pNumText(row.field(QStringLiteral("外泊日数")).asInteger()),
           Qt::AlignRight | Qt::AlignVCenter);
    if (m_last == LastColumn::Disease)
        cellOf(band, "qrlSyobyo", kDisease, 0, height, row.field(QStringLiteral("主傷病")).asText().trimmed(),
               Qt::AlignLeft | Qt::AlignVCenter);
    if (m_last == LastColumn::FormerMeasure) {
        // 有・無 with a circle over the stored mark; form 7 only.
        std::optional<int> mark;
        if (request().yosikiCD == 7)
            mark = codeOf(row, "旧措置入所者特例CD");
        markedChoice(band, kFormerMeasure, height, QStringLiteral("有"), QStringLiteral("無"),
                     mark == 2   ? 0
                     : mark == 1 ? 1
                                 : -1,
                     QStringLiteral("qrlKyuAri"), QStringLiteral("qrlKyuNasi"));
    }
}

}  // namespace claimlists
