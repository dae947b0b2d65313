#pragma once
// The fake classes registered for the process, and the static calls that reached them this boot.
#include <string>
#include <vector>

#include "engine/native/FakeClass.h"
#include "engine/native/Value.h"

namespace engine::native {

// One call that reached the native side.
struct NativeCall {
    std::string className;
    std::string method;
    Args args;
};

class NativeRegistry {
public:
    // Replaces a class registered under the same name.
    static void registerClass(FakeClass cls);
    static bool unregisterClass(const std::string& name);
    static bool hasClass(const std::string& name);
    static void clear();

    // Every static call made since the last boot (or clearCalls), oldest first.
    static std::vector<NativeCall> calls();
    static std::vector<NativeCall> callsTo(const std::string& className, const std::string& method = "");
    static void clearCalls();

    // Used by NativeClass.
    static Value invokeStatic(const std::string& className, const std::string& method, const Args& args);
    static NativeObject staticField(const std::string& className, const std::string& field);
};

}  // namespace engine::native
