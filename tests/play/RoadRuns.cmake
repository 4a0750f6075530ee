# Whole-game runs of the road level: alone on fresh data (no road costume, so no table) it shows the road and
# gauges and logs its start; from the hub, the bat costume, the first card and the dressing lead to the road,
# a finger held through the training starts it, and the continue button leads to the monster's city level.
# cmake -DGORVA=<exe> -DWORK=<folder> -DPLAY=<folder of the scripts> -P RoadRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/PlayRuns.cmake)

file(REMOVE_RECURSE ${WORK})

run(alone --platform android --offline --scene PlaygroundRoad --seconds 8 --screenshot ${WORK}/r.png)
expect_in_order(alone "Scene \"PlaygroundRoad\" is now the active scene")
if(NOT EXISTS ${WORK}/r.png)
  message(FATAL_ERROR "alone: no screenshot of the road")
endif()
file(READ ${WORK}/alone/data/analytics.jsonl log)
expect_in_order(alone "\"name\":\"Playground_Road\",\"params\":{\"message\":\"Start\"}")

run(betman --platform android --offline --scene Intro --seconds 180 --script ${PLAY}/road-betman.json)
string(REGEX MATCH "Scene \"Play[Gg]round_[A-Za-z]+\" is now the active scene" city "${log}")
if(NOT city)
  message(FATAL_ERROR "betman: no city level:\n${log}")
endif()
expect_in_order(betman "Scene \"PlaygroundRoad\" is now the active scene" "${city}")
file(READ ${WORK}/betman/data/analytics.jsonl log)
expect_in_order(betman "\"name\":\"Playground_Road\",\"params\":{\"message\":\"Finish\"}")
