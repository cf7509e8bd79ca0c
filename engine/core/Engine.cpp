#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/io/DataSource.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>(time_)),
      tweens_(std::make_unique<TweenManager>()),
      data_(std::make_unique<FileDataSource>()) {}

Engine::~Engine() {
    // Routines first: their frames may refer to objects.
    routines_->Clear();
    tweens_->Clear();
    auto roots = std::move(roots_);
    roots_.clear();
    for (const auto& root : roots) root->MarkTreeDestroyed();
    for (const auto& root : roots) root->DeliverDestroy();
    components_.clear();
    roots.clear();
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject& result = *object;
    result.parent_ = parent;
    result.Siblings().push_back(std::move(object));
    return result;
}

void Engine::Destroy(Object& object) {
    if (object.IsDestroyed()) return;
    ++layoutChanges_;
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        gameObject->MarkTreeDestroyed();
    } else {
        object.MarkDestroyed();
    }
    destroyPending_ = true;
}

double Engine::IdleSeconds() const {
    // Components made since the frame began start in the next one.
    if (frameWanted_ || nextOrder_ != frameOrder_ || tweens_->ActiveCount() > 0) return 0;
    const double scaled = routines_->SecondsUntilDue();
    if (scaled <= 0) return 0;
    if (time_.TimeScale <= 0) return std::numeric_limits<double>::infinity();
    return scaled / time_.TimeScale;
}

void Engine::SetDataSource(std::unique_ptr<DataSource> source) { data_ = std::move(source); }

void Engine::SetFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_[static_cast<std::size_t>(phase)] = std::move(hook);
}

std::vector<Component*> Engine::LiveComponents() const {
    std::vector<Component*> live;
    live.reserve(components_.size());
    for (Component* c : components_) {
        if (!c->IsDestroyed()) live.push_back(c);
    }
    return live;
}

bool Engine::EarlierMade(const Component* component, std::uint64_t order) { return component->order_ < order; }

template <class F>
void Engine::ForEachActive(F&& call) {
    walking_ = true;
    for (std::size_t i = 0; i < active_.size() && active_[i]->order_ < frameOrder_; ++i) {
        call(active_[i]);
        if (!joined_.empty()) i = MergeJoined(i);
    }
    walking_ = false;
    if (!joined_.empty()) MergeJoined(0);
    SweepInactive();
}

std::size_t Engine::MergeJoined(std::size_t at) {
    const std::uint64_t current = at < active_.size() ? active_[at]->order_ : 0;
    for (Component* c : joined_) {
        auto place = std::lower_bound(active_.begin(), active_.end(), c->order_, EarlierMade);
        if (place == active_.end() || *place != c) active_.insert(place, c);
    }
    joined_.clear();
    if (at >= active_.size()) return at;
    return static_cast<std::size_t>(std::lower_bound(active_.begin(), active_.end(), current, EarlierMade) - active_.begin());
}

void Engine::SweepInactive() {
    if (!left_) return;
    left_ = false;
    std::erase_if(active_, [](Component* c) { return !c->enabledDelivered_; });
}

void Engine::NoteActivity(Component& component) {
    if (!component.enabledDelivered_) {
        // Skipped by the walks, and dropped by the sweep after the next one (or when
        // destroyed components are freed). A cell hidden and shown again in one
        // frame, as a list hands it out again, keeps its place.
        left_ = true;
        return;
    }
    if (walking_) {
        joined_.push_back(&component);
        return;
    }
    auto place = std::lower_bound(active_.begin(), active_.end(), component.order_, EarlierMade);
    if (place == active_.end() || *place != &component) active_.insert(place, &component);
}

// Whether a component in the walk is still to be called. OnEnable was delivered to it
// last exactly when it is enabled on an object active in the hierarchy (every change of
// those delivers OnEnable or OnDisable before the walk goes on), which spares walking
// up its ancestors; a destroyed one keeps the flag until it is freed.
bool Engine::Walked(const Component& component) { return component.enabledDelivered_ && !component.IsDestroyed(); }

void Engine::Step(double deltaTime) {
    if (deltaTime < 0) deltaTime = 0;
    time_.UnscaledDeltaTime = deltaTime;
    time_.DeltaTime = deltaTime * time_.TimeScale;
    time_.Now += time_.DeltaTime;
    time_.UnscaledNow += deltaTime;
    ++time_.FrameCount;
    frameWanted_ = false;

    auto runHook = [this](FramePhase phase) {
        if (auto& hook = hooks_[static_cast<std::size_t>(phase)]) hook();
    };

    runHook(FramePhase::Input);
    // Components added during this frame are left out: they start next frame.
    // Destroy is deferred, so the pointers stay valid for the whole frame.
    frameOrder_ = nextOrder_;
    ForEachActive([](Component* c) {
        if (!c->started_ && c->awoken_ && Walked(*c)) {
            c->started_ = true;
            c->Start();
        }
    });
    ForEachActive([](Component* c) {
        if (c->started_ && Walked(*c)) c->Update();
    });
    routines_->Tick();
    tweens_->Update(time_.DeltaTime);
    ForEachActive([](Component* c) {
        if (c->started_ && Walked(*c)) c->LateUpdate();
    });
    runHook(FramePhase::Layout);
    runHook(FramePhase::Render);
    FreeDestroyed();
}

void Engine::FreeDestroyed() {
    // OnDestroy may destroy further objects; repeat until nothing is pending.
    while (destroyPending_) {
        destroyPending_ = false;
        std::vector<std::unique_ptr<GameObject>> objects;
        std::vector<std::unique_ptr<Component>> components;
        for (auto& root : roots_) {
            if (root->IsDestroyed()) {
                objects.push_back(std::move(root));
            } else {
                root->CollectDestroyed(objects, components);
            }
        }
        std::erase(roots_, nullptr);
        for (const auto& c : components) {
            if (c->enabledDelivered_) {
                c->SetEnabledDelivered(false);
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
        }
        for (const auto& o : objects) o->DeliverDestroy();
        SweepInactive();
        std::erase_if(components_, [](Component* c) { return c->IsDestroyed(); });
        // A component added to a dying object during OnDestroy is dropped with it.
        components.clear();
        objects.clear();
    }
}

void Engine::Register(Component& component) {
    ++layoutChanges_;
    component.order_ = nextOrder_++;
    components_.push_back(&component);
}

void Engine::Pause(bool paused) {
    for (Component* c : LiveComponents()) {
        if (!c->IsDestroyed()) c->OnApplicationPause(paused);
    }
}

void Engine::Quit() {
    for (Component* c : LiveComponents()) {
        if (!c->IsDestroyed()) c->OnApplicationQuit();
    }
    quitRequested_ = true;
}

std::size_t Engine::ComponentCount() const { return LiveComponents().size(); }

}  // namespace engine
