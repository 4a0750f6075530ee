# Whole runs of "Fight_Meteor" on the Android stand-ins: the win script beats the lava monster and the win
# panel's button leads to DressOff; the lose script never attacks, and the fail panel's button leads there.
# A screenshot at 6 s shows the hero, the monster and the bar.
# cmake -DGORVA=<exe> -DWORK=<folder> -DPLAY=<tests/play> -P FightMeteorRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/PlayRuns.cmake)

set(fight --platform android --offline --seed 1 --scene Fight_Meteor)

# The analytics events of a run, checked in order like its log.
function(expect_events name)
  file(READ ${WORK}/${name}/data/analytics.jsonl log)
  expect_in_order(${name} ${ARGN})
endfunction()

file(REMOVE_RECURSE ${WORK})

run(win ${fight} --script ${PLAY}/fight-meteor-win.json --seconds 90)
expect_in_order(win "Start win level" "Scene \"DressOff\" is now the active scene")
expect_events(win "\"name\":\"Fight_Meteor\",\"params\":{\"message\":\"Start level\"}"
              "\"name\":\"Fight_Meteor\",\"params\":{\"message\":\"Finish: WIN\"}")

run(lose ${fight} --script ${PLAY}/fight-meteor-lose.json --seconds 90)
expect_in_order(lose "Scene \"DressOff\" is now the active scene")
string(FIND "${log}" "Start win level" won)
if(NOT won EQUAL -1)
  message(FATAL_ERROR "lose: the fight was won:\n${log}")
endif()
expect_events(lose "\"name\":\"Fight_Meteor\",\"params\":{\"message\":\"Start level\"}"
              "\"name\":\"Fight_Meteor\",\"params\":{\"message\":\"Finish: FAIL\"}")

# 6 s at 64 frames a second.
run(shot ${fight} --frames 385 --screenshot-every 384 ${WORK}/shot/frames)
if(NOT EXISTS ${WORK}/shot/frames/frame_000384.png)
  message(FATAL_ERROR "shot: no screenshot at 6 s:\n${log}")
endif()
