#pragma once
// The fixed texts of the ad layer: object names, log lines and the rewarded-ad gate's toasts.
#include <string_view>

namespace AdConstants {

// The scene object that carries the ad manager.
inline constexpr char MANAGER_OBJECT_NAME[] = "AdManager";

// Debug log lines; the service name (or the error text) follows.
inline constexpr std::string_view LOG_ADAPTER_READY = "ads: adapter ready for ";
inline constexpr std::string_view LOG_REWARDED_SHARES_INTERSTITIAL = "ads: rewarded shares the interstitial adapter of ";
inline constexpr std::string_view LOG_LOAD_FAILED = "ads: load failed: ";
inline constexpr std::string_view LOG_SDK_REFUSED = "ads: the SDK refused ";
inline constexpr std::string_view LOG_NOT_SHARED_OWNER = "ads: an adapter not owned by the manager cannot register with the SDK";

// The rewarded-ad gate.
inline constexpr char TOAST_TICKET_USED[] = "Free-ad ticket used!";
inline constexpr char TOAST_NO_AD_AVAILABLE[] = "No ad available right now. Please try again later.";
inline constexpr float TOAST_SECONDS = 1.5f;

}  // namespace AdConstants
