#pragma once
// Sorting layers: named groups of renderers drawn in list order (first drawn first, so later layers are in
// front). The list comes from project data (ProjectSettings) unless set in code; "Default" is always present.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    /// Replaces the project's list (a missing "Default" is put first); an empty list goes back to it.
    static void SetLayers(std::vector<std::string> names);
    /// The sorting layers in draw order.
    static const std::vector<std::string>& layers();
    /// Position of a layer in the draw order; an unknown name logs once and sorts as "Default".
    static int IndexOf(std::string_view name);
    /// Whether a layer of that name exists.
    static bool Exists(std::string_view name);
    /// Grows on every change of the list (renderers cache their index against it).
    static unsigned generation();
};

} // namespace engine
