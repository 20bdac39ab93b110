#pragma once

#include <algorithm>

#include "engine/animation/AnimatorGraph.h"
#include "engine/content/Type.h"

namespace flushpoint {

/// Plays a graph of clips on the objects below its own. Naming a parameter that the graph lacks is a fault.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    bool HasParameter(std::string_view name) const { return _graph.graph->FindParameter(name).has_value(); }
    const AnimatorGraph& Graph() const { return *_graph.graph; }
    /// The graph of the animator on a template's root, or null where the root has none.
    static const AnimatorGraph* GraphOf(const PrefabBase& prefab, Content& content);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value) { _values[IndexOf(name)] = value; }
    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    bool GetBool(std::string_view name) const { return _values[IndexOf(name)] != 0; }
    const std::string& StateName() const { return Current().name; }

private:
    /// What one of the graph's targets is on this animator's object.
    struct Track {
        Ref<Object> object;
        Ref<Component> holder;
        float* channel = nullptr;
        Vec4 rest{0};
        Vec4 fadingFrom{0};
        Vec4 shown{0};
    };
    struct BoundGraph {
        const AnimatorGraph* graph = nullptr;
        std::vector<Track> tracks;
        std::vector<Actions> calls;
    };
    friend void Read(const Source& source, BoundGraph& bound);
    friend void CheckDefault(const Source& place, const BoundGraph&) { place.Fail("this field is required"); }

    void WhenBound() override;
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachAnimationStep() override;

    const AnimatorGraph::State& Current() const { return _graph.graph->states[_state]; }
    int IndexOf(std::string_view name) const;
    bool Holds(const AnimatorGraph::Term& term) const;
    bool IsTrigger(const AnimatorGraph::Term& term) const;
    void TakeTransition();
    void Enter(int state, float fade);
    void Play(float seconds);
    void Show();

    BoundGraph _graph;
    /// Keeps playing while the time scale is 0.
    bool _realTime = false;
    /// Begins somewhere in its first clip, so that a crowd does not move as one.
    bool _staggered = false;

    std::vector<float> _values;
    int _state = 0;
    float _time = 0;
    std::size_t _nextEvent = 0;
    bool _reachedEnd = false;
    float _fadeLength = 0;
    float _fadeLeft = 0;
};

// What a component's declared parameters and awaited events are checked against on load. A link or template
// that content leaves out has its own check, so these pass it.
inline bool HasParameter(const Source&, const Ref<Animator>& animator, std::string_view name) {
    return !animator || animator->HasParameter(name);
}
/// Every animator of a list must have it.
inline bool HasParameter(const Source& place, const std::vector<Ref<Animator>>& animators, std::string_view name) {
    return std::ranges::all_of(animators,
                               [&](const Ref<Animator>& animator) { return HasParameter(place, animator, name); });
}
bool HasParameter(const Source& place, const PrefabBase& animator, std::string_view name);
inline bool CallsEvent(const Ref<Animator>& animator, std::string_view method) {
    return !animator || animator->Graph().CallsMethod(method);
}

}  // namespace flushpoint
