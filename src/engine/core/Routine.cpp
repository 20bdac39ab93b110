/*
 * Runs coroutines on behalf of components, with one shared State per routine that the scheduler,
 * the promise and the Routine handles reach. A suspension records where the frame starts and,
 * while the routine goes on, either a wait or the routine it awaits. ResumeWaiting continues those
 * whose wait is over, and a resumed routine that finishes resumes its waiters directly. Stopping
 * only sets a status; Sweep frees the frames later, so it must not run while a routine is
 * executing or inside ResumeWaiting.
 */
#include "engine/core/Routine.h"

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace flushpoint {

/// A suspended coroutine. GCC before 12.3 (its bug 106188) stores the condition of `if (co_await ...)` ahead of the
/// frame's header when the function has no locals, and a plain handle then looks for the header in the wrong place.
/// So the header is found from the promise, which always follows it, and is called with the frame's true start.
struct RoutineFrame {
    using Entry = void (*)(void* start);

    const Entry* header = nullptr;
    void* start = nullptr;

    explicit operator bool() const { return header != nullptr; }
    void Resume() const { header[0](start); }
    void Destroy() const { header[1](start); }
};

struct Routine::State : std::enable_shared_from_this<State> {
    enum class Status { Running, Finished, Stopped };

    Component* owner = nullptr;
    RoutineFrame frame;
    Status status = Status::Running;
    std::optional<Wait> wait;
    Time waitingSince;
    std::weak_ptr<State> awaited;
    std::vector<std::weak_ptr<State>> waiters;

    bool IsRunning() const { return status == Status::Running; }

    void Stop() {
        if (!IsRunning()) return;
        // Set before it is passed on, so routines linked to each other do not recurse forever. If
        // A awaits B and B awaits C, stopping B stops all three.
        status = Status::Stopped;
        if (const auto other = awaited.lock()) other->Stop();
        for (const auto& waiter : waiters) {
            if (const auto other = waiter.lock()) other->Stop();
        }
    }

    void Resume() {
        // Cleared first, because the resumed code may set a new wait or awaited routine before
        // control returns here.
        wait.reset();
        awaited.reset();
        frame.Resume();
        if (status != Status::Finished) return;
        for (const auto& waiter : waiters) {
            if (const auto next = waiter.lock(); next && next->IsRunning()) next->Resume();
        }
    }
};

// A token of round 0 is never cancelled. One from round 1 is cancelled once its source has moved
// to 2, or once _source reads empty.
bool CancellationToken::IsCancelled() const { return _round != 0 && (!_source || _source->_round != _round); }

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token._source = this;
    token._round = _round;
    return token;
}

std::shared_ptr<Routine::State> Routine::promise_type::Begin(Component& owner) {
    auto state = std::make_shared<State>();
    state->owner = &owner;
    owner.GetWorld().GetScheduler()._routines.push_back(state);
    return state;
}

Routine Routine::promise_type::get_return_object() {
    state->frame.header =
        static_cast<RoutineFrame::Entry*>(std::coroutine_handle<promise_type>::from_promise(*this).address());
    Routine routine;
    routine._state = state;
    return routine;
}

void Routine::promise_type::return_void() {
    // A routine stopped while it was executing can still reach its end, and must stay Stopped.
    if (state->IsRunning()) state->status = State::Status::Finished;
}

void Routine::promise_type::unhandled_exception() {
    // Rethrown inside Guard so that the fault is logged under the owner's name.
    Guard(*state->owner, [] { throw; });
    state->Stop();
}

bool Routine::IsRunning() const { return _state && _state->IsRunning(); }

void Routine::Stop() {
    if (_state) _state->Stop();
}

void Routine::promise_type::Pause::await_suspend(std::coroutine_handle<> frame) const {
    waiter->frame.start = frame.address();
    waiter->wait = wait;
    waiter->waitingSince = waiter->owner->GetWorld().GetTime();
}

bool Routine::promise_type::Join::await_ready() const { return !awaited || awaited->status == State::Status::Finished; }

void Routine::promise_type::Join::await_suspend(std::coroutine_handle<> frame) const {
    waiter->frame.start = frame.address();
    // A stopped routine never finishes, so its waiter stops too instead of waiting forever.
    if (!awaited->IsRunning()) return waiter->Stop();
    if (!waiter->IsRunning()) return awaited->Stop();
    waiter->awaited = awaited->weak_from_this();
    awaited->waiters.push_back(waiter->weak_from_this());
}

void Routine::promise_type::Finish::await_suspend(std::coroutine_handle<> frame) const noexcept {
    // Sweep needs the start to destroy the frame, even if the routine reached its end without
    // pausing.
    state->frame.start = frame.address();
}

bool Scheduler::CountDown(Routine::State& state) const {
    // A wait counted here lasts at least until the next frame, so a routine that pauses again
    // during a pass is not resumed twice by it.
    if (state.waitingSince.frame == _time.frame) return false;
    Wait& wait = *state.wait;
    if (wait.kind == Wait::Kind::RealTime) return _time.real - state.waitingSince.real >= wait.seconds;
    // With 0.05 seconds to wait and frames of 0.02, first 0.03 and then 0.01 are left, and the
    // third frame ends the wait.
    if (wait.kind == Wait::Kind::GameTime) wait.seconds -= _time.delta;
    // Cancelling ends the wait early; the routine is resumed, not stopped.
    return wait.seconds <= 0 || wait.token.IsCancelled();
}

void Scheduler::ResumeWaiting(bool endOfFrame) {
    // Routines begun in this pass are added behind `count`, and the list may move in memory.
    const std::size_t count = _routines.size();
    for (std::size_t index = 0; index < count; ++index) {
        Routine::State& state = *_routines[index];
        if (!state.IsRunning() || !state.wait) continue;
        if ((state.wait->kind == Wait::Kind::EndOfFrame) != endOfFrame) continue;
        if (endOfFrame || CountDown(state)) state.Resume();
    }
}

void Scheduler::Sweep() {
    for (const auto& state : _routines) {
        // The owner is a plain pointer, so a Sweep must come after it starts going and before it
        // is freed.
        if (state->frame && state->owner->IsGoing()) state->Stop();
    }
    // Freeing a frame runs the destructors of its locals, which may begin other routines.
    for (std::size_t index = 0; index < _routines.size(); ++index) {
        Routine::State& state = *_routines[index];
        if (!state.IsRunning()) std::exchange(state.frame, {}).Destroy();
    }
    std::erase_if(_routines, [](const auto& state) { return !state->frame; });
}

}  // namespace flushpoint
