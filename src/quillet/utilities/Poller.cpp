#include "quillet/utilities/Poller.h"

namespace Quillet::Utilities {

namespace {

constexpr float kPollSeconds = 0.01f;

}  // namespace

void Poller::RunWhen(flushpoint::World& world, std::function<bool()> condition, std::function<void()> action) {
    if (condition()) return action();
    flushpoint::Object& carrier = world.CreateObject("Poller");
    carrier.KeepAcrossLoads();
    carrier.Add<Poller>().Poll(std::move(condition), std::move(action));
}

flushpoint::Routine Poller::Poll(std::function<bool()> condition, std::function<void()> action) {
    while (!condition()) co_await flushpoint::RealDelay(kPollSeconds);
    Self().Destroy();  // First, so that an action that fails leaves nothing behind.
    action();
}

}  // namespace Quillet::Utilities
