#pragma once
// The base of the pooled road and sky obstacles. Destroy sends one back to its pool: under the object tagged
// "MainPool" when there is one, then deactivated. The start step (once per object, not again when the pool
// reuses it) adds a WhileBecameVisible to the object when it has a sprite, else to its first child, so the
// obstacle also goes back once no camera sees it. Each enable re-arms the first 2D collider, which the
// vehicle switches off on some contacts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

class AObsticle : public engine::Behaviour {
public:
    engine::Ref<engine::Collider2D> collider;

    /// Back to the pool (see above).
    virtual void Destroy();
    /// Nothing in the base; the moving kinds step to the left.
    virtual void Move() {}
    /// Sorting order of the object's own sprite and of every direct child that has one.
    void ChangeOrder(int order);

public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
