/*
 * Keeps analytics records in memory and writes each as a JSON line to a local file. Both event and
 * row end in record, which serializes the record, passes the line to writeLine and then stores the
 * record among the recent ones. All functions share one State, whose file pointer decides whether
 * a line is written or waits. Logging may start before open, which writes the waiting lines first.
 * There is no locking, so calls must not overlap across threads.
 */
#include "Helper/AnalyticsLog.h"

#include <fstream>
#include <memory>

#include "Helper/StaticReset.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace {

// Bounds the memory used before the file opens; once this many lines wait, newer ones are dropped
// and the oldest are kept.
constexpr size_t kMaxWaitingLines = 4096;

struct State {
    std::deque<AnalyticsLog::Record> recent;
    std::vector<std::string> waiting;  // lines made before the file opened
    std::unique_ptr<std::ofstream> file;
    bool openFailed = false;
};

State& state() {
    // Built on first use, so logging works even while other static objects are still being set up.
    static State s;
    return s;
}

void writeLine(const std::string& line) {
    State& s = state();
    if (!s.file) {
        // Before the start-up step opens the file; a file that could not be opened takes nothing.
        if (!s.openFailed && s.waiting.size() < kMaxWaitingLines) s.waiting.push_back(line);
        return;
    }
    *s.file << line << '\n';
    // Flushed per line, so what was logged does not sit in the stream's buffer until close.
    s.file->flush();
}

}  // namespace

nlohmann::json AnalyticsLog::Record::toJson() const {
    nlohmann::json j = nlohmann::json::object();
    if (kind == Kind::Event) {
        j["kind"] = "event";
        j["name"] = name;
        // Starts as an object so that an event without parameters writes {} and not null. A
        // repeated key keeps its last value.
        nlohmann::json p = nlohmann::json::object();
        for (const auto& [key, value] : params) p[key] = value;
        j["params"] = std::move(p);
    } else {
        j["kind"] = "row";
        j["values"] = values;
    }
    return j;
}

void AnalyticsLog::event(std::string name, std::vector<std::pair<std::string, nlohmann::json>> params) {
    Record r;
    r.kind = Record::Kind::Event;
    r.name = std::move(name);
    r.params = std::move(params);
    record(std::move(r));
}

void AnalyticsLog::row(std::vector<std::string> values) {
    Record r;
    r.kind = Record::Kind::Row;
    r.values = std::move(values);
    record(std::move(r));
}

void AnalyticsLog::record(Record r) {
    whenRestarted<AnalyticsLog>(&AnalyticsLog::close);
    // Texts from callers may hold anything: invalid UTF-8 is replaced rather than refused.
    writeLine(r.toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    State& s = state();
    // The move must come after the line is made, because it empties the record.
    s.recent.push_back(std::move(r));
    while (s.recent.size() > KEPT_RECORDS) s.recent.pop_front();
}

std::filesystem::path AnalyticsLog::filePath() { return engine::Prefs::filePath().parent_path() / FILE_NAME; }

// Can be called again: an open file returns true at once, and after a failure the next call tries
// anew.
bool AnalyticsLog::open() {
    whenRestarted<AnalyticsLog>(&AnalyticsLog::close);
    State& s = state();
    if (s.file) return true;
    const std::filesystem::path path = filePath();
    std::error_code ec;
    // An error here is ignored because the stream check below catches a directory that could not
    // be made.
    if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), ec);
    auto file = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*file) {
        if (!s.openFailed) engine::Log::notice("analytics: cannot write " + path.string() + "; events stay in memory");
        // Stops further lines from waiting. Those already waiting stay and are written if a later
        // call succeeds.
        s.openFailed = true;
        return false;
    }
    s.file = std::move(file);
    for (const std::string& line : s.waiting) *s.file << line << '\n';
    s.waiting.clear();
    s.file->flush();
    return true;
}

bool AnalyticsLog::isOpen() { return state().file != nullptr; }

const std::deque<AnalyticsLog::Record>& AnalyticsLog::recent() { return state().recent; }

void AnalyticsLog::clearRecent() { state().recent.clear(); }

// Replacing the whole State closes the file and also forgets the recent records, the waiting lines
// and the failure mark.
void AnalyticsLog::close() {
    State& s = state();
    if (s.file) s.file->flush();
    s = State{};
}
