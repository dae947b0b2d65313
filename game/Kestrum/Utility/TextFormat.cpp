#include "Kestrum/Utility/TextFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// A number as its decimal digits, ready to be laid out.
struct Digits {
    bool negative = false;
    std::string integer;   // no leading zeros; empty for a value below 1
    std::string fraction;  // as many digits as were asked for
};

// The magnitude of a number as decimal digits: |value| = 0.digits x 10^exp10, digits without
// leading or trailing zeros (empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exp10 = 0;
};

uint64_t magnitudeOf(int64_t v) {
    return v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1u : static_cast<uint64_t>(v);
}

void trimDecimal(Decimal& d) {
    const size_t lead = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, lead);
    d.exp10 -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp10 = 0;
}

Decimal integerDecimal(bool negative, uint64_t magnitude) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.exp10 = static_cast<int>(d.digits.size());
    trimDecimal(d);
    return d;
}

// The exact decimal expansion of a finite double (every binary fraction ends in decimal too), so
// that rounding sees the value the double really holds: 2.5 is a tie, 2.675 (stored as
// 2.67499999...) is not.
Decimal exactDecimal(double v) {
    Decimal d;
    d.negative = std::signbit(v);
    const double magnitude = std::fabs(v);
    if (magnitude == 0) return d;
    int exp2 = 0;
    const double mantissa = std::frexp(magnitude, &exp2);  // magnitude = mantissa x 2^exp2
    const auto bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    const int lowestBit = exp2 - 53 + std::countr_zero(bits);
    const int places = lowestBit < 0 ? -lowestBit : 0;  // decimal places of the exact value
    std::vector<char> buf(static_cast<size_t>(places) + 330);
    std::snprintf(buf.data(), buf.size(), "%.*f", places, magnitude);
    const std::string s(buf.data());
    const size_t dot = s.find('.');
    d.digits = s.substr(0, dot);
    d.exp10 = static_cast<int>(d.digits.size());
    if (dot != std::string::npos) d.digits += s.substr(dot + 1);
    trimDecimal(d);
    return d;
}

// Rounds to `count` significant digits (at least one), half away from zero: the first dropped
// digit decides, and the digits are exact, so 5 followed by nothing is a true half.
void roundSignificant(Decimal& d, int count) {
    const auto keep = static_cast<size_t>(std::max(count, 1));
    if (d.digits.size() <= keep) return;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = static_cast<int>(keep) - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp10;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    trimDecimal(d);
}

// Lays the number out with `decimals` digits after the point, rounding half away from zero. This
// is the one rounding rule of the formatter, for the standard and the custom formats alike (as
// composite formatters of this kind do): "F0" and "0" both give 3 for 2.5.
Digits fixedDigits(const Decimal& in, int decimals) {
    Digits out;
    out.negative = in.negative;
    const int places = std::max(decimals, 0);
    std::string all;  // integer and fraction digits, the point `places` from the end
    const int integerDigits = std::max(in.exp10, 0);
    const int leadingZeros = std::max(-in.exp10, 0);
    if (leadingZeros >= places + 1) {
        // Every digit lies below the first dropped place, and below a half of the last kept one.
        all.assign(static_cast<size_t>(places), '0');
    } else {
        all.assign(static_cast<size_t>(leadingZeros), '0');
        all += in.digits;
        const size_t wanted = static_cast<size_t>(integerDigits + places);
        if (all.size() < wanted) all.append(wanted - all.size(), '0');
        if (all.size() > wanted) {
            const bool up = all[wanted] >= '5';
            all.resize(wanted);
            if (up) {
                int i = static_cast<int>(wanted) - 1;
                while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
                if (i < 0) all.insert(all.begin(), '1');
                else ++all[static_cast<size_t>(i)];
            }
        }
    }
    out.integer = all.substr(0, all.size() - static_cast<size_t>(places));
    out.fraction = all.substr(all.size() - static_cast<size_t>(places));
    out.integer.erase(0, std::min(out.integer.find_first_not_of('0'), out.integer.size()));
    return out;
}

// The significant digits (no trailing zeros) and the decimal exponent of a scientific text
// "d.ddde+XX" of a non-negative value.
struct Scientific {
    std::string digits;
    int exp10 = 0;
};
Scientific splitScientific(const std::string& s) {
    Scientific out;
    const size_t e = s.find('e');
    out.exp10 = std::atoi(s.c_str() + e + 1);
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.') out.digits += s[i];
    while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

void groupThousands(std::string& integer) {
    for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) integer.insert(static_cast<size_t>(i), 1, ',');
}

