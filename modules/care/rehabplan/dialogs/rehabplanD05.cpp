/*
 * Decides how one activity cell is edited and sets up the dialog to match. katudoHyokaSetup works
 * without any widgets: it turns the item, column, layout and grid into a KatudoHyokaSetup that
 * holds captions, choices and pointers to the item's own fields. TfrmKatudoHyoka builds every
 * control once, then on each initialize hides them all and shows and binds those the setup names.
 * A new scale therefore belongs in the setup functions, not in the dialog.
 */
#include "modules/care/rehabplan/dialogs/rehabplanD05.h"

#include "modules/care/rehabplan/dialogs/AssessChoices.h"
#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace rehabplan {

namespace {

const QString kNewLayout = QStringLiteral("2");
constexpr int kFreeTextLength = 1000;

// Turns number and label pairs into choices in the order given: {3, "自立"} becomes the code text
// "3" with that label. The labels are plain char strings and must be UTF-8.
Choices choices(std::initializer_list<std::pair<int, const char*>> AEntries)
{
    Choices result;
    for (const auto& [code, text] : AEntries)
        result.push_back({QString::number(code), QString::fromUtf8(text)});
    return result;
}

bool among(int AID, std::initializer_list<int> AIDs)
{
    return std::find(AIDs.begin(), AIDs.end(), AID) != AIDs.end();
}

// Newer layout, activity grid, present state.
void newerPresentState(KatudoHyokaSetup& ASetup, TZBAccessKatudo& AItem, int AID)
{
    // Assumes the item has a scale and fills in the radio settings first; each scale branch then
    // adds only its choices, and the last branch takes the settings back.
    ASetup.radioCaption = QStringLiteral("現在の状況");
    ASetup.radioValue = AItem.Genjyo;
    ASetup.radio = true;
    // This scale and the one for item 50 go through withUnset; the scales below, whose labels
    // start with a number, are offered without it.
    if (among(AID, {10, 20, 30, 320, 330, 340}))
        ASetup.choices = withUnset(choices({{3, "自立"}, {1, "一部介助"}, {0, "全介助"}}));
    else if (AID == 50)
        ASetup.choices = withUnset(choices({{3, "自立"}, {2, "見守り"}, {1, "一部介助"}, {0, "全介助"}}));
    else if (among(AID, {70, 100, 130, 140, 150, 160}))
        ASetup.choices = choices({{10, "10: 自立"}, {5, "5: 一部介助"}, {0, "0: 全介助"}});
    else if (AID == 80)
        ASetup.choices = choices(
            {{15, "15: 自立"}, {10, "10: 一部介助（監視下）"}, {5, "5: 一部介助（座れるが移れない）"}, {0, "0: 全介助"}});
    else if (among(AID, {90, 110}))
        ASetup.choices = choices({{5, "5: 自立"}, {1, "0: 一部介助"}, {0, "0: 全介助"}});
    else if (AID == 120)
        ASetup.choices = choices(
            {{15, "15: 自立"}, {10, "10: 一部介助（歩行器等）"}, {5, "5: 一部介助（車椅子操作が可能）"}, {0, "0: 全介助"}});
    else {
        // No scale matched, so the radio settings are undone. An item such as 60 then returns with
        // nothing set, while 40, 360, 370 and 380 go on to the memo.
        ASetup.radio = false;
        ASetup.radioValue = nullptr;
        ASetup.radioCaption.clear();
        if (!among(AID, {40, 370, 360, 380}))
            return;
        // All four items get the memo, but only 40 and 370 add check boxes; for 360 and 380 the
        // list stays empty and the dialog keeps the check group hidden.
        ASetup.memoValue = AItem.JyokyoTEXT;
        if (AID == 40)
            ASetup.checks = {{QStringLiteral("6分間歩行試験"), AItem.HokoSikenUmu},
                             {QStringLiteral("Timed Up & Go Test"), AItem.TUGTUmu}};
        else if (AID == 370)
            ASetup.checks = {{QStringLiteral("MMSE"), AItem.MmseUmu}, {QStringLiteral("HDS-R"), AItem.HdsrUmu}};
    }
}

// Newer layout, IADL grid, present state; empty for an item without a scale.
Choices newerIADL(int AID)
{
    if (among(AID, {170, 180}))
        return choices({{0, "0: していない"}, {1, "1: まれにしている"}, {2, "2: 週に1～2回"}, {3, "3: 週に3回以上"}});
    // This is a range test, so any ID from 190 to 270 gets the scale, not just the multiples of
    // ten. Items 170 and 180 were answered above with a scale counted in times per week.
    if (AID >= 190 && AID <= 270)
        return choices({{0, "0: していない"}, {1, "1: まれにしている"}, {2, "2: 週に1回未満"}, {3, "3: 週に1回以上"}});
    if (AID == 280)
        return choices({{0, "0: していない"}, {1, "1: 時々"}, {2, "2: 定期的にしている"}, {3, "3: 植替等もしている"}});
    if (AID == 290)
        return choices({{0, "0: していない"},
                        {1, "1: 電球の取替、ねじ止めなど"},
                        {2, "2: ペンキ塗り、模様替え、洗車"},
                        {3, "3: 家の修理、車の整備"}});
    if (AID == 300)
        return choices({{0, "0: 読んでいない"}, {1, "1: まれに"}, {2, "2: 月1回程"}, {3, "3: 月2回以上"}});
    if (AID == 310)
        return choices({{0, "0: していない"}, {1, "1: 週1～9時間"}, {2, "2: 週10～29時間"}, {3, "3: 週30時間以上"}});
    return {};
}

// Older layout, the scale of an item without "(設定しない)"; empty for an item without one.
Choices olderScale(int AID)
{
    if (among(AID, {10, 20, 30}))
        return choices({{3, "3: 自立"}, {2, "2: 見守り"}, {1, "1: 一部介助"}, {0, "0: 全介助"}, {9, "9: 把握していない"}});
    if (AID == 50)
        return choices({{3, "3: 自立"}, {2, "2: 見守り"}, {1, "1: 一部介助"}, {0, "0: 全介助"}});
    if (among(AID, {70, 100, 130, 140, 150, 160}))
        return choices({{10, "10: 自立"}, {5, "5: 部分介助"}, {0, "0: 全介助"}});
    if (AID == 80)
        return choices({{15, "15: 自立"}, {10, "10: 最低限の介助"}, {5, "5: 部分介助"}, {0, "0: 全介助"}});
    if (among(AID, {90, 110}))
        return choices({{5, "5: 自立"}, {0, "0: 部分・全介助"}});
    if (AID == 120)
        return choices({{15, "15: 自立"}, {10, "10: 部分介助"}, {5, "5: 車いす使用"}, {0, "0: その他"}});
    // Here 170 and 180 share one scale with the items up to 270, whereas newerIADL gives them
    // their own.
    if (AID >= 170 && AID <= 270)
        return choices({{0, "0: していない"}, {1, "1: まれに"}, {2, "2: 時々"}, {3, "3: 週3回"}});
    if (AID == 280)
        return choices({{0, "0: していない"}, {1, "1: 時々"}, {2, "2: 定期的"}, {3, "3: 植替等"}});
    if (AID == 290)
        return choices({{0, "0: していない"}, {1, "1: 電球取替等"}, {2, "2: ペンキ塗等"}, {3, "3: 修理・整備"}});
    if (AID == 300)
        return choices({{0, "0: していない"}, {1, "1: まれに"}, {2, "2: 月一回程"}, {3, "3: 月二回程"}});
    if (AID == 310)
        return choices({{0, "0: していない"}, {1, "1: 週1～9時間"}, {2, "2: 週10～25時間"}, {3, "3: 週30時間以上"}});
    return {};
}

// Fills the setup for the older layout: the column picks the fields and the caption, and the item
// decides between a scale and free text.
void older(KatudoHyokaSetup& ASetup, TZBAccessKatudo& AItem, int AID, int AColumn)
{
    struct Column {
        int column;
        const char* caption;
        TZXNumber* value;
        TZXText* text;
    };
    // Each row pairs a column with a number field for scales and a text field for free values.
    // Column 3 with item 50 binds Kaizen to the scale 3 to 0; column 3 with item 40 binds
    // KaizenTEXT instead.
    const Column columns[] = {{2, "現状", AItem.Genjyo, AItem.GenjyoTEXT},
                              {3, "改善の可能性", AItem.Kaizen, AItem.KaizenTEXT},
                              {5, "モニタリング", AItem.Monitoring, AItem.MonitoringTEXT}};
    const Column* chosen = nullptr;
    for (const Column& column : columns)
        if (column.column == AColumn)
            chosen = &column;
    // A column outside the table, such as 4, leaves the setup empty, so the dialog shows no
    // control.
    if (chosen == nullptr)
        return;
    // These two items have no entry in olderScale, so they must be handled before the empty-scale
    // return below. The radio flag stays false and only the text part is filled.
    if (AID == 40 || AID == 60) {
        ASetup.note = AID == 40 ? QStringLiteral("※時間を記載") : QStringLiteral("※点数を記載");
        ASetup.textCaption = QString::fromUtf8(chosen->caption);
        ASetup.textValue = chosen->text;
        return;
    }
    // The scale is tested before withUnset is applied, so an item without one returns while the
    // radio flag is still false.
    Choices scale = olderScale(AID);
    if (scale.empty())
        return;
    ASetup.radio = true;
    ASetup.radioCaption = QString::fromUtf8(chosen->caption);
    ASetup.radioValue = chosen->value;
    ASetup.choices = withUnset(std::move(scale));
}

} // namespace

