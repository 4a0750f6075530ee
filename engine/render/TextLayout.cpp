/*
 * Breaks plain or rich text into lines and works out where a block and its lines go in a
 * rectangle. Widths and heights come from the caller's callbacks, so no font data is held here and
 * nothing is kept between calls. Both breakers fill a line greedily, word by word, and let a word
 * that is too wide stand on a line of its own.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {

std::vector<std::string> TextLayout::BreakLines(std::string_view text, float wrapWidth,
                                                const std::function<float(std::string_view)>& measure) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Each pass takes one paragraph up to a newline. Empty text gives one empty line, and a
    // newline at the end gives an empty last line.
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (wrapWidth <= 0 || measure(para) <= wrapWidth) {
            out.emplace_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            // After a trailing space i equals para.size(); substr then gives an empty word, which
            // keeps that space on the line if it fits.
            while (i <= para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string_view word =
                    para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
                // With one unit per character and a limit of 5, "ab cd" fits, but "ab cd ef"
                // measures 8, so "ef" starts the next line. An empty line takes any word, which
                // keeps the loop from emitting blank lines before a wide one.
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

std::vector<RichLine> TextLayout::BreakRich(const std::vector<RichTextSpan>& spans, float wrapWidth,
                                            const RichMetrics& m) {
    std::vector<RichLine> lines(1);
    std::vector<std::size_t> spaces; // spaces waiting for the next word, by span
    bool wrapped = false;            // the current line began at a wrap: its leading spaces are dropped
    // Adds text to the current line, extending the last piece when it belongs to the same span.
    // The joined text is measured as a whole, since its width need not equal the sum of its parts.
    auto append = [&](std::size_t span, std::string_view text) {
        RichLine& line = lines.back();
        if (!line.pieces.empty() && line.pieces.back().span == span) {
            RichPiece& last = line.pieces.back();
            last.text += text;
            last.width = m.width(spans[span], last.text);
        } else {
            RichPiece p;
            p.span = span;
            p.text = std::string(text);
            p.x = line.width;
            p.width = m.width(spans[span], p.text);
            line.pieces.push_back(std::move(p));
        }
        line.width = line.pieces.back().x + line.pieces.back().width;
        line.ascent = std::max(line.ascent, m.ascent(spans[span]));
        line.height = std::max(line.height, m.height(spans[span]));
    };
    // Closes the current line. One without pieces takes its height from the given span, so a blank
    // line still has room. Waiting spaces are dropped, at a wrap and at a newline alike.
    auto endLine = [&](std::size_t span) {
        RichLine& line = lines.back();
        if (line.pieces.empty()) {
            line.ascent = m.ascent(spans[span]);
            line.height = m.height(spans[span]);
        }
        lines.emplace_back();
        spaces.clear();
    };
    auto word = [&](std::size_t span, std::string_view w) {
        if (wrapWidth > 0 && !lines.back().pieces.empty()) {
            float extra = m.width(spans[span], w);
            for (std::size_t s : spaces)
                extra += m.width(spans[s], " ");
            if (lines.back().width + extra > wrapWidth) {
                endLine(span);
                wrapped = true;
            }
        }
        // Spaces are skipped only at the start of a wrapped line; after a newline or at the start
        // of the text they stay as indentation.
        if (!wrapped || !lines.back().pieces.empty())
            for (std::size_t s : spaces)
                append(s, " ");
        spaces.clear();
        if (!w.empty()) {
            append(span, w);
            wrapped = false;
        }
    };
    for (std::size_t si = 0; si < spans.size(); ++si) {
        std::string_view t = spans[si].text;
        std::size_t i = 0;
        while (i < t.size()) {
            std::size_t stop = t.find_first_of(" \n", i);
            if (stop == std::string_view::npos) stop = t.size();
            if (stop > i) word(si, t.substr(i, stop - i));
            if (stop == t.size()) break;
            if (t[stop] == ' ') {
                // The span is remembered because a space's width depends on the look it is drawn
                // in.
                spaces.push_back(si);
            } else {
                endLine(si);
                wrapped = false;
            }
            i = stop + 1;
        }
    }
    // Without wrapping, spaces at the end of the text count towards the last line's width; with
    // wrapping they are left out.
    if (wrapWidth <= 0)
        for (std::size_t s : spaces)
            append(s, " ");
    // A newline at the end leaves a last line without pieces, which still needs a height. With no
    // spans at all the height stays 0.
    if (lines.back().pieces.empty() && !spans.empty()) {
        lines.back().ascent = m.ascent(spans.back());
        lines.back().height = m.height(spans.back());
    }
    return lines;
}

Vector2 TextLayout::Place(Rect rect, Vector2 size, TextAlign align) {
    // Relies on TextAlign being numbered row by row, three columns to a row. Value 5 gives column
    // 2, row 1: a block 40 wide in a rectangle 100 wide moves right by 60 * 0.5 * 2 = 60, flush
    // with the right edge, and down by half the free height.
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
