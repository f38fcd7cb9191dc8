#include "updater/UpdateRun.h"

#include "platform/db/DatabaseError.h"
#include "platform/rtl/Strings.h"
#include "updater/LibraryInstaller.h"
#include "updater/RevisionScript.h"
#include "updater/Routine.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace updater {

namespace {

const QString CrLf = QStringLiteral("\r\n");

const QString VersionWarning = QStringLiteral("本パッチを適用できないバージョンです。") + CrLf
                               + QStringLiteral("B59及び令和元年10月改定パッチ適用の状態にしていただく必要がございます。")
                               + CrLf + QStringLiteral("お手数をお掛けしますが、ヘルプデスクまでご連絡をお願い致します。");

// "ORA-" and the code in five digits (longer codes as they are).
QString oracleCodeText(int code)
{
    return QStringLiteral("ORA-") + SFillStrL(QString::number(code), u'0', 5);
}

// The warning for a database error: the failing statement and the Oracle
// error number, then the engine's message.
QString databaseErrorText(const QString& sql, const db::DatabaseError& error)
{
    const auto* engine = dynamic_cast<const db::EngineError*>(&error);
    const QString statement = engine != nullptr && !engine->sql().isEmpty() ? engine->sql() : sql;
    QString text = QStringLiteral("正常にパッチが適用できませんでした。") + CrLf
                   + QStringLiteral("お手数をお掛けしますがヘルプデスクまでご連絡をお願い致します。") + CrLf + CrLf
                   + QStringLiteral("【SQL文】") + CrLf + statement + CrLf + CrLf + QStringLiteral("【エラー番号】") + CrLf;
    if (engine != nullptr && engine->nativeCode() != 0)
        text += oracleCodeText(engine->nativeCode()) + CrLf;
    return text + error.message().trimmed();
}

// What a failed statement means for the run.
enum class StatementFailure { SkipRestOfScript, Ignore, Abandon };

StatementFailure classify(const db::DatabaseError& error)
{
    const auto* engine = dynamic_cast<const db::EngineError*>(&error);
    if (engine == nullptr)
        return StatementFailure::Abandon;
    switch (engine->nativeCode()) {
    case db::oracle_code::UniqueConstraint:
    case db::oracle_code::NameAlreadyUsed:
    case db::oracle_code::ColumnAlreadyExists:
        return StatementFailure::SkipRestOfScript;
    case db::oracle_code::TableOrViewMissing:
        return StatementFailure::Ignore;
    default:
        return StatementFailure::Abandon;
    }
}

// Runs a query of lines on the query and reads one integer of its first row;
// noRow when there is none.
int readInteger(db::Query& query, const QStringList& lines, const QString& field, int noRow)
{
    query.close();
    query.clearSql();
    for (const QString& line : lines)
        query.addSql(line);
    query.open();
    const int value = query.eof() ? noRow : int(query.field(field).asInteger());
    query.close();
    return value;
}

// The library's copy failure as the person sees it.
QString libraryCopyFailure(const QString& target, bool closeFirst, const QString& reason)
{
    QString text = QStringLiteral("下記ファイルがコピーできませんでした") + CrLf;
    if (closeFirst)
        text += QStringLiteral("「Tessivane」を終了してから再度実行してください") + CrLf
                + QStringLiteral("解決しない場合は、ヘルプデスクまでお問合せください");
    else
        text += QStringLiteral("ヘルプデスクまでお問合せください");
    text += CrLf + CrLf + target;
    if (!reason.isEmpty())
        text += CrLf + reason;
    return text;
}

const QString LibraryFailedLog = QStringLiteral("DLL1は正常に適用できませんでした。 ×");

} // namespace

TUpdateController::TUpdateController(TFuncParam& AFuncParam, const TRevisionItems& AItems)
    : FFuncParam(AFuncParam), FItems(AItems), FLibraryFileName(CalculationLibraryFileName())
{
}

TUpdateController::~TUpdateController() = default;

