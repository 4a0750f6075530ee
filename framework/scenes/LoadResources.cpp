/*
 * Works through the scene loader's shared list of loadables, one unfinished entry at a time,
 * before a transition goes on. Each MoveNext scans the list from the start and yields
 * HandleLoadable for the first entry that is not done. That routine drives the loadable's own
 * enumerators on an explicit stack, and between steps it updates the progress and the download
 * message. When a scan finds nothing left, the following step hides the message, clears the list
 * and ends.
 */
#include "framework/scenes/detail/LoadResources.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/core/Utils.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/ServiceMessage.h"

#include <vector>

namespace KWB::SceneManagement {

namespace {
// Steps an engine routine by hand (for the explicit routine stack).
class RoutineSteps : public engine::IEnumerator {
public:
    explicit RoutineSteps(std::shared_ptr<engine::Routine> r) : m_r(std::move(r)) {}
    bool MoveNext() override {
        auto h = m_r->handle();
        // A routine that has finished, or has no handle, must not be resumed, so it counts as
        // ended.
        if (!h || h.done()) return false;
        h.resume();
        if (h.promise().error) {
            auto e = h.promise().error;
            // The error is taken out of the promise before it is thrown again, so it is reported
            // once; HandleLoadable catches and logs it.
            h.promise().error = nullptr;
            std::rethrow_exception(e);
        }
        return !h.done();
    }
    engine::Yield Current() const override {
        auto h = m_r->handle();
        return h && h.promise().pending ? *h.promise().pending : engine::Yield();
    }

private:
    std::shared_ptr<engine::Routine> m_r;
};

std::size_t ListCount() {
    return SceneLoaderBase::loaddable_list().size();
}
} // namespace

SceneLoaderBase::LoadResources::LoadResources() {
    // The leading space separates this text from the byte counts that HandleMessage puts in front
    // of it.
    loading_message = LocalizationManager::GetLanguage() == Languages::Language::Russian
                          ? " Пожалуйста, подождите, скачивается обновление."
                          : " Please wait, the update is downloading.";
    LogMessage("Load resources for scene count: " + std::to_string(ListCount()));
}

bool SceneLoaderBase::LoadResources::MoveNext() {
    if (m_ended) return false;
    m_current = engine::Yield();
    if (!continueLoad) {
        if (service_mes) {
            ServiceMessage::Hide(0);
            service_mes = nullptr;
        }
        loaddable_list().clear();
        LogMessage("Load resources for scene done!");
        m_ended = true;
        return false;
    }
    // Cleared before each scan and set again only if an unfinished entry turns up, so it tells the
    // next step whether to scan or to finish.
    continueLoad = false;
    auto& list = loaddable_list();
    int position = 0;
    for (auto& entry : list) {
        if (entry && !entry->isDone()) {
            continueLoad = true;
            // The share of the bar that lies before this entry: with 4 entries and the first
            // unfinished one at index 2, it is 0.25 x 2 = 0.5.
            done_percent = (1.f / static_cast<float>(list.size())) * static_cast<float>(position);
            m_current = engine::Yield(HandleLoadable(entry));
            return true;
        }
        ++position;
    }
    return true; // nothing waits: the next step ends the routine
}

void SceneLoaderBase::LoadResources::UpdateLoadPercent(float progress) {
    std::size_t count = ListCount();
    // The entry's own progress fills its slice: from 0.5 with 4 entries, a progress of 0.5 gives
    // 0.5 + 0.125 = 0.625. The count is tested because an empty list would divide by zero.
    float target = done_percent + (count ? progress / static_cast<float>(count) : progress);
    // One call moves the shown value by at most deltaTime, so a jump in the target appears as a
    // glide.
    load_percent = engine::Mathf::MoveTowards(load_percent, target, engine::Time::deltaTime());
    ChangeLoadProgress(load_percent);
}

void SceneLoaderBase::LoadResources::HandleMessage(const std::optional<std::string>& progressBytes) {
    if (progressBytes && !progressBytes->empty()) {
        if (!service_mes) {
            service_mes = ServiceMessage::Show(loading_message, 0);
            if (service_mes) {
                service_mes->SetPosition(engine::TextAnchor::LowerCenter);
                service_mes->SetAlligment(engine::TextAnchor::UpperRight);
            }
        }
        if (service_mes) service_mes->SetMessage(*progressBytes + loading_message);
    } else if (service_mes) {
        // No byte text means there is nothing to report, so a message shown earlier is taken down.
        service_mes = nullptr;
        ServiceMessage::Hide(0);
    }
}

// The loadable is taken by value so that the coroutine frame owns it across its waits, even if the
// list changes meanwhile.
engine::Routine SceneLoaderBase::LoadResources::HandleLoadable(std::shared_ptr<ILoadable> loadable) {
    LogMessage("Load resources for scene: " + loadable->identifier());
    std::vector<std::shared_ptr<engine::IEnumerator>> stack;
    stack.reserve(5);
    std::shared_ptr<engine::IEnumerator> first = loadable->GetEnumerator();
    if (!first) {
        co_await engine::WaitForEndOfFrame{};
        co_return;
    }
    stack.push_back(first);
    while (!stack.empty()) {
        std::shared_ptr<engine::IEnumerator> top = stack.back();
        bool more = false;
        try {
            more = top->MoveNext();
        } catch (const std::exception& e) {
            Utils::LogException(e, logTag() + "Loadable");
            // A step that throws ends only its own level; the enumerator below it on the stack
            // carries on.
            stack.pop_back();
            continue;
        } catch (...) {
            Utils::LogException(std::current_exception(), logTag() + "Loadable");
            stack.pop_back();
            continue;
        }
        if (!more) {
            stack.pop_back();
            continue;
        }
        UpdateLoadPercent(loadable->progress());
        engine::Yield y = top->Current();
        if (y.kind == engine::Yield::Kind::Enumerator && y.enumerator) {
            // Without a keep pointer this makes a non-owning pointer, so whoever yielded the
            // enumerator has to keep it alive until it ends.
            stack.push_back(y.keep ? y.keep : std::shared_ptr<engine::IEnumerator>(y.keep, y.enumerator));
            continue;
        }
        if (y.kind == engine::Yield::Kind::Nested && y.nested) {
            stack.push_back(std::make_shared<RoutineSteps>(y.nested));
            continue;
        }
        co_await std::move(y);
        HandleMessage(loadable->GetProgressBytesString());
    }
    // If the loadable is still not done, the next scan picks it again; this wait puts a frame end
    // between two tries.
    co_await engine::WaitForEndOfFrame{};
}

} // namespace KWB::SceneManagement
