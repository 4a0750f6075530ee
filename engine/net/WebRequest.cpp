/*
 * Runs HTTP GETs on a small thread pool and hands their outcomes to the main thread. start builds
 * a Shared, lists it as pending and queues it on the pool; a worker runs perform on it, fills work
 * and then sets finished under the Shared's mutex. PollAll moves work into view, and the result
 * getters read only that main-thread copy, so they take no lock. Aborts travel the other way
 * through an atomic flag, tested before the transfer starts and in curl's progress callback. A
 * Shared lives until the request, the pending list and the pool have all let go of it.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace engine::net {

namespace {
struct Outcome {
    WebRequestResult result = WebRequestResult::InProgress;
    long code = 0;
    std::string error;
    WebRequest::Bytes body;
    std::int64_t length = -1;
};
} // namespace

// The url, options and imageCheck are set before the request is queued and left alone afterwards,
// which is why the worker reads them without a lock.
struct WebRequest::Shared {
    std::string url;
    WebRequestOptions options;
    ImageCheck imageCheck; // set for image requests only
    std::atomic<bool> abort{false};
    // Both counters are written by the worker during the transfer and sampled by PollAll, so they
    // are atomics outside the mutex.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::int64_t> length{-1};

    std::mutex mutex;
    bool finished = false; // guarded by mutex
    Outcome work;          // guarded by mutex once finished; owned by the worker before

    // Main-thread view, written only by PollAll.
    bool done = false;
    Outcome view;
    std::uint64_t viewReceived = 0;
    std::int64_t viewLength = -1;
};

namespace {
using Shared = WebRequest::Shared;

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Compares leading bytes only and decodes nothing. For WebP, "WEBP" must also stand at offset 8,
// so at least 12 bytes are needed; has answers false for shorter data instead of reading past the
// end.
bool signatureCheck(const WebRequest::Bytes& b, std::string& error) {
    auto has = [&](std::initializer_list<int> sig, std::size_t at = 0) {
        if (b.size() < at + sig.size()) return false;
        std::size_t i = at;
        for (int v : sig)
            if (b[i++] != v) return false;
        return true;
    };
    if (has({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}) || has({0xFF, 0xD8, 0xFF}) ||
        has({'G', 'I', 'F', '8'}) || has({'B', 'M'}) ||
        (has({'R', 'I', 'F', 'F'}) && has({'W', 'E', 'B', 'P'}, 8)))
        return true;
    error = b.empty() ? "Image data is empty" : "Image data could not be decoded";
    return false;
}

struct Globals {
    // Guards imageCheck; defaults and pending are used without it and so rely on staying with one
    // thread.
    std::mutex optionsMutex;
    WebRequestOptions defaults;
    WebRequest::ImageCheck imageCheck;
    std::vector<std::shared_ptr<Shared>> pending; // main thread only
};
Globals& globals() {
    static Globals g;
    return g;
}

// Worker threads that run transfers; joined at exit after aborting what still runs.
class Pool {
public:
    Pool() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    // The abort flags are raised before the joins, so exit need not wait for whole transfers.
    // Workers still drain the queue, but perform returns at once for a flagged entry. curl's
    // global cleanup has to come after the last join, because workers use curl until then.
    ~Pool() {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            for (auto& s : m_queue)
                s->abort = true;
            for (auto* s : m_active)
                s->abort = true;
        }
        m_cv.notify_all();
        for (auto& t : m_threads)
            t.join();
        curl_global_cleanup();
    }
    void Push(std::shared_ptr<Shared> s) {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(s));
            // A thread is added only when none is waiting and fewer than kMaxThreads exist, and it
            // then stays until the pool is destroyed. The new thread blocks on m_mutex until this
            // scope ends, so it finds the entry already queued.
            if (m_threads.size() < kMaxThreads && m_idle == 0) m_threads.emplace_back([this] { run(); });
        }
        m_cv.notify_one();
    }
    void AbortAll() {
        std::lock_guard lock(m_mutex);
        for (auto& s : m_queue)
            s->abort = true;
        for (auto* s : m_active)
            s->abort = true;
    }

private:
    static constexpr std::size_t kMaxThreads = 4;
    void run();
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::shared_ptr<Shared>> m_queue;
    // Raw pointers are enough here: run holds a shared_ptr to each entry until after it has erased
    // it from this list.
    std::vector<Shared*> m_active;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_stop = false;
};

Pool& pool() {
    static Pool p;
    return p;
}

size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<Shared*>(user);
    size_t n = size * count;
    // A body of exactly maxBytes passes. With a limit of 100 and 90 bytes stored, a block of 20
    // gives 110 and stops the transfer. This covers responses that announce no length, which the
    // size option in perform cannot judge in advance.
    if (s->work.body.size() + n > s->options.maxBytes) {
        s->work.error = "Response larger than the limit of " + std::to_string(s->options.maxBytes) + " bytes";
        return 0; // makes curl stop with a write error
    }
    s->work.body.insert(s->work.body.end(), data, data + n);
    s->received = s->work.body.size();
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t) {
    auto* s = static_cast<Shared*>(user);
    // curl reports a total of 0 while the size is unknown; skipping it keeps length at -1.
    if (total > 0) s->length = static_cast<std::int64_t>(total);
    // A nonzero answer ends the transfer with CURLE_ABORTED_BY_CALLBACK, which perform reports as
    // "Request aborted".
    return s->abort ? 1 : 0;
}

// Each way out must set o.result first, since PollAll delivers whatever stands in work once
// finished is set.
void perform(Shared& s) {
    Outcome& o = s.work;
    if (s.abort) {
        o.result = WebRequestResult::ConnectionError;
        o.error = "Request aborted";
        return;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        o.result = WebRequestResult::ConnectionError;
        o.error = "Cannot create an HTTP session";
        return;
    }
    char errbuf[CURL_ERROR_SIZE] = {};
    const char* protocols = s.options.requireTls ? "https" : "http,https";
    curl_easy_setopt(curl, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    // Keeps curl from using signals for time-outs, which does not work reliably with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirect targets get the same list, so with requireTls an https address cannot lead on to an
    // http one.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    // With redirects off, a 302 is not an error: its code is below 400, so a plain Get ends as
    // Success with code 302.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, s.options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(s.options.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, s.options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, s.options.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, s.options.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.options.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &s);
    // curl calls the progress function only when this is 0; without it an abort during a transfer
    // would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &s);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "gorva/0.1");

    CURLcode rc = curl_easy_perform(curl);
    curl_off_t length = -1;
    // Both values must be read before the handle is freed. The length is -1 when the server sent
    // none.
    curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &o.code);
    curl_easy_cleanup(curl);
    o.length = length;

    if (rc != CURLE_OK) {
        o.result = WebRequestResult::ConnectionError;
        if (rc == CURLE_FILESIZE_EXCEEDED)
            o.error = "Response larger than the limit of " + std::to_string(s.options.maxBytes) + " bytes";
        else if (rc == CURLE_ABORTED_BY_CALLBACK)
            o.error = "Request aborted";
        else if (rc == CURLE_WRITE_ERROR && !o.error.empty())
            ; // the size cap text from onWrite
        else if (rc == CURLE_OPERATION_TIMEDOUT)
            o.error = std::string("Request timeout: ") + (errbuf[0] ? errbuf : curl_easy_strerror(rc));
        else
            o.error = errbuf[0] ? errbuf : curl_easy_strerror(rc);
        // A partial body and its status are dropped, so a transfer that breaks off after a 200
        // reports code 0 and no bytes.
        o.body.clear();
        o.code = 0;
        return;
    }
    // The body is kept here, so a 404 gives the text "HTTP/1.1 404" along with the page the server
    // sent. The image check is skipped.
    if (o.code >= 400) {
        o.result = WebRequestResult::ProtocolError;
        o.error = "HTTP/1.1 " + std::to_string(o.code);
        return;
    }
    if (s.imageCheck) {
        std::string err;
        bool ok = false;
        // The check is supplied from outside and runs on a worker thread, where an escaping
        // exception would end the program; a std::exception becomes a failed check with its own
        // text.
        try {
            ok = s.imageCheck(o.body, err);
        } catch (const std::exception& e) {
            err = e.what();
        }
        if (!ok) {
            o.result = WebRequestResult::DataProcessingError;
            o.error = err.empty() ? "Image data could not be decoded" : err;
            return;
        }
    }
    o.result = WebRequestResult::Success;
}

// m_mutex is held except while perform runs, so m_idle, m_queue and m_active change only under it
// and other workers can take entries during a transfer.
void Pool::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_cv.wait(lock, [this] { return m_stop || !m_queue.empty(); });
        --m_idle;
        // Stopping alone is not enough to leave: the queue is emptied first, so that each entry
        // still gets its outcome.
        if (m_stop && m_queue.empty()) return;
        auto s = std::move(m_queue.front());
        m_queue.pop_front();
        m_active.push_back(s.get());
        lock.unlock();
        perform(*s);
        {
            // Setting the flag under the mutex publishes all that perform wrote to work; PollAll
            // takes the same mutex before it touches work.
            std::lock_guard done(s->mutex);
            s->finished = true;
        }
        lock.lock();
        m_active.erase(std::find(m_active.begin(), m_active.end(), s.get()));
    }
}

const bool s_reset = StaticReset::Register([] { WebRequest::Reset(); });
} // namespace

WebRequest::WebRequest(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

// Only raises the flag. The entry stays in pending, and is counted by pendingCount, until PollAll
// removes it.
WebRequest::~WebRequest() {
    m_shared->abort = true;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, const WebRequestOptions& options) {
    return start(std::move(url), options, false);
}

std::shared_ptr<WebRequest> WebRequest::GetImage(std::string url, const WebRequestOptions& options) {
    return start(std::move(url), options, true);
}

std::shared_ptr<WebRequest> WebRequest::start(std::string url, const WebRequestOptions& options, bool image) {
    (void)s_reset;
    auto s = std::make_shared<Shared>();
    s->url = std::move(url);
    s->options = options;
    auto& g = globals();
    if (image) {
        std::lock_guard lock(g.optionsMutex);
        // The request gets its own copy, so a later SetImageCheck affects only requests started
        // after it and the worker needs no lock to call it.
        s->imageCheck = g.imageCheck ? g.imageCheck : ImageCheck(signatureCheck);
    }
    std::shared_ptr<WebRequest> request(new WebRequest(s));
    // Listed before the address is checked, so that a refused request is also delivered by PollAll
    // and callers see one path for failures.
    g.pending.push_back(s);

    std::string refusal;
    bool tls = startsWithNoCase(s->url, "https://");
    if (!tls && !startsWithNoCase(s->url, "http://"))
        refusal = "Unsupported URL (only http and https): " + s->url.substr(0, 64);
    else if (options.requireTls && !tls)
        refusal = "Refused a URL without TLS: " + s->url.substr(0, 64);
    else if (s->url.find_first_of(" \r\n\t") != std::string::npos || s->url.find('\0') != std::string::npos)
        refusal = "Malformed URL";
    // No lock is needed to set finished here, as the request was never pushed and no worker knows
    // it.
    if (!refusal.empty()) {
        s->work.result = WebRequestResult::ConnectionError;
        s->work.error = std::move(refusal);
        s->finished = true;
        return request;
    }
    pool().Push(s);
    return request;
}

// Takes one pass over pending. An erased entry moves the next one into slot i, so i advances only
// when the entry stays.
void WebRequest::PollAll() {
    auto& pending = globals().pending;
    for (std::size_t i = 0; i < pending.size();) {
        Shared& s = *pending[i];
        bool finished;
        {
            std::lock_guard lock(s.mutex);
            finished = s.finished;
            if (finished) s.view = std::move(s.work);
        }
        s.viewReceived = s.received;
        s.viewLength = s.length;
        if (finished) {
            // The final length replaces the sampled one only if it is known. The received count
            // comes from the delivered body, so it is 0 after a network error.
            if (s.view.length >= 0) s.viewLength = s.view.length;
            s.viewReceived = s.view.body.size();
            s.done = true;
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

int WebRequest::pendingCount() {
    return static_cast<int>(globals().pending.size());
}

const WebRequestOptions& WebRequest::defaultOptions() {
    return globals().defaults;
}

void WebRequest::SetDefaultOptions(const WebRequestOptions& options) {
    globals().defaults = options;
}

void WebRequest::SetImageCheck(ImageCheck check) {
    std::lock_guard lock(globals().optionsMutex);
    globals().imageCheck = std::move(check);
}

// Example: "a b&c" becomes "a+b%26c". Reserving three characters per byte covers the worst case.
// Bytes are taken as unsigned so that c >> 4 stays within 0..15 as an index into hex; a byte of
// 0xE9 gives "%E9".
std::string WebRequest::EscapeURL(std::string_view value) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Clearing pending drops only this list's share; the pool keeps its own until the flagged
// transfers have returned.
void WebRequest::Reset() {
    auto& g = globals();
    for (auto& s : g.pending)
        s->abort = true;
    g.pending.clear();
    pool().AbortAll();
    g.defaults = WebRequestOptions{};
    std::lock_guard lock(g.optionsMutex);
    g.imageCheck = nullptr;
}

bool WebRequest::isDone() const {
    return m_shared->done;
}
WebRequestResult WebRequest::result() const {
    return m_shared->view.result;
}
bool WebRequest::isNetworkError() const {
    return m_shared->view.result == WebRequestResult::ConnectionError;
}
bool WebRequest::isHttpError() const {
    return m_shared->view.result == WebRequestResult::ProtocolError;
}
long WebRequest::responseCode() const {
    return m_shared->view.code;
}
const std::string& WebRequest::error() const {
    return m_shared->view.error;
}
std::string WebRequest::text() const {
    const auto& b = m_shared->view.body;
    return std::string(b.begin(), b.end());
}
const WebRequest::Bytes& WebRequest::bytes() const {
    return m_shared->view.body;
}
std::uint64_t WebRequest::downloadedBytes() const {
    return m_shared->viewReceived;
}
std::int64_t WebRequest::contentLength() const {
    return m_shared->viewLength;
}
// With 250 of 1000 bytes it answers 0.25. The min holds it at 1 should more arrive than was
// announced.
float WebRequest::downloadProgress() const {
    if (m_shared->done) return 1.0f;
    if (m_shared->viewLength <= 0) return 0.0f;
    return std::min(1.0f,
                    static_cast<float>(m_shared->viewReceived) / static_cast<float>(m_shared->viewLength));
}
const std::string& WebRequest::url() const {
    return m_shared->url;
}
// A transfer that has already finished keeps its outcome, delivered or not.
void WebRequest::Abort() {
    m_shared->abort = true;
}

// A null request ends the wait at once.
Yield AsYield(const std::shared_ptr<WebRequest>& request) {
    return WaitWhile([request] { return request && !request->isDone(); });
}

} // namespace engine::net
