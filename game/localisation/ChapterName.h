#pragma once
// How a chapter is named wherever it is shown (the title bar, the timeline, the chat log):
// the opening chapter is the prologue, every later one "Chapter N"; a title puts that
// label before a name, as the language writes it ("Chapter 1: The Causeway",
// "第1章：土手道"). The texts themselves follow the same scheme (content/Glossary.md).

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Text ids of the scheme: "Chapter {0}", "Prologue" and the title's "{0}: {1}".
inline constexpr std::int32_t kChapterLabelText = 3;
inline constexpr std::int32_t kPrologueLabelText = 4;
inline constexpr std::int32_t kChapterTitleText = 20;

// The chapter's label in the current language: the prologue for day 0, else "Chapter N".
std::string ChapterLabel(std::int32_t day);
// The label followed by a name: "Chapter 1: Ostrin's Way".
std::string ChapterTitle(std::int32_t day, std::string_view name);
// The chapter a route belongs to: route 1000 is the prologue's, 1010 to 1019 chapter 1's.
constexpr std::int32_t RouteChapter(std::int32_t route) { return (route % 1000) / 10; }

}  // namespace quorvel
