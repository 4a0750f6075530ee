#pragma once
// The rate-me scene offer (priority 50): when one of its scenes is left and the module's rules allow, it
// marks the dialog as shown on its scene, redirects the change there, and once the dialog closes continues to
// the scene that was asked for. Registered only on Android and in development runs.
#include "framework/scenes/SceneOfferBase.h"

namespace RateMePlugin {

class RataMeBaseOffer : public KWB::SceneManagement::SceneOfferBase {
public:
    int priority() const override { return 50; }
    bool IsEmpty() override;
    bool CanBeShown(const std::string& current_scene) override;
    KWB::OfferReply OnShow(const std::string& current_scene) override;

    virtual bool ExtraConditions(const std::string& current_scene, const std::string& target_scene);
    virtual void OnShowDialog(const std::string& current_scene, const std::string& target_scene);
    virtual bool IsCanBeShown(const std::string& current_scene);

private:
    void OnCloseDialog(bool positive);
};

} // namespace RateMePlugin
