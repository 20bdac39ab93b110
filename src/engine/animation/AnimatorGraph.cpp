/*
 * Turns the content tree of an animator file into a graph whose parts refer to each other by index
 * instead of by name. Parameters and state names are gathered first, because the conditions and
 * transitions read later are resolved against them. Targets and calls are appended while the
 * states are read, so their indices never shift. Unknown state, pose and parameter names fail at
 * the place that uses them.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/content/Inheritance.h"
#include "engine/core/Log.h"

namespace flushpoint {

namespace {

using Graph = AnimatorGraph;
/// Values by target index.
using Pose = std::map<int, Vec3>;

// Limits both `like` and pose chains. Depth counts from 0, so 17 links pass and the 18th is taken
// for a circle.
constexpr int kLongestChain = 16;

// Good for one Compile call, which moves the finished graph out.
class GraphCompiler {
public:
    explicit GraphCompiler(const Source& file) : _file(file) {}

    Graph Compile() {
        _file.AllowOnly({"parameters", "poses", "start", "states", "any"});
        for (const Source& entry : Section(_file, "parameters")) {
            _graph.parameters.push_back({entry.Key(), entry.As<Graph::ParameterKind>()});
        }
        const std::vector<Source> states = Section(_file, "states");
        if (states.empty()) _file.Fail("an animator needs states");
        // Every name goes in before a state body is read, so `next` may lead to a state further
        // down the file.
        for (const Source& state : states) _graph.states.push_back({.name = state.Key()});
        for (std::size_t index = 0; index < states.size(); ++index) {
            const Node merged = WithLikeness(states[index], 0);
            ReadState(_file.With(merged), _graph.states[index]);
        }
        // A later state can add targets that an earlier one did not know. If the first state saw 2
        // targets and the last made it 3, the first gains an empty third track here, which means
        // rest.
        for (Graph::State& state : _graph.states) state.tracks.resize(_graph.targets.size());
        _graph.anyState = ReadTransitions(Section(_file, "any"));
        // Without this field the index stays 0, the first state listed.
        if (_file.Has("start"))
            _graph.start = StateIndex(_file.FieldOrSelf("start"), _file.FieldOrSelf("start").Text());
        return std::move(_graph);
    }

private:
    // A section left out counts as empty, which makes it optional.
    static std::vector<Source> Section(const Source& map, const char* name) {
        return map.Has(name) ? map.FieldOrSelf(name).Entries() : std::vector<Source>{};
    }

    // Callers pass the number of links already followed; the limit ends a chain that leads back to
    // itself.
    Source Named(const char* section, const Source& name, int depth) const {
        const Source entries = _file.FieldOrSelf(section);
        if (!entries.GetNode().Find(name.Text())) name.Fail(Concat("\"", name.Text(), "\" is not among the ", section));
        if (depth > kLongestChain) name.Fail("this goes round in a circle");
        return entries.FieldOrSelf(name.Text());
    }

    /// A state that is `like` another takes from it whatever it does not give itself.
    Node WithLikeness(const Source& state, int depth) const {
        if (!state.Has("like")) return state.GetNode();
        // The recursion reaches the end of the chain first. With C like B like A, B is laid over A
        // and then C over both, so the nearest state wins.
        Node merged = WithLikeness(Named("states", state.FieldOrSelf("like"), depth), depth + 1);
        Overlay(merged, state.GetNode(), 1);
        return merged;
    }

    int StateIndex(const Source& place, const std::string& name) const {
        const auto found = std::ranges::find(_graph.states, name, &Graph::State::name);
        if (found == _graph.states.end()) place.Fail(Concat("there is no state \"", name, "\""));
        return static_cast<int>(found - _graph.states.begin());
    }

    int ParameterIndex(const Source& place, const std::string& name) const {
        const std::optional<int> index = _graph.FindParameter(name);
        if (!index) place.Fail(Concat("there is no parameter \"", name, "\""));
        return *index;
    }

    // Wraps loose text in a scalar node, so that entry keys and condition words convert as
    // ordinary values do.
    static float NumberIn(const Source& place, const std::string& text) {
        return place.With(place.GetNode().DerivedScalar(text)).As<float>();
    }

    // Needs `state.length` to be set already. Both ends are allowed: in a clip of 0.5 seconds
    // "0.5" and "end" give the same time, and "0.6" fails.
    static float TimeOf(const Source& entry, const Graph::State& state) {
        const float time = entry.Key() == "end" ? state.length : NumberIn(entry, entry.Key());
        if (time < 0 || time > state.length) entry.Fail("this time lies outside the clip");
        return time;
    }

    // The index counts across all states, since they share one list of calls.
    int AddCall(const Source& actions) {
        _graph.calls.push_back(actions.GetNode());
        return static_cast<int>(_graph.calls.size()) - 1;
    }

    void ReadState(const Source& source, Graph::State& state) {
        source.AllowOnly({"like", "length", "loop", "fade", "speed", "speedParameter", "ease", "final", "keys",
                          "events", "onLeave", "next"});
        // The length comes before keys and events, whose times are checked against it.
        state.length = source.Get("length", state.length);
        state.fade = source.Get("fade", state.fade);
        state.speed = source.Get("speed", state.speed);
        state.loops = source.Get("loop", false);
        state.isFinal = source.Get("final", false);
        state.ease = source.Get("ease", state.ease);
        if (state.length < 0.01f) source.FieldOrSelf("length").Fail("a clip lasts at least 0.01 seconds");
        if (source.Has("speedParameter")) {
            state.speedParameter = ParameterIndex(source, source.FieldOrSelf("speedParameter").Text());
        }
        ReadKeys(Section(source, "keys"), state);
        for (const Source& event : Section(source, "events"))
            state.events.push_back({TimeOf(event, state), AddCall(event)});
        // Events may be written in any order; those at the same time keep the order of the file.
        std::ranges::stable_sort(state.events, {}, &Graph::ClipEvent::time);
        if (source.Has("onLeave")) state.leaveCall = AddCall(source.FieldOrSelf("onLeave"));
        state.transitions = ReadTransitions(Section(source, "next"));
    }

    /// A key that names a pose sets everything the clip animates; any other key sets only what it mentions.
    void ReadKeys(const std::vector<Source>& keys, Graph::State& state) {
        // Two passes: the first reads each key's pose and collects the targets this clip touches,
        // the second builds a track for each of them. `poses[i]` belongs to `keys[i]`.
        std::vector<Pose> poses;
        std::set<int> animated;
        for (const Source& key : keys) {
            for (const auto& [target, value] : poses.emplace_back(ReadPose(key, 0))) animated.insert(target);
        }
        // Reading the poses may have added targets, so the tracks must grow before they are
        // indexed.
        state.tracks.resize(_graph.targets.size());
        for (const int target : animated) {
            std::vector<Graph::Key>& track = state.tracks[target];
            for (std::size_t index = 0; index < keys.size(); ++index) {
                const float time = TimeOf(keys[index], state);
                // Take a target given only at 0.5, with "rest" at 0 and a map without a pose at 1.
                // Its track gets an empty key at 0 and its value at 0.5, but nothing at 1.
                if (const auto given = poses[index].find(target); given != poses[index].end()) {
                    track.push_back({time, given->second});
                } else if (!keys[index].IsMap() || keys[index].Has("pose")) {
                    track.push_back({time, std::nullopt});
                }
            }
            // Keys can stand out of order in the file, "end" among them.
            std::ranges::stable_sort(track, {}, &Graph::Key::time);
        }
    }

    // Text is "rest", which gives an empty pose, or the name of a pose. A map may start from
    // another pose and then replace single values. Depth grows only when a name is followed.
    Pose ReadPose(const Source& source, int depth) {
        if (!source.IsMap())
            return source.Text() == "rest" ? Pose{} : ReadPose(Named("poses", source, depth), depth + 1);
        Pose pose = source.Has("pose") ? ReadPose(source.FieldOrSelf("pose"), depth) : Pose{};
        for (const Source& part : source.Entries()) {
            if (part.Key() == "pose") continue;
            // A part with a bare value instead of a map is short for its rotation.
            if (!part.IsMap()) {
                pose[TargetIndex(part, Graph::Property::Rotation)] = part.As<Vec3>();
                continue;
            }
            for (const Source& value : part.Entries()) {
                // Here the entry's key is the property's name, so it is parsed as a value itself.
                const auto property = value.With(value.GetNode().DerivedScalar(value.Key())).As<Graph::Property>();
                pose[TargetIndex(part, property)] = ReadValue(value, property);
            }
        }
        return pose;
    }

    // Every property is stored as a Vec3. Active becomes 1 or 0, and a color keeps only its rgb,
    // as opacity is a property of its own.
    static Vec3 ReadValue(const Source& source, Graph::Property property) {
        if (property == Graph::Property::Active) return Vec3(source.As<bool>());
        if (property == Graph::Property::Color) return source.As<Color>().rgb;
        // Starts from the neutral value, 1 for scale and 0 otherwise, before Read fills it.
        Vec3 value(property == Graph::Property::Scale ? 1 : 0);
        Read(source, value);
        return value;
    }

    // Finds or adds the pair of path and property. Rotation and scale of one part are two targets,
    // while the same pair in another state gives the same index again.
    int TargetIndex(const Source& part, Graph::Property property) {
        const auto found = std::ranges::find_if(_graph.targets, [&](const Graph::Target& target) {
            return target.path.text == part.Key() && target.property == property;
        });
        if (found != _graph.targets.end()) return static_cast<int>(found - _graph.targets.begin());
        _graph.targets.push_back({part.GetNode().DerivedScalar(part.Key()), property});
        return static_cast<int>(_graph.targets.size()) - 1;
    }

    /// Conditions read like "Attack and KickIndex == 1 or not Block and end"; each "or" makes another transition.
    std::vector<Graph::Transition> ReadTransitions(const std::vector<Source>& entries) const {
        std::vector<Graph::Transition> transitions;
        for (const Source& entry : entries) {
            const int state = StateIndex(entry, entry.Key());
            // The extra "or" closes the last term and transition. The example above yields one
            // transition with two terms, Attack and KickIndex == 1, and a second with not Block
            // and end. Words are split at spaces only, so "KickIndex==1" would be looked up as one
            // name.
            std::istringstream words(entry.Text() + " or");
            std::vector<Graph::Term> terms;
            std::vector<std::string> term;
            for (std::string word; words >> word;) {
                if (word != "and" && word != "or") {
                    term.push_back(word);
                    continue;
                }
                // The exchange hands over the collected words and leaves the list empty for the
                // next term. An empty condition reaches ReadTerm with no words and fails.
                terms.push_back(ReadTerm(entry, std::exchange(term, {})));
                if (word == "or") transitions.push_back({state, std::exchange(terms, {})});
            }
        }
        return transitions;
    }

    Graph::Term ReadTerm(const Source& place, const std::vector<std::string>& words) const {
        using Test = Graph::Term::Test;
        // "end" and "time" win over parameters of the same name. Their negative indices cannot
        // collide with real ones.
        const auto subject = [&](const std::string& name) {
            return name == "end"    ? Graph::Term::kEnd
                   : name == "time" ? Graph::Term::kTime
                                    : ParameterIndex(place, name);
        };
        static const std::map<std::string, Test> kComparisons{
            {"==", Test::Equal}, {"!=", Test::Unequal}, {">", Test::Above}, {"<", Test::Below}};
        // The number is a mere filler for tests that compare nothing.
        if (words.size() == 1) return {subject(words[0]), Test::IsSet, 0};
        if (words.size() == 2 && words[0] == "not") return {subject(words[1]), Test::IsClear, 0};
        // The size is tested first, so `words[1]` is read only when it exists. "time > 0.5" passes
        // and becomes kTime, Above, 0.5.
        if (words.size() != 3 || !kComparisons.contains(words[1])) place.Fail("this condition makes no sense");
        return {subject(words[0]), kComparisons.at(words[1]), NumberIn(place, words[2])};
    }

    // Only referenced, so the source must outlive the compiler.
    const Source& _file;
    Graph _graph;
};

}  // namespace

AnimatorGraph AnimatorGraph::Compile(const Source& file) { return GraphCompiler(file).Compile(); }

const AnimatorGraph& AnimatorGraph::Named(Content& content, const Source& name) {
    // The Source made here lasts until Compile returns; the graph holds nodes of its own and no
    // Source.
    return content.Kept<AnimatorGraph>("animators/" + name.Text(),
                                       [&] { return Compile(Source(content.AnimatorFile(name), content)); });
}

bool AnimatorGraph::CallsMethod(std::string_view method) const {
    // Each call is written `Method`, `Path:Method` or `Path:Method(value)`, alone or in a list.
    const auto names = [method](const Node& call) {
        std::string_view text = call.text;
        // The argument goes first, so that a colon inside it is not taken for the end of the path:
        // "Foot:Play(a:b)" becomes "Foot:Play", then "Play".
        text = text.substr(0, text.find('('));
        if (const std::size_t colon = text.rfind(':'); colon != std::string_view::npos) text.remove_prefix(colon + 1);
        return text == method;
    };
    return std::ranges::any_of(calls, [&](const Node& call) {
        return call.kind == Node::Kind::List ? std::ranges::any_of(call.items, names) : names(call);
    });
}

// If a name was declared twice, the first one is found.
std::optional<int> AnimatorGraph::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? std::nullopt : std::optional(static_cast<int>(found - parameters.begin()));
}

}  // namespace flushpoint
