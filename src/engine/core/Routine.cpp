#include "engine/core/Routine.h"

#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace flushpoint {

struct Routine::State {
    enum class Status { Running, Finished, Stopped };

    Component* owner = nullptr;
    Frame frame;
    Status status = Status::Running;
    std::optional<Wait> wait;
    Time waitingSince;
    std::weak_ptr<State> awaited;
    std::weak_ptr<State> waiter;

    bool IsRunning() const { return status == Status::Running; }

    void Stop() {
        if (!IsRunning()) return;
        status = Status::Stopped;
        if (const auto other = awaited.lock()) other->Stop();
        if (const auto other = waiter.lock()) other->Stop();
    }

    void Resume() {
        wait.reset();
        awaited.reset();
        frame.resume();
        if (status != Status::Finished) return;
        if (const auto next = waiter.lock(); next && next->IsRunning()) next->Resume();
    }
};

bool CancellationToken::IsCancelled() const { return _round != 0 && (!_source || _source->_round != _round); }

CancellationToken CancellationSource::Token() const {
    CancellationToken token;
    token._source = this;
    token._round = _round;
    return token;
}

std::shared_ptr<Routine::State> Routine::Begin(Component& owner) {
    auto state = std::make_shared<State>();
    state->owner = &owner;
    owner.GetWorld().GetScheduler()._routines.push_back(state);
    return state;
}

Routine Routine::promise_type::get_return_object() {
    state->frame = Frame::from_promise(*this);
    Routine routine;
    routine._state = state;
    return routine;
}

void Routine::promise_type::return_void() {
    if (state->IsRunning()) state->status = State::Status::Finished;
}

void Routine::promise_type::unhandled_exception() {
    Guard(*state->owner, [] { throw; });
    state->Stop();
}

bool Routine::IsRunning() const { return _state && _state->IsRunning(); }

void Routine::Stop() {
    if (_state) _state->Stop();
}

bool Routine::await_ready() const { return !_state || _state->status == State::Status::Finished; }

void Routine::await_suspend(Frame waiter) const {
    const std::shared_ptr<State>& waiting = waiter.promise().state;
    if (!_state->IsRunning()) return waiting->Stop();
    if (!waiting->IsRunning()) return _state->Stop();
    waiting->awaited = _state;
    _state->waiter = waiting;
}

void Wait::await_suspend(Routine::Frame frame) const {
    Routine::State& state = *frame.promise().state;
    state.wait = *this;
    state.waitingSince = state.owner->GetWorld().GetTime();
}

bool Scheduler::CountDown(Routine::State& state) const {
    if (state.waitingSince.frame == _time.frame) return false;
    Wait& wait = *state.wait;
    if (wait.kind == Wait::Kind::RealTime) return _time.real - state.waitingSince.real >= wait.seconds;
    if (wait.kind == Wait::Kind::GameTime) wait.seconds -= _time.delta;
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
        if (state->frame && state->owner->IsGoing()) state->Stop();
    }
    // Freeing a frame runs the destructors of its locals, which may begin other routines.
    for (std::size_t index = 0; index < _routines.size(); ++index) {
        Routine::State& state = *_routines[index];
        if (!state.IsRunning()) std::exchange(state.frame, {}).destroy();
    }
    std::erase_if(_routines, [](const auto& state) { return !state->frame; });
}

}  // namespace flushpoint
