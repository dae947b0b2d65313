/*
 * Pairs a value with a weight; only the weight has a setter, which accepts any float.
 */
#pragma once
#include <utility>

template <class T>
class WeightedObject {
public:
    WeightedObject(T obj, float weight) : obj_(std::move(obj)), weight_(weight) {}
    const T& GetObject() const { return obj_; }
    float GetWeight() const { return weight_; }
    void SetWeight(float weight) { weight_ = weight; }

private:
    T obj_;
    float weight_;
};
