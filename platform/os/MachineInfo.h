#pragma once

#include <QString>

namespace os {

// Facts about the workstation that logs, locks and sessions record.
namespace MachineInfo {

// The machine's name as the system reports it, without its domain part
// ("ws01" for "ws01.care.example"), trimmed. Empty when it cannot be read.
QString computerName();

// The domain the machine belongs to: the DNS domain of its full name, else the
// NIS domain when one is set; empty when neither is known.
QString domainName();

// The name of the account the program runs as, from the user database (the
// environment only when the account has no entry there), trimmed.
QString loginUserName();

// The first IPv4 address of the machine's name in dotted form; empty when the
// name does not resolve.
QString ipAddress();

} // namespace MachineInfo
} // namespace os
