#include "game/abilities/AbilityButton.h"
#include "game/abilities/Aim.h"
#include "game/abilities/moxen/MoxenHand.h"

namespace flushpoint {

/// The button that calls one of the hands down on the nearest enemy. With nobody near it stays ready.
class MoxenHandSpawner : public AbilityButton {
public:
    static void Describe(Type<MoxenHandSpawner>& type) {
        type.Inherit<AbilityButton>();
        type.Field("_canvas", &MoxenHandSpawner::_canvas);
        type.Field("_hands", &MoxenHandSpawner::_hands);
        type.Field("_range", &MoxenHandSpawner::_range);
        type.Field("_castLayer", &MoxenHandSpawner::_castLayer);
        type.Method("SpawnHand", &MoxenHandSpawner::Press);
    }

private:
    bool Prepare() override {
        const Ref<HealthHandler> target = NearestLiving(*this, _range, _castLayer);
        if (target) Instantiate(GetRandom().Pick(_hands))->Initialize(*target);
        return static_cast<bool>(target);
    }

    std::vector<Prefab<MoxenHand>> _hands;
    float _range = 0;
    LayerMask _castLayer;
};

REGISTER_COMPONENT(MoxenHandSpawner);

}  // namespace flushpoint
