#pragma once
// The object the native consent service calls back, from any of its threads, about gathering: its
// start, success and failure. It only hands the answer to the main-thread dispatcher.
#include "engine/native/Native.h"

class GoogleUMPInitListener : public engine::native::NativeProxy {
public:
    GoogleUMPInitListener();
};
