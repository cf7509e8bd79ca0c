#include "tools/cloud/ServiceOptions.h"

#include <cctype>
#include <string_view>

#include <charconv>

namespace quorvel::cloud {
namespace {

// An origin as a browser sends it: http or https, a host of letters, digits, dots and
// hyphens, perhaps a port; no path, no user, nothing else.
bool IsOrigin(const std::string& text) {
    std::string_view rest = text;
    if (rest.starts_with("https://")) rest.remove_prefix(8);
    else if (rest.starts_with("http://")) rest.remove_prefix(7);
    else return false;
    const std::size_t colon = rest.find(':');
    const std::string_view host = rest.substr(0, colon);
    if (host.empty()) return false;
    for (char c : host) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-')) return false;
    }
    if (colon == std::string_view::npos) return true;
    const std::string_view port = rest.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

bool Number(const std::string& text, long long low, long long high, long long& into) {
    long long value = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
    into = value;
    return true;
}

bool Seconds(const std::string& text, double low, double high, double& into) {
    double value = 0;
    auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (problem != std::errc() || end != text.data() + text.size() || !(value >= low && value <= high)) return false;
    into = value;
    return true;
}

}  // namespace

std::optional<ServiceOptions> ServiceOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    ServiceOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--help" || flag == "-h") {
            options.Help = true;
            continue;
        }
        if (flag == "--version") {
            options.Version = true;
            continue;
        }
        if (i + 1 >= arguments.size()) {
            error = flag.starts_with("--") ? flag + " needs a value" : "unknown argument " + flag;
            return std::nullopt;
        }
        const std::string& value = arguments[++i];
        long long number = 0;
        if (flag == "--listen") {
            options.Listen = value;
        } else if (flag == "--port") {
            if (!Number(value, 0, 65535, number)) return error = "--port takes 0 to 65535", std::nullopt;
            options.Port = static_cast<int>(number);
        } else if (flag == "--database") {
            options.Database = value;
        } else if (flag == "--connections") {
            if (!Number(value, 1, 1000, number)) return error = "--connections takes 1 to 1000", std::nullopt;
            options.Connections = static_cast<int>(number);
        } else if (flag == "--threads") {
            if (!Number(value, 1, 4096, number)) return error = "--threads takes 1 to 4096", std::nullopt;
            options.Threads = static_cast<int>(number);
        } else if (flag == "--backlog") {
            if (!Number(value, 1024, 65535, number)) return error = "--backlog takes 1024 to 65535", std::nullopt;
            options.Backlog = static_cast<int>(number);
        } else if (flag == "--header-timeout" || flag == "--body-timeout" || flag == "--idle-timeout" || flag == "--grace") {
            double& into = flag == "--header-timeout" ? options.HeaderTimeout
                           : flag == "--body-timeout" ? options.BodyTimeout
                           : flag == "--idle-timeout" ? options.IdleTimeout
                                                      : options.Grace;
            if (!Seconds(value, flag == "--grace" ? 0 : 0.1, 3600, into)) {
                return error = flag + " takes seconds, up to 3600", std::nullopt;
            }
        } else if (flag == "--max-connections-per-client") {
            if (!Number(value, 0, 1000000, number)) return error = flag + " takes 0 to 1000000", std::nullopt;
            options.MaxConnectionsPerClient = static_cast<int>(number);
        } else if (flag == "--settings") {
            options.Settings = value;
        } else if (flag == "--cert") {
            options.CertFile = value;
        } else if (flag == "--key") {
            options.KeyFile = value;
        } else if (flag == "--max-body") {
            if (!Number(value, 1024, 1ll << 30, number)) return error = "--max-body takes 1024 to 1073741824 bytes", std::nullopt;
            options.MaxBodyBytes = static_cast<std::size_t>(number);
        } else if (flag == "--allow-origin") {
            if (!IsOrigin(value)) {
                return error = "--allow-origin takes an origin such as https://play.example.org, not \"" + value + "\"",
                       std::nullopt;
            }
            options.AllowedOrigins.push_back(value);
        } else if (flag == "--max-per-client") {
            if (!Number(value, 0, 1000000, number)) return error = "--max-per-client takes 0 to 1000000", std::nullopt;
            options.MaxPerClient = static_cast<int>(number);
        } else {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    if (options.CertFile.empty() != options.KeyFile.empty()) {
        error = "--cert and --key go together";
        return std::nullopt;
    }
    return options;
}

std::string ServiceOptions::Usage() {
    return "usage: quorvel-cloud [options]\n"
           "Keeps the cloud copies of Quorvel players' progress.\n"
           "\n"
           "  --listen ADDR          address to listen on (default 127.0.0.1)\n"
           "  --port N               port (default 8470; 0 picks a free one, printed at start)\n"
           "  --database DB          SQLite file (PATH or sqlite:PATH, default quorvel-cloud.db)\n"
           "                         or postgresql://user@host:port/dbname\n"
           "  --connections N        database connections of this instance (PostgreSQL, default 8)\n"
           "  --threads N            handler threads: requests answered at once (default 16)\n"
           "  --backlog N            connections queued before they are accepted (default 4096)\n"
           "  --header-timeout S     seconds for a request's headers (default 10)\n"
           "  --body-timeout S       seconds for its body after them (default 30)\n"
           "  --idle-timeout S       seconds a kept-alive connection may wait (default 30)\n"
           "  --grace S              seconds the requests in flight get after SIGTERM (default 10)\n"
           "  --max-connections-per-client N\n"
           "                         connections one address may hold (default 256, 0: any)\n"
           "  --settings FILE        JSON with GameServiceId, EncryptionKey and Password\n"
           "                         (the game's cloud.json; default: the build's values)\n"
           "  --cert FILE --key FILE serve HTTPS with this certificate and private key (PEM)\n"
           "  --max-body BYTES       largest request body (default 8388608)\n"
           "  --max-per-client N     requests one address may have in flight (default 32, 0: any)\n"
           "  --allow-origin ORIGIN  let pages of ORIGIN (https://host[:port]) call the service\n"
           "                         from a browser (CORS); repeatable; other origins get 403\n"
           "  --help, --version\n"
           "\n"
           "Endpoints: POST /v1/userGameData/save/, POST /v1/userGameData/load/, GET /health.\n"
           "SIGTERM or SIGINT stop it: the requests in flight get the grace period, then it exits 0.\n";
}

}  // namespace quorvel::cloud
