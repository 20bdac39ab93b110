#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Type.h"
#include "quillet/utilities/Poller.h"

namespace Quillet::Utilities {

/// The base of a component of which there should be one; `T` is the deriving class. Standing in a scene does not
/// register it: only a request through `instance` does.
template <class T>
class Singleton : public flushpoint::Component {
public:
    /// Finds or creates the one instance, and initialises it the first time.
    static T& instance(flushpoint::World& world) {
        if (!s_Instance) s_Instance = FindOrCreate(world);
        if (!s_Instance->m_IsInit) s_Instance->Init();
        return static_cast<T&>(*s_Instance);
    }

    static bool exists() { return static_cast<bool>(s_Instance); }

    /// Runs the action once somebody else has asked for the instance, however many scenes later that is.
    static void WhenReady(flushpoint::World& world, std::function<void()> action) {
        Poller::RunWhen(
            world, [] { return s_Instance && s_Instance->m_IsInit; }, std::move(action));
    }

    /// Makes the instance survive scene loads. Before one is registered, the wish is kept for `Init`.
    void SetDontDestroyOnLoad() {
        if (!m_DontDestroyOnLoad && s_Instance) s_Instance->Self().KeepAcrossLoads();
        m_DontDestroyOnLoad = true;
    }

protected:
    virtual void Init() {
        if (m_IsInit) return;
        m_IsInit = true;
        if (s_Instance && s_Instance->m_DontDestroyOnLoad) s_Instance->Self().KeepAcrossLoads();
        InitializeInherit();
    }

    /// The place for a subclass's own set-up.
    virtual void InitializeInherit() {}

    void WhenStarted() override {
        if (s_Instance && s_Instance.Get() != this) Remove();
    }

    void WhenDestroyed() override {
        if (s_Instance.Get() == this) s_Instance = nullptr;
    }

private:
    static Singleton& FindOrCreate(flushpoint::World& world) {
        const std::string name = flushpoint::NameOf(typeid(T));
        const std::vector<T*> found = world.FindAll<T>(/*includeInactive=*/true);
        if (found.size() > 1) {
            flushpoint::Log::Error("[Singleton] There is more than one instance of " + name + " in the scene.");
        }
        if (!found.empty()) return *found.front();
        flushpoint::Log::Debug("[Singleton] Creating first instance of singleton " + name + ".");
        return world.CreateObject(name).Add<T>();
    }

    static inline flushpoint::Ref<Singleton> s_Instance;
    bool m_IsInit = false;
    bool m_DontDestroyOnLoad = false;
};

}  // namespace Quillet::Utilities
