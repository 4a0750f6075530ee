/*
 * Runs WebRequest against a local HTTP server and checks results, error kinds, limits and
 * cancellation. Transfers run on worker threads, but a request becomes done only when PollAll
 * delivers its outcome on the calling thread. The first fixture polls by hand through AwaitDone.
 * The second registers PollAll as a frame callback, so that coroutines awaiting a request resume
 * while frames are stepped. Tests tell the error kinds apart: network errors, HTTP errors that
 * keep their body, and data errors for unusable images.
 */
#include "tests/support/LocalServer.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>

using engine::net::WebRequest;
using engine::net::WebRequestOptions;
using engine::net::WebRequestResult;

namespace {

// A 1x1 PNG.
const unsigned char kPng[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                              0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01,
                              0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00,
                              0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0,
                              0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00,
                              0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// GoogleTest builds a new fixture for each test, so every test has its own server and routes.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::StaticReset::ResetAll();
        auto& s = server.server();
        s.Get("/text", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("hello world", "text/plain");
        });
        s.Get("/png", [](const httplib::Request&, httplib::Response& r) {
            // The length is passed explicitly because the image contains zero bytes, at which a
            // plain C string would end.
            r.set_content(std::string(reinterpret_cast<const char*>(kPng), sizeof kPng), "image/png");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("no such page", "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& r) {
            r.status = 500;
            r.set_content("boom", "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            // Three seconds is longer than the 2500 ms bounds in the timeout and abort tests, so
            // those cannot pass merely because the answer arrived.
            server.SleepUnlessStopping(std::chrono::milliseconds(3000));
            r.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(5000, 'x'), "text/plain");
        });
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
            // Called repeatedly with the number of bytes sent so far: ten parts of 500 bytes, then
            // done() at offset 5000. No total length is announced, so the client can notice the
            // excess only while receiving.
            r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 5000) {
                    sink.done();
                    return true;
                }
                std::string part(500, 'y');
                return sink.write(part.data(), part.size());
            });
        });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/text"); });
        s.Get("/echo", [](const httplib::Request& q, httplib::Response& r) {
            r.set_content(q.get_param_value("v"), "text/plain");
        });
    }

    // Polls as the frame loop would until the request is delivered.
    static void AwaitDone(const WebRequest& r,
                          std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
        // The steady clock keeps the deadline unaffected by changes to the system time.
        auto end = std::chrono::steady_clock::now() + limit;
        while (!r.isDone() && std::chrono::steady_clock::now() < end) {
            WebRequest::PollAll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT here leaves only this helper; the calling test records the failure and
        // carries on with its own checks.
        ASSERT_TRUE(r.isDone()) << r.url();
    }

    testing_net::LocalServer server;
};

TEST_F(WebRequestTest, TextAnswerArrivesOnlyThroughPollAll) {
    auto r = WebRequest::Get(server.url("/text"));
    // Gives the worker ample time to finish, so a request that is still not done shows that
    // delivery waits for PollAll.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(r->isDone()) << "results must wait for PollAll";
    AwaitDone(*r);
    EXPECT_EQ(r->result(), WebRequestResult::Success);
    EXPECT_EQ(r->responseCode(), 200);
    EXPECT_EQ(r->text(), "hello world");
    EXPECT_TRUE(r->error().empty());
    // "hello world" is 11 bytes long, so the announced length and the received count must agree.
    EXPECT_EQ(r->contentLength(), 11);
    EXPECT_EQ(r->downloadedBytes(), 11u);
    EXPECT_FLOAT_EQ(r->downloadProgress(), 1.0f);
    EXPECT_EQ(WebRequest::pendingCount(), 0);
}

TEST_F(WebRequestTest, ImageBytesAreKeptWhole) {
    auto r = WebRequest::GetImage(server.url("/png"));
    AwaitDone(*r);
    ASSERT_EQ(r->result(), WebRequestResult::Success) << r->error();
    EXPECT_EQ(r->bytes(), std::vector<std::uint8_t>(std::begin(kPng), std::end(kPng)));
}

// The transfer itself succeeds, but GetImage also examines the body. Plain text therefore ends as
// a data error, which counts as neither a network nor an HTTP error.
TEST_F(WebRequestTest, UndecodableImageIsADataError) {
    auto r = WebRequest::GetImage(server.url("/text"));
    AwaitDone(*r);
    EXPECT_EQ(r->result(), WebRequestResult::DataProcessingError);
    EXPECT_FALSE(r->isNetworkError());
    EXPECT_FALSE(r->isHttpError());
    EXPECT_EQ(r->error(), "Image data could not be decoded");
}

