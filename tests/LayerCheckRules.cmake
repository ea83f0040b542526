# The layer check refuses the includes that run up the layers and lets those that run down pass:
# each case writes a one-include source tree of its own and runs LayerCheck.cmake on it. Run by
# ctest as `cmake -DCHECK=<LayerCheck.cmake> -DWORK=<folder> -P LayerCheckRules.cmake`.
# Each case: the source file, the header it includes, whether the check passes.
set(cases
    "table/Card.cpp|ui/Wordings.h|refused"
    "ui/PlayerChoices.cpp|commands/PlayerName.h|refused"
    "feedback/BlurManager.cpp|input/TouchManager.h|refused"
    "registry/SceneManager.cpp|input/FingerChecker.h|refused"
    "commands/GameSetup.cpp|session/CustomNetworkManager.h|refused"
    "menus/MainMenu.cpp|lifecycle/GameLifecycle.h|refused"
    "platform/ui/Text.h|table/Constants.h|refused"
    "ui/Wordings.cpp|table/Constants.h|passes"
    "input/TouchManager.cpp|feedback/DeckMenu.h|passes"
    "app/PhoneScene.cpp|input/TouchManager.h|passes"
    "feedback/BlurManager.cpp|feedback/BlurCues.h|passes")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 source)
  list(GET case 1 header)
  list(GET case 2 expected)
  file(REMOVE_RECURSE ${WORK})
  file(WRITE ${WORK}/${source} "#include \"${header}\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${WORK} -P ${CHECK} RESULT_VARIABLE result OUTPUT_QUIET
                  ERROR_VARIABLE said)
  if(expected STREQUAL "refused" AND (result EQUAL 0 OR NOT said MATCHES "${source}"))
    list(APPEND failures "${source} including ${header} was not refused")
  elseif(expected STREQUAL "passes" AND NOT result EQUAL 0)
    list(APPEND failures "${source} including ${header} was refused: ${said}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The layer check judged wrongly:\n  ${text}")
endif()
