#pragma once
// The random draws of the shared utilities (picks, shuffles, weighted draws, ranges) go through
// here to the engine's one shared generator. Tests may script the draws and read which calls were
// made, to check exact draw sequences and the boundaries a real generator almost never hits.
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

class GameRandom {
public:
    // An integer in [lo, hi): the upper bound excluded.
    static int range(int lo, int hi);
    // A float in [lo, hi]: both bounds included.
    static float range(float lo, float hi);
    // A float in [0, 1].
    static float value();

    // While alive, draws come from the given queues (an empty queue falls back to the engine) and
    // every call is recorded. Scripted values are returned as given.
    class Script {
    public:
        Script();
        ~Script();
        Script(const Script&) = delete;
        Script& operator=(const Script&) = delete;

        std::deque<int> ints;
        std::deque<float> floats;  // for range(float, float) and value()
        std::vector<std::pair<int, int>> intCalls;
        std::vector<std::pair<float, float>> floatCalls;  // value() records (0, 1)

    private:
        Script* previous_ = nullptr;
    };

private:
    static Script*& active();
};
