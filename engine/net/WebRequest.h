#pragma once
// HTTP GET on worker threads (libcurl). A request is started with Get/GetImage and watched from the
// main thread; results reach the request object only inside PollAll, which the frame loop calls once a
// frame, so every getter changes at one point of the frame. Dropping the last reference aborts the
// transfer; the worker keeps its own share of the state until it stops.
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

struct WebRequestOptions {
    long connectTimeoutMs = 10000;                ///< time allowed to connect
    long timeoutMs = 30000;                       ///< time allowed for the whole transfer
    std::uint64_t maxBytes = 16u * 1024u * 1024u; ///< larger bodies fail the request
    bool requireTls = false;                      ///< refuse http:// (and redirects to it)
    int maxRedirects = 5;                         ///< 0 turns redirects off
    std::string caFile;                           ///< extra trusted certificates (PEM); empty: the system's
};

enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

class WebRequest {
public:
    using Bytes = std::vector<std::uint8_t>;
    /// Checks downloaded image bytes; answers false with an error text for undecodable data.
    using ImageCheck = std::function<bool(const Bytes& bytes, std::string& error)>;

    /// Starts a GET of `url` (http or https). The answer is never null; a bad URL fails at the next PollAll.
    static std::shared_ptr<WebRequest> Get(std::string url,
                                           const WebRequestOptions& options = defaultOptions());
    /// Starts a GET whose body must be an image; undecodable bytes give DataProcessingError.
    static std::shared_ptr<WebRequest> GetImage(std::string url,
                                                const WebRequestOptions& options = defaultOptions());

    /// Moves finished worker results and progress into the request objects.
    /// @warning Main thread only (the frame loop calls it once a frame).
    static void PollAll();
    /// Number of requests started and not yet delivered by PollAll.
    static int pendingCount();

    /// Options used when a caller gives none.
    static const WebRequestOptions& defaultOptions();
    static void SetDefaultOptions(const WebRequestOptions& options);
    /// Replaces the image check (the renderer installs a real decoder); null restores the built-in
    /// signature check (PNG, JPEG, GIF, BMP, WebP).
    static void SetImageCheck(ImageCheck check);
    /// Form-escapes a query value: unreserved characters stay, space becomes '+', the rest %XX.
    static std::string EscapeURL(std::string_view value);
    /// Aborts every request and clears the queue (registered with StaticReset).
    static void Reset();

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// True once PollAll has delivered the outcome.
    bool isDone() const;
    /// The outcome so far (InProgress until done).
    WebRequestResult result() const;
    /// No answer (DNS, connect, TLS, time-out, size cap, refused URL, abort).
    bool isNetworkError() const;
    /// The server answered with a status of 400 or above.
    bool isHttpError() const;
    /// HTTP status code (0 without an answer).
    long responseCode() const;
    /// Error text; empty on success.
    const std::string& error() const;
    /// Body as text (also kept for HTTP errors; empty for network errors).
    std::string text() const;
    /// Body bytes (also kept for HTTP errors; empty for network errors). Image bytes stay here for the
    /// renderer to decode.
    const Bytes& bytes() const;
    /// Bytes received so far (updated by PollAll).
    std::uint64_t downloadedBytes() const;
    /// Content length announced by the server, or -1.
    std::int64_t contentLength() const;
    /// 0..1 from the announced length; 1 when done; 0 without a known length.
    float downloadProgress() const;
    /// The address asked for.
    const std::string& url() const;
    /// Stops the transfer; it completes as a network error "Request aborted" at the next PollAll.
    void Abort();

    struct Shared;

private:
    explicit WebRequest(std::shared_ptr<Shared> shared);
    static std::shared_ptr<WebRequest> start(std::string url, const WebRequestOptions& options, bool image);
    std::shared_ptr<Shared> m_shared;
};

/// Lets a routine wait for a request: `co_await request;` resumes at the first routine pass after PollAll
/// delivered its outcome (success or failure); the wait keeps the request alive.
Yield AsYield(const std::shared_ptr<WebRequest>& request);

} // namespace engine::net
