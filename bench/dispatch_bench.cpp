// The frame broadcast: "enterFrame" sent to 200 listeners, as a busy screen has them (pieces,
// clips, effects, pollers). The counters show the heap allocations per frame, which must stay 0:
// the dispatcher walks its list in place instead of copying it.
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Scheduler.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
} // namespace

// Every allocation of the program is counted; the benchmarks read the difference over their
// timed loop.
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int LISTENERS = 200;

void countAllocations(benchmark::State& state, long before) {
    long frames = static_cast<long>(state.iterations());
    double perFrame =
        frames > 0 ? double(g_allocations.load(std::memory_order_relaxed) - before) / frames : 0;
    state.counters["allocs_per_frame"] = perFrame;
    if (perFrame != 0)
        state.SkipWithError("the frame broadcast allocates");
}

void BM_TickerBroadcast(benchmark::State& state) {
    platform::EventDispatcher ticker;
    long sum = 0;
    for (int i = 0; i < LISTENERS; ++i)
        ticker.addEventListener(platform::Event::ENTER_FRAME,
                                [&sum, i](platform::Event&) { sum += i; });
    platform::Event enterFrame(platform::Event::ENTER_FRAME);
    long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        ticker.dispatchEvent(enterFrame);
        benchmark::DoNotOptimize(sum);
    }
    countAllocations(state, before);
}
BENCHMARK(BM_TickerBroadcast);

// The loop's own frame: call-later work (none here) and the broadcast on the ticker.
void BM_SchedulerFrame(benchmark::State& state) {
    platform::ManualClock clock;
    platform::Scheduler scheduler(clock);
    long sum = 0;
    std::vector<platform::ScopedListener> listeners;
    for (int i = 0; i < LISTENERS; ++i)
        listeners.emplace_back(scheduler.ticker(), platform::Event::ENTER_FRAME,
                               [&sum, i](platform::Event&) { sum += i; });
    scheduler.frame(); // settles whatever the first frame sets up
    long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        scheduler.frame();
        benchmark::DoNotOptimize(sum);
    }
    countAllocations(state, before);
}
BENCHMARK(BM_SchedulerFrame);

// The same broadcast to listeners that come and go: one is removed and one added per frame,
// from inside the dispatch, as pieces do when they stop or start moving. This one allocates
// for the queued add; its time is the cost of the deferral.
void BM_BroadcastWithChurn(benchmark::State& state) {
    platform::EventDispatcher ticker;
    std::vector<platform::ListenerId> ids;
    long sum = 0;
    for (int i = 0; i < LISTENERS; ++i)
        ids.push_back(ticker.addEventListener(platform::Event::ENTER_FRAME,
                                              [&sum](platform::Event&) { ++sum; }));
    std::size_t next = 0;
    platform::ListenerId churn =
        ticker.addEventListener(platform::Event::ENTER_FRAME, [&](platform::Event&) {
            ticker.removeEventListener(platform::Event::ENTER_FRAME, ids[next]);
            ids[next] = ticker.addEventListener(platform::Event::ENTER_FRAME,
                                                [&sum](platform::Event&) { ++sum; });
            next = (next + 1) % ids.size();
        });
    platform::Event enterFrame(platform::Event::ENTER_FRAME);
    for (auto _ : state) {
        ticker.dispatchEvent(enterFrame);
        benchmark::DoNotOptimize(sum);
    }
    ticker.removeEventListener(churn);
}
BENCHMARK(BM_BroadcastWithChurn);

} // namespace
