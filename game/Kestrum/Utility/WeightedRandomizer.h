#pragma once
// Weighted picks: an ordered list of (value, weight) entries; a pick draws r in [0, total] and walks
// the entries, taking the first whose running sum reaches r (a draw on a boundary goes to the
// earlier entry). Zero weights are kept as they are: an entry of weight 0 wins only as the first
// entry with a draw of exactly 0, so all-zero weights always give the first entry.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Kestrum/Utility/GameRandom.h"
#include "Kestrum/Utility/WeightedObject.h"

template <class T>
class WeightedRandomizer {
public:
    using Entry = std::shared_ptr<WeightedObject<T>>;

    WeightedRandomizer() = default;
    // Holds the given entries themselves: a later SetWeight on one of them is seen here too.
    explicit WeightedRandomizer(const std::vector<Entry>& objects) : objects_(objects) {}

    void Add(T obj, float weight) { objects_.push_back(std::make_shared<WeightedObject<T>>(std::move(obj), weight)); }
    // A copy: later changes of the argument are not seen.
    void Add(const WeightedObject<T>& weightedObject) {
        Add(weightedObject.GetObject(), weightedObject.GetWeight());
    }

    // Removes the last entry holding an equal value.
    bool Remove(const T& objToRemove) {
        for (int32_t i = Count() - 1; i >= 0; --i) {
            const Entry& e = objects_[static_cast<size_t>(i)];
            if (e && e->GetObject() == objToRemove) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }
    void RemoveAt(int32_t index) {
        checkIndex(index);
        objects_.erase(objects_.begin() + index);
    }
    // The value at a position; a position outside the list throws std::out_of_range.
    const T& operator[](int32_t key) const {
        checkIndex(key);
        const Entry& e = objects_[static_cast<size_t>(key)];
        if (!e) throw std::out_of_range("WeightedRandomizer: no entry at position " + std::to_string(key));
        return e->GetObject();
    }
    // The entry at index clamped into the list; an empty randomizer throws std::out_of_range.
    Entry Get(int32_t index) const {
        if (objects_.empty()) throw std::out_of_range("WeightedRandomizer.Get: the randomizer is empty");
        if (index < 0) index = 0;
        if (index > Count() - 1) index = Count() - 1;
        return objects_[static_cast<size_t>(index)];
    }
    int32_t Count() const { return static_cast<int32_t>(objects_.size()); }
    void clear() { objects_.clear(); }

    // The entries in list order.
    typename std::vector<Entry>::const_iterator begin() const { return objects_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return objects_.end(); }

    // A value drawn by weight (no draw for 0 or 1 entries); the default value when empty.
    T getRandomObject() const {
        if (objects_.empty()) return T{};
        if (objects_.size() == 1) return valueAt(0);
        float total = 0;
        for (const Entry& e : objects_)
            if (e) total += e->GetWeight();
        const float r = GameRandom::range(0.f, total);
        float running = 0;
        for (size_t i = 0; i < objects_.size(); ++i) {
            if (!objects_[i]) continue;
            running += objects_[i]->GetWeight();
            if (r <= running) return valueAt(i);
        }
        return valueAt(objects_.size() - 1);
    }

    // A drawn value, then Remove of it: with duplicates the last entry holding it goes.
    T TakeRandomObject() {
        T v = getRandomObject();
        if (!objects_.empty()) Remove(v);
        return v;
    }

private:
    void checkIndex(int32_t index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range("WeightedRandomizer: position " + std::to_string(index) + " is outside the list");
    }
    // A missing entry (only the copying constructor can bring one) reads as the default value.
    T valueAt(size_t i) const { return objects_[i] ? objects_[i]->GetObject() : T{}; }

    std::vector<Entry> objects_;
};
