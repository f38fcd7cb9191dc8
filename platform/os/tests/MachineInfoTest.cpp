/*
 * Compares what MachineInfo reports with what the system calls return on the same machine. Values
 * that a machine may lack, the domain and the address, are checked for their form only.
 */
#include "platform/os/MachineInfo.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace {

TEST(MachineInfoTest, UserNameComesFromTheAccountNotTheEnvironment)
{
    const QByteArray savedUser = qgetenv("USER");
    const QByteArray savedLogName = qgetenv("LOGNAME");
    qputenv("USER", "someone-else");
    qputenv("LOGNAME", "someone-else");
    // Read while both variables hold a false name. They are put back before the first check, so a
    // failing check cannot leave them changed.
    const QString name = os::MachineInfo::loginUserName();
    qputenv("USER", savedUser);
    qputenv("LOGNAME", savedLogName);

    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(name, QString::fromLocal8Bit(account->pw_name));
}

TEST(MachineInfoTest, ComputerNameIsTheShortHostName)
{
    const QString name = os::MachineInfo::computerName();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(QLatin1Char('.')));
    EXPECT_EQ(name, name.trimmed());
    char host[256] = {};
    // One byte less than the buffer is offered, so the zero from the initialiser still ends the
    // text if the name is cut.
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    EXPECT_TRUE(QString::fromLocal8Bit(host).startsWith(name));
}

TEST(MachineInfoTest, DomainAndAddressAreWellFormedWhenKnown)
{
    const QString domain = os::MachineInfo::domainName();
    EXPECT_FALSE(domain.startsWith(QLatin1Char('.')));
    EXPECT_NE(domain, QStringLiteral("(none)"));
    const QString address = os::MachineInfo::ipAddress();
    if (!address.isEmpty()) {
        EXPECT_EQ(address.count(QLatin1Char('.')), 3);
    }
}

} // namespace
