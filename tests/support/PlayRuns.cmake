# Helpers of the whole-game run scripts: run(name args...) runs the game headless with its own data folder
# under WORK and leaves its output in `log`; expect_in_order(name lines...) fails unless the lines appear in
# that order; city_run(name scene args...) runs one city scene on the mobile branches.
function(run name)
  execute_process(COMMAND ${GORVA} --headless ${ARGN} --data-dir ${WORK}/${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: exit status ${rc}:\n${out}${err}")
  endif()
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_in_order name)
  set(from 0)
  foreach(line ${ARGN})
    string(SUBSTRING "${log}" ${from} -1 rest)
    string(FIND "${rest}" "${line}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: '${line}' missing or out of order:\n${log}")
    endif()
    math(EXPR from "${from} + ${at}")
  endforeach()
endfunction()

# A run of one city scene; the lines of both analytics sinks in `analytics`.
function(city_run name scene)
  run(${name} --scene ${scene} --platform android --offline --seed 1 ${ARGN})
  set(log "${log}" PARENT_SCOPE)
  set(events "")
  foreach(f analytics.jsonl engine_analytics.jsonl)
    if(EXISTS ${WORK}/${name}/data/${f})
      file(READ ${WORK}/${name}/data/${f} part)
      string(APPEND events "${part}")
    endif()
  endforeach()
  set(analytics "${events}" PARENT_SCOPE)
endfunction()
