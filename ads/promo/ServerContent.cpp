/*
 * Checks addresses, store ids and pictures that come from a server, and makes the web requests for
 * them. An address typically goes through NormalizeUrl, then Get, which applies IsFetchable and
 * the limits from Options; Succeeded judges the finished request and DecodePicture takes its
 * bytes. The functions keep no state of their own, but the allow_http setting affects both the
 * address check and the request options.
 */
#include "ads/promo/ServerContent.h"

#include "engine/core/Log.h"
#include "framework/core/KWBServiceSettings.h"
#include "framework/core/Texture2DUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>

namespace KWB::ADS {

namespace {
// A scheme starts with a letter and may go on with digits, '+', '.' or '-'. The casts matter
// because the character functions are undefined for negative char values.
bool IsSchemeText(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '.' || c == '-';
    });
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The byte readers do no bounds check; callers must have tested the size. The bytes 01 02 read as
// 258 here and as 513 in Le16.
std::uint32_t Be16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 8) | b[at + 1];
}
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (Be16(b, at) << 16) | Be16(b, at + 2);
}
std::uint32_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (std::uint32_t(b[at + 1]) << 8);
}
std::uint32_t Le24(const std::vector<std::uint8_t>& b, std::size_t at) {
    return Le16(b, at) | (std::uint32_t(b[at + 2]) << 16);
}
bool Starts(const std::vector<std::uint8_t>& b, std::size_t at, std::string_view tag) {
    if (b.size() < at + tag.size()) return false;
    return std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char c, std::uint8_t u) { return static_cast<std::uint8_t>(c) == u; });
}

// Steps from segment to segment, starting after the two-byte start marker, until a frame header
// gives the size. False means that the data ended or broke the segment structure first.
bool JpegSize(const std::vector<std::uint8_t>& b, int& w, int& h) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return false;
        const std::uint8_t marker = b[at + 1];
        // Extra FF bytes may pad the space before a marker, so only one byte is skipped.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to read.
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const std::uint32_t length = Be16(b, at + 2);
        if (length < 2) return false;
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return false;
            // The marker, length and a one-byte precision take five bytes; height then comes
            // before width.
            h = static_cast<int>(Be16(b, at + 5));
            w = static_cast<int>(Be16(b, at + 7));
            return true;
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return false;
}
} // namespace

// Gives an http or https address, or an empty string when the text is neither that nor a bare
// host. "host:8080/a" gets https put in front, while "data:text" is refused. Plain http passes
// here; IsFetchable decides whether it may be requested.
std::string ServerContent::NormalizeUrl(std::string_view url) {
    while (!url.empty() && std::isspace(static_cast<unsigned char>(url.front())))
        url.remove_prefix(1);
    while (!url.empty() && std::isspace(static_cast<unsigned char>(url.back())))
        url.remove_suffix(1);
    if (url.empty()) return {};
    const std::size_t sep = url.find("://");
    if (sep != std::string_view::npos && IsSchemeText(url.substr(0, sep))) {
        const std::string scheme = Lower(url.substr(0, sep));
        if ((scheme == "https" || scheme == "http") && url.size() > sep + 3) return std::string(url);
        return {};
    }
    // "name:rest" before any '/' is a scheme too ("data:", "javascript:"), unless it is a host's port.
    const std::size_t colon = url.find(':');
    if (colon != std::string_view::npos && colon < url.find('/')) {
        std::string_view after = url.substr(colon + 1);
        after = after.substr(0, after.find('/'));
        if (!AllDigits(after)) return {};
    }
    if (url.starts_with("/")) return {};
    return "https://" + std::string(url);
}

bool ServerContent::IsFetchable(std::string_view url) {
    const std::size_t sep = url.find("://");
    if (sep == std::string_view::npos || sep + 3 >= url.size()) return false;
    const std::string scheme = Lower(url.substr(0, sep));
    const char host = url[sep + 3];
    if (host == '/' || host == '?' || host == '#') return false;
    if (scheme == "https") return true;
    return scheme == "http" && KWBServiceSettings::settings().allow_http;
}

