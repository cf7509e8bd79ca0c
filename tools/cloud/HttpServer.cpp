/*
 * Accepts connections on one event loop, runs each as a chain of asynchronous steps and passes
 * complete requests to a thread pool, whose replies are posted back to the loop for writing. A
 * Session is kept alive by the shared pointer in its pending callback: when a step fails and its
 * callback just returns, the session is destroyed, closes its socket and removes itself from
 * State. Stopping relies on that bookkeeping, since the loop ends once the connection table is
 * empty or the grace timer fires. Listen has to succeed before Run is called.
 */
#include "tools/cloud/HttpServer.h"

#include <algorithm>

// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tools/cloud/ServiceLog.h"

namespace quorvel::cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Counted in bytes: a request line and headers beyond 16384 bytes end the header read with an
// error, and the connection is dropped without an answer.
constexpr std::size_t kHeaderLimit = 16 * 1024;

// What the server needs of a connection, whatever its stream.
class Connection {
public:
    // BeginStop handles plain and TLS sessions alike through this base, as Session is a template
    // with a separate type for each stream.
    virtual ~Connection() = default;
    // Closes the socket; pending operations end and the connection goes away.
    virtual void Close() = 0;
    // A request's headers have arrived and its answer has not been written yet.
    bool InFlight = false;
};

}  // namespace

struct HttpServer::State {
    HttpServerSettings settings;
    Handler handler;
    // Event-loop state; only the loop's thread touches it. Declared before the loop so
    // that connections dropped while the loop is destroyed still find it.
    std::map<std::string, int> perAddress;
    // Weak pointers, so this table never keeps a session alive; a strong one would stop the
    // destructor from running, and Forget is called from there.
    std::map<std::uint64_t, std::weak_ptr<Connection>> connections;
    std::uint64_t nextId = 0;
    bool stopping = false;
    bool destroying = false;
    int port = 0;

    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::signal_set signals{io};
    asio::steady_timer graceTimer{io};
    asio::steady_timer acceptRetry{io};
    std::optional<asio::ssl::context> tls;
    std::unique_ptr<asio::thread_pool> pool;

    State(HttpServerSettings s, Handler h) : settings(std::move(s)), handler(std::move(h)) {}
    // Runs before the members are destroyed. Sessions dropped along with the loop still call
    // Forget, and the flag keeps MaybeFinish away from the timer, which is gone by then.
    ~State() { destroying = true; }

    void Accept();
    void Admit(tcp::socket socket);
    void BeginStop();
    // Ends the loop once a stopping server has no connection left.
    void MaybeFinish() {
        if (stopping && connections.empty() && !destroying) {
            graceTimer.cancel();
            io.stop();
        }
    }
    // Undoes what Admit recorded for one session. An address whose count falls to 0 is erased, so
    // the map holds just addresses with live connections; the check for the end of a stop comes
    // last because it needs the updated table.
    void Forget(std::uint64_t id, const std::string& address) {
        connections.erase(id);
        if (auto it = perAddress.find(address); it != perAddress.end() && --it->second <= 0) perAddress.erase(it);
        MaybeFinish();
    }
};

namespace {

// One client connection: reads requests one after the other under their deadlines,
// hands each to the handler pool and writes its answer.
template <class Stream>
class Session : public Connection, public std::enable_shared_from_this<Session<Stream>> {
public:
    Session(HttpServer::State& state, Stream stream, std::string client, std::uint64_t id)
        : state_(state), stream_(std::move(stream)), client_(std::move(client)), id_(id) {}
    ~Session() override {
        beast::error_code ignored;
        Lowest().socket().close(ignored);
        state_.Forget(id_, client_);
    }

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // session. With TLS the handshake gets its own HeaderTimeout and ReadHeader then starts a
    // fresh one, so at the default 10 s a client may take up to 20 s to deliver its first headers.
    void Start() {
        if constexpr (kTls) {
            Lowest().expires_after(state_.settings.HeaderTimeout);
            stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](beast::error_code error) {
                if (!error) self->ReadHeader();
            });
        } else {
            ReadHeader();
        }
    }

    // Closing makes pending reads and writes complete with an error, and their callbacks then
    // release the session. Errors are ignored because the peer may have disconnected already, and
    // a second Close does no harm.
    void Close() override {
        beast::error_code ignored;
        Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Lowest().close();
    }

