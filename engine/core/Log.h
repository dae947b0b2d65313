#pragma once
// The engine's logger. Off unless the command line turns it on (--log); the game may switch it off
// at start-up, but a forced log stays on. Warnings and errors that a player must see (a damaged
// save, a missing font) go through `notice`, which always writes to stderr.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

class Log {
public:
    static void info(std::string_view msg);
    static void warning(std::string_view msg);
    static void error(std::string_view msg);
    // An exception caught by the engine (or game) and skipped; `where` names the object or step.
    static void exception(std::string_view where, std::string_view what);
    // Always printed: things the player must know even with logging off.
    static void notice(std::string_view msg);

    static bool enabled();
    static void setEnabled(bool on);  // ignored while forced on
    static void setForced(bool on);
    // Tests keep notices off stderr (they still reach the sink).
    static void setQuietNotices(bool quiet);

    // Tests read what was logged; the sink sees every line, enabled or not.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void setSink(Sink sink);
    static int exceptionCount();
    static void resetCounts();
};

}  // namespace engine
