# The layers of src/ as floors, lowest first: a file may include a header of its own floor or a lower
# one, never one higher up. Reads every #include "..." under SRC and fails naming each file and line
# that reaches up.
#   cmake -DSRC=<src folder> -P include_floors.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT SRC)
    message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -P include_floors.cmake")
endif()
get_filename_component(SRC ${SRC} ABSOLUTE)

# The floor of a path under src/, or -1 for a path of no floor.
function(floor_of path out)
    if(path MATCHES "^platform/")
        set(f 0)
    elseif(path MATCHES "^shared/")
        set(f 1)
    # The battle model and the rules over plain values it shares with the window. The reader of the
    # typed codes is such a rule: a step of the tape names the code it typed.
    elseif(path MATCHES "^battle/model/" OR path MATCHES "^battle/[^/]*_rules\\.(h|cpp)$"
           OR path MATCHES "^battle/step_spelling\\.h$" OR path MATCHES "^battle/typed_codes\\.(h|cpp)$")
        set(f 2)
    elseif(path MATCHES "^battle/")
        set(f 3)
    elseif(path MATCHES "^(players|replay|net)/")
        set(f 4)
    elseif(path MATCHES "^online/")
        set(f 5)
    elseif(path MATCHES "^screens/")
        set(f 6)
    elseif(path STREQUAL "main.cpp")
        set(f 7)
    else()
        set(f -1)
    endif()
    set(${out} ${f} PARENT_SCOPE)
endfunction()

# Upward includes still waiting for their move, as "file:included header" (no line number, so an
# edit above one does not break the list). Empty: none is allowed.
set(known_exceptions
)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
list(SORT files)
set(faults 0)
set(checked 0)
foreach(file IN LISTS files)
    floor_of(${file} own)
    if(own LESS 0)
        message(NOTICE "${SRC}/${file}: in no floor; give its folder one in include_floors.cmake")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    get_filename_component(dir ${file} DIRECTORY)
    file(STRINGS ${SRC}/${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
            continue()
        endif()
        set(header ${CMAKE_MATCH_1})
        if(NOT header MATCHES "/")
            set(header ${dir}/${header}) # beside the file that includes it
        endif()
        math(EXPR checked "${checked} + 1")
        floor_of(${header} theirs)
        if(theirs LESS 0)
            message(NOTICE "${SRC}/${file}:${number}: includes \"${header}\", which is in no floor")
            math(EXPR faults "${faults} + 1")
        elseif(theirs GREATER own AND NOT "${file}:${header}" IN_LIST known_exceptions)
            message(NOTICE "${SRC}/${file}:${number}: includes \"${header}\" from a higher floor")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "no include found under ${SRC}")
endif()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) run up a floor")
endif()
message(STATUS "${checked} includes in ${SRC}, none runs up a floor")
