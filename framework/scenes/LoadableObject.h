#pragma once
// Base of a resource the next scene waits for. It registers with the scene loader (now, for the next scene,
// or only when a transition heads for one of its scenes, as a scene offer of priority 40) and runs its
// loading work through a default loader: GetInstruction, run to its end, then done.
#include "engine/core/Routine.h"
#include "framework/scenes/ILoadable.h"
#include "framework/scenes/ISceneOffer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace KWB {

class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
public:
    static constexpr std::uint8_t modeNotLoad = 0;
    static constexpr std::uint8_t modeLoadAsync = 1;
    static constexpr std::uint8_t modeLoadForNextScene = 2;

    explicit LoadableObject(std::string identifier);

    std::string identifier_;
    bool isDone_ = false;
    std::uint8_t loadMode = modeNotLoad;
    bool loadPrepared = false;
    std::optional<std::vector<std::string>> dependent_scenes;
    std::int64_t content_length = 0;

    // ILoadable
    std::string identifier() const override { return identifier_; }
    bool isDone() const override { return isDone_; }
    float progress() const override = 0;
    std::optional<std::string> GetProgressBytesString() override;
    std::shared_ptr<engine::IEnumerator> GetEnumerator() override;
    void Dispose() override { isDone_ = true; }

    /// The actual loading work (a routine, an enumerator or a wait).
    virtual engine::Yield GetInstruction() = 0;

    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    LoadableObject& LoadForNextScene();
    /// Starts the default loader at once on the application's routine host.
    LoadableObject& LoadAsync();
    /// In "InitScene" leaves the loading to the first transition; elsewhere starts it at once.
    LoadableObject& LoadOnZeroScene();
    LoadableObject& SetNecessaryFor(const std::vector<std::string>& necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();
    /// The identifier is a well-formed absolute https address.
    bool IsValidURL() const;

    // ISceneOffer
    bool IsEmpty() override { return false; }
    bool IsValid() override { return !isDone_ && dependent_scenes.has_value(); }
    int priority() const override { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    std::optional<std::vector<std::string>> ScenesList() override { return dependent_scenes; }
    std::optional<std::string> OfferScene() override { return std::nullopt; }

    /// "current/total unit", both scaled by the unit of `total` (b, Kb, Mb, Gb), two decimals, halves to
    /// even.
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    class LoadableEnumerator;
    class WaitUntilDone;

private:
    std::shared_ptr<engine::IEnumerator> DefaultLoader();
    bool m_isOffer = false;
};

/// Wraps any routine as a loadable; its progress is a sawtooth of game time.
class LoadableObject::LoadableEnumerator : public LoadableObject {
public:
    LoadableEnumerator(engine::Yield instruction, std::string identifier);
    float progress() const override;
    engine::Yield GetInstruction() override { return m_instruction; }

private:
    engine::Yield m_instruction;
};

/// Waits a frame at each step until the loadable is done.
class LoadableObject::WaitUntilDone : public engine::IEnumerator {
public:
    explicit WaitUntilDone(std::shared_ptr<ILoadable> loadable) : m_loadable(std::move(loadable)) {}
    bool MoveNext() override { return m_loadable && !m_loadable->isDone(); }

private:
    std::shared_ptr<ILoadable> m_loadable;
};

} // namespace KWB
