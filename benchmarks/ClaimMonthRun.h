#pragma once

// A month's claims made as the creation run makes them, on the generated month of
// GeneratedClaimMonth.h: one claim object per recipient-month, its header written first, the
// recipients read ahead a thousand at a time, and what the month's claims read alike (the
// systems in use, the base-service reductions, the office values and rows, the masters) kept
// for the run in its run context; the recipients' plans of the month are read with them.

#include "calc/CareCalc.h"
#include "calc/RecipientLoader.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "plans/schedules/FacilityAdditions.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include "benchmarks/GeneratedClaimMonth.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace benchsupport {

inline constexpr int kClaimMonth = GeneratedClaimMonth::ClaimMonth;
inline constexpr int kServiceMonth = GeneratedClaimMonth::ServiceMonth;

struct GeneratedClaim {
    QString id;
    int office = 0;
    int form = 0;
    QString hihokenNo;
};

class ClaimMonth {
public:
    ClaimMonth(db::EngineKind engine, const ui::ScriptedMessageService& messages,
               int recipients = claimRecipientCount())
        : m_messages(messages), m_world(engine)
    {
        for (auto* q : {&m_query, &m_query2, &m_query3, &m_logQuery, &m_readAheadQuery})
            q->setDatabase(&database());
        m_context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        // The statements load the recipients' plans of the month: read with them, as the run does.
        m_readAhead.readPlansToo();
        for (const GeneratedRecipient& recipient : m_world.generate(recipients, false))
            m_claims.push_back(recipient.Template == 0 ? GeneratedClaim{recipient.Id, 1, 1, QStringLiteral("0000012345")}
                                                       : GeneratedClaim{recipient.Id, 2, 2, QStringLiteral("0000023456")});
        db::Query second(database());
        if (!fGetMasterInfo(m_query, second, m_master))
            throw std::runtime_error("the master did not load");
        fRunReadSystemsInUse(m_run, m_context, m_query);
        if (!fLoadGenzan(m_genzan, m_query, kServiceMonth))
            throw std::runtime_error("the base-service reductions did not load");
        m_run.Genzan = &m_genzan;
        m_check.SetRunContext(&m_run);
        for (int office : {1, 2}) {
            if (!fSaveJigyosyoInfo(m_query, kClaimMonth, kServiceMonth, office, false, &m_run))
                throw std::runtime_error("the office rows were not written");
        }
    }

    db::Database& database() { return m_world.database(); }
    TMasterInfo& master() { return m_master; }
    std::size_t size() const { return m_claims.size(); }

    // Writes the claim's header and makes the claim; throws when it fails. The first claim of
    // every thousand reads the recipients of the thousand ahead.
    void make(std::size_t index)
    {
        constexpr std::size_t ahead = carecalc::RecipientMonthBatch::MaxRecipients;
        if (index % ahead == 0) {
            QStringList ids;
            for (std::size_t next = index; next < std::min(index + ahead, m_claims.size()); ++next)
                ids << zxcommon::fChrKeyGet(m_claims[next].id, 15);
            if (!m_readAhead.read(ids))
                throw std::runtime_error("the recipients were not read ahead");
        }
        const GeneratedClaim& claim = m_claims.at(index);
        TKaigoSeikyu claimObject(m_master, m_hoken, m_context, m_check, m_logQuery, kClaimMonth, claim.office);
        claimObject.SetSeikyuKey(kServiceMonth, claim.id, -1, claim.form, claim.hihokenNo, 1, false);
        claimObject.SetRecipientRows(&m_readAhead);
        claimObject.SetRunContext(&m_run);
        TRiyosyaSkInfo header(m_hoken);
        if (!header.fSaveRiyosyaSeikyuInfo(m_query, true, claimObject.ClaimKey(), 1, 1, false)
            || !claimObject.MakeSeikyu(m_query, m_query2, m_query3))
            throw std::runtime_error("the claim of " + claim.id.toStdString() + " was not made");
        if (!m_messages.messages().empty())
            throw std::runtime_error("a message was shown: " + m_messages.lastMessage().text.toStdString());
    }

    // The claim rows written so far.
    qint64 lines()
    {
        db::Query count(database());
        count.setSql(QStringLiteral("select count(*) from RECEIPT.明細情報"));
        count.open();
        return count.field(0).asInteger();
    }

private:
    const ui::ScriptedMessageService& m_messages;
    GeneratedClaimMonth m_world;
    db::Query m_query;
    db::Query m_query2;
    db::Query m_query3;
    db::Query m_logQuery;
    db::Query m_readAheadQuery;
    carecalc::RecipientMonthBatch m_readAhead{m_readAheadQuery, GeneratedClaimMonth::firstDay(), 0};
    TMasterInfo m_master;
    THokenInfo m_hoken;
    THostFuncParam m_context;
    PassingWriters m_writers;
    TSeikyuDataCheck m_check{m_hoken, m_writers};
    TGenzanList m_genzan;
    TClaimRunContext m_run;
    std::vector<GeneratedClaim> m_claims;
};

} // namespace benchsupport
