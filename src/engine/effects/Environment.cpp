/*
 * Registers the component that holds a scene's sky, sunlight, ambient light, fog and shadow reach,
 * and ties each field to the name it is described by; it has no behaviour, so the values are
 * simply there to be read.
 */
#include "engine/effects/Environment.h"

namespace flushpoint {

REGISTER_COMPONENT(Environment);

void Environment::Describe(Type<Environment>& type) {
    type.Field("zenith", &Environment::zenith);
    type.Field("horizon", &Environment::horizon);
    type.Field("sun", &Environment::sun);
    type.Field("sunStrength", &Environment::sunStrength);
    type.Field("sunAngles", &Environment::sunAngles);
    type.Field("skyLight", &Environment::skyLight);
    type.Field("groundLight", &Environment::groundLight);
    type.Field("ambientStrength", &Environment::ambientStrength);
    type.Field("rim", &Environment::rim);
    type.Field("fog", &Environment::fog);
    type.Field("stars", &Environment::stars);
    type.Field("shadowRange", &Environment::shadowRange);
}

}  // namespace flushpoint
