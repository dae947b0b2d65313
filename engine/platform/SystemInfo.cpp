/*
 * Describes the machine from fixed answers, the C++ library and two Linux system files. The real
 * processor figures are read on first demand and cached for the life of the process; a simulation,
 * when on, is checked before the cache and leaves it untouched. The file text goes through parsers
 * that work on plain strings, with 0 standing for an unknown frequency. Shutdown ends a simulation
 * but keeps the cache.
 */
#include "engine/platform/SystemInfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Frequencies outside this range are misreadings, not processors.
constexpr double kMaxPlausibleMhz = 100000.0;

struct Simulation {
    bool on = false;
    int32_t count = 1;
    int32_t mhz = 0;
};

Simulation& simulation() {
    static Simulation s;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] { simulation() = Simulation{}; });
    }
    return s;
}

// Reads at most `limit` bytes of a small system file; none when it cannot be opened.
std::optional<std::string> readSmallFile(const char* path, size_t limit = 1 << 20) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(limit, '\0');
    in.read(text.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit puts the stream in a failed state, but gcount() still tells
    // how much arrived, and the text is cut to that.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // Line ends are stripped too, because sysfs values end with a newline that readNumber would
    // otherwise reject.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::optional<double> readNumber(std::string_view s) {
    s = trim(s);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number has to fill the whole text, so "2400 MHz" is refused. from_chars also accepts
    // "inf" and "nan", hence the isfinite test.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

int32_t toMhz(double mhz) {
    // Written as a negated test so that NaN also ends up as 0.
    if (!(mhz > 0.0) || mhz > kMaxPlausibleMhz) return 0;
    return static_cast<int32_t>(std::lround(mhz));
}

int32_t readProcessorFrequency() {
    // The rated maximum when the kernel offers it; the current clock of /proc/cpuinfo otherwise.
    if (auto t = readSmallFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", 64))
        if (int32_t mhz = SystemInfo::parseCpuFreqKhz(*t); mhz > 0) return mhz;
    if (auto t = readSmallFile("/proc/cpuinfo")) return SystemInfo::parseCpuInfoMhz(*t);
    return 0;
}

}  // namespace

RuntimePlatform SystemInfo::platform() { return RuntimePlatform::LinuxPlayer; }
std::string_view SystemInfo::platformName() { return "Linux desktop"; }
bool SystemInfo::isMobilePlatform() { return false; }

int32_t SystemInfo::processorCount() {
    if (simulation().on) return simulation().count;
    static const int32_t count = [] {
        // The library may return 0 when it cannot tell the count.
        const unsigned n = std::thread::hardware_concurrency();
        return n == 0 ? 1 : static_cast<int32_t>(std::min(n, 4096u));
    }();
    return count;
}

int32_t SystemInfo::processorFrequency() {
    if (simulation().on) return simulation().mhz;
    static const int32_t mhz = readProcessorFrequency();
    return mhz;
}

void SystemInfo::simulateProcessor(int32_t count, int32_t mhz) {
    simulation() = Simulation{true, count < 1 ? 1 : count, mhz < 0 ? 0 : mhz};
}

void SystemInfo::clearSimulation() { simulation() = Simulation{}; }

int32_t SystemInfo::parseCpuInfoMhz(std::string_view text) {
    double best = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // The last line may lack a newline; emptying the text then ends the loop.
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || trim(line.substr(0, colon)) != "cpu MHz") continue;
        // Implausible values are skipped here, so one bad reading cannot hide a good one from
        // another processor.
        if (auto v = readNumber(line.substr(colon + 1)); v && *v <= kMaxPlausibleMhz && *v > best) best = *v;
    }
    return toMhz(best);
}

int32_t SystemInfo::parseCpuFreqKhz(std::string_view text) {
    const auto khz = readNumber(text);
    // 3600000 kHz becomes 3600 MHz.
    return khz ? toMhz(*khz / 1000.0) : 0;
}

}  // namespace engine