private:
    static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream_); }

    // A Beast parser handles a single message, so each request needs a new one. Both limits must
    // be set before reading starts, as they are checked while parsing.
    void NewParser() {
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        parser_->body_limit(state_.settings.MaxBodyBytes);
    }

    // A kept-alive connection waits for the next request's first byte within the idle bound.
    void AwaitNextRequest() {
        if (state_.stopping) return Close();
        // A client may send its next request before it has the previous answer. Those bytes are
        // already in the buffer, so waiting for the socket could stall until the idle timeout.
        if (buffer_.size() > 0) return ReadHeader();
        Lowest().expires_after(state_.settings.IdleTimeout);
        stream_.async_read_some(buffer_.prepare(4096),
                                [self = this->shared_from_this()](beast::error_code error, std::size_t read) {
                                    if (error) return;
                                    // The bytes read must be committed to the buffer, or the
                                    // header parser would miss the start of the request.
                                    self->buffer_.commit(read);
                                    self->ReadHeader();
                                });
    }

    void ReadHeader() {
        NewParser();
        Lowest().expires_after(state_.settings.HeaderTimeout);
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = this->shared_from_this()](beast::error_code error, std::size_t) {
                                    // A Content-Length above MaxBodyBytes is detected as soon as
                                    // the headers are parsed, so the client gets its 413 before
                                    // the body is read. A chunked body announces no size and is
                                    // caught in ReadBody instead.
                                    if (error == http::error::body_limit) return self->Refuse(413);
                                    if (error) return;
                                    // From here a stop waits for this connection; one that is idle
                                    // or still sending headers is closed immediately.
                                    self->InFlight = true;
                                    self->ReadBody();
                                });
    }

    void ReadBody() {
        Lowest().expires_after(state_.settings.BodyTimeout);
        http::async_read(stream_, buffer_, *parser_, [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (error == http::error::body_limit) return self->Refuse(413);
            if (error) return;
            self->Handle();
        });
    }

    // Runs on the loop once the whole request is in. It settles the Origin question first, so
    // refused origins and preflights are answered here without using a handler thread.
    void Handle() {
        auto& request = parser_->get();
        keepAlive_ = request.keep_alive();
        version_ = request.version();
        // A browser's page from another origin: only the origins the service was told.
        corsOrigin_.clear();
        preflight_ = false;
        if (auto origin = request.find(http::field::origin); origin != request.end()) {
            const std::string value(origin->value());
            const auto& allowed = state_.settings.AllowedOrigins;
            if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
                // corsOrigin_ is still empty at this point, so the refusal carries no CORS
                // headers. The body has been read in full, which lets the connection stay open for
                // another request.
                return Write({403, R"({"status":403})"}, false);
            }
            corsOrigin_ = value;
            if (request.method() == http::verb::options) {
                preflight_ = true;
                return Write({204, "", ""}, false);
            }
        }
        // The handler gets its own copy of the request, with the body moved rather than copied, so
        // the pool thread never reads the parser.
        HttpRequestData data{std::string(request.method_string()), std::string(request.target()), std::move(request.body()),
                             client_};
        // No socket deadline applies while the handler works; Write sets the next one.
        Lowest().expires_never();
        asio::post(*state_.pool, [self = this->shared_from_this(), data = std::move(data)] {
            HttpReply reply;
            try {
                reply = self->state_.handler(data);
            } catch (const std::exception& failure) {
                LogLine("error", "handler", {{"message", failure.what()}});
                reply = {500, R"({"status":500})"};
            }
            // The stream belongs to the loop's thread, so the pool thread only posts the reply.
            // The captured self keeps the session alive across both hops.
            asio::post(self->state_.io, [self, reply = std::move(reply)]() mutable { self->Write(std::move(reply), false); });
        });
    }

    // Answers a request that will not be read to its end, then closes.
    void Refuse(int status) {
        InFlight = true;
        keepAlive_ = false;
        // When the headers were not fully parsed there is no version to echo, and 11, meaning
        // HTTP/1.1, is used.
        version_ = parser_ && parser_->is_header_done() ? parser_->get().version() : 11;
        Write({status, "{\"status\":" + std::to_string(status) + "}"}, true);
    }

    // All answers pass through here, refusals included. The response is held by a shared pointer
    // that the callback captures, because async_write needs it to stay in place until the write
    // completes.
    void Write(HttpReply reply, bool close) {
        auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.Status), version_);
        if (!reply.ContentType.empty()) response->set(http::field::content_type, reply.ContentType);
        if (!corsOrigin_.empty()) {
            response->set(http::field::access_control_allow_origin, corsOrigin_);
            response->set(http::field::vary, "Origin");
            if (preflight_) {
                response->set(http::field::access_control_allow_methods, "POST, GET");
                response->set(http::field::access_control_allow_headers, "Content-Type");
                response->set(http::field::access_control_max_age, "600");
            }
        }
        response->body() = std::move(reply.Body);
        // Keeping the connection takes all three: the client wants it, the caller did not ask to
        // close, and no stop has begun. The completion callback reads the result back from the
        // response to choose the next step.
        response->keep_alive(keepAlive_ && !close && !state_.stopping);
        // Derives the length header from the body, so it has to follow the line that sets it.
        response->prepare_payload();
        Lowest().expires_after(state_.settings.WriteTimeout);
        http::async_write(stream_, *response,
                          [self = this->shared_from_this(), response](beast::error_code error, std::size_t) {
                              self->InFlight = false;
                              if (error) return self->Close();
                              // A stopping server skips the drain, which could otherwise hold up
                              // its exit for a second.
                              if (!response->keep_alive()) return self->state_.stopping ? self->Close() : self->Drain();
                              self->AwaitNextRequest();
                          });
    }

    // Ends the sending side and reads what the client still sends until it closes (or a
    // second passes), so that unread bytes do not reset the connection under its answer.
    void Drain() {
        beast::error_code ignored;
        Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Set once for the whole drain and not renewed in DrainSome, so a client that keeps
        // sending is still cut off after a second.
        Lowest().expires_after(std::chrono::seconds(1));
        DrainSome();
    }
    void DrainSome() {
        // Drained bytes are discarded before each read, which keeps the buffer from growing.
        buffer_.clear();
        stream_.async_read_some(buffer_.prepare(4096), [self = this->shared_from_this()](beast::error_code error, std::size_t) {
            if (!error) self->DrainSome();
        });
    }

    HttpServer::State& state_;
    Stream stream_;
    std::string client_;
    std::uint64_t id_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool keepAlive_ = true;
    unsigned version_ = 11;
    // The allowed origin of the request being answered ("" for none) and whether it is
    // that origin's preflight.
    std::string corsOrigin_;
    bool preflight_ = false;
};

}  // namespace

