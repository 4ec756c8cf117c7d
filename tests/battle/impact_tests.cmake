# The impacts' tests: collision probes, craters and vaporized buildings, player hits, scoring and
# the match end. impact_fixture draws a small battle by hand for pixel-exact cases; battle_fixture
# (the battle core's) starts a real one.
brontix2_add_tests(brontix2_impact_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/impact_fixture.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/impact_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_fixture.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/collision_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/damage_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/scoring_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/hits_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/endgame_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_state.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/recorded_stream.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/impact_order_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/placement_test.cpp
)
