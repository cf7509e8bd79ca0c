/*
 * Carries file requests from C++ to the page's loader and the answers back. Get files a request
 * under a fresh id and passes the id to JavaScript, whose promise callbacks later call
 * quorvel_fetch_done with it; Done then finds the request and completes it. The table of open
 * requests holds its own reference, so a request lives until its answer even if the caller lets go
 * of it.
 */
#include "engine/platform/BrowserFetch.h"

#include <emscripten.h>

#include <cstdlib>

// Asks the page's loader for a file; its answer comes back through quorvel_fetch_done,
// after this call has returned.
EM_JS(void, quorvel_fetch_start, (int id, const char* location), {
    var file = UTF8ToString(location);
    function done(bytes, error) {
        if (bytes) {
            // Asks for at least 1 byte, so that an empty file does not depend on what malloc gives
            // for 0. Done copies the bytes, which is why the buffer can be freed right after the
            // call.
            var at = _malloc(Math.max(1, bytes.length));
            HEAPU8.set(bytes, at);
            _quorvel_fetch_done(id, at, bytes.length, 0);
            _free(at);
        } else {
            var text = stringToNewUTF8(String(error || 'not fetched'));
            _quorvel_fetch_done(id, 0, 0, text);
            _free(text);
        }
    }
    var loader = Module['quorvelLoader'];
    var fetched = loader && loader.fetchResource ? loader.fetchResource(file) : Promise.reject('the page has no loader');
    fetched.then(function(bytes) { done(bytes, null); }, function(error) { done(null, error); });
});

// The page's list of late files as JSON, allocated with malloc.
EM_JS(char*, quorvel_fetch_list, (), {
    var files = window['quorvelFiles'];
    return stringToNewUTF8(JSON.stringify((files && files['resources']) || {}));
});

namespace engine {
namespace {

std::map<int, std::shared_ptr<DataRequest>>& Open() {
    static std::map<int, std::shared_ptr<DataRequest>> open;
    return open;
}

}  // namespace

std::shared_ptr<DataRequest> BrowserFetch::Get(const std::string& location) {
    static int last = 0;
    auto request = std::make_shared<DataRequest>(location);
    Open()[++last] = request;
    quorvel_fetch_start(last, location.c_str());
    return request;
}

std::string BrowserFetch::ListedFiles() {
    char* text = quorvel_fetch_list();
    std::string list = text ? text : "{}";
    std::free(text);
    return list;
}

void BrowserFetch::Done(int id, const std::uint8_t* bytes, std::size_t size, const char* error) {
    auto found = Open().find(id);
    if (found == Open().end()) return;
    // Taken out of the table before Complete runs, so a second answer with this id finds nothing.
    std::shared_ptr<DataRequest> request = std::move(found->second);
    Open().erase(found);
    if (error) {
        request->Complete({}, error);
    } else {
        request->Complete(std::vector<std::uint8_t>(bytes, bytes + size), "");
    }
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void quorvel_fetch_done(int id, const std::uint8_t* bytes, int size, const char* error) {
    engine::BrowserFetch::Done(id, bytes, static_cast<std::size_t>(size > 0 ? size : 0), error);
}
