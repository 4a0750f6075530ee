# Whole-game runs of the road level: alone on fresh data (no road costume, so no table) it shows the road and
# gauges and logs its start; from the hub, the bat costume, the first card and the dressing lead to the road,
# a finger held through the training starts it, and the continue button leads to the monster's city level.
# cmake -DGORVA=<exe> -DWORK=<folder> -DPLAY=<folder of the scripts> -P RoadRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/PlayRuns.cmake)

file(REMOVE_RECURSE ${WORK})

play_run(alone --scene PlaygroundRoad --seconds 8 --screenshot ${WORK}/r.png)
expect_in(alone "Scene \"PlaygroundRoad\" is now the active scene" "${log}")
if(NOT EXISTS ${WORK}/r.png)
  message(FATAL_ERROR "alone: no screenshot of the road")
endif()
file(READ ${WORK}/alone/data/analytics.jsonl analytics)
expect_in(alone "\"name\":\"Playground_Road\",\"params\":{\"message\":\"Start\"}" "${analytics}")

play_run(betman --scene Intro --seconds 180 --script ${PLAY}/road-betman.json)
string(FIND "${log}" "Scene \"PlaygroundRoad\" is now the active scene" road)
string(REGEX MATCH "Scene \"Play[Gg]round_[A-Za-z]+\" is now the active scene" city "${log}")
string(FIND "${log}" "${city}" city_at)
if(road EQUAL -1 OR NOT city OR city_at LESS road)
  message(FATAL_ERROR "betman: no city level after the road:\n${log}")
endif()
file(READ ${WORK}/betman/data/analytics.jsonl analytics)
expect_in(betman "\"name\":\"Playground_Road\",\"params\":{\"message\":\"Finish\"}" "${analytics}")
