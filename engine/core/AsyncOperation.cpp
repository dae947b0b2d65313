/*
 * Sets both flags before telling listeners, so they can read the outcome.
 */
#include "engine/core/AsyncOperation.h"

namespace engine {

void AsyncOperation::finish(bool superseded) {
    done_ = true;
    superseded_ = superseded;
    completed.emit();
}

}  // namespace engine
