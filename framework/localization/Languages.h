#pragma once
// The languages the framework can speak. The numbers are stored in the player preferences; the names are used
// in folder and resource names and to match the device language.
#include "engine/core/EnumNames.h"

namespace KWB {

class Languages {
public:
    enum class Language : int {
        None = 0,
        Arabic = 1,
        Chinese = 6,
        Czech = 7,
        Danish = 8,
        Dutch = 9,
        English = 10,
        Finnish = 13,
        French = 14,
        German = 15,
        Greek = 16,
        Italian = 21,
        Japanese = 22,
        Norwegian = 26,
        Polish = 27,
        Portuguese = 28,
        Romanian = 29,
        Russian = 30,
        Spanish = 34,
        Swedish = 35,
        Turkish = 37,
        Hindi = 50,
        Hebrew = 17,
        Indonesian = 20,
        Korean = 23,
        Thai = 36,
        Ukrainian = 38,
        Catalan = 5,
        Belarusian = 3,
        Vietnamese = 39,
    };
};

ENGINE_ENUM_NAMES(Languages::Language, {Languages::Language::None, "None"},
                  {Languages::Language::Arabic, "Arabic"}, {Languages::Language::Chinese, "Chinese"},
                  {Languages::Language::Czech, "Czech"}, {Languages::Language::Danish, "Danish"},
                  {Languages::Language::Dutch, "Dutch"}, {Languages::Language::English, "English"},
                  {Languages::Language::Finnish, "Finnish"}, {Languages::Language::French, "French"},
                  {Languages::Language::German, "German"}, {Languages::Language::Greek, "Greek"},
                  {Languages::Language::Italian, "Italian"}, {Languages::Language::Japanese, "Japanese"},
                  {Languages::Language::Norwegian, "Norwegian"}, {Languages::Language::Polish, "Polish"},
                  {Languages::Language::Portuguese, "Portuguese"},
                  {Languages::Language::Romanian, "Romanian"}, {Languages::Language::Russian, "Russian"},
                  {Languages::Language::Spanish, "Spanish"}, {Languages::Language::Swedish, "Swedish"},
                  {Languages::Language::Turkish, "Turkish"}, {Languages::Language::Hindi, "Hindi"},
                  {Languages::Language::Hebrew, "Hebrew"}, {Languages::Language::Indonesian, "Indonesian"},
                  {Languages::Language::Korean, "Korean"}, {Languages::Language::Thai, "Thai"},
                  {Languages::Language::Ukrainian, "Ukrainian"}, {Languages::Language::Catalan, "Catalan"},
                  {Languages::Language::Belarusian, "Belarusian"},
                  {Languages::Language::Vietnamese, "Vietnamese"})

} // namespace KWB
