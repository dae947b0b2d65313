/*
 * Puts a store's display name into the shared insufficient-funds text.
 */
#include "Helper/ResourceHelper.h"

#include "Kestrum/Utility/TUtils.h"

std::string formatInsufficientMessage(const std::string& displayName) {
    return TUtils::FormatString(HelperText::FORMAT_INSUFFICIENT, displayName);
}
