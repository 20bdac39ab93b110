#include "engine/content/Type.h"

namespace flushpoint {

/// Removes its object after a while, which is how an effect cleans up after itself.
class Lifetime : public Component {
public:
    static void Describe(Type<Lifetime>& type) { type.Field("seconds", &Lifetime::_seconds); }

private:
    void WhenStarted() override { DestroyAfter(Self(), _seconds); }

    float _seconds = 1;
};

REGISTER_COMPONENT(Lifetime);

}  // namespace flushpoint
