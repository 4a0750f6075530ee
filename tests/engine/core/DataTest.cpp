/*
 * Feeds the engine scene, template and preference files written on the spot and checks the
 * objects, values and log lines that come out. Scene tests go through useScenes, which restarts
 * the engine on new assets, then load a scene and step frames until an asynchronous load is done.
 * Preference tests write straight to the file behind PlayerPrefs and call Reload to have it read
 * again. Log text is part of what is checked, so some tests clear the log just before the step
 * whose message matters.
 */
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/Probe.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace engine;
using engine::testing::Probe;

namespace {

// Has one field of each kind the scene files here fill in: an object reference, a component
// reference, a list and a number.
class Holder : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<Probe> probe;
    std::vector<int> numbers;
    float speed = 1;
};

class DataTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AddInitHook([] {}); // keep hooks stable across restarts
    }
    // Both scene files are written before the restart, and Holder is registered after it, so a
    // scene that names Holder can be loaded only once this returns. No scene is loaded here; the
    // tests do that themselves. Without a second argument, B is an empty scene.
    void useScenes(const std::string& a, const std::string& b = R"({"objects": []})") {
        auto assets = makeAssets({"A", "B"});
        writeFile("assets/scenes/A.json", a);
        writeFile("assets/scenes/B.json", b);
        RestartWith(assets);
        TypeRegistry::Component<Holder>("Holder")
            .Base<Behaviour>()
            .Field("target", &Holder::target)
            .Field("probe", &Holder::probe)
            .Field("numbers", &Holder::numbers)
            .Field("speed", &Holder::speed);
    }
};

// H stands before T in the file, so its references point at objects that come later and can't be
// resolved while H itself is being read.
TEST_F(DataTest, ReferencesAndTemplatesResolveWithinTheFile) {
    useScenes(R"({"objects": [
      {"name": "H", "components": [{"type": "Holder", "target": {"ref": "T/Inner"},
         "probe": {"ref": "T/Inner", "component": "Probe"}, "numbers": [1, 2, 3], "speed": 2.5}]},
      {"name": "T", "children": [{"name": "Inner", "components": [{"type": "Probe", "label": "in"}]}]},
      {"template": "Bits/Thing", "name": "Copy", "transform": {"position": [3, 0, 0]},
       "overrides": {"Probe": {"label": "overridden"}}}]})");
    // Has to be on disk before LoadFirstScene, because the scene's third object is built from it.
    writeFile(
        "assets/Resources/Bits/Thing.json",
        R"({"name": "Thing", "components": [{"type": "Probe", "label": "tpl"}], "children": [{"name": "Part"}]})");
    SceneManager::LoadFirstScene("A");
    auto* h = GameObject::Find("H")->GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->target.get(), GameObject::Find("T/Inner"));
    ASSERT_TRUE(h->probe.alive());
    EXPECT_EQ(h->probe->label, "in");
    EXPECT_THAT(h->numbers, ::testing::ElementsAre(1, 2, 3));
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    GameObject* copy = GameObject::Find("Copy");
    ASSERT_NE(copy, nullptr);
    // Overrides are keyed by component type and replace single fields; what they don't mention,
    // such as the child Part, still comes from the template.
    EXPECT_EQ(copy->GetComponent<Probe>()->label, "overridden");
    EXPECT_NE(GameObject::Find("Copy/Part"), nullptr);
    EXPECT_EQ(copy->transform()->position(), Vector3(3, 0, 0));
    auto tpl = Resources::Load<GameObject>("Bits/Thing");
    EXPECT_EQ(tpl->GetComponent<Probe>()->label, "tpl") << "the template itself is untouched";
    EXPECT_FALSE(tpl->activeInHierarchy());
}

// Each expected line gives the file, the object's path from its root (X/Y for a child) and, where
// a field is at fault, its name.
TEST_F(DataTest, BadSceneDataNamesTheFileTheObjectAndTheField) {
    struct Case {
        const char* scene;
        const char* expected;
    } cases[] = {
        {R"({"objects": [{"name": "X", "children": [{"name": "Y", "components": [{"type": "Nope"}]}]}]})",
         "scenes/A.json: X/Y: unknown component type 'Nope'"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "sped": 1}]}]})",
         "scenes/A.json: X: field 'sped': unknown field of Holder"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "target": {"ref": "Missing"}}]}]})",
         "scenes/A.json: X: field 'target': reference to unknown object 'Missing'"},
        {R"({"objects": [{"name": "X", "components": [{"type": "Holder", "speed": "fast"}]}]})",
         "scenes/A.json: X: field 'speed': expected a number"},
        {R"({"objects": [{"name": "X", "layer": "NoLayer"}]})",
         "scenes/A.json: X: field 'layer': unknown layer"},
    };
    for (auto& c : cases) {
        useScenes(c.scene);
        // Cleared after the restart, so that only lines from this load can match.
        clearLog();
        SceneManager::LoadFirstScene("A");
        EXPECT_TRUE(logged(c.expected)) << c.expected;
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "A") << "the rest of the scene still loads";
    }
    // Text that isn't JSON yields no objects at all, so unlike the cases above the scene must not
    // become the active one.
    useScenes("{not json");
    clearLog();
    SceneManager::LoadFirstScene("A");
    EXPECT_TRUE(logged("Malformed JSON"));
    EXPECT_NE(SceneManager::GetActiveScene().name(), "A");
}

