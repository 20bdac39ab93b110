#pragma once

#include "engine/core/Component.h"

namespace flushpoint {

class HealthHandler;
class Image;

/// Shows where a hurt comes from when its cause is off the screen: the edge of the screen on that side glows for a
/// moment. The cause is the nearest thing that can hurt, a live enemy, boss, monster or obstacle, or anything drawn as
/// dangerous, to the one who was hurt.
class HurtMarks : public Component {
public:
    static void Describe(Type<HurtMarks>& type);

    enum Edge { Left, Right, Top, Bottom };
    /// Whether the edge glows now.
    bool Shows(Edge edge) const;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void Hurt();
    /// Where the nearest cause of a hurt stands, if anything near can hurt.
    std::optional<Vec3> Cause() const;

    Ref<HealthHandler> _health;
    /// Left, right, top and bottom.
    std::vector<Ref<Image>> _edges;
    /// How long an edge glows after a hurt.
    float _seconds = 1.2f;
    /// How far off a cause may be.
    float _reach = 25;
    std::vector<float> _left;
    std::vector<float> _alphas;
    double _nextLook = 0;
};

}  // namespace flushpoint