// One accept is pending at a time, and each completion starts the next. The stopping check also
// covers a retry that was already queued when the acceptor was closed.
void HttpServer::State::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (stopping || error == asio::error::operation_aborted) return;
        if (error) {
            // Out of descriptors or memory for a moment: try again shortly instead of spinning.
            LogLine("warning", "accept", {{"message", error.message()}});
            acceptRetry.expires_after(std::chrono::milliseconds(100));
            acceptRetry.async_wait([this](beast::error_code waited) {
                if (!waited) Accept();
            });
            return;
        }
        Admit(std::move(socket));
        Accept();
    });
}

// Registers an accepted socket and starts its session. The count raised here is lowered by the
// session's destructor through Forget, so the two must stay paired.
void HttpServer::State::Admit(tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    // The peer can be gone before its address is read; nothing has been counted yet, so returning
    // simply drops the socket.
    if (error) return;
    std::string address = peer.address().to_string();
    const int limit = settings.MaxConnectionsPerAddress;
    // With the default limit of 256, an address holding 256 connections has its next one closed,
    // before TLS or any request reading costs anything.
    if (limit > 0 && perAddress[address] >= limit) {
        socket.close(error);
        return;
    }
    ++perAddress[address];
    socket.set_option(tcp::no_delay(true), error);
    const std::uint64_t id = ++nextId;
    if (tls) {
        using Stream = beast::ssl_stream<beast::tcp_stream>;
        auto session = std::make_shared<Session<Stream>>(*this, Stream(beast::tcp_stream(std::move(socket)), *tls), address, id);
        connections[id] = session;
        session->Start();
    } else {
        auto session = std::make_shared<Session<beast::tcp_stream>>(*this, beast::tcp_stream(std::move(socket)), address, id);
        connections[id] = session;
        session->Start();
    }
}

// Runs on the loop, from a signal or from Stop; a repeated call returns at once, so the grace
// period is not restarted.
void HttpServer::State::BeginStop() {
    if (stopping) return;
    stopping = true;
    beast::error_code ignored;
    acceptor.close(ignored);
    acceptRetry.cancel();
    // Ends the wait but leaves the signals registered, so a second SIGTERM does not kill the
    // process during the grace period.
    signals.cancel();
    // Strong references are collected first: if a session's last one were released inside the
    // loop, Forget would erase from the map being iterated.
    std::vector<std::shared_ptr<Connection>> live;
    for (auto& [id, weak] : connections) {
        if (auto connection = weak.lock()) live.push_back(std::move(connection));
    }
    int inFlight = 0;
    for (auto& connection : live) {
        if (connection->InFlight) {
            ++inFlight;
        } else {
            connection->Close();
        }
    }
    LogLine("info", "draining", {{"in_flight", inFlight}, {"grace_ms", settings.Grace.count()}});
    graceTimer.expires_after(settings.Grace);
    graceTimer.async_wait([this](beast::error_code error) {
        if (error) return;
        int cut = 0;
        for (auto& [id, weak] : connections) {
            if (auto connection = weak.lock()) {
                ++cut;
                connection->Close();
            }
        }
        LogLine("warning", "grace period over", {{"closed", cut}});
        io.stop();
    });
    // Covers a stop with no connections at all, where no session is left to call Forget; it comes
    // after the timer is armed so that the cancel takes effect.
    MaybeFinish();
}

