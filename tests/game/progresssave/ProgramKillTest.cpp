// The program killed at each of its writes during a night's win: the next start finds the night's
// result (the reached stage, the stage's mark, the achievements and the reward) all there or not at
// all. The kill is the program's own test option, so each one lands at the same commit every time.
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

class ProgramKillTest : public vessim::test::HeadlessTest {};

TEST_F(ProgramKillTest, ANightsWinIsOneCommitWhereverTheKillLands) {
    const fs::path base = h.dataDir() / "base";
    ASSERT_EQ(run("--autoplay home --seconds 90 --seed 1 --data-dir " + quoted(base)), 0);
    const std::string night = "--autoplay night --stage 1 --seed 1 --data-dir ";
    const std::vector<std::string> result = {"resource_GoldHelper", "stage_reached_night", "stage_retained_0_Night",
                                             "achievement_step_PassNight1", "achievement_step_KillReaper10"};
    const auto before = stored(base, result);
    const fs::path whole = h.dataDir() / "whole";
    fs::copy(base, whole, fs::copy_options::recursive);
    ASSERT_EQ(run(night + quoted(whole)), 0);
    const auto after = stored(whole, result);
    for (const std::string& k : result) ASSERT_NE(before.at(k), after.at(k)) << k << " is not touched by the win";

    int killed = 0;
    for (const char* option : {"--kill-after-write", "--kill-before-write"}) {
        for (int n = 1; n <= 60; ++n) {
            SCOPED_TRACE(std::string(option) + " " + std::to_string(n));
            const fs::path dir = h.dataDir() / ("kill-" + std::to_string(n));
            fs::remove_all(dir);
            fs::copy(base, dir, fs::copy_options::recursive);
            const int status = run(night + quoted(dir) + " " + option + " " + std::to_string(n));
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;  // the run makes fewer writes
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
            ++killed;
            ASSERT_EQ(run("--frames 60 --data-dir " + quoted(dir)), 0);  // the next start
            const auto seen = stored(dir, result);
            EXPECT_TRUE(seen == before || seen == after) << "a mixture of the night's result after the kill";
            fs::remove_all(dir);
        }
    }
    EXPECT_GT(killed, 4);
}

}  // namespace
#endif
