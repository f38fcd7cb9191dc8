#include "framework/system/ZXEventRecListView.h"

#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserRange.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Query.h"

#include <QStringList>

ZX_REGISTER_CLASS(TZXEventRecListView, TZXBasic)

namespace {

const QString kEventView = QStringLiteral("GROUPWARE.REイベント記録VIEW");
const QString kYes = QStringLiteral("2");
// Projects of this operation type are visible to every user.
constexpr int kOpenUnyoType = 10;

template <class T>
T* insert(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

bool isSet(const TZXNumber* number)
{
    return !number->IsNull();
}

// The care-plan views of the other systems, in the order they are folded in, with the
// system code and sequence numbers that say a system is installed.
struct CarePlanSource {
    const char* schema;
    std::initializer_list<std::pair<int, int>> systems;
};
const CarePlanSource kCarePlanSources[] = {
    {"CAREPLAN", {{30, 1}}},
    {"HOMECARE", {{20, 1}}},
    {"KYOTAKU", {{50, 1}}},
    {"THSIEN", {{20, 20}, {400, 1}}},
    {"KANGO", {{70, 1}}},
};

const char* const kColumns =
    "A.イベントID, A.イベント日, A.運用グループID, A.ユーザーID, A.主体ID, A.居室グループID, A.利用者ID, A.時間範囲ID, "
    "A.対象日, A.対象日時, A.対象月, A.対象期間S, A.対象期間E, A.運用事業ID, A.運用業務ID, A.業務区分ID, A.登録状況, "
    "A.次回有無, A.XML有無, A.作成日時, A.作成者ID, A.更新日時, A.更新者ID, R.氏名姓カナ, R.氏名名カナ, R.氏名姓, "
    "R.氏名名, R.性別, A.プログラムID, A.運用種別ID, A.運用グループ略名, A.運用事業略名, A.運用業務名, A.居室グループ名, "
    "A.親イベント日, A.親イベントID, A.バージョン番号, B.業務区分名, A.サービス機関ID";

} // namespace

TZXEventRecListView::TZXEventRecListView(TObject* AOwner) : TZXBasic(AOwner)
{
    FBaseDate = KeyInsert(std::make_unique<TZXDate>());
    FDaysBefore = KeyInsert(std::make_unique<TZXNumber>());
    FDaysAfter = KeyInsert(std::make_unique<TZXNumber>());
    FWindowKind = KeyInsert(std::make_unique<TZXText>());
    FLatestOnly = KeyInsert(std::make_unique<TZXBoolean>());
    FRecentDays = KeyInsert(std::make_unique<TZXNumber>());
    FMaxRows = KeyInsert(std::make_unique<TZXNumber>());
    FRoomGroupID = KeyInsert(std::make_unique<TZXNumber>());
    FGyomuKbnID = KeyInsert(std::make_unique<TZXNumber>());
    FSortKind = KeyInsert(std::make_unique<TZXNumber>());
    FEventRecList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXEventRec>()));
    FOnDate = KeyInsert(std::make_unique<TZXDate>());
    FRangeRestriction = KeyInsert(std::make_unique<TZXBoolean>());
    FNewerThanCheck = KeyInsert(std::make_unique<TZXBoolean>());
    FReferenceStamp = KeyInsert(std::make_unique<TZXUpdateInfoEx>());
    FProgramUIDFilter = KeyInsert(std::make_unique<TZXText>());
    FGyomuUIDFilter = KeyInsert(std::make_unique<TZXText>());
}

TZXEventRecListView::~TZXEventRecListView() = default;

std::optional<QString> TZXEventRecListView::SourceText() const
{
    if (RecentMode)
        return QStringLiteral("(select * from %1 order by 更新日時 desc, イベント日 desc, イベントID desc)").arg(kEventView);
    if (!CarePlanUnion)
        return kEventView;
    QString text = QStringLiteral("select * from ") + kEventView + QLatin1Char(' ');
    if (gFuncParam != nullptr && gFuncParam->clQuery2 != nullptr) {
        for (const CarePlanSource& source : kCarePlanSources) {
            bool installed = false;
            for (const auto& [systemCD, seqNO] : source.systems) {
                if (installed)
                    break;
                // A system table that could not be read would leave that system's plans
                // out of a list that looks complete.
                const std::optional<bool> used = gFuncParam->SystemUse(gFuncParam->clQuery2, systemCD, seqNO);
                if (!used)
                    return std::nullopt;
                installed = *used;
            }
            if (installed)
                text += QStringLiteral("union all select * from ") + QString::fromLatin1(source.schema) +
                        QStringLiteral(".KケアプランVIEW ");
        }
    }
    return QLatin1Char('(') + text + QLatin1Char(')');
}

