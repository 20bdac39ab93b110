/*
 * Restyles a row of point images every frame from the passed level count held by `LevelLoader`.
 * Points before the count get the passed look, the point at the count the chosen look, and later
 * ones the default look. Nothing is cached, so a changed count shows on the next frame.
 */
#include "engine/ui/Image.h"
#include "game/services/progression/LevelLoader.h"

namespace flushpoint {

/// The row of points from the first level after a boss to the next boss.
class LevelSliderHandler : public Component {
public:
    static void Describe(Type<LevelSliderHandler>& type) {
        type.Field("_defaultPointScale", &LevelSliderHandler::_defaultPointScale);
        type.Field("_choosedPointScale", &LevelSliderHandler::_choosedPointScale);
        type.Field("_passedPointScale", &LevelSliderHandler::_passedPointScale);
        type.Field("_edgePointScale", &LevelSliderHandler::_edgePointScale);
        type.Field("_defaultPointSprite", &LevelSliderHandler::_defaultPointSprite);
        type.Field("_choosedPointSprite", &LevelSliderHandler::_choosedPointSprite);
        type.Field("_passedPointSprite", &LevelSliderHandler::_passedPointSprite);
        type.Field("_levelPoints", &LevelSliderHandler::_levelPoints);
    }

private:
    bool IsOnEdge(int pointIndex) const { return pointIndex == 0 || pointIndex == std::ssize(_levelPoints) - 1; }

    void EachFrame() override {
        // The count doubles as the index of the current point. With five points and a count of 2,
        // points 0 and 1 are passed, 2 is chosen, 3 and 4 are default. A count of 5 or more leaves
        // no point chosen.
        const int current = LevelLoader::Instance->GetPassedLevelCount();
        for (int index = 0; index < std::ssize(_levelPoints); ++index) {
            const bool passed = index < current;
            if (index == current) {
                Style(index, _choosedPointSprite, _choosedPointScale);
            } else {
                const float innerScale = passed ? _passedPointScale : _defaultPointScale;
                // The edge scale replaces only the size: an end point keeps its passed or default
                // sprite. The chosen point ignores it even at an end.
                Style(index, passed ? _passedPointSprite : _defaultPointSprite,
                      IsOnEdge(index) ? _edgePointScale : innerScale);
            }
        }
    }

    void Style(int index, const Picture& picture, float scale) {
        _levelPoints[index]->picture = picture;
        _levelPoints[index]->Self().SetLocalScale(Vec3(scale));
    }

    float _defaultPointScale = 1;
    float _choosedPointScale = 1;
    float _passedPointScale = 1;
    float _edgePointScale = 1;
    Picture _defaultPointSprite;
    Picture _choosedPointSprite;
    Picture _passedPointSprite;
    std::vector<Ref<Image>> _levelPoints;
};

REGISTER_COMPONENT(LevelSliderHandler);

}  // namespace flushpoint
