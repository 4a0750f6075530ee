# Whole runs of the service window: six taps on the menu's hidden target open it (no code in a development
# run; the deployment's code otherwise), "Close" returns to the menu; and the Android run builds the ad SDK's
# bridge without a Java error.
# cmake -DGORVA=<exe> -DWORK=<folder> -DSCRIPTS=<folder> -P HiddenWindowRuns.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/PlayRuns.cmake)

file(REMOVE_RECURSE ${WORK})
set(way "Scene \"MainMenu\" is now the active scene" "Scene \"HiddenInfo\" is now the active scene" "OnRemove"
        "Scene \"MainMenu\" is now the active scene")

run(editor --editor --scene MainMenu --script ${SCRIPTS}/hidden-window-editor.json --seconds 10)
expect_in_order(editor ${way})

# A deployment's own code, kept as its salted digest.
string(SHA256 digest "playtest7315")
file(WRITE ${WORK}/code/data/services.json "{\"service_access_code\": \"playtest:${digest}\"}")
run(code --scene MainMenu --script ${SCRIPTS}/hidden-window-code.json --seconds 10 --log-level debug)
expect_in_order(code ${way})
string(FIND "${log}" "7315" leaked)
if(NOT leaked EQUAL -1)
  message(FATAL_ERROR "code: the access code reached the log:\n${log}")
endif()

# Without the deployment's code the default one is asked for, so the same taps leave the window closed.
run(wrong --scene MainMenu --script ${SCRIPTS}/hidden-window-code.json --seconds 10)
string(FIND "${log}" "OnRemove" removed)
if(NOT removed EQUAL -1)
  message(FATAL_ERROR "wrong: a wrong code opened the window:\n${log}")
endif()

run(android --platform android --seconds 4)
expect_in_order(android "bridge made for ad types")
if(log MATCHES "java\\.lang\\.")
  message(FATAL_ERROR "android: a Java error:\n${log}")
endif()
