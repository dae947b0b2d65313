#pragma once
// Saved-progress tests start the game the way the program does: the native stand-in, the game's
// content, the first scene (whose root loads every store in order), a few frames.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "App/GameContent.h"
#include "engine/core/Core.h"
#include "native/perlix/PerlixStandIn.h"
#include "support/Headless.h"

namespace progresssave {

inline void startGame(vessim::test::Headless& h) {
    vessim::native::PerlixStandIn::install();
    vessim::registerGameContent();
    ASSERT_TRUE(engine::SceneManager::loadSceneNow(vessim::firstSceneName()));
    h.frames(2);
}

// One stored int of a written file (`def` when the file does not hold it).
inline int32_t storedInt(const std::string& prefsText, const std::string& key, int32_t def = 0) {
    const nlohmann::json j = nlohmann::json::parse(prefsText);
    const auto& values = j.at("values");
    if (!values.contains(key) || !values[key].contains("int")) return def;
    return values[key]["int"].get<int32_t>();
}

}  // namespace progresssave
