/*
 * Decides whether a master row may be deleted by counting the rows elsewhere that hold its code.
 * referencesOf gives the table and column pairs for a master, and fMastDeleteCheck runs one count
 * for each on the caller's query, stopping at the first hit. An unknown master, an unreadable code
 * and a failed query give the same refusal as a row in use.
 */
#include "platform/zxcommon/ZXcommonMasters.h"

#include "platform/db/Query.h"

#include <exception>
#include <utility>
#include <vector>

namespace zxcommon {

namespace {

// The tables and columns that name a master's rows.
using References = std::vector<std::pair<const char*, const char*>>;

// The lists are static, so the returned pointer stays valid; null stands for an unknown master. A
// further table that holds one of these codes must be added here, or its rows will not stop a
// deletion.
const References* referencesOf(const QString& master)
{
    static const References business = {{"BASIC.事業所マスタ", "事業者ＣＤ"}};
    static const References office = {{"BASIC.計画単位数", "事業所ＣＤ"},         {"CAREPLAN.月間利用計画", "事業所ＣＤ"},
                                      {"HOMECARE.月間利用計画", "事業所ＣＤ"},    {"HOMECARE.月間利用計画福祉用具", "事業所ＣＤ"},
                                      {"HOMECARE.月間ｼﾐｭﾚｰｼｮﾝ", "事業所ＣＤ"},  {"HOMECARE.月間シミュ福祉用具", "事業所ＣＤ"},
                                      {"KANGO.月間利用計画", "事業所ＣＤ"},       {"RECEIPT.集計情報", "事業所ＣＤ"}};
    static const References organisation = {{"BASIC.利用履歴", "サービス機関ＣＤ"},
                                            {"BASIC.S職員担当利用者", "サービス機関ＣＤ"},
                                            {"BASIC.標準サービス事業者", "サービス機関ＣＤ"},
                                            {"BASIC.R利用者外泊外出履歴", "サービス機関ＣＤ"},
                                            {"CAREPLAN.月間利用計画", "サービス機関ＣＤ"},
                                            {"HOMECARE.月間利用計画", "サービス機関ＣＤ"},
                                            {"HOMECARE.月間利用計画福祉用具", "サービス機関ＣＤ"},
                                            {"HOMECARE.月間居宅介護支援費", "サービス機関ＣＤ"},
                                            {"KANGO.月間利用計画", "サービス機関ＣＤ"}};
    if (master == u"事業者マスタ")
        return &business;
    if (master == u"事業所マスタ")
        return &office;
    if (master == u"サービス機関")
        return &organisation;
    return nullptr;
}

} // namespace

bool fMastDeleteCheck(const QString& master, const QStringList& keys, db::Query& query)
{
    const References* references = referencesOf(master);
    bool isNumber = false;
    // isNumber stays false for an empty key list, so that case is refused below together with
    // texts that are no number.
    const qint64 code = keys.isEmpty() ? 0 : keys.first().trimmed().toLongLong(&isNumber);
    if (references == nullptr || !isNumber)
        return false;
    try {
        for (const auto& [table, column] : *references) {
            // The query belongs to the caller and is reused for each table, so a result it had
            // open is lost.
            query.close();
            // Table and column names cannot be bound as parameters, so they are set into the text
            // from the fixed lists; the code itself is bound.
            query.setSql(QStringLiteral("select count(*) from %1 where %2 = :CODE")
                             .arg(QString::fromUtf8(table), QString::fromUtf8(column)));
            query.parameter(QStringLiteral("CODE")).setInteger(code);
            query.open();
            // A count without grouping returns exactly one row, so the field can be read without
            // testing for the end.
            const bool used = query.field(0).asInteger() > 0;
            query.close();
            if (used)
                return false;
        }
    } catch (const std::exception&) {
        // What cannot be checked is not deleted.
        query.close();
        return false;
    }
    return true;
}

} // namespace zxcommon
