/*
 * Edits the status or the adjustment of one environment item, using one group box for each kind of
 * content. The constructor builds all the groups and binds none. On initialize every group is
 * hidden, then the clicked column selects either BindStatus, which picks a group by the item's ID,
 * or the adjustment group. The small templates keep creation and binding alike for the different
 * edit types.
 */
#include "modules/care/rehabplan/dialogs/rehabplanD10.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

namespace rehabplan {

// Item 30 is offered 済, 改修中, 未調整 (codes 3, 2, 1); any other item gets just 済 and 未調整 (3, 1). The
// middle entry is added between the two others to keep the codes in falling order.
Choices tyouseiChoices(int AKankyoID)
{
    Choices choices{{QStringLiteral("3"), QStringLiteral("済")}};
    if (AKankyoID == 30)
        choices.push_back({QStringLiteral("2"), QStringLiteral("改修中")});
    choices.push_back({QStringLiteral("1"), QStringLiteral("未調整")});
    return withUnset(std::move(choices));
}

} // namespace rehabplan

namespace {

// Column numbers as they arrive in the first text of the show parameter.
constexpr int kStatusColumn = 3;
constexpr int kAdjustmentColumn = 4;
// The free texts of the family and the transport take up to 1000 characters.
constexpr int kFreeTextLength = 1000;

// The parent passed in owns the box, so nothing here deletes it. The name is converted as Latin-1
// and should stay plain ASCII.
QGroupBox* group(QWidget* AParent, const char* AName, const QString& ATitle)
{
    auto* box = new QGroupBox(ATitle, AParent);
    box->setObjectName(QString::fromLatin1(AName));
    return box;
}

// Works for any edit class that takes a parent and has SetZXCaption and SetZXChangingSave. AParent
// should be the group box that is to contain the edit, so that hiding the group hides the edit
// too.
template <class Edit>
Edit* edit(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* control = new Edit(AParent);
    control->setObjectName(QString::fromLatin1(AName));
    control->SetZXCaption(ACaption);
    control->SetZXChangingSave(true);
    return control;
}

// Attaches the field first and then loads, since the load takes no argument and relies on the
// attached object. Radio groups go through BindRadio instead, as they also need their choices.
template <class Edit, class Value>
void bind(Edit& AEdit, Value* AValue)
{
    AEdit.SetZXObject(AValue);
    AEdit.ZXLoadFromClass();
}

} // namespace

