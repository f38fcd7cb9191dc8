/*
 * Offers the recipient's public-expense programmes for one service month in a combo box and hands
 * the chosen one back in SelKohi. The opener sets RiyosyaID and KohiDate before showing; doShow
 * then reads the programmes into m_kohiList and the combo box in step, so that one index serves
 * both. Each change of the combo box fills the labels from that list. 設定 copies the entry to
 * SelKohi and closes with mrOk, while 閉じる closes with mrCancel and leaves SelKohi as it was.
 */
#include "modules/claims/statementeditor/RKD00360.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Joins the era, year, month and day into one text. A date that cannot be converted gives an empty
// text, so its label shows no date.
QString eraText(rtl::TDateTime date)
{
    QString era, year, month, day;
    if (!zxcommon::fDateTimeToWareki(date, era, year, month, day))
        return {};
    return era + year + QStringLiteral("年") + month + QStringLiteral("月") + day + QStringLiteral("日");
}

} // namespace

TfrmKohiAdd::TfrmKohiAdd(db::Database& database, QWidget* parent) : ui::Form(parent), m_database(database)
{
    setObjectName(QStringLiteral("frmKohiAdd"));
    setCaption(QStringLiteral("公費選択"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboKohiNM = new TZXComboBox(this);
    cboKohiNM->setObjectName(QStringLiteral("cboKohiNM"));
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblHobetu = label("lblHobetu");
    lblKohiRitu = label("lblKohiRitu");
    lblKohiS = label("lblKohiS");
    lblKohiE = label("lblKohiE");
    lblFutanNO = label("lblFutanNO");
    lblJyukyuNO = label("lblJyukyuNO");
    // Filled with the recipient's own share on each choice, but hidden and in no layout row.
    lblFutan = label("lblFutan");
    lblFutan->setVisible(false);
    auto* period = new QHBoxLayout;
    period->addWidget(lblKohiS);
    period->addWidget(lblKohiE);
    period->addStretch();
    auto* rate = new QHBoxLayout;
    rate->addWidget(lblKohiRitu);
    rate->addWidget(new QLabel(QStringLiteral("％"), this));
    rate->addStretch();
    form->addRow(QStringLiteral("公費医療等名称："), cboKohiNM);
    form->addRow(QStringLiteral("法別番号："), lblHobetu);
    form->addRow(QStringLiteral("公費給付率："), rate);
    form->addRow(QStringLiteral("公費適用期間："), period);
    form->addRow(QStringLiteral("公費負担者番号："), lblFutanNO);
    form->addRow(QStringLiteral("公費受給者番号："), lblJyukyuNO);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    BitBtn6 = new QPushButton(QStringLiteral("設定"), this);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    bibEnd = new QPushButton(QStringLiteral("閉じる"), this);
    bibEnd->setObjectName(QStringLiteral("bibEnd"));
    buttons->addStretch();
    buttons->addWidget(BitBtn6);
    buttons->addWidget(bibEnd);
    layout->addLayout(buttons);
    // Fires on choices made by the user. While doShow fills the box the signal is blocked, and
    // doShow calls the handler itself.
    connect(cboKohiNM, &QComboBox::currentIndexChanged, this, [this] { cboKohiNMChange(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    connect(bibEnd, &QPushButton::clicked, this, [this] { bibEndClick(); });
    setKeyPreview(true);
}

bool TfrmKohiAdd::doKeyDown(int key, Qt::KeyboardModifiers)
{
    return statementeditor::escPresses(key, *BitBtn6);
}

void TfrmKohiAdd::doShow()
{
    // The labels are emptied first because cboKohiNMChange returns without touching them when
    // nothing is selected. Without this, a recipient with no programme would be shown the values
    // of the previous showing.
    for (QLabel* l : {lblHobetu, lblKohiRitu, lblKohiS, lblKohiE, lblFutanNO, lblJyukyuNO, lblFutan})
        l->clear();
    // Clearing the box and adding the first item both move the current index and would run
    // cboKohiNMChange on a half-filled list. The blocker lasts until the method returns, so the
    // setCurrentIndex calls below emit nothing either.
    const QSignalBlocker block(cboKohiNM);
    cboKohiNM->clear();
    m_kohiList.clear();
    // The law numbers already taken. The query can return one more than once, from several
    // programmes or from several master periods of the same programme, and only the first row in
    // sort order is kept.
    QSet<QString> listed;
    db::Query query(m_database);
    try {
        // Both the recipient's entry and the master row must overlap the month: start on or before
        // its last day, end on or after its first day or open. For June, an entry starting on 30
        // June and one ending on 1 June both count. Among rows equal in priority, code and start,
        // the master row with the latest start comes first and is the one kept.
        query.setSql(QStringLiteral(
            "select A.公費負担医療等ＣＤ, A.公費開始年月日, A.公費終了年月日, A.公費負担者番号, A.公費受給者番号, A.利用者本人負担額,"
            " B.優先順位, B.公費給付率, B.法別番号, B.公費負担医療等名称"
            " from BASIC.利用者公費負担医療等 A, BASIC.公費負担医療等マスタ B"
            " where A.公費負担医療等ＣＤ = B.公費負担医療等ＣＤ and A.ＩＤ番号 = :RiyoID and A.公費開始年月日 <= :Owari"
            " and (A.公費終了年月日 >= :Hajime or A.公費終了年月日 is null) and B.適用開始日 <= :Owari"
            " and (B.適用終了日 >= :Hajime or B.適用終了日 is null)"
            " order by B.優先順位, A.公費負担医療等ＣＤ, A.公費開始年月日, B.適用開始日 desc"));
        query.parameter(QStringLiteral("RiyoID")).setText(RiyosyaID);
        query.parameter(QStringLiteral("Hajime")).setDateTime(zxcommon::fGetFirstDate(KohiDate));
        query.parameter(QStringLiteral("Owari")).setDateTime(zxcommon::fGetLastDate(KohiDate));
        query.open();
        for (; !query.eof(); query.next()) {
            statementeditor::TKohi kohi;
            kohi.KaisiDate = query.field(1).asDateTime();
            // An open end is stored as 0, which cboKohiNMChange shows as a blank after the "～".
            kohi.SyuryoDate = query.field(2).isNull() ? 0 : query.field(2).asDateTime();
            kohi.FutanNo = query.field(3).asText();
            kohi.JyukyuNo = query.field(4).asText();
            kohi.HonninFutan = static_cast<int>(query.field(5).asInteger());
            kohi.Yusen = static_cast<int>(query.field(6).asInteger());
            kohi.KyufuRitu = static_cast<int>(query.field(7).asInteger());
            kohi.Hobetu = query.field(8).asText();
            kohi.KohiName = query.field(9).asText();
            // The skip comes before both additions below. Adding to only one of the combo box and
            // m_kohiList would shift every later index and hand back the wrong programme.
            if (listed.contains(kohi.Hobetu))
                continue;
            listed.insert(kohi.Hobetu);
            cboKohiNM->addItem(kohi.Hobetu + QLatin1Char(':') + kohi.KohiName);
            m_kohiList.push_back(kohi);
        }
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), caption(), error, QStringLiteral("利用者公費負担医療等"));
        // With no selection 設定 does nothing, so after a failed read the user has to pick a listed
        // row or close.
        cboKohiNM->setCurrentIndex(-1);
        return;
    }
    cboKohiNM->setCurrentIndex(cboKohiNM->count() > 0 ? 0 : -1);
    // Needed because the signal is still blocked: this fills the labels for the first programme.
    // With an empty list the index is -1 and the call returns at once.
    cboKohiNMChange();
}

void TfrmKohiAdd::cboKohiNMChange()
{
    const int index = cboKohiNM->currentIndex();
    // Covers both no selection and a list already emptied by one of the closing buttons, when the
    // combo box still holds its items.
    if (index < 0 || std::size_t(index) >= m_kohiList.size())
        return;
    const statementeditor::TKohi& kohi = m_kohiList[std::size_t(index)];
    lblKohiRitu->setText(QString::number(kohi.KyufuRitu));
    lblFutan->setText(QString::number(kohi.HonninFutan));
    lblHobetu->setText(kohi.Hobetu);
    // The zeros filling the numbers to 8 and 7 characters are for display only; m_kohiList, and so
    // SelKohi, keeps the numbers as read.
    lblFutanNO->setText(ZXR().SFillStrL(kohi.FutanNo, u'0', 8));
    lblJyukyuNO->setText(ZXR().SFillStrL(kohi.JyukyuNo, u'0', 7));
    lblKohiS->setText(eraText(kohi.KaisiDate) + QStringLiteral("～"));
    lblKohiE->setText(kohi.SyuryoDate > 0 ? eraText(kohi.SyuryoDate) : QString());
}

void TfrmKohiAdd::BitBtn6Click()
{
    const int index = cboKohiNM->currentIndex();
    if (index < 0 || std::size_t(index) >= m_kohiList.size())
        return;
    // A copy, so it outlives the clearing of the list below. The two dates are then reset to 0:
    // the opener receives the programme without its period.
    SelKohi = m_kohiList[std::size_t(index)];
    SelKohi.KaisiDate = 0;
    SelKohi.SyuryoDate = 0;
    m_kohiList.clear();
    setModalResult(ui::mrOk);
}

void TfrmKohiAdd::bibEndClick()
{
    // SelKohi is not reset here and may still hold an earlier choice, so the modal result tells
    // whether there is a new one.
    m_kohiList.clear();
    setModalResult(ui::mrCancel);
}
