#pragma once
// The two objects the native consent service calls back, from any of its threads. Each only hands
// the answer to the main-thread dispatcher, for the delegates of PerlixSDKGoogleUMP's instance.
#include "engine/native/Native.h"

// The consent service's listener for gathering: its start, success and failure.
class GoogleUMPInitListener : public engine::native::NativeProxy {
public:
    GoogleUMPInitListener();
};

// The consent service's listener for the privacy options form.
class GoogleUMPPrivacyListener : public engine::native::NativeProxy {
public:
    GoogleUMPPrivacyListener();
};
