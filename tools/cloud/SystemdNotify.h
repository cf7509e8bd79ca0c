#pragma once
// Readiness for the service manager: a unit of Type=notify waits for this message
// before it counts the service as started (and starts what comes after it).

#include <string_view>

namespace quorvel::cloud {

// Tells the service manager that the service now answers requests, with a status line
// for `systemctl status`. True when a manager heard it; false, and nothing done, when
// the service does not run under one (NOTIFY_SOCKET unset) or the message cannot go.
bool NotifyReady(std::string_view status);

}  // namespace quorvel::cloud
