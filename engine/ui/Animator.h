#pragma once
// Plays the animations its template defines. Setting a trigger starts the animation of
// that name from its beginning (replacing the one playing); the default animation, if
// named, plays whenever the animator is enabled. Time is the engine's scaled time.

#include <string>
#include <vector>

#include "engine/ui/Animation.h"

namespace engine {

class Animator final : public Component {
public:
    std::vector<AnimationClipData> Animations;
    // Played (from its start) whenever the animator becomes enabled; none when empty.
    std::string DefaultAnimation;

    // Starts the animation of that name; an unknown name is logged and ignored.
    void SetTrigger(std::string_view name);
    // The animation playing now, or "".
    const std::string& Current() const;
    // True while an animation plays (a looping one never ends).
    bool IsPlaying() const { return current_ >= 0; }
    // Seconds into the current animation.
    float Time() const { return static_cast<float>(time_); }

    void OnEnable() override;
    void Update() override;

private:
    void Play(int index);
    float LengthOf(const AnimationClipData& clip) const;

    int current_ = -1;
    double time_ = 0;
};

}  // namespace engine
