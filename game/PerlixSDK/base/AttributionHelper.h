#pragma once
// Keeps the install attribution that the SDK reports and calls one listener with it, once per run:
// whichever comes first of a registration while the info is known, an info arriving while a
// listener is registered, or CallOnce. Later infos replace the held one but call nobody.
//
// The last attribution message is stored in the preferences (through StoreText, by the callback
// receiver), so that GetAttributionInfo knows it again after a restart without a new message.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "PerlixSDK/bean/InitRecords.h"
#include "PerlixSDK/bean/AttributionInfo.h"

class AttributionHelper {
public:
    using Listener = std::function<void(const std::optional<AttributionInfo>&)>;

    static AttributionHelper& GetInstance();

    // Replaces the earlier listener; calls it at once when info is held and no listener was called yet.
    void SetAttributionInfoListener(Listener listener);
    // Holds the info (which may be none) and calls the listener when none was called yet.
    void SetAttributionInfo(const std::optional<AttributionInfo>& info);
    // Calls the listener with whatever is held (possibly none), when none was called yet.
    void CallOnce();
    // The longest attribution text stored or read: a record is five short texts, well under 1 KiB.
    static constexpr size_t MAX_STORED_TEXT = 16 * 1024;
    // Whether an attribution text is within MAX_STORED_TEXT; a longer one is said once, as `what`.
    static bool FitsStoredSize(std::string_view text, std::string_view what);
    // Stores a received record's text for later runs and saves it. A text past MAX_STORED_TEXT is
    // not stored (a later run would read it as none anyway); the stored entry stays as it was.
    static bool StoreText(const std::string& text);

    // The held info; when none is held, the stored attribution text is read into it first (that
    // load calls nobody). Stored text that is blank, longer than MAX_STORED_TEXT or does not read
    // as a record counts as none; the stored entry stays as it was.
    std::optional<AttributionInfo> GetAttributionInfo();

    bool listenerCalled() const { return listenerCalled_; }

private:
    AttributionHelper() = default;
    void callListener();

    std::optional<AttributionInfo> info_;
    Listener listener_;
    bool listenerCalled_ = false;
    bool storedTextRead_ = false;
};
