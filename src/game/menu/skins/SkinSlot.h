#pragma once

#include "engine/ui/Image.h"

namespace flushpoint {

/// One hero on the skins screen. It does not ask whether the hero is owned: the lock mark covers its button.
class SkinSlot : public Component {
public:
    static void Describe(Type<SkinSlot>& type);

    void Equip();
    void SetEquipped(bool value) { _equipped->Self().SetActive(value); }
    void SetLocked(bool value) { _locked->Self().SetActive(value); }
    const std::string& GetName() const { return _skinName; }

private:
    std::string _skinName;
    Ref<Image> _equipped;
    Ref<Image> _locked;
};

}  // namespace flushpoint
