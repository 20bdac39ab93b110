/*
 * Registers the probe with its scene fields and writes the journal that tests compare.
 */
#include "engine/StepProbe.h"

namespace flushpoint {

REGISTER_COMPONENT(StepProbe);

void StepProbe::Describe(Type<StepProbe>& type) {
    type.Field("number", &StepProbe::number);
    type.Field("link", &StepProbe::link).Optional();
    type.Field("collider", &StepProbe::collider).Optional();
    type.Field("prefab", &StepProbe::prefab).Optional();
    type.Method("Note", &StepProbe::Note);
}

void StepProbe::Note(const std::string& what) {
    // The entry is stored before its hook runs, so a hook that throws or takes the journal finds
    // it there.
    const auto hook = hooks.find(journal.emplace_back(Self().Name() + " " + what));
    if (hook != hooks.end()) hook->second();
}

void StepProbe::NoteIfHooked(const std::string& what) {
    if (hooks.contains(Self().Name() + " " + what)) Note(what);
}

}  // namespace flushpoint
