# Whole-game runs of the menus: the title hands over to the menu by itself, the play button reaches Intro,
# and an unreadable save file is kept aside with defaults written in its place.
# cmake -DGORVA=<exe> -DWORK=<folder> -DTAPS=<script> -P MenuRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/PlayRuns.cmake)

file(REMOVE_RECURSE ${WORK})

run(first --seconds 20 --screenshot ${WORK}/first/menu.png)
expect_in_order(first "Scene \"KWB_Splash\" is now the active scene" "Scene \"MainMenu\" is now the active scene")
if(NOT EXISTS ${WORK}/first/menu.png)
  message(FATAL_ERROR "first: no screenshot")
endif()

run(play --scene MainMenu --seconds 6 --script ${TAPS})
expect_in_order(play "Scene \"MainMenu\" is now the active scene" "Scene \"Intro\" is now the active scene")

file(WRITE ${WORK}/corrupt/data/Save.json "{oops")
run(corrupt --scene MainMenu --seconds 2)
file(READ ${WORK}/corrupt/data/Save.json save)
string(JSON city GET "${save}" cityIndex)
string(JSON type GET "${save}" mg5 0 gameType)
string(JSON count LENGTH "${save}" mg5)
if(NOT city EQUAL 0 OR NOT type EQUAL -1 OR NOT count EQUAL 1)
  message(FATAL_ERROR "corrupt: Save.json is not the defaults:\n${save}")
endif()
file(GLOB aside ${WORK}/corrupt/data/Save.json.corrupt-*)
list(LENGTH aside kept)
if(NOT kept EQUAL 1)
  message(FATAL_ERROR "corrupt: the unreadable file was not kept aside:\n${log}")
endif()
file(READ ${aside} old)
if(NOT old STREQUAL "{oops")
  message(FATAL_ERROR "corrupt: the kept file differs: ${old}")
endif()
