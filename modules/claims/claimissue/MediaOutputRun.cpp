/*
 * Turns the claim files lying in the offices' folders into volume files and copies them to the
 * configured medium. Run checks the selection, medium, claim month and output folder first, then
 * passes over the offices twice. The first pass calls monthsOf and volumes for each office and
 * stops at the first problem. The second starts only if there was none, hands each office to one
 * shared TOfficeMediaCopy and records it as output right after its copy. Both passes ask monthsOf,
 * so writing and copying go by the same rule for months.
 */
#include "modules/claims/claimissue/MediaOutputRun.h"

#include "modules/claims/claimissue/ClaimFileRun.h"
#include "modules/claims/claimissue/ClaimManagement.h"
#include "modules/claims/claimissue/MediaCopy.h"

#include "framework/core/ZXRoutine.h"
#include "modules/claims/claimfile/ClaimFileFrame.h"
#include "modules/claims/claimfile/ClaimFileIo.h"
#include "modules/claims/claimfile/ClaimFileQueries.h"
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
const QString kNoSetting = QStringLiteral("出力先が指定されていません。");
const QString kSetFirst = QStringLiteral("先に環境設定を行ってください。");
const QString kMakeCsv = QStringLiteral("ＣＳＶデータの作成を行ってください。");

// Compares the state text shown in the office list, not a state code, so the strings must match
// exactly. "エラー" counts as created: files with errors may still go out. An empty text, an office
// with no stored state, does not.
bool createdState(const QString& text)
{
    return text == QStringLiteral("データ作成済み") || text == QStringLiteral("出力データ作成済み")
           || text == QStringLiteral("エラー");
}

} // namespace

TMediaOutputRun::TMediaOutputRun(db::Database& database, const TClaimOutputSettings& settings, TIssueProgress& progress,
                                 QString baseFolder, QString caption, rtl::TDateTime today)
    : m_database(database), m_settings(settings), m_progress(progress), m_baseFolder(std::move(baseFolder)),
      m_caption(std::move(caption)), m_today(today)
{
}

// False means a query failed; an office with nothing to claim returns true with empty set. Callers
// must test both, since months.List is also empty after some failures.
bool TMediaOutputRun::monthsOf(int claimMonth, const TIssueOffice& office, Months& months, bool& empty)
{
    db::Query query(m_database);
    months = {};
    if (!claimfile::fGetMeisaiMonths(query, months.List, claimMonth, office.Code))
        return false;
    if (months.List.isEmpty()) {
        QStringList slips;
        if (!claimfile::fGetKyufuMonths(query, slips, claimMonth, office.Code))
            return false;
        if (!slips.isEmpty()) {
            // An office with benefit slips only claims them under the month before.
            months.List << QString::number(monthBefore(claimMonth));
            // Example for claim month 202404: with no detail months but slips, List becomes 202403
            // alone and Fallback takes the last slip month, which volumes tries when 202403 has no
            // office row.
            months.Fallback = slips.constLast();
        }
    }
    empty = months.List.isEmpty();
    return true;
}

