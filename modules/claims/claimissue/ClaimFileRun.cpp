/*
 * Writes each chosen office's claim files for one claim month and records the resulting state. Run
 * takes the offices in turn; runOffice finds the confirmed months, has statementMonth write one
 * file per service month and slipFile one slip file for the slip months, and gathers them in a
 * TPendingFiles that is committed near the end. The state is stored through SetSeikyuKanri before
 * that commit, and the order matters because the earlier files are removed only in the commit
 * step. Failure and cancel travel separately: a false return means failure, while a cancel sets a
 * flag and returns true. The filesBegun counter runs on across offices and feeds the progress
 * display.
 */
#include "modules/claims/claimissue/ClaimFileRun.h"

#include "modules/claims/claimissue/ClaimManagement.h"

#include "framework/business/MasterInfo.h"
#include "modules/claims/claimfile/ClaimFileFrame.h"
#include "modules/claims/claimfile/ClaimFileIo.h"
#include "modules/claims/claimfile/ClaimFileMaster.h"
#include "modules/claims/claimfile/ClaimFileQueries.h"
#include "modules/claims/claimfile/OfficeRecords.h"
#include "modules/claims/claimfile/OfficeStatements.h"
#include "modules/claims/claimfile/StatementWriters.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QFileInfo>

namespace claimissue {

namespace {

const QString kError = QStringLiteral("M3902");

// The office's name in the master's office list, as the missing invoice's message names it
// (the list row's name carries the screen's marks); empty when the master does not know it.
QString masterOfficeName(const TMasterInfo& master, int jigyosyoCD)
{
    for (const auto& office : master.JigyosyoList) {
        if (office->JigyosyoCD == jigyosyoCD)
            return office->JigyosyoName;
    }
    return {};
}

// The files are written in run mode 0: the writers log nothing.
class NoFindings : public TCsvErrLogger {
public:
    bool fCsvErrLog(const QString&, const QString&, int) override { return true; }
};

// Whether a confirmed claim of the office and claim month carries errors.
bool hasErrorSeikyu(db::Query& query, int claimMonth, int jigyosyoCD)
{
    query.close();
    // The nvl matters: a null 請求状況 compared with '2' would be unknown in SQL and drop the row from
    // the count. The comparison with :Zero leaves out rows whose 確定日付 is null. A count without
    // grouping gives one row even when nothing matches, so the field is read without an eof check.
    query.setSql(QStringLiteral("select count(*) from RECEIPT.利用者請求情報 where 請求年月 = :SkYM and 事業所ＣＤ = :JigyosyoCD"
                                " and 確定日付 > :Zero and nvl(請求状況, ' ') <> '2' and エラー有無 = '2'"));
    query.parameter(QStringLiteral("SkYM")).setInteger(claimMonth);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("Zero")).setDateTime(0);
    query.open();
    const bool errors = query.field(0).asInteger() > 0;
    query.close();
    return errors;
}

} // namespace

