#pragma once
// Stored preferences: typed key-value pairs kept in one JSON file in the user's data directory.
// Writes stay in memory until save() (the engine also saves at a normal exit). save() writes a
// temporary file, flushes it to disk and renames it over the old one, so a crash never leaves half
// a file. A damaged file is set aside beside it (never overwritten) and the game starts from
// defaults, saying so on stderr; one entry that does not fit its type (an int beyond int32, a long
// beyond int64, a value of another JSON type, a text over 1 MiB) costs only its own key, with a notice. Floats that are not finite are stored as the
// texts "nan", "inf" and "-inf" and read back as they were. Reading a key stored with another type
// gives the default.
#include <cstdint>
#include <filesystem>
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
    // Writes everything to disk; false (and a notice) when the write failed.
    static bool save();
    static bool dirty();

    static void open(const std::filesystem::path& dataDir);
    static void close();  // drops what was not saved
    static std::filesystem::path filePath();
    static std::filesystem::path defaultDataDir();
    // Where a damaged file was moved at open; empty when the file was sound.
    static std::filesystem::path setAsidePath();
    static std::vector<std::string> keys();
};

}  // namespace engine
