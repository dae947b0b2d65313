#pragma once
// A pair of values.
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
