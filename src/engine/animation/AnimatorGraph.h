#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"

namespace flushpoint {

/// The states and clips of a file in content/animators, shared by every animator that plays it.
struct AnimatorGraph {
    enum class ParameterKind { Bool, Int, Float, Trigger };
    struct Parameter {
        std::string name;
        ParameterKind kind;
    };

    enum class Property { Position, Rotation, Scale, Active, Color, Opacity, Value };
    /// One property of one object that some clip animates.
    struct Target {
        Node path;
        Property property;
    };
    struct Key {
        float time;
        /// Empty for the value the object was built with. Position, rotation and scale are relative to that.
        std::optional<Vec3> value;
    };

    struct Term {
        enum class Test { IsSet, IsClear, Equal, Unequal, Above, Below };
        static constexpr int kTime = -1;
        static constexpr int kEnd = -2;

        /// An index into `parameters`, or one of the two above.
        int subject;
        Test test;
        float number;
    };
    /// Taken when all its terms hold.
    struct Transition {
        int state;
        std::vector<Term> terms;
    };
    struct ClipEvent {
        float time;
        /// An index into `calls`.
        int call;
    };

    struct State {
        std::string name;
        float length = 1;
        float fade = 0.1f;
        float speed = 1;
        std::optional<int> speedParameter;
        bool loops = false;
        /// Out of reach of the any-state transitions.
        bool isFinal = false;
        Ease ease = Ease::Smooth;
        /// The keys for each of `targets`; none leaves it at rest.
        std::vector<std::vector<Key>> tracks;
        std::vector<ClipEvent> events;
        std::optional<int> leaveCall;
        std::vector<Transition> transitions;
    };

    std::vector<Parameter> parameters;
    std::vector<Target> targets;
    std::vector<Node> calls;
    std::vector<State> states;
    std::vector<Transition> anyState;
    int start = 0;

    static AnimatorGraph Compile(const Source& file);
    /// The graph of the animator file that the value names, compiled once and shared by everything that plays it.
    static const AnimatorGraph& Named(Content& content, const Source& name);
    std::optional<int> FindParameter(std::string_view name) const;
    /// Whether some clip event or state exit calls a method of this name, on whatever object.
    bool CallsMethod(std::string_view method) const;
};

constexpr auto Names(AnimatorGraph::ParameterKind) { return std::array{"bool", "int", "float", "trigger"}; }
constexpr auto Names(AnimatorGraph::Property) {
    return std::array{"position", "rotation", "scale", "active", "color", "opacity", "value"};
}

}  // namespace flushpoint
