#include "Kestrum/Utility/TextFormat.h"

#include <algorithm>
#include <array>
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

// Exact decimal digits of |v| with `decimals` digits after the point (correct rounding of the
// binary value, ties to even).
Digits fixedDigits(double v, int decimals) {
    Digits d;
    d.negative = std::signbit(v);
    std::vector<char> buf(static_cast<size_t>(decimals) + 330);
    std::snprintf(buf.data(), buf.size(), "%.*f", decimals, std::fabs(v));
    std::string s(buf.data());
    const size_t dot = s.find('.');
    d.integer = s.substr(0, dot);
    if (dot != std::string::npos) d.fraction = s.substr(dot + 1);
    d.integer.erase(0, std::min(d.integer.find_first_not_of('0'), d.integer.size()));
    return d;
}

Digits integerDigits(bool negative, uint64_t magnitude, int decimals) {
    Digits d;
    d.negative = negative;
    d.integer = magnitude == 0 ? std::string() : std::to_string(magnitude);
    d.fraction.assign(static_cast<size_t>(std::max(decimals, 0)), '0');
    return d;
}

uint64_t magnitudeOf(int64_t v) {
    return v < 0 ? static_cast<uint64_t>(-(v + 1)) + 1u : static_cast<uint64_t>(v);
}

// Rounds a digit string (digits, decimal exponent: value = 0.digits x 10^exp) half away from zero
// to `decimals` digits after the point.
Digits roundDecimalString(bool negative, std::string digits, int exp, int decimals) {
    // Build integer and fraction from the significant digits.
    std::string integer, fraction;
    if (exp > 0) {
        if (static_cast<int>(digits.size()) < exp) digits.append(static_cast<size_t>(exp) - digits.size(), '0');
        integer = digits.substr(0, static_cast<size_t>(exp));
        fraction = digits.substr(static_cast<size_t>(exp));
    } else {
        fraction = std::string(static_cast<size_t>(-exp), '0') + digits;
    }
    if (static_cast<int>(fraction.size()) > decimals) {
        const bool up = fraction[static_cast<size_t>(decimals)] >= '5';
        fraction.resize(static_cast<size_t>(decimals));
        if (up) {
            std::string all = integer + fraction;
            int i = static_cast<int>(all.size()) - 1;
            while (i >= 0 && all[static_cast<size_t>(i)] == '9') all[static_cast<size_t>(i--)] = '0';
            if (i < 0) all.insert(all.begin(), '1');
            else ++all[static_cast<size_t>(i)];
            integer = all.substr(0, all.size() - fraction.size());
            fraction = all.substr(all.size() - fraction.size());
        }
    } else {
        fraction.append(static_cast<size_t>(decimals) - fraction.size(), '0');
    }
    Digits d;
    d.negative = negative;
    d.integer = integer;
    d.integer.erase(0, std::min(d.integer.find_first_not_of('0'), d.integer.size()));
    d.fraction = fraction;
    return d;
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

// The custom formats see a double as its first 15 significant digits and a float as its first 7,
// rounded half away from zero from there.
Digits customDigits(double v, bool single, int decimals) {
    const int precision = single ? 7 : 15;
    if (v == 0) return integerDigits(std::signbit(v), 0, decimals);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    const Scientific sci = splitScientific(buf);
    return roundDecimalString(std::signbit(v), sci.digits, sci.exp10 + 1, decimals);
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
    std::string out = negative ? "-" : "";
    if (exp10 >= 15 || exp10 < -5) {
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

std::string scientific(double v, int precision, char letter) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*e", precision, v);
    std::string s(buf);
    const size_t e = s.find('e');
    const int exp10 = std::atoi(s.c_str() + e + 1);
    std::string ex = std::to_string(std::abs(exp10));
    while (ex.size() < 3) ex.insert(ex.begin(), '0');
    return s.substr(0, e) + letter + (exp10 < 0 ? "-" : "+") + ex;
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
    // Commas right after the last integer placeholder (with no point) divide by a thousand each.
    p.scale += pendingCommas;
    // Commas between the last placeholder and the end count as scaling too.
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
    Digits d;
    if (isInt && p.scale == 0 && p.percent == 0) {
        d = kind == FormatArg::Kind::Int ? integerDigits(i < 0, magnitudeOf(i), p.maxDecimals)
                                         : integerDigits(false, u, p.maxDecimals);
    } else {
        double v = kind == FormatArg::Kind::Int ? static_cast<double>(i)
                                                : (kind == FormatArg::Kind::UInt ? static_cast<double>(u) : dv);
        for (int k = 0; k < p.percent; ++k) v *= 100.0;
        for (int k = 0; k < p.scale; ++k) v /= 1000.0;
        d = customDigits(v, kind == FormatArg::Kind::Float, p.maxDecimals);
    }
    out += renderCustom(d, p, withSign);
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
            if (isInt) {
                out += joinFixed(kind_ == Kind::Int ? integerDigits(i_ < 0, magnitudeOf(i_), decimals)
                                                    : integerDigits(false, u_, decimals),
                                 group);
            } else {
                out += joinFixed(fixedDigits(d_, decimals), group);
            }
            return true;
        }
        case 'P': {
            const int decimals = given >= 0 ? given : 2;
            const double v = (kind_ == Kind::Int ? static_cast<double>(i_)
                                                 : (kind_ == Kind::UInt ? static_cast<double>(u_) : d_)) * 100.0;
            out += joinFixed(fixedDigits(v, decimals), true) + " %";
            return true;
        }
        case 'E': {
            const double v = kind_ == Kind::Int ? static_cast<double>(i_)
                                                : (kind_ == Kind::UInt ? static_cast<double>(u_) : d_);
            out += scientific(v, given >= 0 ? given : 6, letter);
            return true;
        }
        case 'G':
        case 'R': {
            if (given > 0 && !isInt) {
                char buf[512];
                std::snprintf(buf, sizeof buf, "%.*G", given, d_);
                out += buf;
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
