/*
 * Checks the picture decoder from encoded bytes to pixels, for direct, deferred and preloaded
 * decoding. Sample pictures are encoded at run time or written as literals, then decoded from
 * memory, from files or from a local server's answer. A deferred picture gives its size at once,
 * while its pixels are made on a worker or at first use; reading them ends the deferred state, so
 * that state has to be checked beforehand. Failures are told apart by the error text or by the
 * number of log lines for a picture's name.
 */
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LocalServer.h"

#include "engine/assets/Resources.h"
#include "engine/formats/Png.h"
#include "engine/net/WebRequest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

using Bytes = std::vector<std::uint8_t>;

/// A `w` x `h` picture of one colour written by SDL in `format` ("JPG" or "BMP").
Bytes Encoded(const char* format, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    // A memory stream cannot grow, so the buffer is made large (1 MiB) and cut to the written
    // length afterwards.
    Bytes out(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The last or middle 0 tells SDL to leave the stream open, because its position is still
    // needed to learn how many bytes were written.
    int ok = std::string(format) == "JPG" ? IMG_SaveJPG_RW(s, rw, 0, 95) : SDL_SaveBMP_RW(s, rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    EXPECT_EQ(ok, 0) << SDL_GetError();
    return out;
}

// A 1 x 1 GIF whose one pixel is red.
const Bytes kGif = {'G', 'I', 'F', '8', '9', 'a',  1, 0, 1, 0,    0x80, 0, 0,   0xFF, 0,
                    0,   0,   0,   0,   '!', 0xF9, 4, 0, 0, 0,    0,    0, ',', 0,    0,
                    0,   0,   1,   0,   1,   0,    0, 2, 2, 0x44, 1,    0, ';'};

class PictureFormatsTest : public RenderFixture {};

TEST_F(PictureFormatsTest, EveryAcceptedFormatDecodesAndOversizedHeadersAreRefusedFirst) {
    struct Case {
        const char* name;
        Bytes bytes;
        int w, h; ///< 0: refused
        const char* error;
    };
    // The refused entries hold only the start of a file and no picture data. A decoder that tried
    // to decode before checking the size would fail with a different message from the one
    // expected.
    const std::vector<Case> cases = {
        {"jpeg", Encoded("JPG", 8, 4, 255, 0, 0), 8, 4, ""},
        {"bmp", Encoded("BMP", 3, 5, 255, 0, 0), 3, 5, ""},
        {"gif", kGif, 1, 1, ""},
        {"jpeg 20000 wide", {0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0x00, 0x10, 0x4E, 0x20}, 0, 0, "larger than"},
        {"jpeg without a frame", {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0}, 0, 0, "no size"},
        {"bmp 100000 wide",
         {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 0xA0, 0x86, 1, 0, 1, 0, 0, 0},
         0,
         0,
         "larger than"},
        {"gif 65535 tall", {'G', 'I', 'F', '8', '7', 'a', 1, 0, 0xFF, 0xFF}, 0, 0, "larger than"},
        {"webp canvas 16777216 wide",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E',  'B',  'P',  'V', 'P', '8',
          'X', 10,  0,   0,   0, 0, 0, 0, 0,   0xFF, 0xFF, 0xFF, 0,   0,   0},
         0,
         0,
         "larger than"},
        {"webp cut short",
         {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', ' '},
         0,
         0,
         "no size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto tex = ImageDecoder::DecodeBytes(c.bytes, c.name, error);
        // A width of 0 marks a refused case: no texture, and an error that contains the expected
        // fragment.
        if (c.w == 0) {
            EXPECT_EQ(tex, nullptr);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        ASSERT_NE(tex, nullptr) << error;
        EXPECT_EQ(tex->width(), c.w);
        EXPECT_EQ(tex->height(), c.h);
        const std::uint32_t px = tex->GetPixelRGBA(0, 0);
        // Red is the top byte of the packed pixel and green the next. The limits are loose because
        // JPEG does not keep colours exactly.
        EXPECT_GT((px >> 24) & 0xFF, 200u); // red
        EXPECT_LT((px >> 16) & 0xFF, 40u);
    }
}

TEST_F(PictureFormatsTest, AJpegIconFromTheServerDecodesAndShows) {
    testing_net::LocalServer server;
    const Bytes jpeg = Encoded("JPG", 64, 64, 0, 0, 255);
    server.server().Get("/icon.jpg", [&](const httplib::Request&, httplib::Response& r) {
        // Built from a pair of iterators, so zero bytes inside the JPEG do not end the string
        // early.
        r.set_content(std::string(jpeg.begin(), jpeg.end()), "image/jpeg");
    });
    auto req = net::WebRequest::GetImage(server.url("/icon.jpg"));
    // Polls until the request is done, but for 5000 rounds of 2 ms at most, so a request that
    // never finishes fails the test after some 10 seconds instead of hanging it.
    for (int i = 0; i < 5000 && !req->isDone(); ++i) {
        net::WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(req->result(), net::WebRequestResult::Success) << req->error();
    std::string error;
    auto tex = ImageDecoder::DecodeBytes(req->bytes(), "icon", error);
    ASSERT_NE(tex, nullptr) << error;

    useOffscreen();
    makeCamera();
    // 64 pixels to a unit make the 64 x 64 picture one unit wide, so the middle of the screen is
    // covered and the corner at (10, 10) is not. The wider tolerance of 12 below allows for JPEG
    // loss.
    makeSprite("icon", Sprite::Create(tex, {}, {0.5f, 0.5f}, 64)); // one unit square at the centre
    Step();
    EXPECT_TRUE(near(pixel(100, 50), {0, 0, 255}, 12));
    EXPECT_TRUE(near(pixel(10, 10), {0, 0, 0}));
}

TEST_F(PictureFormatsTest, DeferredPicturesDecodeToTheSamePixelsAndAFailedOneLogsOnceAndStaysClear) {
    std::vector<std::uint8_t> rgba(3 * 2 * 4);
    // The 24 bytes run 1, 10, 19 up to 208. None is zero, so this picture cannot be mistaken for
    // the all-zero one that a failed decode leaves.
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = static_cast<std::uint8_t>(i * 9 + 1);
    const Bytes png = formats::Png::Encode(3, 2, rgba);
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"8\">"
                            "<circle cx=\"6\" cy=\"4\" r=\"3\" fill=\"#f80\"/></svg>";
    const std::string pngText(png.begin(), png.end());
    std::string damaged = pngText; // whole at both ends, its compressed pixels spoiled
    // A PNG's signature (8 bytes), header chunk (25) and the next chunk's length and type (8) make
    // 41, where the data begins. The last 16 bytes, a checksum and the end chunk, stay as they
    // are, so the damage comes to light only when the pixels are unpacked.
    for (std::size_t i = 41; i + 16 < damaged.size(); ++i)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x55);
    struct Case {
        const char* name;
        std::string bytes;
        int w, h;
        bool background; ///< decoded on a worker thread first, else at its first use
        bool sound;
    };
    const std::vector<Case> cases = {
        {"png", pngText, 3, 2, true, true},
        {"svg", svg, 12, 8, true, true},
        {"svg used first", svg, 12, 8, false, true},
        {"png damaged in its data", damaged, 3, 2, true, false},
        {"png damaged, used first", damaged, 3, 2, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has a name of its own, and the searches include the colon after it, so one
        // case's log lines are not counted for another.
        const std::string name = "pic" + std::to_string(n++);
        auto file = writeFile(name + (c.bytes.starts_with("<svg") ? ".svg" : ".png"), c.bytes);
        auto tex = ImageDecoder::DecodeFileDeferred(file, name);
        ASSERT_NE(tex, nullptr);
        EXPECT_EQ(tex->width(), c.w);
        EXPECT_EQ(tex->height(), c.h);
        EXPECT_TRUE(tex->deferred());
        if (c.background) {
            tex->DecodeInBackground();
            tex->DecodeInBackground(); // queued once
            Texture2D::WaitForBackgroundDecodes();
            // Checked before the pixels are touched: a failure on the worker is reported by the
            // end of the wait, not put off until first use.
            EXPECT_EQ(countLogged("Cannot read picture " + name + ":"), c.sound ? 0 : 1);
        }
        if (c.sound) {
            auto direct = ImageDecoder::DecodeFile(file, name);
            ASSERT_NE(direct, nullptr);
            // For a case that was not sent to the worker, this call to pixels() is the first use
            // and does the decoding.
            EXPECT_EQ(tex->pixels(), direct->pixels());
        } else {
            // A failed picture keeps the size from its header, with each pixel transparent black
            // at four bytes.
            EXPECT_EQ(tex->pixels(), std::vector<std::uint8_t>(static_cast<std::size_t>(c.w) * c.h * 4, 0));
        }
        EXPECT_FALSE(tex->deferred());
        // The count is still 1 after the pixels were read, so a failure already reported by the
        // worker is not reported a second time.
        EXPECT_EQ(countLogged("Cannot read picture " + name + ":"), c.sound ? 0 : 1);
    }
    // A header that already tells the picture cannot be read is refused at once, as by DecodeFile; so is a
    // file cut short.
    auto cut = writeFile("cut.png", pngText.substr(0, 40));
    EXPECT_EQ(ImageDecoder::DecodeFileDeferred(cut, "cut"), nullptr);
    EXPECT_EQ(countLogged("Cannot read picture cut:"), 1);
    auto huge =
        writeFile("huge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"5000\" height=\"10\"/>");
    EXPECT_EQ(ImageDecoder::DecodeFileDeferred(huge, "huge"), nullptr);
    EXPECT_EQ(countLogged("Cannot read picture huge: picture is 5000x10, larger than"), 1);
}

TEST_F(PictureFormatsTest, PicturesAScenePreloadReadsAreDecodedAsideAndOthersAtOnce) {
    RestartWith(makeAssets({"Empty"}));
    InstallImageDecoder();
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                            "<rect width=\"16\" height=\"16\" fill=\"#0a0\"/></svg>";
    writeFile("assets/Resources/Sprites/ahead.svg", svg);
    writeFile("assets/Resources/Sprites/now.svg", svg);
    // Only loads between the two scope calls are deferred. The second picture has the same content
    // and is loaded after the scope ends, so the scope is the only thing that differs.
    Resources::BeginPreloadScope();
    auto ahead = Resources::Load<Sprite>("Sprites/ahead");
    Resources::EndPreloadScope();
    auto now = Resources::Load<Sprite>("Sprites/now");
    ASSERT_TRUE(ahead && ahead->texture() && now && now->texture());
    // Has to come before the pixel comparison, since reading pixels would decode the picture and
    // clear the flag.
    EXPECT_TRUE(ahead->texture()->deferred());
    EXPECT_FALSE(now->texture()->deferred());
    Resources::WaitForPreloads();
    EXPECT_EQ(ahead->texture()->pixels(), now->texture()->pixels());
    // The fill #0a0 widens to 00 AA 00, followed by a full alpha of FF. The rectangle covers the
    // whole picture, so (8, 8) is well inside it.
    EXPECT_EQ(ahead->texture()->GetPixelRGBA(8, 8), 0x00AA00FFu);
}

} // namespace
