# The battle core's tests: round start, skyline, wind, sprites, indicator, throw, flight, turns and
# the calibration. battle_fixture.cpp is also compiled into the impacts' test program.
brontix2_add_tests(brontix2_battle_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_fixture.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/rules_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/round_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/wind_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/sprites_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/throw_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/flight_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/flight_sim_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/field_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/impacts_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/state_hash_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/step_tape_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/remote_turn_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/match_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/computer_turn_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/turns_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/calibration_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/layout_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_state.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/recorded_stream.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/draw_order_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/flight_pin_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/headless_test.cpp
)
