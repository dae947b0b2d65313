#pragma once
// A pair of values, and the pair of two integers.
#include <cstdint>
#include <utility>

template <class T1, class T2>
class Pair {
public:
    T1 first{};
    T2 second{};
    Pair() = default;
    Pair(T1 a, T2 b) : first(std::move(a)), second(std::move(b)) {}
    // Compares values, not identity.
    bool isEqual(const Pair& another) const { return first == another.first && second == another.second; }
};

class PairInt : public Pair<int32_t, int32_t> {
public:
    PairInt() = default;
    PairInt(int32_t a, int32_t b) : Pair(a, b) {}
};
