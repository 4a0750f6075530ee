#pragma once
// A fake Java class that runs a release step when the bridge drops it (stops stand-in threads).
#include "engine/android/FakeJavaClass.h"

#include <functional>

namespace app {

class StandInClass : public engine::android::FakeJavaClass {
public:
    explicit StandInClass(std::string name, std::function<void()> onRelease = nullptr)
        : FakeJavaClass(std::move(name)), m_onRelease(std::move(onRelease)) {}
    ~StandInClass() override {
        if (m_onRelease) m_onRelease();
    }

private:
    std::function<void()> m_onRelease;
};

} // namespace app
