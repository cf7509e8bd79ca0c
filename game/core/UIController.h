#pragma once
// The base of every view controller: full-screen views, popups and view pieces.

#include "engine/core/Component.h"

namespace quorvel {

class UIController : public engine::Component {};

}  // namespace quorvel