bool isZero(const Digits& d) {
    return d.integer.find_first_not_of('0') == std::string::npos && d.fraction.find_first_not_of('0') == std::string::npos;
}

std::string joinFixed(Digits d, bool group) {
    if (d.integer.empty()) d.integer = "0";
    if (group) groupThousands(d.integer);
    std::string out = (d.negative && !isZero(d)) ? "-" : "";
    out += d.integer;
    if (!d.fraction.empty()) out += "." + d.fraction;
    return out;
}

// The general style of significant digits d.ddd x 10^exp10: plain below 10^scientificFrom and
// down to 10^-5, else scientific with a sign and at least two exponent digits ("1.5E+20").
std::string layoutGeneral(bool negative, const std::string& digits, int exp10, int scientificFrom) {
    std::string out = negative ? "-" : "";
    if (exp10 >= scientificFrom || exp10 < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exp10 < 0 ? "E-" : "E+";
        const std::string ex = std::to_string(std::abs(exp10));
        out += ex.size() < 2 ? "0" + ex : ex;
        return out;
    }
    if (exp10 < 0) return out + "0." + std::string(static_cast<size_t>(-exp10 - 1), '0') + digits;
    if (static_cast<int>(digits.size()) <= exp10 + 1)
        return out + digits + std::string(static_cast<size_t>(exp10 + 1) - digits.size(), '0');
    return out + digits.substr(0, static_cast<size_t>(exp10 + 1)) + "." + digits.substr(static_cast<size_t>(exp10 + 1));
}

// Shortest text that reads back as the same value, in the general style.
std::string shortest(double v, bool single) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    char buf[64];
    const auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                          : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string s(buf, r.ptr);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const auto [digits, exp10] = splitScientific(s);
    return layoutGeneral(negative, digits, exp10, 15);
}

// "E": one digit, `precision` decimals, the letter's case, a sign and three exponent digits.
std::string scientific(Decimal d, int precision, char letter) {
    roundSignificant(d, precision + 1);
    std::string digits = d.digits.empty() ? "0" : d.digits;
    digits.resize(static_cast<size_t>(precision) + 1, '0');
    const int exp10 = d.digits.empty() ? 0 : d.exp10 - 1;
    std::string ex = std::to_string(std::abs(exp10));
    while (ex.size() < 3) ex.insert(ex.begin(), '0');
    std::string out = d.negative ? "-" : "";
    out += digits.substr(0, 1);
    if (precision > 0) out += "." + digits.substr(1);
    return out + letter + (exp10 < 0 ? "-" : "+") + ex;
}

// "G" with a precision: that many significant digits, trailing zeros dropped.
std::string general(Decimal d, int precision) {
    roundSignificant(d, precision);
    if (d.digits.empty()) return "0";
    return layoutGeneral(d.negative, d.digits, d.exp10 - 1, precision);
}

// --- custom patterns ------------------------------------------------------------------------------

std::vector<std::string_view> splitSections(std::string_view pattern) {
    std::vector<std::string_view> out;
    size_t begin = 0;
    char quote = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';' && out.size() < 2) {
            out.push_back(pattern.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    out.push_back(pattern.substr(begin));
    return out;
}

struct Pattern {
    std::string prefix, suffix;
    int minInteger = 0, minDecimals = 0, maxDecimals = 0;
    bool group = false, point = false;
    int scale = 0;    // thousands divisions
    int percent = 0;  // x100 each
};

Pattern analyse(std::string_view sec) {
    Pattern p;
    // Positions of the first and last digit placeholder or point.
    size_t first = std::string_view::npos, last = 0;
    char quote = 0;
    for (size_t i = 0; i < sec.size(); ++i) {
        const char c = sec[i];
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '0' || c == '#' || c == '.') {
            if (first == std::string_view::npos) first = i;
            last = i;
        }
    }
    auto literals = [](std::string_view s, std::string& out, Pattern& pat) {
        char q = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const char c = s[i];
            if (q) {
                if (c == q) q = 0;
                else out += c;
            } else if (c == '\\') {
                if (i + 1 < s.size()) out += s[++i];
            } else if (c == '\'' || c == '"') {
                q = c;
            } else if (c == '%') {
                ++pat.percent;
                out += '%';
            } else if (c != ',') {
                out += c;
            }
        }
    };
    if (first == std::string_view::npos) {
        literals(sec, p.prefix, p);
        return p;
    }
    // Commas right after the last placeholder belong to the number: each divides it by a thousand.
    while (last + 1 < sec.size() && sec[last + 1] == ',') ++last;
    literals(sec.substr(0, first), p.prefix, p);
    literals(sec.substr(last + 1), p.suffix, p);
    const std::string_view body = sec.substr(first, last - first + 1);
    bool seenZero = false;
    int integerPlaces = 0;
    int pendingCommas = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '.') {
            if (p.point) continue;
            p.point = true;
            p.scale += pendingCommas;
            pendingCommas = 0;
            continue;
        }
        if (!p.point) {
            if (c == ',') {
                ++pendingCommas;
            } else if (c == '0' || c == '#') {
                if (pendingCommas && integerPlaces > 0) p.group = true;
                pendingCommas = 0;
                ++integerPlaces;
                if (c == '0') seenZero = true;
                if (seenZero) ++p.minInteger;
            } else if (c == '%') {
                ++p.percent;
            }
        } else if (c == '0') {
            ++p.maxDecimals;
            p.minDecimals = p.maxDecimals;
        } else if (c == '#') {
            ++p.maxDecimals;
        } else if (c == '%') {
            ++p.percent;
        }
    }
    // Commas after the last integer placeholder (at the end, with no point) scale as well.
    p.scale += pendingCommas;
    return p;
}

