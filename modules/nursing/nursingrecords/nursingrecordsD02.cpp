/*
 * Edits an environment that comes in two layouts: an old one, a list of entries filtered by
 * format, and a new one, a set of item choices with a list of further items. The two grids and the
 * layout box are linked straight to the environment object, while the plain combo boxes are copied
 * by hand: FillItemChoices reads the settings into them and WriteChoices puts them back. FFilling
 * keeps these two from triggering each other. The first show parameter steers the opening: "1"
 * turns the environment to the new layout, "3" brings in the preceding version's contents, and
 * other values make the form read-only when the version is in use.
 */
#include "modules/nursing/nursingrecords/nursingrecordsD02.h"

#include "modules/nursing/nursingrecords/RiyosyaDataSakuseiEdit.h"
#include "modules/nursing/nursingrecords/nursingrecordsD07.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXSubXmlFiles.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const TZXXmlFileKind kEnvFiles{QStringLiteral("EnvKangoKiroku2"), QStringLiteral("XMLファイル (*.xml)"), QStringLiteral("xml"),
                               QStringLiteral("dlgKangoKiroku2EnvFile")};

// Adds a captioned row to the form layout and returns its box still empty; FillItemChoices
// supplies the rows. AParent owns the box.
QComboBox* choice(QWidget* AParent, QFormLayout* ALayout, const char* AName, const QString& ACaption)
{
    auto* box = new QComboBox(AParent);
    box->setObjectName(QString::fromLatin1(AName));
    ALayout->addRow(ACaption, box);
    return box;
}

// The chosen item of a choice into the item and its display name; none clears both.
void takeChoice(const QComboBox& ABox, TZXNumber& AItem, TZXText* AName)
{
    // The blank first row is added without data, so an invalid variant means "none chosen". The
    // same holds for a box without a current row.
    const QVariant id = ABox.currentData();
    if (!id.isValid()) {
        AItem.Clear();
        if (AName != nullptr)
            AName->SetText(QString());
        return;
    }
    AItem.SetNumber(id.toInt());
    if (AName != nullptr)
        AName->SetText(ABox.currentText());
}

// Shows a stored ID in a box. A null ID and an ID the box doesn't offer both select row 0, the
// blank one: findData gives -1 for an unknown ID, which is raised to 0. Only the display changes
// here; AItem stays as it is.
void selectChoice(QComboBox& ABox, const TZXNumber& AItem)
{
    const int index = AItem.IsNull() ? 0 : ABox.findData(AItem.Number());
    ABox.setCurrentIndex(index < 0 ? 0 : index);
}

// The highest stored version of the key's task below its current one; 0 without one.
int previousVersion(const TZXOpenKey& AKey)
{
    // Without a database or a version in the key there is nothing to compare with, and the caller
    // treats 0 as "no earlier version".
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    if (database == nullptr || AKey.ZXEnvVersion()->IsNull())
        return 0;
    db::Query query(*database);
    // The versions need not be consecutive: with 2, 4 and 5 stored and 5 in the key, the strict
    // comparison leaves 2 and 4, and max picks 4.
    query.setSql(QStringLiteral("select max(バージョン番号) as 版 from GROUPWARE.UG運用業務VER where 運用グループID = :G "
                                "and 運用事業ID = :P and 運用業務ID = :T and バージョン番号 < :V"));
    query.parameter(QStringLiteral("G")).setInteger(AKey.ZXUnyoGroupID()->Number());
    query.parameter(QStringLiteral("P")).setInteger(AKey.ZXUnyoProjectID()->Number());
    query.parameter(QStringLiteral("T")).setInteger(AKey.ZXUnyoGyomuID()->Number());
    query.parameter(QStringLiteral("V")).setInteger(AKey.ZXEnvVersion()->Number());
    try {
        query.open();
    } catch (const db::DatabaseError&) {
        return 0;  // read as "no earlier version": the current contents are shown
    }
    // An aggregate without matching rows still returns one row, holding null, so the end-of-data
    // test alone would not catch "no earlier version".
    const int version = query.eof() || query.field(QStringLiteral("版")).isNull()
                            ? 0
                            : static_cast<int>(query.field(QStringLiteral("版")).asInteger());
    query.close();
    return version;
}

} // namespace

