/*
 * Keeps the scene tree, in which each parent owns its children and _parent points back without
 * owning. World places are worked out lazily: a change marks the object and everything below it as
 * moved, and the next read rebuilds matrix and rotation from the parent's. SetParent moves an
 * object with Release and Adopt, then lets RefreshActive pass the on/off state down. The world's
 * Top object holds the top-level objects, and Parent hides it.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace flushpoint {

Object::Object(World& world, std::string name) : _world(world), _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Where() const {
    const Ref<Object> parent = Parent();
    return parent ? parent->Where() + "/" + _name : _name;
}

Ref<Object> Object::Parent() const { return _parent == &_world.Top() ? nullptr : _parent; }

Object& Object::Root() { return Parent() ? _parent->Root() : *this; }

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

Object* Object::FindDescendant(std::string_view name) const {
    // Breadth first, so a child wins over a grandchild of the same name. The list grows during the
    // walk, hence the index instead of an iterator.
    std::vector<const Object*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->_children) {
            if (child->_name == name) return child.get();
            if (!child->_children.empty()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

Ref<Object> Object::Find(std::string_view path) {
    Object* current = this;
    while (current && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        // The raw _parent is used for "..", so "../Door" from a top-level object searches the
        // whole scene, and climbing past the top ends the loop with an empty result.
        if (name != ".") current = name == ".." ? current->_parent : current->FindDescendant(name);
    }
    return current;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    child->MarkMoved();
    return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Release() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Moved out before the erase, which would otherwise delete this object. _parent must be set,
    // and the object dies unless the caller keeps the result.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPlace) {
    Object& next = parent ? *parent : _world.Top();
    // Checked before anything changes, so a throw leaves the tree as it was.
    for (const Object* above = &next; above; above = above->_parent) {
        if (above == this) throw Fault(Where() + " cannot become its own descendant");
    }
    // Read while the old parent still applies.
    const Transform world{Position(), Rotation(), Scale()};
    next.Adopt(Release());
    if (keepWorldPlace) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        // A world scale of 2 under a parent scaled by 4 gives 0.5 locally. The lower bound avoids
        // dividing by zero.
        SetLocalScale(world.scale / glm::max(next.Scale(), Vec3(1e-6f)));
    }
    RefreshActive();
}

void Object::SetSiblingIndex(std::size_t index) {
    Object& parent = *_parent;
    std::unique_ptr<Object> self = Release();
    _parent = &parent;
    // The count no longer includes this object: of three siblings, index 9 becomes 2, the last
    // place.
    index = std::min(index, parent._children.size());
    parent._children.insert(parent._children.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Object::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    if (_active == (_activeSelf && _parent && _parent->_active)) return;
    // All flags change before any step runs, and the steps are free to rearrange the tree.
    std::vector<Component*> affected;
    Visit([&affected](Object& object) {
        object._active = object._activeSelf && object._parent && object._parent->_active;
        for (const auto& component : object._components) affected.push_back(component.get());
    });
    for (Component* component : affected) component->Refresh();
}

void Object::Destroy() {
    if (_doomed) return;
    _doomed = true;
    _world._doomedObjects.emplace_back(this);
}

void Object::KeepAcrossLoads() {
    if (Parent()) SetParent(nullptr);
    _kept = true;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

Component& Object::AddAndWake(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    _world.Enrol(added);
    added.Refresh();
    return added;
}

// Everything below a moved object is marked too, so the walk can stop at one that already is.
void Object::MarkMoved() {
    if (_moved) return;
    _moved = true;
    // Components hear of it once when the place goes stale, not at each change: the next call
    // comes only after Place has cleared _moved.
    if (_movesWatched) {
        for (const auto& component : _components) component->WhenMoved();
    }
    for (const auto& child : _children) child->MarkMoved();
}

void Object::Place() const {
    _matrix = Compose(_local.position, _local.rotation, _local.scale);
    _rotation = _local.rotation;
    if (_parent && _parent != &_world.Top()) {
        // Matrix() brings the parent up to date first, so its _rotation can be read directly on
        // the next line.
        _matrix = _parent->Matrix() * _matrix;
        _rotation = _parent->_rotation * _rotation;
    }
    _moved = false;
}

void Object::SetLocal(const Transform& local) {
    _local = local;
    MarkMoved();
}

void Object::SetLocalPosition(Vec3 position) {
    _local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    _local.rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    _local.scale = scale;
    MarkMoved();
}

Vec3 Object::Scale() const {
    const Mat4& matrix = Matrix();
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(Matrix());
    // The determinant of a uniform scale s is s cubed, so 1e-7 gives 1e-21, which is too flat to
    // invert and yields zero.
    return std::abs(glm::determinant(axes)) < 1e-20f ? kZero : glm::inverse(axes) * (world - Position());
}

void Object::SetPosition(Vec3 position) {
    const Ref<Object> parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // Rounding on the way through the parents must not keep a "move until there" loop from ending.
    Place();
    _matrix[3] = Vec4(position, 1);
}

void Object::SetRotation(Quat rotation) {
    const Vec3 position = Position();
    const Ref<Object> parent = Parent();
    // The conjugate undoes a unit rotation: under a parent turned 90 degrees, a wanted 120 about
    // the same axis becomes 30 locally.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
    Place();
    // Rebuilding can shift the position by rounding, so the one read at the start is put back.
    _matrix[3] = Vec4(position, 1);
    _rotation = rotation;
}

}  // namespace flushpoint
