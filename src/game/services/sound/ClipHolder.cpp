/*
 * Keeps a set of sound names, filled from content by Read, against which GetClip checks a
 * requested name.
 */
#include "game/services/sound/ClipHolder.h"

#include "engine/content/Content.h"

namespace flushpoint {

REGISTER_COMPONENT(ClipHolder);

void ClipHolder::Describe(Type<ClipHolder>& type) { type.Field("_clips", &ClipHolder::_clips); }

void Read(const Source& source, ClipHolder::Clips& clips) {
    const std::set<std::string>& all = source.GetContent().SoundNames();
    for (const Source& item : source.Items()) {
        if (item.Text() == "*") {
            // The star adds to the names listed beside it, and the set drops duplicates.
            clips.insert(all.begin(), all.end());
        } else {
            clips.insert(item.As<SoundName>());
        }
    }
}

const std::string* ClipHolder::GetClip(const std::string& name) const {
    const auto found = _clips.find(name);
    // Points at the set's own string, so it is valid while that entry stays.
    return found == _clips.end() ? nullptr : &*found;
}

}  // namespace flushpoint
