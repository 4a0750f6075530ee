/*
 * Pairs the SystemLanguage values with their names through ENGINE_ENUM_NAMES; it is a plain table
 * with no logic of its own.
 */
#pragma once
// English names of the system languages ("Russian"), as the platform reports them.
#include "engine/core/EnumNames.h"
#include "engine/platform/Application.h"

namespace engine {

// Each text repeats the spelling of its enumerator, so there are no spaces or hyphens:
// SerboCroatian and ChineseSimplified are single words. Each value and each text appears once,
// which keeps the pairing unambiguous in both directions; a new entry has to keep that. Chinese,
// ChineseSimplified and ChineseTraditional are three separate entries, and none of them stands for
// another. Unknown is an ordinary pair with a text of its own. The entries run alphabetically up
// to Vietnamese, followed by the two Chinese variants and Unknown.
ENGINE_ENUM_NAMES(SystemLanguage, {SystemLanguage::Afrikaans, "Afrikaans"},
                  {SystemLanguage::Arabic, "Arabic"}, {SystemLanguage::Basque, "Basque"},
                  {SystemLanguage::Belarusian, "Belarusian"}, {SystemLanguage::Bulgarian, "Bulgarian"},
                  {SystemLanguage::Catalan, "Catalan"}, {SystemLanguage::Chinese, "Chinese"},
                  {SystemLanguage::Czech, "Czech"}, {SystemLanguage::Danish, "Danish"},
                  {SystemLanguage::Dutch, "Dutch"}, {SystemLanguage::English, "English"},
                  {SystemLanguage::Estonian, "Estonian"}, {SystemLanguage::Faroese, "Faroese"},
                  {SystemLanguage::Finnish, "Finnish"}, {SystemLanguage::French, "French"},
                  {SystemLanguage::German, "German"}, {SystemLanguage::Greek, "Greek"},
                  {SystemLanguage::Hebrew, "Hebrew"}, {SystemLanguage::Hungarian, "Hungarian"},
                  {SystemLanguage::Icelandic, "Icelandic"}, {SystemLanguage::Indonesian, "Indonesian"},
                  {SystemLanguage::Italian, "Italian"}, {SystemLanguage::Japanese, "Japanese"},
                  {SystemLanguage::Korean, "Korean"}, {SystemLanguage::Latvian, "Latvian"},
                  {SystemLanguage::Lithuanian, "Lithuanian"}, {SystemLanguage::Norwegian, "Norwegian"},
                  {SystemLanguage::Polish, "Polish"}, {SystemLanguage::Portuguese, "Portuguese"},
                  {SystemLanguage::Romanian, "Romanian"}, {SystemLanguage::Russian, "Russian"},
                  {SystemLanguage::SerboCroatian, "SerboCroatian"}, {SystemLanguage::Slovak, "Slovak"},
                  {SystemLanguage::Slovenian, "Slovenian"}, {SystemLanguage::Spanish, "Spanish"},
                  {SystemLanguage::Swedish, "Swedish"}, {SystemLanguage::Thai, "Thai"},
                  {SystemLanguage::Turkish, "Turkish"}, {SystemLanguage::Ukrainian, "Ukrainian"},
                  {SystemLanguage::Vietnamese, "Vietnamese"},
                  {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
                  {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
                  {SystemLanguage::Unknown, "Unknown"})

} // namespace engine
