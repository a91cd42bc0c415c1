# Game code may include: platform/ headers, headers of the game's own folders, and the C++
# standard library. Anything else (engine/, SDL, Bullet, ...) breaks the layering.
# The game's folders stand on floors; a folder may include its own floor and the floors below:
#   0  common content assets                             what every game folder may include
#      (assets/, the models and sounds the engine draws and plays, includes only platform/)
#   1  boot save                                         start-up, the save owners
#   2  customers checkout screens effects services       the subsystems, peers of each other
#   3  scenes                                            builds the scenes from all of them
# platform/ includes only platform/; app/ is included by no game folder.
# Run with -DSRC_DIR=<the src folder>.
set(floor_common 0)
set(floor_content 0)
set(floor_assets 0)
set(floor_boot 1)
set(floor_save 1)
set(floor_customers 2)
set(floor_checkout 2)
set(floor_screens 2)
set(floor_effects 2)
set(floor_services 2)
set(floor_scenes 3)
set(game_dirs common content assets boot save customers checkout screens effects services scenes platform)
set(std_headers algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono
    cinttypes climits cmath compare complex concepts condition_variable coroutine cstddef cstdint
    cstdio cstdlib cstring ctime deque exception execution filesystem format forward_list fstream
    functional future initializer_list iomanip ios iosfwd iostream istream iterator limits list
    locale map memory memory_resource mutex new numbers numeric optional ostream queue random ranges
    ratio regex scoped_allocator set shared_mutex source_location span sstream stack stdexcept
    stop_token streambuf string string_view system_error thread tuple type_traits typeindex typeinfo
    unordered_map unordered_set utility valarray variant vector version)
set(bad "")
foreach(dir ${game_dirs})
  file(GLOB_RECURSE files ${SRC_DIR}/${dir}/*.h ${SRC_DIR}/${dir}/*.cpp)
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
        list(FIND std_headers "${CMAKE_MATCH_1}" idx)
        if(idx EQUAL -1)
          list(APPEND bad "${f}: ${line}")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(inc "${CMAKE_MATCH_1}")
        string(REGEX MATCH "^[^/]+" inc_dir "${inc}")
        if(NOT inc MATCHES "/")
          set(inc_dir "")
        endif()
        if(inc_dir STREQUAL "platform")
          # every floor reaches the engine through platform/
        elseif(inc_dir STREQUAL "app")
          list(APPEND bad "${f}: ${line} (app/ picks the implementations: no game folder includes it)")
        elseif(dir STREQUAL "platform")
          list(APPEND bad "${f}: ${line} (platform/ includes only platform/)")
        elseif(dir STREQUAL "assets" AND NOT inc_dir STREQUAL "assets")
          list(APPEND bad "${f}: ${line} (assets/ includes only platform/ and itself)")
        elseif(NOT DEFINED floor_${inc_dir})
          list(APPEND bad "${f}: ${line} (not platform/, a game folder or the standard library)")
        elseif(floor_${inc_dir} GREATER floor_${dir})
          list(APPEND bad "${f}: ${line} (${dir}/ is below ${inc_dir}/)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " msg)
  message(FATAL_ERROR "Game code must reach the engine through platform/ only, and a floor "
                      "never includes a floor above it:\n  ${msg}")
endif()
