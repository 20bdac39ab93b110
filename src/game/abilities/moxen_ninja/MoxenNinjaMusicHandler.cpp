/*
 * Keeps one tune alive through scene loads and stops it once the loaded scene is the main menu.
 */
#include "game/abilities/moxen_ninja/MoxenNinjaMusicHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(MoxenNinjaMusicHandler);

void MoxenNinjaMusicHandler::Describe(Type<MoxenNinjaMusicHandler>& type) {
    type.Field("_music", &MoxenNinjaMusicHandler::_music);
    type.Field("_mainMenuName", &MoxenNinjaMusicHandler::_mainMenuName);
}

void MoxenNinjaMusicHandler::WhenStarted() {
    // Otherwise the object would go with its scene, and both the tune and the listener below with
    // it.
    Self().KeepAcrossLoads();
    Listen(GetWorld().OnSceneLoaded, [this] {
        if (GetWorld().SceneName() == _mainMenuName) _music->Stop();
    });
}

void MoxenNinjaMusicHandler::Play() {
    if (!_music->IsPlaying()) _music->Play();
}

}  // namespace flushpoint
