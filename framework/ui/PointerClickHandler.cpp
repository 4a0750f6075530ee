/*
 * Passes each accepted click, with its pointer data, to listeners that other code attaches, often
 * through chained OnClick calls.
 */
#include "framework/ui/PointerClickHandler.h"

namespace KWB {

PointerClickHandler* PointerClickHandler::OnClick(ClickAction listener) {
    click += std::move(listener);
    return this;
}

void PointerClickHandler::Click(engine::PointerEventData* eventData) {
    if (!click.empty()) click.Raise(eventData);
}

} // namespace KWB
