# Fails when an include crosses a layer the wrong way: the engine layer includes no game header,
# only platform/net includes asio, and only the drawing, input, audio, ui and resources folders of
# the engine layer include SDL, and game folders include nothing above them: the scene registry sits
# below the commands and the session events above them; the account and advertising components sit
# below the menus, and the menus below the game's lifecycle. Run by ctest as
# `cmake -DSRC=<src> -P LayerCheck.cmake`.
set(game_folders table registry commands input feedback audio history session panels catalogue ui services menus lifecycle app)
# Each entry: a folder, then the folders above it that it may not include.
set(upward_rules
    "table registry commands session panels app"
    "registry commands session panels app"
    "commands session panels app"
    "services menus lifecycle app"
    "menus lifecycle app"
    "lifecycle app")
set(sdl_folders render input audio ui resources)
set(violations "")

file(GLOB_RECURSE sources ${SRC}/*.h ${SRC}/*.cpp)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH rel ${SRC} ${source})
  file(STRINGS ${source} includes REGEX "^#include")
  foreach(line IN LISTS includes)
    if(rel MATCHES "^platform/")
      foreach(folder IN LISTS game_folders)
        if(line MATCHES "\"${folder}/")
          list(APPEND violations "${rel}: ${line}")
        endif()
      endforeach()
    endif()
    foreach(rule IN LISTS upward_rules)
      string(REPLACE " " ";" rule "${rule}")
      list(POP_FRONT rule folder)
      if(rel MATCHES "^${folder}/")
        foreach(above IN LISTS rule)
          if(line MATCHES "\"${above}/")
            list(APPEND violations "${rel}: ${line}")
          endif()
        endforeach()
      endif()
    endforeach()
    if(line MATCHES "<asio" AND NOT rel MATCHES "^platform/net/")
      list(APPEND violations "${rel}: ${line}")
    endif()
    if(line MATCHES "<SDL")
      set(allowed FALSE)
      foreach(folder IN LISTS sdl_folders)
        if(rel MATCHES "^platform/${folder}/")
          set(allowed TRUE)
        endif()
      endforeach()
      if(NOT allowed AND NOT rel STREQUAL "app/main.cpp")
        list(APPEND violations "${rel}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "Includes that cross a layer:\n  ${text}")
endif()
