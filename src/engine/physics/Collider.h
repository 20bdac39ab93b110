#pragma once

#include "engine/content/Type.h"
#include "engine/physics/Volume.h"

namespace flushpoint {

/// A shape that queries find and bodies bump into. As a trigger it only reports what enters and leaves it.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// Where it is now, also while it is disabled.
    virtual Volume WorldVolume() const = 0;
    bool IsTrigger() const { return _trigger; }
    Vec3 Center() const { return _center; }

protected:
    Vec3 WorldCenter() const { return Self().TransformPoint(_center); }
    void WhenMoved() override;

private:
    friend class Physics;

    void JoinEngine() final;
    void LeaveEngine() final;
    void DrawGizmos(Gizmos& gizmos) const override;

    Vec3 _center{0};
    bool _trigger = false;
    LayerMask _notices = LayerMask::All();

    Volume _placed;
    void* _leaf = nullptr;
    bool _stale = false;
    std::vector<Ref<Collider>> _inside;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Volume WorldVolume() const override;
    /// Before the object's scale.
    Vec3 Size() const { return _size; }

private:
    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Volume WorldVolume() const override;
    float Radius() const { return _radius; }

private:
    float _radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Volume WorldVolume() const override;
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 0.5f;
    float _height = 2;
};

}  // namespace flushpoint
