#include <gtest/gtest.h>

#include "engine/ui/Floating.h"
#include "playtest/HeadlessGame.h"
#include "playtest/Profiles.h"
#include "support/OnScreen.h"

namespace flushpoint {

namespace {

/// What shows on the screen in one frame: the boxes kept clear, and the floating things that are not on their way
/// out, each with the bar it hangs from, if any.
struct Scene {
    struct Thing {
        ScreenBox box;
        Floating::Kind kind;
        const Object* object;
    };
    std::vector<ScreenBox> kept;
    std::vector<Thing> things;
};

Scene Look(World& world) {
    Scene scene;
    const Ref<Camera> camera = Camera::Main(world);
    for (const Placement& placement : LayOut(world, true)) {
        const Ref<Floating> floating = placement.object->Get<Floating>();
        const bool kept =
            !placement.inWorld && (placement.image || placement.label) && placement.object->GetInParent<KeptClear>();
        if (!kept && (!floating || !floating->IsLive() || floating->IsLeaving())) continue;
        ScreenBox box;
        bool behind = false;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec4 point = placement.matrix * Vec4(corner * placement.size * 0.5f, 0, 1);
            behind = behind || (placement.inWorld && (camera->ViewProjection() * point).w < camera->nearPlane);
            box.Add(placement.inWorld ? OnScreen(world, Vec3(point)) : Vec2(point));
        }
        if (behind) continue;
        if (kept) {
            scene.kept.push_back(box);
        } else {
            scene.things.push_back({box, floating->GetKind(), placement.object});
        }
    }
    return scene;
}

/// Played by the game's own pilot in every mode, in three languages and at three shapes of screen: no floating bar
/// or damage number covers the HUD, a tip or the line of hints, no bar covers another, and no number covers a bar,
/// its own among them, or another number. Far bars do not pile up at the edge of the screen: each that shows is whole.
TEST(FloatingThings, NoneCoversTheHudABarOrANumberAndEachShowsWhole) {
    struct Case {
        const char* scene;
        const char* language;
        Vec2 window;
    };
    const Case cases[] = {
        {"Level3", "English", {1280, 720}},   {"Level5", "Spanish", {1024, 768}},
        {"BossGMan", "Russian", {1680, 720}}, {"BossScientist", "English", {1024, 768}},
        {"BossSaw", "Spanish", {1280, 720}},  {"Car1", "Russian", {1280, 720}},
        {"Car5", "English", {1680, 720}},     {"Car5", "Spanish", {1024, 768}},
        {"Robot", "Russian", {1024, 768}},    {"Robot", "English", {1680, 720}},
        {"Robot", "Spanish", {1280, 720}},
    };
    for (const Case& each : cases) {
        const std::string where = Concat(each.scene, " in ", each.language, " at ", each.window.x, "x", each.window.y);
        std::map<std::string, Preferences::Value> prefs = ProfileFor(each.scene);
        prefs["Language"] = std::string(each.language);
        HeadlessGame game({.scene = each.scene, .prefs = prefs, .window = each.window});
        World& world = game.GetWorld();
        int numbers = 0;
        int crowded = 0;
        std::map<std::string, int> faults;
        std::string first;
        int frames = 0;
        const auto describe = [](const Object& object, const ScreenBox& box) {
            return Concat(object.Parent()->Name(), "/", object.Name(), " at ", box.min.x, ",", box.min.y, " ",
                          box.max.x, ",", box.max.y);
        };
        const auto fault = [&](const std::string& kind, const Scene::Thing& thing, const std::string& with = "") {
            if (faults[kind]++ == 0)
                first += Concat("; ", kind, " in frame ", world.GetTime().frame, ": ",
                                describe(*thing.object, thing.box), with);
        };
        game.RunUntil(
            [&] {
                // As the frame was drawn, before the pilots act on it.
                ++frames;
                const Scene scene = Look(world);
                const std::optional<Outcome> outcome = game.ConsultPilots(true);
                int bars = 0;
                for (std::size_t i = 0; i < scene.things.size(); ++i) {
                    const Scene::Thing& thing = scene.things[i];
                    const bool isNumber = thing.kind == Floating::Kind::Number;
                    (isNumber ? numbers : bars) += 1;
                    if (thing.box.min.x < 0 || thing.box.min.y < 0 || thing.box.max.x > each.window.x ||
                        thing.box.max.y > each.window.y) {
                        fault("cut at the edge", thing);
                    }
                    for (const ScreenBox& kept : scene.kept) {
                        if (thing.box.Meets(kept)) fault("on the HUD", thing);
                    }
                    for (std::size_t j = i + 1; j < scene.things.size(); ++j) {
                        const Scene::Thing& other = scene.things[j];
                        if (!thing.box.Meets(other.box)) continue;
                        const std::string with = Concat(" and ", describe(*other.object, other.box));
                        if (!isNumber && other.kind == Floating::Kind::Bar) fault("a bar on a bar", thing, with);
                        if (isNumber || other.kind == Floating::Kind::Number) fault("a number on a thing", thing, with);
                    }
                }
                crowded += bars > 1;
                return outcome.has_value();
            },
            30);
        EXPECT_GT(crowded, 0) << where << ": no two bars at once";
        EXPECT_TRUE(faults.empty()) << where << ": " << frames << " frames" << first;
        if (std::string(each.scene) != "Level3") {
            EXPECT_GT(numbers, 0) << where << ": no damage number seen";
        }
    }
}

}  // namespace

}  // namespace flushpoint
