#pragma once
#include <string>

#include "Helper/ResourceHelper.h"

// A store with a currency name of its own and counters to redraw.
template <class T>
class NamedResourceHelper : public ResourceHelper<T> {
public:
    std::string displayName() const override { return std::string(T::DISPLAY_NAME); }
    void internalRefreshUi() override { ResourceHelper<T>::refreshCounters(); }
};
