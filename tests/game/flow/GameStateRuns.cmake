# Whole-game runs of the saved progress: a fresh run saves the eight keys with their defaults; stored values
# out of range are mended; the home button of a placeholder fight leads to DressOff.
# cmake -DGORVA=<exe> -DWORK=<folder> -DTAPS=<script> -P GameStateRuns.cmake
function(run name)
  execute_process(COMMAND ${GORVA} --headless ${ARGN} --data-dir ${WORK}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}:\n${out}${err}")
  endif()
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_prefs name)
  file(READ ${WORK}/${name}/data/prefs.json prefs)
  set(i 0)
  list(LENGTH ARGN n)
  while(i LESS n)
    list(GET ARGN ${i} kind)
    math(EXPR i "${i} + 1")
    list(GET ARGN ${i} key)
    math(EXPR i "${i} + 1")
    list(GET ARGN ${i} want)
    math(EXPR i "${i} + 1")
    string(JSON got ERROR_VARIABLE missing GET "${prefs}" ${kind} ${key})
    if(NOT got STREQUAL want)
      message(FATAL_ERROR "${name}: ${kind}.${key} is '${got}' ${missing}, expected '${want}':\n${prefs}")
    endif()
  endwhile()
endfunction()

file(REMOVE_RECURSE ${WORK})

run(fresh --seconds 3)
expect_prefs(fresh strings firstIntroPlayed False strings levelActivated False strings trainPlaygroundDone False
             strings trainRoadDone False strings trainSkyDone False strings trainAllFight False
             ints countFilledStars 0 ints indexBoss 6)

file(WRITE ${WORK}/mended/data/prefs.json
     "{\"ints\": {\"countFilledStars\": 1000000000, \"indexBoss\": -5}, \"strings\": {\"levelActivated\": \"True\"}}")
run(mended --seconds 3)
expect_prefs(mended ints countFilledStars 5 ints indexBoss 6 strings firstIntroPlayed True)

run(home --scene Fight_Meteor --script ${TAPS} --seconds 5)
string(FIND "${log}" "Scene \"DressOff\" is now the active scene" at)
if(at EQUAL -1)
  message(FATAL_ERROR "home: the home button did not lead to DressOff:\n${log}")
endif()
expect_prefs(home ints indexBoss 6)
