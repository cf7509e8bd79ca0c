/*
 * Plays one clip at a time by index, with -1 for none. SetTrigger looks up a name and Play rewinds
 * and shows the first pose; Update then advances the time, poses the tracks and fires the events
 * that the step crossed. State is settled before event methods run, because they may call
 * SetTrigger.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

const std::string& Animator::Current() const {
    static const std::string none;
    return current_ >= 0 ? Animations[static_cast<std::size_t>(current_)].Name : none;
}

float Animator::LengthOf(const AnimationClipData& clip) const {
    // A given length wins; otherwise the latest last key or event sets it, which needs keys in
    // time order.
    if (clip.Length > 0) return clip.Length;
    float length = 0;
    for (const AnimationTrack& track : clip.Tracks) {
        if (!track.Keys.empty()) length = std::max(length, track.Keys.back().Time);
    }
    for (const AnimationEvent& event : clip.Events) length = std::max(length, event.Time);
    return length;
}

void Animator::Play(int index) {
    current_ = index;
    time_ = 0;
    const AnimationClipData& clip = Animations[static_cast<std::size_t>(index)];
    // Poses the parts at once, so the old pose does not linger until the next Update.
    for (const AnimationTrack& track : clip.Tracks) track.Apply(0);
}

void Animator::SetTrigger(std::string_view name) {
    for (std::size_t i = 0; i < Animations.size(); ++i) {
        if (Animations[i].Name == name) {
            Play(static_cast<int>(i));
            return;
        }
    }
    Debug::LogWarning(Str("Animator has no animation \"", name, "\""), this);
}

void Animator::OnEnable() {
    if (!DefaultAnimation.empty()) SetTrigger(DefaultAnimation);
}

void Animator::Update() {
    if (current_ < 0) return;
    GetEngine().WantFrame();
    int playing = current_;
    const AnimationClipData& clip = Animations[static_cast<std::size_t>(current_)];
    float length = LengthOf(clip);
    float from = static_cast<float>(time_);
    time_ += GetEngine().GetTime().DeltaTime;
    // Frame times add up with rounding; within a microsecond of the end is the end.
    float to = static_cast<float>(time_);
    bool ended = time_ >= length - 1e-6;
    // A loop keeps its overshoot: with length 2, a time of 2.1 shows 0.1.
    float shown = ended && clip.Loop && length > 0 ? std::fmod(to, length) : std::min(to, length);
    for (const AnimationTrack& track : clip.Tracks) track.Apply(ended && !clip.Loop ? length : shown);
    // Events between the previous time and this one, including one exactly at the end.
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& event : clip.Events) {
        // Excluding from stops an event firing again next frame; time 0 needs its own test.
        bool passed = (event.Time > from || (from == 0 && event.Time == 0)) && (event.Time <= to || (ended && event.Time <= length));
        bool wrapped = ended && clip.Loop && event.Time <= shown;
        if (passed || wrapped) due.push_back(&event);
    }
    if (ended) time_ = shown;
    // Cleared before the methods run, so an animation one of them starts is not cancelled.
    if (ended && !clip.Loop) current_ = -1;
    for (const AnimationEvent* event : due) {
        if (Component* receiver = event->Receiver.Get(); receiver && event->Method) event->Method(*receiver);
        // An event may start another animation; the rest of this one's events are dropped then.
        if (current_ != playing && current_ != -1) break;
    }
}

}  // namespace engine
