#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// A component that exists once for the whole run. The copy that comes with a reloaded scene removes its own object.
template <class T>
class Service : public Component {
public:
    static inline Ref<T> Instance;

private:
    /// The creation step of the instance that stays.
    virtual void WhenEstablished() {}

    void WhenCreated() final {
        if (Instance) return Self().Destroy();
        Self().KeepAcrossLoads();
        Instance = static_cast<T*>(this);
        WhenEstablished();
    }
};

}  // namespace flushpoint
