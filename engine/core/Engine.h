#pragma once
// The frame loop, the object tree and the services every component reaches through
// its object. One frame (Step):
//   input hook → Start of new components → Update → routines → tweens → LateUpdate
//   → layout hook → render hook → objects destroyed during the frame are freed.
// The frame walks only enabled components of active objects, so inactive objects (a
// list's recycled cells, templates) cost nothing per frame however many there are.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/StandardFolders.h"

namespace engine {

// Points of the frame where a later layer (input, layout, rendering) plugs in.
enum class FramePhase { Input, Layout, Render, Count };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Makes an object under a parent, or a root when parent is nullptr.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Marks an object (with its children and components) or a component gone at once
    // and frees it at the end of the frame. Destroying twice is harmless.
    void Destroy(Object& object);

    // Runs one frame that lasted deltaTime real seconds.
    void Step(double deltaTime);
    // Asks for the next frame at the frame rate: called during a frame by what changes
    // with time on its own (an animation playing, a fade), or between frames by what
    // queued work for the next one. Without it, and without tweens or routines to run,
    // a backend may wait for input instead (see IdleSeconds).
    void WantFrame() { frameWanted_ = true; }
    // Real seconds after the last frame before anything but input needs another one: 0
    // while a frame was asked for, a tween runs, a component is waiting for its Start or
    // a routine waits for a frame or a condition; else the time until the first timed
    // routine wait is over (infinity when there is none, or while time is paused).
    double IdleSeconds() const;
    const Time& GetTime() const { return time_; }
    void SetTimeScale(double scale) { time_.TimeScale = scale; }

    RoutineScheduler& Routines() { return *routines_; }
    TweenManager& Tweens() { return *tweens_; }
    // Reads files of the read-only data folder asynchronously.
    DataSource& Data() { return *data_; }
    void SetDataSource(std::unique_ptr<DataSource> source);
    StandardFolders& Folders() { return folders_; }

    void SetFrameHook(FramePhase phase, std::function<void()> hook);

    // The service of type T that a later layer attached (user interface, input, audio,
    // scenes), or nullptr. At most one per type; services outlive the object tree.
    template <class T>
    T* FindService() const {
        for (const auto& [type, service] : services_) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
        }
        return nullptr;
    }
    // Attaches a service, replacing the one of the same type; returns it.
    template <class T>
    T& SetService(std::unique_ptr<T> service) {
        T& result = *service;
        std::shared_ptr<void> shared(std::move(service));
        for (auto& [type, existing] : services_) {
            if (type == std::type_index(typeid(T))) {
                existing = std::move(shared);
                return result;
            }
        }
        services_.emplace_back(std::type_index(typeid(T)), std::move(shared));
        return result;
    }

    // Delivers OnApplicationPause to every live component.
    void Pause(bool paused);
    // Delivers OnApplicationQuit to every live component and asks the loop to end.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    std::size_t RootCount() const { return roots_.size(); }
    GameObject& GetRoot(std::size_t index) const { return *roots_.at(index); }

    // The first component of type T in the tree, roots in order, depth first.
    template <class T>
    T* FindComponent(IncludeInactive inactive = IncludeInactive::No) const {
        for (const auto& root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    // Counts changes that can change a user-interface rectangle's size: a size field
    // set to a new value (NoteLayoutChange), an object given a new parent, a component
    // added or destroyed. Sizes computed at one count hold until the next.
    std::uint64_t LayoutChanges() const { return layoutChanges_; }
    void NoteLayoutChange() { ++layoutChanges_; }

    // Live components in creation order (for tools and tests).
    std::size_t ComponentCount() const;

private:
    friend class GameObject;
    friend class Component;
    void Register(Component& component);
    void FreeDestroyed();
    std::vector<Component*> LiveComponents() const;
    // A component's OnEnable or OnDisable was delivered: it joins or leaves the frame.
    void NoteActivity(Component& component);
    // Calls call on every component that was enabled and active when the frame began
    // and still is, in creation order; components enabled meanwhile are reached too.
    template <class F>
    void ForEachActive(F&& call);
    // Drops from the walk the components that left it while it ran.
    void SweepInactive();
    // Puts the components that joined during a walk into their places; returns the new
    // position of the component at position at.
    std::size_t MergeJoined(std::size_t at);
    static bool Walked(const Component& component);
    // Orders active_ by creation.
    static bool EarlierMade(const Component* component, std::uint64_t order);

    Time time_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<DataSource> data_;
    StandardFolders folders_;
    std::array<std::function<void()>, static_cast<std::size_t>(FramePhase::Count)> hooks_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    // Components whose OnEnable was delivered last, in creation order. During a walk
    // the list does not change under it: those that leave stay (skipped) until it
    // ends, those that join wait in joined_ until the component being called returns.
    // Outside a walk, those that leave stay too, until the sweep after the next walk.
    std::vector<Component*> active_;
    std::vector<Component*> joined_;
    bool walking_ = false;
    // Whether components left since the last sweep (they stay in active_, skipped, so
    // that one which comes back before the sweep costs no move of the list).
    bool left_ = false;
    // Counts changes of active flags and parents, which tell an activity refresh that a
    // hook changed what it had worked out.
    std::uint64_t activityChanges_ = 0;
    std::uint64_t layoutChanges_ = 1;
    // The children that activity refreshes still have to walk, innermost last.
    std::vector<GameObject*> activityStack_;
    // Components made from this order on were made during the frame: they wait.
    std::uint64_t frameOrder_ = 0;
    std::uint64_t nextOrder_ = 0;
    bool destroyPending_ = false;
    bool frameWanted_ = true;
    bool quitRequested_ = false;
};

}  // namespace engine