TEST_F(WebRequestTest, InstalledImageCheckReplacesTheSignatureTest) {
    // The check is set on the class, not on one request. It rejects even a valid PNG here, and the
    // text it writes to err becomes the request's error.
    WebRequest::SetImageCheck([](const WebRequest::Bytes&, std::string& err) {
        err = "decoder says no";
        return false;
    });
    auto r = WebRequest::GetImage(server.url("/png"));
    AwaitDone(*r);
    EXPECT_EQ(r->result(), WebRequestResult::DataProcessingError);
    EXPECT_EQ(r->error(), "decoder says no");
}

// A 404 or 500 is still a complete answer, so the code and the server's body stay readable and the
// error text includes the code.
TEST_F(WebRequestTest, HttpErrorsKeepStatusAndBody) {
    struct Case {
        const char* path;
        long code;
        const char* body;
    } cases[] = {{"/missing", 404, "no such page"}, {"/fail", 500, "boom"}};
    for (auto& c : cases) {
        auto r = WebRequest::Get(server.url(c.path));
        AwaitDone(*r);
        EXPECT_TRUE(r->isHttpError()) << c.path;
        EXPECT_FALSE(r->isNetworkError()) << c.path;
        EXPECT_EQ(r->responseCode(), c.code);
        EXPECT_EQ(r->text(), c.body);
        EXPECT_NE(r->error().find(std::to_string(c.code)), std::string::npos) << r->error();
    }
}

TEST_F(WebRequestTest, SlowAnswerHitsTheTimeout) {
    WebRequestOptions o;
    o.timeoutMs = 300;
    auto start = std::chrono::steady_clock::now();
    auto r = WebRequest::Get(server.url("/slow"), o);
    AwaitDone(*r);
    // Measured from before the request starts; the bound leaves room above the 300 ms timeout yet
    // stays below the server's delay.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_NE(r->error().find("timeout"), std::string::npos) << r->error();
    // No status line arrived before the timeout, so the code remains 0.
    EXPECT_EQ(r->responseCode(), 0);
}

