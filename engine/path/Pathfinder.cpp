/*
 * Keeps a queue of path requests and a list of woken services in one static State, and answers the
 * queue from a FrameStart system. A request joins the back with its frame number;
 * processRequests() takes older ones from the front, searches through findPathNow() and hands the
 * result to the callback. The start point picks the graph, and the graph does the search. Shutdown
 * replaces the whole State, hook flag included.
 */
#include "engine/path/Pathfinder.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Request {
    PathRequestId id = 0;
    int64_t frame = 0;  // the frame it was made in: answered only on a later one
    Ref<Pathfinder> service;
    // Tells a service destroyed while the request waited from one that was null from the start;
    // both leave `service` empty.
    bool hadService = false;
    Vector2 from, to;
    PathCallback done;
};

struct State {
    std::deque<Request> queue;
    PathRequestId nextId = 0;
    std::vector<Ref<Pathfinder>> woken;  // in the order they woke; the last living one serves
    bool systemAdded = false;
};

State& state() {
    static State s;
    return s;
}

// The frame hook lives as long as one boot; the statics go with every shutdown.
void ensureSystem() {
    // Kept outside State, so that resetting State does not register the shutdown handler again.
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] { state() = State{}; });
    }
    State& s = state();
    // Before boot nothing is added; the next awake() or request() tries again.
    if (s.systemAdded || !Engine::isBooted()) return;
    s.systemAdded = true;
    Engine::addSystem(Phase::FrameStart, [] { Pathfinder::processRequests(); });
}

}  // namespace

// Zero for fewer than two points; (0,0), (3,0), (3,4) gives 3 + 4 = 7.
float Path::length() const {
    float sum = 0;
    for (size_t i = 1; i < points.size(); ++i) sum += Vector2::distance(points[i - 1], points[i]);
    return sum;
}

Pathfinder* Pathfinder::active() {
    auto& woken = state().woken;
    while (!woken.empty() && !woken.back()) woken.pop_back();
    return woken.empty() ? nullptr : woken.back().get();
}

void Pathfinder::awake() {
    state().woken.emplace_back(this);
    ensureSystem();
}

// Destroying one service hands the scene back to the one woken before it, if that one lives.
void Pathfinder::onDestroy() {
    auto& woken = state().woken;
    std::erase_if(woken, [this](const Ref<Pathfinder>& r) { return !r || r.get() == this; });
}

GridGraph& Pathfinder::addGraph(GridGraph graph) {
    graphs_.push_back(std::move(graph));
    return graphs_.back();
}

void Pathfinder::scan() {
    for (GridGraph& g : graphs_) g.scan();
}

int32_t Pathfinder::graphFor(Vector2 p) const {
    for (size_t i = 0; i < graphs_.size(); ++i)
        if (graphs_[i].containsPoint(p)) return static_cast<int32_t>(i);
    const auto nearest = getNearest(p);
    return nearest ? nearest->graphIndex : -1;
}

std::optional<NearestNode> Pathfinder::getNearest(Vector2 p) const {
    std::optional<NearestNode> best;
    float bestD = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < graphs_.size(); ++i) {
        const auto n = graphs_[i].nearestWalkable(p);
        if (!n) continue;
        const Vector2 pos = graphs_[i].nodePosition(*n);
        const float d = (pos - p).sqrMagnitude();
        // Squared distances order as the distances do; on a tie the lower graph index stays.
        if (d < bestD) {
            bestD = d;
            best = NearestNode{static_cast<int32_t>(i), *n, pos};
        }
    }
    return best;
}

// Only `from` picks the graph, so a goal lying solely on another graph is off this grid and gets a
// partial path at best.
Path Pathfinder::findPathNow(Vector2 from, Vector2 to) const {
    const int32_t g = graphFor(from);
    if (g < 0) return {};
    Path path;
    path.points = graphs_[static_cast<size_t>(g)].findPath(from, to, &path.partial);
    return path;
}

PathRequestId Pathfinder::requestPath(Vector2 from, Vector2 to, PathCallback done) {
    return request(this, from, to, std::move(done));
}

PathRequestId Pathfinder::request(Pathfinder* service, Vector2 from, Vector2 to, PathCallback done) {
    ensureSystem();
    State& s = state();
    Request r;
    r.id = ++s.nextId;
    r.frame = Time::frameCount();
    r.service = Ref<Pathfinder>(service);
    r.hadService = service != nullptr;
    r.from = from;
    r.to = to;
    r.done = std::move(done);
    s.queue.push_back(std::move(r));
    return s.nextId;
}

// A request leaves the queue before its callback runs, so cancelling it from there returns false.
bool Pathfinder::cancel(PathRequestId id) {
    auto& q = state().queue;
    for (auto it = q.begin(); it != q.end(); ++it) {
        if (it->id == id) {
            q.erase(it);
            return true;
        }
    }
    return false;
}

size_t Pathfinder::pendingRequests() { return state().queue.size(); }

// New requests join the back, so the loop can stop at the first one made this frame: one from
// frame 10 is answered in frame 11 at the earliest.
void Pathfinder::processRequests() {
    const int64_t now = Time::frameCount();
    // Requests made by the callbacks below wait for the next frame.
    while (!state().queue.empty() && state().queue.front().frame < now) {
        // Moved out before the callback runs, since that may queue, cancel or otherwise change the
        // deque under a reference.
        Request r = std::move(state().queue.front());
        state().queue.pop_front();
        Path path;
        if (Pathfinder* pf = r.service.get()) {
            path = pf->findPathNow(r.from, r.to);
        } else {
            Log::warning(r.hadService ? "path request dropped: its Pathfinder was destroyed"
                                      : "path request with no Pathfinder in the scene");
        }
        if (r.done) Engine::guarded("path callback", "Pathfinder", [&] { r.done(path); });
    }
}

}  // namespace engine
