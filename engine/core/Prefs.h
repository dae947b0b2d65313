#pragma once
// Stored preferences: typed key-value pairs kept in one JSON file in the user's data directory.
// Writes stay in memory until saved. save() is a request: asked inside a frame it is written once,
// as the frame's very last step (so everything one player action changes reaches the disk in one
// file); asked between frames (start-up, window events, a test calling a store) it is written at
// once. flush() writes now; the engine flushes at a normal exit. A write goes to a temporary file,
// flushed to disk and renamed over the old one, so a crash never leaves half a file. A damaged
// file is set aside beside it (never overwritten) and the game starts from defaults, saying so on
// stderr; one entry that does not fit its type (an int beyond int32, a long beyond int64, a value
// of another JSON type, a text over 1 MiB) costs only its own key, with a notice. Floats that are not finite are stored as the
// texts "nan", "inf" and "-inf" and read back as they were. Reading a key stored with another type
// gives the default.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Prefs {
public:
    static int32_t getInt(const std::string& key, int32_t def = 0);
    static void setInt(const std::string& key, int32_t value);
    static int64_t getLong(const std::string& key, int64_t def = 0);
    static void setLong(const std::string& key, int64_t value);
    static float getFloat(const std::string& key, float def = 0.f);
    static void setFloat(const std::string& key, float value);
    static std::string getString(const std::string& key, const std::string& def = "");
    static void setString(const std::string& key, const std::string& value);

    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();
    // Asks for everything to reach the disk: inside a frame at its end (true), else at once (false
    // and a notice when the write failed).
    static bool save();
    // Writes everything now, whatever the frame; false (and a notice) when the write failed.
    static bool flush();
    // Something is not on disk yet (written values or a save still to come).
    static bool dirty();

    // The engine brackets each frame: saves asked for in between are written by endFrame, once.
    static void beginFrame();
    static void endFrame();

    // The write seam: called with the whole text of each file, right before it is written and right
    // after it replaced the old one. It outlives open and close (the tests keep a copy of every file
    // across restarts; the program can stop itself at a chosen write).
    enum class WriteStage { Before, After };
    using WriteObserver = std::function<void(WriteStage, const std::string& text)>;
    static void setWriteObserver(WriteObserver observer);

    static void open(const std::filesystem::path& dataDir);
    static void close();  // drops what was not saved
    static std::filesystem::path filePath();
    static std::filesystem::path defaultDataDir();
    // Where a damaged file was moved at open; empty when the file was sound.
    static std::filesystem::path setAsidePath();
    static std::vector<std::string> keys();
};

}  // namespace engine
