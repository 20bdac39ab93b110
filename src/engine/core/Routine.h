#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace flushpoint {

class Component;
class CancellationSource;

/// Tells a routine whether the work it belongs to was called off. The default token never is.
class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancelled() const;

private:
    friend class CancellationSource;

    Ref<const CancellationSource> _source;
    unsigned _round = 0;
};

class CancellationSource : public Tracked {
public:
    CancellationToken Token() const;
    /// Cancels the tokens handed out so far; later ones are fresh.
    void Cancel() { ++_round; }

private:
    friend class CancellationToken;

    unsigned _round = 1;
};

/// What a routine awaits. `co_await` gives false if the token was cancelled, which also cuts the wait short.
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    CancellationToken token;
};

/// A timed sequence: a coroutine that is a method of a component, or takes one as its first argument.
/// It runs at once up to its first wait and ends with that component. Take other arguments by value.
class Routine {
public:
    struct State;
    struct promise_type;

    /// Stands for no routine: not running, and complete when awaited.
    Routine() = default;

    bool IsRunning() const;
    /// Ends it at its current wait, together with the routine it awaits and the one that awaits it.
    void Stop();

private:
    std::shared_ptr<State> _state;
};

struct Routine::promise_type {
    struct Pause {
        State* waiter;
        Wait wait;

        bool await_ready() const { return wait.kind == Wait::Kind::GameTime && wait.seconds <= 0; }
        void await_suspend(std::coroutine_handle<> frame) const;
        bool await_resume() const { return !wait.token.IsCancelled(); }
    };
    struct Join {
        State* waiter;
        State* awaited;

        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> frame) const;
        void await_resume() const {}
    };
    struct Finish : std::suspend_always {
        State* state;

        void await_suspend(std::coroutine_handle<> frame) const noexcept;
    };

    template <class Owner, class... Args>
    explicit promise_type(Owner& owner, Args&...) : state(Begin(owner)) {}

    Routine get_return_object();
    std::suspend_never initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {{}, state.get()}; }
    Pause await_transform(const Wait& wait) const { return {state.get(), wait}; }
    Join await_transform(const Routine& routine) const { return {state.get(), routine._state.get()}; }
    void return_void();
    void unhandled_exception();

    static std::shared_ptr<State> Begin(Component& owner);

    std::shared_ptr<State> state;
};

/// Never resumes in the same frame.
inline Wait NextFrame(CancellationToken token = {}) { return {Wait::Kind::NextFrame, 0, token}; }
/// Counts game time frame by frame. With nothing to wait for it does not wait at all.
inline Wait Delay(float seconds, CancellationToken token = {}) { return {Wait::Kind::GameTime, seconds, token}; }
/// Ignores the time scale.
inline Wait RealDelay(float seconds) { return {Wait::Kind::RealTime, seconds, {}}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0, {}}; }

/// Resumes the world's routines when their waits are over.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : _time(time) {}

    void ResumeDue() { ResumeWaiting(false); }
    void ResumeAtEndOfFrame() { ResumeWaiting(true); }
    /// Frees the routines that have ended and those whose component is about to go.
    void Sweep();

private:
    friend struct Routine::promise_type;

    void ResumeWaiting(bool endOfFrame);
    bool CountDown(Routine::State& state) const;

    const Time& _time;
    std::vector<std::shared_ptr<Routine::State>> _routines;
};

}  // namespace flushpoint
