#pragma once
// Finds the SDK's configuration text among the packaged streaming assets: the candidate files are
// read one after another, asynchronously, and the first acceptable text goes to the callback.
//
// A candidate is read through the engine's asynchronous file read. One that cannot be read is
// skipped. One that reads is trimmed of white space at both ends, cleaned of the filter text, and
// accepted unless it begins with the rejected leading marker or ends with the rejected trailing
// marker. The first accepted text ends the search, even an empty one; an accepted text that is
// empty or white space only is then an error (logged), and the callback is not called. Nothing of
// a configuration text is ever logged: it may hold keys.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"

class PerlixSDKConfig {
public:
    using Callback = std::function<void(const std::string&)>;

    // The candidate files, in the order they are tried (names inside the streaming-assets folder).
    static std::vector<std::string> configFileNames();
    // The receiver of the text found; set by GetConfig.
    static Callback configCallback;

    // Stores the callback and starts the search as a routine on `host`.
    static void GetConfig(engine::Behaviour* host, Callback callback);
    static engine::Routine ReadStreamAssetsFile(std::vector<std::string> fileNames, Callback found);
    static void RunAfterReadFile(const std::string& text);

    // One candidate's text as read: trimmed and filtered; none when the markers reject it.
    static std::optional<std::string> acceptedText(std::string text);
};
