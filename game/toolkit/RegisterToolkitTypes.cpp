/*
 * Describes the toolkit's components to the engine's type registry, one chained statement per
 * component. Each chain gives a name, the base Behaviour, and then the fields and methods that can
 * be reached by name. The member pointers are checked by the compiler but the strings are not, so
 * renaming a member means changing its string by hand. Members left out of a chain stay usable
 * from C++ only as far as this registration goes.
 */
#include "game/toolkit/RegisterToolkitTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/toolkit/BackgroundScaler.h"
#include "game/toolkit/CameraAspectBehaviour.h"
#include "game/toolkit/CameraObserve.h"
#include "game/toolkit/ColorLimit.h"
#include "game/toolkit/DragDetector.h"
#include "game/toolkit/GR_Alignment.h"
#include "game/toolkit/ItemScr.h"
#include "game/toolkit/LayerController.h"
#include "game/toolkit/LayerElement.h"
#include "game/toolkit/MoveToPoint.h"
#include "game/toolkit/MyCanvasBlocker.h"
#include "game/toolkit/MyFirstTouch.h"
#include "game/toolkit/Resize.h"
#include "game/toolkit/Swipe.h"
#include "game/toolkit/SwipeDetector.h"
#include "game/toolkit/TransformItem.h"

void RegisterToolkitTypes() {
    using engine::Behaviour;
    using engine::TypeRegistry;
    using Fennrow::LayerController;
    using Fennrow::LayerElement;
    // The strings here and below repeat the member names letter for letter, so a lookup by name
    // has to use the same spelling.
    TypeRegistry::Component<ColorLimit>("ColorLimit")
        .Base<Behaviour>()
        .Field("colorLimit", &ColorLimit::colorLimit)
        .Field("staticColor", &ColorLimit::staticColor);
    // The three flags are the ones the motion routines of StaticParams poll each frame. Clearing
    // one ends the matching wait at its next check, and setting one prolongs it.
    TypeRegistry::Component<TransformItem>("TransformItem")
        .Base<Behaviour>()
        .Field("isInMoveNow", &TransformItem::isInMoveNow)
        .Field("isInScaleNow", &TransformItem::isInScaleNow)
        .Field("isInRotateNow", &TransformItem::isInRotateNow)
        .Method("StopMover", &TransformItem::StopMover)
        .Method("StopRotator", &TransformItem::StopRotator)
        .Method("StopScale", &TransformItem::StopScale)
        .Method("StopColorLerp", &TransformItem::StopColorLerp);
    // The class lives in namespace Fennrow, but its registered name carries no namespace; the same
    // holds for LayerElement and Swipe.
    TypeRegistry::Component<LayerController>("LayerController")
        .Base<Behaviour>()
        .Field("updateIntencity", &LayerController::updateIntencity)
        .Field("list_LayerElements", &LayerController::list_LayerElements)
        .Field("layerStep", &LayerController::layerStep)
        .Field("curDeltaCounter", &LayerController::curDeltaCounter)
        .Method("ManualLayerRefresh", &LayerController::ManualLayerRefresh)
        .Method("RefreshAllLists_AddNewItems", &LayerController::RefreshAllLists_AddNewItems)
        .Method("RemoveNulls", &LayerController::RemoveNulls);
    // Only the settings are listed. The recorded renderers and the parent and child lists are not,
    // and the records are gathered from the scene by Start and CheckForNewItems. The three methods
    // take no arguments, unlike SetTemp__OrderInLayer. GetDefaultOrderOf is overloaded, so
    // registering it would need a cast to pick one version.
    TypeRegistry::Component<LayerElement>("LayerElement")
        .Base<Behaviour>()
        .Field("sortLayer", &LayerElement::sortLayer)
        .Field("ignore", &LayerElement::ignore)
        .Field("lower", &LayerElement::lower)
        .Field("upper", &LayerElement::upper)
        .Field("lowerUpperPosition", &LayerElement::lowerUpperPosition)
        .Field("isAllowedChangeLayer", &LayerElement::isAllowedChangeLayer)
        .Field("isNeedZeroResort", &LayerElement::isNeedZeroResort)
        .Method("ReturnDefault__OrderInLayer", &LayerElement::ReturnDefault__OrderInLayer)
        .Method("CheckForNewItems", &LayerElement::CheckForNewItems)
        .Method("RebuildDefaultOrder", &LayerElement::RebuildDefaultOrder);
    // These fields are the recogniser's running state rather than settings: a press overwrites
    // currentPos and activeInput, and clickTimer grows every frame. The swipe and click events are
    // static and are not listed.
    TypeRegistry::Component<Fennrow::Swipe>("Swipe")
        .Base<Behaviour>()
        .Field("currentPos", &Fennrow::Swipe::currentPos)
        .Field("activeInput", &Fennrow::Swipe::activeInput)
        .Field("clickTimer", &Fennrow::Swipe::clickTimer);
    // Odd spellings such as UseInirtia and InertiaReduse match the members and have to change
    // together with them, if at all.
    TypeRegistry::Component<CameraObserve>("CameraObserve")
        .Base<Behaviour>()
        .Field("Borders", &CameraObserve::Borders)
        .Field("UseInirtia", &CameraObserve::UseInirtia)
        .Field("InertiaReduse", &CameraObserve::InertiaReduse)
        .Field("LeftOffset", &CameraObserve::LeftOffset)
        .Field("RightOffset", &CameraObserve::RightOffset)
        .Field("UpOffset", &CameraObserve::UpOffset)
        .Field("DownOffset", &CameraObserve::DownOffset)
        .Field("onlyXScroll", &CameraObserve::onlyXScroll)
        .Method("CalculateBorders", &CameraObserve::CalculateBorders);
    // Plain data with no methods; a field left at its default of 0 asks for no change.
    TypeRegistry::Component<Resize>("Resize")
        .Base<Behaviour>()
        .Field("yOffset", &Resize::yOffset)
        .Field("xOffset", &Resize::xOffset)
        .Field("scaleX", &Resize::scaleX)
        .Field("scaleY", &Resize::scaleY);
    TypeRegistry::Component<CameraAspectBehaviour>("CameraAspectBehaviour")
        .Base<Behaviour>()
        .Field("toResize", &CameraAspectBehaviour::toResize)
        .Field("cameraZoom16_9", &CameraAspectBehaviour::cameraZoom16_9)
        .Field("cameraZoom4_3", &CameraAspectBehaviour::cameraZoom4_3)
        .Field("camToResize", &CameraAspectBehaviour::camToResize)
        .Field("z", &CameraAspectBehaviour::z);
    TypeRegistry::Component<BackgroundScaler>("BackgroundScaler")
        .Base<Behaviour>()
        .Field("background", &BackgroundScaler::background)
        .Field("sizeInWorld", &BackgroundScaler::sizeInWorld)
        .Field("Offset", &BackgroundScaler::Offset);
    TypeRegistry::Component<GR_Alignment>("GR_Alignment")
        .Base<Behaviour>()
        .Field("vAlign", &GR_Alignment::vAlign)
        .Field("hAlign", &GR_Alignment::hAlign)
        .Field("xOffset", &GR_Alignment::xOffset)
        .Field("yOffset", &GR_Alignment::yOffset)
        .Field("WithSprite", &GR_Alignment::WithSprite)
        .Method("SetAlignment", &GR_Alignment::SetAlignment);
    // Registered by name and base alone, with no member reachable through the registry.
    TypeRegistry::Component<DragDetector>("DragDetector").Base<Behaviour>();
    TypeRegistry::Component<SwipeDetector>("SwipeDetector").Base<Behaviour>();
    // Nothing to expose: its handler needs a Gesture argument and is hooked up in OnEnable.
    TypeRegistry::Component<MyFirstTouch>("MyFirstTouch").Base<Behaviour>();
    TypeRegistry::Component<ItemScr>("ItemScr")
        .Base<Behaviour>()
        .Field("Rend", &ItemScr::Rend)
        .Field("winner", &ItemScr::winner)
        .Field("LayerMask", &ItemScr::LayerMask)
        .Field("Name", &ItemScr::Name)
        .Field("Finger", &ItemScr::Finger)
        .Field("isFingerShown", &ItemScr::isFingerShown)
        .Method("ShowFinger", &ItemScr::ShowFinger);
    // Its one function is static, so the component has no state to list.
    TypeRegistry::Component<MoveToPoint>("MoveToPoint").Base<Behaviour>();
    // Action takes no arguments and raises OnClick, so calling it by name has the same effect as a
    // pointer click. The click interface the class also derives from is not named here.
    TypeRegistry::Component<MyCanvasBlocker>("MyCanvasBlocker")
        .Base<Behaviour>()
        .Method("Action", &MyCanvasBlocker::Action);
}
