#pragma once
// A data source for tests of late files: the test says when each request is answered,
// with the bytes it holds for the location or with a failure.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/DataSource.h"

namespace engine::testing {

class ManualDataSource final : public DataSource {
public:
    std::map<std::string, std::vector<std::uint8_t>> Files;
    // Locations in the order they were asked for.
    std::vector<std::string> Requested;

    std::shared_ptr<DataRequest> Get(const std::string& location) override {
        Requested.push_back(location);
        auto request = std::make_shared<DataRequest>(location);
        open_.push_back(request);
        return request;
    }
    // Answers every open request: the file's bytes, or a failure when it has none.
    void AnswerAll() {
        for (auto& request : open_) {
            auto file = Files.find(request->Location());
            if (file == Files.end()) {
                request->Complete({}, "the network is off");
            } else {
                request->Complete(file->second, "");
            }
        }
        open_.clear();
    }
    std::size_t Open() const { return open_.size(); }

private:
    std::vector<std::shared_ptr<DataRequest>> open_;
};

}  // namespace engine::testing
