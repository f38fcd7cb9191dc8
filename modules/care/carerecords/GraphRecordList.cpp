#include "modules/care/carerecords/GraphRecordList.h"

#include "modules/care/common/GeneralRecList.h"

#include "framework/core/ZXState.h"

namespace carerecords {

namespace {

bool sameDay(const TZXDate& A, const TZXDate& B)
{
    return A.IsNull() == B.IsNull() && (A.IsNull() || A.Date() == B.Date());
}

QString projectText(const TZXGeneralRec& ARow)
{
    const QString project = ARow.V_UnyoProjectName()->Text();
    return ARow.V_UnyoGroupName()->Text() + (project.isEmpty() ? QString() : QStringLiteral("->") + project);
}

QString dateText(const TZXGeneralRec& ARow)
{
    const TZXDateTime& from = *ARow.KirokuDateRange()->From();
    const TZXDateTime& to = *ARow.KirokuDateRange()->To();
    QString text = from.WarekiShortString();
    if (!to.IsNull() && !sameDay(from, to))
        text += QLatin1Char('\n') + to.WarekiShortString();
    return text;
}

QString contentText(const TZXGeneralRec& ARow)
{
    const QString contents = ARow.Contents()->Text();
    if (ARow.Syubetu()->Number() != TZXGeneralRec::kCareRecord)
        return contents;
    QStringList lines;
    if (!ARow.DispValue()->Text().isEmpty())
        lines << ARow.ItemName()->Text() + QStringLiteral(": ") + ARow.DispValue()->Text();
    if (!contents.isEmpty())
        lines << QStringLiteral("特記事項: ") + contents;
    return lines.join(QLatin1Char('\n'));
}

QString registText(const TZXGeneralRec& ARow)
{
    const TZXUpdateInfoEx& info = *ARow.UpdateInfoEx();
    const TZXUserID& user = *info.SakuseisyaID();
    const QString name = QStringList{user.UserName(), user.DisplayName()}.join(QLatin1Char(' '));
    // A row written without its stamps shows none.
    if (info.SakuseiDateTime()->IsNull() && name.trimmed().isEmpty())
        return {};
    return info.SakuseiDateTime()->GetDispValue() + QLatin1Char('\n') + name;
}

} // namespace

QStringList graphListStateNames(const TZXGeneralRec& ARow, const TZXStateView& AStates)
{
    QStringList names;
    for (int index = 0; index < ARow.StateList()->Count(); ++index) {
        const qint64 id = static_cast<const TZXState*>(ARow.StateList()->Items(index))->StateID()->Number();
        for (int known = 0; known < AStates.StateList()->Count(); ++known)
            if (AStates.State(known)->StateID()->Number() == id) {
                names << AStates.State(known)->StateName()->Text();
                break;
            }
    }
    return names;
}

QStringList graphListTexts(const TZXGeneralRec& ARow, const TZXStateView& AStates)
{
    QStringList texts(lcColumnCount);
    texts[lcProject] = projectText(ARow);
    texts[lcDate] = dateText(ARow);
    texts[lcTime] = ARow.KirokuTime()->Text();
    texts[lcContents] = contentText(ARow);
    texts[lcRecorder] = ARow.KirokusyaID()->SyokuinName();
    texts[lcStates] = graphListStateNames(ARow, AStates).join(QLatin1Char(','));
    texts[lcRegist] = registText(ARow);
    return texts;
}

int graphListJoinedColumns(const TZXGeneralRec& ARow, const TZXGeneralRec* ANext)
{
    if (ANext == nullptr || ARow.V_UnyoGroupName()->Text() != ANext->V_UnyoGroupName()->Text() ||
        ARow.V_UnyoProjectName()->Text() != ANext->V_UnyoProjectName()->Text())
        return 0;
    if (!sameDay(*ARow.KirokuDateRange()->From(), *ANext->KirokuDateRange()->From()))
        return 1;
    if (ARow.KirokuTime()->Time() != ANext->KirokuTime()->Time())
        return 2;
    return 3;
}

QStringList caseListParamStrings(const TZXGeneralRecListView& AView, const QStringList& ARoleItems)
{
    constexpr int kNewestFirst = 3;
    const bool newest = !AView.CSort()->IsNull() && AView.CSort()->Number() == kNewestFirst;
    return {QStringLiteral("21"),
            AView.CRiyosyaID()->RiyosyaID(),
            newest ? QStringLiteral("2") : QStringLiteral("3"),
            AView.CSearchKeyWord()->Text(),
            AView.CKirokuValueKeyWord()->Text(),
            AView.CStateID()->IsNull() ? QString() : QString::number(AView.CStateID()->Number()),
            AView.CSearchTarget()->Strings().join(QLatin1Char(',')),
            ARoleItems.join(QLatin1Char(','))};
}

} // namespace carerecords
