/*
 * Keeps the parent and child links of the object tree and turns local position, rotation and scale
 * into world values. SetParent and SetSiblingIndex change the links and call Touch, so that
 * RebuildOrder sees its component list is out of date. The world matrix is lazy: setters mark it
 * dirty down the tree through MarkDirty, and the next read recomputes it up through the parents.
 * Rotation and LossyScale bypass that cache and walk the parents on each call.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneImpl.h"

namespace engine {

namespace {
// A zero divisor hands the value back undivided, so a parent scale of 0 on an axis does not put a
// division by zero into _localScale.
float SafeDivide(float value, float by) {
    return by != 0 ? value / by : value;
}
} // namespace

bool Transform::IsDestroyed() const {
    return _gameObject->IsDestroyed();
}

Ref<Transform> Transform::AsRef() const {
    // Shares the object's lifetime: the transform lives inside its GameObject.
    std::shared_ptr<GameObject> owner = _gameObject->weak_from_this().lock();
    if (!owner) return {};
    // The aliasing constructor points at _transform but shares the owner's count, so the weak
    // pointer expires together with the GameObject.
    return Ref<Transform>(std::weak_ptr<Transform>(std::shared_ptr<Transform>(owner, &owner->_transform)));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject& object = *_gameObject;
    if (object._destroyed) {
        Debug::LogWarning("SetParent ignored: \"" + object.Name() + "\" is destroyed");
        return;
    }
    // IsChildOf counts a transform as its own child, so this refuses both the transform itself and
    // its descendants; a cycle would make the walks up _parent endless. InScene refuses a parent
    // inside a subtree that Remove has already unlinked.
    if (parent && (parent->IsChildOf(this) || &parent->_gameObject->GetScene() != &object.GetScene() ||
                   !parent->InScene())) {
        Debug::LogWarning("SetParent ignored: \"" + parent->_gameObject->Name() + "\" cannot parent \"" +
                          object.Name() + "\"");
        return;
    }
    Vector3 worldPosition, worldScale;
    Quaternion worldRotation;
    // Read while the old parent is still linked; after the relink, Rotation and LossyScale would
    // answer through the new one.
    if (worldPositionStays) {
        worldPosition = Position();
        worldRotation = Rotation();
        worldScale = LossyScale();
    }

    Scene& scene = object.GetScene();
    auto& oldSiblings = _parent ? _parent->_children : scene._roots;
    if (auto it = std::find(oldSiblings.begin(), oldSiblings.end(), this); it != oldSiblings.end())
        oldSiblings.erase(it);
    (parent ? parent->_children : scene._roots).push_back(this);
    _parent = parent;

    if (worldPositionStays) {
        if (parent) {
            const Vector3 parentScale = parent->LossyScale();
            _localPosition = parent->InverseTransformPoint(worldPosition);
            _localRotation = parent->Rotation().Inverse() * worldRotation;
            // A world scale of 6 under a parent scale of 2 becomes a local scale of 3.
            _localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                           SafeDivide(worldScale.z, parentScale.z)};
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    MarkDirty();
    scene._impl->Touch();
    // Under a parent on its way out, the object goes with it and takes no handler.
    if (parent && parent->_gameObject->_destroyed) scene._impl->MarkDestroyed(object);
    // Comes last because it runs handlers, which must find the links, local values and version
    // already settled.
    scene._impl->UpdateActivity(object);
}

bool Transform::InScene() const {
    const Transform* top = this;
    while (top->_parent)
        top = top->_parent;
    const auto& roots = _gameObject->GetScene().Roots();
    return std::find(roots.begin(), roots.end(), top) != roots.end();
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _gameObject->GetScene().Roots();
    // From the back: the transforms asked about most are the ones just added.
    for (std::size_t i = siblings.size(); i-- > 0;)
        if (siblings[i] == this) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    Scene& scene = _gameObject->GetScene();
    auto& siblings = _parent ? _parent->_children : scene._roots;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // The index counts places after this transform has been taken out: among A, B, C, moving A to
    // 1 gives B, A, C. SetAsLastSibling's huge index is clamped to 2 there, the end.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    scene._impl->Touch();
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Resolves one name per round: "Panel/Title" finds the child Panel, then Title below it. The first
// live match is final, so a second Panel that does hold a Title is not tried. An empty path leaves
// current at this and answers null, while "Panel/" answers Panel.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (!nameOrPath.empty() && current) {
        const std::size_t slash = nameOrPath.find('/');
        const std::string_view name = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->_children)
            if (child->_gameObject->Name() == name && !child->IsDestroyed()) {
                next = child;
                break;
            }
        current = next;
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetLocalPosition(Vector3 p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion r) {
    _localRotation = r;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    _localScale = s;
    MarkDirty();
}

Vector3 Transform::Position() const {
    const Matrix4x4& world = LocalToWorldMatrix();
    return {world.m[3][0], world.m[3][1], world.m[3][2]};
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion r) {
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * r : r);
}

Vector3 Transform::LossyScale() const {
    if (!_parent) return _localScale;
    const Vector3 p = _parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    if (_worldDirty) {
        const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        // The recursion settles the parent first, so a clean matrix has only clean ancestors, the
        // rule MarkDirty's early return depends on.
        _world = _parent ? _parent->LocalToWorldMatrix() * local : local;
        _worldDirty = false;
    }
    return _world;
}

unsigned Transform::Version() const {
    // Reading the version settles the cached matrix, so the next change is sure to bump it again
    // (see MarkDirty).
    LocalToWorldMatrix();
    return _version;
}

void Transform::MarkDirty() {
    // A dirty transform has only dirty descendants: a clean one was computed from clean ancestors.
    // So the walk stops at the first dirty node, and each change since the last read bumps the version.
    if (_worldDirty) return;
    _worldDirty = true;
    // Ten setter calls with no read between them add 1, not 10.
    ++_version;
    for (Transform* child : _children)
        child->MarkDirty();
}

} // namespace engine