// Builds the controls first and wires them afterwards, since the handlers and connections use the
// finished controls. No environment is read here; that waits for the form-set events hooked up at
// the end.
TfrmKangoKiroku2Env::TfrmKangoKiroku2Env(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FBunruiView(std::make_unique<TZBCareKirokuBunruiView>())
    , FMaster(std::make_unique<TZBCareKirokuM>())
    , FSyosikiKbn(std::make_unique<TZXText>())
{
    setObjectName(QStringLiteral("frmKangoKiroku2Env"));
    setCaption(QStringLiteral("環境設定"));
    resize(760, 560);
    shpInput->setGeometry(8, 8, 744, 480);
    shpButtons->setGeometry(8, 498, 744, 50);

    auto* layout = new QVBoxLayout(shpInput);
    cboYosikiKbn = new TZXComboBoxEditA(shpInput);
    cboYosikiKbn->setObjectName(QStringLiteral("cboYosikiKbn"));
    cboYosikiKbn->SetZXCaption(QStringLiteral("様式区分"));
    cboYosikiKbn->SetZXChangingSave(true);
    cboYosikiKbn->AddItem(QStringLiteral("1"), QStringLiteral("旧様式"));
    // The code 2 is what cboYosikiKbnZXChange and ZXFormSetLoadClassAfter test for as the new
    // layout; changing it here means changing it there.
    cboYosikiKbn->AddItem(QStringLiteral("2"), QStringLiteral("新様式"));
    layout->addWidget(cboYosikiKbn);

    pnlOld = new QWidget(shpInput);
    pnlOld->setObjectName(QStringLiteral("pnlOld"));
    auto* old = new QVBoxLayout(pnlOld);
    cboSyosikiKbn = new TZXComboBoxEditA(pnlOld);
    cboSyosikiKbn->setObjectName(QStringLiteral("cboSyosikiKbn"));
    cboSyosikiKbn->SetZXCaption(QStringLiteral("書式区分"));
    cboSyosikiKbn->SetZXChangingSave(true);
    // These codes are compared as text, both with each entry's own format and in KindsOfFormat.
    cboSyosikiKbn->AddItem(QStringLiteral("1"), QStringLiteral("介護／医療"));
    cboSyosikiKbn->AddItem(QStringLiteral("2"), QStringLiteral("医療（精神）"));
    old->addWidget(cboSyosikiKbn);
    sdgSyubetu = new TZXMultiGrid(pnlOld);
    sdgSyubetu->setObjectName(QStringLiteral("sdgSyubetu"));
    sdgSyubetu->SetZXColCount(2);
    sdgSyubetu->ZXAutoNumber = false;
    sdgSyubetu->SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown});
    old->addWidget(sdgSyubetu, 1);
    layout->addWidget(pnlOld, 1);

    // Shares the form area with pnlOld. Both sit in the same layout, and cboYosikiKbnZXChange
    // shows exactly one of them.
    pnlNew = new QTabWidget(shpInput);
    pnlNew->setObjectName(QStringLiteral("pnlNew"));
    auto* vital = new QWidget(pnlNew);
    auto* vitalLayout = new QVBoxLayout(vital);
    auto* vitalForm = new QFormLayout;
    vitalLayout->addLayout(vitalForm);
    cboCKBunrui_Baital = choice(vital, vitalForm, "cboCKBunrui_Baital", QStringLiteral("ｹｱ記録分類"));
    cboTaion = choice(vital, vitalForm, "cboTaion", QStringLiteral("体温"));
    cboMyakuhaku = choice(vital, vitalForm, "cboMyakuhaku", QStringLiteral("脈拍"));
    cboKokyu = choice(vital, vitalForm, "cboKokyu", QStringLiteral("呼吸"));
    cboKetuatu = choice(vital, vitalForm, "cboKetuatu", QStringLiteral("血圧"));
    vitalLayout->addWidget(new QLabel(QStringLiteral("その他の記録項目"), vital));
    sdgOtherKiroku = new TZXMultiGrid(vital);
    sdgOtherKiroku->setObjectName(QStringLiteral("sdgOtherKiroku"));
    sdgOtherKiroku->SetZXColCount(2);
    sdgOtherKiroku->ZXAutoNumber = false;
    sdgOtherKiroku->SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbDel, mbUp, mbDown});
    vitalLayout->addWidget(sdgOtherKiroku, 1);
    pnlNew->addTab(vital, QStringLiteral("ﾊﾞｲﾀﾙｻｲﾝ"));
    auto* given = new QWidget(pnlNew);
    auto* givenForm = new QFormLayout(given);
    cboJissiNaiyo = choice(given, givenForm, "cboJissiNaiyo", QStringLiteral("実施内容"));
    pnlNew->addTab(given, QStringLiteral("実施した看護・ﾘﾊﾋﾞﾘﾃｰｼｮﾝの内容"));
    layout->addWidget(pnlNew, 1);

    lblMsg = new QLabel(QStringLiteral("※使用中のため変更できません"), shpInput);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setStyleSheet(QStringLiteral("color: red"));
    // Hidden until ZXFormSetInitialize finds the version locked.
    lblMsg->hide();
    layout->addWidget(lblMsg);

    // The helper supplies both file buttons, so it has to exist before their clicks are connected
    // below.
    FXmlFiles = std::make_unique<TZXSubXmlFiles>(*this, kEnvFiles, QStringLiteral("TZBRiyosyaDataEnv.xml"));
    btnXMLOpen = FXmlFiles->OpenButton();
    btnXMLSave = FXmlFiles->SaveButton();

    sdgSyubetu->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        ASet.Width = ACol == 0 ? 40 : 273;
        ASet.Title = ACol == 0 ? QStringLiteral("No") : QStringLiteral("環境種別");
    };
    sdgSyubetu->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText, bool&) {
        const auto* entry = zx::zx_cast<TZBRiyosyaDataSakusei>(AObject);
        if (entry != nullptr)
            AText = ACol == 0 ? QString::number(ARow) : EntryCaption(*entry);
    };
    // Shows just the entries whose format equals the chosen one: with "2" chosen, an entry of
    // format "1" stays in the list but is not displayed. FSyosikiKbn belongs to the form and not
    // to the environment, so switching it changes the view and no stored setting.
    sdgSyubetu->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* entry = zx::zx_cast<TZBRiyosyaDataSakusei>(AObject);
        AVisible = entry != nullptr && entry->SyosikiKbn->Text() == FSyosikiKbn->Text();
    };
    sdgSyubetu->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                            TZXShowParam& AParam, bool& ACancel) {
        // Runs for every button of the grid, so without a chosen format no entry can be added,
        // changed, copied, deleted or moved.
        sdgSyubetuZXBtnClickBefore(ACancel);
        if (ACancel)
            return;
        // String item 0 is the allowed-kinds list that the entry dialog reads.
        AParam.ParamStrings = {KindsOfFormat(FSyosikiKbn->Text())};
        // A new entry belongs to the format the list shows.
        if (AButton == mbNew)
            if (auto* entry = zx::zx_cast<TZBRiyosyaDataSakusei>(AObject))
                entry->SyosikiKbn->SetText(FSyosikiKbn->Text());
    };
    // New and update hand the dialog the item master and the chosen classification.
    sdgOtherKiroku->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject*, TZXShowParam& AParam,
                                                bool&) {
        // The remaining buttons open with no extra parameters.
        if (AButton != mbNew && AButton != mbUpd)
            return;
        const QVariant bunrui = cboCKBunrui_Baital->currentData();
        // Without a chosen classification an empty string is passed, so the parameter keeps its
        // place in the list.
        AParam.ParamStrings = {bunrui.isValid() ? QString::number(bunrui.toInt()) : QString()};
        // A borrowed pointer: the form keeps ownership of the master, which has to stay alive
        // while the dialog uses it.
        AParam.ParamObjects = {FMaster.get()};
    };
    sdgOtherKiroku->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        ASet.Width = ACol == 0 ? 30 : 200;
        ASet.Title = ACol == 0 ? QString() : QStringLiteral("記録項目");
    };
    // The entry holds just an item ID, so its name is looked up in the master under the project of
    // the master's key. When the ID is null or not found, the cell text is left as it came in.
    sdgOtherKiroku->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int ARow, TObject* AObject, QString& AText,
                                         bool&) {
        const auto* other = zx::zx_cast<TZBKiroku2NewCKKomoku>(AObject);
        if (other == nullptr)
            return;
        if (ACol == 0) {
            AText = QString::number(ARow);
        } else if (!other->CKKomokuID->IsNull()) {
            const TZXOpenKey& key = *FMaster->ZXOpenKey();
            if (const TZBCKKomoku* item = FMaster->GetCKKomoku(key.ZXUnyoProjectID()->Number(), other->CKKomokuID->Number()))
                AText = item->CKKomokuName()->Text();
        }
    };

    cboYosikiKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboYosikiKbnZXChange(); };
    // The row filter depends on the chosen format, so the list is rebuilt after each change.
    cboSyosikiKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { sdgSyubetu->ReloadKeepRow(); };
    // The order matters: FillItemChoices selects the classification from the settings, so the new
    // choice must be written first. The other way round, the box would jump back to the stored
    // classification and the new choice would be lost.
    connect(cboCKBunrui_Baital, &QComboBox::currentIndexChanged, this, [this] {
        if (FFilling)
            return;
        WriteChoices();
        FillItemChoices();
    });
    // Clearing and filling a box also emits currentIndexChanged. Without the FFilling test, a
    // half-filled box would overwrite the stored IDs with "none".
    for (QComboBox* box : {cboTaion, cboMyakuhaku, cboKokyu, cboKetuatu, cboJissiNaiyo})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            if (!FFilling)
                WriteChoices();
        });
    connect(btnXMLSave, &QPushButton::clicked, this, [this] { btnXMLSaveClick(); });
    connect(btnXMLOpen, &QPushButton::clicked, this, [this] { btnXMLOpenClick(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    // Parameter "3" swaps in the earlier contents at this point, and ZXFormSetLoadClassAfter then
    // shows what the environment holds.
    ZXFormSet->OnLoadClassBefore = [this](QObject*) {
        if (ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty() &&
            ZXShowParam->ParamStrings.front() == QLatin1String("3"))
            LoadPreviousVersion();
    };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    // Contents read from a file need the same refresh of choices and panels as those from the
    // database.
    FXmlFiles->OnLoaded = [this] { ZXFormSetLoadClassAfter(); };
}

TfrmKangoKiroku2Env::~TfrmKangoKiroku2Env() = default;

// The form's target as an environment, or null when it is none; callers test for null before using
// it.
TZBRiyosyaDataEnv* TfrmKangoKiroku2Env::Env() const
{
    return zx::zx_cast<TZBRiyosyaDataEnv>(ZXTarget);
}

// The comma list of kinds an entry may have in a format. Just "2" gets the shorter list, without
// 70; any other text, an empty one included, gets the full list.
QString TfrmKangoKiroku2Env::KindsOfFormat(const QString& ASyosikiKbn)
{
    // The psychiatric format has no patient-state entry of its own.
    return ASyosikiKbn == QLatin1String("2") ? QStringLiteral("40,41,42,43,44,60,80")
                                             : QStringLiteral("40,41,42,43,44,60,70,80");
}

// Kinds 40 to 44 carry a display name of their own, which is added in brackets to tell such
// entries apart: kind 41 with the display name "A" gives the kind's name followed by " 【A】". A
// null kind counts as 0 and gets no brackets.
QString TfrmKangoKiroku2Env::EntryCaption(const TZBRiyosyaDataSakusei& AEntry)
{
    QString text = AEntry.KankyoSyubetuName();
    const int kind = AEntry.KankyoSyubetuID->IsNull() ? 0 : AEntry.KankyoSyubetuID->Number();
    if (kind >= 40 && kind <= 44)
        text += QStringLiteral(" 【") + AEntry.BikoDispName->Text() + QStringLiteral("】");
    return text;
}

// Settles whether the form may save, loads the lookup data and links the controls to the
// environment. Without an environment nothing is set up.
void TfrmKangoKiroku2Env::ZXFormSetInitialize()
{
    TZBRiyosyaDataEnv* env = Env();
    if (env == nullptr)
        return;
    const QString option = ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty()
                               ? ZXShowParam->ParamStrings.front()
                               : QString();
    FLocked = false;
    // The in-use check is skipped for parameters "1" and "3", so these two never lock the form.
    if (option != QLatin1String("1") && option != QLatin1String("3"))
        FLocked = IsEnvVersionUsed(env);
    if (FLocked) {
        // A locked form keeps the load type alone, without saving or change messages, and
        // FillItemChoices disables the combo boxes through FLocked.
        ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});
        btnSave->hide();
        lblMsg->show();
    } else {
        ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
        btnSave->show();
        lblMsg->hide();
    }
    // Both lookups take the environment's key before loading, since the key decides what they
    // read. The master's key is used again later, when sdgOtherKiroku looks up item names.
    FBunruiView->OpenKeyAssign(env->ZXOpenKey());
    FBunruiView->LoadFromDB();
    FMaster->OpenKeyAssign(env->ZXOpenKey());
    FMaster->LoadFromDB();
    cboSyosikiKbn->SetCodeValue(FSyosikiKbn.get());
    cboYosikiKbn->SetCodeValue(env->YosikiKbn);
    // The grids work on the environment's own lists, and each factory creates the dialog that
    // edits one entry.
    sdgSyubetu->LinkList(env->RiyosyaDataSakuseiList, [] { return std::make_unique<TfrmSub>(); });
    sdgOtherKiroku->LinkList(env->ZBKiroku2NewEnv->CKKomokuOtherList, [] { return std::make_unique<TfrmZXSub2>(); });
}

