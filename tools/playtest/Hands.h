#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Random.h"
#include "engine/ui/Control.h"

namespace flushpoint {

/// A player's fingers. They change the game only through its input, which takes effect in the next frame.
/// A control's path is the name of its object, or "Ancestor/Name"; it means the first such one that can be reached.
class Hands {
public:
    explicit Hands(World& world) : _world(world) {}

    /// From now on they are a person's: they touch the screen or press a key at most eight times a second, and each
    /// touch lands a few pixels off. What comes too soon is refused, as if the finger had not yet come back. A finger
    /// slides no faster than a thumb swings a joystick round in a tenth of a second, and a control is reached only
    /// once it has shown for a reaction time drawn between the two given.
    void BecomePerson(std::uint64_t seed, double quickestReaction, double slowestReaction);
    static constexpr double kShortestTouchGap = 1.0 / 8;
    static constexpr float kTouchErrorPixels = 4;
    /// Pixels a second on a screen 720 high: twice a joystick's reach of 90 in a tenth of a second.
    static constexpr float kFingerSpeed = 1800;

    bool CanReach(std::string_view path) const { return Reach(path).has_value(); }
    /// Presses in the next frame and lets go in the one after. Gives false, and does nothing, if it is out of reach or
    /// a person's finger is not ready.
    bool Tap(std::string_view path);
    bool Tap(const Control& control);
    bool TapAt(Vec2 pixel);
    /// Keeps a finger of its own on the control, or off it. Gives false if the control is out of reach.
    bool Hold(std::string_view path, bool held);

    /// Gives false if the key stays as it was because a person's finger is not ready.
    bool HoldKey(const std::string& key, bool held);
    /// Holds the key for one frame.
    bool PressKey(const std::string& key);

    /// Gives false, and does nothing, if a person's finger is not ready; moving or lifting a finger that is not down
    /// then does nothing either.
    bool Down(int finger, Vec2 pixel);
    void Move(int finger, Vec2 pixel);
    void Up(int finger, Vec2 pixel);
    void Type(const std::string& text);
    void Scroll(Vec2 pixel, float notches);
    void ReleaseAll();

    /// Lets go of what was only tapped, and slides a person's fingers on. Whoever steps the world calls it after each
    /// frame.
    void FinishTaps();

private:
    struct Grip {
        int finger;
        Ref<Control> control;
    };

    std::optional<std::pair<Ref<Control>, Vec2>> Reach(std::string_view path) const;
    /// Whether a person has had the control in sight for long enough to reach for it.
    bool Noticed(Control& control) const;
    void Slide();
    /// Forgets the controls that have gone from reach.
    void LookAgain();
    int FreeFinger(int lowest) const;
    void Lift(int finger);
    /// Whether a person may touch again, which then counts as a touch.
    bool Ready();

    struct Person {
        Random random;
        double lastTouch = -1;
        /// Where each finger down lands against where it was meant to.
        std::map<int, Vec2> errors;
        /// Where each finger is sliding to.
        std::map<int, Vec2> goals;
        double quickest = 0;
        double slowest = 0;
        /// When each control that was reached for came into sight, and how long it takes to notice. It is forgotten as
        /// soon as it cannot be reached.
        struct Sighting {
            Ref<Control> control;
            double first = 0;
            double reaction = 0;
        };
        std::map<const Control*, Sighting> sightings;
    };

    World& _world;
    std::map<int, Vec2> _fingers;
    std::map<std::string, Grip, std::less<>> _grips;
    std::set<std::string> _keys;
    std::vector<int> _tappingFingers;
    std::vector<std::string> _tappedKeys;
    mutable std::optional<Person> _person;
};

}  // namespace flushpoint
