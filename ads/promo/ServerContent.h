#pragma once
// Checks for what the maker's servers send: addresses of pictures and content, store aliases, the size of a
// picture before it is decoded, and the request options of every download (2 MB, time-outs, TLS unless the
// service settings allow plain http).
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace KWB::ADS {

class ServerContent {
public:
    static constexpr std::uint64_t kMaxBytes = 2u * 1024u * 1024u;
    static constexpr int kMaxPictureSide = 2048;

    /// A content address from server data: one without a scheme gets "https://"; one with a scheme other
    /// than http or https (or "httpx:" and the like) is refused with an empty answer.
    static std::string NormalizeUrl(std::string_view url);
    /// Whether the address may be fetched: https with a host, or http while the service settings allow it.
    static bool IsFetchable(std::string_view url);
    /// Whether an alias may go into a store link: an Android package name or an iOS numeric id.
    static bool IsStoreAlias(std::string_view alias);

    /// The options of a server download: at most 2 MB, 10 s to connect, 20 s in all.
    static engine::net::WebRequestOptions Options();
    /// Starts a GET of a checked address; null (and a log line naming `what`) when it is not fetchable.
    static std::shared_ptr<engine::net::WebRequest> Get(const std::string& url, std::string_view what);
    /// True for a finished request with a 2xx answer; else false with the reason in `error`.
    static bool Succeeded(const engine::net::WebRequest& request, std::string& error);
    /// The picture's width and height from its header (PNG, JPEG, GIF, BMP, WebP); false when unknown.
    static bool PictureSize(const std::vector<std::uint8_t>& bytes, int& width, int& height);
    /// Decodes a downloaded picture of at most 2048 pixels a side; null with the reason in `error`.
    static std::shared_ptr<engine::Texture2D> DecodePicture(const std::vector<std::uint8_t>& bytes,
                                                            std::string& error);
    /// A server's base address from the service settings without trailing '/'; empty when it is unusable.
    static std::string BaseUrl(const std::string& url);
    /// The longest address a log line shows, in bytes.
    static constexpr std::size_t kLogAddressLength = 120;
    /// The address for log lines: without its user part, query and fragment, control characters shown as
    /// '?', and cut to kLogAddressLength bytes (ending "...") when longer.
    static std::string WithoutQuery(std::string_view url);
};

} // namespace KWB::ADS
