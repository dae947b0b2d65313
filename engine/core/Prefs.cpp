/*
 * Keeps preferences in one in-memory map and carries them to and from a JSON file. Opening
 * replaces the whole state and fills the map from disk; getters and setters then touch memory
 * only, and a flush turns the map into text, writes it to a temporary file and renames that into
 * place. A save inside a frame only leaves a mark that endFrame picks up. Reading and writing
 * share one entry shape, an object whose single member name is the type tag, so a new value type
 * has to be added on both sides.
 */
#include "engine/core/Prefs.h"

#include <map>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <fstream>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using Value = std::variant<int32_t, int64_t, float, std::string>;

// open() and close() assign a fresh State, so each default here has to mean closed and empty. The
// observer lives outside it, which is how it survives both.
struct State {
    fs::path dir;
    fs::path setAside;
    std::map<std::string, Value> values;
    bool dirty = false;
    bool open = false;
    bool inFrame = false;
    bool saveRequested = false;
};
State g;
Prefs::WriteObserver g_observer;

constexpr const char* kFileName = "prefs.json";
constexpr int kFormatVersion = 1;

// JSON has no NaN or infinity (a plain dump writes null, which would make the whole file unreadable):
// such floats are written as text.
nlohmann::json floatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return f;
}

std::optional<float> floatFromJson(const nlohmann::json& v) {
    if (v.is_number()) return v.get<float>();
    if (!v.is_string()) return std::nullopt;
    const std::string& t = v.get_ref<const std::string&>();
    if (t == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (t == "inf") return std::numeric_limits<float>::infinity();
    if (t == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Any single stored text longer than this is dropped at read: no value the game stores comes near it,
// and a huge one would make every later start and save slow.
constexpr size_t kMaxStoredText = 1 << 20;

// One entry's value, or why it cannot be read. An entry that does not fit its tag costs only its own
// key; the rest of the file stays.
struct Entry {
    std::optional<Value> value;
    const char* why = "";
};

Entry readEntry(const std::string& type, const nlohmann::json& v) {
    if (type == "int") {
        // A whole number past 64 bits is parsed as a floating-point number; it is out of range too.
        if (v.is_number_float()) {
            const double d = v.get<double>();
            // Both outcomes drop the key; the test only picks the notice. 1e10 is whole and above
            // 2147483647, so it is out of range; 2.5 is not a whole number.
            return {std::nullopt, std::trunc(d) == d && std::fabs(d) > 2147483647.0 ? "out of range" : "not a whole number"};
        }
        if (!v.is_number_integer()) return {std::nullopt, "not a whole number"};
        constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        // Checked before the signed read: 18446744073709551615 would turn into -1 there and pass
        // the range test.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(hi)) return {std::nullopt, "out of range"};
        const int64_t n = v.get<int64_t>();
        if (n < lo || n > hi) return {std::nullopt, "out of range"};
        return {Value{static_cast<int32_t>(n)}};
    }
    if (type == "long") {
        if (!v.is_string()) return {std::nullopt, "not a whole number in a text"};
        const std::string& t = v.get_ref<const std::string&>();
        int64_t n = 0;
        // from_chars stops at the first character that is not part of the number, so for "12x" it
        // yields 12 with end at the x, and the test of end below rejects that. An empty text
        // reports an error code.
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec == std::errc::result_out_of_range) return {std::nullopt, "out of range"};
        if (ec != std::errc{} || end != t.data() + t.size()) return {std::nullopt, "not a whole number in a text"};
        return {Value{n}};
    }
    if (type == "float") {
        if (const std::optional<float> f = floatFromJson(v)) return {Value{*f}};
        return {std::nullopt, "not a number"};
    }
    if (type == "string") {
        if (!v.is_string()) return {std::nullopt, "not a text"};
        if (v.get_ref<const std::string&>().size() > kMaxStoredText) return {std::nullopt, "too long"};
        return {Value{v.get<std::string>()}};
    }
    return {std::nullopt, "of an unknown type"};
}

nlohmann::json toJson() {
    // Made an object explicitly: an untouched json value is null, and fromJson refuses a file
    // whose values member is not an object, so an empty map must still write {}.
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [k, v] : g.values) {
        nlohmann::json e;
        // An int 7 under "coins" becomes "coins": {"int": 7}. The last branch takes a string for
        // granted, and std::get throws if a new alternative of Value reaches it.
        if (auto* i = std::get_if<int32_t>(&v)) e = {{"int", *i}};
        else if (auto* l = std::get_if<int64_t>(&v)) e = {{"long", std::to_string(*l)}};
        else if (auto* f = std::get_if<float>(&v)) e = {{"float", floatToJson(*f)}};
        else e = {{"string", std::get<std::string>(v)}};
        values[k] = e;
    }
    return {{"format", "vessim-prefs"}, {"version", kFormatVersion}, {"values", values}};
}

// Throws only when the envelope is damaged, so that the caller sets the whole file aside; a damaged
// entry costs its own key, with one notice.
std::map<std::string, Value> fromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("not a preferences file");
    const auto format = j.find("format");
    const auto values = j.find("values");
    if (format == j.end() || *format != "vessim-prefs" || values == j.end() || !values->is_object())
        throw std::runtime_error("not a preferences file");
    std::map<std::string, Value> out;
    for (const auto& [k, e] : values->items()) {
        if (!e.is_object() || e.size() != 1) {
            Log::notice("saved progress: the entry '" + k + "' is not a typed value; that key was dropped");
            continue;
        }
        const auto first = e.begin();
        Entry entry = readEntry(first.key(), first.value());
        if (entry.value) out[k] = std::move(*entry.value);
        else
            Log::notice("saved progress: the " + first.key() + " value of '" + k + "' is " + entry.why +
                        "; that key was dropped");
    }
    return out;
}

