/*
 * Binds the inherited press and reset to the method names that content uses, and notes a target in
 * Prepare.
 */
#include "game/abilities/moxen/MoxenSpellCaster.h"

#include "game/abilities/Aim.h"

namespace flushpoint {

REGISTER_COMPONENT(MoxenSpellCaster);

void MoxenSpellCaster::Describe(Type<MoxenSpellCaster>& type) {
    type.Inherit<SpellButton>();
    type.Field("_range", &MoxenSpellCaster::_range);
    type.Field("_castLayer", &MoxenSpellCaster::_castLayer);
    type.Method("CastRandomSpell", &MoxenSpellCaster::Press);
    type.Method("ResetSpellTrigger", &MoxenSpellCaster::ResetCast);
}

bool MoxenSpellCaster::Prepare() {
    _target = NearestLiving(*this, _range, _castLayer);
    // True even with nobody in range, so a caller of GetTarget must allow for null.
    return true;
}

}  // namespace flushpoint
