# Whole runs of the family city levels: each level shows its street with the hero and the monster and logs
# "Start level" under its own name; the flower level ends on its time (not before) with the hero hit on the
# way; the brown level's home control leaves it for the hub with "Left level"; the clesh level lays eggs
# ("POS " lines) and ends on its time; the slime and tornado levels end on their time, the hero caught or hit
# on the tornado's street.
# cmake -DGORVA=<exe> -DWORK=<folder> -DPLAY=<folder of the scripts>
#       -DRUN=shot-<scene>|flower-44|flower-47|brown-exit|clesh-47|slime-47|tornado-47
#       -P CityFamilyRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/PlayRuns.cmake)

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
elseif(RUN STREQUAL "clesh-47")
  city_run(clesh-47 Playground_Clesh --seconds 47)
  expect_in_order(clesh-47 "POS (" "POS (")
  expect_in(clesh-47 "\"name\":\"Playground_Clesh\",\"params\":{\"message\":\"Finish level\"}" "${analytics}")
elseif(RUN STREQUAL "slime-47")
  city_run(slime-47 Playground_Slime --seconds 47 --screenshot ${WORK}/slime-47.png)
  expect_in(slime-47 "\"name\":\"Playground_Slime\",\"params\":{\"message\":\"Finish level\"}" "${analytics}")
elseif(RUN STREQUAL "tornado-47")
  city_run(tornado-47 PlayGround_Tornado --seconds 47 --screenshot ${WORK}/tornado-47.png)
  expect_in(tornado-47 "\"name\":\"Playground_Tornado\",\"params\":{\"message\":\"Finish level\"}" "${analytics}")
  expect_in(tornado-47 "coll.tag = " "${log}")
else()
  message(FATAL_ERROR "unknown RUN '${RUN}'")
endif()