HttpServer::HttpServer(HttpServerSettings settings, Handler handler)
    : state_(std::make_unique<State>(std::move(settings), std::move(handler))) {}

HttpServer::~HttpServer() = default;

// Prepares TLS first, so a bad certificate fails before a port is taken. An empty CertFile leaves
// tls unset, and Admit then creates plain sessions.
bool HttpServer::Listen(std::string& error) {
    State& s = *state_;
    if (!s.settings.CertFile.empty()) {
        try {
            s.tls.emplace(asio::ssl::context::tls_server);
            // With these versions switched off, TLS 1.2 and newer remain.
            s.tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                               asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
            s.tls->use_certificate_chain_file(s.settings.CertFile);
            s.tls->use_private_key_file(s.settings.KeyFile, asio::ssl::context::pem);
        } catch (const boost::system::system_error&) {
            error = "the certificate or key cannot be used";
            return false;
        }
    }
    beast::error_code failure;
    const auto address = asio::ip::make_address(s.settings.Listen, failure);
    if (failure) return error = "cannot listen on " + s.settings.Listen + ": not an address", false;
    const tcp::endpoint endpoint(address, static_cast<unsigned short>(s.settings.Port));
    s.acceptor.open(endpoint.protocol(), failure);
    // Each step runs only if the previous one succeeded, so failure keeps the first error for the
    // message. Address reuse lets a restarted server bind while old connections linger in
    // TIME_WAIT.
    if (!failure) s.acceptor.set_option(asio::socket_base::reuse_address(true), failure);
    if (!failure) s.acceptor.bind(endpoint, failure);
    if (!failure) s.acceptor.listen(s.settings.Backlog, failure);
    if (failure) {
        error = "cannot listen on " + s.settings.Listen + ":" + std::to_string(s.settings.Port) + ": " + failure.message();
        return false;
    }
    // Read back from the socket because a configured port 0 is replaced by one the system picked.
    s.port = s.acceptor.local_endpoint().port();
    return true;
}

int HttpServer::Port() const { return state_->port; }

void HttpServer::Stop() {
    // Posted instead of called, so that BeginStop runs on the loop's thread; the server object
    // must outlive the posted call.
    asio::post(state_->io, [state = state_.get()] { state->BeginStop(); });
}

int HttpServer::Run(const ReadyCallback& onReady) {
    State& s = *state_;
    s.pool = std::make_unique<asio::thread_pool>(static_cast<std::size_t>(s.settings.Threads));
    s.signals.add(SIGTERM);
    s.signals.add(SIGINT);
    s.signals.async_wait([&s](beast::error_code error, int signal) {
        if (error) return;
        LogLine("info", "stopping", {{"signal", signal == SIGTERM ? "SIGTERM" : "SIGINT"}});
        s.BeginStop();
    });
    s.Accept();
    if (onReady) onReady(s.port);
    // Blocks until MaybeFinish or the grace timer stops the loop; the pending accept keeps it from
    // running out of work before that.
    s.io.run();

    // Handlers still running finished their requests' time; they get a moment to end.
    s.pool->stop();
    std::mutex mutex;
    std::condition_variable joined;
    bool done = false;
    // Joining the pool has no timeout of its own, so a helper thread does it while this one waits
    // at most 500 ms for the flag.
    std::thread joiner([&] {
        s.pool->join();
        std::lock_guard lock(mutex);
        done = true;
        joined.notify_one();
    });
    std::unique_lock lock(mutex);
    if (!joined.wait_for(lock, std::chrono::milliseconds(500), [&] { return done; })) {
        // A handler stuck in the database: the process ends without it.
        LogLine("warning", "stopped", {{"message", "a request handler did not end"}});
        // Exits without running destructors, since those would wait for the stuck handler, and
        // destroying the unjoined helper thread would terminate the process abnormally.
        std::_Exit(0);
    }
    lock.unlock();
    joiner.join();
    return 0;
}

}  // namespace quorvel::cloud
