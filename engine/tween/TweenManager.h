#pragma once
// Placeholder until the tween module lands: advances nothing.
namespace engine {
class TweenManager {
public:
    void Update(double /*deltaTime*/) {}
    void Clear() {}
};
}  // namespace engine
