#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// A spell that works on the caster's target.
class MoxenSpell : public Component {
public:
    virtual Routine CastSpell() = 0;
};

}  // namespace flushpoint
