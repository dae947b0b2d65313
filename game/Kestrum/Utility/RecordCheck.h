#pragma once
// The checks of one authored record after it has been read: each failed rule is kept as
// "<file>: <field>: <rule>", so that whoever authored the file finds the place at once. A record
// type offers `void validate(RecordCheck&) const`; nested records extend the field path
// (`listWave[2].listBoss[0].level`).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class RecordCheck {
public:
    explicit RecordCheck(std::string file) : file_(std::move(file)) {}

    // "list[index]" and "parent.child", the field paths of nested records.
    static std::string item(std::string_view list, size_t index);
    static std::string member(std::string_view parent, std::string_view child);

    // Each records a failure of `field` unless its rule holds, and answers whether it held.
    bool require(bool holds, std::string_view field, std::string_view rule);
    bool requireAtLeast(int64_t value, int64_t min, std::string_view field);
    bool requireInRange(int64_t value, int64_t min, int64_t max, std::string_view field);
    bool requireAtLeastFloat(double value, double min, std::string_view field);
    bool requireAbove(int64_t value, int64_t bound, std::string_view field);

    bool ok() const { return errors_.empty(); }
    const std::string& file() const { return file_; }
    const std::vector<std::string>& errors() const { return errors_; }
    // Every failure, one per line.
    std::string message() const;

private:
    std::string file_;
    std::vector<std::string> errors_;
};
