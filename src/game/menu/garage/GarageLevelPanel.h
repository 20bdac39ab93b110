#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Animator;
class Button;
class GarageUiHandler;
class Image;

/// The tile of one garage level.
class GarageLevelPanel : public Component {
public:
    static void Describe(Type<GarageLevelPanel>& type);

    void SetChoosed(bool value);
    int GetChoosedLevelIndex() const { return _choosedLevelIndex; }

private:
    void WhenStarted() override;
    void EachFrame() override;
    void ClickHandler();

    int _choosedLevelIndex = 0;
    Ref<GarageUiHandler> _uiHandler;
    Ref<Animator> _animator;
    /// Shown once the level is paid for.
    Ref<Image> _blockImage;
    Ref<Button> _button;
    std::string _inBool = "In";
};

}  // namespace flushpoint
