#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, started and stopped by the test.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testing_net {

class LocalServer {
public:
    LocalServer() {
        m_server.set_payload_max_length(64 * 1024);
        m_server.set_read_timeout(5, 0);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        m_stopping = true;
        m_server.stop();
        m_thread.join();
    }
    httplib::Server& server() { return m_server; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    /// Sleeps in small steps so a stopping server is not held up.
    void SleepUnlessStopping(std::chrono::milliseconds total) {
        auto end = std::chrono::steady_clock::now() + total;
        while (!m_stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

} // namespace testing_net
