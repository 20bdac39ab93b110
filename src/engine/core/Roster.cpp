/*
 * Stores each member's place in the member, so leaving only blanks an entry, and a later Add
 * closes the gaps.
 */
#include "engine/core/Roster.h"

#include "engine/core/Component.h"

namespace flushpoint {

namespace {

std::uint64_t lastRevision = 0;

}  // namespace

void Roster::Add(Component& member) {
    // With 10 entries, 5 gaps stay and 6 are cleared out, which keeps the order but renumbers the
    // places.
    if (_gaps * 2 > _members.size()) {
        std::erase(_members, nullptr);
        _gaps = 0;
        for (std::uint32_t place = 0; place < _members.size(); ++place) _members[place]->_rosterPlace = place;
    }
    member._rosterPlace = static_cast<std::uint32_t>(_members.size());
    _members.push_back(&member);
    _revision = ++lastRevision;
}

void Roster::Remove(Component& member) {
    _members[member._rosterPlace] = nullptr;
    ++_gaps;
    _revision = ++lastRevision;
}

}  // namespace flushpoint
