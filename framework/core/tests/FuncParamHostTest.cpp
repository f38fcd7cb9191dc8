// A context made without the host's link (a plain TFuncParam, not the host's
// THostFuncParam): while it has no menu or master object it answers as the host's
// context does; a call that would reach one is refused instead of answering as if
// nobody were signed in and the masters held nothing.

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/system/TessivaneAppEx.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

TEST(FuncParamHostTest, WithoutMenuOrMasterObjectsAContextAnswersAsTheHostsDoes)
{
    TFuncParam context;
    context.inUnyoGroupID = 3;
    context.inUnyoProjectID = 4;

    EXPECT_EQ(context.LoginUserID(), -1);
    EXPECT_EQ(context.UnyoGroupCtrl(), nullptr);

    TZXOpenKey key;
    context.SetShowParam(&key);
    EXPECT_EQ(key.ZXUnyoGroupID()->Number(), 3);
    EXPECT_EQ(key.ZXUnyoProjectID()->Number(), 4);
    EXPECT_TRUE(key.ZXUserID()->IsNull());
    EXPECT_TRUE(key.ZXUnyoGyomuID()->IsNull());

    QString era;
    context.LoadDouiGengoPrint(era);
    EXPECT_EQ(era, QStringLiteral("　　"));

    TZXKankyoSet settings;
    context.ApplyKankyoSetToMasters(settings); // no master holder
    TMasterLoader loader;
    context.clMasterLoader = &loader;
    context.ApplyKankyoSetToMasters(settings); // a holder without a master object
    context.clMasterLoader = nullptr;
}

TEST(FuncParamHostTest, AContextWithoutTheHostsLinkRefusesToReachItsMenuOrMasterObject)
{
    TFuncParam context;
    TTessivaneAppEx menu;
    TMasterInfo master;
    master.FukuyoMeisai = 7;
    TMasterLoader loader;
    loader.MasterInfo = &master;
    context.clMenu = &menu;
    context.clMasterLoader = &loader;
    TZXOpenKey key;
    QString era;
    TZXKankyoSet settings;

    const std::vector<std::pair<const char*, std::function<void()>>> calls{
        {"LoginUserID", [&] { context.LoginUserID(); }},
        {"UnyoGroupCtrl", [&] { context.UnyoGroupCtrl(); }},
        {"SetShowParam", [&] { context.SetShowParam(&key); }},
        {"LoadDouiGengoPrint", [&] { context.LoadDouiGengoPrint(era); }},
        {"ApplyKankyoSetToMasters", [&] { context.ApplyKankyoSetToMasters(settings); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        EXPECT_THROW(call(), std::logic_error);
    }
    EXPECT_EQ(master.FukuyoMeisai, 7);
    context.clMenu = nullptr;
    context.clMasterLoader = nullptr;
}

} // namespace
