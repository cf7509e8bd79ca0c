#pragma once
// What every caller of a popup does: create it from its template under a parent and
// show the message, and make the back-key handler that closes it.

#include <functional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/core/RootUIController.h"
#include "game/widgets/PopupParam.h"

namespace quorvel {

// Creates popup type T (UIPopupMessage or a subclass) from T::TemplatePath under parent
// and calls ShowMessage(param). nullptr, with nothing created, when parent is nullptr
// (no scene canvas to show it on) or the template lacks the component (logged).
template <class T>
T* OpenPopup(engine::Engine& engine, engine::GameObject* parent, PopupParam param) {
    if (!parent) return nullptr;
    engine::GameObject* made = engine::Instantiate(engine, T::TemplatePath, parent);
    if (!made) return nullptr;
    T* popup = made->GetComponent<T>();
    if (!popup) {
        engine::Debug::LogError(engine::Str(T::TemplatePath, " has no popup component"));
        engine.Destroy(*made);
        return nullptr;
    }
    popup->ShowMessage(std::move(param));
    return popup;
}

// The close handler onMessageDisable of a popup: false when the popup is already gone;
// otherwise runs beforeClose (if any; e.g. giving the focus back), destroys the popup
// and returns true. Push it on the scene root's OnESCActionStack and call it from the
// popup's button actions.
OnESCAction MakePopupCloseHandler(engine::Component& popup, std::function<void()> beforeClose = {});

}  // namespace quorvel
