// The HTTP client of the browser page, over the browser's fetch. The page has one thread:
// a request is started and left to the browser, which keeps its answer on the page's
// side; Poll, run once a frame by the client's routine, takes the answers that arrived,
// so every completion callback runs in a frame, exactly once per request, as with the
// desktop's client.
//
// What the desktop's client does, the page's does the same way where a browser lets it:
// the same POST with the same headers and body, the total time-out (a page cannot see
// the connection being made, so the connect time-out is part of the total one), no
// redirect followed (a redirect is an answer of its own), no cookies or other
// credentials sent, no cache. Certificates are the browser's to verify (CaFile does not
// apply). A service that refuses the page's origin is, to a page, a request without an
// answer, as a refused connection is.

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "game/cloud/HttpClient.h"

#include "engine/core/Engine.h"

// Starts a request; its answer is kept under id until it is taken or forgotten.
EM_JS(void, quorvel_http_start,
      (int id, const char* url, const char* body, int bodySize, const char* headers, int timeoutMs), {
    var transfers = Module['quorvelHttp'] = Module['quorvelHttp'] || {};
    var fields = new Headers();
    UTF8ToString(headers).split('\n').forEach(function(line) {
        var colon = line.indexOf(':');
        if (colon <= 0) return;
        // "Name:" without a value takes the header out, as for the desktop's client.
        var value = line.substring(colon + 1).trim();
        if (value) fields.append(line.substring(0, colon).trim(), value);
    });
    var transfer = {done: false, answered: false, status: 0, body: null, error: ""};
    var abort = new AbortController();
    transfer.abort = abort;
    transfers[id] = transfer;
    var finish = function(answered, status, bytes, error) {
        if (transfer.done) return;
        clearTimeout(transfer.timer);
        transfer.done = true;
        transfer.answered = answered;
        transfer.status = status;
        transfer.body = bytes;
        transfer.error = error;
    };
    transfer.timer = setTimeout(function() {
        finish(false, 0, null, 'the service did not answer in time');
        abort.abort();
    }, timeoutMs);
    var options = {method: 'POST', headers: fields, body: HEAPU8.slice(body, body + bodySize), mode: 'cors',
                   credentials: 'omit', cache: 'no-store', redirect: 'manual', referrerPolicy: 'no-referrer',
                   signal: abort.signal};
    var request;
    try {
        request = fetch(UTF8ToString(url), options);
    } catch (error) {
        finish(false, 0, null, 'the request could not be made: ' + (error && error.name || 'error'));
        return;
    }
    request.then(function(response) {
        // A redirect not followed: the page sees neither its status nor where it leads.
        if (response.type === 'opaqueredirect') return finish(true, 300, new Uint8Array(0), "");
        return response.arrayBuffer().then(function(buffer) {
            finish(true, response.status, new Uint8Array(buffer), "");
        });
    }).catch(function(error) {
        // The browser tells a page no more than this (refused, unreachable, an origin
        // the service does not allow): the address is kept out of it.
        finish(false, 0, null, error && error.name === 'AbortError' ? 'the request was abandoned'
                                                                  : 'the service could not be reached');
    });
});

// -1 while the request runs, 0 when it ended without an answer, 1 when it was answered.
EM_JS(int, quorvel_http_state, (int id), {
    var transfer = (Module['quorvelHttp'] || {})[id];
    if (!transfer || !transfer.done) return -1;
    return transfer.answered ? 1 : 0;
});

EM_JS(int, quorvel_http_status, (int id), { return Module['quorvelHttp'][id].status; });

// The answer's body, copied into memory from malloc; its size goes to size.
EM_JS(char*, quorvel_http_body, (int id, int* size), {
    var bytes = Module['quorvelHttp'][id].body || new Uint8Array(0);
    var copy = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, copy);
    HEAP32[size >> 2] = bytes.length;
    return copy;
});

EM_JS(char*, quorvel_http_error, (int id), { return stringToNewUTF8(Module['quorvelHttp'][id].error || ""); });

// Drops what is kept of the request, ending it first when it still runs.
EM_JS(void, quorvel_http_forget, (int id), {
    var transfers = Module['quorvelHttp'] || {};
    var transfer = transfers[id];
    if (!transfer) return;
    if (!transfer.done) {
        clearTimeout(transfer.timer);
        transfer.done = true;
        transfer.abort.abort();
    }
    delete transfers[id];
});

namespace quorvel {

struct HttpClient::Transfer {
    int Id = 0;
    Done OnDone;
};

namespace {

int nextId = 1;

std::string TakeText(char* text, std::size_t size) {
    std::string value(text, size);
    std::free(text);
    return value;
}

}  // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    for (auto& [key, transfer] : transfers_) quorvel_http_forget(transfer->Id);
    transfers_.clear();
}

void HttpClient::Post(engine::Engine* engine, HttpRequest request, Done done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Id = nextId++;
    transfer->OnDone = std::move(done);
    std::string headers;
    for (const std::string& header : request.Headers) headers += header + "\n";
    quorvel_http_start(transfer->Id, request.Url.c_str(), request.Body.data(), static_cast<int>(request.Body.size()),
                       headers.c_str(), static_cast<int>(request.TimeoutMs));
    void* key = transfer.get();
    transfers_.emplace(key, std::move(transfer));
    if (engine) StartPump(*engine);
}

void HttpClient::Poll() {
    std::vector<std::pair<void*, int>> ended;
    for (auto& [key, transfer] : transfers_) {
        const int state = quorvel_http_state(transfer->Id);
        if (state >= 0) ended.emplace_back(key, state);
    }
    // A callback may start the next request: the map is walked before any is delivered.
    for (const auto& [key, state] : ended) Deliver(key, state == 1, 0);
}

void HttpClient::Deliver(void* key, bool ok, int) {
    auto it = transfers_.find(key);
    if (it == transfers_.end()) return;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    HttpAnswer answer;
    if (quorvel_http_state(transfer->Id) < 0) {
        answer.Error = "the request was abandoned";
    } else if (ok) {
        answer.Answered = true;
        answer.Status = quorvel_http_status(transfer->Id);
        int size = 0;
        char* body = quorvel_http_body(transfer->Id, &size);
        answer.Body = TakeText(body, static_cast<std::size_t>(size));
    } else {
        char* error = quorvel_http_error(transfer->Id);
        answer.Error = TakeText(error, std::strlen(error));
    }
    quorvel_http_forget(transfer->Id);
    if (transfer->OnDone) transfer->OnDone(std::move(answer));
}

void HttpClient::CancelAll() {
    while (!transfers_.empty()) Deliver(transfers_.begin()->first, false, 0);
}

}  // namespace quorvel