// Replaces the environment's contents with those of the nearest earlier version while its key
// still names the current one.
void TfrmKangoKiroku2Env::LoadPreviousVersion()
{
    TZBRiyosyaDataEnv* env = Env();
    const int previous = env != nullptr ? previousVersion(*env->ZXOpenKey()) : 0;
    if (previous == 0)
        return;  // the current contents
    // The earlier version's contents, to be saved as the current version.
    const int current = env->ZXOpenKey()->ZXEnvVersion()->Number();
    // The key is turned to the earlier version for the load alone. With current 5 and earlier 4,
    // version 4 is read and the key then goes back to 5; without that step a save would go to
    // version 4.
    env->ZXOpenKey()->ZXEnvVersion()->SetNumber(previous);
    env->LoadFromDB();
    env->ZXOpenKey()->ZXEnvVersion()->SetNumber(current);
}

// Brings the unlinked controls in line with freshly loaded contents, from the database or from a
// file.
void TfrmKangoKiroku2Env::ZXFormSetLoadClassAfter()
{
    TZBRiyosyaDataEnv* env = Env();
    if (env == nullptr)
        return;
    const bool toNewLayout = ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty() &&
                             ZXShowParam->ParamStrings.front() == QLatin1String("1");
    // Parameter "1" asks for the new layout, so a null or different layout becomes 2. The box is
    // then reloaded, because it would otherwise go on showing the old value.
    if (toNewLayout && (env->YosikiKbn->IsNull() || env->YosikiKbn->Number() != 2)) {
        env->YosikiKbn->SetNumber(2);
        cboYosikiKbn->ZXLoadFromClass();
    }
    FillItemChoices();
    cboYosikiKbnZXChange();
}

