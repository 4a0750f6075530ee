/*
 * Turns load and unload requests into scene changes at the end of a frame. A request checks its
 * scene, joins s_loads or s_unloads and sets SceneSwitcher::queued; processEndOfFrame then runs
 * switchScenes, which applies the unloads first and then the loads in request order. A load is
 * parsed, built into a scene record still marked not loaded, and activated, which wakes its
 * objects and raises the events. Synchronous loads do this in one call, asynchronous ones move on
 * a stage at a time. LoadFirstScene runs the same steps without the queue.
 */
#include "engine/core/SceneManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/DataLoader.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/detail/SceneSwitcher.h"
#include "engine/core/detail/TimeDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <memory>

namespace engine {

namespace {
Event<Scene, Scene> s_activeChanged;
Event<Scene, LoadSceneMode> s_loaded;
Event<Scene> s_unloaded;

struct PendingLoad {
    PendingLoad(std::string n, int index, LoadSceneMode m, std::shared_ptr<AsyncOperation> o)
        : name(std::move(n)), buildIndex(index), mode(m), op(std::move(o)) {}
    std::string name;
    int buildIndex;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op; // null for a synchronous load
    // 0 reads and checks the file, 1 builds the objects, 2 waits for allowSceneActivation; a
    // synchronous load stays at 0.
    int stage = 0;
    nlohmann::json data;
    std::future<nlohmann::json> reading; ///< a large file parsed off the main thread
    int sceneHandle = 0;
    std::vector<GameObject*> roots;
    std::unique_ptr<LoadContext> ctx; ///< kept while the build spans frames
    std::size_t next = 0;             ///< the next entry of "objects" to build
};
/// Scene files from this size on are parsed on a worker thread (smaller ones take less than a frame).
constexpr std::uintmax_t kReadAsideFrom = 256 * 1024;
/// Objects an asynchronous load builds a frame.
constexpr std::size_t kBuildPerFrame = 1000;
/// Parsed scenes of large files being freed off the main thread.
std::vector<std::future<void>> s_freeing;
// switchScenes holds a reference to the front entry while event handlers run; a deque keeps it
// valid when they append further loads.
std::deque<PendingLoad> s_loads;
struct PendingUnload {
    int handle;
    std::shared_ptr<AsyncOperation> op;
};
std::vector<PendingUnload> s_unloads;

const bool s_reset = StaticReset::Register([] {
    s_activeChanged.Clear();
    s_loaded.Clear();
    s_unloaded.Clear();
    // Dropping a load whose file is still being read waits for the worker, because the future
    // comes from std::async.
    s_loads.clear();
    s_unloads.clear();
    SceneSwitcher::queued = false;
    s_freeing.clear(); // waits for them
});

void announce(int handle) {
    if (auto* s = Lifecycle::FindScene(handle))
        Log::Info("Scene \"" + s->name + "\" is now the active scene");
}

// The new handle is stored before the event is raised, so a handler that calls GetActiveScene gets
// the new scene. Setting the scene that is already active raises nothing.
void setActive(int handle) {
    if (handle == Lifecycle::activeScene) return;
    Scene old(Lifecycle::activeScene);
    Lifecycle::activeScene = handle;
    announce(handle);
    s_activeChanged.Raise(old, Scene(handle));
}

/// Picks the scene that becomes active when `leaving` goes: a scene made at run time first, else the first
/// other loaded scene.
int successorOf(int leaving) {
    // 0 means no other scene is loaded. With handle 3 at build index 0, 4 leaving and 5 made at
    // run time, 3 becomes the fallback but 5 is returned.
    int fallback = 0;
    for (auto* s : Lifecycle::LoadedScenes(false)) {
        if (s->handle == leaving) continue;
        if (s->buildIndex < 0) return s->handle;
        if (!fallback) fallback = s->handle;
    }
    return fallback;
}

void unloadNow(int handle) {
    SceneRecord* s = Lifecycle::FindScene(handle);
    if (!s || !s->loaded) return;
    // UnloadSceneAsync has already moved the active scene on, but the leaving one may have been
    // made active again since.
    if (Lifecycle::activeScene == handle) setActive(successorOf(handle));
    Lifecycle::DestroySceneObjects(*s);
    s->loaded = false;
    s_unloaded.Raise(Scene(handle));
}

std::filesystem::path sceneFile(const PendingLoad& p) {
    return Resources::AssetsRoot() / "scenes" / (p.name + ".json");
}

bool checkScene(PendingLoad& p) {
    if (p.data.is_discarded()) return false;
    if (!p.data.is_object() || !p.data.contains("objects")) {
        Log::Error("scenes/" + p.name + ".json: expected {\"objects\": [...]}");
        return false;
    }
    return true;
}

bool parseScene(PendingLoad& p) {
    p.data = DataLoader::ReadJsonFile(sceneFile(p));
    return checkScene(p);
}

/// Starts reading a large scene file on a worker thread; false when the file is small (read it at once).
bool readAside(PendingLoad& p) {
    std::error_code ec;
    const auto file = sceneFile(p);
    const auto size = std::filesystem::file_size(file, ec);
    // A size that cannot be read, as for a missing file, also answers false, which leaves the
    // failure to the direct read in parseScene.
    if (ec || size < kReadAsideFrom) return false;
    p.reading = std::async(std::launch::async, [file] { return DataLoader::ReadJsonFile(file); });
    return true;
}

/// Frees the parsed scene; a large one off the main thread.
void dropData(PendingLoad& p) {
    // Destroying a future from std::async waits for its task, so only the finished ones are
    // removed here; a zero wait just asks for the state.
    std::erase_if(s_freeing, [](std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (p.data.is_object() && p.data["objects"].size() >= kBuildPerFrame)
        s_freeing.push_back(
            std::async(std::launch::async, [d = std::move(p.data)]() mutable { d = nullptr; }));
    p.data = nlohmann::json();
}

/// Builds the scene's objects, all at once or (`budget`) a part a call; true when all are built.
bool buildScene(PendingLoad& p, std::size_t budget = SIZE_MAX) {
    // The context doubles as the sign that the build has begun, so the record is made by the first
    // call only and later calls go on from p.next.
    if (!p.ctx) {
        // The memory of an earlier tear-down still being given back serves the new objects.
        Lifecycle::FreeDestroyed(SIZE_MAX);
        SceneRecord& rec = Lifecycle::NewScene(p.name, p.buildIndex);
        rec.loaded = false; // not counted until activated
        p.sceneHandle = rec.handle;
        p.ctx = std::make_unique<LoadContext>();
        p.ctx->file = "scenes/" + p.name + ".json";
    }
    // What the scene refers to is made ready with it (its sounds decoded), not when first used.
    Resources::BeginPreloadScope();
    const bool done =
        DataLoader::BuildRootsStep(p.data["objects"], *p.ctx, p.sceneHandle, false, p.next, budget, p.roots);
    Resources::EndPreloadScope();
    if (done) {
        p.ctx.reset();
        // Nothing after the build may read p.data, since it is emptied here.
        dropData(p);
    }
    return done;
}

void activateScene(PendingLoad& p) {
    // The old scenes go before the new one wakes, while activeScene still holds the old handle, so
    // sceneUnloaded handlers see that one from GetActiveScene.
    if (p.mode == LoadSceneMode::Single) {
        for (auto* s : Lifecycle::LoadedScenes(false))
            if (s->handle != p.sceneHandle) {
                Lifecycle::DestroySceneObjects(*s);
                s->loaded = false;
                s_unloaded.Raise(Scene(s->handle));
            }
    }
    SceneRecord* rec = Lifecycle::FindScene(p.sceneHandle);
    if (!rec) return;
    rec->loaded = true;
    // An additive scene becomes active too when there is no active scene or the active one is no
    // longer loaded.
    bool makeActive = p.mode == LoadSceneMode::Single || Lifecycle::activeScene == 0 ||
                      !Lifecycle::FindScene(Lifecycle::activeScene) ||
                      !Lifecycle::FindScene(Lifecycle::activeScene)->loaded;
    Scene old(Lifecycle::activeScene);
    if (makeActive) {
        // Set before the objects wake, so code that runs then already finds the new scene active.
        Lifecycle::activeScene = p.sceneHandle;
        TimeDriver::MarkLevelLoad();
    }
    // A copy, because waking objects can add or remove roots; the alive check skips those that an
    // earlier one destroyed.
    auto roots = rec->roots;
    // Sounds its objects ask for as they wake are made ready too.
    Resources::BeginPreloadScope();
    for (auto* g : roots)
        if (g->alive()) Lifecycle::Refresh(g);
    Resources::EndPreloadScope();
    s_loaded.Raise(Scene(p.sceneHandle), p.mode);
    if (makeActive && !(old == Scene(p.sceneHandle))) {
        announce(p.sceneHandle);
        s_activeChanged.Raise(old, Scene(p.sceneHandle));
    }
}

// Leaves the index untouched when the name is missing; a name listed twice gives the first place.
bool nameToIndex(std::string_view name, int& index) {
    auto& b = ProjectSettings::buildScenes();
    auto it = std::find(b.begin(), b.end(), name);
    if (it == b.end()) return false;
    index = static_cast<int>(it - b.begin());
    return true;
}
} // namespace

Scene SceneManager::GetActiveScene() {
    return Scene(Lifecycle::activeScene);
}

// Takes effect at once rather than at the end of the frame. The persistent scene is refused, and
// so is a scene still being built, as it is not marked loaded yet.
bool SceneManager::SetActiveScene(Scene s) {
    SceneRecord* r = Lifecycle::FindScene(s.handle());
    if (!r || !r->loaded || s.handle() == Lifecycle::persistentScene) return false;
    setActive(s.handle());
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(Lifecycle::LoadedScenes(false).size());
}

Scene SceneManager::GetSceneAt(int index) {
    auto list = Lifecycle::LoadedScenes(false);
    if (index < 0 || index >= static_cast<int>(list.size())) return Scene();
    return Scene(list[static_cast<std::size_t>(index)]->handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto* s : Lifecycle::LoadedScenes(false))
        if (s->name == name) return Scene(s->handle);
    return Scene();
}

Scene SceneManager::persistentScene() {
    return Scene(Lifecycle::persistentScene);
}

bool SceneManager::IsInBuild(std::string_view name) {
    int i;
    return nameToIndex(name, i);
}

int SceneManager::BuildIndexOf(std::string_view name) {
    int i = -1;
    return nameToIndex(name, i) ? i : -1;
}

std::string SceneManager::NameOfBuildIndex(int index) {
    auto& b = ProjectSettings::buildScenes();
    return index >= 0 && index < static_cast<int>(b.size()) ? b[static_cast<std::size_t>(index)]
                                                            : std::string();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(ProjectSettings::buildScenes().size());
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index;
    if (!nameToIndex(name, index)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list");
        return false;
    }
    // The null operation marks the load as synchronous, so switchScenes carries it through in one
    // go. The name is copied, since the view may not outlive this call.
    s_loads.emplace_back(std::string(name), index, mode, nullptr);
    SceneSwitcher::queued = true;
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = NameOfBuildIndex(buildIndex);
    if (name.empty()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return false;
    }
    return LoadScene(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index;
    if (!nameToIndex(name, index)) {
        Log::Error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    s_loads.emplace_back(std::string(name), index, mode, op);
    SceneSwitcher::queued = true;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene s) {
    SceneRecord* r = Lifecycle::FindScene(s.handle());
    if (!r || !r->loaded || s.handle() == Lifecycle::persistentScene) return nullptr;
    if (sceneCount() <= 1) {
        Log::Warning("Unloading the last loaded scene " + r->name + " is not supported");
        return nullptr;
    }
    // Another scene becomes active at once, so objects made next land there.
    if (Lifecycle::activeScene == s.handle()) setActive(successorOf(s.handle()));
    auto op = std::make_shared<AsyncOperation>();
    s_unloads.push_back({s.handle(), op});
    SceneSwitcher::queued = true;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::CreateScene(std::string_view name) {
    for (auto* s : Lifecycle::LoadedScenes(true))
        if (s->name == name) {
            Log::Error("A scene named '" + std::string(name) + "' is already loaded");
            return Scene();
        }
    return Scene(Lifecycle::NewScene(std::string(name), -1).handle);
}

Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return s_activeChanged;
}
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return s_loaded;
}
Event<Scene>& SceneManager::sceneUnloaded() {
    return s_unloaded;
}

// ---- Frame work
// --------------------------------------------------------------------------------------------

namespace {
void switchScenes() {
    // Unloads requested earlier.
    auto unloads = std::move(s_unloads);
    s_unloads.clear();
    for (auto& u : unloads) {
        unloadNow(u.handle);
        // Finished even if the scene had already gone, so whoever waits on the operation is
        // released.
        u.op->Finish();
    }
    // One load at a time, in request order. Synchronous loads complete in this call.
    while (!s_loads.empty()) {
        PendingLoad& p = s_loads.front();
        if (!p.op) {
            bool ok = parseScene(p);
            if (ok) {
                buildScene(p);
                activateScene(p);
            }
            s_loads.pop_front();
            continue;
        }
        // Each return leaves an unfinished load at the front, so it holds back all later ones,
        // synchronous loads included. A small scene needs at least three calls: one to parse, one
        // to build and one to activate.
        switch (p.stage) {
        case 0: {
            bool ok;
            if (p.reading.valid()) {
                if (p.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
                p.data = p.reading.get();
                ok = checkScene(p);
            } else if (readAside(p)) {
                return;
            } else {
                ok = parseScene(p);
            }
            if (!ok) {
                // A failed load finishes its operation as well, so finishing alone does not tell
                // that the scene is there.
                p.op->Finish();
                s_loads.pop_front();
                continue;
            }
            p.op->SetProgress(0.5f);
            p.stage = 1;
            return;
        }
        case 1: {
            const auto& list = p.data["objects"];
            if (!buildScene(p, kBuildPerFrame)) {
                // Building fills 0.5 to 0.9: with 1000 of 2500 entries built this gives 0.5 + 0.4
                // * 0.4 = 0.66. The max keeps an empty list from dividing by zero.
                p.op->SetProgress(0.5f + 0.4f * float(p.next) / float(std::max<std::size_t>(1, list.size())));
                return;
            }
            p.op->SetProgress(0.9f);
            p.stage = 2;
            return;
        }
        default:
            // The built scene waits here as long as activation is not allowed; unloads still go
            // through, as they are handled before the loop.
            if (!p.op->allowSceneActivation) return;
            // Its sounds, decoded aside since the build, are ready when it wakes (mostly done by now).
            Resources::WaitForPreloads();
            activateScene(p);
            {
                // Kept in a local pointer because pop_front destroys p and its own reference to
                // the operation.
                auto op = p.op;
                s_loads.pop_front();
                op->Finish();
            }
            return;
        }
    }
}

} // namespace

void SceneSwitcher::processEndOfFrame() {
    (void)s_reset;
    switchScenes();
    // Computed again rather than cleared, since handlers may have queued requests and an
    // asynchronous load can need more calls.
    queued = !s_unloads.empty() || !s_loads.empty();
}

void SceneManager::LoadFirstScene(std::string_view name) {
    int index;
    if (!nameToIndex(name, index)) return;
    PendingLoad p(std::string(name), index, LoadSceneMode::Single, nullptr);
    if (!parseScene(p)) return;
    // Without a budget the whole scene is built by this call, so it can be activated straight
    // away.
    buildScene(p);
    activateScene(p);
}

} // namespace engine
