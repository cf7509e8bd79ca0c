#pragma once
// The browser page's parameters as the executable's options: "?lang=ko" is "--lang ko",
// "?autoplay=first&until=ending" is "--autoplay first --until ending", a parameter
// without a value ("?log") is a flag. Only the options that make sense in a page are
// taken; folders, the live preview and the cloud exchange are the desktop's.

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct PageArguments {
    std::vector<std::string> Arguments;
    // "saves=page": an autoplay run keeps its progress in the page's storage, as the
    // executable's does with --save-dir, --config-dir and --state-dir, instead of in a
    // scratch folder (the page's own option, for reading on from a saved point).
    bool PageSaves = false;
    // "prefetch=off": the page fetches a picture or a piece of music only when the game
    // wants it, never in the background (a metered connection).
    bool Prefetch = true;
    // Why the query was refused; empty when it was taken.
    std::string Error;
};

// The arguments of a query string, with or without its leading "?"; values are
// percent-decoded and "+" is a space.
PageArguments ArgumentsFromQuery(std::string_view query);

}  // namespace quorvel
