/*
 * Carries a loadable from registration to done. The loadable enters the loader's list directly, or
 * waits as a scene offer until a transition heads for one of its scenes. The work is started
 * either by LoadAsync or by the loader through GetEnumerator, and loadPrepared records that it has
 * begun, so the second of them only waits. These methods hand out shared_from_this, so the object
 * must be owned by a shared_ptr before they are called.
 */
#include "framework/scenes/LoadableObject.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "framework/core/CoroutineHandler.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/TransitionHandler.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

namespace KWB {

using SceneManagement::SceneLoaderBase;

namespace {
// The default loader: first step starts the work, second marks the loadable done.
class DefaultLoaderSteps : public engine::IEnumerator {
public:
    explicit DefaultLoaderSteps(std::shared_ptr<LoadableObject> o) : m_o(std::move(o)) {}
    bool MoveNext() override {
        if (m_step == 0) {
            m_step = 1;
            m_o->isDone_ = false;
            // Set before GetInstruction runs, so a GetEnumerator call from then on gets a waiter
            // and not a second loader.
            m_o->loadPrepared = true;
            m_current = m_o->GetInstruction();
            return true;
        }
        if (m_step == 1) {
            m_step = 2;
            m_current = engine::Yield();
            // If loadPrepared was cleared while the work ran, the loadable is not marked done.
            if (m_o->loadPrepared) m_o->isDone_ = true;
        }
        return false;
    }
    engine::Yield Current() const override { return m_current; }

private:
    std::shared_ptr<LoadableObject> m_o;
    engine::Yield m_current;
    int m_step = 0;
};

std::string TwoDecimals(double v) {
    // Halves to the even digit, then printed in the shortest form ("1.5", "3.25", "0").
    double scaled = std::nearbyint(v * 100.0); // the default rounding mode rounds halves to even
    // Halves go to the even digit: 0.125 becomes 12.5, then 12, and prints "0.12". The stream's
    // default six significant digits are enough for scaled values such as 1023.99.
    std::ostringstream out;
    out << scaled / 100.0;
    return out.str();
}
} // namespace

LoadableObject::LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

std::optional<std::string> LoadableObject::GetProgressBytesString() {
    if (content_length == 0) return std::string();
    // The received bytes are not counted but estimated from the progress fraction, so they are
    // only as exact as that float.
    return BytesToString(static_cast<std::int64_t>(progress() * static_cast<float>(content_length)),
                         content_length);
}

std::shared_ptr<engine::IEnumerator> LoadableObject::DefaultLoader() {
    return std::make_shared<DefaultLoaderSteps>(shared_from_this());
}

std::shared_ptr<engine::IEnumerator> LoadableObject::GetEnumerator() {
    loadMode = modeLoadForNextScene;
    // Work already begun by LoadAsync must not start twice, so the loader then just waits for
    // isDone.
    if (!loadPrepared) return DefaultLoader();
    return std::make_shared<WaitUntilDone>(shared_from_this());
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (isDone_) {
        SceneLoaderBase::LogMessage("LoadableObject already loaded, but you try call LoadForNextScene().",
                                    true);
        return *this;
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (isDone_ || loadPrepared) return *this;
    loadMode = modeLoadAsync;
    CoroutineHandler::Start(DefaultLoader(), false);
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (isDone_) {
        SceneLoaderBase::LogMessage("LoadableObject already loaded, but you try call LoadOnZeroScene().",
                                    true);
        return *this;
    }
    if (!loadPrepared) {
        const bool editing = engine::Application::isEditor() && !engine::Application::isPlaying();
        // In the zero scene during play, the work waits until the loader asks for the enumerator.
        // Elsewhere, and in the editor outside play, it starts now. Either way the loadable joins
        // the list, so the next transition waits for it.
        if (editing || SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    }
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(const std::vector<std::string>& scenes) {
    if (isDone_) return *this;
    auto running = SceneLoaderBase::GetTransitionHandler();
    // A transition already heading for one of the scenes takes the loadable straight into its
    // list; an empty list of scenes matches any target. Otherwise it is registered as an offer,
    // and m_isOffer prevents a second registration.
    if (running &&
        (scenes.empty() || std::find(scenes.begin(), scenes.end(), running->target_scene) != scenes.end())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (m_isOffer) {
            SceneLoaderBase::RemoveOffer(this);
            m_isOffer = false;
        }
    } else if (!m_isOffer) {
        SceneLoaderBase::AddOffer(shared_from_this());
        m_isOffer = true;
    }
    dependent_scenes = scenes;
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (isDone_) return *this;
    SceneLoaderBase::RemoveOffer(this);
    m_isOffer = false;
    SceneLoaderBase::RemoveLoadable(this);
    // With no scenes set, IsValid returns false and TryShow adds nothing.
    dependent_scenes.reset();
    return *this;
}

bool LoadableObject::IsValidURL() const {
    try {
        // The pattern is built once, on first use. It accepts the scheme in any letter case, an
        // optional numeric port and a path without whitespace; a regex error counts as no match.
        static const std::regex url(R"(^https://[A-Za-z0-9\-._~%]+(:[0-9]+)?(/[^\s]*)?$)", std::regex::icase);
        return std::regex_match(identifier_, url);
    } catch (...) {
        return false;
    }
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    // The offer never steps in itself: it only adds the loadable to the list and answers Skipped.
    // Reloading the current scene adds nothing.
    if (current_scene != target_scene && dependent_scenes &&
        (dependent_scenes->empty() || std::find(dependent_scenes->begin(), dependent_scenes->end(),
                                                target_scene) != dependent_scenes->end()))
        SceneLoaderBase::AddLoadable(shared_from_this());
    return OfferReply::Skipped;
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    int power = 0;
    if (total > 0) {
        // Integer powers of 1024 avoid the log of zero and rounding at exact powers.
        std::int64_t t = total;
        // For a total of 3145728, t goes 3145728, 3072, 3, so power is 2 and a current of 1572864
        // gives "1.5/3 Mb". The limit of 3 keeps power inside the units table.
        while (t >= 1024 && power < 3) {
            t /= 1024;
            ++power;
        }
    }
    static const char* units[] = {"b", "Kb", "Mb", "Gb"};
    double div = std::pow(1024.0, power);
    return TwoDecimals(static_cast<double>(current) / div) + "/" +
           TwoDecimals(static_cast<double>(total) / div) + " " + units[power];
}

LoadableObject::LoadableEnumerator::LoadableEnumerator(engine::Yield instruction, std::string identifier)
    : LoadableObject(std::move(identifier)), m_instruction(std::move(instruction)) {}

float LoadableObject::LoadableEnumerator::progress() const {
    // Rises from 0 towards 1 in about 3.3 seconds and starts over, whatever the work has done: 2 s
    // gives 0.6 and 4 s gives 0.2.
    return static_cast<float>(std::fmod(engine::Time::timeAsDouble() * 0.3, 1.0));
}

} // namespace KWB
