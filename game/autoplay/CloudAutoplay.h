#pragma once
// The cloud part of an autoplay run: taps away a chapter's prologue, opens the settings
// (the game scene's tab, or the lobby's window), presses the cloud save or load button, confirms a load, and reports
// the result popup's text with its code name:
//   > settings
//   > cloud download
//   > confirm: Yes
//   == cloud download: Your progress was loaded from the cloud. The game will restart. (SUCCESS)
// It finishes when the result has been reported, or gives up after a limit of real
// time (an exchange runs in real time, not on the virtual clock).

#include <functional>
#include <string>

#include "engine/core/Forward.h"
#include "game/cloud/CloudSaveController.h"

namespace quorvel {

class CloudAutoplay {
public:
    enum class Action { Upload, Download };

    CloudAutoplay(engine::Engine& engine, Action action, std::function<void(const std::string&)> report);
    ~CloudAutoplay();
    CloudAutoplay(const CloudAutoplay&) = delete;
    CloudAutoplay& operator=(const CloudAutoplay&) = delete;

    // "upload" or "download"; nothing for any other word.
    static std::optional<Action> Parse(const std::string& word);

    // Whether the lobby or the game scene is up, so the run can start.
    static bool SceneReady(engine::Engine& engine);
    // Looks at the frame just run and takes the next step. Call after every frame.
    void AfterFrame();
    bool Finished() const { return finished_; }
    // Whether the exchange succeeded.
    bool Succeeded() const { return succeeded_; }

private:
    enum class Step { Open, Press, Confirm, Waiting, Done };
    void Finish(bool succeeded, const std::string& line);

    engine::Engine& engine_;
    Action action_;
    std::function<void(const std::string&)> report_;
    Step step_ = Step::Open;
    int frames_ = 0;
    double startedAt_ = 0;
    bool finished_ = false;
    bool succeeded_ = false;
};

}  // namespace quorvel
