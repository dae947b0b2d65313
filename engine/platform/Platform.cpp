/*
 * Records store review requests and opened addresses in one shared state and writes them to the
 * log. The first access to that state registers a shutdown hook that clears it, so one run's
 * requests do not carry over into the next.
 */
#include "engine/platform/Platform.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    int32_t reviews = 0;
    std::vector<std::string> urls;
};

State& state() {
    static State s;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] { Platform::reset(); });
    }
    return s;
}

// A text safe to put on one log line.
std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Taken as unsigned, bytes from 0x80 up pass unchanged, so UTF-8 text stays readable; a
        // newline becomes the four characters \x0a.
        if (u < 0x20 || u == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void Platform::requestStoreReview() {
    ++state().reviews;
    Log::info("platform: store review prompt requested (no store on this platform)");
}

int32_t Platform::storeReviewRequests() { return state().reviews; }

bool Platform::openUrl(std::string_view url) {
    if (url.empty()) {
        Log::warning("platform: asked to open an empty URL");
        return false;
    }
    // The address is kept as given; the escaping applies to the log line alone.
    state().urls.emplace_back(url);
    Log::info("platform: open URL " + printable(url));
    return true;
}

const std::vector<std::string>& Platform::openedUrls() { return state().urls; }

void Platform::reset() { state() = State{}; }

}  // namespace engine
