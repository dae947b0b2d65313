/*
 * Sends the four levelled calls through write(), which counts exceptions, feeds the sink and then
 * prints if logging is on or forced. notice() goes its own way, so it prints even with logging
 * off. One mutex guards the sink and the exception count.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
bool g_enabled = false;
bool g_forced = false;
bool g_quietNotices = false;
int g_exceptions = 0;
Log::Sink g_sink;

void write(LogLevel level, std::string_view msg) {
    std::lock_guard lock(g_mutex);
    // Counted ahead of the on/off test, so exceptionCount() is right even when nothing is printed.
    if (level == LogLevel::Exception) ++g_exceptions;
    // The sink runs with the mutex held, and std::mutex is not recursive: a sink that logs would
    // lock up.
    if (g_sink) g_sink(level, msg);
    if (!(g_enabled || g_forced)) return;
    const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning"
                    : level == LogLevel::Error ? "error" : "exception";
    // The length is passed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(msg.size()), msg.data());
}
}  // namespace

void Log::info(std::string_view msg) { write(LogLevel::Info, msg); }
void Log::warning(std::string_view msg) { write(LogLevel::Warning, msg); }
void Log::error(std::string_view msg) { write(LogLevel::Error, msg); }
void Log::exception(std::string_view where, std::string_view what) {
    std::string line(where);
    line += ": ";
    line += what;
    write(LogLevel::Exception, line);
}
void Log::notice(std::string_view msg) {
    {
        std::lock_guard lock(g_mutex);
        if (g_sink) g_sink(LogLevel::Warning, msg);
        if (g_quietNotices) return;
    }
    std::fprintf(stderr, "vessim: %.*s\n", static_cast<int>(msg.size()), msg.data());
}
bool Log::enabled() { return g_enabled || g_forced; }
void Log::setEnabled(bool on) { g_enabled = on; }
void Log::setForced(bool on) { g_forced = on; }
void Log::setQuietNotices(bool quiet) { g_quietNotices = quiet; }
void Log::setSink(Sink sink) { std::lock_guard lock(g_mutex); g_sink = std::move(sink); }
int Log::exceptionCount() { std::lock_guard lock(g_mutex); return g_exceptions; }
void Log::resetCounts() { std::lock_guard lock(g_mutex); g_exceptions = 0; }

}  // namespace engine
