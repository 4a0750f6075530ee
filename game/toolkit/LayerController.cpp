/*
 * Holds the registry of LayerElements and hands out their drawing orders. Start collects the
 * elements found in the scene and launches Cycle, while other code can add elements later; both
 * ways lead to ManualLayerRefresh, which does the real work. A refresh drops dead handles, sorts
 * by height, rebuilds the parent and child links, numbers the elements group by group and finally
 * places the pinned ones. `curDeltaCounter` is the running number of a refresh and has to be 0
 * when one begins.
 */
#include "game/toolkit/LayerController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "game/toolkit/LayerElement.h"

#include <algorithm>

namespace Fennrow {

engine::Ref<LayerController> LayerController::instance;

namespace {

const bool kReset = engine::StaticReset::Register([] { LayerController::instance.reset(); });

float Height(const engine::Ref<LayerElement>& e) {
    return e.get() ? e->transform()->position().y : 0.f;
}

} // namespace

void LayerController::Awake() {
    instance = this;
}

void LayerController::Start() {
    // Elements may have been added before Start runs, so the check keeps them from being listed
    // twice.
    for (LayerElement* e : engine::Object::FindObjectsOfType<LayerElement>())
        if (!Registered(e)) list_LayerElements.emplace_back(e);
    StartCoroutine(Cycle());
}

engine::Routine LayerController::Cycle() {
    for (;;) {
        // Waiting for the end of the frame lets the refresh see the positions left by that frame's
        // movement. The interval is read anew on every turn, so a changed value counts from the
        // next wait.
        co_await engine::WaitForEndOfFrame{};
        ManualLayerRefresh();
        co_await engine::WaitForSeconds(updateIntencity);
    }
}

bool LayerController::Registered(const LayerElement* element) const {
    return std::any_of(list_LayerElements.begin(), list_LayerElements.end(),
                       [element](const engine::Ref<LayerElement>& e) { return e == element; });
}

void LayerController::AddNewJustInstWorker(LayerElement* element) {
    if (!element || Registered(element)) return;
    list_LayerElements.emplace_back(element);
    ManualLayerRefresh();
}

void LayerController::AddNewJustInstWorker(engine::GameObject* go) {
    LayerElement* element = go ? go->GetComponent<LayerElement>() : nullptr;
    if (!element) {
        engine::Log::Warning("НЕТ ВОРКЕРА");
        return;
    }
    // Unlike the other overload, this one refreshes even when the element is already registered.
    if (!Registered(element)) list_LayerElements.emplace_back(element);
    ManualLayerRefresh();
}

void LayerController::RefreshAllLists_AddNewItems() {
    RemoveNulls();
    for (const auto& e : list_LayerElements)
        if (LayerElement* element = e.get()) element->CheckForNewItems();
    ManualLayerRefresh();
}

void LayerController::RemoveNulls() {
    std::erase_if(list_LayerElements, [](const engine::Ref<LayerElement>& e) { return !e.alive(); });
}

int LayerController::GetMaxOrder() const {
    int maxGroup = 0;
    for (const auto& e : list_LayerElements)
        if (const LayerElement* element = e.get()) maxGroup = std::max(maxGroup, element->sortLayer);
    return maxGroup;
}

void LayerController::ManualLayerRefresh() {
    // The loops below dereference the handles without a check, so dead ones must be gone first.
    RemoveNulls();
    const int maxGroup = GetMaxOrder();
    auto& list = list_LayerElements;
    // Higher first; a bubble sort keeps equal heights in their order.
    for (std::size_t pass = 0; pass < list.size(); ++pass)
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            if (Height(list[i]) < Height(list[i + 1])) std::swap(list[i], list[i + 1]);

    // All links are cleared before any is rebuilt; clearing inside the next loop would wipe the
    // marks an earlier parent had just set on its children.
    for (const auto& e : list) {
        e->iAmChild = false;
        e->list_MyParents.clear();
        e->list_MyChilds.clear();
    }
    for (const auto& e : list) {
        for (LayerElement* child : e->GetComponentsInChildren<LayerElement>(false)) {
            // The search also returns the element on the object itself, which must not become its
            // own child.
            if (child == e.get()) continue;
            e->list_MyChilds.emplace_back(child);
            child->iAmChild = true;
            if (std::find(child->list_MyParents.begin(), child->list_MyParents.end(), e) ==
                child->list_MyParents.end())
                child->list_MyParents.push_back(e);
        }
    }

    std::vector<LayerElement*> lowerList, upperList;
    // Group numbers start at 0, so an element with a negative sortLayer is passed over and given
    // no order here.
    for (int group = 0; group <= maxGroup; ++group) {
        for (const auto& ref : list) {
            LayerElement* e = ref.get();
            if (!e || e->sortLayer != group) continue;
            if (!e->ignore && !e->lower && !e->upper && !e->iAmChild) {
                // The element takes the counter's value and each child uses up one more step. With
                // layerStep 100 and two children, the values are 0, 100 and 200, and the next
                // top-level element starts at 300.
                e->SetTemp__OrderInLayer(curDeltaCounter);
                curDeltaCounter += layerStep;
                for (const auto& child : e->list_MyChilds) {
                    if (LayerElement* c = child.get()) c->SetTemp__OrderInLayer(curDeltaCounter);
                    curDeltaCounter += layerStep;
                }
            } else if (e->lower && !e->ignore && !e->upper) {
                lowerList.push_back(e);
            } else if (e->upper && !e->ignore && !e->lower) {
                upperList.push_back(e);
            } else {
                // Reached by ignored elements, by children that are not pinned, and by elements
                // flagged both lower and upper.
                e->ReturnDefault__OrderInLayer();
            }
        }
    }
    const auto byPosition = [](const LayerElement* a, const LayerElement* b) {
        return a->lowerUpperPosition < b->lowerUpperPosition;
    };
    // Stability matters: elements with equal lowerUpperPosition keep the order in which they were
    // collected, by group and then by height.
    std::stable_sort(lowerList.begin(), lowerList.end(), byPosition);
    // These are only 1 apart: with layerStep 100 they get -100, -99 and so on, which stays below
    // the first sorted value, 0, for up to 100 elements.
    for (std::size_t k = 0; k < lowerList.size(); ++k)
        lowerList[k]->SetTemp__OrderInLayer(static_cast<int>(k) - layerStep);
    std::stable_sort(upperList.begin(), upperList.end(), byPosition);
    // The whole registry is counted, not only the sorted elements: with three registered and
    // layerStep 100, the pinned ones start at 400 and go on to 500.
    const int count = static_cast<int>(list.size());
    for (std::size_t k = 0; k < upperList.size(); ++k)
        upperList[k]->SetTemp__OrderInLayer(layerStep * (static_cast<int>(k) + 1 + count));
    // Without this reset the orders would climb with every refresh.
    curDeltaCounter = 0;
}

} // namespace Fennrow
