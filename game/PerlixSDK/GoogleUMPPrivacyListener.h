#pragma once
// The object the native consent service calls back, from any of its threads, about the privacy
// options form. It only hands the answer to the main-thread dispatcher.
#include "engine/native/Native.h"

class GoogleUMPPrivacyListener : public engine::native::NativeProxy {
public:
    GoogleUMPPrivacyListener();
};
