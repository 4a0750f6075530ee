// shot_check DIR COUNT: fails unless DIR holds COUNT PNG pictures (at least one) and none of them is blank
// (every pixel the same colour).
#include "engine/backend/sdl_base/ImageDecoder.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: shot_check DIR COUNT\n";
        return 2;
    }
    const long want = std::stol(argv[2]);
    long count = 0;
    int bad = 0;
    std::error_code ec;
    // With an error code passed, a folder that cannot be opened yields no entries instead of
    // throwing, and the zero count fails below.
    for (auto& e : fs::directory_iterator(argv[1], ec)) {
        if (e.path().extension() != ".png") continue;
        // Counted before decoding, so an unreadable picture still counts towards COUNT and fails
        // through `bad`.
        ++count;
        auto tex = engine::ImageDecoder::DecodeFile(e.path(), e.path().filename().string());
        if (!tex || tex->pixels().size() < 4) {
            std::cerr << "unreadable: " << e.path().string() << "\n";
            ++bad;
            continue;
        }
        const auto& px = tex->pixels();
        bool blank = true;
        // Compares each four-byte pixel with the first and stops at the first that differs. A
        // one-pixel picture never enters the loop and stays blank.
        for (std::size_t i = 4; i + 4 <= px.size() && blank; i += 4)
            blank = std::memcmp(&px[i], &px[0], 4) == 0;
        if (blank) {
            std::cerr << "blank: " << e.path().string() << "\n";
            ++bad;
        }
    }
    // Zero is tested apart from the comparison, so a COUNT of 0 cannot pass on an empty folder.
    if (count == 0 || count != want) {
        std::cerr << "found " << count << " pictures in " << argv[1] << ", expected " << want << "\n";
        return 1;
    }
    std::cout << count << " pictures, " << bad << " blank or unreadable\n";
    return bad == 0 ? 0 : 1;
}
