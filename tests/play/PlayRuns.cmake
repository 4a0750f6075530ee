# Helpers of the whole-game run scripts: one run of the game on its own data folder, and a text check.
# play_run(name args...) runs ${GORVA} headless on Android, offline, with ${WORK}/<name> as its data folder,
# fails on a non-zero status and leaves the run's output in `log`.
function(play_run name)
  execute_process(COMMAND ${GORVA} --headless --platform android --offline ${ARGN} --data-dir ${WORK}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}:\n${out}${err}")
  endif()
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_in name text haystack)
  string(FIND "${haystack}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: '${text}' is missing:\n${haystack}")
  endif()
endfunction()
