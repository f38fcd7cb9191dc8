#include "modules/care/carerecords/KirokuGai.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/business/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/ZXRecordEditing.h"

#include <QStringList>

namespace carerecords {

bool loadKirokuGai(TZBRiyoRirekiView& AUsage, TZBCareKirokuView& ARecords)
{
    ARecords.CareKirokuList()->Clear();
    if (!AUsage.LoadFromDB())
        return false;
    TZBCareKirokuView present;
    present.CUnyoID()->Assign(ARecords.CUnyoID());
    present.CUnyoProjectID()->Assign(ARecords.CUnyoProjectID());
    present.CKirokuDate()->Assign(AUsage.CKijunDate());
    present.CSubjectID()->SetNumber(1);
    if (!present.LoadTaisyoRiyosyaList())
        return false;
    QStringList outside;
    for (const QString& resident : present.TaisyoRiyosyaList()->Strings())
        if (AUsage.FindRiyosya(resident) == nullptr)
            outside << QLatin1Char('\'') + QString(resident).replace(QLatin1Char('\''), QStringLiteral("''")) +
                    QLatin1Char('\'');
    if (outside.isEmpty())
        return true;
    ARecords.CKirokuDate()->Assign(AUsage.CKijunDate());
    ARecords.CRiyosyaIDS()->SetText(outside.join(QLatin1Char(',')));
    return ARecords.LoadFromDB() && !ZXS().Error();
}

QString kirokuGaiProgressText(const TZBCareKiroku& ARecord, const TZBCareKirokuM* AMaster)
{
    const TZBCKKomoku* item = AMaster == nullptr
        ? nullptr
        : AMaster->GetCKKomoku(ARecord.ZXOpenKey()->ZXUnyoProjectID()->Number(), ARecord.CKKomokuID()->Number());
    const QString itemName = item == nullptr ? QStringLiteral("（なし）") : item->CKKomokuName()->Text();
    return ARecord.Riyosya()->RiyosyaName() + QStringLiteral("様の") + itemName + QStringLiteral("のデータを削除しています");
}

bool deleteKirokuGaiRecord(TZBCareKiroku& ARecord)
{
    if (!ARecord.DeleteDB() || ZXS().Error())
        return false;
    if (!TZBCareKiroku::DeleteKirokuFile(ARecord) || ZXS().Error())
        return false;
    return TZBCareKiroku::SaveDeleteLog(ARecord) && !ZXS().Error();
}

bool deleteKirokuGai(const QList<TZBCareKiroku*>& AChosen, const TKirokuGaiWalk& AWalk)
{
    if (AChosen.isEmpty())
        return false;
    return zxrecords::RunInTransaction([&AChosen, &AWalk] {
        bool failed = false;
        const bool completed = AWalk(static_cast<int>(AChosen.size()), [&AChosen, &failed](int AIndex) {
            if (!failed && !deleteKirokuGaiRecord(*AChosen.at(AIndex)))
                failed = true;
            return !failed;
        });
        return completed && !failed;
    });
}

} // namespace carerecords
