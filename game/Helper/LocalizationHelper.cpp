/*
 * Translates a term first and then fills the numbered values into the translated text.
 */
#include "Helper/LocalizationHelper.h"

#include "Helper/HelperConstants.h"
#include "engine/i18n/Localization.h"

std::string LocalizationHelper::valueKey(size_t position) {
    std::string key(HelperText::LOCALIZED_VALUE_PREFIX);
    // The first value carries no number, so numbering starts with VALUE2.
    if (position >= 2) key += std::to_string(position);
    return key;
}

std::string LocalizationHelper::getLocalizedText(std::string_view term, const std::vector<std::string>& listValue) {
    const std::string text = engine::Localization::translate(term);
    if (listValue.empty()) return text;
    engine::Localization::Params values;
    values.reserve(listValue.size());
    // Positions count from 1: the values "3" and "Gold" become VALUE and VALUE2.
    for (size_t i = 0; i < listValue.size(); ++i) values.emplace_back(valueKey(i + 1), listValue[i]);
    return engine::Localization::fill(text, values, true);
}
