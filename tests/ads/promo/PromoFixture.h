#pragma once
// A fresh engine with service settings pointing at a local server, and the pictures the servers send.
#include "tests/support/LocalServer.h"

#include "engine/platform/Paths.h"
#include "engine/platform/Reachability.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/Texture2DUtils.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace promo_testing {

class ServerFixture : public engine::testing::EngineFixture {
protected:
    testing_net::LocalServer server;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Reachability::Set(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        engine::Reachability::ClearOverride();
        EngineFixture::TearDown();
    }
    /// services.json over the settings asset.
    void UseServices(const nlohmann::json& j) {
        std::filesystem::create_directories(engine::Paths::persistentDataPath());
        std::ofstream(engine::Paths::persistentDataPath() / "services.json") << j.dump();
        KWB::KWBServiceSettings::Reload();
    }
    /// Frames until `done` holds or a few seconds of real time have passed.
    bool StepUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static std::string Png(int w, int h) {
        auto tex = engine::Texture2D::Solid("icon", w, h, 255, 160, 40, 255);
        auto bytes = KWB::Texture2DUtils::EncodeToPNG(*tex);
        return std::string(bytes.begin(), bytes.end());
    }
    /// A PNG header announcing a picture larger than any icon, with no pixels behind it.
    static std::string HugePngHeader() {
        std::string s = Png(4, 4).substr(0, 33);
        const std::uint32_t w = 3000;
        for (int i = 0; i < 4; ++i)
            s[16 + static_cast<std::size_t>(i)] = static_cast<char>((w >> (24 - 8 * i)) & 0xff);
        return s;
    }
    /// A PNG header of a small picture followed by bytes that are no picture.
    static std::string CorruptPng() { return Png(4, 4).substr(0, 33) + std::string(40, '\x5a'); }
    static std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& dir) {
        std::vector<std::filesystem::path> out;
        std::error_code ec;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
            if (e.is_regular_file()) out.push_back(e.path());
        return out;
    }
};

} // namespace promo_testing
