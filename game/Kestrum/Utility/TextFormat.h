#pragma once
// The game's composite formatter: "{index[,alignment][:format]}" items filled from a list of values,
// "{{" and "}}" for literal braces, under one fixed culture (invariant: "," groups, "." decimals).
// Numbers take the standard formats D, N, F, P, X, E, G, R with an optional precision ("N0", "F2",
// "X2") or a custom pattern of "0", "#", ".", ",", "%", quoted literals and ";" sections ("00",
// "#,##0.##"; commas right before the point or the end divide by a thousand each: "0," gives 1235
// for 1234567). Texts and booleans ignore the format. A malformed format fails as a whole.
//
// Rounding is half away from zero in every format, on the value the number really holds: 2.5 and
// 2.25 are ties ("F0" 3, "F1" 2.3), the double nearest 2.675 lies below it ("F2" and "0.00" 2.67).
// The standard and the custom formats round that one exact value once, so they always agree.
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class FormatArg {
public:
    enum class Kind { Null, Bool, Int, UInt, Float, Double, Text };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}  // NOLINT: a null value adds nothing
    FormatArg(bool b) : kind_(Kind::Bool), i_(b ? 1 : 0) {}  // NOLINT
    FormatArg(char c) : kind_(Kind::Text), text_(1, c) {}  // NOLINT
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : bits_(static_cast<int>(sizeof(T) * 8)) {  // NOLINT
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Int;
            i_ = static_cast<int64_t>(v);
        } else {
            kind_ = Kind::UInt;
            u_ = static_cast<uint64_t>(v);
        }
    }
    FormatArg(float f) : kind_(Kind::Float), d_(static_cast<double>(f)) {}  // NOLINT
    FormatArg(double d) : kind_(Kind::Double), d_(d) {}  // NOLINT
    FormatArg(const char* s) {  // NOLINT
        if (s) {
            kind_ = Kind::Text;
            text_ = s;
        }
    }
    FormatArg(std::string_view s) : kind_(Kind::Text), text_(s) {}  // NOLINT
    FormatArg(const std::string& s) : kind_(Kind::Text), text_(s) {}  // NOLINT
    template <class T>
    FormatArg(const std::optional<T>& o) : FormatArg(o ? FormatArg(*o) : FormatArg()) {}  // NOLINT

    Kind kind() const { return kind_; }
    // Appends the value written with `pattern`; false when the pattern does not apply to the value.
    bool appendTo(std::string& out, std::string_view pattern) const;

private:
    Kind kind_ = Kind::Null;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double d_ = 0;
    int bits_ = 64;
    std::string text_;
};

namespace TextFormat {
// Fills `format` into `out`; false (with `out` unspecified) when the format is malformed or names
// an argument beyond the list.
bool composite(std::string& out, std::string_view format, std::span<const FormatArg> args);
// One value in one format ("0.#", "N0"); the plain text of the value when the format does not apply.
std::string number(const FormatArg& value, std::string_view pattern);
}  // namespace TextFormat
