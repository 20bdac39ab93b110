#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Quillet::Verification {

/// Something outside the scenes that a check can inspect and a result can point at. The engine knows assets only by
/// name, so a tool makes one of these for each that it visits.
class Asset : public flushpoint::Tracked {
public:
    explicit Asset(std::string name = {}) : _name(std::move(name)) {}

    std::string Where() const override { return _name; }

private:
    std::string _name;
};

enum class AssetType { Data, Mesh, Texture, Sprite, AudioClip, PhysicsMaterial, PhysicsMaterial2D, Shader, Material };

/// Gives each type of asset its own overload of `PerformCheck`.
template <AssetType>
struct AssetOf : Asset {
    using Asset::Asset;
};

}  // namespace Quillet::Verification