TEST_F(DataTest, AsyncLoadReportsProgressAndHoldsForActivation) {
    useScenes(R"({"objects": [{"name": "InA"}]})", R"({"objects": [{"name": "InB"}]})");
    SceneManager::LoadFirstScene("A");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    auto op = SceneManager::LoadSceneAsync("B");
    ASSERT_NE(op, nullptr);
    // Held back before the first frame, so the load can prepare B but not switch to it.
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 5; ++i) {
        Step();
        progress.push_back(op->progress());
    }
    // The first frame ends at 0.5 and the second at 0.9, where progress stays for as long as
    // activation is held back; A's objects are still there.
    EXPECT_THAT(progress, ::testing::ElementsAre(0.5f, 0.9f, 0.9f, 0.9f, 0.9f));
    EXPECT_NE(GameObject::Find("InA"), nullptr);
    op->allowSceneActivation = true;
    // One frame after the release is enough to swap the scenes, and a load that isn't additive
    // takes A's objects away.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    EXPECT_EQ(GameObject::Find("InA"), nullptr);
    EXPECT_NE(GameObject::Find("InB"), nullptr);
    // Additive load beside it, then unloading the active scene hands activity to a made scene at once.
    auto add = SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
    Step(3);
    EXPECT_TRUE(add->isDone());
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "B");
    Scene hidden = SceneManager::CreateScene("Hidden");
    // A scene made in code has no place in the project's scene list, hence -1.
    EXPECT_EQ(hidden.buildIndex(), -1);
    auto un = SceneManager::UnloadSceneAsync(SceneManager::GetActiveScene());
    ASSERT_NE(un, nullptr);
    // Checked before the next Step: the active scene changes inside the call and goes to Hidden
    // although A is loaded too, while B's objects are only checked to be gone after a frame.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hidden");
    Step();
    EXPECT_TRUE(un->isDone());
    EXPECT_EQ(GameObject::Find("InB"), nullptr);
}

// H is the first object and refers to the child of the last root, R3999, so the reference can be
// resolved only when the whole file has been built.
TEST_F(DataTest, LargeSceneLoadsOverFramesWithItsReferencesAndWakesAtOnce) {
    // 4,000 roots with a child each (a file of about 400 KB): read off the main thread, built over frames.
    std::string big =
        R"({"objects": [{"name": "H", "components": [{"type": "Holder", "target": {"ref": "R3999/C"}},
        {"type": "Probe", "label": "first"}]})";
    for (int i = 0; i < 4000; ++i)
        big += R"(, {"name": "R)" + std::to_string(i) + R"(", "transform": {"position": [1, 2, 3]},
            "children": [{"name": "C", "components": [{"type": "Probe", "label": "padding padding"}]}]})";
    big += "]}";
    // Keeps the scene from shrinking to a size at which the load would no longer be spread over
    // frames.
    ASSERT_GT(big.size(), 256u * 1024);
    useScenes(R"({"objects": [{"name": "InA"}]})", big);
    SceneManager::LoadFirstScene("A");
    // Drops what was recorded up to here, so the counts below cover scene B alone.
    Probe::ClearRecord();
    auto op = SceneManager::LoadSceneAsync("B");
    std::vector<float> progress;
    // Frames go on while the file is read aside, however long that takes on this machine.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The deadline only stops a hung load from blocking the run; the assertion after the loop then
    // fails.
    while (!op->isDone() && std::chrono::steady_clock::now() < deadline) {
        Step();
        progress.push_back(op->progress());
        if (!op->isDone()) {
            EXPECT_NE(GameObject::Find("InA"), nullptr); // the old scene stays until then
        }
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // A value strictly between 0.5 and 0.9 shows that at least one frame ended with the objects
    // partly built; the small scene above jumps straight from one to the other.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0.5f && p < 0.9f; }));
    EXPECT_EQ(GameObject::Find("InA"), nullptr);
    GameObject* h = GameObject::Find("H");
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(h->GetComponent<Holder>()->target.alive());
    EXPECT_EQ(h->GetComponent<Holder>()->target->transform()->parent()->gameObject()->name(), "R3999");
    // Every object woke before any started.
    Step();
    const auto& rec = Probe::record();
    auto isAwake = [](const std::string& e) { return e.ends_with(".Awake"); };
    // One Probe in each of the 4000 children and one on H.
    EXPECT_EQ(std::count_if(rec.begin(), rec.end(), isAwake), 4001);
    auto firstStart =
        std::find_if(rec.begin(), rec.end(), [](const std::string& e) { return e.ends_with(".Start"); });
    ASSERT_NE(firstStart, rec.end());
    // Searches onward from the first Start; finding another Awake there would mean that objects
    // were started while others were still asleep.
    EXPECT_EQ(std::find_if(firstStart, rec.end(), isAwake), rec.end());
}

