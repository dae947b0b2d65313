#pragma once
// Where analytics events go: one JSON line per event or row, appended to analytics.jsonl in the
// player's data directory, and the latest ones kept in memory (tests read them). Nothing leaves the
// machine. Until the file is opened (the analytics start-up step) lines wait in memory and are
// written when it opens; a file that cannot be opened is reported once and the game goes on.
//
//   {"kind":"event","name":"play_VessimSurvival","params":{"level":"Level_1"}}
//   {"kind":"row","values":["play_VessimSurvival","Level_1","Hero 5"]}
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class AnalyticsLog {
public:
    struct Record {
        enum class Kind { Event, Row };
        Kind kind = Kind::Event;
        std::string name;                                   // events only
        std::vector<std::pair<std::string, nlohmann::json>> params;  // events only: text or integer values
        std::vector<std::string> values;                    // rows only
        nlohmann::json toJson() const;
    };

    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // How many records stay in memory.
    static constexpr size_t KEPT_RECORDS = 256;

    static void event(std::string name, std::vector<std::pair<std::string, nlohmann::json>> params);
    static void row(std::vector<std::string> values);

    // Opens (appending) the file in the data directory and writes what waited; true when open.
    static bool open();
    static bool isOpen();
    static std::filesystem::path filePath();

    // The latest records, oldest first.
    static const std::deque<Record>& recent();
    static void clearRecent();

private:
    static void record(Record r);
    static void close();
};
