#pragma once
// A button to another application's store page: "market://details?id=" + BundleID, opened through the
// engine's link opener, and only for a non-empty name of letters, digits, '_' and '.'; any other name is
// logged once and nothing is opened.
#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>

class ButtonGoToGame : public engine::Behaviour {
public:
    std::string BundleID;

    void ContinueButton();
    /// Whether `id` is a package name the button may open.
    static bool IsSafeBundleID(std::string_view id);
};
