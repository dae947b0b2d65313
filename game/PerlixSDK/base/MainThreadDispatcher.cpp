/*
 * Hands work to the engine's main-thread queue and drains it each update.
 */
#include "PerlixSDK/base/MainThreadDispatcher.h"

void MainThreadDispatcher::enqueue(std::function<void()> work) { engine::MainThread::post(std::move(work)); }

void MainThreadDispatcher::update() { engine::MainThread::drain(); }
