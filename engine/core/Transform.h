#pragma once
// Transform: placement of a GameObject in its parent's space, and the ordered list of its children.
// Rotation is a quaternion; Euler angles are degrees. Children are kept in sibling order, which is also
// their draw and scene order.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_gameObject; }
    bool IsDestroyed() const;
    Ref<Transform> AsRef() const;

    // Hierarchy. worldPositionStays keeps the world position, rotation and scale across the change.
    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const { return _children.at(index); }
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the valid range
    void SetAsFirstSibling();
    void SetAsLastSibling();
    Transform* Find(std::string_view nameOrPath) const; // a direct child by name, or a "A/B" path
    bool IsChildOf(const Transform* ancestor) const;    // true for itself too

    // Local placement.
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion r);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s);

    // World placement.
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion r);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    const Matrix4x4& LocalToWorldMatrix() const; // cached; recomputed after a change up the chain
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }

    // Bumped on every change of this transform or an ancestor: lets renderers and UI cache by version.
    unsigned Version() const;

private:
    friend class GameObject;
    friend class Scene;
    void MarkDirty();
    bool InScene() const; // false once the object's removal has taken its tree out of the scene
    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children; // owned by the scene; removed from here before they are freed
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable Matrix4x4 _world;
    mutable bool _worldDirty = true;
    mutable unsigned _version = 1;
};

} // namespace engine
