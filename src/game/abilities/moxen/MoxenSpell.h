#pragma once

#include "engine/core/Component.h"

namespace flushpoint {

/// A spell that works on the caster's target.
class MoxenSpell : public Component {
public:
    virtual Routine CastSpell() = 0;
};

}  // namespace flushpoint
