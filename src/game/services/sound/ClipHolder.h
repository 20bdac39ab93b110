#pragma once

#include <set>

#include "game/common/Service.h"

namespace flushpoint {

/// The clips that the game's code may play by name.
class ClipHolder : public Service<ClipHolder> {
public:
    static void Describe(Type<ClipHolder>& type);

    /// Null if there is none.
    const std::string* GetClip(const std::string& name) const;

private:
    /// Names, or "*" for every sound of the content.
    struct Clips : std::set<std::string> {};
    friend void Read(const Source& source, Clips& clips);

    Clips _clips;
};

}  // namespace flushpoint
