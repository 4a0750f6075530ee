/*
 * Exercises calls between native code and Java, with scripted fakes standing in for the Java
 * classes. A test gives a fake its answers, registers it, finds it by name and calls it; arguments
 * travel as Value objects and the answer is converted to the C++ type the caller names. A proxy
 * carries calls the other way, from a Java-side thread into a queue that the main thread polls.
 * Registered classes live in static state shared by the tests, so the fixture resets it around
 * each one.
 */
#include "engine/android/JavaBridge.h"
#include "engine/android/FakeJavaClass.h"
#include "engine/android/JavaProxy.h"
#include "engine/android/JavaThread.h"
#include "engine/core/StaticReset.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace engine::android;

namespace {

class BridgeTest : public ::testing::Test {
protected:
    // Resetting before as well as after keeps the zero class count of the first test true even if
    // other code in this process registered a class earlier.
    void SetUp() override { engine::StaticReset::ResetAll(); }
    void TearDown() override { engine::StaticReset::ResetAll(); }
};

TEST_F(BridgeTest, NothingIsRegisteredAndAMissingClassIsANormalAnswer) {
    EXPECT_EQ(JavaBridge::classCount(), 0);
    EXPECT_EQ(JavaBridge::FindClass("com.dovevuzedu.utility.Utils"), nullptr);
    // FindClass answers null for a missing class, RequireClass throws; the text checked below is
    // the Java exception name, a colon and the class asked for.
    try {
        JavaBridge::RequireClass("com.dovevuzedu.utility.Utils");
        FAIL() << "RequireClass must throw";
    } catch (const JavaException& e) {
        EXPECT_STREQ(e.what(), "java.lang.ClassNotFoundException: com.dovevuzedu.utility.Utils");
    }
}

TEST_F(BridgeTest, StaticCallsFieldsAndValueKinds) {
    auto fake = std::make_shared<FakeJavaClass>("com.dovevuzedu.utility.Utils");
    // The answer depends on the argument: "a\nb\n" has four characters, so the caller must get {4,
    // 0} back, which proves the string arrived whole.
    fake->OnStatic("filterInstalledApps", [](const std::vector<Value>& a) {
        return Value(std::vector<std::int32_t>{static_cast<int>(a.at(0).as<std::string>().size()), 0});
    });
    fake->ReturnsStatic("convertDpToPixel", Value(3.0f));
    auto version = std::make_shared<FakeJavaClass>("android.os.Build$VERSION");
    version->StaticField("SDK_INT", Value(33));
    JavaBridge::RegisterClass(fake);
    JavaBridge::RegisterClass(version);

    auto cls = JavaBridge::FindClass("com.dovevuzedu.utility.Utils");
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->CallStatic<std::vector<std::int32_t>>("filterInstalledApps", "a\nb\n"),
              (std::vector<int>{4, 0}));
    EXPECT_FLOAT_EQ(cls->CallStatic<float>("convertDpToPixel", 1.5f), 3.0f);
    EXPECT_EQ(JavaBridge::FindClass("android.os.Build$VERSION")->GetStatic<int>("SDK_INT"), 33);

    // Taken before the failing calls further down, so the count stays at two. The SDK_INT read
    // went to the other fake and does not appear here.
    auto calls = fake->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].method, "convertDpToPixel");
    EXPECT_EQ(calls[1].args.at(0).kind(), Value::Kind::Float);

    // Bridge errors reach the caller as JavaException: unknown method, wrong answer kind.
    EXPECT_THROW(cls->CallStatic("noSuchMethod"), JavaException);
    // The scripted answer is a float; asking for an int throws instead of truncating 3.0 to 3.
    EXPECT_THROW(cls->CallStatic<int>("convertDpToPixel", 1.0f), JavaException);
    EXPECT_THROW(version->GetStatic<int>("NOPE"), JavaException);
}

TEST_F(BridgeTest, ValuesKeepTheirJavaKinds) {
    std::vector<Value> v{Value(true),
                         Value(1),
                         Value(std::int64_t{2}),
                         Value(1.0f),
                         Value(std::int8_t{5}),
                         Value("text"),
                         Value(static_cast<const char*>(nullptr)),
                         Value(std::vector<int>{1})};
    // Paired with v by index: a new value needs its kind at the same position.
    std::vector<Value::Kind> kinds{Value::Kind::Bool,  Value::Kind::Int,     Value::Kind::Long,
                                   Value::Kind::Float, Value::Kind::Byte,    Value::Kind::String,
                                   Value::Kind::Null,  Value::Kind::IntArray};
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_EQ(v[i].kind(), kinds[i]) << i;
    EXPECT_EQ(Value(7).as<std::int64_t>(), 7); // int widens to long
    EXPECT_EQ(Value().as<std::string>(), "");  // null String reads as empty
    // Text is not parsed into a number, even when it holds only digits.
    EXPECT_THROW(Value("7").as<int>(), JavaException);
}

