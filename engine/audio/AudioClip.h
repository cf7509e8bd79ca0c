#pragma once
// A sound by resource path ("Sounds/knock"): an OGG Vorbis or WAV file under the
// resources folder. Loading reads only the file's header, so its length is known
// without any audio device; the output backend decodes the samples when it plays it. A
// sound whose file is still to arrive (LateFiles.h) is known from its listing and is
// ready once the file has come.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LateFile;

class AudioClip {
public:
    // The sound at a resource path (".ogg" then ".wav"), loaded once; nullptr (logged)
    // when it is missing or its header cannot be read.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
    // Drops the sound at a resource path of the current resources folder from the
    // loaded ones, so the next Load reads the file again.
    static void Forget(std::string_view path);
    // A clip from a file's bytes; nullptr when the header is not OGG Vorbis or WAV.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string file, const std::vector<std::uint8_t>& bytes);

    // The resource path it was loaded by.
    const std::string& Name() const { return name_; }
    // The file it plays from.
    const std::string& File() const { return file_; }
    // Length in seconds.
    double Length() const { return length_; }
    // Samples a second, and channels.
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Whether its file is there to be played (false while it is still to arrive).
    bool IsReady() const;

private:
    std::shared_ptr<const LateFile> late_;
    std::string name_;
    std::string file_;
    double length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
};

}  // namespace engine
