#include "framework/forms/textgrid/RiyosyaKanaMenu.h"

#include <QAction>
#include <QMenu>

namespace textgrid {

const std::vector<KanaRow>& kanaRows()
{
    static const std::vector<KanaRow> rows{
        {QStringLiteral("あいうえお"), QStringLiteral("ｱｲｳｴｵ")}, {QStringLiteral("かきくけこ"), QStringLiteral("ｶｷｸｹｺ")},
        {QStringLiteral("さしすせそ"), QStringLiteral("ｻｼｽｾｿ")}, {QStringLiteral("たちつてと"), QStringLiteral("ﾀﾁﾂﾃﾄ")},
        {QStringLiteral("なにぬねの"), QStringLiteral("ﾅﾆﾇﾈﾉ")}, {QStringLiteral("はひふへほ"), QStringLiteral("ﾊﾋﾌﾍﾎ")},
        {QStringLiteral("まみむめも"), QStringLiteral("ﾏﾐﾑﾒﾓ")}, {QStringLiteral("やゆよ"), QStringLiteral("ﾔﾕﾖ")},
        {QStringLiteral("らりるれろ"), QStringLiteral("ﾗﾘﾙﾚﾛ")}, {QStringLiteral("わん"), QStringLiteral("ﾜﾝ")},
    };
    return rows;
}

void addKanaRows(QMenu& menu, const std::vector<RiyosyaMenuEntry>& recipients,
                 const std::function<void(const RiyosyaMenuEntry&)>& onChoose)
{
    for (const KanaRow& row : kanaRows()) {
        QMenu* rowMenu = menu.addMenu(row.Kana.left(1) + QStringLiteral("行"));
        bool rowHasRecipients = false;
        for (qsizetype k = 0; k < row.Kana.size(); ++k) {
            QMenu* kanaMenu = rowMenu->addMenu(row.Kana.mid(k, 1));
            const QChar halfWidth = row.HalfWidthKana.at(k);
            for (const RiyosyaMenuEntry& recipient : recipients) {
                if (recipient.Kana.isEmpty() || recipient.Kana.at(0) != halfWidth)
                    continue;
                QAction* item = kanaMenu->addAction(recipient.Name);
                QObject::connect(item, &QAction::triggered, item, [onChoose, recipient] {
                    if (onChoose)
                        onChoose(recipient);
                });
            }
            kanaMenu->menuAction()->setVisible(!kanaMenu->isEmpty());
            rowHasRecipients = rowHasRecipients || !kanaMenu->isEmpty();
        }
        if (!rowHasRecipients)
            rowMenu->clear();
        rowMenu->menuAction()->setEnabled(rowHasRecipients);
    }
}

} // namespace textgrid
