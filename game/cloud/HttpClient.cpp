/*
 * Carries POST requests over libcurl's multi interface without blocking the caller. Post sets up
 * an easy handle with a Transfer that owns the data the handle points into, keeps the pair in
 * transfers_ and starts the frame routine. Poll moves the transfers on and hands finished ones to
 * Deliver, which removes the entry, frees the handle and calls the callback; CancelAll ends
 * transfers by the same path. An entry in transfers_ implies that multi_ is set, since Post adds
 * none without it.
 */
#include "game/cloud/HttpClient.h"

#include "game/cloud/CurlLibrary.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/routine/RoutineScheduler.h"

namespace quorvel {

// Lives on the heap, so the addresses given to libcurl stay good when its pointer moves into the
// map. It must outlast the easy handle, which uses the header list until it is cleaned up.
struct HttpClient::Transfer {
    HttpRequest Request;
    Done OnDone;
    std::string Received;
    curl_slist* Headers = nullptr;
    ~Transfer() { Curl().slist_free_all(Headers); }
};

namespace {

// libcurl may deliver one body in many pieces, so each is appended; returning another count than
// it passed would abort the transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

HttpClient::HttpClient() {
    // Without the library every request fails at once, as when it cannot be set up.
    if (Curl().Loaded()) multi_ = Curl().multi_init();
}

HttpClient::~HttpClient() {
    // Each handle leaves the multi handle before its cleanup, and the multi handle goes last. The
    // header lists are freed by the clear after the loop, when no handle uses them.
    for (auto& [easy, transfer] : transfers_) {
        Curl().multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
        Curl().easy_cleanup(static_cast<CURL*>(easy));
    }
    transfers_.clear();
    if (multi_) Curl().multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::Post(engine::Engine* engine, HttpRequest request, Done done) {
    CURL* easy = multi_ ? Curl().easy_init() : nullptr;
    if (!easy || !multi_) {
        if (easy) Curl().easy_cleanup(easy);
        HttpAnswer failed;
        failed.Error = "the HTTP library could not be set up";
        // This runs before Post returns, so a caller must be ready for its callback inside the
        // call.
        done(std::move(failed));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    // The request moves in before pointers into it are taken: CURLOPT_POSTFIELDS keeps the pointer
    // and does not copy the body.
    transfer->Request = std::move(request);
    transfer->OnDone = std::move(done);
    for (const std::string& header : transfer->Request.Headers) {
        transfer->Headers = Curl().slist_append(transfer->Headers, header.c_str());
    }
    const HttpRequest& r = transfer->Request;
    Curl().easy_setopt(easy, CURLOPT_URL, r.Url.c_str());
    Curl().easy_setopt(easy, CURLOPT_POST, 1L);
    Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, r.Body.data());
    Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Body.size()));
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->Headers);
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->Received);
    Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, r.ConnectTimeoutMs);
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, r.TimeoutMs);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!r.CaFile.empty()) Curl().easy_setopt(easy, CURLOPT_CAINFO, r.CaFile.c_str());
    // Redirects are answers of their own, not followed; only HTTP and HTTPS are spoken.
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // One exchange at a time and minutes apart: no connection is kept for later.
    Curl().easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    Curl().easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    transfers_.emplace(easy, std::move(transfer));
    Curl().multi_add_handle(static_cast<CURLM*>(multi_), easy);
    if (engine) StartPump(*engine);
}

void HttpClient::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    Curl().multi_perform(static_cast<CURLM*>(multi_), &running);
    int left = 0;
    while (CURLMsg* message = Curl().multi_info_read(static_cast<CURLM*>(multi_), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The result is passed by value because the message is no longer valid once Deliver
        // removes the handle.
        Deliver(message->easy_handle, message->data.result == CURLE_OK, message->data.result);
    }
}

void HttpClient::Deliver(void* easyHandle, bool ok, int code) {
    CURL* easy = static_cast<CURL*>(easyHandle);
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) return;
    // Taken out of the map before the callback runs, so a callback may post again.
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    HttpAnswer answer;
    if (ok) {
        // An HTTP error is still an answer: a 404 gives Answered true and Status 404.
        answer.Answered = true;
        Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &answer.Status);
        answer.Body = std::move(transfer->Received);
    } else {
        // The library's own text for the failure, which names no host.
        answer.Error = Curl().easy_strerror(static_cast<CURLcode>(code));
    }
    Curl().multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    Curl().easy_cleanup(easy);
    if (transfer->OnDone) transfer->OnDone(std::move(answer));
}

void HttpClient::CancelAll() {
    while (!transfers_.empty()) Deliver(transfers_.begin()->first, false, CURLE_ABORTED_BY_CALLBACK);
}

}  // namespace quorvel
