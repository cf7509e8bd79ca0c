// The page's list of late resource files (LateFiles::ParseList), then each listed file
// wanted as a picture and as a sound and answered with the input's own bytes: none of it
// may crash, whatever the list says of a file's size, shape or length.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/io/LateFiles.h"
#include "engine/io/Resources.h"
#include "engine/scene/Assets.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Answers every request at once with the same bytes.
class EchoSource final : public engine::DataSource {
public:
    explicit EchoSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::shared_ptr<engine::DataRequest> Get(const std::string& location) override {
        auto request = std::make_shared<engine::DataRequest>(location);
        request->Complete(bytes_, bytes_.empty() ? "nothing came" : "");
        return request;
    }

private:
    std::vector<std::uint8_t> bytes_;
};

std::string WithoutExtension(const std::string& file) {
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.rfind('/');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? file : file.substr(0, dot);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorvel::fuzzing::ScratchFolder folder("late_files");
    folder.Clear();
    engine::Resources::SetFolder(folder.String());
    const std::string text(quorvel::fuzzing::AsText(data, size));
    std::vector<engine::LateFile> files = engine::LateFiles::ParseList(text);
    std::vector<std::string> paths;
    for (const engine::LateFile& file : files) paths.push_back(WithoutExtension(file.File));
    engine::LateFiles::Install(std::move(files), std::make_shared<EchoSource>(std::vector<std::uint8_t>(data, data + size)));
    for (const std::string& path : paths) {
        auto picture = engine::LoadPicture(path);
        auto clip = engine::AudioClip::Load(path);
        engine::LateFiles::Poll(1);
        if (picture) (void)picture->Data();
        if (clip) (void)clip->IsReady();
        engine::ForgetPicture(path);
        engine::AudioClip::Forget(path);
    }
    engine::LateFiles::Prefetch(true);
    for (int i = 0; i < 4; ++i) engine::LateFiles::Poll(100.0 * i);
    engine::LateFiles::Uninstall();
    return 0;
}