namespace {

// The (operation group, project) pairs of the signed-in user's responsibility ranges.
QList<QPair<int, int>> currentUsersRanges()
{
    QList<QPair<int, int>> ranges;
    const TZXUser* user = gFuncParam != nullptr && gFuncParam->clMenu != nullptr ? gFuncParam->clMenu->User() : nullptr;
    if (user == nullptr)
        return ranges;
    const TZXList& list = *user->TantoRangeList();
    for (int index = 0; index < list.Count(); ++index) {
        const auto* range = zx::zx_cast<TZXTantoRange>(list.Items(index));
        if (range != nullptr && !range->UnyoGroupID()->IsNull() && !range->UnyoProjectID()->IsNull())
            ranges.append({range->UnyoGroupID()->Number(), range->UnyoProjectID()->Number()});
    }
    return ranges;
}

} // namespace

bool TZXEventRecListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    const TZXSystemConnection hostConnection = TZXSystemConnection{}.Resolved();
    if (hostConnection.Database == nullptr)
        return false;
    const bool newerThan = FNewerThanCheck->Value();
    if (newerThan && !FOwnQuery)
        FOwnQuery = std::make_unique<db::Query>(*hostConnection.Database);
    const TZXSystemConnection connection{hostConnection.Database,
                                         newerThan ? FOwnQuery.get() : hostConnection.Query};
    const TZXOpenKey& key = *ZXOpenKey();

    TZXBoundValues values;
    TZXLockingSQL sql;
    sql.IniOn(connection, rmSelect);
    sql.AddField(QString::fromUtf8(kColumns));
    const std::optional<QString> source = SourceText();
    if (!source)
        return false;
    sql.AddTable(*source, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("GROUPWARE.UT業務区分"), QStringLiteral("B"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("R"));
    sql.AddWhereString(QStringLiteral("A.運用種別ID = B.運用種別ID (+) "));
    sql.AddWhereString(QStringLiteral("A.プログラムID = B.プログラムID (+) "));
    sql.AddWhereString(QStringLiteral("A.業務区分ID = B.業務区分ID (+) "));
    sql.AddWhereString(QStringLiteral("A.利用者ID = R.ＩＤ番号 (+) "));

    const auto equal = [&sql](const QString& column, const TObject* value) {
        const QString name = column.mid(2);
        sql.AddWhere(column + QStringLiteral(" = :") + name, name, value);
    };
    if (isSet(key.ZXUnyoGroupID())) {
        equal(QStringLiteral("A.運用グループID"), key.ZXUnyoGroupID());
        if (isSet(key.ZXUnyoProjectID())) {
            equal(QStringLiteral("A.運用事業ID"), key.ZXUnyoProjectID());
            if (isSet(FRoomGroupID))
                equal(QStringLiteral("A.居室グループID"), FRoomGroupID);
            if (isSet(key.ZXUnyoGyomuID())) {
                equal(QStringLiteral("A.運用業務ID"), key.ZXUnyoGyomuID());
                if (isSet(FGyomuKbnID))
                    equal(QStringLiteral("A.業務区分ID"), FGyomuKbnID);
            }
        }
    }
    if (!key.ZXRiyosyaID()->IsNull())
        equal(QStringLiteral("A.利用者ID"), key.ZXRiyosyaID());
    if (isSet(key.ZXTimeSpanID()))
        equal(QStringLiteral("A.時間範囲ID"), key.ZXTimeSpanID());

    if (CarePlanUnion && !FBaseDate->IsNull()) {
        if (FWindowKind->Text() == QStringLiteral("1")) {
            sql.AddWhereParam(QStringLiteral("窓S"), values.Date(FBaseDate->Date() - FDaysBefore->Number()));
            sql.AddWhereParam(QStringLiteral("窓E"), values.Date(FBaseDate->Date() + FDaysAfter->Number()));
            sql.AddWhereString(QStringLiteral("A.対象期間E between :窓S and :窓E"));
        } else {
            sql.AddWhere(QStringLiteral("TO_CHAR(A.対象期間E, 'YYYYMM') = :基準月"), QStringLiteral("基準月"),
                         values.Text(QString::number(FBaseDate->AsYYYYMM())));
        }
    }
    if (CarePlanUnion && FLatestOnly->Value())
        sql.AddWhereString(QStringLiteral("A.次回有無 <> '2'"));

    if (RecentMode) {
        sql.AddWhere(QStringLiteral("((TRUNC(SYSDATE) - TRUNC(A.更新日時) + 1) <= :D)"), QStringLiteral("D"),
                     FRecentDays);
        if (isSet(FMaxRows))
            sql.SetSelectLimitCnt(FMaxRows->Number());
    }

    if (FRangeRestriction->Value()) {
        QString condition = QStringLiteral("(exists (select * from GROUPWARE.UG運用事業 C where C.運用グループID = "
                                           "A.運用グループID and C.運用事業ID = A.運用事業ID and C.運用種別ID = :公開種別))");
        sql.AddWhereParam(QStringLiteral("公開種別"), values.Number(kOpenUnyoType));
        const QList<QPair<int, int>> ranges = FTantoRanges ? *FTantoRanges : currentUsersRanges();
        for (int index = 0; index < ranges.size(); ++index) {
            const QString group = QStringLiteral("範囲G%1").arg(index);
            const QString project = QStringLiteral("範囲P%1").arg(index);
            sql.AddWhereParam(group, values.Number(ranges[index].first));
            sql.AddWhereParam(project, values.Number(ranges[index].second));
            condition += QStringLiteral(" or ((A.運用グループID = :%1) and  (A.運用事業ID = :%2))").arg(group, project);
        }
        sql.AddWhereString(QLatin1Char('(') + condition + QLatin1Char(')'));
    }
    if (!FProgramUIDFilter->IsNull()) {
        sql.AddTable(QStringLiteral("GROUPWARE.UTプログラム"), QStringLiteral("D"));
        sql.AddWhereString(QStringLiteral("A.運用種別ID = D.運用種別ID"));
        sql.AddWhereString(QStringLiteral("A.プログラムID = D.プログラムID"));
        sql.AddWhere(QStringLiteral("D.プログラム識別子 = :プログラム識別子"), QStringLiteral("プログラム識別子"),
                     FProgramUIDFilter);
    }
    if (!FGyomuUIDFilter->IsNull()) {
        sql.AddTable(QStringLiteral("GROUPWARE.UG運用業務"), QStringLiteral("E"));
        sql.AddWhereString(QStringLiteral("A.運用グループID  = E.運用グループID "));
        sql.AddWhereString(QStringLiteral("A.運用事業ID = E.運用事業ID"));
        sql.AddWhereString(QStringLiteral("A.運用業務ID = E.運用業務ID"));
        sql.AddWhere(QStringLiteral("E.運用業務識別子 = :運用業務識別子"), QStringLiteral("運用業務識別子"), FGyomuUIDFilter);
    }
    sql.AddWhereDateRange2(QStringLiteral("A.抽出期間S"), QStringLiteral("A.抽出期間E"), key.ZXDateRange()->FrDate(),
                           key.ZXDateRange()->ToDate());
    if (!FOnDate->IsNull()) {
        sql.AddWhereParam(QStringLiteral("E"), FOnDate);
        sql.AddWhereString(QStringLiteral("((A.対象期間S <= :E)  or (A.対象期間S is null))"));
        sql.AddWhereParam(QStringLiteral("E"), FOnDate);
        sql.AddWhereString(QStringLiteral("((:E <= A.対象期間E) or (A.対象期間E is null))"));
    }
    // In recent mode the row limit keeps the most recently updated events, so the list
    // is in update order whatever the sort kind.
    switch (RecentMode ? int(elsUpdated) : isSet(FSortKind) ? FSortKind->Number() : 0) {
    case elsUpdated:
        sql.AddOrderBy(QStringLiteral("A.更新日時 desc, A.イベント日 desc, A.イベントID desc"));
        break;
    case elsHierarchy:
        sql.AddOrderBy(QStringLiteral("A.運用グループID, A.運用事業ID, A.運用業務ID, A.抽出期間S, A.抽出期間E, "
                                      "A.イベント日, A.イベントID"));
        break;
    default:
        sql.AddOrderBy(QStringLiteral("A.イベント日 desc, A.イベントID desc"));
        break;
    }
    if (newerThan) {
        sql.AddWhere(QStringLiteral(":F < to_date(TO_CHAR (A.更新日時, 'YYYY/MM/DD HH24:MI'), 'YYYY/MM/DD HH24:MI')"),
                     QStringLiteral("F"), FReferenceStamp->KosinDateTime());
        sql.SetSelectLimitCnt(1);
    }

    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* event = static_cast<TZXEventRec*>(FEventRecList->ZXAdd());
        TZXOpenKey& eventKey = *event->ZXOpenKey();
        sql.LoadClass(QStringLiteral("イベントID"), event->GetEventID());
        sql.LoadClass(QStringLiteral("イベント日"), event->GetEventDate());
        sql.LoadClass(QStringLiteral("運用グループID"), eventKey.ZXUnyoGroupID());
        event->ReadViewRow(sql);
        sql.LoadClass(QStringLiteral("居室グループ名"), event->RoomGroupName());
        if (!eventKey.ZXRiyosyaID()->IsNull()) {
            TZXRiyosyaID& recipient = *eventKey.ZXRiyosyaID();
            recipient.SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓")) + QLatin1Char(' ') +
                                     sql.LoadString(QStringLiteral("氏名名")));
            recipient.SetRiyosyaKanaName(sql.LoadString(QStringLiteral("氏名姓カナ")) + QLatin1Char(' ') +
                                         sql.LoadString(QStringLiteral("氏名名カナ")));
            recipient.SetSeibetu(sql.LoadString(QStringLiteral("性別")));
        }
        sql.LoadClass(QStringLiteral("業務区分名"), event->GyomuKbnName());
        sql.LoadClass(QStringLiteral("サービス機関ID"), eventKey.ZXKikanID());
        if (!eventKey.ZXKikanID()->IsNull() && eventKey.ZXKikanID()->Number() == -1)
            eventKey.ZXKikanID()->SetIsNull(true);
        event->Exists()->SetValue(true);
        if (newerThan)
            break;
    }
    sql.Fin();

    // The session's control object is the host's unless the caller gave one.
    TZXSystemCtrl* systemCtrl = FSystemCtrl;
    if (systemCtrl == nullptr && gFuncParam != nullptr && gFuncParam->clMenu != nullptr)
        systemCtrl = gFuncParam->clMenu->SystemCtrl();
    if (systemCtrl != nullptr && isSet(key.ZXSubjectID()) && key.ZXSubjectID()->Number() == skRecipient)
        systemCtrl->LockRiyosyaGyomu(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                      key.ZXUnyoGyomuID()->Number(), key.ZXUserID()->Number(), key.ZXRiyosyaID()->Text());
    return true;
}

TZXEventRec* TZXEventRecListView::FindEventRec(int AUnyoGroupID, int AUnyoProjectID, int AUnyoTypeID,
                                               int AProgramID) const
{
    const auto is = [](const TZXNumber* number, int value) { return !number->IsNull() && number->Number() == value; };
    for (int index = 0; index < FEventRecList->Count(); ++index) {
        auto* event = static_cast<TZXEventRec*>(FEventRecList->Items(index));
        const TZXOpenKey& key = *event->ZXOpenKey();
        if (is(key.ZXUnyoGroupID(), AUnyoGroupID) && is(key.ZXUnyoProjectID(), AUnyoProjectID) &&
            is(key.ZXUnyoTypeID(), AUnyoTypeID) && is(key.ZXProgramID(), AProgramID))
            return event;
    }
    return nullptr;
}
