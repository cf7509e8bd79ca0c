/*
 * Reads a sound's sample rate, channel count and length from its OGG Vorbis or WAV headers,
 * without decoding any samples, and shares the resulting clips through a cache. Load looks in the
 * cache first, then for a file in the resources folder, then for a late file whose figures are
 * already known, so that a clip can describe itself before its bytes are there. Whatever comes
 * out, even null, is stored under the folder and path until Forget drops it.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Debug.h"
#include "engine/io/LateFiles.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

// Little-endian, with no bounds check: the caller makes sure that four bytes from at exist.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8 | std::uint32_t{b[at + 2]} << 16 |
           std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// False when the tag would run past the end, so short or empty input needs no check beforehand.
bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    std::size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(&b[at], tag, n) == 0;
}

// Frequency, channels and frames of a RIFF WAVE file.
bool ReadWav(const std::vector<std::uint8_t>& b, int& frequency, int& channels, double& length) {
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return false;
    std::uint32_t blockAlign = 0, rate = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = U32(b, at + 4);
        if (Tag(b, at, "fmt ") && at + 8 + 16 <= b.size()) {
            channels = U16(b, at + 10);
            rate = U32(b, at + 12);
            blockAlign = U16(b, at + 20);
        } else if (Tag(b, at, "data")) {
            // The length needs the format chunk's figures, so a data chunk that comes first is
            // refused.
            if (!rate || !blockAlign) return false;
            frequency = static_cast<int>(rate);
            // A cut-off file counts only the bytes it has. At 44100 Hz with 4-byte frames, 176400
            // bytes make 44100 frames, or 1 second.
            std::uint64_t available = std::min<std::uint64_t>(size, b.size() - (at + 8));
            length = static_cast<double>(available / blockAlign) / rate;
            return true;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

// Frequency and channels from the Vorbis identification header; length from the last
// page's granule position (the number of samples per channel).
bool ReadOgg(const std::vector<std::uint8_t>& b, int& frequency, int& channels, double& length) {
    if (!Tag(b, 0, "OggS") || b.size() < 28) return false;
    std::size_t segments = b[26];
    // The first packet follows the 27-byte page header and its segment table, whose length is byte
    // 26.
    std::size_t packet = 27 + segments;
    if (packet + 16 > b.size() || b[packet] != 1 || !Tag(b, packet + 1, "vorbis")) return false;
    channels = b[packet + 11];
    frequency = static_cast<int>(U32(b, packet + 12));
    if (frequency <= 0) return false;
    for (std::size_t at = b.size() - 4; at-- > 0;) {
        if (Tag(b, at, "OggS") && at + 14 <= b.size()) {
            std::uint64_t granule = U32(b, at + 6) | static_cast<std::uint64_t>(U32(b, at + 10)) << 32;
            // All bits set means that no packet ends on this page, so the search goes on to an
            // earlier one.
            if (granule == ~std::uint64_t{0}) continue;
            length = static_cast<double>(granule) / frequency;
            return true;
        }
    }
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::string file, const std::vector<std::uint8_t>& bytes) {
    auto clip = std::make_shared<AudioClip>();
    // A failed ReadOgg may leave a frequency and channels behind; ReadWav overwrites both when it
    // succeeds.
    if (!ReadOgg(bytes, clip->frequency_, clip->channels_, clip->length_) &&
        !ReadWav(bytes, clip->frequency_, clip->channels_, clip->length_)) {
        return nullptr;
    }
    clip->name_ = std::move(name);
    clip->file_ = std::move(file);
    return clip;
}

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>>& LoadedClips() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> loaded;
    return loaded;
}

}  // namespace

bool AudioClip::IsReady() const { return !late_ || late_->IsPresent(); }

// Affects only the current folder's entry; clips already handed out live on with their holders.
void AudioClip::Forget(std::string_view path) { LoadedClips().erase(Resources::Folder() + "|" + std::string(path)); }

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto& loaded = LoadedClips();
    std::string key = Resources::Folder() + "|" + std::string(path);
    if (auto found = loaded.find(key); found != loaded.end()) return found->second;
    std::shared_ptr<const AudioClip> clip;
    if (auto file = Resources::Locate(path, {".ogg", ".wav"})) {
        std::ifstream in(*file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        clip = FromBytes(std::string(path), *file, bytes);
        if (!clip) Debug::LogWarning(Str("Sound ", *file, " is neither OGG Vorbis nor WAV"));
    } else if (auto late = LateFiles::Want(path, {".ogg", ".wav"}); late && late->Length > 0) {
        auto waiting = std::make_shared<AudioClip>();
        waiting->name_ = std::string(path);
        waiting->file_ = Resources::Folder() + "/" + late->File;
        waiting->length_ = late->Length;
        waiting->frequency_ = late->Frequency;
        waiting->channels_ = late->Channels;
        // Moved last, since the lines above still read from late.
        waiting->late_ = std::move(late);
        clip = std::move(waiting);
    } else {
        Debug::LogWarning(Str("No sound at resource path ", path));
    }
    // A null is kept too, so a missing or unreadable sound is looked up and warned about once, not
    // at every Load.
    loaded.emplace(std::move(key), clip);
    return clip;
}

}  // namespace engine
