/*
 * Converts between local date-time text and clock instants, and provides a shared one-second wait
 * and a shared transition option, both built on first use. Parsing checks the layout, then the
 * digits and ranges, before asking the clock for an instant; a refused text is logged and gives
 * nullopt.
 */
#include "Kestrum/Utility/GameConfig.h"

#include <cstdio>

#include "Kestrum/Utility/TransitionOption.h"
#include "Kestrum/Utility/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
// 2024 and 2000 are leap years, 1900 is not.
bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, since it indexes the table.
int daysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Reads `count` digits at `pos`; -1 when any is not a digit.
int digitsAt(std::string_view s, size_t pos, size_t count) {
    int v = 0;
    // The caller checks the text's length first, which keeps s[i] inside it.
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

void reportBadText(std::string_view text) {
    engine::Log::warning("GameConfig: \"" + std::string(text) + "\" is not a date-time text of the form " +
                         std::string(UtilityConstants::DATE_TIME_FORMAT));
}
}  // namespace

const engine::WaitForSeconds& GameConfig::waitOneSecond() {
    static const engine::WaitForSeconds wait(1.f);
    return wait;
}

std::string GameConfig::formatDateTime(const engine::LocalDateTime& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return buf;
}

std::string GameConfig::formatDateTime(engine::Clock::TimePoint instant) {
    return formatDateTime(engine::Clock::toLocal(instant));
}

std::optional<engine::LocalDateTime> GameConfig::parseLocalDateTime(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
        reportBadText(text);
        return std::nullopt;
    }
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2), second = digitsAt(text, 17, 2);
    // A field holding a non-digit arrives as -1 and fails its lower bound. The month is tested
    // before daysInMonth uses it; 2023-02-29 is refused because that February has 28 days.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        reportBadText(text);
        return std::nullopt;
    }
    // The week day and day of the year come from the calendar.
    engine::LocalDateTime t = engine::Clock::toLocal(engine::Clock::fromLocal(year, month, day, hour, minute, second));
    // The parsed fields overwrite the converted ones, so the result reads as the text did even
    // where the trip through an instant shifts a local time.
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

std::optional<engine::Clock::TimePoint> GameConfig::parseDateTime(std::string_view text) {
    const auto t = parseLocalDateTime(text);
    if (!t) return std::nullopt;
    return engine::Clock::fromLocal(t->year, t->month, t->day, t->hour, t->minute, t->second);
}

// The returned reference must not be kept across an engine shutdown, because the reset destroys
// the option it refers to.
const TransitionOption& GameConfig::resourceTransitionOption() {
    static std::optional<TransitionOption> option;
    if (!option) {
        // The static flag registers the reset once per process, although the option is built again
        // after each reset.
        static const bool registered = [] {
            // A later boot takes that boot's sound manager.
            engine::Engine::onEveryShutdown([] { option.reset(); });
            return true;
        }();
        (void)registered;
        TransitionOption o;
        o.scale = 1;
        o.count = 15;
        o.interval = 0;
        o.duration = 1;
        o.jumpHeight = 1;
        o.destroyDelay = 0.15f;
        o.maxTiltAngle = 0;
        o.ease = engine::Ease::InSine;
        // The callback keeps the manager found at build time and tests it at each call.
        const engine::Ref<SoundManager> sound = SoundManager::instance();
        o.onBegin = [sound] {
            if (sound) sound->playResourceCollectFlying();
        };
        option = std::move(o);
    }
    return *option;
}
