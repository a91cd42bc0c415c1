# Game code may include: platform/ headers, headers of the game's own folders, and the C++
# standard library. Anything else (engine/, SDL, Bullet, ...) breaks the layering.
set(game_dirs common content boot save customers checkout screens effects services scenes platform)
set(own_prefixes platform/ common/ content/ boot/ save/ customers/ checkout/ screens/ effects/ services/ scenes/)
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
        set(ok FALSE)
        foreach(p ${own_prefixes})
          string(FIND "${inc}" "${p}" pos)
          if(pos EQUAL 0)
            set(ok TRUE)
          endif()
        endforeach()
        if(NOT ok)
          list(APPEND bad "${f}: ${line}")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(bad)
  list(JOIN bad "\n  " msg)
  message(FATAL_ERROR "Game code must reach the engine through platform/ only:\n  ${msg}")
endif()
