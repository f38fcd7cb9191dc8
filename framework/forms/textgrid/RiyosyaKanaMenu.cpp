/*
 * Builds the recipient menu by kana. Each reading and each menu kana is reduced by plainKana to
 * one plain letter, and a recipient goes under the kana whose letter is equal. addKanaRows walks
 * the fixed table of rows, so the menu order is the table's order, and within a kana the
 * recipients keep the order of the list passed in.
 */
#include "framework/forms/textgrid/RiyosyaKanaMenu.h"

#include <QAction>
#include <QMenu>

namespace textgrid {

namespace {

// Small kana and their full-size letters, as hiragana.
const QString kSmallKana = QStringLiteral("ぁぃぅぇぉっゃゅょゎゕゖ");
// Paired with kSmallKana by position, so both strings must keep the same length and order.
const QString kFullSizeKana = QStringLiteral("あいうえおつやゆよわかけ");

bool isKatakana(QChar AChar)
{
    return AChar.unicode() >= 0x30A1 && AChar.unicode() <= 0x30F6;
}

} // namespace

QChar plainKana(const QString& AReading)
{
    if (AReading.isEmpty())
        return {};
    // Half-width katakana become full-width ones (a separate voicing mark stays behind).
    QChar letter = AReading.left(1).normalized(QString::NormalizationForm_KC).at(0);
    // Katakana lie 0x60 above their hiragana: ガ (0x30AC) becomes が (0x304C), which the next step
    // splits into か and its mark.
    if (isKatakana(letter))
        letter = QChar(char16_t(letter.unicode() - 0x60));
    // A voiced or semi-voiced letter decomposes into its plain letter and the mark.
    letter = QString(letter).normalized(QString::NormalizationForm_D).at(0);
    const qsizetype small = kSmallKana.indexOf(letter);
    return small >= 0 ? kFullSizeKana.at(small) : letter;
}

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
            const QChar letter = plainKana(row.HalfWidthKana.mid(k, 1));
            for (const RiyosyaMenuEntry& recipient : recipients) {
                if (recipient.Kana.isEmpty() || plainKana(recipient.Kana) != letter)
                    continue;
                QAction* item = kanaMenu->addAction(recipient.Name);
                // Captured by value, since the action can fire long after the caller's list and
                // handler are gone.
                QObject::connect(item, &QAction::triggered, item, [onChoose, recipient] {
                    if (onChoose)
                        onChoose(recipient);
                });
            }
            // Decided after the recipients are in, because an empty sub-menu is what marks a kana
            // without any.
            kanaMenu->menuAction()->setVisible(!kanaMenu->isEmpty());
            rowHasRecipients = rowHasRecipients || !kanaMenu->isEmpty();
        }
        if (!rowHasRecipients)
            rowMenu->clear();
        rowMenu->menuAction()->setEnabled(rowHasRecipients);
    }
}

} // namespace textgrid
