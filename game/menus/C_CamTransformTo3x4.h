#pragma once
// Fits the main camera to near-4:3 and near-16:10 screens when created: at an aspect of 1.31 to 1.39 the size
// becomes 7, then 11 in the final fight or 9 in the dress-up scene; at 1.56 to 1.64 the final fight's is 10.
#include "engine/core/Behaviour.h"

#include <optional>
#include <string_view>

class C_CamTransformTo3x4 : public engine::Behaviour {
public:
    int aspectRatio = 0;

    /// The camera size for an aspect (× 100, truncated) in a scene; nullopt keeps the scene's size.
    static std::optional<float> SizeFor(int aspectRatio, std::string_view scene);

protected:
    void Awake() override;
};
