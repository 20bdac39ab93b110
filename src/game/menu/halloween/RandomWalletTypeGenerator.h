#pragma once

#include "game/common/Service.h"

namespace flushpoint {

/// Gives each installation one of three wallet pictures to keep.
class RandomWalletTypeGenerator : public Service<RandomWalletTypeGenerator> {
public:
    static void Describe(Type<RandomWalletTypeGenerator>& type);

    const Picture& GetWalletSprite() const { return _walletImages.at(GetWalletImageIndex()); }
    int GetWalletImageIndex() const;
    void PickRandomWalletImage();

private:
    void WhenEstablished() override;

    std::vector<Picture> _walletImages;
    std::string _savedIndexKey = "RandomWalletImageIndex";
};

}  // namespace flushpoint
