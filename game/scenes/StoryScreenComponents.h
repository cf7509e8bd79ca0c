#pragma once
// Registers the component types of the death, dream and ending screens, the review
// request's popup and the credits for templates.

namespace quorvel {

// Adds the types to the engine's global component registry (safe to repeat).
void RegisterStoryScreenComponents();

}  // namespace quorvel
