/*
 * Sends readiness and status together in one sd_notify message.
 */
#include "tools/cloud/SystemdNotify.h"

#include <string>

#include <systemd/sd-daemon.h>

namespace quorvel::cloud {

bool NotifyReady(std::string_view status) {
    std::string message = "READY=1\nSTATUS=";
    // A newline would begin another assignment, so it becomes a space.
    for (char c : status) message += c == '\n' ? ' ' : c;
    return sd_notify(0, message.c_str()) > 0;
}

}  // namespace quorvel::cloud
