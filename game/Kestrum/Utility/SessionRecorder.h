#pragma once
// What this process remembers of the player's runs: the kind of game entered last and when, its
// level and result, whether its hero was lent by an ad, and how many runs were completed. Nothing
// of it is saved. The first recorder created is the instance; later copies are ignored.
#include <cstdint>

#include "Kestrum/Utility/EnumNames.h"
#include "engine/core/Core.h"

enum class GameplayType : int32_t { None = 0, VessimCitadel = 1, Survivor = 2, TowerDefense = 3 };
enum class GameResult : int32_t { None = 0, Win = 1, Lose = 2 };

class SessionRecorder : public engine::Behaviour {
public:
    static engine::Ref<SessionRecorder> instance() { return instance_; }

    GameplayType lastGameMode() const { return lastGameMode_; }
    // Also marks the start of the run: the play time counts from here.
    void setLastGameMode(GameplayType mode);
    void setLastPlayLevel(int32_t level) { lastPlayLevel_ = level; }
    void setLastGameResult(GameResult gameResult) { lastGameResult_ = gameResult; }
    void setIsCharacterFromAd(bool isFromAd) { isCharacterFromAd_ = isFromAd; }
    void onCompletedGame() { ++completedGameCount_; }
    // Whole seconds of game time since the last setLastGameMode.
    int32_t getPlaytime() const;

    int32_t lastPlayLevel() const { return lastPlayLevel_; }
    GameResult lastGameResult() const { return lastGameResult_; }
    bool isCharacterFromAd() const { return isCharacterFromAd_; }
    int32_t completedGameCount() const { return completedGameCount_; }
    float startTimeEnterMode() const { return static_cast<float>(startTimeEnterMode_); }

    const char* typeName() const override { return "SessionRecorder"; }

protected:
    void internalAwake() override;

private:
    int32_t completedGameCount_ = 0;
    double startTimeEnterMode_ = 0.0;  // kept in double so whole-second play times stay whole
    int32_t lastPlayLevel_ = 0;
    bool isCharacterFromAd_ = false;
    GameResult lastGameResult_ = GameResult::None;
    GameplayType lastGameMode_ = GameplayType::None;

    static engine::Ref<SessionRecorder> instance_;
};

template <>
struct EnumNames<GameplayType> {
    static constexpr std::array<std::pair<GameplayType, std::string_view>, 4> table{{
        {GameplayType::None, "None"},
        {GameplayType::VessimCitadel, "VessimCitadel"},
        {GameplayType::Survivor, "Survivor"},
        {GameplayType::TowerDefense, "TowerDefense"},
    }};
};
VESSIM_ENUM_JSON(GameplayType)

template <>
struct EnumNames<GameResult> {
    static constexpr std::array<std::pair<GameResult, std::string_view>, 3> table{{
        {GameResult::None, "None"},
        {GameResult::Win, "Win"},
        {GameResult::Lose, "Lose"},
    }};
};
VESSIM_ENUM_JSON(GameResult)
