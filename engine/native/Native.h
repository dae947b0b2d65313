#pragma once
// The bridge to the native side in one include.
#include "engine/native/FakeNative.h"
#include "engine/native/Messages.h"
#include "engine/native/NativeClass.h"
#include "engine/native/Proxy.h"
#include "engine/native/ScopedFakeClass.h"
#include "engine/native/Value.h"
