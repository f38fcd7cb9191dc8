#include "framework/core/FuncParam.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/FuncParamHost.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXHelpSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSqlRoutines.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstallationHome.h"
#include "platform/rtl/DateTime.h"

#include "framework/core/ZXRoutine.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <stdexcept>

ZX_REGISTER_CLASS(TFuncParam, TObject)

TFuncParam* gFuncParam = nullptr;

namespace {

db::SessionList* currentSessions = nullptr;
db::Session* currentSession = nullptr;

int oracleClientVersion()
{
    const QString value =
        os::IniFile(os::installationFile(QStringLiteral("ZXInstall.inf"))).value(QStringLiteral("Install"),
                                                                                QStringLiteral("ORAVER"));
    return value.isEmpty() ? 0 : zx::strToIntDef(value, 0);
}

} // namespace

db::SessionList* CurrentSessions()
{
    return currentSessions;
}

db::Session* CurrentSession()
{
    return currentSession;
}

void SetCurrentSessions(db::SessionList* ASessions, db::Session* ASession)
{
    currentSessions = ASessions;
    currentSession = ASession;
}

TFuncParam::TFuncParam()
    : inOracleVersion(oracleClientVersion()),
      clHelpSetList(std::make_unique<TZXHelpSetList>()),
      clIdleTimer(std::make_unique<QTimer>())
{
    QObject::connect(clIdleTimer.get(), &QTimer::timeout, clIdleTimer.get(), [this] { IdleTimerTick(); });
}

TFuncParam::~TFuncParam() = default;

void TFuncParam::SetHost(std::unique_ptr<TFuncParamHost> AHost)
{
    FHost = std::move(AHost);
}

const TFuncParamHost& TFuncParam::RequireHost() const
{
    // A menu or master object is known only to the host that made the context: a
    // context without the host's link cannot tell who is signed in or what the masters
    // hold, and answering as if nobody were would stamp and price records wrongly.
    if (!FHost)
        throw std::logic_error("the host context reaches the host's menu and master objects only through the "
                               "host's link (make the context as THostFuncParam)");
    return *FHost;
}

namespace {

constexpr int WM_KEYDOWN = 256;
constexpr int WM_MOUSEMOVE = 512;
constexpr int WM_LBUTTONDOWN = 513;
constexpr int WM_RBUTTONDOWN = 516;
constexpr int WM_MOUSEWHEEL = 522;

} // namespace

void TFuncParam::SetHostConnection(db::SessionList& ASessions, db::Session& ASession, db::Database& ADatabase,
                                   const std::array<db::Query*, 8>& AQueries)
{
    clSessions = &ASessions;
    clSession = &ASession;
    clDatabase = &ADatabase;
    reDBConnectInfo.stBDE_DATABASENAME = ADatabase.name();
    clQuery1 = AQueries[0];
    clQuery2 = AQueries[1];
    clQuery3 = AQueries[2];
    clQuery4 = AQueries[3];
    clQuery5 = AQueries[4];
    clQuery6 = AQueries[5];
    clQuery7 = AQueries[6];
    clClassQuery = AQueries[7];
}

void TFuncParam::SetIdleForm(std::unique_ptr<QWidget> AForm)
{
    clIdleForm = std::move(AForm);
}

void TFuncParam::IdleTimerStart()
{
    boIdleActive = false;
    clIdleTimer->stop();
    if (!clIdleForm)
        return;
    const int interval = zx::strToIntDef(
        ZXR().ZXIniRead(QStringLiteral("Network"), QStringLiteral("KeepAliveTime"), QStringLiteral("0")), 0);
    if (interval <= 0)
        return;
    ptIdleCursor = QCursor::pos();
    clIdleTimer->setInterval(interval);
    clIdleTimer->start();
    boIdleActive = true;
}

void TFuncParam::IdleTimerTick()
{
    if (boIdleActive && clIdleForm)
        clIdleForm->show();
}

void TFuncParam::IdleTimerReset(int AMessage)
{
    IdleTimerReset(AMessage, QCursor::pos());
}

void TFuncParam::IdleTimerReset(int AMessage, QPoint ACursorPos)
{
    if (!clIdleTimer || !clIdleForm || !boIdleActive)
        return;
    const auto restart = [this] {
        clIdleTimer->stop();
        clIdleForm->close();
        clIdleTimer->start();
    };
    switch (AMessage) {
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEWHEEL:
        restart();
        break;
    case WM_MOUSEMOVE:
        if (ACursorPos != ptIdleCursor) {
            restart();
            ptIdleCursor = ACursorPos;
        }
        break;
    default:
        break;
    }
}

void TFuncParam::IdleTimerInput(const QEvent& AEvent)
{
    switch (AEvent.type()) {
    case QEvent::KeyPress:
        IdleTimerReset(WM_KEYDOWN);
        break;
    case QEvent::MouseMove:
        IdleTimerReset(WM_MOUSEMOVE, static_cast<const QMouseEvent&>(AEvent).globalPosition().toPoint());
        break;
    case QEvent::MouseButtonPress:
        // Only the left and right buttons' presses count: a double click's first press has
        // counted already, the middle button is no input the count knows.
        if (const Qt::MouseButton button = static_cast<const QMouseEvent&>(AEvent).button(); button == Qt::LeftButton)
            IdleTimerReset(WM_LBUTTONDOWN);
        else if (button == Qt::RightButton)
            IdleTimerReset(WM_RBUTTONDOWN);
        break;
    case QEvent::Wheel:
        IdleTimerReset(WM_MOUSEWHEEL);
        break;
    default:
        break;
    }
}

void TFuncParam::StartSession()
{
    clSaveSessions = CurrentSessions();
    clSaveSession = CurrentSession();
    SetCurrentSessions(clSessions, clSession);
}

