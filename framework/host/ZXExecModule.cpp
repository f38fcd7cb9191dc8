// How the menu object shows one form of a module file through the module loader,
// and opens a registry program's environment screen that way.

#include "framework/system/TessivaneAppEx.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXProgramEnv.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/ZXMenuItemOld.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/ZXUpdateCtrl.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QFileInfo>
#include <QLabel>

namespace {

constexpr int kOptionsSystem = 800;

// The host context takes over what the key says of the recipient, the staff member,
// the service organisation and the operation project. A key that names no staff member
// or no organisation leaves the context's own: the form is still shown for the one
// signed in and for the organisation chosen, and what it saves is stamped by them.
void copyKeyToContext(const TZXOpenKey& AKey, TFuncParam& AContext)
{
    const TZXKikanID& kikan = *AKey.ZXKikanID();
    if (!kikan.IsNull()) {
        AContext.inKikanCD = kikan.KikanID();
        AContext.inSocialResourceCD = kikan.SigenCD();
        AContext.inKikanExtra = kikan.JigyosyoCD();
        AContext.stKikanName = kikan.KikanName();
    }
    // The stored (padded) form: the started module looks its recipient up by it.
    AContext.stRiyosyaID = AKey.ZXRiyosyaID()->RiyosyaID();
    AContext.stRiyosyaName = AKey.ZXRiyosyaID()->RiyosyaName();
    if (!AKey.ZXSyokuinID()->IsNull()) {
        AContext.inSyokuinCD = AKey.ZXSyokuinID()->Number();
        AContext.stSyokuinName = AKey.ZXSyokuinID()->SyokuinName();
    }
    AContext.inUnyoGroupID = AKey.ZXUnyoGroupID()->Number();
    AContext.inUnyoProjectID = AKey.ZXUnyoProjectID()->Number();
}

// The module about to be shown works in the insurance benefit kind of the
// organisation's social resource.
void readBenefitKind(TFuncParam& AContext)
{
    TMasterLoader* loader = AContext.clMasterLoader;
    if (loader == nullptr || loader->MasterInfo == nullptr || AContext.clQuery1 == nullptr)
        return;
    loader->MasterInfo->YoboKbn = loader->MasterInfo->LoadHokenKyufuKbn(*AContext.clQuery1, AContext.inSocialResourceCD);
}

// The host's background takes the picture, or a white one of its size when the staff
// member asked for a plain background.
void setBackground(TFuncParam& AContext, const QPixmap& APicture)
{
    if (AContext.clBackgroundImage == nullptr)
        return;
    const bool plain = AContext.clKankyoSet != nullptr && AContext.clKankyoSet->KankyoSyokuinSet != nullptr
        && AContext.clKankyoSet->KankyoSyokuinSet->HaikeiStyle->Text() == QLatin1String("2");
    if (!plain) {
        AContext.clBackgroundImage->setPixmap(APicture);
        return;
    }
    QPixmap white(APicture.size());
    white.fill(Qt::white);
    AContext.clBackgroundImage->setPixmap(white);
}

// Puts the application's open key back when the environment screen is done.
class OpenKeyRestore {
public:
    explicit OpenKeyRestore(TZXOpenKey& AKey)
        : FKey(AKey)
    {
        FSaved.Assign(&AKey);
    }
    ~OpenKeyRestore() { FKey.Assign(&FSaved); }
    OpenKeyRestore(const OpenKeyRestore&) = delete;
    OpenKeyRestore& operator=(const OpenKeyRestore&) = delete;

private:
    TZXOpenKey& FKey;
    TZXOpenKey FSaved;
};

} // namespace

bool TTessivaneAppEx::GetSystemName(int ASystemCD, QString& AName, QString& ASchema) const
{
    if (ASystemCD == kOptionsSystem) {
        AName = QStringLiteral("その他");
        ASchema = QStringLiteral("OPTIONS");
        return true;
    }
    if (gFuncParam == nullptr || gFuncParam->clQuery1 == nullptr)
        return false;
    const bool combined = ASystemCD == 23 || ASystemCD == 26;
    db::Query& query = *gFuncParam->clQuery1;
    query.close();
    query.setSql(QStringLiteral("select SYSTEMNAME_TEXT, SCHEMANAME from BASIC.ＺＸシステム情報 "
                                "where SYSTEM_CD = :SysytemCD and SYSTEM_SEQNO = :SEQNO"));
    query.parameter(QStringLiteral("SysytemCD")).setInteger(combined ? 20 : ASystemCD);
    query.parameter(QStringLiteral("SEQNO")).setInteger(combined ? 30 : 1);
    if (!zx::DBOpenSQL(query))
        return false;
    bool found = false;
    for (; !query.eof(); query.next()) {
        AName = query.field(QStringLiteral("SYSTEMNAME_TEXT")).asText();
        ASchema = query.field(QStringLiteral("SCHEMANAME")).asText();
        found = true;
    }
    query.close();
    if (found && combined)
        AName += QStringLiteral("システム");
    return found;
}

bool TTessivaneAppEx::GetSystemInfo(int ASystemCD, QString& ASchema, QString& AName) const
{
    if (ASystemCD != kOptionsSystem && !SystemTableFlag)
        return false;
    return GetSystemName(ASystemCD, AName, ASchema);
}

