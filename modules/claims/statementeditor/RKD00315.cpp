/*
 * Reads the name master with a separate query for each call and reports a database error as a
 * return value instead of an exception. fSetKakusyuCombo offers all names of a kind for choosing,
 * and fGetKakusyuMeisyo translates a single name or code. Both ignore trailing blanks in the
 * stored 区分.
 */
#include "modules/claims/statementeditor/RKD00315.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QComboBox>

namespace {

// Leading blanks stay; only the end is cut, so "01  " becomes "01".
QString rightTrimmed(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

} // namespace

int TdamKakusyu::fSetKakusyuCombo(const QString& current, const QString& kind, QComboBox& combo, int& errorCode)
{
    combo.clear();
    if (kind.trimmed().isEmpty())
        return -2;
    db::Query query(m_database);
    try {
        query.setSql(QStringLiteral("select ＣＤ, 名称 from BASIC.各種名称マスタ where rtrim(区分) = :Kind order by ＣＤ"));
        query.parameter(QStringLiteral("Kind")).setText(kind.trimmed());
        query.open();
        // The name is the visible text and the code travels along as item data.
        for (; !query.eof(); query.next())
            combo.addItem(query.field(1).asText(), query.field(0).asText());
        query.close();
    } catch (const db::EngineError& error) {
        query.close();
        errorCode = error.nativeCode();
        return -1;
    }
    combo.setCurrentIndex(current.trimmed().isEmpty() ? -1 : combo.findText(current));
    return combo.count() == 0 ? -2 : 0;
}

// name and code are both input and output: the one searched by is replaced by its stored form as
// well. A database error (-1) does not clear them.
int TdamKakusyu::fGetKakusyuMeisyo(int byCode, const QString& kind, QString& name, int& errorCode, QString& code)
{
    const QString searched = (byCode == 1 ? code : name).trimmed();
    if (kind.trimmed().isEmpty() || searched.isEmpty()) {
        name.clear();
        code.clear();
        return -2;
    }
    db::Query query(m_database);
    try {
        // A column name cannot be bound as a parameter, so it is inserted from two fixed texts,
        // while the searched value is bound. If several rows match, the lowest code wins because
        // only the first row is read.
        query.setSql(QStringLiteral("select ＣＤ, 名称 from BASIC.各種名称マスタ where rtrim(区分) = :Kind and rtrim(%1) = :Text"
                                    " order by ＣＤ")
                         .arg(byCode == 1 ? QStringLiteral("ＣＤ") : QStringLiteral("名称")));
        query.parameter(QStringLiteral("Kind")).setText(kind.trimmed());
        query.parameter(QStringLiteral("Text")).setText(searched);
        query.open();
        const bool found = !query.eof();
        if (found) {
            code = rightTrimmed(query.field(0).asText());
            name = rightTrimmed(query.field(1).asText());
        }
        query.close();
        if (!found) {
            name.clear();
            code.clear();
            return -2;
        }
    } catch (const db::EngineError& error) {
        query.close();
        errorCode = error.nativeCode();
        return -1;
    }
    return 0;
}
