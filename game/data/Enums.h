#pragma once
// Enumerations kept for data; no behaviour of the game reads a value of them.
struct Enums {
    enum class ShipType {};
    enum class PartType {};
    enum class PartStatus {};
    enum class Direction {};
    enum class ButtonType {};
    enum class ShipBuildStage {};
    enum class RocketPos {};
    enum class GameModes {};
    enum class GameStage {};
    enum class Minigame5 {};
    enum class PlateColor {};
    enum class PanelPos {};
    enum class FoodColor {};
};