// Moves the file away under a name not yet taken, because rename replaces an existing target: the
// first in a given second ends in the seconds count, later ones add -1, -2 and so on.
void setAside(const fs::path& file, const std::string& why) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path target = file;
    target += ".damaged-" + std::to_string(stamp);
    for (int n = 1; fs::exists(target); ++n) {
        target = file;
        target += ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        Log::notice("saved progress in " + file.string() + " is damaged (" + why +
                    ") and could not be moved aside: " + ec.message() + "; starting from defaults");
        return;
    }
    // Recorded only after the move worked, so setAsidePath() stays empty when the file is still in
    // its old place.
    g.setAside = target;
    Log::notice("saved progress in " + file.string() + " is damaged (" + why + "); it was kept as " +
                target.string() + " and the game starts from defaults");
}

// The stored alternative must be exactly T, with no widening: after setInt("a", 5), getLong("a",
// 9) gives 9.
template <class T>
T getTyped(const std::string& key, T def) {
    auto it = g.values.find(key);
    if (it == g.values.end()) return def;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

// T selects the alternative, and with it the tag in the file, so a set with another type replaces
// both the value and its type.
template <class T>
void setTyped(const std::string& key, T value) {
    g.values[key] = std::move(value);
    g.dirty = true;
}

bool writeAll(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t off = 0;
    // write may take only part of the text: if it accepts 4096 of 10000 bytes, the next turn sends
    // the remaining 5904 from offset 4096.
    while (off < text.size()) {
        const ssize_t n = ::write(fd, text.data() + off, text.size() - off);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        off += static_cast<size_t>(n);
    }
    // The bytes must be on disk before the caller renames this file over the old one.
    const bool synced = ::fsync(fd) == 0;
    // close runs first in this expression, so the descriptor is released even when the sync
    // failed.
    return ::close(fd) == 0 && synced;
}

}  // namespace