// Writes the volume files of one office, month by month. False covers a failed query, a missing or
// unwritable file and a cancel alike; the caller tells the cancel apart by asking
// m_progress.Cancelled().
bool TMediaOutputRun::volumes(int claimMonth, const TIssueOffice& office, const QString& folder, const Months& months,
                              int medium, Bar& bar)
{
    db::Query query(m_database);
    QString seidoKbn;
    try {
        seidoKbn = officeSeidoKbn(query, office.Code);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), m_caption, error, QStringLiteral("サービス機関"));
        return false;
    }
    const bool seido2 = seidoKbn == QLatin1String("2");
    // The slip file name carries the claim month and office number but no service month, so there
    // is one slip file for the office. The flag keeps it from being processed again for each
    // further month.
    bool slipsDone = false;
    for (const QString& monthText : months.List) {
        const int month = monthText.toInt();
        std::optional<TOfficeRow> row;
        if (!findOfficeRow(query, claimMonth, month, office.Code, m_caption, row))
            return false;
        // The fallback month is set only for an office with slips alone, so for other offices a
        // month without a row goes straight to the skip below.
        if (!row && !months.Fallback.isEmpty()
            && !findOfficeRow(query, claimMonth, months.Fallback.toInt(), office.Code, m_caption, row))
            return false;
        // A month without an office row is passed over, not treated as an error, but still moves
        // the bar. slipsDone stays false here, so the slip file is left to the first month that
        // does have a row.
        if (!row) {
            m_progress.SetProgress(++bar.Position, bar.Maximum, 0, 0, {}, {});
            continue;
        }
        const QString officeNo = row->Number;
        m_progress.SetProgress(++bar.Position, bar.Maximum, 0, 0,
                               office.Name + QStringLiteral("の") + monthLabel(month) + QStringLiteral("の媒体出力データを編集しています。"),
                               QStringLiteral(" "));
        struct File {
            QString path;
            TClaimFileKind kind;
            QString exchange;
        };
        const std::optional<QString> claimPath =
            claimfile::officeFilePath(folder, claimfile::claimFileName(claimMonth, month, officeNo));
        const std::optional<QString> slipPath = claimfile::officeFilePath(folder, claimfile::slipFileName(claimMonth, officeNo));
        // No path comes back when the office number cannot be used in a file name; the run stops
        // before any file of this month is looked for.
        if (!claimPath || !slipPath) {
            zxcommon::fMsgBox(kError, m_caption, claimfile::unusableNameText(officeNo), QStringLiteral("事業所番号を確認してください。"));
            return false;
        }
        std::vector<File> files{{*claimPath, TClaimFileKind::Claim, seido2 ? QStringLiteral("71R") : QStringLiteral("711")}};
        if (!slipsDone) {
            files.push_back({*slipPath, TClaimFileKind::BenefitSlip, QStringLiteral("821")});
            slipsDone = true;
        }
        for (const File& file : files) {
            // A missing file is an error only if the database holds claims that should be in it.
            // Without such claims the file is simply skipped, so an office with details but no
            // slips passes.
            if (!QFileInfo::exists(file.path)) {
                const std::optional<bool> claims = file.kind == TClaimFileKind::Claim
                                                       ? claimfile::fExistMeisaiSeikyu(query, claimMonth, month, office.Code)
                                                       : claimfile::fExistKyufuSeikyu(query, claimMonth, month, office.Code);
                // An empty optional is a failed query, which differs from the answer "no claims"
                // and must end the run.
                if (!claims)
                    return false;
                if (*claims) {
                    zxcommon::fMsgBox(kError, m_caption, office.Name + QStringLiteral("のＣＳＶデータが作成されていません。"), kMakeCsv);
                    return false;
                }
                continue;
            }
            claimfile::TVolumeRequest request;
            request.IntermediatePath = file.path;
            request.VolumePrefix = claimfile::volumePrefix(file.path);
            request.FileKind = file.kind;
            request.ExchangeID = file.exchange;
            request.OfficeNo = officeNo;
            request.ClaimMonth = claimMonth;
            request.Medium = claimfile::TMedium{medium};
            try {
                claimfile::writeVolumeFiles(request);
            } catch (const TClaimFileIoError& error) {
                zxcommon::fMsgBox(kError, m_caption, QString::fromLocal8Bit(error.what()), error.path());
                return false;
            }
        }
        // Asked once the month's files are finished, so a cancel never cuts a month's set short. A
        // cancel during the last month still makes the office return false, and the copy pass is
        // not begun.
        if (m_progress.Cancelled())
            return false;
    }
    return true;
}

