#pragma once

// What the edit tests need in their databases.

#include "framework/host/tests/TestHost.h"

namespace edits_testing {

// The era master with the system's eras since Meiji.
// The eras from Meiji on, into an era master that exists.
inline void fillEraMaster(testhost::TestHost& AHost)
{
    const char* eras[][2] = {{"明治", "1868/01/01"}, {"大正", "1912/07/30"}, {"昭和", "1926/12/25"},
                             {"平成", "1989/01/08"}, {"令和", "2019/05/01"}};
    for (const auto& era : eras)
        AHost.run(QStringLiteral("insert into BASIC.元号マスタ (名称, 開始年月日) values ('%1', to_date('%2'))")
                      .arg(QString::fromUtf8(era[0]), QString::fromUtf8(era[1])));
}

inline void createEraMaster(testhost::TestHost& AHost)
{
    AHost.run(QStringLiteral("create table BASIC.元号マスタ (名称 varchar2(10 char), 開始年月日 date)"));
    fillEraMaster(AHost);
}

} // namespace edits_testing