bool TUpdateController::Initialize()
{
    FConfiguredDatabase.reset();
    try {
        FConfiguredDatabase = ConfiguredDatabaseOfNewInstallation();
    } catch (const db::DatabaseError& error) {
        MError(error.message());
        return false;
    }
    if (FConfiguredDatabase) {
        FBDECtrl.InitializeForConfiguredDatabase(FConfiguredDatabase->displayName());
        return true;
    }
    try {
        FBDECtrl.Initialize(QString(), QString());
        return true;
    } catch (const TConfigFileError& error) {
        MError(error.message());
        return false;
    }
}

QString TUpdateController::ConnectInfo() const
{
    return FBDECtrl.BDEAliasName() + QStringLiteral("（") + FBDECtrl.DatabaseName() + QStringLiteral("）");
}

bool TUpdateController::Connect()
{
    FFuncParam.stInstallRoot = FBDECtrl.InstallRoot();
    try {
        if (FConfiguredDatabase)
            FFuncParam.SetDatabase(FBDECtrl.DatabaseName(), *FConfiguredDatabase);
        else
            FFuncParam.SetDatabaseName(FBDECtrl.DatabaseName());
        FFuncParam.clDatabase->open();
    } catch (const db::DatabaseError&) {
        MWarning(QStringLiteral("データベースへの接続に失敗しました。"));
        return false;
    }
    FInstallRootText = FBDECtrl.InstallRoot();
    FConnectInfoText = ConnectInfo();
    return true;
}

void TUpdateController::ChangeAlias(const QString& AAnswer)
{
    if (AAnswer == FBDECtrl.BDEAliasName())
        return;
    const QString databaseName = FBDECtrl.GetDatabaseName(AAnswer);
    // From here the connection is the alias's, whatever becomes of it.
    FConfiguredDatabase.reset();
    bool connected = false;
    if (!databaseName.trimmed().isEmpty()) {
        try {
            FFuncParam.SetDatabaseName(databaseName);
            FFuncParam.clDatabase->open();
            connected = true;
        } catch (const db::DatabaseError&) {
            connected = false;
        }
    }
    if (connected) {
        MInformation(QStringLiteral("データベースへの接続に成功しました。"));
        FBDECtrl.SetBDEAliasName(AAnswer);
        FBDECtrl.SetDatabaseName(databaseName);
        FConnectInfoText = ConnectInfo();
        return;
    }
    MWarning(QStringLiteral("データベースへの接続に失敗しました。"));
    FConnectInfoText = QStringLiteral("（接続に失敗しました）");
    FBDECtrl.SetBDEAliasName(QString());
    FBDECtrl.SetDatabaseName(QString());
    FFuncParam.SetDatabaseName(QString());
}

void TUpdateController::Close()
{
    FFuncParam.clDatabase->close();
}

bool TUpdateController::PassesGate()
{
    if (FBDECtrl.BDEAliasName().isEmpty() || FBDECtrl.DatabaseName().isEmpty()) {
        MWarning(QStringLiteral("接続先が不明です。"));
        return false;
    }
    db::Query& query = *FFuncParam.clQuery1;
    QStringList lines;
    try {
        lines = {QStringLiteral("select count(*) cnt from BASIC.UPDATEBROCK a"), QStringLiteral("where"),
                 QStringLiteral("a.SYSTEM_CD = 10 and"), QStringLiteral("a.SYSTEM_SEQNO = 1 and"),
                 QStringLiteral("a.SEQNO = 65")};
        if (readInteger(query, lines, QStringLiteral("cnt"), 0) == 0) {
            MWarning(VersionWarning);
            return false;
        }
        lines = {QStringLiteral("select BUILDNUMBER from BASIC.ＺＸリリース情報")};
        FBuildNumber = readInteger(query, lines, QStringLiteral("BUILDNUMBER"), 0);
    } catch (const db::DatabaseError& error) {
        query.close();
        MWarning(databaseErrorText(lines.join(CrLf), error));
        return false;
    }
    if (FBuildNumber < MinimumBuildNumber) {
        MWarning(VersionWarning);
        return false;
    }
    // The scripts are of no use without the library of this build: a revision
    // that has none for it changes nothing.
    if (!FItems.Find(TRevisionItems::ArchiveName(FBuildNumber))) {
        MWarning(QStringLiteral("お客様のBuild番号（%1）に対応する計算ライブラリが本パッチに含まれていません。")
                     .arg(FBuildNumber)
                 + CrLf + QStringLiteral("お手数をお掛けしますが、ヘルプデスクまでご連絡をお願い致します。"));
        return false;
    }
    return true;
}

