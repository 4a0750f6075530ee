# Whole-game runs of the flying costumes' travel: the space level played with taps to its star panel, the
# result panel's button to the road cut-scene and its continue button to the monster's city level; the sky
# level with a finger held through the training to its end and the continue button to the cut-scene.
# cmake -DGORVA=<exe> -DWORK=<folder> -DPLAY=<folder of the scripts> -P TravelRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/PlayRuns.cmake)

file(REMOVE_RECURSE ${WORK})

foreach(scene PlayGroundSpace PlaygroundSky RoadMylt)
  run(shot-${scene} --scene ${scene} --seconds 6 --screenshot ${WORK}/${scene}.png)
  expect_in_order(shot-${scene} "Scene \"${scene}\" is now the active scene")
  if(NOT EXISTS ${WORK}/${scene}.png)
    message(FATAL_ERROR "shot-${scene}: no screenshot")
  endif()
endforeach()

run(space --platform android --offline --scene PlayGroundSpace --seconds 150 --script ${PLAY}/space-to-city.json)
string(REGEX MATCH "Scene \"Play[Gg]round_[A-Za-z]+\" is now the active scene" city "${log}")
if(NOT city)
  message(FATAL_ERROR "space: no city level:\n${log}")
endif()
expect_in_order(space "<color=black>PointOnMap.SetLevelDone(СalcStars());</color>"
                "Scene \"RoadMylt\" is now the active scene" "${city}")
file(READ ${WORK}/space/data/analytics.jsonl log)
expect_in_order(space "\"name\":\"Playground_Space\",\"params\":{\"message\":\"Start level\"}"
                "\"name\":\"Playground_Space\",\"params\":{\"message\":\"Finish level\"}")

run(sky --platform android --offline --scene PlaygroundSky --seconds 120 --script ${PLAY}/sky-to-cutscene.json)
expect_in_order(sky "Scene \"PlaygroundSky\" is now the active scene" "Scene \"RoadMylt\" is now the active scene")
file(READ ${WORK}/sky/data/analytics.jsonl log)
expect_in_order(sky "\"name\":\"Playground_Sky\",\"params\":{\"message\":\"Start level\"}"
                "\"name\":\"Playground_Sky\",\"params\":{\"message\":\"Finish level\"}")
