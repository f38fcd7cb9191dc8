/*
 * Prepares a June 2024 month of home-help visits for tests of the adjustment dialogs and turns the
 * stored rows into text that can be compared. AdjustMonth stores two helpers on set-up; the visits
 * are written only when a test calls storeMonth. AdjustOnHost adds the group and code masters and
 * lends its database, query and loader to the host context until tear-down. The free functions act
 * on the edits as a user would.
 */
#include "modules/homehelp/homehelpadjust/tests/AdjustFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/edits/ZXListEdits.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

namespace adjusttest {

using namespace homehelptest;

namespace {

// The first recipient gets one visit for each status, on days 3 to 6; the second gets a single
// planned visit on day 7.
const QString kRecipient1 = QStringLiteral("0000001");
const QString kRecipient2 = QStringLiteral("0000002");

void setRange(TZXTimeRange& ARange, const char* AFrom, const char* ATo)
{
    ARange.FrTime()->SetTime(QString::fromLatin1(AFrom));
    ARange.ToTime()->SetTime(QString::fromLatin1(ATo));
}

// The day is padded to two digits, so 3 gives 2024/06/03. Year and month are fixed to those
// storeMonth writes.
QString dateLiteral(int ADay)
{
    return QStringLiteral("to_date('2024/06/%1', 'YYYY/MM/DD')").arg(ADay, 2, 10, QLatin1Char('0'));
}

} // namespace

// A failed assertion only leaves this function; the calling test goes on with the failure
// recorded.
void choose(TZXComboBoxEdit& ACombo, const QString& AText)
{
    QComboBox* combo = ACombo.GetComboBox();
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    combo->setCurrentIndex(index);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by hand
    // for handlers that listen to it.
    emit combo->activated(index);
}

// Sends only the button release, without a press. sendEvent delivers it at once, so the caption's
// handler has finished when this returns.
void clickCaption(TZXCustomEdit& AEdit)
{
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(AEdit.CaptionLabel(), &release);
}

void AdjustMonth::SetUp()
{
    HomeHelpDatabase::SetUp();
    // A skip or fatal failure in the base set-up merely returns from that function, so it is
    // tested here before the database is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    storeHelper(5, QStringLiteral("田中"), QStringLiteral("タナカ"), QStringLiteral("ヨウコ"));
    storeHelper(7, QStringLiteral("中村"), QStringLiteral("ナカムラ"), QStringLiteral("ケン"));
}

// Saves each recipient's month in a transaction of its own. A failed save ends the function, so
// later recipients are not stored.
void AdjustMonth::storeMonth()
{
    for (const QString& recipient : {kRecipient1, kRecipient2}) {
        TZPGekkanViewR month;
        month.SetCalcUnit(unit.get());
        setKey(month, recipient, day(2024, 6, 1));
        const auto add = [&](int ADay, const char* AStatus, int AHelper) {
            auto* entry = zx::zx_cast<TZPGekkanTime>(month.GekkanList()->ZXAdd());
            setKey(*entry, recipient, day(2024, 6, 1));
            entry->ZXTimePattern()->PatternKbn = 2;
            entry->ZXTimePattern()->BaseDate()->SetDate(day(2024, 6, ADay));
            entry->KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
            entry->ServiceStatus()->SetText(QString::fromLatin1(AStatus));
            const bool unplanned = qstrcmp(AStatus, "4") == 0;
            // Status "4" has no planned visit: its time and its helper line go to the actual side,
            // and the plan's time range stays unset.
            if (unplanned) {
                entry->ZXTimePatternJ()->BaseDate()->SetDate(day(2024, 6, ADay));
                setRange(*entry->ZXTimeRangeJ(), "1000", "1100");
                entry->KaigoNaiyoKbnJ()->SetText(QStringLiteral("10"));
            } else {
                setRange(*entry->ZXTimeRange(), "1000", "1100");
            }
            TZPHelperAssign* line = entry->AddHelper(unplanned);
            line->CUnyoGroupCD()->SetNumber(kGroup);
            line->HelperCD()->SetNumber(AHelper);
            line->TantoKbnCD()->SetText(QStringLiteral("1"));
            setRange(*line->JitudoTimeRange(), "1000", "1100");
            if (qstrcmp(AStatus, "2") == 0) {
                // The plan, helper line included, is complete before it is converted to the
                // actual. The actual time is then moved to 10:30-11:30, so that day 4 differs from
                // its plan of 10:00-11:00.
                entry->YoteiToJisseki();
                setRange(*entry->ZXTimeRangeJ(), "1030", "1130");
            }
            entry->SetDataStatus(dsNewData);
        };
        if (recipient == kRecipient1) {
            add(3, "1", 5);
            add(4, "2", 5);
            add(5, "3", 5);
            add(6, "4", 7);
        } else {
            add(7, "1", 7);
        }
        ASSERT_TRUE(inTransaction([&] { return month.SaveToDB(); }));
    }
}

void AdjustOnHost::SetUp()
{
    AdjustMonth::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    const char* code = "insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, コード略称１, コード略称２, 順位) values ";
    const QString codes[] = {QString::fromUtf8(code) + QStringLiteral("(1, '01', '1', '主担当', '主', '', 1)"),
                             QString::fromUtf8(code) + QStringLiteral("(1, '01', '2', '同行', '同', '', 2)"),
                             QString::fromUtf8(code) + QStringLiteral("(9999, '05', '1', '予定訪問', '予', '', 1)"),
                             QString::fromUtf8(code) + QStringLiteral("(9999, '05', '2', '実施', '実', '', 2)"),
                             QString::fromUtf8(code) + QStringLiteral("(9999, '05', '3', 'キャンセル', '×', '', 3)"),
                             QString::fromUtf8(code) + QStringLiteral("(9999, '05', '4', '予定外', '外', '', 4)")};
    // With the flag '2', a start on 2024-04-01 and no end, this group passes the helper activity
    // dialog's filter for the June visits.
    exec({"insert into HELPER.Sサービス事業 (運用グループＣＤ, 運用グループ名, 運用グループ略称, 運用開始日, 運用終了日, 運用有無, SYSTEM_CD) "
          "values (1, '東グループ', '東G', to_date('2024-04-01', 'YYYY-MM-DD'), null, '2', 50)",
          "insert into HELPER.S所属サービス事業 values (1, 101)",
          "insert into HELPER.M各種コード種別 values ('01', '担当区分', '2')",
          "insert into HELPER.M各種コード種別 values ('05', '実施状況', '2')"});
    db::Query insert(database());
    for (const QString& sql : codes) {
        insert.setSql(sql);
        insert.execute();
    }
    loader.MasterInfo = &master;
    // The context receives plain pointers to objects of this fixture, which is why TearDown has to
    // take them back. The dialogs read their masters through clQuery1.
    TFuncParam& context = host.context();
    context.clMasterLoader = &loader;
    context.clDatabase = &database();
    context.clQuery1 = query.get();
    context.inKikanCD = kKikan;
}

// The pointers are cleared before the base tear-down, so the host context does not refer to the
// database while it is being taken down.
void AdjustOnHost::TearDown()
{
    TFuncParam& context = host.context();
    context.clMasterLoader = nullptr;
    context.clDatabase = nullptr;
    context.clQuery1 = nullptr;
    AdjustMonth::TearDown();
}

// The recipient is left empty because the view is selected by group. An expectation is used since
// a fatal assertion cannot return a value; the view is returned even if the load failed.
std::unique_ptr<TZPGekkanViewT> AdjustMonth::loadGroup()
{
    auto view = std::make_unique<TZPGekkanViewT>();
    view->SetCalcUnit(unit.get());
    setKey(*view, QString(), day(2024, 6, 1));
    view->CUnyoGroupCD()->SetNumber(kGroup);
    EXPECT_TRUE(view->LoadFromDB());
    return view;
}

// Gives status, planned start, actual start and the helpers of both sides, or "-" when the day has
// no visit. Status 1 at 1000 with no actual start and helper 5 on the plan reads "1 1000 _ 5/".
// Only the first visit found on the day is described.
QString AdjustMonth::stored(int ADay)
{
    const QString where = QStringLiteral(" where 日付 = %1").arg(dateLiteral(ADay));
    db::Query select(database());
    select.setSql(QStringLiteral("select 実施状況, 開始時間, 実施開始時間 from HELPER.G月間スケジュール") + where);
    select.open();
    if (select.eof())
        return QStringLiteral("-");
    const auto text = [&](int AField) { return select.field(AField).isNull() ? QStringLiteral("_") : select.field(AField).asText(); };
    // A start read as 930 is padded to 0930, so the text has a fixed width.
    QString result = text(0) + QLatin1Char(' ') + text(1).rightJustified(4, QLatin1Char('0')) + QLatin1Char(' ')
                     + (select.field(2).isNull() ? QStringLiteral("_") : text(2).rightJustified(4, QLatin1Char('0')));
    QString helpers;
    for (const char* side : {"1", "2"}) {
        db::Query lines(database());
        lines.setSql(QStringLiteral("select ヘルパーＣＤ from HELPER.G月間ＳＣＨ担当者") + where
                     + QStringLiteral(" and データ区分 = '%1' order by 順位").arg(QString::fromLatin1(side)));
        lines.open();
        QStringList codes;
        for (; !lines.eof(); lines.next())
            codes.append(lines.field(0).asText());
        // The slash always precedes the actual side, so a lone actual helper 7 reads "/7" and
        // cannot be mistaken for a planned one.
        helpers += (helpers.isEmpty() && qstrcmp(side, "1") == 0 ? QString() : QStringLiteral("/")) + codes.join(QLatin1Char(','));
    }
    return result + QLatin1Char(' ') + helpers;
}

// Collects the day's rows of three tables, so a test can compare the text before and after an
// action to see whether anything stored has changed.
QString AdjustMonth::storedRows(int ADay)
{
    QStringList rows;
    for (const char* table : {"G月間スケジュール", "G月間ＳＣＨ算定項目", "G月間ＳＣＨ担当者"}) {
        db::Query select(database());
        select.setSql(QStringLiteral("select * from HELPER.%1 where 日付 = %2").arg(QString::fromUtf8(table), dateLiteral(ADay)));
        select.open();
        for (; !select.eof(); select.next()) {
            QStringList fields;
            for (int field = 0; field < select.fieldCount(); ++field)
                fields.append(select.field(field).isNull() ? QStringLiteral("null") : select.field(field).asText());
            rows.append(fields.join(QLatin1Char('|')));
        }
    }
    // The queries give no order, so sorting keeps equal contents equal as text.
    rows.sort();
    return rows.join(QLatin1Char('\n'));
}

} // namespace adjusttest
