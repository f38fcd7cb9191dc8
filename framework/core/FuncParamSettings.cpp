// The host context's lookups of business-level settings and its component list.

#include "framework/core/FuncParam.h"

#include "framework/core/FuncParamHost.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace {

// The detail source of the organisation row of the office and resource, with its start
// month (0 when the row has no start date). Empty when there is no row.
struct DetailSource {
    // Also empty when the row exists but makes no choice; callers treat both cases alike and work
    // out a default.
    QString source;
    int startMonth = 0;
};

// Nothing after a failed read (shown by the database routine).
std::optional<DetailSource> readDetailSource(db::Query& AQuery, const QString& ASourceColumn,
                                             const QString& AStartColumn, int AJigyosyoCD, int ASigenCD)
{
    DetailSource result;
    // The query is shared and may still be open from an earlier use, so it is closed before its
    // SQL is replaced.
    AQuery.close();
    // Column names cannot be bound as parameters, so they are put into the text and must come from
    // literals in this code; the office and resource codes are bound. Only the first row found is
    // read.
    AQuery.setSql(QStringLiteral("select A.%1, A.%2 from basic.M環境設定S事業別 A, basic.サービス機関 B\r\n"
                                 "where A.サービス機関ＣＤ = B.サービス機関ＣＤ\r\n"
                                 "and B.事業所ＣＤ = :JigyosyoCD and B.社会資源ＣＤ = :SigenCD")
                      .arg(ASourceColumn, AStartColumn));
    AQuery.parameter(QStringLiteral("JigyosyoCD")).setInteger(AJigyosyoCD);
    AQuery.parameter(QStringLiteral("SigenCD")).setInteger(ASigenCD);
    if (!zx::DBOpenSQL(AQuery)) {
        AQuery.close();
        return std::nullopt;
    }
    if (!AQuery.eof()) {
        result.source = AQuery.field(ASourceColumn).asText();
        const db::Field& start = AQuery.field(AStartColumn);
        // Kept as a month key so that it compares directly with the yyyymm month of the callers. A
        // null date leaves 0, which they take as no start limit.
        if (!start.isNull())
            result.startMonth = rtl::toMonthKey(start.asDateTime());
    }
    AQuery.close();
    return result;
}

// Whether the office has an agency of the resource with staffing class 20; nothing after
// a failed read, its error shown as the database routines show theirs.
std::optional<bool> readStaffing20(const TFuncParamHost& AHost, db::Query& AQuery, int AJigyosyoCD, int ASigenCD)
{
    // IsJininHaiti20 reports a failed read by throwing; this turns it into an empty optional, like
    // the other reads here. The error text is only collected in the handlers, so that both kinds
    // of error share the clean-up and the message below.
    QString error;
    try {
        const bool staffed = AHost.IsJininHaiti20(AQuery, AJigyosyoCD, ASigenCD);
        AQuery.close();
        return staffed;
    } catch (const db::EngineError& failure) {
        error = zx::EngineMessages(failure);
    } catch (const db::DatabaseError& failure) {
        error = failure.message();
    }
    // Closed before the message appears, so the shared query is not left open while the user reads
    // it.
    AQuery.close();
    ZXR().MError(zx::DatabaseErrorText(error));
    return std::nullopt;
}

// The era follows today's date, not the month of any claim.
QString todaysEraName()
{
    return rtl::formatDateTime(u"ggg", rtl::today());
}

} // namespace

bool TFuncParam::GetSisetuMeisaiSyutoku(db::Query* AQuery, int AJigyosyoCD, QString& AResult, int AMonth,
                                        int ASigenCD)
{
    // Cleared first and assigned only at the end, so every early return of false leaves it empty.
    AResult.clear();
    if (AQuery == nullptr)
        return false;
    const std::optional<DetailSource> row = readDetailSource(*AQuery, QStringLiteral("施設明細取得先"),
                                                             QStringLiteral("施設取込適用開始日"), AJigyosyoCD, ASigenCD);
    if (!row)
        return false;
    QString result = row->source;
    // The system and staffing reads run only when the row makes no choice of its own. A failure in
    // them ends the lookup even if the start-month rule below would have decided the result.
    if (result.isEmpty()) {
        const std::optional<bool> used = SystemUse(AQuery, 30, 1);
        if (!used)
            return false;
        if (*used) {
            const std::optional<bool> staffed = readStaffing20(RequireHost(), *AQuery, AJigyosyoCD, ASigenCD);
            if (!staffed)
                return false;
            result = *staffed ? QStringLiteral("2") : QStringLiteral("3");
        } else {
            result = QStringLiteral("1");
        }
    }
    // Comes last because it overrides the row's own choice too. With choice "3" and start month
    // 202404, month 202403 gives "2" and month 202404 gives "3". Without a row the start month is
    // 0 and the rule does not apply.
    if (row->startMonth != 0 && AMonth < row->startMonth)
        result = QStringLiteral("2");
    AResult = result;
    return true;
}

bool TFuncParam::GetTokuteiMeisaiSyutoku(db::Query* AQuery, int AJigyosyoCD, QString& AResult, int AMonth,
                                         int ASigenCD)
{
    AResult.clear();
    if (AQuery == nullptr)
        return false;
    const std::optional<DetailSource> row = readDetailSource(*AQuery, QStringLiteral("特定明細取得先"),
                                                             QStringLiteral("特定取込適用開始日"), AJigyosyoCD, ASigenCD);
    if (!row)
        return false;
    QString result = row->source;
    if (result.isEmpty()) {
        static const QList<int> facilityResources = {500, 510, 520, 530, 2500};
        // With inSystemKind 0, resource 510 asks for system 30 and resource 600 for system 40;
        // with inSystemKind 1 both ask for system 30.
        const int systemCD = (facilityResources.contains(ASigenCD) || inSystemKind != 0) ? 30 : 40;
        const std::optional<bool> used = SystemUse(AQuery, systemCD, 1);
        if (!used)
            return false;
        result = *used ? QStringLiteral("2") : QStringLiteral("1");
    }
    // Same precedence as in GetSisetuMeisaiSyutoku, but the value before the start month is "1"
    // here, not "2".
    if (row->startMonth != 0 && AMonth < row->startMonth)
        result = QStringLiteral("1");
    AResult = result;
    return true;
}

