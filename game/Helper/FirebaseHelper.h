#pragma once
// The start-up front of the analytics back end: the second deferred start-up step opens the
// analytics log file, after which the back end counts as ready.
class FirebaseHelper {
public:
    static void init();
    static bool firebaseAvailable() { return firebaseAvailable_; }

private:
    static void reset() { firebaseAvailable_ = false; }
    static inline bool firebaseAvailable_ = false;
};
