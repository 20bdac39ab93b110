#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Light;

/// Owns the light of the TV man's screen.
class TvManLightHandler : public Component {
public:
    static void Describe(Type<TvManLightHandler>& type);

    void TurnLight(bool on);

private:
    Ref<Light> _light;
    /// A light only shows on what it falls on; this is what shows in the air.
    Ref<Object> _beam;
};

}  // namespace flushpoint
