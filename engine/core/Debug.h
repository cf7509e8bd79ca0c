#pragma once
// The logging facade. Every part of the program logs through it and nothing else.
// Without an output every message is discarded; the game sends them to its log file
// in the state folder (LogFile), development adds standard error with the QUORVEL_LOG
// environment variable or the --log flag, and tests capture messages.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Log, Warning, Error };

// Name of a level as printed: "log", "warning", "error".
std::string_view LogLevelName(LogLevel level);

// Joins the parts into one text, each written as a stream would write it.
template <class... Parts>
std::string Str(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

class Debug {
public:
    // One message as a sink sees it.
    struct Message {
        LogLevel Level;
        std::string Text;
    };
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);

    // Any other message is written as a stream would write it.
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void Log(const T& message, const Object* context = nullptr) { Log(Str(message), context); }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void LogWarning(const T& message, const Object* context = nullptr) { LogWarning(Str(message), context); }
    template <class T>
        requires(!std::is_convertible_v<const T&, std::string_view>)
    static void LogError(const T& message, const Object* context = nullptr) { LogError(Str(message), context); }

    // Sends every message to standard error from now on ("[warning] text").
    static void EnableStandardError();
    // Writes one message to standard error as EnableStandardError does.
    static void WriteStandardError(LogLevel level, std::string_view text);
    // Turns output on when QUORVEL_LOG is set to anything but "" or "0".
    static void EnableFromEnvironment();
    // Replaces the output; an empty sink discards everything again.
    static void SetSink(Sink sink);
    // True when messages go anywhere; callers may skip building costly texts otherwise.
    static bool IsEnabled();

    // Collects every message while it lives, in addition to the current output.
    // Captures nest; the innermost and all outer ones see every message.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<Message>& Messages() const { return messages_; }
        // True when some message of the level contains the text.
        bool Contains(LogLevel level, std::string_view text) const;
        // Number of messages of the level that contain the text.
        int Count(LogLevel level, std::string_view text) const;
        void Clear() { messages_.clear(); }

    private:
        friend class Debug;
        std::vector<Message> messages_;
    };

private:
    static void Write(LogLevel level, std::string_view message, const Object* context);
};

}  // namespace engine