int TTessivaneAppEx::ExecModule(const TZXOpenKey* AOpenKey, const QString& AModuleFileName, int AFormIndex,
                                int AShowValue)
{
    TFuncParam* context = gFuncParam;
    QString fileName = AModuleFileName;
    fileName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const TZXMenuItem_Old* oldItem = FindMenuItem_Old(QFileInfo(fileName).fileName());
    TZXModuleRuntime& runtime = LoaderRuntime();
    runtime.SetFuncParam(context);
    TZXModule& loader = runtime.Module();
    if (!loader.LoadModule(AModuleFileName)) {
        ZXR().MWarning(QStringLiteral("モジュールをロードできませんでした"));
        return 0;
    }
    if (context != nullptr)
        FUpdateCtrl->CheckMasterUpdate(*context);

    TZXOpenKey key;
    if (AOpenKey != nullptr)
        key.Assign(AOpenKey);
    const rtl::TDateTime today = rtl::today();
    key.ZXMonthDate()->SetDate(today);
    key.ZXDateRange()->FrDate()->SetDate(zx::firstDayOfMonth(today));
    key.ZXDateRange()->ToDate()->SetDate(zx::lastDayOfMonth(today));

    if (context != nullptr) {
        copyKeyToContext(key, *context);
        if (oldItem != nullptr) {
            context->stSavedTitle = oldItem->ItemName()->Text();
            context->RestoreCurrentText();
            QString schema;
            QString name;
            if (GetSystemInfo(oldItem->LargeMenuCD()->Number(), schema, name))
                zx::programstart::takeOverSystem(*context, name, schema);
            context->stModulePath = oldItem->ItemExpandFileName()->Text();
            if (context->pModulePathRef != nullptr)
                *context->pModulePathRef = context->stModulePath;
        }
        readBenefitKind(*context);
        setBackground(*context, BackGroundPic);
    }

    loader.GetShowParam()->ShowMode = smExisting;
    const int result = loader.ShowForm(AFormIndex, AShowValue, &key);
    loader.UnloadModule();
    runtime.SetFuncParam(context);
    if (context != nullptr && context->clMasterLoader != nullptr && context->clMasterLoader->Changed)
        context->ReloadMasterInfo(context->clQuery4, context->clQuery5);
    return result;
}

bool TTessivaneAppEx::EditProgramEnv(const TZXOpenKey& ATargetKey, TfrmZXBase* AForm)
{
    if (!StartupLoaded())
        return false;
    const OpenKeyRestore restore(*FOpenKey);
    FOpenKey->Assign(&ATargetKey);
    const TZXProgram* program =
        UnyoTypeCtrl()->FindProgram(ATargetKey.ZXUnyoTypeID()->Number(), ATargetKey.ZXProgramID()->Number());
    if (program == nullptr)
        return false;
    const QString path = zx::programstart::joinPath(ModuleRootPath(), program->EnvModuleFoulderName()->Text(),
                                                    program->EnvModuleFileName()->Text());
    const int result = ExecModule(FOpenKey.get(), path, program->EnvFormID()->Number(), program->EnvParamNO()->Number());
    if (result != ui::mrOk)
        return false;
    TZXProgramEnv environment;
    environment.ZXOpenKey()->Assign(&ATargetKey);
    environment.CNoApplyXML()->SetValue(true);
    environment.LoadFromDB();
    if (AForm != nullptr && AForm->ZXFormSet->OnProgramEnvChange)
        AForm->ZXFormSet->OnProgramEnvChange(environment.XMLData()->Text());
    return true;
}

bool TTessivaneAppEx::SetProgramEnv(const TZXOpenKey& AEnvKey, TfrmZXBase* AForm)
{
    if (!StartupLoaded())
        return false;
    const OpenKeyRestore restore(*FOpenKey);
    FOpenKey->Assign(&AEnvKey);
    const TZXProgram* program =
        UnyoTypeCtrl()->FindProgram(AEnvKey.ZXUnyoTypeID()->Number(), AEnvKey.ZXProgramID()->Number());
    if (program == nullptr)
        return false;
    const QString path = zx::programstart::joinPath(ModuleRootPath(), program->UEnvModuleFoulderName()->Text(),
                                                    program->UEnvModuleFileName()->Text());
    const int result = ExecModule(FOpenKey.get(), path, program->UEnvFormID()->Number(), program->UEnvParamNO()->Number());
    if (result != ui::mrOk)
        return false;
    TZXUserProgramEnv environment;
    environment.ZXOpenKey()->Assign(&AEnvKey);
    environment.CNoApplyXML()->SetValue(true);
    environment.LoadFromDB();
    if (AForm != nullptr && AForm->ZXFormSet->OnProgramEnvChange)
        AForm->ZXFormSet->OnProgramEnvChange(environment.XMLData()->Text());
    return true;
}

TZXModuleRuntime& TTessivaneAppEx::LoaderRuntime()
{
    if (FLoaderRuntime == nullptr)
        FLoaderRuntime.reset(new TZXModuleRuntime(std::vector<TZXFormEntry>{}));
    return *FLoaderRuntime;
}

void TTessivaneAppEx::TLoaderRuntimeDeleter::operator()(TZXModuleRuntime* ARuntime) const
{
    delete ARuntime;
}
