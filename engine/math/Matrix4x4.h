#pragma once
// A 4x4 matrix of floats, read by (row, column). Used for camera projections, which map view space (x right,
// y up, z back towards the viewer) to clip space (-1..1 over the view).
#include <array>

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> m{}; ///< row-major: element (row, col) at m[row * 4 + col]

    float operator()(int row, int col) const { return m[static_cast<std::size_t>(row * 4 + col)]; }
    float& operator()(int row, int col) { return m[static_cast<std::size_t>(row * 4 + col)]; }
    bool operator==(const Matrix4x4&) const = default;

    static Matrix4x4 identity() {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            r(i, i) = 1;
        return r;
    }
    /// The orthographic projection of the box left..right, bottom..top, between the near and far planes.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
        Matrix4x4 r;
        auto inv = [](float d) { return d != 0 ? 1 / d : 0.f; };
        r(0, 0) = 2 * inv(right - left);
        r(1, 1) = 2 * inv(top - bottom);
        r(2, 2) = -2 * inv(zFar - zNear);
        r(0, 3) = -(right + left) * inv(right - left);
        r(1, 3) = -(top + bottom) * inv(top - bottom);
        r(2, 3) = -(zFar + zNear) * inv(zFar - zNear);
        r(3, 3) = 1;
        return r;
    }
};

} // namespace engine
