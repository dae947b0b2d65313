#pragma once
// Callables through which one component hands another a getter, a setter or a callback without
// knowing its class. Each may be empty.
#include <functional>

template <class T>
using TcGetter = std::function<T()>;

template <class T>
using TcSetter = std::function<void(T pNewValue)>;

template <class T, class... K>
using TcCallback = std::function<T(K...)>;
