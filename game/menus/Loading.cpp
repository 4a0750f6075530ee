/*
 * Changes only the alpha of panel and text, keeping their colours, and skips any reference that is
 * not alive.
 */
#include "game/menus/Loading.h"

namespace {
template <class G> void SetAlpha(G& graphic, float a) {
    engine::Color c = graphic.color();
    c.a = a;
    graphic.color(c);
}
} // namespace

void Loading::ShowLoading() {
    if (Panel.alive()) SetAlpha(*Panel, 0.5f);
    if (LoadingTxt.alive()) SetAlpha(*LoadingTxt, 1.f);
    if (Gr.alive()) Gr->enabled(true);
}
