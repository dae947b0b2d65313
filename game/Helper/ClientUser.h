#pragma once
// The profile of the person playing: the chosen name and the experience, from which the user level
// follows. One main user is loaded from the stored preferences one frame after start-up.
//
// The stored experience is one 64-bit value under one key, shared with the Brakkan level store:
// both go through storedXp / storeXp, so experience earned anywhere counts for both.
#include <cstdint>
#include <string>

class ClientUser {
public:
    std::string userName;
    int64_t xp = 0;

    float level() const { return level_; }
    int32_t levelRounded() const { return levelRounded_; }
    // Sets xp and recomputes the level; writes nothing.
    void assignXp(int64_t newXp);

    // The main user; none until loadMainUser ran.
    static ClientUser* mainUser();

    // Schedules loadMainUser for the next frame (start-up).
    static void init();
    // Loads the main user; does nothing when it is already loaded.
    static void loadMainUser();
    static void saveUsername(const std::string& value);
    // 0 does nothing; the sum saturates at the 64-bit limits.
    static void addXp(int64_t amount);
    static void setXp(int64_t newXp);

    // The one stored experience value (0 when never stored).
    static int64_t storedXp();
    // Writes the experience (and follows it in the main user when loaded); flushes when asked.
    static void storeXp(int64_t xp, bool alsoSave);
    static bool hasStoredUserName();

    // A made-up opponent: a random name, and the player's experience times a uniform factor in
    // [0.5, 2.2], truncated, at least 0.
    static ClientUser getFakeUser();

private:
    float level_ = 1.f;
    int32_t levelRounded_ = 1;
};
