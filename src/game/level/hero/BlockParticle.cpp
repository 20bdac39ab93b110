/*
 * Listens for the player's blocks and shows an effect for each, using the configured prefab,
 * parent, offset and delay. The subscription is made once, at start.
 */
#include "game/common/Effects.h"
#include "game/level/hero/PlayerBehaviour.h"

namespace flushpoint {

/// Shows an effect for every blocked hit.
class BlockParticle : public Component {
public:
    static void Describe(Type<BlockParticle>& type) {
        type.Field("_player", &BlockParticle::_player);
        type.Field("_blockPrefab", &BlockParticle::_blockPrefab);
        type.Field("_parent", &BlockParticle::_parent);
        type.Field("_offset", &BlockParticle::_offset);
        type.Field("_delay", &BlockParticle::_delay);
    }

private:
    void WhenStarted() override {
        // The fields are read when a block happens, not when listening begins, so a changed offset
        // or delay applies from the next block.
        Listen(_player->OnBlock, [this] { ShowEffect(*this, _blockPrefab, *_parent, _offset, _delay); });
    }

    Ref<PlayerBehaviour> _player;
    Prefab<> _blockPrefab;
    Ref<Object> _parent;
    Vec3 _offset{0};
    float _delay = 0;
};

REGISTER_COMPONENT(BlockParticle);

}  // namespace flushpoint
