// Writes one picture of many pictures: each scaled into a cell of a grid, in the order given, with its file
// name (less the folder and the extension) under it.
//   gorva_contact_sheet OUT.png IN.png...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Lays the pictures out on one in-memory SDL surface and saves it as a PNG, without opening a
// window. The grid is sized from the number of inputs before anything is drawn, then a single loop
// places each picture and its label by index. An unreadable input does not stop the run: its cell
// is filled dark, the sheet is still written, and the exit code becomes 1.
constexpr int kCellW = 320;
constexpr int kCellH = 180;
constexpr int kLabelH = 30;
constexpr int kGap = 12;
constexpr int kColumns = 6;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Returns 1 so that main can report and exit in one statement.
int Fail(const std::string& what) {
    std::fprintf(stderr, "gorva_contact_sheet: %s\n", what.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Fail("usage: gorva_contact_sheet OUT.png IN.png...");
    const std::vector<std::string> inputs(argv + 2, argv + argc);
    // IMG_Init returns the mask of formats it started, so 0 is its failure, while the other two
    // return 0 on success.
    if (SDL_Init(0) != 0 || IMG_Init(IMG_INIT_PNG) == 0 || TTF_Init() != 0) return Fail(SDL_GetError());
    TTF_Font* font = TTF_OpenFont(kFont, 18);
    if (!font) return Fail(std::string("no font ") + kFont);

    const int count = static_cast<int>(inputs.size());
    const int columns = count < kColumns ? count : kColumns;
    // Rounds up, so a part-filled last row counts: 7 pictures give 6 columns and (7 + 5) / 6 = 2
    // rows. The argument check keeps count, and so the divisor, at 1 or more.
    const int rows = (count + columns - 1) / columns;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, kGap + columns * (kCellW + kGap),
                                       kGap + rows * (kCellH + kLabelH + kGap), 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return Fail(SDL_GetError());
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0xF6, 0xEB, 0xDC, 0xFF));
    const SDL_Color ink{0x2B, 0x23, 0x40, 0xFF};

    int failed = 0;
    for (int i = 0; i < count; ++i) {
        // Picture 7 of a six-column sheet falls in column 1, row 1: x = 12 + 332 = 344, y = 12 +
        // 222 = 234.
        const int x = kGap + (i % columns) * (kCellW + kGap);
        const int y = kGap + (i / columns) * (kCellH + kLabelH + kGap);
        SDL_Rect cell{x, y, kCellW, kCellH};
        if (SDL_Surface* picture = IMG_Load(inputs[static_cast<std::size_t>(i)].c_str())) {
            // Stretches the picture to fill the whole cell, whatever its proportions.
            SDL_BlitScaled(picture, nullptr, sheet, &cell);
            SDL_FreeSurface(picture);
        } else {
            std::fprintf(stderr, "gorva_contact_sheet: cannot read %s\n",
                         inputs[static_cast<std::size_t>(i)].c_str());
            SDL_FillRect(sheet, &cell, SDL_MapRGBA(sheet->format, 0x2B, 0x23, 0x40, 0xFF));
            ++failed;
        }
        const std::string name = std::filesystem::path(inputs[static_cast<std::size_t>(i)]).stem().string();
        if (SDL_Surface* label = TTF_RenderUTF8_Blended(font, name.c_str(), ink)) {
            SDL_Rect at{x + (kCellW - label->w) / 2, y + kCellH + (kLabelH - label->h) / 2, label->w,
                        label->h};
            SDL_BlitSurface(label, nullptr, sheet, &at);
            SDL_FreeSurface(label);
        }
    }
    const bool saved = IMG_SavePNG(sheet, argv[1]) == 0;
    SDL_FreeSurface(sheet);
    TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    if (!saved) return Fail(std::string("cannot write ") + argv[1]);
    return failed == 0 ? 0 : 1;
}
