/*
 * Listens for an ordinary win and a boss win, and creates the screen that belongs to whichever
 * comes first.
 */
#include "game/level/hero/PlayerBehaviour.h"

namespace flushpoint {

/// Shows one of the two win screens, once.
class WinCanvasInstantiator : public Component {
public:
    static void Describe(Type<WinCanvasInstantiator>& type) {
        type.Field("_winCanvasPrefab", &WinCanvasInstantiator::_winCanvasPrefab);
        type.Field("_bossWinCanvasPrefab", &WinCanvasInstantiator::_bossWinCanvasPrefab);
        type.Field("_player", &WinCanvasInstantiator::_player);
    }

private:
    void WhenStarted() override {
        _player->OnWin.Attach(this, [this] { Show(_winCanvasPrefab); });
        _player->OnBossWin.Attach(this, [this] { Show(_bossWinCanvasPrefab); });
    }

    // Both subscriptions are dropped whichever event arrived. Detaching only the one that fired
    // would let the other still put a second screen on top of the first.
    void Show(const Prefab<>& screen) {
        Instantiate(screen);
        _player->OnWin.DetachAll(this);
        _player->OnBossWin.DetachAll(this);
    }

    Prefab<> _winCanvasPrefab;
    Prefab<> _bossWinCanvasPrefab;
    Ref<PlayerBehaviour> _player;
};

REGISTER_COMPONENT(WinCanvasInstantiator);

}  // namespace flushpoint
