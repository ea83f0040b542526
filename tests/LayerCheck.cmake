# Fails when an include crosses a layer the wrong way: the engine layer includes no game header,
# only platform/net includes asio, only the drawing, input, audio, ui and resources folders of the
# engine layer include SDL, and a game folder includes only folders below it in `layers`. The order
# follows what each subsystem builds on: the table's vocabulary at the bottom, then the message
# table, the catalogue, the scene registry (below the commands), the history and the sounds, the
# commands, the drag and blur feedback below the finger tracking and gestures, the session events
# above the commands, the in-game panels, the account and advertising components below the menus,
# and the menus below the game's lifecycle. So the table reaches no message text, the message table
# no command, the feedback no finger tracking: what they need is moved down or handed in. Run by
# ctest as `cmake -DSRC=<src> -P LayerCheck.cmake`.
set(layers table ui catalogue registry history audio commands feedback input session panels services menus
    lifecycle app)
set(sdl_folders render input audio ui resources)
set(violations "")

file(GLOB_RECURSE sources ${SRC}/*.h ${SRC}/*.cpp)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH rel ${SRC} ${source})
  file(STRINGS ${source} includes REGEX "^#include")
  # The game folders this file may not include: all of them for the engine layer, those above its
  # own for a game folder.
  set(above "")
  if(rel MATCHES "^platform/")
    set(above ${layers})
  else()
    string(REGEX MATCH "^[^/]+" own "${rel}")
    list(FIND layers "${own}" place)
    list(LENGTH layers count)
    math(EXPR first "${place} + 1")
    if(place GREATER_EQUAL 0 AND first LESS count)
      list(SUBLIST layers ${first} -1 above)
    endif()
  endif()
  foreach(line IN LISTS includes)
    foreach(folder IN LISTS above)
      if(line MATCHES "\"${folder}/")
        list(APPEND violations "${rel}: ${line}")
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
