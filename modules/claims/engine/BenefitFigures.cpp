#include "modules/claims/engine/BenefitFigures.h"

#include "framework/business/MasterInfo.h"

namespace {

// The slip column of an office class: 1 → 0, 2 → 1, 3 → 2, 4 → 3, 5 → 4, 9 → 5; the classes
// 6 to 8 stay in the first column.
int classColumn(int kbn)
{
    switch (kbn) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 9: return 5;
    default: return 0;
    }
}

} // namespace

void fFillKyufuKanriRep(const TMasterInfo& master, const TOwnedList<THSyukeiMeisai>& attachmentRows,
                        THKyufuRep& rep)
{
    rep.Items.clear();
    qint64 designated = 0;
    qint64 others = 0;
    std::unique_ptr<THKyufuItem> current;
    qint64 currentUnits = 0;
    QString currentNo;
    QString currentKind;
    auto close = [&] {
        if (current && currentUnits >= 1) {
            current->KeikakuTensu = QString::number(currentUnits);
            rep.Items.push_back(std::move(current));
        }
        current.reset();
        currentUnits = 0;
    };
    for (const auto& row : attachmentRows) {
        if (row->GyoKbn != 0 || row->JigyosyoNo.isEmpty())
            continue;
        const QString kind = row->ServiceCD.left(2);
        if (!row->ServiceCD.isEmpty() && (!current || row->JigyosyoNo != currentNo || kind != currentKind)) {
            close();
            current = std::make_unique<THKyufuItem>();
            current->ServiceJigyosyoCD = master.GetJigyosyoCD(row->KikanCD);
            current->JigyosyoName = master.GetJigyosyoName(row->KikanCD);
            current->JigyosyoNo = row->JigyosyoNo;
            current->JigyosyoKbnIndex = classColumn(std::max(1, master.GetKikanKbn(row->KikanCD)));
            current->ServiceSyurui = kind;
            currentNo = row->JigyosyoNo;
            currentKind = kind;
        }
        if (!current)
            continue;
        currentUnits += row->SoTanisu;
        (std::max(1, master.GetKikanKbn(row->KikanCD)) == 1 ? designated : others) += row->SoTanisu;
    }
    close();
    rep.SiteiSyokei = QString::number(designated);
    rep.KijunGaitoSyokei = QString::number(others);
    rep.Gokei = QString::number(designated + others);
}