// Reads the layout from the environment and not from the box, so the value must already be there
// when this runs. A null layout, or no environment, shows the old panel.
void TfrmKangoKiroku2Env::cboYosikiKbnZXChange()
{
    const TZBRiyosyaDataEnv* env = Env();
    const bool isNew = env != nullptr && !env->YosikiKbn->IsNull() && env->YosikiKbn->Number() == 2;
    pnlNew->setVisible(isNew);
    pnlOld->setVisible(!isNew);
}

void TfrmKangoKiroku2Env::sdgSyubetuZXBtnClickBefore(bool& ACancel)
{
    if (FSyosikiKbn->Text().isEmpty()) {
        ZXR().MWarning(QStringLiteral("書式区分を選択してください"));
        ACancel = true;
    }
}

// Rebuilds all six boxes from the lookups and selects the stored IDs. It runs after each load and
// after a change of classification, which decides the items the vital-sign boxes offer.
void TfrmKangoKiroku2Env::FillItemChoices()
{
    const TZBRiyosyaDataEnv* env = Env();
    if (env == nullptr)
        return;
    const TZBKiroku2NewEnv& settings = *env->ZBKiroku2NewEnv;
    // Held until all selections are made, so that none of the signals in between reaches
    // WriteChoices.
    FFilling = true;
    cboCKBunrui_Baital->clear();
    cboCKBunrui_Baital->addItem(QString());
    for (int i = 0; i < FBunruiView->CareKirokuBunruiList()->Count(); ++i)
        if (const TZBCareKirokuBunrui* bunrui = FBunruiView->Bunrui(i))
            cboCKBunrui_Baital->addItem(bunrui->CareKirokuBunruiName()->Text(), bunrui->CareKirokuBunruiID()->Number());
    // Must come before the item boxes are filled, since the filter below reads the classification
    // from this box.
    selectChoice(*cboCKBunrui_Baital, *settings.CKBunruiID_Baital);
    // The vital signs offer only the items of the chosen classification.
    const QVariant bunrui = cboCKBunrui_Baital->currentData();
    for (QComboBox* box : {cboTaion, cboMyakuhaku, cboKokyu, cboKetuatu, cboJissiNaiyo}) {
        box->clear();
        box->addItem(QString());
        const bool vital = box != cboJissiNaiyo;
        for (int i = 0; i < FMaster->CKKomokuList()->Count(); ++i) {
            const TZBCKKomoku* item = FMaster->CKKomoku(i);
            if (item == nullptr)
                continue;
            // With classification 3 chosen, an item of classification 3 enters the four vital-sign
            // boxes, while one of classification 5 or of none is left out. cboJissiNaiyo takes
            // items of every classification. With no classification chosen, the vital-sign boxes
            // hold just the blank row.
            if (vital && (!bunrui.isValid() || item->CKBunruiID()->IsNull() ||
                          item->CKBunruiID()->Number() != bunrui.toInt()))
                continue;
            box->addItem(item->CKKomokuName()->Text(), item->CKKomokuID()->Number());
        }
    }
    selectChoice(*cboTaion, *settings.CKKomokuID_Taion);
    selectChoice(*cboMyakuhaku, *settings.CKKomokuID_Myakuhaku);
    selectChoice(*cboKokyu, *settings.CKKomokuID_Kokyu);
    selectChoice(*cboKetuatu, *settings.CKKomokuID_Ketuatu);
    selectChoice(*cboJissiNaiyo, *settings.CKKomokuID_JissiNaiyo);
    FFilling = false;
    for (QComboBox* box : {cboCKBunrui_Baital, cboTaion, cboMyakuhaku, cboKokyu, cboKetuatu, cboJissiNaiyo})
        box->setEnabled(!FLocked);
}

