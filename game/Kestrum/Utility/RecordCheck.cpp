/*
 * Gathers the broken rules of one record as readable lines. The numeric checks word their rule and
 * pass it to require, the one place that appends to the error list. A failure stops nothing, so a
 * single pass over a record can report all its faults through message.
 */
#include "Kestrum/Utility/RecordCheck.h"

#include <charconv>

namespace {
// Without a precision argument to_chars writes the fewest digits that read back as the same
// double: 0.1 gives "0.1", where std::to_string gives "0.100000". It adds no terminator, so
// res.ptr marks the end.
std::string shortest(double value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
}  // namespace

std::string RecordCheck::item(std::string_view list, size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

std::string RecordCheck::member(std::string_view parent, std::string_view child) {
    // A top-level field has no parent and must not start with a dot.
    if (parent.empty()) return std::string(child);
    return std::string(parent) + "." + std::string(child);
}

bool RecordCheck::require(bool holds, std::string_view field, std::string_view rule) {
    if (!holds) errors_.push_back(file_ + ": " + std::string(field) + ": " + std::string(rule));
    return holds;
}

bool RecordCheck::requireAtLeast(int64_t value, int64_t min, std::string_view field) {
    return require(value >= min, field, "must be at least " + std::to_string(min) + ", is " + std::to_string(value));
}

bool RecordCheck::requireAbove(int64_t value, int64_t bound, std::string_view field) {
    return require(value > bound, field, "must be above " + std::to_string(bound) + ", is " + std::to_string(value));
}

bool RecordCheck::requireInRange(int64_t value, int64_t min, int64_t max, std::string_view field) {
    return require(value >= min && value <= max, field,
                   "must be " + std::to_string(min) + " to " + std::to_string(max) + ", is " + std::to_string(value));
}

bool RecordCheck::requireAtLeastFloat(double value, double min, std::string_view field) {
    // NaN fails too: it compares false.
    return require(value >= min, field, "must be at least " + shortest(min) + ", is " + shortest(value));
}

std::string RecordCheck::message() const {
    std::string out;
    for (const std::string& e : errors_) {
        if (!out.empty()) out += '\n';
        out += e;
    }
    return out;
}
