/*
 * Runs the record writers in check mode for one claim. A call takes the flat argument set, gathers
 * the office key and a request for the chosen kind, and hands them to one of four writers together
 * with the caller's logger. The writer's result goes back unchanged, so false can come from a
 * writer as well as from the lookup made first for the 8121 kinds.
 */
#include "modules/claims/claimfile/ClaimFileCheck.h"

#include "modules/claims/claimfile/ClaimFileQueries.h"
#include "modules/claims/claimfile/OfficeRecords.h"
#include "modules/claims/claimfile/StatementWriters.h"

#include <QDate>

namespace claimfile {

namespace {

constexpr int kCheckMode = 1;

} // namespace

bool TClaimFileCheckWriters::write(TCsvRecWriterKind writer, const TCsvRecWriterArgs& args, TCsvErrLogger& logger)
{
    const TRecordSink sink(nullptr, kCheckMode, logger);
    const TOfficeRecordKey office{args.SkNengetsu, args.TeikyoYM, args.JigyosyoCD, args.JigyosyoNo};
    switch (writer) {
    case TCsvRecWriterKind::Rec8221: {
        const TSlipRequest request{office, args.RiyosyaKey, args.HiHokensyaNo, args.SichosonCD, args.SlipKind,
                                   QDate::currentDate().day()};
        return fMakeKyufuKanriCsv(args.Query1, args.Query2, args.Query3, sink, request, m_master);
    }
    case TCsvRecWriterKind::Rec8121:
    case TCsvRecWriterKind::Rec8121Old: {
        // A negative kind ends the check before the price is looked up, so neither care-plan
        // writer is ever given one.
        const int kind = fGetJigyosyoKbn(args.Query1, args.JigyosyoCD);
        if (kind < 0)
            return false;
        QString number;
        int price = 0;
        fGetJigyosyoNoTanka(args.Query1, args.SkNengetsu, args.TeikyoYM, args.JigyosyoCD, number, price, args.ShortStay);
        const TCarePlanRequest request{office, kind, args.RiyosyaKey, args.HiHokensyaNo, args.SichosonCD, price, args.YosikiCD};
        return writer == TCsvRecWriterKind::Rec8121 ? fMakeKyotakuKeikakuCsv(args.Query1, args.Query2, sink, request)
                                                    : fMakeKyotakuKeikakuCsvOld(args.Query1, args.Query2, sink, request);
    }
    // Every other kind is taken for a statement form, so a new kind that needs another writer must
    // get its own case above.
    default: {
        const TStatementContext context{args.Query1, args.Query2, args.Query3, nullptr, logger, m_master};
        const TStatementRequest request{args.YosikiCD,  args.SkNengetsu,   args.TeikyoYM,   args.JigyosyoCD, args.JigyosyoNo,
                                        args.RiyosyaKey, args.HiHokensyaNo, args.SichosonCD, kCheckMode,      args.ShortStay};
        return fMakeStatementCsv(context, request);
    }
    }
}

} // namespace claimfile
