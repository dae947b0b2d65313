#pragma once
// Translates a term for the current language and fills numbered values into it: the first value
// replaces {[VALUE]}, the second {[VALUE2]}, the third {[VALUE3]}, and so on. A value that is itself
// a term is translated. A missing term falls back to English, then to the key.
#include <string>
#include <string_view>
#include <vector>

class LocalizationHelper {
public:
    static std::string getLocalizedText(std::string_view term, const std::vector<std::string>& listValue = {});
    // The name of the value at a position counted from 1: VALUE, VALUE2, VALUE3, ...
    static std::string valueKey(size_t position);
};