QString officeSeidoKbn(db::Query& query, int jigyosyoCD)
{
    query.close();
    // A null 制度区分 counts as '1', and min picks the lowest value over the office's agencies, so one
    // '1' or null decides the result. Agencies with '2' and '2' give "2"; '2' and null give "1".
    // When no agency matches, the aggregate is null and the last line falls back to "1".
    query.setSql(QStringLiteral("select min(nvl(R.制度区分, '1')) from BASIC.サービス機関 S, BASIC.社会資源マスタ R"
                                " where S.社会資源ＣＤ = R.社会資源ＣＤ and S.事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    const QString lowest = query.eof() ? QString() : query.field(0).asText();
    query.close();
    return lowest == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
}

// The database, master and progress objects are held by reference and must outlive the run. The
// date is handed in rather than read from the clock; slipFile takes its day of the month from it.
TClaimFileRun::TClaimFileRun(db::Database& database, const TMasterInfo& master, TIssueProgress& progress,
                             QString baseFolder, QString caption, rtl::TDateTime today)
    : m_database(database), m_master(master), m_progress(progress), m_baseFolder(std::move(baseFolder)),
      m_caption(std::move(caption)), m_today(today)
{
}

std::optional<QString> issueOfficeFolder(const QString& baseFolder, const TIssueOffice& office)
{
    return claimfile::officeFolder(baseFolder, office.Number, office.Code);
}

// Offices are handled strictly in order and the first one that ends in Failed, Cancelled or Stop
// ends the run; offices finished before it keep their files and states. An empty office list gives
// Done.
TIssueEnd TClaimFileRun::Run(int claimMonth, const std::vector<TIssueOffice>& offices, QStringList& started)
{
    int filesBegun = 0;
    const int officeCount = static_cast<int>(offices.size());
    for (const TIssueOffice& office : offices) {
        // Noted before the work starts, so an office that then fails, is refused or is cancelled
        // is in the list too. With offices 1, 2 and 3 and a failure in 2, started holds 1 and 2.
        started << QString::number(office.Code);
        switch (runOffice(claimMonth, office, filesBegun, officeCount)) {
        // Recorded covers an office stored in the error state as well, for instance after a slip
        // could not be written, so such an office does not keep the next ones from being handled.
        case OfficeEnd::Recorded:
        case OfficeEnd::Unrecorded:
            break;
        case OfficeEnd::Failed:
            return TIssueEnd::Failed;
        case OfficeEnd::Cancelled:
            return TIssueEnd::Cancelled;
        case OfficeEnd::Stop:
            return TIssueEnd::Refused;
        }
    }
    return TIssueEnd::Done;
}

// The device belongs to files, so callers must not delete it and may use it only while files holds
// it. A file error is shown here, so callers only have to pass the failure on.
QIODevice* TClaimFileRun::openFile(claimfile::TPendingFiles& files, const QString& path) const
{
    try {
        return &files.open(path);
    } catch (const TClaimFileIoError& error) {
        zxcommon::fMsgBox(kError, m_caption, QStringLiteral("ファイルの作成でエラーが発生しました。"), error.path());
        return nullptr;
    }
}

// One non-empty list is enough: an office may have statements without slips or slips without
// statements. runOffice relies on this when it takes the last month of whichever list is filled.
bool TClaimFileRun::confirmedMonths(db::Query& query, int claimMonth, const TIssueOffice& office,
                                    QStringList& meisaiMonths, QStringList& kyufuMonths) const
{
    if (!claimfile::fGetMeisaiMonths(query, meisaiMonths, claimMonth, office.Code)
        || !claimfile::fGetKyufuMonths(query, kyufuMonths, claimMonth, office.Code))
        return false;
    if (meisaiMonths.isEmpty() && kyufuMonths.isEmpty()) {
        zxcommon::fMsgBox(kError, m_caption, office.Name + QStringLiteral("には確定されているデータが存在しません。"),
                          QStringLiteral("確定処理を行ってください。"));
        return false;
    }
    return true;
}

// Stops at the first office that fails the check, so one message is shown even if later offices
// have no confirmed claims either. Nothing is written.
bool TClaimFileRun::EveryOfficeHasConfirmedClaims(int claimMonth, const std::vector<TIssueOffice>& offices)
{
    db::Query query(m_database);
    for (const TIssueOffice& office : offices) {
        QStringList meisaiMonths;
        QStringList kyufuMonths;
        if (!confirmedMonths(query, claimMonth, office, meisaiMonths, kyufuMonths))
            return false;
    }
    return true;
}

// Takes one office from folder to recorded state. Until putInPlace is called, a return leaves the
// earlier files and the stored state alone. Failed and Cancelled can still be returned after that
// point: a cancel during the slips is reported only once the state is recorded and the files are
// in place.
TClaimFileRun::OfficeEnd TClaimFileRun::runOffice(int claimMonth, const TIssueOffice& office, int& filesBegun,
                                                  int officeCount)
{
    const std::optional<QString> officeFolder = issueOfficeFolder(m_baseFolder, office);
    if (!officeFolder) {
        zxcommon::fMsgBox(kError, m_caption, claimfile::unusableNameText(office.Number),
                          QStringLiteral("事業所番号を確認してください。"));
        return OfficeEnd::Stop;
    }
    const QString folder = *officeFolder;
    // mkpath also succeeds when the folder already exists, so a second run of the month passes
    // here. The isDir test makes sure that what stands at the path really is a folder.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        zxcommon::fMsgBox(kError, m_caption, QStringLiteral("ファイル作成ディレクトリの作成でエラーが発生しました。"));
        return OfficeEnd::Stop;
    }
    db::Query query(m_database);
    QStringList meisaiMonths;
    QStringList kyufuMonths;
    if (!confirmedMonths(query, claimMonth, office, meisaiMonths, kyufuMonths))
        return OfficeEnd::Failed;
    // The last statement month, or the last slip month when there are no statements. constLast
    // needs a non-empty list, which confirmedMonths has just ensured for one of the two.
    const int latest = (meisaiMonths.isEmpty() ? kyufuMonths : meisaiMonths).constLast().toInt();

    // The office's files of an earlier run of the month make way for this run's once they
    // are whole; until then they stay, and a failed run leaves them as they were.
    std::optional<QString> earlierNumber;
    {
        std::optional<TOfficeRow> row;
        // The office number in this row is the one the earlier files are looked up by. Without a
        // row no number is known and putInPlace removes nothing.
        if (!findOfficeRow(query, claimMonth, latest, office.Code, m_caption, row))
            return OfficeEnd::Failed;
        if (row)
            earlierNumber = row->Number;
    }
    claimfile::TPendingFiles files;
    // Removal has to come before the commit, since the new files may carry the same names and
    // would be deleted with the old ones. A failed removal is passed over, but a failed commit is
    // told and returned as false.
    const auto putInPlace = [&] {
        if (earlierNumber) {
            try {
                claimfile::removeEarlierFiles(folder, claimMonth, *earlierNumber);
            } catch (const std::exception&) {
                // What stays is overwritten by this run's files of the same names.
            }
        }
        try {
            files.commit();
        } catch (const TClaimFileIoError& error) {
            zxcommon::fMsgBox(kError, m_caption, QStringLiteral("ファイルの作成でエラーが発生しました。"), error.path());
            return false;
        }
        return true;
    };

    QString seidoKbn;
    try {
        seidoKbn = officeSeidoKbn(query, office.Code);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), m_caption, error, QStringLiteral("サービス機関"));
        return OfficeEnd::Failed;
    }

    bool failed = false;
    bool cancelled = false;
    // The first failed or cancelled month ends the loop, so later months get no file. The outcome
    // is only noted here; what it leads to depends on whether the office has slip months too.
    for (const QString& month : meisaiMonths) {
        if (!statementMonth(claimMonth, month.toInt(), office, folder, seidoKbn, files, cancelled, filesBegun, officeCount))
            failed = true;
        if (failed || cancelled)
            break;
    }

    if (!kyufuMonths.isEmpty()) {
        std::optional<TOfficeRow> row;
        // The first slip month supplies the office number used for the slip file's name and
        // records, whereas the earlier files were looked up by the latest month.
        if (!findOfficeRow(query, claimMonth, kyufuMonths.constFirst().toInt(), office.Code, m_caption, row))
            return OfficeEnd::Failed;
        if (!row) {
            // A failure or cancel of the statement part is still told.
            if (failed || cancelled)
                return failed ? OfficeEnd::Failed : OfficeEnd::Cancelled;
            // Without an office row no slip file can be named, so the statement files alone are
            // put in place and no state is recorded. Run goes on to the next office.
            return putInPlace() ? OfficeEnd::Unrecorded : OfficeEnd::Failed;
        }
        const QString officeNo = row->Number;
        std::vector<TListRiyoSya> check;
        // The lists themselves are thrown away; what counts is that they can be read before the
        // slip file is begun. A read that fails here ends the office as Failed, even if the
        // statement part was cancelled.
        for (const QString& month : kyufuMonths) {
            for (int form : {10, 11}) {
                check.clear();
                if (!claimfile::fGetKyufuRiyosyaList(query, check, claimMonth, month.toInt(), office.Code, form))
                    return OfficeEnd::Failed;
            }
        }
        // Failure is tested before cancel, so an office with both is reported as Failed. Either
        // way the slip file is not begun and nothing is put in place.
        if (failed)
            return OfficeEnd::Failed;
        if (cancelled)
            return OfficeEnd::Cancelled;
        bool fatal = false;
        // A false return without fatal only marks the office as failed: the error state is
        // recorded and the remaining files are still put in place. With fatal set the office ends
        // at once, with no state recorded and no files replaced.
        if (!slipFile(claimMonth, kyufuMonths, office, folder, officeNo, files, cancelled, fatal, filesBegun, officeCount))
            failed = true;
        if (fatal)
            return OfficeEnd::Failed;
    } else if (failed || cancelled) {
        return failed ? OfficeEnd::Failed : OfficeEnd::Cancelled;
    }

    // The state: an error when the run failed or the office's claims carry errors. It is
    // recorded before the files are put in place, so that a failure to record it leaves the
    // earlier files; files that cannot be put in place then leave the office in error.
    try {
        // When the run has already failed, the claims are not queried, since the result is an
        // error anyway. The issue date 0 makes SetSeikyuKanri keep the stored 発行日.
        const bool errors = failed || hasErrorSeikyu(query, claimMonth, office.Code);
        SetSeikyuKanri(m_database, office.Code, claimMonth, 0, errors ? kStateError : kStateCreated);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3025"), m_caption, error, QStringLiteral("請求管理"));
        return OfficeEnd::Failed;
    }
    if (!putInPlace()) {
        try {
            // The state recorded above may say created, so it is overwritten with the error state
            // now that the files are not in place. If this fails as well, it is told and the
            // office still ends as Failed.
            SetSeikyuKanri(m_database, office.Code, claimMonth, 0, kStateError);
        } catch (const db::EngineError& error) {
            claims::showClaimDatabaseError(QStringLiteral("M3025"), m_caption, error, QStringLiteral("請求管理"));
        }
        return OfficeEnd::Failed;
    }
    return cancelled ? OfficeEnd::Cancelled : OfficeEnd::Recorded;
}

