#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Puts the equipped skin's model, and with it the skin's abilities, under the hero.
class PlayerVisualsLoader : public Component {
public:
    static void Describe(Type<PlayerVisualsLoader>& type);

    Ref<Object> GetVisuals() const { return _visuals; }

    Event<> OnVisualsSpawned;
    Event<Object&> OnVisualsSpawnedTransform;

private:
    void WhenStarted() override;

    Ref<Object> _parent;
    Ref<Object> _visuals;
};

}  // namespace flushpoint
