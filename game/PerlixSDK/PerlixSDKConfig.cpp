/*
 * Searches the candidate files for a usable configuration text and hands it to one stored
 * callback. GetConfig stores that callback and starts the ReadStreamAssetsFile routine, which
 * waits for one file at a time, passes its text through acceptedText, and finishes by calling
 * RunAfterReadFile. The callback is shared static state, so a later GetConfig replaces the
 * receiver for a search still running.
 */
#include "PerlixSDK/PerlixSDKConfig.h"

#include <memory>
#include <optional>

#include "PerlixSDK/PerlixSDKConstants.h"

namespace C = PerlixSDKConstants;
namespace F = PerlixSDKConstants::Front;

PerlixSDKConfig::Callback PerlixSDKConfig::configCallback;

namespace {

constexpr char kWhiteSpace[] = " \t\n\v\f\r";

bool isBlank(const std::string& text) { return text.find_first_not_of(kWhiteSpace) == std::string::npos; }

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return text.substr(first, last - first + 1);
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty `from` would match at the same place for ever.
    if (from.empty()) return;
    // The search resumes after the inserted text, so a replacement that contains `from` is not
    // replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction below would wrap round for a text shorter
    // than the suffix.
    return !suffix.empty() && text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// One asynchronous read, shared by the routine and the read's completion.
struct PendingRead {
    bool done = false;
    std::optional<std::string> text;
};

// The initialiser runs once at load time, only to register the shutdown hook; the value itself
// carries no information.
const bool g_resetHooked = [] {
    // The callback belongs to one run's front.
    engine::Engine::onEveryShutdown([] { PerlixSDKConfig::configCallback = nullptr; });
    return true;
}();

}  // namespace

std::vector<std::string> PerlixSDKConfig::configFileNames() {
    std::vector<std::string> names;
    for (const char* name : C::kConfigFileNames) names.emplace_back(name);
    return names;
}

void PerlixSDKConfig::GetConfig(engine::Behaviour* host, Callback callback) {
    configCallback = std::move(callback);
    // Without a host the callback stays stored, but no search starts.
    if (!host) return;
    host->startRoutine(ReadStreamAssetsFile(configFileNames(), &PerlixSDKConfig::RunAfterReadFile));
}

std::optional<std::string> PerlixSDKConfig::acceptedText(std::string text) {
    text = trim(text);
    // The filter runs before the marker test, so a byte order mark in front of "<html>" does not
    // hide the "<" and the page is still rejected.
    replaceAll(text, F::kConfigFilterText, F::kConfigFilterReplacement);
    if (startsWith(text, F::kConfigRejectedLead) || endsWith(text, F::kConfigRejectedTrail)) return std::nullopt;
    return text;
}

// The names are taken by value because the routine outlives the call that starts it.
engine::Routine PerlixSDKConfig::ReadStreamAssetsFile(std::vector<std::string> fileNames, Callback found) {
    co_await engine::nextFrame();
    std::optional<std::string> text;
    for (const std::string& name : fileNames) {
        const std::string path = std::string(C::kStreamingAssetsFolder) + "/" + name;
        engine::Log::info(std::string(C::kLogPrefix) + "reading the configuration candidate " + path);
        // Shared ownership lets a late completion write its result even if the routine has been
        // dropped meanwhile.
        auto read = std::make_shared<PendingRead>();
        engine::Resources::readTextAsync(path, [read](std::optional<std::string> t) {
            read->text = std::move(t);
            // Set last, since the waiting routine reads the text as soon as this is true.
            read->done = true;
        });
        engine::WaitUntil completed([read] { return read->done; });
        co_await completed;
        if (!read->text) {
            engine::Log::info(std::string(C::kLogPrefix) + "the configuration candidate " + path + " cannot be read");
            continue;
        }
        text = acceptedText(std::move(*read->text));
        if (text) break;
        engine::Log::info(std::string(C::kLogPrefix) + "the configuration candidate " + path + " is not a configuration");
    }
    if (!text || isBlank(*text)) {
        engine::Log::error(std::string(C::kLogPrefix) +
                           "no configuration found among the candidates; the SDK is not started");
        co_return;
    }
    engine::Log::info(std::string(C::kLogPrefix) + "configuration found");
    if (found) found(*text);
}

void PerlixSDKConfig::RunAfterReadFile(const std::string& text) {
    if (!configCallback) return;
    engine::Log::info(std::string(C::kLogPrefix) + "handing the configuration over");
    // Called through a copy, so the callback may replace or clear configCallback while it runs.
    const Callback callback = configCallback;
    callback(text);
}
