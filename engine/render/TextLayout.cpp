#include "engine/render/TextLayout.h"

namespace engine {

std::vector<std::string> TextLayout::BreakLines(std::string_view text, float wrapWidth,
                                                const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (wrapWidth <= 0 || measure(para) <= wrapWidth) {
            out.emplace_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string_view word =
                    para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                if (!line.empty() && measure(candidate) > wrapWidth) {
                    out.push_back(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                if (sp == std::string_view::npos) break;
                i = sp + 1;
            }
            out.push_back(line);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

Vector2 TextLayout::Place(Rect rect, Vector2 size, TextAlign align) {
    int col = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
    float x = rect.x + (rect.width - size.x) * 0.5f * static_cast<float>(col);
    float y = rect.y + (rect.height - size.y) * 0.5f * static_cast<float>(row);
    return {x, y};
}

float TextLayout::LineOffset(float blockWidth, float lineWidth, TextAlign align) {
    int col = static_cast<int>(align) % 3;
    return (blockWidth - lineWidth) * 0.5f * static_cast<float>(col);
}

int TextLayout::CodePoints(std::string_view text) {
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace engine
