# The computer player's tests: the aim search on drawn fields, the aim's error, thinking off the UI
# thread and the hands that type a throw.
brontix2_add_tests(brontix2_players_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/players/synthetic_field.h
    ${CMAKE_CURRENT_SOURCE_DIR}/players/synthetic_field.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/players/aim_search_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/players/computer_player_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/players/thinking_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/players/hands_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/players/headless_duel_test.cpp
)
