/*
 * Holds one opener per window and runs it on request, or logs and returns false when none is set.
 * The table is a function-local static, so it exists before its first use, however early setOpener
 * is called.
 */
#include "Helper/ProgressWindows.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace {
// Indexed by the ProgressWindow value, as the openers are: a new window needs a name in the same
// position and both sizes raised.
constexpr std::array<const char*, 3> NAMES = {"buy-stamina", "season pass", "achievement"};

std::array<std::function<void()>, 3>& openers() {
    static std::array<std::function<void()>, 3> o;
    return o;
}
}  // namespace

void ProgressWindows::setOpener(ProgressWindow window, std::function<void()> opener) {
    openers()[static_cast<size_t>(window)] = std::move(opener);
}

bool ProgressWindows::open(ProgressWindow window) {
    const auto& opener = openers()[static_cast<size_t>(window)];
    if (!opener) {
        engine::Log::warning(std::string("the ") + NAMES[static_cast<size_t>(window)] + " window cannot be opened yet");
        return false;
    }
    opener();
    return true;
}
