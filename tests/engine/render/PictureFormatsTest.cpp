#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/LocalServer.h"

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
    Bytes out(1 << 20);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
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
        if (c.w == 0) {
            EXPECT_EQ(tex, nullptr);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            continue;
        }
        ASSERT_NE(tex, nullptr) << error;
        EXPECT_EQ(tex->width(), c.w);
        EXPECT_EQ(tex->height(), c.h);
        const std::uint32_t px = tex->GetPixelRGBA(0, 0);
        EXPECT_GT((px >> 24) & 0xFF, 200u); // red
        EXPECT_LT((px >> 16) & 0xFF, 40u);
    }
}

TEST_F(PictureFormatsTest, AJpegIconFromTheServerDecodesAndShows) {
    testing_net::LocalServer server;
    const Bytes jpeg = Encoded("JPG", 64, 64, 0, 0, 255);
    server.server().Get("/icon.jpg", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(std::string(jpeg.begin(), jpeg.end()), "image/jpeg");
    });
    auto req = net::WebRequest::GetImage(server.url("/icon.jpg"));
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
    makeSprite("icon", Sprite::Create(tex, {}, {0.5f, 0.5f}, 64)); // one unit square at the centre
    Step();
    EXPECT_TRUE(near(pixel(100, 50), {0, 0, 255}, 12));
    EXPECT_TRUE(near(pixel(10, 10), {0, 0, 0}));
}

} // namespace
