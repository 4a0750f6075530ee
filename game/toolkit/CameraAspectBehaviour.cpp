/*
 * Runs once at wake-up: the camera's aspect picks a range, and that decides whether the listed
 * objects are adjusted and which orthographic size is set.
 */
#include "game/toolkit/CameraAspectBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void CameraAspectBehaviour::Awake() {
    engine::Camera* camera = camToResize.get();
    if (!camera) {
        engine::Log::Warning("CameraAspectBehaviour: no camera to resize on " + name());
        return;
    }
    // The cast truncates: 4:3 gives 133 and 16:9 gives 177, while 3:2 gives 150, which lies in
    // neither range and leaves everything as it was.
    const int k = static_cast<int>(camera->aspect() * 100);
    if (k >= 130 && k <= 140) {
        for (const auto& r : toResize)
            if (Resize* item = r.get())
                item->transform()->localPosition(item->transform()->localPosition() +
                                                 engine::Vector3(item->xOffset, item->yOffset, 0));
        for (const auto& r : toResize) {
            Resize* item = r.get();
            if (!item) continue;
            engine::Vector3 scale = item->transform()->localScale();
            // A zero means the axis keeps its present scale; other values replace the scale rather
            // than multiply it.
            if (item->scaleX != 0) scale.x = item->scaleX;
            if (item->scaleY != 0) scale.y = item->scaleY;
            item->transform()->localScale(scale);
        }
        camera->orthographicSize(cameraZoom4_3);
    } else if (k >= 171 && k <= 179) {
        camera->orthographicSize(cameraZoom16_9);
    }
}
