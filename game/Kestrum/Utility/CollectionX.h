#pragma once
// Generic operations over lists (std::vector), two-dimensional arrays (Array2D) and maps: uniform
// picks, takes, samples and shuffles, filters, counts and sums, inclusive slices, unique adds and
// integer ranges. Every draw is the shared generator's integer range (lower bound in, upper out),
// and each operation makes exactly the draws its comment states, since other decisions of the game
// follow the same generator. Caller errors (a take from an empty list, a position or sub-range
// outside the list) throw std::out_of_range.
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/Array2D.h"

class CollectionX {
public:
    // The caller's map from an element to a value.
    template <class K, class T>
    using ExtractDelegate = std::function<K(const T& obj)>;

    // A uniformly drawn element (one draw); the default value, and no draw, when empty.
    template <class T>
    static T sampleOne(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(GameRandom::range(0, count(list)))];
    }

    // Among the matching elements, one drawn uniformly (one draw); the default value without a draw
    // when none match.
    template <class T, class Match>
    static T getRandomItemWithFilter(const std::vector<T>& list, Match match) {
        return sampleOne(filter(list, match));
    }
    template <class T, class Match>
    static int32_t getRandomItemIndexFromFilter(const std::vector<T>& list, Match match) {
        std::vector<int32_t> positions;
        for (size_t i = 0; i < list.size(); ++i)
            if (match(list[i])) positions.push_back(static_cast<int32_t>(i));
        if (positions.empty()) return -1;
        return sampleOne(positions);
    }

    // Removes and returns a uniformly drawn element (one draw).
    template <class T>
    static T takeOne(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("CollectionX.takeOne: the list is empty");
        return takeOne(list, GameRandom::range(0, count(list)));
    }
    template <class T>
    static T takeOne(std::vector<T>& list, int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            throw std::out_of_range("CollectionX.takeOne: position " + std::to_string(index) + " is outside the list");
        T item = list[static_cast<size_t>(index)];
        list.erase(list.begin() + index);
        return item;
    }

    // Forward Fisher-Yates: position i swaps with a position drawn from [i, n); n draws.
    template <class T>
    static void shuffle(std::vector<T>& list) {
        const int32_t n = count(list);
        for (int32_t i = 0; i < n; ++i) {
            T kept = list[static_cast<size_t>(i)];
            const int32_t j = GameRandom::range(i, n);
            list[static_cast<size_t>(i)] = list[static_cast<size_t>(j)];
            list[static_cast<size_t>(j)] = kept;
        }
    }
    // Every cell, row by row, swaps with a cell drawn from the whole grid (row draw, then column).
    template <class T>
    static void shuffle(Array2D<T>& array) {
        const int32_t rows = array.rows(), cols = array.cols();
        for (int32_t i = 0; i < rows; ++i) {
            for (int32_t c = 0; c < cols; ++c) {
                const int32_t r = GameRandom::range(0, rows);
                const int32_t s = GameRandom::range(0, cols);
                T kept = array.at(i, c);
                array.at(i, c) = array.at(r, s);
                array.at(r, s) = kept;
            }
        }
    }

    // count elements from distinct positions in random order (a shuffled copy, then a slice): all of
    // them when count exceeds the length, one when count is 0 or less.
    template <class T>
    static std::vector<T> sample(const std::vector<T>& list, int32_t count = 1) {
        std::vector<T> copy = slice(list, 0, -1);
        shuffle(copy);
        const int32_t n = CollectionX::count(list);
        // count - 1 without overflowing at the bottom of the int32 range.
        int32_t last = count > 0 ? count - 1 : 0;
        if (last > n) last = n;
        return slice(copy, 0, last);
    }

    // Positions start to end, both included; end -1 is the last position. Bounds outside the list
    // select fewer elements.
    template <class T>
    static std::vector<T> slice(const std::vector<T>& list, int32_t start = 0, int32_t end = -1) {
        if (end == -1) end = count(list) - 1;
        std::vector<T> out;
        for (int32_t i = 0; i < count(list); ++i)
            if (start <= i && i <= end) out.push_back(list[static_cast<size_t>(i)]);
        return out;
    }

    template <class T>
    static T getLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    template <class T, class Pred>
    static std::vector<T> filter(const std::vector<T>& list, Pred predicate) {
        std::vector<T> out;
        for (const auto& item : list)
            if (predicate(item)) out.push_back(item);
        return out;
    }
    template <class T, class Pred>
    static std::vector<T> filter(const Array2D<T>& array, Pred predicate) {
        std::vector<T> out;
        for (int32_t r = 0; r < array.rows(); ++r)
            for (int32_t c = 0; c < array.cols(); ++c)
                if (predicate(array.at(r, c))) out.push_back(array.at(r, c));
        return out;
    }

    template <class T, class Match>
    static bool containAny(const std::vector<T>& list, Match match) {
        for (const auto& item : list)
            if (match(item)) return true;
        return false;
    }

    // Matches in the whole list, or in the `range` elements from `start`.
    template <class T, class Match>
    static int32_t countWithFilter(const std::vector<T>& list, Match match, int32_t start = 0, int32_t range = -1) {
        size_t from = 0, to = list.size();
        if (start != 0 || range != -1) {
            if (start < 0 || range < 0 || static_cast<int64_t>(start) + range > static_cast<int64_t>(list.size()))
                throw std::out_of_range("CollectionX.countWithFilter: the sub-range " + std::to_string(start) + "+" +
                                        std::to_string(range) + " is outside the list");
            from = static_cast<size_t>(start);
            to = from + static_cast<size_t>(range);
        }
        int32_t n = 0;
        for (size_t i = from; i < to; ++i)
            if (match(list[i])) ++n;
        return n;
    }

    template <class T, class Match>
    static int32_t getFirstItemIndexFromFilter(const std::vector<T>& array, Match match) {
        for (size_t i = 0; i < array.size(); ++i)
            if (match(array[i])) return static_cast<int32_t>(i);
        return -1;
    }

    // The sum of getter over the list, in list order: whole numbers saturate at the int32 limits,
    // floats add in single precision.
    template <class T, class Getter>
    static auto getSumValue(const std::vector<T>& list, Getter getter) {
        using R = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        if constexpr (std::is_floating_point_v<R>) {
            float sum = 0;
            for (const auto& item : list) sum += static_cast<float>(getter(item));
            return sum;
        } else {
            int64_t sum = 0;
            for (const auto& item : list) {
                sum += static_cast<int64_t>(getter(item));
                if (sum > std::numeric_limits<int32_t>::max()) sum = std::numeric_limits<int32_t>::max();
                if (sum < std::numeric_limits<int32_t>::min()) sum = std::numeric_limits<int32_t>::min();
            }
            return static_cast<int32_t>(sum);
        }
    }

    template <class T, class Getter>
    static auto extractToArray(const std::vector<T>& list, Getter getter) {
        return extractToList(list, getter);
    }
    template <class T, class Getter>
    static auto extractToList(const std::vector<T>& list, Getter getter) {
        using K = std::decay_t<std::invoke_result_t<Getter, const T&>>;
        std::vector<K> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(getter(item));
        return out;
    }

    template <class T>
    static void addUnique(std::vector<T>& list, const T& t) {
        for (const auto& item : list)
            if (item == t) return;
        list.push_back(t);
    }
    template <class T>
    static void addAllUnique(std::vector<T>& list, const std::vector<T>& listAdd) {
        for (const auto& item : listAdd) addUnique(list, item);
    }
    template <class Map, class K, class V>
    static void addOrReplace(Map& dictionary, const K& t, const V& k) {
        dictionary.insert_or_assign(t, k);
    }

    // start, start + step, ... for (stop - start) / step values (truncated); stop never included.
    static std::vector<int32_t> range(int32_t start, int32_t stop, int32_t step = 1) {
        std::vector<int32_t> out;
        if (step == 0) return out;
        const int64_t n = (static_cast<int64_t>(stop) - start) / step;
        if (n <= 0) return out;
        out.reserve(static_cast<size_t>(n));
        for (int64_t k = 0; k < n; ++k) out.push_back(static_cast<int32_t>(start + k * step));
        return out;
    }
    static std::vector<int32_t> range(int32_t stop) { return range(0, stop, 1); }

private:
    template <class T>
    static int32_t count(const std::vector<T>& list) {
        return list.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())
                   ? std::numeric_limits<int32_t>::max()
                   : static_cast<int32_t>(list.size());
    }
};
