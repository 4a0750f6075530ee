#!/usr/bin/env bash
# Writes the game's sounds under assets/Resources/Sounds: effects and music loops from synth.py's tables,
# and every voice line of voices.tsv in each language, spoken by espeak-ng. sox turns them into mono
# 22.05 kHz OGG. Needs python3, sox (with its OGG format) and espeak-ng; the build and the tests do not.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sounds="$here/../../assets/Resources/Sounds"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

python3 "$here/synth.py" "$tmp/fx"
for wav in "$tmp"/fx/*.wav; do
  name="$(basename "$wav" .wav)"
  sox "$wav" -r 22050 -c 1 -C 2 "$sounds/NonLanguage/$name.ogg"
done

python3 "$here/monster_sounds.py"
python3 "$here/fight_monster_sounds.py"

# language folder, espeak-ng voice, column of voices.tsv
for lang in "English en 2" "Russian ru 3"; do
  set -- $lang
  mkdir -p "$sounds/MultiLanguage/$1"
  grep -v '^#' "$here/voices.tsv" | while IFS=$'\t' read -r -a row; do
    key="${row[0]}"
    text="${row[$(($3 - 1))]}"
    # Gorva speaks high; the monsters' lines ("b-N") are low and slow.
    voice="+f3" speed=150 pitch=250
    case "$key" in b-*) voice="+m3" speed=130 pitch=-350 ;; esac
    espeak-ng -v "$2$voice" -s "$speed" -p 65 -w "$tmp/voice.wav" "$text"
    sox "$tmp/voice.wav" -r 22050 -c 1 -C 1 "$sounds/MultiLanguage/$1/$key.ogg" \
      pitch "$pitch" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.05 0.1 norm -1
  done
done

# The rate-me dialog's voice line per language, beside its text (Resources/RateMeModuleRes/RateMeText.txt).
rateme="$here/../../assets/Resources/RateMeModuleRes"
mkdir -p "$rateme"
for lang in "English en" "Russian ru"; do
  set -- $lang
  text="$(grep "^$1:" "$rateme/RateMeText.txt" | cut -d: -f2-)"
  espeak-ng -v "$2+f3" -s 150 -p 65 -w "$tmp/voice.wav" "$text"
  sox "$tmp/voice.wav" -r 22050 -c 1 -C 1 "$rateme/rateme_$1.ogg" \
    pitch 250 silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.05 0.1 norm -1
done