// Builds the groups for every item in advance; the title is empty, and no field is touched until
// ZXFormSetInitialize runs.
TfrmKankyoJyokyo::TfrmKankyoJyokyo(QWidget* AParent)
    : TfrmAssessSub(QStringLiteral("frmKankyoJyokyo"), QString(), AParent)
{
    SetFormSize(520, 460);

    grpKazoku = group(shpInput, "grpKazoku", QString());
    auto* kazoku = new QVBoxLayout(grpKazoku);
    rdoKazoku = edit<TZXRadioGroupEditA>(grpKazoku, "rdoKazoku", QStringLiteral("家族"));
    edtKazokuDoukyo = edit<TZXTextEdit>(grpKazoku, "edtKazokuDoukyo", QStringLiteral("同居"));
    edtKazokuDoukyo->Edit()->setMaxLength(kFreeTextLength);
    kazoku->addWidget(rdoKazoku);
    kazoku->addWidget(edtKazokuDoukyo);

    grpFukusi = group(shpInput, "grpFukusi", QString());
    auto* fukusi = new QGridLayout(grpFukusi);
    // Running index that places the boxes four to a row: the fifth box (cell 4) goes to row 1,
    // column 0, and the last (cell 6) to row 1, column 2.
    int cell = 0;
    // Each entry holds the address of a member pointer, so that the loop can store the new box in
    // the member itself. The first entry spells out std::tuple to fix the type; the braced entries
    // after it convert to that type.
    for (auto [box, name, caption] : {std::tuple{&chkTue, "chkTue", "杖"}, {&chkSougu, "chkSougu", "装具"},
                                      {&chkHokouki, "chkHokouki", "歩行器"}, {&chkKurumaisu, "chkKurumaisu", "車椅子"},
                                      {&chkTesuri, "chkTesuri", "手すり"}, {&chkBedo, "chkBedo", "ベッド"},
                                      {&chkPorToire, "chkPorToire", "ポータブルトイレ"}}) {
        *box = edit<TZXCheckBoxEdit>(grpFukusi, name, QString::fromUtf8(caption));
        fukusi->addWidget(*box, cell / 4, cell % 4);
        ++cell;
    }

    grpJyukankyo = group(shpInput, "grpJyukankyo", QString());
    auto* jyu = new QGridLayout(grpJyukankyo);
    chkIkkodate = edit<TZXCheckBoxEdit>(grpJyukankyo, "chkIkkodate", QStringLiteral("一戸建"));
    chkSyugou = edit<TZXCheckBoxEdit>(grpJyukankyo, "chkSyugou", QStringLiteral("集合住宅"));
    edtSyugouKaisu = edit<TZXTextEdit>(grpJyukankyo, "edtSyugouKaisu", QStringLiteral("居住階"));
    chkKaidan = edit<TZXCheckBoxEdit>(grpJyukankyo, "chkKaidan", QStringLiteral("階段"));
    chkEle = edit<TZXCheckBoxEdit>(grpJyukankyo, "chkEle", QStringLiteral("エレベータ"));
    chkJyuTesuri = edit<TZXCheckBoxEdit>(grpJyukankyo, "chkJyuTesuri", QStringLiteral("手すり"));
    edtTesuribasyo = edit<TZXTextEdit>(grpJyukankyo, "edtTesuribasyo", QStringLiteral("設置場所"));
    jyu->addWidget(chkIkkodate, 0, 0);
    jyu->addWidget(chkSyugou, 1, 0);
    jyu->addWidget(edtSyugouKaisu, 1, 1, 1, 2);
    jyu->addWidget(chkKaidan, 2, 0);
    jyu->addWidget(chkEle, 2, 1);
    jyu->addWidget(chkJyuTesuri, 3, 0);
    jyu->addWidget(edtTesuribasyo, 3, 1, 1, 2);
    // The table and toilet groups are children of grpJyukankyo and follow its visibility. That is
    // why they are missing from the lists of groups to hide and show.
    grpSyokutaku = group(grpJyukankyo, "grpSyokutaku", QStringLiteral("食卓"));
    auto* syokutaku = new QHBoxLayout(grpSyokutaku);
    chkSyokutaku1 = edit<TZXCheckBoxEdit>(grpSyokutaku, "chkSyokutaku1", QStringLiteral("座卓"));
    chkSyokutaku2 = edit<TZXCheckBoxEdit>(grpSyokutaku, "chkSyokutaku2", QStringLiteral("テーブル・いす"));
    syokutaku->addWidget(chkSyokutaku1);
    syokutaku->addWidget(chkSyokutaku2);
    jyu->addWidget(grpSyokutaku, 4, 0, 1, 3);
    grpToire = group(grpJyukankyo, "grpToire", QStringLiteral("トイレ"));
    auto* toire = new QHBoxLayout(grpToire);
    chkToire1 = edit<TZXCheckBoxEdit>(grpToire, "chkToire1", QStringLiteral("洋式"));
    chkToire2 = edit<TZXCheckBoxEdit>(grpToire, "chkToire2", QStringLiteral("和式"));
    chkToire3 = edit<TZXCheckBoxEdit>(grpToire, "chkToire3", QStringLiteral("ポータブルトイレ"));
    toire->addWidget(chkToire1);
    toire->addWidget(chkToire2);
    toire->addWidget(chkToire3);
    jyu->addWidget(grpToire, 5, 0, 1, 3);

    grpKoutu = group(shpInput, "grpKoutu", QString());
    auto* koutu = new QVBoxLayout(grpKoutu);
    rdoKoutu = edit<TZXRadioGroupEditA>(grpKoutu, "rdoKoutu", QStringLiteral("交通機関"));
    edtKoutuAri = edit<TZXTextEdit>(grpKoutu, "edtKoutuAri", QStringLiteral("交通機関の利用（有りの場合）"));
    edtKoutuAri->Edit()->setMaxLength(kFreeTextLength);
    koutu->addWidget(rdoKoutu);
    koutu->addWidget(edtKoutuAri);

    grpBiko = group(shpInput, "grpBiko", QString());
    auto* biko = new QVBoxLayout(grpBiko);
    memBiko = edit<TZXMemoEdit>(grpBiko, "memBiko", QStringLiteral("状況"));
    memBiko->SetZXTLink(true);
    spbDel = new QPushButton(QStringLiteral("クリア"), grpBiko);
    spbDel->setObjectName(QStringLiteral("spbDel"));
    biko->addWidget(memBiko, 1);
    biko->addWidget(spbDel, 0, Qt::AlignRight);
    connect(spbDel, &QPushButton::clicked, this, [this] { spbDelClick(); });

    grpTyousei = group(shpInput, "grpTyousei", QString());
    auto* tyousei = new QVBoxLayout(grpTyousei);
    rdoTyousei = edit<TZXRadioGroupEditA>(grpTyousei, "rdoTyousei", QStringLiteral("調整"));
    tyousei->addWidget(rdoTyousei);

    // The order of this list is the order of the groups from top to bottom. The nested groups are
    // left out because the home group's grid already places them.
    for (QGroupBox* box : {grpKazoku, grpFukusi, grpJyukankyo, grpKoutu, grpBiko, grpTyousei})
        Inputs()->addWidget(box);
    Inputs()->addStretch(1);
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

void TfrmKankyoJyokyo::ZXFormSetInitialize()
{
    // Only the group for the current cell may be visible, so all six are hidden before the item is
    // even looked up. A new top-level group must be added here as well as in the constructor, or
    // it would show for every cell.
    for (QGroupBox* box : {grpKazoku, grpFukusi, grpJyukankyo, grpKoutu, grpBiko, grpTyousei})
        box->hide();
    auto* item = ParamItem<TZBAccessKankyo>();
    if (item == nullptr)
        return;
    // Text that is not a number becomes 0, which is neither of the two columns, so every group
    // stays hidden.
    const int column = ParamText(0).toInt();
    if (column == kStatusColumn)
        BindStatus(*item);
    else if (column == kAdjustmentColumn) {
        grpTyousei->show();
        // The choices are rebuilt on each initialize because they depend on the item's ID.
        BindRadio(*rdoTyousei, rehabplan::tyouseiChoices(item->KankyoID->Number()), item->Tyousei);
    }
}

// Shows one group for the item's ID and binds its edits. It relies on the caller having hidden all
// the groups, since it hides none itself.
void TfrmKankyoJyokyo::BindStatus(TZBAccessKankyo& AItem)
{
    // A null ID counts as 0 and ends in the default case, which shows nothing.
    const int id = AItem.KankyoID->IsNull() ? 0 : AItem.KankyoID->Number();
    switch (id) {
    case 10:
        grpKazoku->show();
        // Code 2 stands for living alone and 1 for living together. The text beside it is bound
        // whichever of them is chosen.
        BindRadio(*rdoKazoku,
                  rehabplan::withUnset({{QStringLiteral("2"), QStringLiteral("独居")}, {QStringLiteral("1"), QStringLiteral("同居")}}),
                  AItem.KazokuDoukyoUmu);
        bind(*edtKazokuDoukyo, AItem.KazokuDoukyo);
        break;
    case 20:
        grpFukusi->show();
        bind(*chkTue, AItem.FukusiTueUmu);
        bind(*chkSougu, AItem.FukusiSouguUmu);
        bind(*chkHokouki, AItem.FukusiHokoukiUmu);
        bind(*chkKurumaisu, AItem.FukusiKurumaisuUmu);
        bind(*chkTesuri, AItem.FukusiTesuriUmu);
        bind(*chkBedo, AItem.FukusiBedoUmu);
        bind(*chkPorToire, AItem.FukusiPorToireUmu);
        break;
    case 30:
        // Showing the outer group is enough: the nested table and toilet groups were never hidden
        // themselves, so they appear with it.
        grpJyukankyo->show();
        bind(*chkIkkodate, AItem.JyuIkkodateUmu);
        bind(*chkSyugou, AItem.JyuSyugouUmu);
        bind(*edtSyugouKaisu, AItem.JyuSyugouKaisu);
        bind(*chkKaidan, AItem.JyuKaidanUmu);
        bind(*chkEle, AItem.JyuEleUmu);
        bind(*chkJyuTesuri, AItem.JyuTesuriUmu);
        bind(*edtTesuribasyo, AItem.JyuTesuribasyo);
        bind(*chkSyokutaku1, AItem.JyuSyokutaku1Umu);
        bind(*chkSyokutaku2, AItem.JyuSyokutaku2Umu);
        bind(*chkToire1, AItem.JyuToire1Umu);
        bind(*chkToire2, AItem.JyuToire2Umu);
        bind(*chkToire3, AItem.JyuToire3Umu);
        break;
    case 60:
        grpKoutu->show();
        // The codes run the same way as in the yes/no dialogs, 2 for 有 and 1 for 無.
        BindRadio(*rdoKoutu,
                  rehabplan::withUnset({{QStringLiteral("2"), QStringLiteral("有")}, {QStringLiteral("1"), QStringLiteral("無")}}),
                  AItem.KoutuUmu);
        bind(*edtKoutuAri, AItem.KoutuAriTEXT);
        break;
    // These four items have no fields of their own here and share the remarks memo; only the
    // phrase key differs between them.
    case 40:
    case 50:
    case 70:
    case 80:
        grpBiko->show();
        // One memo serves several items, so the key must be set each time, or the phrases of the
        // previous item would remain.
        memBiko->ZXTKey = rehabplan::kankyoPhraseKey(id);
        bind(*memBiko, AItem.Biko);
        break;
    default:
        break;
    }
}

void TfrmKankyoJyokyo::spbDelClick()
{
    // The item is looked up at the click, so the clearing applies to the Biko of the item the
    // dialog is then showing; without an item the click does nothing.
    if (auto* item = ParamItem<TZBAccessKankyo>())
        ClearMemo(*memBiko, *item->Biko);
}
