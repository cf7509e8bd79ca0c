#pragma once
// The progress views' component types, registered for templates.

namespace quorvel {

// The picture viewer, the timeline map and its cells, the route content view, the chat
// log and the lobby's checkpoint panel.
void RegisterProgressViewComponents();

}  // namespace quorvel