TEST_F(BridgeTest, ObjectsAreMadeWithArgumentsAndReleased) {
    // Weak, so that watching the object does not keep it alive and hide a leaked reference.
    std::weak_ptr<JavaObject> made;
    auto cls = std::make_shared<FakeJavaClass>("rid.azazudodud.ozuzuzuzuza.Vizevovu");
    cls->OnConstruct([&](const std::vector<Value>&) {
        auto o = std::make_shared<FakeJavaObject>("rid.azazudodud.ozuzuzuzuza.Vizevovu");
        o->Returns("setPriorityList", Value(-10));
        made = o;
        return o;
    });
    JavaBridge::RegisterClass(cls);
    {
        auto obj = JavaBridge::NewObject("rid.azazudodud.ozuzuzuzuza.Vizevovu", 1, "two");
        EXPECT_EQ(obj->Call<int>("setPriorityList"), -10);
        EXPECT_THROW(obj->Call("missing"), JavaException);
        // Construction is recorded like a call, under the JVM's name for constructors, with its
        // arguments in order.
        auto init = cls->calls().at(0);
        EXPECT_EQ(init.method, "<init>");
        EXPECT_EQ(init.args, (std::vector<Value>{Value(1), Value("two")}));
    }
    EXPECT_TRUE(made.expired()) << "dropping the handle releases the object";
    EXPECT_THROW(JavaBridge::NewObject("no.such.Class"), JavaException);
}

// A program-side proxy: the Java side calls it on its own thread; it only queues work for the main thread.
class QueueingCallback : public JavaProxy {
public:
    QueueingCallback() : JavaProxy("com.cleversolutions.ads.AdCallback") {}
    // Runs on the calling Java thread, hence the lock. It stores that thread's id so a test can
    // tell where the call came from.
    Value Invoke(const std::string& method, const std::vector<Value>& args) override {
        std::lock_guard lock(mutex);
        queued.push_back({method, args.empty() ? "" : args[0].as<std::string>(), std::this_thread::get_id()});
        return Value();
    }
    struct Entry {
        std::string method, arg;
        std::thread::id thread;
    };
    // Main thread: take what arrived.
    std::vector<Entry> Poll() {
        std::lock_guard lock(mutex);
        // Swapping in an empty vector under the lock hands over each entry once and loses none
        // that arrives meanwhile.
        return std::exchange(queued, {});
    }
    std::mutex mutex;
    std::vector<Entry> queued;
};

TEST_F(BridgeTest, ProxyCalledFromAnotherThreadReachesTheMainThreadThroughAPoll) {
    auto sdk = std::make_shared<FakeJavaObject>("com.cleversolutions.ads.platforms.CASBridge");
    auto worker = std::make_shared<JavaThread>("sdk");
    // Argument 0 is the number 1 passed to show; the proxy is argument 1. The jobs copy cb, which
    // keeps the proxy alive until they have run.
    sdk->On("show", [worker](const std::vector<Value>& a) {
        auto cb = a.at(1).as<std::shared_ptr<JavaProxy>>();
        worker->Post([cb] { cb->InvokeWith("onShown", nullptr); });
        worker->Post([cb] { cb->InvokeWith("onShowFailed", "No Fill"); }, std::chrono::milliseconds(20));
        return Value();
    });
    auto cb = std::make_shared<QueueingCallback>();
    sdk->Call("show", 1, cb);

    std::vector<QueueingCallback::Entry> got;
    // The deadline turns a lost callback into a failed count below rather than an endless wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (got.size() < 2 && std::chrono::steady_clock::now() < end) {
        for (auto& e : cb->Poll())
            got.push_back(e);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "onShown");
    EXPECT_EQ(got[1].method, "onShowFailed");
    EXPECT_EQ(got[1].arg, "No Fill");
    EXPECT_NE(got[0].thread, std::this_thread::get_id());
}

TEST_F(BridgeTest, BaseProxyRejectsUnknownMethodsAndResetDropsClasses) {
    // Without an Invoke override, a proxy answers with an exception rather than ignoring the call.
    JavaProxy plain("x.Listener");
    EXPECT_THROW(plain.InvokeWith("onAnything"), JavaException);
    JavaBridge::RegisterClass(std::make_shared<FakeJavaClass>("a.B"));
    EXPECT_EQ(JavaBridge::classCount(), 1);
    engine::StaticReset::ResetAll();
    EXPECT_EQ(JavaBridge::FindClass("a.B"), nullptr);
}

} // namespace
