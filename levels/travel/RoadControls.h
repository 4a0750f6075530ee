#pragma once
// Small controls of the travel scenes that nothing else reads: two buttons announcing their presses, a drag
// marker and a drop target of the road, and a runner of timed steps.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventInterfaces.h"

#include <functional>
#include <vector>

/// Raises Press and Unpress from the button's press and release bindings.
template <class Tag> class PressButton : public engine::Behaviour {
public:
    using Callback = engine::Delegate<void()>;
    inline static engine::Event<> Press, Unpress;

    void Pressed() { Press.Raise(); }
    void Up() { Unpress.Raise(); }

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        Press.Clear();
        Unpress.Clear();
    });
};

class UpButtonMove : public PressButton<UpButtonMove> {};
class DownButtonMove : public PressButton<DownButtonMove> {};

class DragableRoad : public engine::Behaviour {
public:
    /// Nothing sets it.
    inline static engine::Ref<engine::GameObject> itemBeginDragged;
    inline static bool stand = false;

    engine::Vector3 startPosX;
    engine::Ref<engine::Collider2D> coll;
    engine::Ref<engine::Rigidbody2D> rb;
    float maxX = 3.5f;
    float minX = -3.5f;
    float ofsetX = -8;

public:
    void Awake() override;

private:
    inline static const bool s_reset = engine::StaticReset::Register([] {
        itemBeginDragged.reset();
        stand = false;
    });
};

class DropPesonRoad : public engine::Behaviour, public engine::IDropHandler {
public:
    int ID = 0;

    /// Logs "Stand"; marks the drag marker as standing when something is being dragged.
    void OnDrop(engine::PointerEventData& e) override;
};

/// Runs its chain of steps once when the scene starts: each step returns the seconds to wait after it.
class PlayTrain : public engine::Behaviour {
protected:
    std::vector<std::function<float()>> _chainOfFuncts;

    engine::Routine StartLevelActions();

public:
    void Start() override;

private:
    static float AAA() { return 0; }
    static float BBB() { return 0; }
};
