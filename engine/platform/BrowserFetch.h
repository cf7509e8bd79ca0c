#pragma once
// Files of the page's site fetched over the browser's network (through the page's cache
// and service worker). A location is a resource file ("History/harbour.png"); the page's
// loader knows the address it is served at. A request completes on a later frame with
// the file's bytes, or with the browser's reason when it cannot be had (offline, the
// server gone, a file the page does not list).

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/io/DataSource.h"

namespace engine {

class BrowserFetch final : public DataSource {
public:
    std::shared_ptr<DataRequest> Get(const std::string& location) override;
    // The list of the files the page serves for LateFiles (LateFiles::ParseList's JSON).
    static std::string ListedFiles();
    // The end of the fetch with the id: size bytes at bytes, or an error text.
    static void Done(int id, const std::uint8_t* bytes, std::size_t size, const char* error);
};

}  // namespace engine
