#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The token of a prepared review prompt.
struct ReviewInfo {
    uint64_t id = 0;
};

// The store's in-app review service.
class ReviewManager {
public:
    static constexpr std::string_view ERROR_UNAVAILABLE = "unavailable";

    // An answer that arrives later; done once the service has answered.
    struct Operation {
        bool isDone = false;
        std::string error;  // empty on success
        std::optional<ReviewInfo> result;
    };
    std::shared_ptr<Operation> requestReviewFlow();
    std::shared_ptr<Operation> launchReviewFlow(const ReviewInfo& info);
};