TEST_F(DataTest, PrefsSurviveACrashBeforeTheRenameAndACorruptFileIsKeptAside) {
    PlayerPrefs::SetInt("stars", 7);
    PlayerPrefs::SetString("hero", "Gorva");
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::Save();
    auto file = PlayerPrefs::file();
    // A crash between writing the temporary file and the rename leaves a partial temporary file.
    std::ofstream(file.string() + ".tmp") << "{\"ints\": {\"stars\": 9";
    // The partial file says 9, so reading 7 shows that the load takes the finished file and
    // ignores the temporary one.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("hero"), "Gorva");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("stars", -1), -1) << "a key holds one type";
    std::ofstream(file, std::ios::trunc) << "garbage{";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("stars", 0), 0);
    EXPECT_TRUE(logged("is unreadable; kept as prefs.json.corrupt-"));
    // The end of the name varies, so the folder is searched by prefix.
    bool kept = false;
    for (auto& e : std::filesystem::directory_iterator(file.parent_path()))
        kept = kept || e.path().filename().string().starts_with("prefs.json.corrupt-");
    EXPECT_TRUE(kept);
    // With the corrupt file out of the way, saving and loading must work again.
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

} // namespace

namespace {

// The folder must exist, since the iterator throws otherwise; the callers create it first.
int corruptCopies(const std::filesystem::path& folder) {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(folder))
        n += e.path().filename().string().starts_with("prefs.json.corrupt-");
    return n;
}

TEST_F(DataTest, EveryUnreadablePrefsFileIsKeptAndWrongTypesAreKeptAsideOnce) {
    auto file = PlayerPrefs::file();
    // No preferences have been saved in this test yet, and an ofstream doesn't create missing
    // folders.
    std::filesystem::create_directories(file.parent_path());
    // Two corrupt loads within one second keep two copies.
    for (int i = 0; i < 2; ++i) {
        // The two texts differ, but the copies must get different names even when made in the same
        // second, or the second would replace the first.
        std::ofstream(file, std::ios::trunc) << "corrupt " << i;
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("any", -1), -1);
    }
    EXPECT_EQ(corruptCopies(file.parent_path()), 2);
    // Entries of the wrong type: named once, the file copied aside, the good entries kept.
    std::ofstream(file, std::ios::trunc) << R"({"ints": {"stars": 3, "bad": "x"}, "floats": {"big": 1e300}})";
    // "x" is not an integer, and 1e300 is far above the largest float, about 3.4e38, so both are
    // dropped while stars is kept.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 3);
    EXPECT_TRUE(logged("has entries of the wrong type (ints.bad, floats.big, dropped); kept as"));
    EXPECT_EQ(corruptCopies(file.parent_path()), 3);
    // Writes the file again without the dropped entries; otherwise the next Reload would meet them
    // and log the warning a second time.
    PlayerPrefs::Save();
    clearLog();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 3);
    EXPECT_FALSE(logged("wrong type")) << "the saved file holds only good entries";
}

/// Makes a folder refuse new names while it lives: read-only, and immutable where that is allowed (for root).
struct LockedFolder {
    std::filesystem::path dir;
    explicit LockedFolder(std::filesystem::path d) : dir(std::move(d)) { set(true); }
    ~LockedFolder() { set(false); }
    // The order matters: the permissions of an immutable folder can't be changed, so the flag
    // comes off before they are restored and goes on after they are removed. Errors go into ec and
    // are dropped, so the caller has to find out whether the lock took hold.
    void set(bool on) {
        if (!on) immutable(false);
        std::error_code ec;
        std::filesystem::permissions(
            dir, std::filesystem::perms::owner_write,
            on ? std::filesystem::perm_options::remove : std::filesystem::perm_options::add, ec);
        if (on) immutable(true);
    }
    // Reads the flags first and changes one bit, so the folder's other attributes survive. Where
    // the file system has no such flags or the process lacks the privilege, the ioctl fails and
    // the folder is left with the permission change alone.
    void immutable(bool on) {
        int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
};

TEST_F(DataTest, AnUnreadablePrefsFileThatCannotBeMovedIsNeverWrittenOver) {
    auto file = PlayerPrefs::file();
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::trunc) << "corrupt";
    {
        // The lock covers the load and the first save. It stops new names in the folder, not
        // writes into a file already there, so the text check at the end still means something.
        LockedFolder locked(file.parent_path());
        PlayerPrefs::Reload();
        PlayerPrefs::SetInt("stars", 1);
        PlayerPrefs::Save();
    }
    // A copy in the folder proves that the lock had no effect here, so the situation under test
    // never arose.
    if (corruptCopies(file.parent_path()) > 0) GTEST_SKIP() << "the folder could not be locked";
    EXPECT_TRUE(logged("could not be kept aside"));
    EXPECT_FALSE(logged("kept as prefs.json"));
    // The folder accepts new files again by now, yet this save must also leave the unreadable file
    // as it is: the refusal outlasts the lock.
    PlayerPrefs::Save();
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "corrupt");
}

} // namespace