void TFuncParam::endSession()
{
    SetCurrentSessions(clSaveSessions, clSaveSession);
}

void TFuncParam::ZXCloseDB()
{
    if (clDatabase != nullptr && clDatabase->inTransaction())
        clDatabase->rollback();
    for (db::Query* query : {clQuery1, clQuery2, clQuery3, clQuery4, clQuery5, clQuery6}) {
        if (query != nullptr)
            query->close();
    }
}

bool TFuncParam::IsSystemUse(db::Query* AQuery, int ASystemCD, int ASeqNO)
{
    return SystemUse(AQuery, ASystemCD, ASeqNO).value_or(false);
}

std::optional<bool> TFuncParam::SystemUse(db::Query* AQuery, int ASystemCD, int ASeqNO)
{
    if (AQuery == nullptr)
        return std::nullopt;
    AQuery->close();
    AQuery->setSql(QStringLiteral("select * from BASIC.") + stSystemTable +
                   QStringLiteral(" where SYSTEM_CD = :SystemCD and SYSTEM_SEQNO = :SeqNO"));
    AQuery->parameter(QStringLiteral("SystemCD")).setInteger(ASystemCD);
    AQuery->parameter(QStringLiteral("SeqNO")).setInteger(ASeqNO);
    if (!zx::DBOpenSQL(*AQuery)) {
        AQuery->close();
        return std::nullopt;
    }
    const bool used = !AQuery->eof();
    AQuery->close();
    return used;
}

QString TFuncParam::GetModuleName() const
{
    return QFileInfo(stModulePath).completeBaseName();
}

QString TFuncParam::GetSubSessionName() const
{
    return QStringLiteral("SUB") + QString::number(inSubSessionCount);
}

TZXUnyoGroupCtrl* TFuncParam::UnyoGroupCtrl()
{
    return clMenu != nullptr ? RequireHost().UnyoGroupCtrl(*clMenu) : nullptr;
}

int TFuncParam::LoginUserID() const
{
    const TZXAutoNumber* user = clMenu != nullptr ? RequireHost().UserID(*clMenu) : nullptr;
    return user != nullptr && !user->IsNull() ? user->Number() : -1;
}

void TFuncParam::SetShowParam(TZXOpenKey* AKey)
{
    if (AKey == nullptr)
        return;
    AKey->ZXRiyosyaID()->SetText(stRiyosyaID);
    AKey->ZXRiyosyaID()->SetRiyosyaName(stRiyosyaName);
    AKey->ZXSyokuinID()->SetSyokuinID(inSyokuinCD);
    AKey->ZXSyokuinID()->SetSyokuinName(stSyokuinName);
    AKey->ZXKikanID()->SetKikanID(inKikanCD);
    GetOfficeInfo(AKey->ZXKikanID());
    const rtl::TDateTime today = rtl::today();
    AKey->ZXMonthDate()->SetDate(today);
    AKey->ZXDateRange()->FrDate()->SetDate(zx::firstDayOfMonth(today));
    AKey->ZXDateRange()->ToDate()->SetDate(zx::lastDayOfMonth(today));
    AKey->ZXUnyoGroupID()->SetNumber(inUnyoGroupID);
    AKey->ZXUnyoProjectID()->SetNumber(inUnyoProjectID);
    AKey->ZXRirekiNO()->SetNumber(inRirekiNO);
    // What the module stores is stored as the signed-in user's: a record's user is required.
    if (const int user = LoginUserID(); user >= 0)
        AKey->ZXUserID()->SetNumber(user);
    // The menu's key names the task of the item it started, in the context's group and
    // project: a module started without a form keeps its settings and events under it,
    // and finds its settings screens by the task's operation type and program.
    const TZXOpenKey* menuKey = clMenu != nullptr ? RequireHost().MenuKey(*clMenu) : nullptr;
    if (menuKey != nullptr && !menuKey->ZXUnyoGyomuID()->IsNull() && menuKey->ZXUnyoGroupID()->Number() == inUnyoGroupID
        && menuKey->ZXUnyoProjectID()->Number() == inUnyoProjectID) {
        AKey->ZXUnyoGyomuID()->SetNumber(menuKey->ZXUnyoGyomuID()->Number());
        AKey->ZXUnyoTypeID()->Assign(menuKey->ZXUnyoTypeID());
        AKey->ZXProgramID()->Assign(menuKey->ZXProgramID());
    }
}

void TFuncParam::GetOfficeInfo(TZXKikanID* AKikanID)
{
    if (clQuery1 == nullptr || AKikanID == nullptr)
        return;
    db::Query& query = *clQuery1;
    query.close();
    query.setSql(QStringLiteral("select a.サービス機関名, a.事業所ＣＤ, a.社会資源ＣＤ, b.事業者ＣＤ\r\n"
                                "from basic.サービス機関 a, basic.事業所マスタ b\r\n"
                                "where a.事業所ＣＤ = b.事業所ＣＤ\r\n"
                                "and a.サービス機関ＣＤ = :サービス機関ＣＤ"));
    query.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(AKikanID->KikanID());
    if (!zx::DBOpenSQL(query))
        return;
    AKikanID->SetKikanName(query.field(QStringLiteral("サービス機関名")).asText());
    AKikanID->SetJigyosyaCD(static_cast<qint32>(query.field(QStringLiteral("事業者ＣＤ")).asInteger()));
    AKikanID->SetJigyosyoCD(static_cast<qint32>(query.field(QStringLiteral("事業所ＣＤ")).asInteger()));
    AKikanID->SetSigenCD(static_cast<qint32>(query.field(QStringLiteral("社会資源ＣＤ")).asInteger()));
    query.close();
}