TRunOutcome TUpdateController::Apply(TRunDisplay& ADisplay)
{
    FBuildNumber = -1;
    if (!PassesGate())
        return TRunOutcome::Refused;
    if (!MQuestionDefNO(QStringLiteral("パッチを適用しますか？") + CrLf + CrLf + QStringLiteral("※お客様のBuild番号は ")
                   + QString::number(FBuildNumber) + QStringLiteral(" です。")))
        return TRunOutcome::Refused;

    // From here to the end of the run the person can neither start another
    // run nor close the program.
    struct RunningScope {
        TRunDisplay& display;
        explicit RunningScope(TRunDisplay& d) : display(d) { display.SetRunning(true); }
        ~RunningScope() { display.SetRunning(false); }
    } running(ADisplay);

    // The private work folder of this run, removed with everything in it on
    // every road out of the run.
    QTemporaryDir workFolder(OSGetTempDir() + QStringLiteral("revision_updater-XXXXXX"));
    if (!workFolder.isValid()) {
        MError(QStringLiteral("作業フォルダを作成できませんでした。") + CrLf + OSGetTempDir());
        return TRunOutcome::Refused;
    }
    const QString work = FAdjustDirectoryPath(workFolder.path());

    const int scriptCount = FItems.ScriptCount();
    ADisplay.ScriptProgress(0, scriptCount);
    ADisplay.LogClear();
    ADisplay.LogAdd(QStringLiteral("■パッチの適用を開始します。"));

    // The library of this build, unpacked before anything changes.
    QString reason;
    const QString archiveName = ArchiveFileName(FLibraryFileName);
    // The library must be a file: a folder of its name would pass until the copy.
    if (!UnpackArchive(*FItems.Find(TRevisionItems::ArchiveName(FBuildNumber)), work, archiveName, reason)
        || !QFileInfo(work + FLibraryFileName).isFile()) {
        if (reason.isEmpty())
            reason = QStringLiteral("%1 に %2 がありません").arg(TRevisionItems::ArchiveName(FBuildNumber), FLibraryFileName);
        ADisplay.LogAdd(LibraryFailedLog);
        MError(libraryCopyFailure(work + FLibraryFileName, false, reason));
        return TRunOutcome::Refused;
    }

    db::Database& database = *FFuncParam.clDatabase;
    try {
        database.startTransaction();
    } catch (const db::DatabaseError& error) {
        MWarning(databaseErrorText(QString(), error));
        return TRunOutcome::Refused;
    }
    // Whatever ends the run before the commit rolls everything back.
    struct TransactionScope {
        db::Database& database;
        bool done = false;
        ~TransactionScope()
        {
            if (!done)
                database.rollback();
        }
    } transaction{database};

    for (int index = 1; index <= scriptCount; ++index) {
        ADisplay.ProcessMessages();
        QStringList lines = LoadScriptLines(*FItems.Find(TRevisionItems::ScriptName(index)));
        const int statementCount = CountStatements(lines);
        int statementsDone = 0;
        ADisplay.StatementProgress(0, statementCount);

        QStringList statement;
        bool skipRest = false;
        // What the skip rules left out: the script's line says so.
        int ignored = 0;
        bool restSkipped = false;
        for (qsizetype lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
            ADisplay.ProcessMessages();
            const QString& line = lines.at(lineIndex);
            if (IsDroppedLine(line))
                continue;
            skipRest = false;
            if (!IsTerminatorLine(line)) {
                lines[lineIndex] = setSemanticsString(line);
                statement << lines.at(lineIndex);
                continue;
            }
            QString text;
            for (const QString& collected : statement)
                text += collected + CrLf;
            if (rtl::trim(text).isEmpty()) {
                database.rollback();
                MWarning(QStringLiteral("実行するSQLがありません。"));
                return TRunOutcome::RolledBack;
            }
            try {
                // Sent as written: nothing in it is taken as a parameter.
                database.run(text, {}, db::Database::Fetch::NoRows);
            } catch (const db::DatabaseError& error) {
                switch (classify(error)) {
                case StatementFailure::SkipRestOfScript:
                    skipRest = true;
                    restSkipped = true;
                    break;
                case StatementFailure::Ignore:
                    ++ignored;
                    break;
                case StatementFailure::Abandon:
                    database.rollback();
                    ADisplay.LogAdd(QStringLiteral("SQL") + QString::number(index)
                                    + QStringLiteral("は正常に適用できませんでした。 ×"));
                    MWarning(databaseErrorText(text, error));
                    return TRunOutcome::RolledBack;
                }
            }
            statement.clear();
            ADisplay.StatementProgress(++statementsDone, statementCount);
            if (skipRest)
                break;
        }
        // The script is done, the statements a skip left out included.
        ADisplay.StatementProgress(statementCount, statementCount);
        const QString script = QStringLiteral("SQL") + QString::number(index);
        if (restSkipped && statementsDone == 1 && ignored == 0) {
            // Its first statement found its work done: a run before this one applied it.
            ADisplay.LogAdd(script + QStringLiteral("は適用済みのためスキップしました。 -"));
        } else {
            QString note;
            if (ignored > 0)
                note += QStringLiteral("%1文をスキップしました").arg(ignored);
            if (restSkipped)
                note += (note.isEmpty() ? QString() : QStringLiteral("、"))
                    + QStringLiteral("残りの文は適用済みのためスキップしました");
            ADisplay.LogAdd(script + QStringLiteral("は正常に適用されました")
                            + (note.isEmpty() ? QString() : QStringLiteral("（") + note + QStringLiteral("）"))
                            + QStringLiteral("。 OK"));
        }
        ADisplay.ScriptProgress(index, scriptCount);
    }

    // The new library waits beside the old one until the revision is
    // committed; the old one is saved in the dated backup folder first.
    TLibraryInstaller installer(FAdjustDirectoryPath(FFuncParam.stInstallRoot), FLibraryFileName,
                                FToday.isValid() ? FToday : QDate::currentDate());
    if (!installer.Prepare(work + FLibraryFileName, reason)) {
        database.rollback();
        ADisplay.LogAdd(LibraryFailedLog);
        MError(libraryCopyFailure(installer.TargetPath(), false, reason));
        return TRunOutcome::RolledBack;
    }
    try {
        database.commit();
        transaction.done = true;
    } catch (const db::DatabaseError& error) {
        database.rollback();
        installer.Discard();
        MWarning(databaseErrorText(QString(), error));
        return TRunOutcome::RolledBack;
    }
    ADisplay.ProcessMessages();

    if (!installer.Install(reason)) {
        ADisplay.LogAdd(LibraryFailedLog);
        MError(libraryCopyFailure(installer.TargetPath(), true, reason));
        return TRunOutcome::LibraryFailed;
    }
    ADisplay.LogAdd(QStringLiteral("DLLは正常に適用されました。 OK"));
    ADisplay.LogAdd(QStringLiteral("■パッチは正常に適用されました。"));
    MInformation(QStringLiteral("パッチは正常に適用されました。"));
    return TRunOutcome::Applied;
}

} // namespace updater