// The setup points at fields of AItem, so it must not be used after the item is gone. An unmatched
// combination returns a setup whose Bound() is false.
KatudoHyokaSetup katudoHyokaSetup(TZBAccessKatudo& AItem, int AColumn, const QString& ASyosikiKbn, const QString& AGrid)
{
    KatudoHyokaSetup setup;
    // A null ID counts as 0, which matches no scale and no text item. In the newer layout the
    // prospect columns still bind, as they don't look at the ID.
    const int id = AItem.AccessID->IsNull() ? 0 : AItem.AccessID->Number();
    // Any layout text other than "2", an empty one included, takes the older path, where the grid
    // is ignored.
    if (ASyosikiKbn != kNewLayout) {
        older(setup, AItem, id, AColumn);
        return setup;
    }
    // Shared by both grids, since the prospect has the same field and choices for every item.
    const auto prospect = [&setup, &AItem] {
        setup.radio = true;
        setup.radioCaption = QStringLiteral("将来の見込み");
        setup.radioValue = AItem.Mikomi;
        setup.choices = mikomiChoices();
    };
    // The grid has to be checked before the column, because column 7 is the prospect in the
    // activity grid but the present state in the IADL grid.
    if (AGrid == kKatudoGrid) {
        if (AColumn == 6)
            newerPresentState(setup, AItem, id);
        else if (AColumn == 7)
            prospect();
    } else if (AGrid == kIADLGrid) {
        if (AColumn == 7) {
            setup.choices = newerIADL(id);
            // An empty list means the item has no IADL scale; the radio flag then stays false and
            // the cell binds nothing.
            if (!setup.choices.empty()) {
                setup.radio = true;
                setup.radioCaption = QStringLiteral("現状");
                setup.radioValue = AItem.Genjyo;
            }
        } else if (AColumn == 8)
            prospect();
    }
    return setup;
}

} // namespace rehabplan