int32_t Prefs::getInt(const std::string& key, int32_t def) { return getTyped<int32_t>(key, def); }
void Prefs::setInt(const std::string& key, int32_t value) { setTyped(key, value); }
int64_t Prefs::getLong(const std::string& key, int64_t def) { return getTyped<int64_t>(key, def); }
void Prefs::setLong(const std::string& key, int64_t value) { setTyped(key, value); }
float Prefs::getFloat(const std::string& key, float def) { return getTyped<float>(key, def); }
void Prefs::setFloat(const std::string& key, float value) { setTyped(key, value); }
std::string Prefs::getString(const std::string& key, const std::string& def) { return getTyped<std::string>(key, def); }
void Prefs::setString(const std::string& key, const std::string& value) { setTyped(key, value); }

bool Prefs::hasKey(const std::string& key) { return g.values.count(key) > 0; }
void Prefs::deleteKey(const std::string& key) {
    if (g.values.erase(key)) g.dirty = true;
}
void Prefs::deleteAll() {
    g.values.clear();
    g.dirty = true;
}

std::vector<std::string> Prefs::keys() {
    std::vector<std::string> out;
    for (const auto& [k, v] : g.values) out.push_back(k);
    return out;
}

namespace {

bool writeFile() {
    std::error_code ec;
    fs::create_directories(g.dir, ec);
    const fs::path file = Prefs::filePath();
    // Built beside the real file so that the rename stays within one file system, which it needs
    // in order to replace the file in one step.
    fs::path tmp = file;
    tmp += ".tmp";
    // A stored text that is not valid UTF-8 is written with replacement characters rather than
    // making this and every later save fail.
    std::string text;
    try {
        text = toJson().dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const std::exception& e) {
        Log::notice(std::string("could not encode saved progress: ") + e.what());
        return false;
    }
    // The observer may end the process (the kill-at-a-write test option): keep a copy so that
    // it cannot be changed under this write.
    const Prefs::WriteObserver observer = g_observer;
    if (observer) observer(Prefs::WriteStage::Before, text);
    if (!writeAll(tmp, text)) {
        Log::notice("could not write saved progress to " + tmp.string());
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        Log::notice("could not replace " + file.string() + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    // Make the rename itself durable.
    const int dfd = ::open(g.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // Reached only once the new file is in place; the failure returns above leave the mark as it
    // was.
    g.dirty = false;
    if (observer) observer(Prefs::WriteStage::After, text);
    return true;
}

}  // namespace

// Inside a frame the result only says that the request was noted; ten calls in one frame lead to
// one write in endFrame.
bool Prefs::save() {
    if (!g.open) return false;
    if (g.inFrame) {
        g.saveRequested = true;
        return true;
    }
    return flush();
}

bool Prefs::flush() {
    if (!g.open) return false;
    // Cleared before writing, so a flush in mid-frame also settles an earlier save request, and
    // endFrame writes again only if another one follows.
    g.saveRequested = false;
    return writeFile();
}

bool Prefs::dirty() { return g.dirty || g.saveRequested; }

void Prefs::beginFrame() { g.inFrame = true; }

void Prefs::endFrame() {
    g.inFrame = false;
    if (g.saveRequested) flush();
}

void Prefs::setWriteObserver(WriteObserver observer) { g_observer = std::move(observer); }

void Prefs::open(const fs::path& dataDir) {
    // Unsaved values and a pending save request from an earlier open are dropped here. filePath()
    // is built from dir, so dir has to be set before it is called.
    g = State{};
    g.dir = dataDir;
    g.open = true;
    const fs::path file = filePath();
    std::error_code ec;
    if (!fs::exists(file, ec)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        g.values = fromJson(nlohmann::json::parse(ss.str()));
    } catch (const std::exception& e) {
        g.values.clear();
        setAside(file, e.what());
    }
}

void Prefs::close() { g = State{}; }

fs::path Prefs::filePath() { return g.dir / kFileName; }

fs::path Prefs::setAsidePath() { return g.setAside; }

// A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME=/home/u the
// result is /home/u/.local/share/vessim.
fs::path Prefs::defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "vessim";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vessim";
    return fs::current_path() / "vessim-data";
}

}  // namespace engine
