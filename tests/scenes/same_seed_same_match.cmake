# One seed, one match: a quick match played twice without drawing and once drawn offscreen gives the same
# ball lines and the same match line, ball by ball, the wall-clock seconds aside. A difference names the
# first line that differs and leaves the three outputs in WORK.
#
#   cmake -DPLAYTEST=path/to/playtest -DWORK=dir -P same_seed_same_match.cmake

if(NOT PLAYTEST OR NOT WORK)
  message(FATAL_ERROR "set PLAYTEST and WORK")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(match soak --overs 3 --player good --bat first --seed 9)

# Plays the match into WORK/<name>.jsonl; `out` names the lines with the wall-clock seconds taken out.
function(play name out)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE lines ERROR_VARIABLE errors RESULT_VARIABLE rc TIMEOUT 900)
  file(WRITE ${WORK}/${name}.jsonl "${lines}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${name} match failed (${rc}):\n${errors}")
  endif()
  string(REGEX REPLACE "\"wallSeconds\":[0-9.]+," "" lines "${lines}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# The first line where `a` and `b` part, or the end of the shorter.
function(first_difference a b out)
  string(REPLACE "\n" ";" a "${a}")
  string(REPLACE "\n" ";" b "${b}")
  list(LENGTH a na)
  list(LENGTH b nb)
  set(i 0)
  while(i LESS na AND i LESS nb)
    list(GET a ${i} la)
    list(GET b ${i} lb)
    if(NOT la STREQUAL lb)
      math(EXPR line "${i} + 1")
      set(${out} "line ${line}:\n  ${la}\n  ${lb}" PARENT_SCOPE)
      return()
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  set(${out} "one has ${na} lines, the other ${nb}" PARENT_SCOPE)
endfunction()

play(headless first ${PLAYTEST} ${match})
play(again second ${PLAYTEST} ${match})
play(drawn drawn ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen ${PLAYTEST} ${match} --pictures ${WORK}/pictures)
if(NOT first MATCHES "\"type\":\"match\"")
  message(FATAL_ERROR "the match ended without its match line")
endif()
foreach(other second drawn)
  if(NOT first STREQUAL ${other})
    first_difference("${first}" "${${other}}" where)
    message(FATAL_ERROR "the ${other} match differs from the first, at ${where}")
  endif()
endforeach()
string(REGEX MATCHALL "\"type\":\"ball\"" balls "${first}")
list(LENGTH balls count)
message(STATUS "${count} balls, the same three times")
