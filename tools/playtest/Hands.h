#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Control.h"

namespace flushpoint {

/// A player's fingers. They change the game only through its input, which takes effect in the next frame.
/// A control's path is the name of its object, or "Ancestor/Name"; it means the first such one that can be reached.
class Hands {
public:
    explicit Hands(World& world) : _world(world) {}

    bool CanReach(std::string_view path) const { return Reach(path).has_value(); }
    /// Presses in the next frame and lets go in the one after. Gives false, and does nothing, if it is out of reach.
    bool Tap(std::string_view path);
    bool Tap(const Control& control);
    void TapAt(Vec2 pixel);
    /// Keeps a finger of its own on the control, or off it. Gives false if the control is out of reach.
    bool Hold(std::string_view path, bool held);

    void HoldKey(const std::string& key, bool held);
    /// Holds the key for one frame.
    void PressKey(const std::string& key);

    void Down(int finger, Vec2 pixel);
    void Move(int finger, Vec2 pixel);
    void Up(int finger, Vec2 pixel);
    void Type(const std::string& text);
    void Scroll(Vec2 pixel, float notches);
    void ReleaseAll();

    /// Lets go of what was only tapped. Whoever steps the world calls it after each frame.
    void FinishTaps();

private:
    struct Grip {
        int finger;
        Ref<Control> control;
    };

    std::optional<std::pair<Ref<Control>, Vec2>> Reach(std::string_view path) const;
    int FreeFinger(int lowest) const;
    void Lift(int finger);

    World& _world;
    std::map<int, Vec2> _fingers;
    std::map<std::string, Grip, std::less<>> _grips;
    std::set<std::string> _keys;
    std::vector<int> _tappingFingers;
    std::vector<std::string> _tappedKeys;
};

}  // namespace flushpoint
