# Network games played to their end by the real battle, each computer a program of its own: over the
# LAN on loopback and through the broker the net tests start. Whole matches take a while: label
# network-match, so that a quick run can leave them out (ctest -LE network-match).
add_executable(brontix2_online_peer ${CMAKE_CURRENT_SOURCE_DIR}/online/online_peer.cpp)
target_compile_options(brontix2_online_peer PRIVATE -Wall -Wextra)
target_link_libraries(brontix2_online_peer PRIVATE brontix2_network SDL2_mixer::SDL2_mixer SDL2::SDL2)
target_compile_definitions(brontix2_online_peer PRIVATE BRONTIX_MEDIA_DIR="${PROJECT_SOURCE_DIR}/media")

set(BRONTIX_MATCH_CODES 9ABC2DEF 7QRS4TVW 4XYZ6ABC 2RST5VWX 6MNP8QRS 8HJK3MNP) # on the net tests' group broker
add_executable(brontix2_online_tests ${CMAKE_CURRENT_SOURCE_DIR}/online/network_match_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/online/lobby_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/online/rejoin_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_support.h ${CMAKE_CURRENT_SOURCE_DIR}/net/net_support.cpp)
target_compile_options(brontix2_online_tests PRIVATE -Wall -Wextra)
target_include_directories(brontix2_online_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/net)
target_link_libraries(brontix2_online_tests PRIVATE brontix2_test_support SDL2_mixer::SDL2_mixer SDL2::SDL2)
string(REPLACE ";" "," match_codes "${BRONTIX_MATCH_CODES}")
target_compile_definitions(brontix2_online_tests PRIVATE BRONTIX_BROKER_DIR="${BRONTIX_BROKER_DIR}"
    BRONTIX_MATCH_CODES="${match_codes}" BRONTIX_ONLINE_PEER="$<TARGET_FILE:brontix2_online_peer>")
add_dependencies(brontix2_online_tests brontix2_online_peer)
gtest_discover_tests(brontix2_online_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS network-match FIXTURES_REQUIRED net_broker)
