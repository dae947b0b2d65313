#pragma once
// The phone services a desktop build does not have, as stand-ins: vibration does nothing, the
// store's review prompt and opening a web address are only written to the log (and remembered, so
// that tests can see what the game asked for). Nothing here opens a browser or a store.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Platform {
public:
    // Haptics: no effect on the desktop.
    static void vibrate() {}

    // Logs the request; the desktop has no store to ask for a rating.
    static void requestStoreReview();
    static int32_t storeReviewRequests();

    // Logs the address (control characters shown escaped); false for an empty one.
    static bool openUrl(std::string_view url);
    static const std::vector<std::string>& openedUrls();

    // Forgets the requests (called at every shutdown).
    static void reset();
};

}  // namespace engine
