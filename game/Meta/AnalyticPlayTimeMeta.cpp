/*
 * Starting the component launches a coroutine with no work after its wait.
 */
#include "Meta/AnalyticPlayTimeMeta.h"

void AnalyticPlayTimeMeta::start() { startRoutine(report()); }

engine::Routine AnalyticPlayTimeMeta::report() { co_await engine::nextFrame(); }
