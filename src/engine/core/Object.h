#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace flushpoint {

class Component;
class World;

/// A place relative to a parent.
struct Transform {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
};

/// A named node of the scene: a transform, components and children.
class Object final : public Tracked {
public:
    Object(World& world, std::string name);
    ~Object() override;

    World& GetWorld() const { return _world; }
    const std::string& Name() const { return _name; }
    /// The names from the root down, joined by slashes.
    std::string Where() const override;
    int Layer() const { return _layer; }
    const std::string& Tag() const { return _tag; }
    /// Scenery that never moves: it is merged for drawing and baked into the navigation mesh.
    bool IsStatic() const { return _static; }

    /// Empty for an object at the top of the scene.
    Ref<Object> Parent() const;
    Object& Root();
    std::size_t ChildCount() const { return _children.size(); }
    Object& Child(std::size_t index) const { return *_children.at(index); }
    std::vector<Object*> Children() const;
    /// Follows a path such as "../Model/Hand". A name means the nearest descendant so called.
    Ref<Object> Find(std::string_view path);
    /// An empty parent means the top of the scene. The object keeps either its world or its local place.
    void SetParent(Ref<Object> parent, bool keepWorldPlace = true);
    /// Moves it among its siblings; an index beyond them means last.
    void SetSiblingIndex(std::size_t index);

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);
    /// Removes it with its children at the end of the frame.
    void Destroy();
    void KeepAcrossLoads();

    const Transform& Local() const { return _local; }
    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocal(const Transform& local);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Mat4& Matrix() const { return Placed()._matrix; }
    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Placed()._rotation; }
    /// The length of each axis in the world.
    Vec3 Scale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    /// Turns and scales a displacement.
    Vec3 TransformVector(Vec3 local) const { return Matrix() * Vec4(local, 0); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// Adds a component with its default values and creates it at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddAndWake(std::make_unique<T>()));
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    /// Looks on this object first.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !_parent ? found : _parent->GetInParent<T>();
    }
    /// Looks on this object first, then depth first.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        Visit([&all](const Object& object) {
            for (const auto& component : object._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

private:
    friend class Assembler;
    friend class Component;
    friend class World;

    /// Parents first. The visitor may add objects.
    template <class Visitor>
    void Visit(const Visitor& visitor) const {
        visitor(const_cast<Object&>(*this));
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->Visit(visitor);
    }

    const Object& Placed() const {
        if (_moved) Place();
        return *this;
    }
    void Place() const;
    void MarkMoved();
    Object* FindDescendant(std::string_view name) const;
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Release();
    Component& Attach(std::unique_ptr<Component> component);
    Component& AddAndWake(std::unique_ptr<Component> component);
    void RefreshActive();

    World& _world;
    Object* _parent = nullptr;
    std::vector<std::unique_ptr<Object>> _children;
    Transform _local;
    mutable bool _moved = true;
    bool _movesWatched = false;
    bool _activeSelf = true;
    bool _active = false;
    bool _static = false;
    bool _kept = false;
    bool _doomed = false;
    int _layer = 0;
    mutable Mat4 _matrix{1};
    mutable Quat _rotation = kNoRotation;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

}  // namespace flushpoint
