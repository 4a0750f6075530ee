/*
 * Sends clicks and direct calls alike through Action, the one place here that raises OnClick.
 */
#include "game/toolkit/MyCanvasBlocker.h"

void MyCanvasBlocker::Action() {
    OnClick.Raise();
}

void MyCanvasBlocker::OnPointerClick(engine::PointerEventData&) {
    Action();
}
