#pragma once
// Giving pooled objects of the city levels back: moved under the object tagged "MainPool", then returned to
// their pool. Later() captures the object it was given, so a field reused meanwhile changes nothing.
namespace engine {
class GameObject;
}

class PoolReturn {
public:
    /// Back under the pool root and into its pool at once (nothing for null).
    static void Now(engine::GameObject* obj);
    /// The same after `seconds` of game time (a delayed call of the game tween group); an object destroyed
    /// meanwhile is skipped.
    static void Later(engine::GameObject* obj, float seconds);
};
