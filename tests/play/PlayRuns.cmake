# The whole-game runs of tests/play/runs.json: one test per entry (named after it, label "play"), the
# coverage of the build list, the determinism of "whole-pass" run twice with one seed and of "road-pass" on the
# Android stand-ins run five times. Each run keeps its
# log, data and pictures under the build tree in play/<name>/.
add_library(play_run STATIC ${CMAKE_CURRENT_LIST_DIR}/runner/RunEntry.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/runner/RunReport.cpp)
target_include_directories(play_run PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(play_run PUBLIC nlohmann_json::nlohmann_json)
gorva_warnings(play_run)
add_executable(play_runner ${CMAKE_CURRENT_LIST_DIR}/runner/main.cpp)
target_link_libraries(play_runner PRIVATE play_run)
gorva_warnings(play_runner)
if(TARGET test_play)
  target_link_libraries(test_play PRIVATE play_run)
endif()

set(play_runs_file ${CMAKE_CURRENT_LIST_DIR}/runs.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${play_runs_file})
file(READ ${play_runs_file} play_runs_json)
string(JSON play_run_count LENGTH "${play_runs_json}" runs)
set(play_runner_args --runs ${play_runs_file} --gorva $<TARGET_FILE:gorva> --play ${CMAKE_CURRENT_LIST_DIR}
                     --out ${PROJECT_BINARY_DIR}/play --project ${PROJECT_SOURCE_DIR}/assets/project.json)
set(play_env "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
math(EXPR play_last "${play_run_count} - 1")
foreach(i RANGE ${play_last})
  string(JSON play_name GET "${play_runs_json}" runs ${i} name)
  add_test(NAME ${play_name} COMMAND play_runner run ${play_name} ${play_runner_args})
  set_tests_properties(${play_name} PROPERTIES TIMEOUT 240 LABELS play ENVIRONMENT "${play_env}")
endforeach()
add_test(NAME play-coverage COMMAND play_runner coverage ${play_runner_args})
set_tests_properties(play-coverage PROPERTIES TIMEOUT 30 LABELS play)
add_test(NAME play-determinism COMMAND play_runner twice whole-pass --seed 4242 ${play_runner_args})
set_tests_properties(play-determinism PROPERTIES TIMEOUT 600 LABELS play ENVIRONMENT "${play_env}")
# The Android stand-ins answer on game time: five runs of "road-pass" with one seed take one scene path.
add_test(NAME play-android-determinism COMMAND play_runner same road-pass --times 5 --seed 7 ${play_runner_args})
set_tests_properties(play-android-determinism PROPERTIES TIMEOUT 600 LABELS play PROCESSORS 5
  ENVIRONMENT "${play_env}")

# The window build under a virtual X server plays the start of "whole-pass" to the hub and writes the picture.
find_program(PLAY_XVFB_RUN xvfb-run)
if(PLAY_XVFB_RUN)
  set(play_window_dir ${PROJECT_BINARY_DIR}/play/window)
  add_test(NAME play-window
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
            LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/window-lsan.supp ${PLAY_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:gorva>
            --script ${CMAKE_CURRENT_LIST_DIR}/whole-pass.json --seconds 40
            --screenshot ${play_window_dir}/F.png --data-dir ${play_window_dir})
  set_tests_properties(play-window PROPERTIES TIMEOUT 180 LABELS play
    PASS_REGULAR_EXPRESSION "Scene \"Intro\" is now the active scene")
endif()