// Creates every control that some cell may need. What is visible, and which field it edits, is
// settled only in ZXFormSetInitialize.
TfrmKatudoHyoka::TfrmKatudoHyoka(QWidget* AParent) : TfrmAssessSub(QStringLiteral("frmKatudoHyoka"), QStringLiteral("活動"), AParent)
{
    SetFormSize(480, 420);
    // The caption is left empty because it changes with the cell and comes from the setup.
    rdoHyoka = AddRadio("rdoHyoka", QString());
    lblNote = new QLabel(shpInput);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    edtHyoka = new TZXTextEdit(shpInput);
    edtHyoka->setObjectName(QStringLiteral("edtHyoka"));
    edtHyoka->Edit()->setMaxLength(rehabplan::kFreeTextLength);
    SaveOnChange(*edtHyoka);
    memJyokyo = new TZXMemoEdit(shpInput);
    memJyokyo->setObjectName(QStringLiteral("memJyokyo"));
    memJyokyo->SetZXCaption(QStringLiteral("状況"));
    SaveOnChange(*memJyokyo);
    grpCheck = new QGroupBox(shpInput);
    grpCheck->setObjectName(QStringLiteral("grpCheck"));
    auto* checks = new QHBoxLayout(grpCheck);
    chkCheck1 = new TZXCheckBoxEdit(grpCheck);
    chkCheck1->setObjectName(QStringLiteral("chkCheck1"));
    chkCheck2 = new TZXCheckBoxEdit(grpCheck);
    chkCheck2->setObjectName(QStringLiteral("chkCheck2"));
    // Both boxes must exist before this loop, which copies their pointers into the list.
    for (TZXCheckBoxEdit* check : {chkCheck1, chkCheck2}) {
        SaveOnChange(*check);
        checks->addWidget(check);
    }
    Inputs()->addWidget(lblNote);
    Inputs()->addWidget(edtHyoka);
    Inputs()->addWidget(memJyokyo, 1);
    Inputs()->addWidget(grpCheck);
    Inputs()->addStretch(0);
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

// Hiding everything first means that a missing item, or a cell that binds nothing, leaves no
// control showing from an earlier cell.
void TfrmKatudoHyoka::ZXFormSetInitialize()
{
    memJyokyo->hide();
    grpCheck->hide();
    rdoHyoka->hide();
    lblNote->hide();
    edtHyoka->hide();
    auto* item = ParamItem<TZBAccessKatudo>();
    if (item == nullptr)
        return;
    // The parameter texts are read by position: 0 is the column, 1 the layout and 2 the grid. A
    // column text that is not a number becomes 0, which matches no column.
    const rehabplan::KatudoHyokaSetup setup =
        rehabplan::katudoHyokaSetup(*item, ParamText(0).toInt(), ParamText(1), ParamText(2));
    // The radio flag is set only together with a field in radioValue, so that pointer is not null
    // here.
    if (setup.radio) {
        rdoHyoka->show();
        rdoHyoka->SetZXCaption(setup.radioCaption);
        BindRadio(*rdoHyoka, setup.choices, setup.radioValue);
    }
    if (setup.memoValue != nullptr) {
        memJyokyo->show();
        memJyokyo->SetZXObject(setup.memoValue);
        memJyokyo->ZXLoadFromClass();
    }
    if (!setup.checks.empty()) {
        grpCheck->show();
        TZXCheckBoxEdit* boxes[] = {chkCheck1, chkCheck2};
        // The index is held to the two boxes that exist; a third entry in the setup would be
        // ignored. The setups built above have either no checks or exactly two.
        for (std::size_t index = 0; index < setup.checks.size() && index < 2; ++index) {
            boxes[index]->SetZXCaption(setup.checks[index].first);
            boxes[index]->SetZXObject(setup.checks[index].second);
            boxes[index]->ZXLoadFromClass();
        }
    }
    // The note and caption are filled together with textValue, so this one test covers the label
    // and the edit.
    if (setup.textValue != nullptr) {
        lblNote->show();
        lblNote->setText(setup.note);
        edtHyoka->show();
        edtHyoka->SetZXCaption(setup.textCaption);
        edtHyoka->SetZXObject(setup.textValue);
        edtHyoka->ZXLoadFromClass();
    }
}
