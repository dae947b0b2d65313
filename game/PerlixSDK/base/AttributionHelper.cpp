/*
 * Holds the current attribution and one listener, and spends a single listener call per run.
 * Registration, arriving info and CallOnce all test the same listenerCalled_ flag before going
 * through callListener. Stored text takes a separate path: StoreText writes it to the preferences
 * without touching the held info, and GetAttributionInfo parses it only while nothing is held.
 */
#include "PerlixSDK/base/AttributionHelper.h"

#include "PerlixSDK/PerlixSDKConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

AttributionHelper& AttributionHelper::GetInstance() {
    // The shutdown hook is registered inside the initializer, so it is added once, on the first
    // call. Later shutdowns assign a fresh helper to the same object, so references handed out
    // earlier stay valid.
    static AttributionHelper instance = [] {
        // A restart is a new run: nothing held, no listener, the single call not used up.
        engine::Engine::onEveryShutdown([] { instance = AttributionHelper(); });
        return AttributionHelper();
    }();
    return instance;
}

void AttributionHelper::callListener() {
    // Set before the call, so a listener that calls back into this class cannot be called a second
    // time.
    listenerCalled_ = true;
    const Listener listener = listener_;  // the listener may register another
    listener(info_);
}

void AttributionHelper::SetAttributionInfoListener(Listener listener) {
    listener_ = std::move(listener);
    if (info_ && listener_ && !listenerCalled_) callListener();
}

void AttributionHelper::SetAttributionInfo(const std::optional<AttributionInfo>& info) {
    info_ = info;
    if (listener_ && !listenerCalled_) callListener();
}

void AttributionHelper::CallOnce() {
    if (listener_ && !listenerCalled_) callListener();
}

bool AttributionHelper::FitsStoredSize(std::string_view text, std::string_view what) {
    if (text.size() <= MAX_STORED_TEXT) return true;
    engine::Log::notice(std::string(PerlixSDKConstants::kLogPrefix) + std::string(what) + " holds " +
                        std::to_string(text.size()) + " bytes, more than " + std::to_string(MAX_STORED_TEXT) +
                        "; taken as none");
    return false;
}

bool AttributionHelper::StoreText(const std::string& text) {
    if (!FitsStoredSize(text, "the received attribution")) return false;
    engine::Prefs::setString(PerlixSDKConstants::kAttributionPrefKey, text);
    engine::Prefs::save();
    return true;
}

std::optional<AttributionInfo> AttributionHelper::GetAttributionInfo() {
    const std::string key = PerlixSDKConstants::kAttributionPrefKey;
    // Read once a run: a stored text that does not fit is said once, not at every question.
    if (!info_ && !storedTextRead_ && engine::Prefs::hasKey(key)) {
        // Set only once a stored entry was found: while the key is absent, each question looks
        // again.
        storedTextRead_ = true;
        const std::string stored = engine::Prefs::getString(key, PerlixSDKConstants::kDefaultText);
        if (FitsStoredSize(stored, "the stored attribution") && !sdkIsBlank(stored)) {
            try {
                // Held directly rather than through SetAttributionInfo, which would use up the
                // listener's call.
                info_ = AttributionInfo::FromJson(stored);
            } catch (const SdkRecordError& e) {
                engine::Log::warning(std::string(PerlixSDKConstants::kLogPrefix) +
                                     "the stored attribution does not read; taken as none: " + e.what());
            }
        }
    }
    return info_;
}