// The cap of 1000 bytes applies whether or not the server announces its 5000. Bytes received
// before the limit was hit are not handed out.
TEST_F(WebRequestTest, BodiesOverTheCapFailWithoutData) {
    WebRequestOptions o;
    o.maxBytes = 1000;
    for (const char* path : {"/big", "/big-chunked"}) { // announced length, then none
        auto r = WebRequest::Get(server.url(path), o);
        AwaitDone(*r);
        EXPECT_TRUE(r->isNetworkError()) << path;
        EXPECT_NE(r->error().find("larger than the limit of 1000 bytes"), std::string::npos) << r->error();
        EXPECT_TRUE(r->bytes().empty()) << path;
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedUnlessTurnedOff) {
    auto r = WebRequest::Get(server.url("/redirect"));
    AwaitDone(*r);
    EXPECT_EQ(r->text(), "hello world");

    WebRequestOptions o;
    // Zero redirects means the 302 itself is delivered as the answer instead of the page it points
    // to.
    o.maxRedirects = 0;
    auto stay = WebRequest::Get(server.url("/redirect"), o);
    AwaitDone(*stay);
    EXPECT_EQ(stay->responseCode(), 302);
}

// Refusals are reported like other failures, through a request that completes with a network
// error, so callers need no separate path. The first address is one the server would answer; only
// requireTls rules it out.
TEST_F(WebRequestTest, RefusedUrlsFailWithoutAConnection) {
    WebRequestOptions tls;
    tls.requireTls = true;
    struct Case {
        std::string url;
        WebRequestOptions options;
        const char* text;
    } cases[] = {{server.url("/text"), tls, "without TLS"},
                 {"file:///etc/passwd", {}, "only http and https"},
                 {"ftp://127.0.0.1/x", {}, "only http and https"},
                 {"http://127.0.0.1/a b", {}, "Malformed"}};
    for (auto& c : cases) {
        auto r = WebRequest::Get(c.url, c.options);
        AwaitDone(*r);
        EXPECT_TRUE(r->isNetworkError()) << c.url;
        EXPECT_NE(r->error().find(c.text), std::string::npos) << r->error();
    }
}

TEST_F(WebRequestTest, UnreachableHostIsANetworkError) {
    WebRequestOptions o;
    o.connectTimeoutMs = 1000;
    // Port 1 is expected to have no listener. How the connection fails can differ between systems,
    // so only the error kind and a non-empty text are checked.
    auto r = WebRequest::Get("http://127.0.0.1:1/", o);
    AwaitDone(*r);
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_FALSE(r->error().empty());
}

TEST_F(WebRequestTest, DroppingARunningRequestIsSafe) {
    auto r = WebRequest::Get(server.url("/slow"));
    r.reset(); // the worker keeps its share and stops at the next progress check
    auto other = WebRequest::Get(server.url("/text"));
    AwaitDone(*other);
    EXPECT_EQ(other->text(), "hello world");
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The dropped request still counts as pending until its worker has stopped and PollAll has
    // run, so the loop keeps polling. Five seconds also outlasts the slow route's three.
    while (WebRequest::pendingCount() > 0 && std::chrono::steady_clock::now() < end) {
        WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(WebRequest::pendingCount(), 0);
}

TEST_F(WebRequestTest, AbortEndsAsNetworkError) {
    auto r = WebRequest::Get(server.url("/slow"));
    // Gives the transfer a moment to get under way, so that Abort normally meets a running
    // request.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    r->Abort();
    AwaitDone(*r, std::chrono::milliseconds(2500));
    EXPECT_TRUE(r->isNetworkError());
    EXPECT_EQ(r->error(), "Request aborted");
}

TEST_F(WebRequestTest, EscapedQueryValuesRoundTrip) {
    // A space becomes "+", "~" stays as it is, and "é" is escaped as its two UTF-8 bytes, C3 and
    // A9.
    EXPECT_EQ(WebRequest::EscapeURL("a b&c=d/é~"), "a+b%26c%3Dd%2F%C3%A9~");
    // Contains the characters that would otherwise split or alter a query. An unescaped "+", for
    // instance, would come back as a space.
    std::string value = "Mäx & Co/?=+#";
    auto r = WebRequest::Get(server.url("/echo?v=" + WebRequest::EscapeURL(value)));
    AwaitDone(*r);
    EXPECT_EQ(r->text(), value);
}

} // namespace

namespace {

// Awaits a request in a coroutine and records what it saw, so that the test can inspect it from
// outside.
class RequestWaiter : public engine::Behaviour {
public:
    std::shared_ptr<WebRequest> request;
    std::string text;
    // -1 means the coroutine has not come back from its await; frame counts are never negative.
    int resumedAt = -1;
    // The address is taken by value so that it lives in the coroutine's own frame; a reference to
    // the caller's temporary could dangle after a suspension.
    engine::Routine Fetch(std::string url) {
        request = WebRequest::Get(std::move(url));
        co_await request;
        // A failed request resumes the coroutine normally instead of throwing, so the outcome has
        // to be examined after the await.
        text = request->isNetworkError() ? "network error" : request->text();
        resumedAt = engine::Time::frameCount();
    }
};

class WebRequestAwaitTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Delivers finished requests once per frame, after the update stage; without it the
        // awaiting coroutines would never see their requests complete.
        engine::Engine::AddFrameCallback(engine::FrameStage::AfterUpdate, [] { WebRequest::PollAll(); });
        server.server().Get("/text", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("hello world", "text/plain");
        });
    }
    // Runs frames (letting the worker threads go on) until `done` or about ten seconds.
    void StepUntil(const std::function<bool()>& done) {
        // The condition is tested before each frame, so none runs if it already holds. The pause
        // matters because stepped frames could otherwise use up the count before the network
        // answers.
        for (int i = 0; i < 5000 && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    testing_net::LocalServer server;
};

} // namespace

TEST_F(WebRequestAwaitTest, RoutinesAwaitARequestsOutcome) {
    auto* ok = engine::GameObject::Create("Ok")->AddComponent<RequestWaiter>();
    auto* bad = engine::GameObject::Create("Bad")->AddComponent<RequestWaiter>();
    ok->StartCoroutine(ok->Fetch(server.url("/text")));
    bad->StartCoroutine(bad->Fetch("http://127.0.0.1:1/closed"));
    // Starting the coroutine must not complete it: no frame has run yet, so no outcome has been
    // delivered.
    EXPECT_EQ(ok->resumedAt, -1);
    // Waits for both, since the successful and the refused request may finish in different frames
    // and in either order.
    StepUntil([&] { return ok->resumedAt >= 0 && bad->resumedAt >= 0; });
    EXPECT_EQ(ok->text, "hello world");
    EXPECT_EQ(bad->text, "network error");
    EXPECT_TRUE(ok->request->isDone());
}