// Refused is returned when a check stops the run, Failed when the work itself breaks off, and
// Cancelled when the person interrupts it. The caller reloads its list for the last two and for
// Done, but not for Refused.
TIssueEnd TMediaOutputRun::Run(int claimMonth, const std::vector<TIssueOffice>& offices, QStringList& started)
{
    if (offices.empty()) {
        zxcommon::fMsgBox(kError, m_caption, QStringLiteral("事業所が選択されていません。"));
        return TIssueEnd::Refused;
    }
    const std::optional<int> medium = m_settings.medium();
    if (!medium) {
        zxcommon::fMsgBox(kError, m_caption, kNoSetting, kSetFirst);
        return TIssueEnd::Refused;
    }
    // Claim months are compared as year times 100 plus month: 201410 is refused, 201411 passes.
    if (*medium == kBaitaiInternet && claimMonth < 201411) {
        zxcommon::fMsgBox(kError, m_caption, QStringLiteral("環境設定の媒体区分にインターネット請求が設定されていますが、"),
                          QStringLiteral("請求年月が平成26年10月以前はご利用できません。"));
        return TIssueEnd::Refused;
    }
    const std::optional<QString> destination = m_settings.outputFolder(*medium);
    // An empty folder is no medium: the copy would write nothing and pass for done.
    if (!destination || destination->trimmed().isEmpty()) {
        zxcommon::fMsgBox(kError, m_caption, kNoSetting, kSetFirst);
        return TIssueEnd::Refused;
    }
    const claimfile::TMedium kind{*medium};

    m_progress.Show(QStringLiteral("媒体出力状況"));
    bool failed = false;
    bool cancelled = false;
    Bar bar{0, static_cast<int>(offices.size())};
    // First pass: the volume files, inside the office folders only.
    for (const TIssueOffice& office : offices) {
        // Noted before the office is checked, so the office at which the run stops is in the list
        // too, while those after it are not.
        started << QString::number(office.Code);
        const std::optional<QString> officeFolder = issueOfficeFolder(m_baseFolder, office);
        if (!officeFolder) {
            // The progress window is hidden before the message on the paths that return from
            // inside the loop, as they never reach the Hide at the end.
            m_progress.Hide();
            zxcommon::fMsgBox(kError, m_caption, claimfile::unusableNameText(office.Number),
                              QStringLiteral("事業所番号を確認してください。"));
            return TIssueEnd::Refused;
        }
        const QString folder = *officeFolder;
        if (!QFileInfo(folder).isDir()) {
            m_progress.Hide();
            zxcommon::fMsgBox(kError, m_caption, QStringLiteral("出力ファイルが作成されていません。"), kMakeCsv);
            return TIssueEnd::Refused;
        }
        if (!createdState(office.StateText)) {
            m_progress.SetProgress(++bar.Position, bar.Maximum, 0, 0, {}, {});
            zxcommon::fMsgBox(kError, m_caption, office.Name + QStringLiteral("のＣＳＶデータが作成されていません。"), kMakeCsv);
            failed = true;
            break;
        }
        Months months;
        bool empty = false;
        if (!monthsOf(claimMonth, office, months, empty)) {
            failed = true;
            break;
        }
        if (empty) {
            zxcommon::fMsgBox(kError, m_caption, office.Name + QStringLiteral("の請求データが存在しません。"),
                              QStringLiteral("請求データの作成を行ってください。"));
            failed = true;
            break;
        }
        if (!volumes(claimMonth, office, folder, months, *medium, bar)) {
            // volumes gives the same false for both cases. A cancel takes precedence, so exactly
            // one of the two flags is set and the closing message fits.
            cancelled = m_progress.Cancelled();
            failed = !cancelled;
            break;
        }
    }

    // Second pass: the copy, only when every office passed.
    if (!failed && !cancelled) {
        TMediaSettings settings;
        settings.MediumCode = kind.code();
        settings.OutputFolder = *destination;
        settings.Capacity = kind.capacity();
        settings.SlipsTogether = m_settings.slipsTogether(*medium);
        settings.MonthsTogether = m_settings.monthsTogether();
        settings.ArchiveOff = m_settings.archiveOff();
        settings.Caption = m_caption;
        // The copier gets a callback instead of the progress object, so it can take the window
        // away without knowing TIssueProgress. It captures this, which outlives the copier, a
        // local of this block.
        settings.HideProgress = [this] { m_progress.Hide(); };
        // A query of its own for the lookup, apart from the one used for officeSeidoKbn. The
        // lambda holds it by reference, so it must be declared before the copier and outlive it.
        db::Query lookupQuery(m_database);
        // Gives the copier the office number valid for a claim month and service month, or nothing
        // if there is no row. Database errors are not caught here; they pass through copy to the
        // handler around it.
        const TOfficeMediaCopy copier(settings, [&](const QString& claim, const QString& month, int office) {
            const std::optional<TOfficeRow> row = readOfficeRow(lookupQuery, claim.toInt(), month.toInt(), office);
            return row ? std::optional<QString>(row->Number) : std::nullopt;
        });
        // Declared outside the loop: one counter goes to the copies of all offices instead of a
        // new one starting at 0 for each.
        int mediumCounter = 0;
        db::Query query(m_database);
        for (const TIssueOffice& office : offices) {
            const std::optional<QString> officeFolder = issueOfficeFolder(m_baseFolder, office);
            const QString folder = officeFolder.value_or(QString());
            // The folder is looked up again because the first pass kept no result, and it may have
            // disappeared since.
            if (!officeFolder || !QFileInfo(folder).isDir()) {
                m_progress.Hide();
                zxcommon::fMsgBox(kError, m_caption, QStringLiteral("出力ファイルが作成されていません。"), kMakeCsv);
                return TIssueEnd::Refused;
            }
            Months months;
            bool empty = false;
            // empty needs no test here: the first pass has already stopped the run for an office
            // without months.
            if (!monthsOf(claimMonth, office, months, empty)) {
                failed = true;
                break;
            }
            TMediaOffice target;
            target.Code = office.Code;
            target.Number = office.Number;
            target.Name = office.Name;
            target.Folder = folder;
            target.ClaimMonth = QString::number(claimMonth);
            target.Months = months.List;
            target.FallbackMonth = months.Fallback;
            try {
                target.SeidoKbn2 = officeSeidoKbn(query, office.Code) == QLatin1String("2");
            } catch (const db::EngineError& error) {
                claims::showClaimDatabaseError(QStringLiteral("M3006"), m_caption, error, QStringLiteral("サービス機関"));
                failed = true;
                break;
            }
            TOfficeCopyEnd end;
            try {
                end = copier.copy(target, mediumCounter);
            } catch (const db::EngineError& error) {
                // The exception can leave the lookup query open in the middle of a read, so it is
                // closed before the message is shown.
                lookupQuery.close();
                claims::showClaimDatabaseError(QStringLiteral("M3006"), m_caption, error, QStringLiteral("事業所情報"));
                end.Failed = true;
                end.Output = false;
            }
            cancelled = end.Cancelled;
            failed = end.Failed;
            // Recorded office by office, and only when the copy reports output. If the third
            // office fails, the first two keep their new state and issue date.
            if (!failed && !cancelled && end.Output) {
                try {
                    SetSeikyuKanri(m_database, office.Code, claimMonth, m_today, kStateOutput);
                } catch (const db::EngineError& error) {
                    claims::showClaimDatabaseError(QStringLiteral("M3025"), m_caption, error, QStringLiteral("請求管理"));
                    failed = true;
                }
            }
            if (failed || cancelled)
                break;
        }
    }

    TIssueEnd end = TIssueEnd::Done;
    // A cancel is tested first. The failure branch adds no message of its own and only sets the
    // result.
    if (cancelled) {
        ZXR().MWarning(QStringLiteral("媒体出力処理は中断されました。"));
        end = TIssueEnd::Cancelled;
    } else if (!failed) {
        zxcommon::fMsgBox(QStringLiteral("M1012"), m_caption, QStringLiteral("媒体出力処理は正常に終了しました。"));
    } else {
        end = TIssueEnd::Failed;
    }
    m_progress.Hide();
    return end;
}

} // namespace claimissue