// Writes one service month's file in a fixed order: invoice, appendix for early months, care-plan
// statements, then the other statements. True also covers a month without an office row, which
// gets no file, and a cancelled month, where cancelled is set; callers must test the flag as well
// as the result.
bool TClaimFileRun::statementMonth(int claimMonth, int month, const TIssueOffice& office, const QString& folder,
                                   const QString& seidoKbn, claimfile::TPendingFiles& files, bool& cancelled,
                                   int& filesBegun, int officeCount)
{
    db::Query main(m_database);
    db::Query recipient(m_database);
    db::Query rule(m_database);
    std::optional<TOfficeRow> row;
    if (!findOfficeRow(main, claimMonth, month, office.Code, m_caption, row))
        return false;
    if (!row)
        return true;
    const QString officeNo = row->Number;
    const int tanka = row->Tanka;
    std::vector<TListRiyoSya> carePlan;
    std::vector<TListRiyoSya> others;
    // Both recipient lists are read before the file is opened, so a failed read leaves no new file
    // begun.
    if (!claimfile::fGetKeikakuRiyosyaList(main, carePlan, claimMonth, month, office.Code, false)
        || !claimfile::fGetMeisaiRiyosyaList(main, others, claimMonth, month, office.Code, false))
        return false;

    // The file name is built from the number in the office row, while the folder came from the
    // number in the chosen office. That is why the number is checked again here.
    const std::optional<QString> path = claimfile::officeFilePath(folder, claimfile::claimFileName(claimMonth, month, officeNo));
    if (!path) {
        zxcommon::fMsgBox(kError, m_caption, claimfile::unusableNameText(officeNo), QStringLiteral("事業所番号を確認してください。"));
        return false;
    }
    QIODevice* const file = openFile(files, *path);
    if (!file)
        return false;
    // Counted only once the file is open, so months that are skipped or fail earlier do not move
    // the progress.
    ++filesBegun;
    const QString label = monthLabel(month);
    NoFindings findings;
    const claimfile::TRecordSink sink(file, 0, findings);
    claimfile::TMasterInfoClaimFileMaster master(m_master);
    const claimfile::TOfficeRecordKey key{claimMonth, month, office.Code, officeNo};
    try {
        m_progress.SetProgress(filesBegun, officeCount, 0, 0,
                               office.Name + QStringLiteral("の") + label
                                   + (seidoKbn == QLatin1String("2")
                                          ? QStringLiteral("の介護予防・日常生活支援総合事業費請求書情報を作成しています。")
                                          : QStringLiteral("の介護給付費請求書情報を作成しています。")),
                               QStringLiteral(" "));
        if (!claimfile::fMakeSeikyusyoCsv(main, sink, key, seidoKbn, masterOfficeName(m_master, office.Code)))
            return false;
        // The test is on the service month, not the claim month: 200112 gets the appendix, 200201
        // does not.
        if (month < 200201) {
            m_progress.SetProgress(filesBegun, officeCount, 0, 0,
                                   office.Name + QStringLiteral("の") + label + QStringLiteral("の介護給付費請求書別紙情報を作成しています。"),
                                   {});
            int lastKbn = 0;
            if (!claimfile::fMakeSeikyusyoBessiCsv(main, sink, key, lastKbn))
                return false;
        }
        m_progress.SetProgress(filesBegun, officeCount, 0, 0,
                               office.Name + QStringLiteral("の") + label + QStringLiteral("の介護給付費請求明細書情報を作成しています。"),
                               QStringLiteral("処理対象の利用者を検索中..."));
        // First point at which a cancel is heard, after the invoice part is written. Returning
        // true with the flag set keeps it apart from a failure, and runOffice then leaves the file
        // out of place.
        if (m_progress.Cancelled()) {
            cancelled = true;
            return true;
        }
        int position = 0;
        for (const TListRiyoSya& person : carePlan) {
            m_progress.SetProgress(filesBegun, officeCount, ++position, static_cast<int>(carePlan.size()), {},
                                   person.Name + QStringLiteral("様の") + label
                                       + QStringLiteral("の介護給付費請求明細書(居宅サービス計画)情報を作成しています。"));
            const int kbn = claimfile::fGetJigyosyoKbn(main, office.Code);
            // A negative value signals a failed read. It ends the month even for a recipient whose
            // form turns out to be 73, where the value is not used.
            if (kbn < 0)
                return false;
            int form = 6;
            if (month >= 200604) {
                claimfile::TFormSet forms;
                if (!claimfile::fGetKeikakuYoshiki(main, forms, claimMonth, month, office.Code, person.RiyosyaID,
                                                   person.HihokenNo, person.SichosonCD))
                    return false;
                // Several forms may be set for one recipient, and the first match in the order 6,
                // 73, 72 wins. A set of 72 and 73 gives 73, and an empty set gives 6. Months
                // before 200604 are not looked up and stay at 6.
                form = forms.test(6) ? 6 : forms.test(73) ? 73 : forms.test(72) ? 72 : 6;
            }
            const QString riyosyaKey = zxcommon::fChrKeyGet(person.RiyosyaID, 15);
            bool written = false;
            // Form 73 goes through the general statement writer. Forms 6 and 72 go to the
            // care-plan writer, where the service month selects the variant: 200904 uses the
            // current one, 200903 the old one.
            if (form == 73) {
                const claimfile::TStatementContext context{main, recipient, rule, file, findings, master};
                written = claimfile::fMakeStatementCsv(context, {73, claimMonth, month, office.Code, officeNo, riyosyaKey,
                                                                 person.HihokenNo, person.SichosonCD, 0, false});
            } else {
                const claimfile::TCarePlanRequest request{key, kbn, riyosyaKey, person.HihokenNo, person.SichosonCD, tanka, form};
                written = month >= 200904 ? claimfile::fMakeKyotakuKeikakuCsv(main, recipient, sink, request)
                                          : claimfile::fMakeKyotakuKeikakuCsvOld(main, recipient, sink, request);
            }
            if (!written)
                return false;
            if (m_progress.Cancelled()) {
                cancelled = true;
                return true;
            }
        }
        if (!others.empty()) {
            const claimfile::TStatementContext context{main, recipient, rule, file, findings, master};
            // Each recipient is shown as its statements are written; a cancel is heard after
            // each recipient's statements, the month's file then ends there.
            const claimfile::TRecipientStep step = [&](int position, int count, const TListRiyoSya& person) {
                if (m_progress.Cancelled())
                    return false;
                m_progress.SetProgress(filesBegun, officeCount, position, count, {},
                                       person.Name + QStringLiteral("様の") + label
                                           + QStringLiteral("の介護給付費請求明細書を作成しています。"));
                return true;
            };
            int written = 0;
            const bool done = claimfile::fMakeOfficeStatementsCsv(context, {claimMonth, month, office.Code, officeNo, 0, false},
                                                                  written, claimfile::TStatementReads::OfficeBatch, step);
            if (!done)
                return false;
            // The step's answer does not reach runOffice, so the cancel is asked for again here.
            // This also picks up a cancel made while the last recipient was being written.
            if (m_progress.Cancelled())
                cancelled = true;
        }
    } catch (const TClaimFileIoError& error) {
        zxcommon::fMsgBox(kError, m_caption, QStringLiteral("ファイルの作成でエラーが発生しました。"), error.path());
        return false;
    }
    return true;
}

