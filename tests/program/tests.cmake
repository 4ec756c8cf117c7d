# The whole program through its real windows: complete matches and the table of bad inputs.
brontix2_add_tests(brontix2_program_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/program/program_fixture.h
    ${CMAKE_CURRENT_SOURCE_DIR}/program/program_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/aiming.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/flow_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/bad_media_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/bad_input_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/bad_play_test.cpp
)
