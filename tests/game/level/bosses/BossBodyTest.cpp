#include <gtest/gtest.h>

#include "engine/effects/Renderer.h"
#include "engine/physics/Collider.h"
#include "support/BossArena.h"

namespace flushpoint {

namespace {

bool IsRound(Shape shape) {
    return shape != Shape::Box && shape != Shape::Block && shape != Shape::Wedge && shape != Shape::Windows &&
           shape != Shape::Plane;
}

/// The point of the shape nearest to the given one: a box fills its box, a round shape the upright cylinder in it and a
/// sphere the ball.
Vec3 NearestPoint(const MeshRenderer& shape, Vec3 point) {
    const Mat4 matrix = shape.ShapeMatrix();
    Vec3 local = glm::inverse(matrix) * Vec4(point, 1);
    if (shape.shape == Shape::Sphere) {
        if (glm::length(local) > 0.5f) local = glm::normalize(local) * 0.5f;
    } else if (IsRound(shape.shape)) {
        local.y = std::clamp(local.y, -0.5f, 0.5f);
        const Vec2 across{local.x, local.z};
        if (glm::length(across) > 0.5f) {
            const Vec2 rim = glm::normalize(across) * 0.5f;
            local.x = rim.x;
            local.z = rim.y;
        }
    } else {
        local = glm::clamp(local, Vec3(-0.5f), Vec3(0.5f));
    }
    return matrix * Vec4(local, 1);
}

bool IsDanger(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        if (at->Tag() == "Danger") return true;
    }
    return false;
}

/// How far the hero's capsule reaches into the shapes that the boss's body is drawn with, and into which.
std::pair<float, std::string> DeepestIntoBody(Object& boss, Object& hero) {
    const Ref<CapsuleCollider> capsule = hero.Get<CapsuleCollider>();
    const float radius = capsule->Radius();
    std::pair<float, std::string> deepest{0, ""};
    for (MeshRenderer* shape : boss.GetAllInChildren<MeshRenderer>()) {
        if (!shape->Self().IsActive() || !shape->IsEnabled() || IsDanger(shape->Self())) continue;
        // Marks on the floor are walked over, and light is no body.
        const bool flat = shape->shape == Shape::Disc || shape->shape == Shape::Ring || shape->shape == Shape::Plane;
        if (flat || shape->glow >= 1) continue;
        for (const float height : {0.4f, 0.9f, 1.4f}) {
            const Vec3 at = hero.Position() + Vec3(0, height, 0);
            const float depth = radius - Distance(Flat(NearestPoint(*shape, at)), Flat(at));
            const Bounds box = shape->WorldBounds();
            if (at.y < box.min.y || at.y > box.max.y) continue;
            if (depth > deepest.first) deepest = {depth, shape->Self().Where()};
        }
    }
    return deepest;
}

class BossBody : public testing::TestWithParam<const char*> {};

// However the player steers into the boss, its body stops the hero at its skin, as a wall would: the hero never stands
// in the bowl, the tub or the saw. A lunge or a kick may sweep through the hero for a moment, which then gets pushed
// out of the way.
TEST_P(BossBody, StopsTheHeroAtItsSkin) {
    constexpr float kLeeway = 0.12f;
    constexpr int kFramesOfASweep = 24;  // 0.4 s
    const std::vector<std::vector<std::string>> pushes{{"W"}, {"W", "A"}, {"W", "D"}};
    for (const std::vector<std::string>& keys : pushes) {
        SCOPED_TRACE(keys.back());
        BossArena arena(GetParam());
        arena.ShieldHero();
        ASSERT_TRUE(arena.RunUntilFight());
        for (const std::string& key : keys) arena.GetHands().HoldKey(key, true);
        int framesInside = 0;
        std::pair<float, std::string> longest{0, ""};
        for (int frame = 0; frame < 60 * 5 && !arena.Boss()->GetHealthHandler().IsDead(); ++frame) {
            arena.Step();
            const auto now = DeepestIntoBody(arena.Boss()->Self(), arena.Hero().Self());
            framesInside = now.first > kLeeway ? framesInside + 1 : 0;
            if (framesInside > longest.first) longest = {static_cast<float>(framesInside), now.second};
        }
        EXPECT_LT(longest.first, kFramesOfASweep) << "frames inside " << longest.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossBody,
                         testing::Values("BossSaw", "BossRocket", "BossBathtub", "BossGMan", "BossGlitch",
                                         "BossScientist", "BossSkull", "BossTer"));

}  // namespace

}  // namespace flushpoint
