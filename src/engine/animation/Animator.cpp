/*
 * Plays the states of an animator graph on the objects and components that it is bound to. Binding
 * makes one track for each target of the graph, in the same order, so one index serves both lists.
 * Each step first looks for a transition, then moves the clock and runs the events it passes, and
 * last samples the keys and writes what changed. Clips are relative to the rest values read at
 * creation, and a fade starts from the values last shown.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Blueprint.h"
#include "engine/content/Content.h"
#include "engine/ui/Canvas.h"

namespace flushpoint {

REGISTER_COMPONENT(Animator);

namespace {

using Property = AnimatorGraph::Property;

// Every property is blended as four numbers.
Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The quaternion's constructor takes `w` first, while the packed form holds it last.
Quat Unpack(Vec4 parts) { return {parts.w, parts.x, parts.y, parts.z}; }

// Nothing for a property that lives on the object itself. The others are floats inside a
// component, reached through a pointer.
std::optional<Channel> ChannelOf(Property property) {
    switch (property) {
        case Property::Color: return Channel::Color;
        case Property::Opacity: return Channel::Opacity;
        case Property::Value: return Channel::Value;
        default: return std::nullopt;
    }
}

// `channel` is read only for colour, opacity and value, and may be null for the rest.
Vec4 ReadProperty(const Object& object, const float* channel, Property property) {
    switch (property) {
        case Property::Position: return {object.LocalPosition(), 0};
        case Property::Rotation: return Pack(object.LocalRotation());
        case Property::Scale: return {object.LocalScale(), 0};
        case Property::Active: return Vec4(object.IsActiveSelf());
        case Property::Color: return {channel[0], channel[1], channel[2], 0};
        default: return Vec4(*channel);
    }
}

void WriteProperty(Object& object, float* channel, Property property, Vec4 value) {
    switch (property) {
        case Property::Position: return object.SetLocalPosition(value);
        case Property::Rotation: return object.SetLocalRotation(Unpack(value));
        case Property::Scale: return object.SetLocalScale(value);
        case Property::Active: return object.SetActive(value.x != 0);
        default: std::copy_n(&value.x, property == Property::Color ? 3 : 1, channel);
    }
}

// The keys must be sorted by time. Before the first key its value holds, and after the last key
// that one does. With position keys of 0 at time 0 and 4 at time 2, linear easing and a rest of 3,
// time 0.5 gives progress 0.25, an offset of 1 and a result of 4.
Vec4 Sample(const std::vector<AnimatorGraph::Key>& keys, float time, Ease ease, Property property, Vec4 rest) {
    if (keys.empty()) return rest;
    const bool isOffset = property == Property::Position || property == Property::Rotation;
    // A key without a value stands for the rest pose: no offset, a scale of one, or the rest value
    // itself.
    const Vec3 neutral = isOffset ? kZero : property == Property::Scale ? Vec3(1) : Vec3(rest);
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimatorGraph::Key::time);
    const auto previous = next == keys.begin() ? next : next - 1;
    Vec3 value = previous->value.value_or(neutral);
    // An active flag has nothing between its two values, so it keeps the earlier key until the
    // next is reached.
    if (next != previous && next != keys.end() && property != Property::Active) {
        const float progress = (time - previous->time) / (next->time - previous->time);
        value = Lerp(value, next->value.value_or(neutral), Eased(ease, progress));
    }
    switch (property) {
        case Property::Position: return rest + Vec4(value, 0);
        case Property::Rotation: return Pack(Unpack(rest) * Euler(value));
        case Property::Scale: return rest * Vec4(value, 0);
        default: return {value, rest.w};
    }
}

// An active flag takes its new value at the start of a fade. Rotations are unpacked first, so that
// they blend as rotations and not as four loose numbers.
Vec4 Blend(Vec4 from, Vec4 to, float factor, Property property) {
    if (property == Property::Active) return to;
    return property == Property::Rotation ? Pack(Lerp(Unpack(from), Unpack(to), factor)) : glm::mix(from, to, factor);
}

}  // namespace

void Read(const Source& source, Animator::BoundGraph& bound) {
    bound.graph = &AnimatorGraph::Named(source.Self().GetWorld().GetContent(), source);
    for (const AnimatorGraph::Target& target : bound.graph->targets) {
        const Source path = source.With(target.path);
        Animator::Track& track = bound.tracks.emplace_back();
        track.object = path.Link();
        const std::optional<Channel> channel = ChannelOf(target.property);
        if (!channel) continue;
        // The search goes on after a match, so the last component with this channel wins unless a
        // group ends it.
        for (const auto& component : track.object->Components()) {
            if (float* values = component->Animated(*channel)) {
                track.channel = values;
                track.holder = component.get();
                // A group fades its object together with the children, so it takes the opacity over the object's paint.
                if (dynamic_cast<const CanvasGroup*>(component.get())) break;
            }
        }
        if (!track.channel) path.Fail(Concat("it has no ", Names(target.property)[static_cast<int>(target.property)]));
    }
    // Kept in the graph's order, since states and events name their calls by index.
    for (const Node& call : bound.graph->calls) bound.calls.push_back(source.With(call).As<Actions>());
}

// Looks the graph up in the prefab's blueprint, without creating an object. Null if there is no
// prefab, no animator on it, or no graph given.
const AnimatorGraph* Animator::GraphOf(const PrefabBase& prefab, Content& content) {
    if (!prefab) return nullptr;
    for (const Blueprint::Part& part : prefab.blueprint->components) {
        if (part.type != &Type<Animator>::Info()) continue;
        const Node* graph = part.fields.Find("graph");
        return graph ? &AnimatorGraph::Named(content, Source(*graph, content)) : nullptr;
    }
    return nullptr;
}

bool HasParameter(const Source& place, const PrefabBase& animator, std::string_view name) {
    const AnimatorGraph* graph = Animator::GraphOf(animator, place.Self().GetWorld().GetContent());
    // With no graph there is nothing to check the name against, so it passes.
    return !graph || graph->FindParameter(name).has_value();
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("graph", &Animator::_graph);
    type.Field("realTime", &Animator::_realTime);
    type.Field("staggered", &Animator::_staggered);
    type.Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::WhenBound() { _values.resize(_graph.graph->parameters.size()); }

void Animator::WhenCreated() {
    for (std::size_t index = 0; index < _graph.tracks.size(); ++index) {
        Track& track = _graph.tracks[index];
        // `shown` starts equal to `rest`, so a clip that holds the rest pose writes nothing.
        track.rest = track.shown = ReadProperty(*track.object, track.channel, _graph.graph->targets[index].property);
    }
}

void Animator::WhenEnabled() {
    Enter(_graph.graph->start, 0);
    // Starting midway would make the next step run all the earlier events at once, so a state with
    // events starts at zero.
    if (_staggered && Current().events.empty()) _time = GetWorld().GetCosmeticRandom().Value() * Current().length;
    Show();
}

void Animator::EachAnimationStep() {
    // Comes before the check for a settled state, which could otherwise never be left.
    TakeTransition();
    const bool settled = _reachedEnd && !Current().loops && _fadeLeft <= 0;
    if (settled) return;
    Play(_realTime ? GetWorld().GetTime().unscaledDelta : DeltaTime());
    Show();
}

int Animator::IndexOf(std::string_view name) const {
    const std::optional<int> index = _graph.graph->FindParameter(name);
    if (!index) throw Fault(Concat("the animator of ", Self().Where(), " has no parameter \"", name, "\""));
    return *index;
}

bool Animator::Holds(const AnimatorGraph::Term& term) const {
    using Term = AnimatorGraph::Term;
    // The subject is the state's clock, its end flag or else the index of a parameter.
    const float value = term.subject == Term::kTime  ? _time
                        : term.subject == Term::kEnd ? static_cast<float>(_reachedEnd)
                                                     : _values[term.subject];
    switch (term.test) {
        case Term::Test::IsSet: return value != 0;
        case Term::Test::IsClear: return value == 0;
        case Term::Test::Equal: return value == term.number;
        case Term::Test::Unequal: return value != term.number;
        case Term::Test::Above: return value > term.number;
        case Term::Test::Below: break;
    }
    return value < term.number;
}

bool Animator::IsTrigger(const AnimatorGraph::Term& term) const {
    // The sign is tested first, because a negative subject is no index into the parameters.
    return term.subject >= 0 && _graph.graph->parameters[term.subject].kind == AnimatorGraph::ParameterKind::Trigger;
}

// Takes at most one transition: the first whose terms all hold, and one without terms holds at
// once. Transitions from any state go before the state's own, and a final state tries only its
// own.
void Animator::TakeTransition() {
    const auto tryAll = [this](const std::vector<AnimatorGraph::Transition>& transitions, bool fromAnyState) {
        for (const auto& [state, terms] : transitions) {
            if (!std::ranges::all_of(terms, [this](const auto& term) { return Holds(term); })) continue;
            // A condition that stays true must not start its state afresh on every frame.
            const bool triggered = std::ranges::any_of(terms, [this](const auto& term) { return IsTrigger(term); });
            // Returning true ends the search here, so the state's own transitions are not tried in
            // this step either.
            if (fromAnyState && state == _state && !triggered) return true;
            for (const AnimatorGraph::Term& term : terms) {
                // A trigger is used up only by a transition that is taken. Until then it stays
                // set.
                if (IsTrigger(term)) _values[term.subject] = 0;
            }
            if (Current().leaveCall) _graph.calls[*Current().leaveCall].Run();
            Enter(state, _graph.graph->states[state].fade);
            return true;
        }
        return false;
    };
    if (Current().isFinal || !tryAll(_graph.graph->anyState, true)) tryAll(Current().transitions, false);
}

void Animator::Enter(int state, float fade) {
    _state = state;
    _time = 0;
    _nextEvent = 0;
    _reachedEnd = false;
    _fadeLength = _fadeLeft = fade;
    // Starting from what is on show lets a fade that is cut short pass into the next without a
    // jump.
    for (Track& track : _graph.tracks) track.fadingFrom = track.shown;
}

void Animator::Play(float seconds) {
    const AnimatorGraph::State& state = Current();
    // May fall below zero, which counts as no fade. The state's speed does not affect it.
    _fadeLeft -= seconds;
    // The clamp keeps the clock from running backwards: a speed of 2 with a parameter of -1 stands
    // still, and with 0.5 it runs at 1.
    _time +=
        seconds * std::clamp(state.speed * (state.speedParameter ? _values[*state.speedParameter] : 1), 0.0f, 100.0f);
    // An event may switch the animator off, or off and on, which starts it over.
    while (IsLive() && &state == &Current()) {
        if (_nextEvent < state.events.size() && state.events[_nextEvent].time <= _time) {
            // The index moves on before the call, so the event is not run again if the call leads
            // back here.
            _graph.calls[state.events[_nextEvent++].call].Run();
            continue;
        }
        if (_time < state.length) return;
        // In a looping state this stays set from the end of the first pass until a state is
        // entered.
        _reachedEnd = true;
        if (!state.loops) return;
        // The excess is carried over. With a length of 1, a clock of 1.2 goes on at 0.2, and the
        // events up to there run in the same step.
        _time -= state.length;
        _nextEvent = 0;
    }
}

void Animator::Show() {
    const AnimatorGraph::State& state = Current();
    for (std::size_t index = 0; index < _graph.tracks.size(); ++index) {
        Track& track = _graph.tracks[index];
        const Property property = _graph.graph->targets[index].property;
        Vec4 value = Sample(state.tracks[index], _time, state.ease, property, track.rest);
        // A fade of 0.4 with 0.1 left shows 0.75 of the new value. The length cannot be zero here,
        // since the time left starts equal to it and only shrinks.
        if (_fadeLeft > 0) value = Blend(track.fadingFrom, value, 1 - _fadeLeft / _fadeLength, property);
        // Only changes are written, which leaves the game free to move what the current clip holds still.
        if (value == track.shown || !track.object || (track.channel && !track.holder)) continue;
        // Past this point the object exists, and so does the component that `channel` points into.
        track.shown = value;
        WriteProperty(*track.object, track.channel, property, value);
    }
}

}  // namespace flushpoint
