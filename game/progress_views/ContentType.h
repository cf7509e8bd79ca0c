#pragma once
// Which collection the history window lists.

namespace quorvel {

enum class ContentType { NONE = 0, HISTORY = 1, ACHIEVEMENT = 2 };

}  // namespace quorvel
