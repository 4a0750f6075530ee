# Whole runs of "Fight_Meteor" on the Android stand-ins: the win script beats the lava monster and the win
# panel's button leads to DressOff; the lose script never attacks, and the fail panel's button leads there.
# A screenshot at 6 s shows the hero, the monster and the bar.
# cmake -DGORVA=<exe> -DWORK=<folder> -DPLAY=<tests/play> -P FightMeteorRuns.cmake
function(run name)
  execute_process(COMMAND ${GORVA} --headless --platform android --offline --seed 1 --scene Fight_Meteor
                          --script ${PLAY}/fight-meteor-${name}.json ${ARGN} --data-dir ${WORK}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}:\n${out}${err}")
  endif()
  set(log "${out}${err}" PARENT_SCOPE)
  file(READ ${WORK}/${name}/data/analytics.jsonl events)
  set(events "${events}" PARENT_SCOPE)
endfunction()

function(expect_in_order name text)
  set(from 0)
  foreach(line ${ARGN})
    string(SUBSTRING "${text}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: '${line}' missing or out of order:\n${text}")
    endif()
    math(EXPR from "${from} + ${at}")
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})

run(win --seconds 90)
expect_in_order(win "${log}" "Start win level" "Scene \"DressOff\" is now the active scene")
expect_in_order(win "${events}" "\"name\":\"Fight_Meteor\",\"params\":{\"message\":\"Start level\"}"
                "\"name\":\"Fight_Meteor\",\"params\":{\"message\":\"Finish: WIN\"}")

run(lose --seconds 90)
expect_in_order(lose "${log}" "Scene \"DressOff\" is now the active scene")
expect_in_order(lose "${events}" "\"name\":\"Fight_Meteor\",\"params\":{\"message\":\"Start level\"}"
                "\"name\":\"Fight_Meteor\",\"params\":{\"message\":\"Finish: FAIL\"}")
string(FIND "${log}" "Start win level" won)
if(NOT won EQUAL -1)
  message(FATAL_ERROR "lose: the fight was won:\n${log}")
endif()

# 6 s at 64 frames a second.
execute_process(COMMAND ${GORVA} --headless --platform android --offline --seed 1 --scene Fight_Meteor
                        --frames 385 --screenshot-every 384 ${WORK}/shot --data-dir ${WORK}/shot-data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/shot/frame_000384.png)
  message(FATAL_ERROR "shot: no screenshot at 6 s (${rc}):\n${out}${err}")
endif()