std::string renderCustom(const Digits& in, const Pattern& p, bool withSign) {
    Digits d = in;
    // Trailing optional decimals go.
    while (static_cast<int>(d.fraction.size()) > p.minDecimals && !d.fraction.empty() && d.fraction.back() == '0')
        d.fraction.pop_back();
    if (static_cast<int>(d.integer.size()) < p.minInteger)
        d.integer.insert(0, static_cast<size_t>(p.minInteger) - d.integer.size(), '0');
    if (p.group) groupThousands(d.integer);
    std::string out;
    if (withSign && d.negative && !isZero(in)) out += '-';
    out += p.prefix;
    out += d.integer;
    if (!d.fraction.empty()) out += "." + d.fraction;
    out += p.suffix;
    return out;
}

bool customNumber(std::string& out, FormatArg::Kind kind, int64_t i, uint64_t u, double dv, std::string_view pattern) {
    const auto sections = splitSections(pattern);
    const bool isInt = kind == FormatArg::Kind::Int || kind == FormatArg::Kind::UInt;
    const bool negative = kind == FormatArg::Kind::Int ? i < 0 : (isInt ? false : dv < 0);
    const bool zero = kind == FormatArg::Kind::Int ? i == 0 : (kind == FormatArg::Kind::UInt ? u == 0 : dv == 0);
    std::string_view sec = sections[0];
    bool withSign = true;
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        sec = sections[1];
        withSign = false;
    } else if (zero && sections.size() == 3 && !sections[2].empty()) {
        sec = sections[2];
    }
    const Pattern p = analyse(sec);
    Decimal d;
    if (isInt) {
        d = kind == FormatArg::Kind::Int ? integerDecimal(i < 0, magnitudeOf(i)) : integerDecimal(false, u);
    } else {
        // The exact value, never a shortened reading of it: a first cut to fewer digits would
        // round twice and let "0.00" and "F2" disagree on the same number.
        d = exactDecimal(dv);
    }
    // Percent signs and scaling commas move the decimal point, so no value overflows on the way.
    if (!d.digits.empty()) d.exp10 += 2 * p.percent - 3 * p.scale;
    out += renderCustom(fixedDigits(d, p.maxDecimals), p, withSign);
    return true;
}

}  // namespace

