/*
 * Offers content the base's Press and ResetCast for the button and its animation, and SpawnKnifes
 * for the throw itself. SpawnKnifes creates the knives and does not look at the button's state, so
 * whatever calls it decides when they appear.
 */
#include "game/abilities/AbilityButton.h"
#include "game/common/Crowds.h"

namespace flushpoint {

/// The knife button, and the throw that its clip makes.
class SpeakerWomanKnifeThrowHandler : public AbilityButton {
public:
    static void Describe(Type<SpeakerWomanKnifeThrowHandler>& type) {
        type.Inherit<AbilityButton>();
        type.Field("_canvas", &SpeakerWomanKnifeThrowHandler::_canvas);
        type.Parameter("_throwTrigger", &SpeakerWomanKnifeThrowHandler::_castParameter,
                       &SpeakerWomanKnifeThrowHandler::_animator);
        type.Field("_knife", &SpeakerWomanKnifeThrowHandler::_knife);
        // Bounded to 0 through 100, since one call creates the whole amount without a pause.
        type.Field("_knifeAmount", &SpeakerWomanKnifeThrowHandler::_knifeAmount).Between(0, kMostInAGroup);
        type.Field("_spawnPosition", &SpeakerWomanKnifeThrowHandler::_spawnPosition);
        type.Method("KnifeAttack", &SpeakerWomanKnifeThrowHandler::Press);
        type.Method("ResetThrowTrigger", &SpeakerWomanKnifeThrowHandler::ResetCast);
        type.Method("SpawnKnifes", &SpeakerWomanKnifeThrowHandler::SpawnKnifes);
    }

private:
    void SpawnKnifes() {
        // All knives start from the same point and are not tracked here. Each finds its target by
        // itself, and an amount of 0 throws none.
        for (int thrown = 0; thrown < _knifeAmount; ++thrown) Instantiate(_knife, _spawnPosition->Position());
    }

    Prefab<> _knife;
    int _knifeAmount = 0;
    Ref<Object> _spawnPosition;
};

REGISTER_COMPONENT(SpeakerWomanKnifeThrowHandler);

}  // namespace flushpoint
