# The demonstration scene over a copy of the game data without the finger template: the run logs that the
# finger manager is not initialised, shows no hand and ends normally.
# cmake -DGORVA=<exe> -DASSETS=<assets> -DWORK=<folder> -P RunWithoutFinger.cmake
file(REMOVE_RECURSE ${WORK})
file(COPY ${ASSETS}/ DESTINATION ${WORK}/assets)
file(REMOVE_RECURSE ${WORK}/assets/Resources/FingerTutorial/Prefabs)
execute_process(
  COMMAND ${GORVA} --headless --scene FingerDemo --seconds 2 --assets ${WORK}/assets --data-dir ${WORK}/data
          --screenshot ${WORK}/no-finger.png
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(log "${out}${err}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit status ${rc}:\n${log}")
endif()
string(FIND "${log}" "Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no line about the finger manager:\n${log}")
endif()
