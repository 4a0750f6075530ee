# Whole-game runs of the hub: a first visit taps a costume during the introduction and then the first card
# and reaches DressUp with the monster logged; a full row taps the all-heroes choice and reaches AllFight; a
# fresh run saves the first visit's four stars and the advanced threat.
# cmake -DGORVA=<exe> -DWORK=<folder> -DPLAY=<folder of the scripts> -P IntroRuns.cmake
function(run name)
  execute_process(COMMAND ${GORVA} --headless --scene Intro --platform android --offline ${ARGN}
                          --data-dir ${WORK}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}:\n${out}${err}")
  endif()
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_in name text haystack)
  string(FIND "${haystack}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: '${text}' is missing:\n${haystack}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})

run(first-visit --seconds 30 --script ${PLAY}/intro-first-visit.json)
expect_in(first-visit "Scene \"DressUp\" is now the active scene" "${log}")
file(READ ${WORK}/first-visit/data/analytics.jsonl analytics)
expect_in(first-visit "\"name\":\"Target Boss:\"" "${analytics}")

file(WRITE ${WORK}/all-heroes/data/prefs.json
     "{\"ints\": {\"countFilledStars\": 5}, \"strings\": {\"levelActivated\": \"True\", \"firstIntroPlayed\": \"True\"}}")
run(all-heroes --seconds 20 --script ${PLAY}/intro-all-heroes.json)
expect_in(all-heroes "Scene \"AllFight\" is now the active scene" "${log}")

run(fresh --seconds 6 --screenshot ${WORK}/intro.png)
if(NOT EXISTS ${WORK}/intro.png)
  message(FATAL_ERROR "fresh: no screenshot of the hub")
endif()
file(READ ${WORK}/fresh/data/prefs.json prefs)
foreach(pair "strings;firstIntroPlayed;True" "ints;countFilledStars;4" "ints;indexBoss;0")
  list(GET pair 0 kind)
  list(GET pair 1 key)
  list(GET pair 2 want)
  string(JSON got ERROR_VARIABLE missing GET "${prefs}" ${kind} ${key})
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "fresh: ${kind}.${key} is '${got}' ${missing}, expected '${want}':\n${prefs}")
  endif()
endforeach()
