// The program killed at each of its writes during a night's win, a day's win and a survivor-style
// run: the next start finds the result (the reached stage, the stage's mark, the achievements and
// the reward) all there or not at all. The kill is the program's own test option, so each one lands at the same commit every time.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "ProgressSaveSupport.h"

#ifdef VESSIM_PROGRAM
namespace {
namespace fs = std::filesystem;

int run(const std::string& args) {
    // exec: the program is the shell's process, so a kill shows in the status as a signal.
    const std::string cmd = "exec " + std::string(VESSIM_PROGRAM) + " --headless " + args + " > /dev/null 2>&1";
    return std::system(cmd.c_str());
}

std::map<std::string, std::string> stored(const fs::path& dir, const std::vector<std::string>& keys) {
    std::ifstream in(dir / "prefs.json");
    std::stringstream ss;
    ss << in.rdbuf();
    const nlohmann::json values = nlohmann::json::parse(ss.str()).at("values");
    std::map<std::string, std::string> out;
    for (const std::string& k : keys) out[k] = values.contains(k) ? values[k].dump() : "none";
    return out;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

class ProgramKillTest : public vessim::test::HeadlessTest {
protected:
    // A returning player's save, made by playing: the first start's home visit (seed 1), then as
    // many more visits as `homeSeeds` names (a second one answers the first visit's windows).
    fs::path playedSave(const std::vector<int>& homeSeeds) {
        const fs::path base = h.dataDir() / "base";
        for (int seed : homeSeeds) {
            const int status = run("--autoplay home --seed " + std::to_string(seed) + " --data-dir " + quoted(base));
            EXPECT_EQ(status, 0) << "home visit with seed " << seed;
        }
        return base;
    }

    // Plays `player` on a copy of `base` whole, then killed right after and right before each of its
    // writes in turn; after each kill one more start (which finishes a cut-off result) must leave
    // every key of `result` as before the run or as after the whole run, never a mixture.
    void everyKillIsAllOrNothing(const fs::path& base, const std::string& player, const std::vector<std::string>& result) {
        const std::string args = player + " --data-dir ";
        const auto before = stored(base, result);
        const fs::path whole = h.dataDir() / "whole";
        fs::copy(base, whole, fs::copy_options::recursive);
        ASSERT_EQ(run(args + quoted(whole)), 0);
        const auto after = stored(whole, result);
        for (const std::string& k : result) ASSERT_NE(before.at(k), after.at(k)) << k << " is not touched by the result";

        int killed = 0;
        for (const char* option : {"--kill-after-write", "--kill-before-write"}) {
            for (int n = 1; n <= 60; ++n) {
                SCOPED_TRACE(std::string(option) + " " + std::to_string(n));
                const fs::path dir = h.dataDir() / ("kill-" + std::to_string(n));
                fs::remove_all(dir);
                fs::copy(base, dir, fs::copy_options::recursive);
                const int status = run(args + quoted(dir) + " " + option + " " + std::to_string(n));
                if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;  // the run makes fewer writes
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
                ++killed;
                ASSERT_EQ(run("--frames 60 --data-dir " + quoted(dir)), 0);  // the next start
                const auto seen = stored(dir, result);
                EXPECT_TRUE(seen == before || seen == after) << "a mixture of the result after the kill";
                fs::remove_all(dir);
            }
        }
        EXPECT_GT(killed, 4);
    }
};

TEST_F(ProgramKillTest, ANightsWinIsOneCommitWhereverTheKillLands) {
    // The first start has won night 1 already: the night played is the second.
    everyKillIsAllOrNothing(playedSave({1}), "--autoplay night --stage 2 --seed 1",
                            {"resource_GoldHelper", "stage_reached_night", "stage_retained_1_Night", "achievement_step_PassNight1",
                             "achievement_step_KillReaper10"});
}

TEST_F(ProgramKillTest, ADaysWinIsOneCommitWhereverTheKillLands) {
    // The reward, the next stage, the wall's share kept, the stage and kill achievements.
    everyKillIsAllOrNothing(playedSave({1, 7}), "--autoplay day --stage 1 --seconds 400 --seed 1",
                            {"resource_GoldHelper", "stage_reached_day", "stage_retained_0_Day", "achievement_step_PassDay1",
                             "achievement_step_KillMonster500"});
}

TEST_F(ProgramKillTest, ASurvivorResultIsOneCommitWhereverTheKillLands) {
    // The diamonds won and the next difficulty opened.
    everyKillIsAllOrNothing(playedSave({1, 7}), "--autoplay survivor --difficulty 0 --seconds 700 --seed 1",
                            {"resource_DiamondHelper", "svv_reached_difficulty"});
}

}  // namespace
#endif
