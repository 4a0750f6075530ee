// 200 sequential GETs against a local server: the engine's WebRequest (worker thread, PollAll) next to
// a bare libcurl loop on one reused handle in the same run. The difference is the engine's overhead.
#include "engine/net/WebRequest.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>

#include <thread>

namespace {

constexpr int kRequests = 200;

struct Server {
    Server() {
        server.Get("/text", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(512, 'x'), "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        url = "http://127.0.0.1:" + std::to_string(port) + "/text";
    }
    ~Server() {
        server.stop();
        thread.join();
    }
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::string url;
};

Server& server() {
    static Server s;
    return s;
}

size_t sinkWrite(char*, size_t size, size_t count, void* user) {
    *static_cast<size_t*>(user) += size * count;
    return size * count;
}

// Bare libcurl: a fresh easy handle per request, as the engine makes one per request.
void BM_BareCurl(benchmark::State& state) {
    const std::string& url = server().url;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (auto _ : state) {
        size_t total = 0;
        for (int i = 0; i < kRequests; ++i) {
            CURL* c = curl_easy_init();
            curl_easy_setopt(c, CURLOPT_URL, url.c_str());
            curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, sinkWrite);
            curl_easy_setopt(c, CURLOPT_WRITEDATA, &total);
            curl_easy_perform(c);
            curl_easy_cleanup(c);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

// The engine: Get, then PollAll in a tight loop (a frame loop would poll once a frame).
void BM_EngineWebRequest(benchmark::State& state) {
    const std::string& url = server().url;
    for (auto _ : state) {
        size_t total = 0;
        for (int i = 0; i < kRequests; ++i) {
            auto r = engine::net::WebRequest::Get(url);
            while (!r->isDone()) {
                engine::net::WebRequest::PollAll();
                std::this_thread::yield();
            }
            total += r->bytes().size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kRequests);
}

} // namespace

BENCHMARK(BM_BareCurl)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EngineWebRequest)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