// Copies all six boxes into the settings, whichever of them changed. The four vital signs also
// store the item's name as display name; the classification and cboJissiNaiyo store the ID alone.
void TfrmKangoKiroku2Env::WriteChoices()
{
    TZBRiyosyaDataEnv* env = Env();
    if (env == nullptr)
        return;
    TZBKiroku2NewEnv& settings = *env->ZBKiroku2NewEnv;
    takeChoice(*cboCKBunrui_Baital, *settings.CKBunruiID_Baital, nullptr);
    takeChoice(*cboTaion, *settings.CKKomokuID_Taion, settings.CKKomokuDispName_Taion);
    takeChoice(*cboMyakuhaku, *settings.CKKomokuID_Myakuhaku, settings.CKKomokuDispName_Myakuhaku);
    takeChoice(*cboKokyu, *settings.CKKomokuID_Kokyu, settings.CKKomokuDispName_Kokyu);
    takeChoice(*cboKetuatu, *settings.CKKomokuID_Ketuatu, settings.CKKomokuDispName_Ketuatu);
    takeChoice(*cboJissiNaiyo, *settings.CKKomokuID_JissiNaiyo, nullptr);
    // These are plain combo boxes without a link to the environment, so the change is reported to
    // the form here.
    SetZXChanged(true);
}

void TfrmKangoKiroku2Env::btnXMLOpenClick()
{
    FXmlFiles->OpenClick();
}

void TfrmKangoKiroku2Env::btnXMLSaveClick()
{
    // Comes before the file is written, so that what SaveClass puts into the environment is part
    // of the file.
    SaveClass();
    FXmlFiles->SaveClick();
}

// Writes to a given file name. Unlike btnXMLSaveClick, it does not call SaveClass first.
void TfrmKangoKiroku2Env::SaveXMLTo(const QString& AFileName)
{
    FXmlFiles->SaveTo(AFileName);
}

void TfrmKangoKiroku2Env::LoadXMLFrom(const QString& AFileName)
{
    FXmlFiles->LoadFrom(AFileName);
}
