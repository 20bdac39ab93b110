#pragma once

#include "engine/core/Component.h"

namespace flushpoint {

class Camera;
class HealthHandler;
class Image;

/// Shows where a hurt comes from when its cause is off the screen: the edge of the screen on that side glows for a
/// moment. The cause is what the hit says it came from (`HealthHandler::LastSource`); a hit from nowhere in particular,
/// or from something that shows on the screen, lights nothing.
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
    /// Whether the point is drawn within the screen.
    bool OnScreen(const Camera& camera, Vec3 point) const;
    /// Whether any part of the thing is drawn within the screen: its place or a corner of one of its shapes.
    bool OnScreen(const Camera& camera, const Object& thing) const;

    Ref<HealthHandler> _health;
    /// Left, right, top and bottom.
    std::vector<Ref<Image>> _edges;
    /// How long an edge glows after a hurt.
    float _seconds = 1.2f;
    std::vector<float> _left;
    std::vector<float> _alphas;
};

}  // namespace flushpoint
