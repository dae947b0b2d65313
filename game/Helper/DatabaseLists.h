#pragma once
// Reading one list of the game database record by record: a record that does not read, or that its
// check refuses, is left out with a notice naming the file, the list and the record's index, and
// the records around it are kept. A list that is not a list is refused whole; a missing one is empty.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Helper/DamagedDataGate.h"

// The database record at `path`; none, with a notice naming the file and saying `withoutIt` (what
// the game goes on without), when it is missing or is no JSON.
std::shared_ptr<const nlohmann::json> loadDatabaseRecord(std::string_view path, std::string_view withoutIt);

// The game database record of the run (Data/PersistenceAsset.json), read once after every boot and
// shared by everything that reads it; none when it is missing or does not read, said once.
const nlohmann::json* gameDatabaseRecord();
// True when the game database of the run is there but does not read (cut short, empty, not UTF-8,
// too deep, not a record): the game then runs with empty lists, says so on the home screen, and
// opens no mode. A missing database only empties the lists.
bool gameDatabaseDamaged();
// Reads the record again at its next use (a test that rewrites the file, a database installed and
// then dropped).
void forgetGameDatabaseRecord();

// The notice of one refused part of the database read from `source`.
void refuseDatabaseRecord(std::string_view source, const std::string& what);

// The check that keeps every record that reads.
struct KeepEveryRecord {
    template <class T>
    std::string operator()(const T&, const std::vector<T>&) const {
        return {};
    }
};

// `check(record, kept)` answers why a record that read is refused (empty: kept); `read(json)` makes
// a record and throws std::exception for one that does not read.
template <class T, class Check, class Read>
void readDatabaseList(const nlohmann::json& j, const char* name, std::string_view source, std::vector<T>& out, Check check,
                      Read read) {
    out.clear();
    if (!j.contains(name)) return;
    const nlohmann::json& list = j.at(name);
    if (!list.is_array()) {
        refuseDatabaseRecord(source, std::string(name) + " (not a list)");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
        try {
            T record = read(list[i]);
            if (const std::string why = check(record, out); !why.empty()) {
                refuseDatabaseRecord(source, where + " (" + why + ")");
                continue;
            }
            out.push_back(std::move(record));
        } catch (const std::exception& e) {
            refuseDatabaseRecord(source, where + " (" + e.what() + ")");
        }
    }
}

// Records read with their from_json.
template <class T, class Check>
void readDatabaseList(const nlohmann::json& j, const char* name, std::string_view source, std::vector<T>& out, Check check) {
    readDatabaseList(j, name, source, out, check, [](const nlohmann::json& record) { return record.get<T>(); });
}

// Every record that reads is kept.
template <class T>
void readDatabaseList(const nlohmann::json& j, const char* name, std::string_view source, std::vector<T>& out) {
    readDatabaseList(j, name, source, out, KeepEveryRecord{});
}