bool FormatArg::appendTo(std::string& out, std::string_view pattern) const {
    switch (kind_) {
        case Kind::Null: return true;
        case Kind::Bool: out += i_ ? "True" : "False"; return true;
        case Kind::Text: out += text_; return true;
        default: break;
    }
    const bool isInt = kind_ == Kind::Int || kind_ == Kind::UInt;
    const bool single = kind_ == Kind::Float;
    if (!isInt && (std::isnan(d_) || std::isinf(d_))) {
        out += shortest(d_, single);
        return true;
    }
    auto exact = [&]() -> Decimal {
        if (kind_ == Kind::Int) return integerDecimal(i_ < 0, magnitudeOf(i_));
        if (kind_ == Kind::UInt) return integerDecimal(false, u_);
        return exactDecimal(d_);
    };
    auto generalText = [&]() -> std::string {
        if (kind_ == Kind::Int) return std::to_string(i_);
        if (kind_ == Kind::UInt) return std::to_string(u_);
        return shortest(d_, single);
    };
    if (pattern.empty()) {
        out += generalText();
        return true;
    }
    // A standard format: one letter and up to two digits of precision.
    const char letter = pattern[0];
    const bool standard = std::isalpha(static_cast<unsigned char>(letter)) && pattern.size() <= 3 &&
                          std::all_of(pattern.begin() + 1, pattern.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!standard) return customNumber(out, kind_, i_, u_, d_, pattern);
    const int given = pattern.size() > 1 ? std::atoi(std::string(pattern.substr(1)).c_str()) : -1;
    const bool negative = kind_ == Kind::Int ? i_ < 0 : (isInt ? false : std::signbit(d_));
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'D': {
            if (!isInt) return false;
            std::string digits = kind_ == Kind::Int ? std::to_string(magnitudeOf(i_)) : std::to_string(u_);
            if (given > 0 && static_cast<int>(digits.size()) < given)
                digits.insert(0, static_cast<size_t>(given) - digits.size(), '0');
            out += (negative ? "-" : "") + digits;
            return true;
        }
        case 'X': {
            if (!isInt) return false;
            uint64_t bitsValue = kind_ == Kind::Int ? static_cast<uint64_t>(i_) : u_;
            if (bits_ < 64) bitsValue &= (uint64_t{1} << bits_) - 1;
            char buf[32];
            std::snprintf(buf, sizeof buf, letter == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(bitsValue));
            std::string digits(buf);
            if (given > 0 && static_cast<int>(digits.size()) < given)
                digits.insert(0, static_cast<size_t>(given) - digits.size(), '0');
            out += digits;
            return true;
        }
        case 'N':
        case 'F': {
            const int decimals = given >= 0 ? given : 2;
            const bool group = std::toupper(static_cast<unsigned char>(letter)) == 'N';
            out += joinFixed(fixedDigits(exact(), decimals), group);
            return true;
        }
        case 'P': {
            const int decimals = given >= 0 ? given : 2;
            Decimal d = exact();
            if (!d.digits.empty()) d.exp10 += 2;  // x100 by moving the point: 1e308 stays finite
            out += joinFixed(fixedDigits(d, decimals), true) + " %";
            return true;
        }
        case 'E': {
            out += scientific(exact(), given >= 0 ? given : 6, letter);
            return true;
        }
        case 'G':
        case 'R': {
            if (given > 0 && !isInt) {
                out += general(exactDecimal(d_), given);
            } else {
                out += generalText();
            }
            return true;
        }
        default: return false;
    }
}

bool TextFormat::composite(std::string& out, std::string_view format, std::span<const FormatArg> args) {
    out.clear();
    const size_t n = format.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return false;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // A format item.
        size_t j = i + 1;
        if (j >= n || format[j] < '0' || format[j] > '9') return false;
        uint64_t index = 0;
        while (j < n && format[j] >= '0' && format[j] <= '9') {
            index = index * 10 + static_cast<uint64_t>(format[j] - '0');
            if (index > 1000000) return false;
            ++j;
        }
        while (j < n && format[j] == ' ') ++j;
        int64_t alignment = 0;
        if (j < n && format[j] == ',') {
            ++j;
            while (j < n && format[j] == ' ') ++j;
            bool left = false;
            if (j < n && format[j] == '-') {
                left = true;
                ++j;
            }
            if (j >= n || format[j] < '0' || format[j] > '9') return false;
            while (j < n && format[j] >= '0' && format[j] <= '9') {
                alignment = alignment * 10 + (format[j] - '0');
                if (alignment > 100000) return false;
                ++j;
            }
            while (j < n && format[j] == ' ') ++j;
            if (left) alignment = -alignment;
        }
        std::string_view pattern;
        if (j < n && format[j] == ':') {
            const size_t close = format.find('}', j + 1);
            if (close == std::string_view::npos) return false;
            pattern = format.substr(j + 1, close - j - 1);
            if (pattern.find('{') != std::string_view::npos) return false;
            j = close;
        }
        if (j >= n || format[j] != '}') return false;
        if (index >= args.size()) return false;
        std::string item;
        if (!args[index].appendTo(item, pattern)) return false;
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (item.size() < width) {
            if (alignment > 0) out.append(width - item.size(), ' ');
            out += item;
            if (alignment < 0) out.append(width - item.size(), ' ');
        } else {
            out += item;
        }
        i = j;
    }
    return true;
}

std::string TextFormat::number(const FormatArg& value, std::string_view pattern) {
    std::string out;
    if (value.appendTo(out, pattern)) return out;
    out.clear();
    value.appendTo(out, {});
    return out;
}