// Works from the general to the particular: the general text is set first, and the user's own text
// replaces it only if one is found. Runs its select on clQuery1, so a caller must not be reading
// rows from that query.
void TFuncParam::LoadDouiGengoPrint(QString& AText)
{
    const QString general = clKankyoSet != nullptr ? clKankyoSet->PrintDouiGengo->Text() : QString();
    if (general.isEmpty())
        AText = QStringLiteral("　　");
    else if (general == QLatin1String("#"))
        AText = todaysEraName();
    else
        AText = general;

    const TZXAutoNumber* user = clMenu != nullptr ? RequireHost().UserID(*clMenu) : nullptr;
    if (user != nullptr && clQuery1 != nullptr) {
        db::Query& query = *clQuery1;
        query.close();
        query.setSql(QStringLiteral("select 同意欄元号印字 from GROUPWARE.SUユーザー where ユーザーID = :ユーザーID"));
        query.parameter(QStringLiteral("ユーザーID")).setInteger(user->Number());
        // A failed select, a missing user row or an empty column all leave the general text in
        // place.
        if (zx::DBOpenSQL(query) && !query.eof()) {
            const QString own = query.field(QStringLiteral("同意欄元号印字")).asText();
            if (!own.isEmpty())
                AText = own;
        }
        query.close();
    }
    // Needed for a "#" from the user's own setting; a general "#" has been replaced above.
    if (AText == QLatin1String("#"))
        AText = todaysEraName();
}

namespace {

// Tested by class name through the meta-object, so the edit's class need not be known here;
// derived classes count as well.
bool isFrameworkEdit(const QObject& AComponent)
{
    return AComponent.inherits("TZXCustomEdit");
}

// Other kinds of component, such as push buttons, give an empty caption.
QString captionOf(const QObject& AComponent)
{
    if (isFrameworkEdit(AComponent))
        return AComponent.property("ZXCaption").toString();
    if (const auto* label = qobject_cast<const QLabel*>(&AComponent))
        return label->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&AComponent))
        return memo->toPlainText();
    if (const auto* memo = qobject_cast<const QTextEdit*>(&AComponent))
        return memo->toPlainText();
    return {};
}

// The font the component shows its caption in: a framework edit's label font, a
// control's own font; none for a component without a font.
std::optional<QFont> fontOf(const QObject& AComponent)
{
    if (isFrameworkEdit(AComponent)) {
        const QVariant labelFont = AComponent.property("ZXLabelFont");
        // An edit without the property falls through to its own widget font.
        if (labelFont.isValid())
            return labelFont.value<QFont>();
    }
    if (const auto* control = qobject_cast<const QWidget*>(&AComponent))
        return control->font();
    return std::nullopt;
}

// Names the toolkit gives its own inner parts.
bool isInnerPart(const QObject& AComponent)
{
    return AComponent.objectName().startsWith(QLatin1String("qt_"));
}

// Depth first: a component's line comes before those of its children. children() holds direct
// children only, so the recursion reaches each component once, and skipping one skips its whole
// subtree.
void appendComponentLines(const QString& AModuleName, const QString& AFormName, const QObject& AParent,
                          const QString& AKikanCD, const QString& ASyokuinCD, QString& AText)
{
    for (const QObject* component : AParent.children()) {
        if (component->objectName().isEmpty() || isInnerPart(*component))
            continue;
        const std::optional<QFont> font = fontOf(*component);
        const auto* control = qobject_cast<const QWidget*>(component);
        // The order must match the header in ComponentListText; y comes before x because Top
        // precedes Left there. Components without a font or position give empty fields, so the
        // later columns keep their places. A font sized in pixels shows -1 as its point size.
        const QStringList fields{
            AModuleName,
            AFormName,
            QString::fromLatin1(component->metaObject()->className()),
            component->objectName(),
            QLatin1Char('"') + captionOf(*component) + QLatin1Char('"'),
            font ? font->family() : QString(),
            font ? QString::number(font->pointSize()) : QString(),
            control != nullptr ? QString::number(control->y()) : QString(),
            control != nullptr ? QString::number(control->x()) : QString(),
            AKikanCD,
            ASyokuinCD,
        };
        AText += fields.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        appendComponentLines(AModuleName, AFormName, *component, AKikanCD, ASyokuinCD, AText);
    }
}

} // namespace

void TFuncParam::ComponentListText(const QString& AModuleName, const QObject* AForm, QString& AText) const
{
    AText.clear();
    if (AForm == nullptr)
        return;
    appendComponentLines(AModuleName, AForm->objectName(), *AForm, QString::number(inKikanCD),
                         QString::number(inSyokuinCD), AText);
    // The header is added last, since the text being empty is the sign that no component was
    // listed.
    if (!AText.isEmpty())
        AText.prepend(QStringLiteral("モジュール名\tフォーム名\tクラス名\tコンポーネント名\t見出し\tフォント名\t"
                                     "フォントサイズ\tTop\tLeft\tサービス機関ＣＤ\t職員ＣＤ\r\n"));
}
