#pragma once

#include <cstdint>
#include <vector>

namespace flushpoint {

class Component;

/// The live components of one kind, in the order they joined. Joining and leaving take constant time.
class Roster {
public:
    void Add(Component& member);
    void Remove(Component& member);
    /// Those who left are null.
    const std::vector<Component*>& Members() const { return _members; }
    /// Changes whenever the members do, and is never the same for two rosters.
    std::uint64_t Revision() const { return _revision; }

private:
    std::vector<Component*> _members;
    std::size_t _gaps = 0;
    std::uint64_t _revision = 0;
};

}  // namespace flushpoint
