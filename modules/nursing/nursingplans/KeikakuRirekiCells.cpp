/*
 * Translates a clicked column of the recipient grid into a document kind, from which the other
 * functions derive the history grid's look and the entry screen's mode. They keep no state; the
 * caller carries the kind from one call to the next. Plans, evaluations and reports are three
 * views of one plan object, while letters are objects of their own class, so both the headings and
 * the cell texts branch on the letter kind first.
 */
#include "modules/nursing/nursingplans/KeikakuRirekiCells.h"

#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"

namespace {

QString dateText(const TZXDate& ADate)
{
    return ADate.IsNull() ? QString() : ADate.WarekiShortString();
}

// A code other than 1 to 3 gives an empty cell.
QString kindText(const QString& ASyosikiKbn)
{
    if (ASyosikiKbn == QLatin1String("1"))
        return QStringLiteral("介護");
    if (ASyosikiKbn == QLatin1String("2"))
        return QStringLiteral("医療");
    if (ASyosikiKbn == QLatin1String("3"))
        return QStringLiteral("精神");
    return {};
}

// Column 0 is the same for the three plan kinds, 1 is the date, and any other number is taken as
// the author.
QString planCell(TRirekiKind AKind, int ACol, const TZLKangoKeikakusyo& APlan)
{
    if (ACol == 0)
        return kindText(APlan.SyosikiKbn->Text());
    const TZLKangoHokokusyo& report = *APlan.ZLKangoHokokusyo;
    switch (AKind) {
    case TRirekiKind::Keikaku:
        return ACol == 1 ? dateText(*APlan.SakuseiDate) : APlan.SakuseisyaCD->SyokuinName();
    case TRirekiKind::Hyoka:
        return ACol == 1 ? dateText(*APlan.HyokaSakuseiDate) : APlan.HyokaSakuseisyaCD->SyokuinName();
    case TRirekiKind::Hokoku:
        // The report object exists within the plan even when no report is made, so its date and
        // author are held back until the flag is set; column 0 still shows the form kind.
        if (!report.HokokusyoUmu->Value())
            return {};
        return ACol == 1 ? dateText(*report.SakuseiDate) : report.SakuseisyaCD->SyokuinName();
    default:
        return {};
    }
}

} // namespace

TRirekiKind fRirekiKindOfCol(int ACol)
{
    switch (ACol) {
    case 5:
        return TRirekiKind::Keikaku;
    case 6:
        return TRirekiKind::Hyoka;
    case 7:
        return TRirekiKind::Hokoku;
    case 8:
        return TRirekiKind::Jyohoteikyo;
    default:
        return TRirekiKind::None;
    }
}

QString fRirekiCaption(TRirekiKind AKind)
{
    switch (AKind) {
    case TRirekiKind::Keikaku:
        return QStringLiteral("訪問看護計画書");
    case TRirekiKind::Hyoka:
        return QStringLiteral("計画書【評価】");
    case TRirekiKind::Hokoku:
        return QStringLiteral("訪問看護報告書");
    case TRirekiKind::Jyohoteikyo:
        return QStringLiteral("情報提供書");
    case TRirekiKind::None:
        break;
    }
    return {};
}

// An evaluation and a report are parts of a plan, so they can be edited but not added, copied or
// deleted by themselves.
TZXMultiButtons fRirekiButtons(TRirekiKind AKind)
{
    switch (AKind) {
    case TRirekiKind::Keikaku:
    case TRirekiKind::Jyohoteikyo:
        return {mbNew, mbUpd, mbCopy, mbDel};
    case TRirekiKind::Hyoka:
    case TRirekiKind::Hokoku:
        return {mbUpd};
    case TRirekiKind::None:
        break;
    }
    return {};
}

TMonitorColumn fRirekiColumn(TRirekiKind AKind, int ACol)
{
    if (AKind == TRirekiKind::Jyohoteikyo) {
        switch (ACol) {
        case 0:
            return {QStringLiteral("情報提供先"), 110, false};
        case 1:
            return {QStringLiteral("作成年月日"), 90, true};
        default:
            return {QStringLiteral("作成者"), 110, false};
        }
    }
    // The plan's stem is the fallback, so None gets it too. Hyoka with column 1 gives 評価作成日, 100
    // wide.
    const QString stem = AKind == TRirekiKind::Hyoka ? QStringLiteral("評価")
                         : AKind == TRirekiKind::Hokoku ? QStringLiteral("報告")
                                                         : QStringLiteral("計画");
    switch (ACol) {
    case 0:
        return {QStringLiteral("書式区分"), 80, true};
    case 1:
        return {stem + QStringLiteral("作成日"), 100, true};
    default:
        return {stem + QStringLiteral("作成者"), 120, false};
    }
}

// An object that does not fit the kind fails the cast and gives an empty text.
QString fRirekiCellText(TRirekiKind AKind, int ACol, const TObject* AObject)
{
    if (AKind == TRirekiKind::Jyohoteikyo) {
        const auto* letter = zx::zx_cast<TZLKangoJyohoteikyo>(AObject);
        if (letter == nullptr)
            return {};
        switch (ACol) {
        case 0:
            return letter->JyohoTeikyoSakiName->Text();
        case 1:
            return dateText(*letter->SakuseiDate);
        default:
            return letter->SakuseisyaCD->SyokuinName();
        }
    }
    const auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(AObject);
    return plan != nullptr ? planCell(AKind, ACol, *plan) : QString();
}

// The numbers do not follow the order of the enum. TfrmKeikakusyo::ZXFormSetInitialize compares
// the same strings to choose its opening page, so both places have to change together.
QString fRirekiDocumentMode(TRirekiKind AKind, const QString& AYosikiKbn)
{
    switch (AKind) {
    case TRirekiKind::Keikaku:
        return QStringLiteral("1");
    case TRirekiKind::Hyoka:
        return QStringLiteral("3");
    case TRirekiKind::Hokoku:
        return QStringLiteral("2");
    case TRirekiKind::Jyohoteikyo:
        return AYosikiKbn;
    case TRirekiKind::None:
        break;
    }
    return {};
}