// Accepts a purely numeric id or a dotted package name, up to 150 characters.
bool ServerContent::IsStoreAlias(std::string_view alias) {
    if (alias.empty() || alias.size() > 150) return false;
    if (AllDigits(alias)) return true;
    // An Android package name: two or more parts, each a letter followed by letters, digits or '_'.
    int parts = 0;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing dot is caught: for "a." the second round starts at
    // the end, finds an empty part and fails.
    while (start <= alias.size()) {
        std::size_t end = alias.find('.', start);
        if (end == std::string_view::npos) end = alias.size();
        std::string_view part = alias.substr(start, end - start);
        if (part.empty() || !std::isalpha(static_cast<unsigned char>(part[0]))) return false;
        for (char c : part)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

// Each limit only tightens the default: a total timeout of 60000 becomes 20000, while one of 5000
// stays.
engine::net::WebRequestOptions ServerContent::Options() {
    engine::net::WebRequestOptions options = engine::net::WebRequest::defaultOptions();
    options.maxBytes = std::min<std::uint64_t>(options.maxBytes, kMaxBytes);
    options.connectTimeoutMs = std::min(options.connectTimeoutMs, 10000L);
    options.timeoutMs = std::min(options.timeoutMs, 20000L);
    options.requireTls = !KWBServiceSettings::settings().allow_http;
    return options;
}

// Returns null for a refused address, so callers must test the result before polling it.
std::shared_ptr<engine::net::WebRequest> ServerContent::Get(const std::string& url, std::string_view what) {
    if (!IsFetchable(url)) {
        engine::Log::Warning(std::string(what) + ": address refused (https only): " + WithoutQuery(url));
        return nullptr;
    }
    return engine::net::WebRequest::Get(url, Options());
}

bool ServerContent::Succeeded(const engine::net::WebRequest& request, std::string& error) {
    error.clear();
    // Completion is tested first because the error and status code are meaningful only for a
    // finished request.
    if (!request.isDone()) {
        error = "not finished";
        return false;
    }
    if (request.isNetworkError()) {
        error = request.error().empty() ? std::string("network error") : request.error();
        return false;
    }
    const long code = request.responseCode();
    if (code < 200 || code > 299) {
        error = "HTTP " + std::to_string(code);
        return false;
    }
    return true;
}

// Reads the dimensions from the header alone, without decoding. Each branch tests a minimum length
// that covers its highest index, and a zero side counts as failure.
bool ServerContent::PictureSize(const std::vector<std::uint8_t>& b, int& width, int& height) {
    width = height = 0;
    if (Starts(b, 0, "\x89PNG\r\n\x1a\n") && Starts(b, 12, "IHDR") && b.size() >= 24) {
        const std::uint32_t w = Be32(b, 16), h = Be32(b, 20);
        if (w > 0x7fffffffu || h > 0x7fffffffu) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
    } else if ((Starts(b, 0, "GIF87a") || Starts(b, 0, "GIF89a")) && b.size() >= 10) {
        width = static_cast<int>(Le16(b, 6));
        height = static_cast<int>(Le16(b, 8));
    } else if (Starts(b, 0, "BM") && b.size() >= 26) {
        // BMP sizes are signed, and a negative height marks rows stored top-down, hence the
        // absolute values. INT32_MIN is refused because its absolute value does not fit an int.
        const auto w = static_cast<std::int32_t>(Le16(b, 18) | (Le16(b, 20) << 16));
        const auto h = static_cast<std::int32_t>(Le16(b, 22) | (Le16(b, 24) << 16));
        if (w == INT32_MIN || h == INT32_MIN) return false;
        width = std::abs(w);
        height = std::abs(h);
    } else if (b.size() >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
        if (!JpegSize(b, width, height)) return false;
    } else if (Starts(b, 0, "RIFF") && Starts(b, 8, "WEBP") && b.size() >= 30) {
        if (Starts(b, 12, "VP8 ")) {
            // The lower 14 bits hold the size; the upper two are a scaling hint.
            width = static_cast<int>(Le16(b, 26) & 0x3fff);
            height = static_cast<int>(Le16(b, 28) & 0x3fff);
        } else if (Starts(b, 12, "VP8L") && b.size() >= 25) {
            // Both sizes are stored minus one in 14 bits each, packed across the bytes. For 100 x
            // 50 the bytes are 63 40 0C 00: 0x63 is 99, and 1 + (12 << 2) is 49.
            width = 1 + static_cast<int>(b[21] | ((b[22] & 0x3f) << 8));
            height = 1 + static_cast<int>((b[22] >> 6) | (b[23] << 2) | ((b[24] & 0x0f) << 10));
        } else if (Starts(b, 12, "VP8X")) {
            width = 1 + static_cast<int>(Le24(b, 24));
            height = 1 + static_cast<int>(Le24(b, 27));
        } else {
            return false;
        }
    } else {
        return false;
    }
    return width > 0 && height > 0;
}

std::shared_ptr<engine::Texture2D> ServerContent::DecodePicture(const std::vector<std::uint8_t>& bytes,
                                                                std::string& error) {
    int w = 0, h = 0;
    if (!PictureSize(bytes, w, h)) {
        error = "not a picture";
        return nullptr;
    }
    // The size is checked before decoding because a small compressed file can expand into a very
    // large texture.
    if (w > kMaxPictureSide || h > kMaxPictureSide) {
        error = "picture too large (" + std::to_string(w) + " x " + std::to_string(h) + ")";
        return nullptr;
    }
    try {
        return Texture2DUtils::Create(bytes);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

std::string ServerContent::BaseUrl(const std::string& url) {
    if (!KWBServiceSettings::IsUsableBaseUrl(url)) return {};
    std::string base = url;
    // The request path is appended with its own leading '/', so trailing ones are removed to avoid
    // doubling it.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

std::string ServerContent::WithoutQuery(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    std::string out;
    const std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos) {
        const std::size_t host = scheme + 3;
        const std::size_t path = std::min(url.find('/', host), url.size());
        // The search covers only the part before the path, so an '@' in the path is left alone.
        // The position is relative to the host, which is why the host offset is added back below.
        const std::size_t at = url.substr(host, path - host).rfind('@');
        out.append(url.substr(0, host));
        out.append(url.substr(at == std::string_view::npos ? host : host + at + 1));
    } else {
        out.assign(url);
    }
    // Control characters such as line breaks would split or distort the log line.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (out.size() > kLogAddressLength) {
        // Three bytes are reserved for the dots, so the result stays within kLogAddressLength.
        std::size_t cut = kLogAddressLength - 3;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut; // not inside a UTF-8 sequence
        out.resize(cut);
        out += "...";
    }
    return out;
}

} // namespace KWB::ADS
