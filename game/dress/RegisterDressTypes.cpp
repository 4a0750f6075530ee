/*
 * Registers the component types of the dress-up and dress-off scenes with the engine's
 * TypeRegistry, each under a string name with its base and, where it has them, fields and methods.
 * RegisterDressTypes is the entry point and runs one function per scene. The strings repeat the
 * C++ identifiers letter for letter, odd spellings included. Renaming a member in code doesn't
 * change its string, so anything that refers to the old string has to be considered separately.
 */
#include "game/dress/RegisterDressTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dress/AItem.h"
#include "game/dress/C_Costum.h"
#include "game/dress/C_DogDressControl.h"
#include "game/dress/C_LevelController.h"
#include "game/dress/C_LevelControllerOff.h"
#include "game/dress/C_RacconDressControl.h"
#include "game/dress/C_RacconDressControlOff.h"
#include "game/dress/DragablePers.h"
#include "game/dress/DragablePersOff.h"
#include "game/dress/DressGorva.h"
#include "game/dress/DropPesonResiver.h"
#include "game/dress/DropPesonResiverOff.h"
#include "game/dress/ItemListener.h"
#include "game/dress/TapablePers.h"
#include "game/dress/TapablePersOff.h"

namespace {

using engine::Behaviour;
using engine::TypeRegistry;

// Registers the dress-up types. Bases from this scene come before the types that name them:
// DressSpriteListener, then ItemListener and HideItem, then the leaves.
void RegisterDressUp() {
    using L = C_LevelController;
    // canDrug and canTap are also rewritten at run time: DragablePers::MoveBack clears both for
    // the flight and sets both on landing, so a value given by name lasts only until then.
    TypeRegistry::Component<L>("C_LevelController")
        .Base<Behaviour>()
        .Field("canDrug", &L::canDrug)
        .Field("canTap", &L::canTap)
        .Field("canDress", &L::canDress)
        .Field("maskDressed", &L::maskDressed)
        .Field("costumeDressed", &L::costumeDressed)
        .Field("pointToHandInMask", &L::pointToHandInMask)
        .Field("pointToHandInCostume", &L::pointToHandInCostume)
        .Field("hand", &L::hand)
        .Field("Wardrobes", &L::Wardrobes)
        .Field("mainTube", &L::mainTube)
        .Method("ShowHand", &L::ShowHand);
    using R = C_RacconDressControl;
    // racAnim is left out, since Start fetches it and would overwrite any given value. SlideEnd is
    // listed because an animation event calls it. The limit can be changed by name: with
    // maxInemsCountLast at 3, AllDressUp would wait for the third piece.
    TypeRegistry::Component<R>("C_RacconDressControl")
        .Base<Behaviour>()
        .Field("posDestination", &R::posDestination)
        .Field("legs", &R::legs)
        .Field("legs2", &R::legs2)
        .Field("maxInemsCountSuper", &R::maxInemsCountSuper)
        .Field("maxInemsCountLast", &R::maxInemsCountLast)
        .Field("currentDogItemsCount", &R::currentDogItemsCount)
        .Field("currentRacconItemsCount", &R::currentRacconItemsCount)
        .Method("SlideEnd", &R::SlideEnd);
    using D = C_DogDressControl;
    // Has a SlideEnd of the same name as C_RacconDressControl; the pointer given here binds this
    // class's own.
    TypeRegistry::Component<D>("C_DogDressControl")
        .Base<Behaviour>()
        .Field("maxInemsCount", &D::maxInemsCount)
        .Field("currentItemsCount", &D::currentItemsCount)
        .Method("SlideEnd", &D::SlideEnd);
    TypeRegistry::Component<C_Costum>("C_Costum")
        .Base<Behaviour>()
        .Field("rucavL", &C_Costum::rucavL)
        .Field("rucavR", &C_Costum::rucavR)
        .Method("EnableRucava", &C_Costum::EnableRucava);
    // startPosition is public but not listed, as OnBeginDrag records it for each drag. isCanDrag
    // is listed, yet Awake sets it to true, so an earlier value doesn't survive.
    TypeRegistry::Component<DragablePers>("DragablePers")
        .Base<Behaviour>()
        .Field("isInSlot", &DragablePers::isInSlot)
        .Field("isCanDrag", &DragablePers::isCanDrag)
        .Field("isCanTapBack", &DragablePers::isCanTapBack);
    TypeRegistry::Component<TapablePers>("TapablePers").Base<Behaviour>().Field("speed", &TapablePers::speed);
    // What a slot accepts is no field: it follows from the object's tag and the DressPieces rows.
    // The events are static and so don't belong to a single slot.
    TypeRegistry::Component<DropPesonResiver>("DropPesonResiver")
        .Base<Behaviour>()
        .Field("anim", &DropPesonResiver::anim)
        .Field("player", &DropPesonResiver::player);
    // Carries the sprite field for the whole listener family. The event and the show flag aren't
    // registered, because the constructors fix them.
    TypeRegistry::Component<DressSpriteListener>("DressSpriteListener")
        .Base<Behaviour>()
        .Field("sprite", &DressSpriteListener::sprite);
    TypeRegistry::Component<ItemListener>("ItemListener").Base<DressSpriteListener>();
    TypeRegistry::Component<HideItem>("HideItem").Base<DressSpriteListener>();
    // A leaf adds no members; its type alone picks the event. SpiderMask, for example, passes
    // DressEvent::SpiderMask and, through ItemListener, true for showing.
    TypeRegistry::Component<SuperCostume>("SuperCostume").Base<ItemListener>();
    TypeRegistry::Component<SuperMask>("SuperMask").Base<ItemListener>();
    TypeRegistry::Component<BatCostume>("BatCostume").Base<ItemListener>();
    TypeRegistry::Component<BatMask>("BatMask").Base<ItemListener>();
    TypeRegistry::Component<SpiderCostume>("SpiderCostume").Base<ItemListener>();
    TypeRegistry::Component<SpiderMask>("SpiderMask").Base<ItemListener>();
    TypeRegistry::Component<IronCostume>("IronCostume").Base<ItemListener>();
    TypeRegistry::Component<IronMask>("IronMask").Base<ItemListener>();
    TypeRegistry::Component<HulkCostume>("HulkCostume").Base<ItemListener>();
    TypeRegistry::Component<HulkMask>("HulkMask").Base<ItemListener>();
    // These two pass false for showing. HideBody turns its sprite off for the "spider", "hulk" and
    // "iron" rows, HideHead for "Maskspider" and "Maskhulk".
    TypeRegistry::Component<HideBody>("HideBody").Base<HideItem>();
    TypeRegistry::Component<HideHead>("HideHead").Base<HideItem>();
}

// Registers the dress-off types. Apart from DressGorva and AItem their names end in Off, which
// keeps them distinct from their dress-up counterparts in the same registry.
void RegisterDressOff() {
    using L = C_LevelControllerOff;
    // The item limits and currentRacconItemsCount exist here and on C_RacconDressControlOff as
    // separate members, so setting one by name leaves the other unchanged.
    TypeRegistry::Component<L>("C_LevelControllerOff")
        .Base<Behaviour>()
        .Field("canDrug", &L::canDrug)
        .Field("canTap", &L::canTap)
        .Field("pointToHandInMask", &L::pointToHandInMask)
        .Field("pointToHandInBody", &L::pointToHandInBody)
        .Field("hand", &L::hand)
        .Field("gorva", &L::gorva)
        .Field("masks", &L::masks)
        .Field("bodies", &L::bodies)
        .Field("mask", &L::mask)
        .Field("body", &L::body)
        .Field("Wardrobes", &L::Wardrobes)
        .Field("mainTube", &L::mainTube)
        .Field("maskDressedOff", &L::maskDressedOff)
        .Field("costumeDressedOff", &L::costumeDressedOff)
        .Field("maxInemsCountSuper", &L::maxInemsCountSuper)
        .Field("maxInemsCountLast", &L::maxInemsCountLast)
        .Field("currentRacconItemsCount", &L::currentRacconItemsCount)
        .Method("ShowHand", &L::ShowHand)
        .Method("WinEnded", &L::WinEnded);
    using R = C_RacconDressControlOff;
    // The three leg helpers have no caller in code, so these method entries are how scene data
    // gets at them.
    TypeRegistry::Component<R>("C_RacconDressControlOff")
        .Base<Behaviour>()
        .Field("posDestination", &R::posDestination)
        .Field("legs", &R::legs)
        .Field("legs2", &R::legs2)
        .Field("maxInemsCountSuper", &R::maxInemsCountSuper)
        .Field("maxInemsCountLast", &R::maxInemsCountLast)
        .Field("currentDogItemsCount", &R::currentDogItemsCount)
        .Field("currentRacconItemsCount", &R::currentRacconItemsCount)
        .Method("Move", &R::Move)
        .Method("HideLegs", &R::HideLegs)
        .Method("HideLegs2", &R::HideLegs2)
        .Method("ShowLegs", &R::ShowLegs);
    // The five lists start empty, and a costume whose list stays empty shows nothing on its event.
    TypeRegistry::Component<DressGorva>("DressGorva")
        .Base<Behaviour>()
        .Field("ironElements", &DressGorva::ironElements)
        .Field("hulkElements", &DressGorva::hulkElements)
        .Field("spiderElements", &DressGorva::spiderElements)
        .Field("batElements", &DressGorva::batElements)
        .Field("superElements", &DressGorva::superElements)
        .Method("DectivateCostum", &DressGorva::DectivateCostum);
    // currentHero and startPosition are left out because Awake fills them, from C_Game_Controller
    // and from the transform.
    TypeRegistry::Component<DragablePersOff>("DragablePersOff")
        .Base<Behaviour>()
        .Field("isInSlot", &DragablePersOff::isInSlot)
        .Field("isCanDrag", &DragablePersOff::isCanDrag)
        .Field("isCanTapBack", &DragablePersOff::isCanTapBack);
    TypeRegistry::Component<TapablePersOff>("TapablePersOff")
        .Base<Behaviour>()
        .Field("speed", &TapablePersOff::speed);
    // Nothing to list: the object's tag decides which piece the place takes, and ItemInPos is
    // static.
    TypeRegistry::Component<DropPesonResiverOff>("DropPesonResiverOff").Base<Behaviour>();
    TypeRegistry::Component<AItem>("AItem")
        .Base<Behaviour>()
        .Method("On_Activate", &AItem::On_Activate)
        .Method("On_Deactivate", &AItem::On_Deactivate);
    // The leaves from here on name AItem as their base, so its entry comes first.
    TypeRegistry::Component<SuperCostumeOff>("SuperCostumeOff").Base<AItem>();
    TypeRegistry::Component<SuperMaskOff>("SuperMaskOff").Base<AItem>();
    TypeRegistry::Component<BatCostumeOff>("BatCostumeOff").Base<AItem>();
    TypeRegistry::Component<BatMaskOff>("BatMaskOff").Base<AItem>();
    TypeRegistry::Component<SpiderCostumeOff>("SpiderCostumeOff").Base<AItem>();
    TypeRegistry::Component<SpiderMaskOff>("SpiderMaskOff").Base<AItem>();
    TypeRegistry::Component<IronCostumeOff>("IronCostumeOff").Base<AItem>();
    TypeRegistry::Component<IronMaskOff>("IronMaskOff").Base<AItem>();
    TypeRegistry::Component<HulkCostumeOff>("HulkCostumeOff").Base<AItem>();
    TypeRegistry::Component<HulkMaskOff>("HulkMaskOff").Base<AItem>();
    TypeRegistry::Component<HideBodyOff>("HideBodyOff").Base<AItem>();
    TypeRegistry::Component<HideDressOff>("HideDressOff").Base<AItem>();
    TypeRegistry::Component<HideHeadOff>("HideHeadOff").Base<AItem>();
}

} // namespace

// The one function here that other source files can call; the two it runs are local to the unnamed
// namespace.
void RegisterDressTypes() {
    RegisterDressUp();
    RegisterDressOff();
}