// Writes one file for all slip months, starting with the summary. An unusable name, a file that
// cannot be opened or a summary that reports failure sets fatal; a later failure drops the file
// and returns false without it, which lets runOffice record the office in error.
bool TClaimFileRun::slipFile(int claimMonth, const QStringList& months, const TIssueOffice& office,
                             const QString& folder, const QString& officeNo, claimfile::TPendingFiles& files,
                             bool& cancelled, bool& fatal, int& filesBegun, int officeCount)
{
    db::Query main(m_database);
    db::Query recipient(m_database);
    db::Query offices(m_database);
    const std::optional<QString> path = claimfile::officeFilePath(folder, claimfile::slipFileName(claimMonth, officeNo));
    if (!path) {
        zxcommon::fMsgBox(kError, m_caption, claimfile::unusableNameText(officeNo), QStringLiteral("事業所番号を確認してください。"));
        fatal = true;
        return false;
    }
    QIODevice* const file = openFile(files, *path);
    if (!file) {
        fatal = true;
        return false;
    }
    // A slip file cut short is not kept: the office is in error without it.
    const auto cutShort = [&] {
        files.drop(*file);
        return false;
    };
    ++filesBegun;
    NoFindings findings;
    const claimfile::TRecordSink sink(file, 0, findings);
    claimfile::TMasterInfoClaimFileMaster master(m_master);
    int day = 1;
    {
        int year = 0, month = 0;
        // Only the day is kept for the slip requests: a run dated the 15th passes 15.
        rtl::decodeDate(m_today, year, month, day);
    }
    try {
        m_progress.SetProgress(filesBegun, officeCount, 0, 0, office.Name + QStringLiteral("の給付管理票総括票情報を作成しています。"),
                               QStringLiteral(" "));
        if (!claimfile::fMakeKyufuSoukatuCsv(main, sink, claimMonth, office.Code)) {
            fatal = true;
            return false;
        }
        // form selects the recipients to list, slipKind is what the slip writer is told, and upper
        // is the progress text. The two numbers must stay paired, and the order of the rows is the
        // order of the slips within a month.
        struct Kind {
            int form;
            int slipKind;
            const char16_t* upper;
        };
        const Kind kinds[] = {
            {10, 1, u"の訪問通所の給付管理票情報を作成しています。"},
            {11, 2, u"の短期入所の給付管理票情報を作成しています。"},
            {12, 3, u"の居宅サービス給付管理票情報を作成しています。"},
        };
        for (const QString& monthText : months) {
            const int month = monthText.toInt();
            const QString label = monthLabel(month);
            for (const Kind& kind : kinds) {
                // Decided by the claim month, unlike the month tests in statementMonth. Claim
                // month 200202 with service month 200201 still gets form 12, while claim month
                // 200201 skips it for every service month.
                if (kind.form == 12 && claimMonth < 200202)
                    continue;
                m_progress.SetProgress(filesBegun, officeCount, 0, 0,
                                       office.Name + QStringLiteral("の") + label + QString::fromUtf16(kind.upper),
                                       QStringLiteral("処理対象の利用者を検索中..."));
                std::vector<TListRiyoSya> people;
                // An empty list is no failure: the inner loop writes nothing and the next kind
                // follows. Only a failed read drops the file.
                if (!claimfile::fGetKyufuRiyosyaList(main, people, claimMonth, month, office.Code, kind.form))
                    return cutShort();
                int position = 0;
                for (const TListRiyoSya& person : people) {
                    m_progress.SetProgress(filesBegun, officeCount, ++position, static_cast<int>(people.size()), {},
                                           person.Name + QStringLiteral("様の") + label + QStringLiteral("の給付管理票情報を作成しています。"));
                    claimfile::TSlipRequest request;
                    request.Office = {claimMonth, month, office.Code, officeNo};
                    request.RiyosyaKey = zxcommon::fChrKeyGet(person.RiyosyaID, 15);
                    request.HiHokensyaNo = person.HihokenNo;
                    request.SichosonCD = person.SichosonCD;
                    request.SlipKind = kind.slipKind;
                    request.Today = day;
                    if (!claimfile::fMakeKyufuKanriCsv(main, recipient, offices, sink, request, master))
                        return cutShort();
                    // Heard after a whole slip, so the file ends between two recipients. The file
                    // is not dropped, and since true is returned runOffice goes on to record a
                    // state and put the files in place before it reports the cancel.
                    if (m_progress.Cancelled()) {
                        cancelled = true;
                        return true;
                    }
                }
            }
        }
    } catch (const TClaimFileIoError& error) {
        zxcommon::fMsgBox(kError, m_caption, QStringLiteral("ファイルの作成でエラーが発生しました。"), error.path());
        // A file error is not fatal even when it is thrown while the summary is being written: the
        // file is dropped and the office goes on to be recorded in error.
        return cutShort();
    }
    return true;
}

} // namespace claimissue
