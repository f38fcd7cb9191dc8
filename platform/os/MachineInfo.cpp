/*
 * Answers questions about the host and the account through POSIX calls, with an empty string where
 * nothing is found. The host functions start from the node name that uname reports; the domain and
 * the address may also need the resolver, so these calls can wait for the network. Nothing is
 * cached, and each call asks the system again.
 */
#include "platform/os/MachineInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace os::MachineInfo {
namespace {

QString fullHostName()
{
    struct utsname names {};
    if (::uname(&names) != 0)
        return {};
    return QString::fromLocal8Bit(names.nodename).trimmed();
}

// Ties a resolver list to its owner, so that it is freed on every return path.
struct AddressListDeleter {
    void operator()(addrinfo* list) const { ::freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

// Null for an empty name or a failed look-up, so callers test the pointer before use.
AddressList lookUp(const QString& hostName, int family, int flags)
{
    addrinfo hints {};
    hints.ai_family = family;
    // One socket type keeps an address from being listed once per type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* list = nullptr;
    if (hostName.isEmpty()
        || ::getaddrinfo(hostName.toLocal8Bit().constData(), nullptr, &hints, &list) != 0)
        return nullptr;
    return AddressList(list);
}

QString canonicalHostName()
{
    const QString host = fullHostName();
    if (host.contains(QLatin1Char('.')))
        return host;
    // A node name without a dot is a short name; the resolver may know the full one. getaddrinfo
    // puts the canonical name in the first entry only.
    const AddressList list = lookUp(host, AF_UNSPEC, AI_CANONNAME);
    if (list && list->ai_canonname)
        return QString::fromLocal8Bit(list->ai_canonname).trimmed();
    return host;
}

} // namespace

QString computerName()
{
    return fullHostName().section(QLatin1Char('.'), 0, 0);
}

QString domainName()
{
    const QString canonical = canonicalHostName();
    const qsizetype dot = canonical.indexOf(QLatin1Char('.'));
    // Needs text on both sides of the dot: "ws01.care.example" gives "care.example", while "ws01."
    // goes on to the NIS domain.
    if (dot > 0 && dot + 1 < canonical.size())
        return canonical.mid(dot + 1);

    struct utsname names {};
    if (::uname(&names) == 0) {
        const QString nisDomain = QString::fromLocal8Bit(names.domainname).trimmed();
        if (!nisDomain.isEmpty() && nisDomain != QLatin1String("(none)"))
            return nisDomain;
    }
    return {};
}

QString loginUserName()
{
    // sysconf gives -1 when the system names no limit.
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (bufferSize <= 0)
        bufferSize = 16384;
    std::vector<char> buffer(static_cast<size_t>(bufferSize));
    passwd entry {};
    passwd* found = nullptr;
    // pw_name points into buffer, so it is copied into a QString before the buffer goes.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found
        && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name).trimmed();

    for (const char* variable : {"LOGNAME", "USER"}) {
        if (const char* value = std::getenv(variable); value && *value)
            return QString::fromLocal8Bit(value).trimmed();
    }
    return {};
}

QString ipAddress()
{
    const AddressList list = lookUp(fullHostName(), AF_INET, 0);
    for (const addrinfo* entry = list.get(); entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
        if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
            return QString::fromLatin1(text);
    }
    return {};
}

} // namespace os::MachineInfo
