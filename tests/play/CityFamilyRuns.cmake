# Whole runs of the family city levels: each level shows its street with the hero and the monster and logs
# "Start level" under its own name; the flower level ends on its time (not before) with the hero hit on the
# way; the brown level's home control leaves it for the hub with "Left level".
# cmake -DGORVA=<exe> -DWORK=<folder> -DPLAY=<folder of the scripts> -DRUN=shot-<scene>|flower-44|flower-47|brown-exit
#       -P CityFamilyRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/PlayRuns.cmake)

# A run of one city scene on the mobile branches; its analytics file in `analytics`.
function(city_run name scene)
  run(${name} --scene ${scene} --platform android --offline --seed 1 ${ARGN})
  set(log "${log}" PARENT_SCOPE)
  file(READ ${WORK}/${name}/data/analytics.jsonl events)
  set(analytics "${events}" PARENT_SCOPE)
endfunction()

function(expect_in name text haystack)
  string(FIND "${haystack}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: '${text}' is missing:\n${haystack}")
  endif()
endfunction()

function(expect_not_in name text haystack)
  string(FIND "${haystack}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${name}: '${text}' should not be there:\n${haystack}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})

if(RUN MATCHES "^shot-(.+)$")
  set(scene ${CMAKE_MATCH_1})
  string(REPLACE "PlayGround_" "Playground_" level ${scene})
  city_run(${scene} ${scene} --seconds 8 --screenshot ${WORK}/${scene}.png)
  expect_not_in(${scene} "unknown" "${log}")
  expect_in(${scene} "\"name\":\"${level}\",\"params\":{\"message\":\"Start level\"}" "${analytics}")
  if(NOT EXISTS ${WORK}/${scene}.png)
    message(FATAL_ERROR "${scene}: no screenshot")
  endif()
elseif(RUN STREQUAL "flower-44")
  city_run(flower-44 Playground_Flower --seconds 44)
  expect_not_in(flower-44 "Finish level" "${analytics}")
elseif(RUN STREQUAL "flower-47")
  city_run(flower-47 Playground_Flower --seconds 47)
  expect_in(flower-47 "\"name\":\"Playground_Flower\",\"params\":{\"message\":\"Finish level\"}" "${analytics}")
  expect_in(flower-47 "coll.tag = " "${log}")
elseif(RUN STREQUAL "brown-exit")
  city_run(brown-exit Playground_Brown --seconds 7 --script ${PLAY}/city-exit.json)
  expect_in(brown-exit "\"name\":\"Playground_Brown\",\"params\":{\"message\":\"Left level\"}" "${analytics}")
  expect_in(brown-exit "Scene \"Intro\" is now the active scene" "${log}")
else()
  message(FATAL_ERROR "unknown RUN '${RUN}'")
endif()
