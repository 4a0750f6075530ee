#pragma once
// The start-up hook of the localization (after the first scene): the resource clip store and the detected
// language.
namespace KWB::Localization {

class InitLocalization {
public:
    static void Init();
};

} // namespace KWB::Localization
