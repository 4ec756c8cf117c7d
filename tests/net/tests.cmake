# Network play: the messages and their checks, the carriers on loopback and the match session.
brontix2_add_tests(brontix2_net_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_samples.h
    ${CMAKE_CURRENT_SOURCE_DIR}/net/steps_codec_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/messages_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/invite_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/host_port_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/seal_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/gate_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_support.h
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_support.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/session_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/lan_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_fixture.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/recorded_match_test.cpp
)
target_link_libraries(brontix2_net_tests PRIVATE brontix2_network)

# The broker carrier against a real group's Mosquitto on 127.0.0.1, set up and started before these
# tests and stopped after them with the shipped configuration and ACL (scripts/broker.sh start); the
# tests read its group key from its folder. Without mosquitto the start fails and says so, and the
# broker tests fail with it: they are never skipped silently.
set(BRONTIX_BROKER_DIR ${CMAKE_CURRENT_BINARY_DIR}/net_broker)
set(BRONTIX_BROKER_CODES K7M2QX9P 0WYD1A9R 3HJK5MNP 8RTV2WXY 5QMN7HJD) # a match per test: they run side by side
string(REPLACE ";" "," broker_codes "${BRONTIX_BROKER_CODES}")
add_test(NAME NetBroker.Start COMMAND ${PROJECT_SOURCE_DIR}/scripts/broker.sh start --dir ${BRONTIX_BROKER_DIR})
add_test(NAME NetBroker.Stop COMMAND ${PROJECT_SOURCE_DIR}/scripts/broker.sh stop --dir ${BRONTIX_BROKER_DIR})
set_tests_properties(NetBroker.Start PROPERTIES FIXTURES_SETUP net_broker TIMEOUT 60)
set_tests_properties(NetBroker.Stop PROPERTIES FIXTURES_CLEANUP net_broker TIMEOUT 60)

# A seat in a program of its own, for a test to kill.
add_executable(brontix2_net_peer ${CMAKE_CURRENT_SOURCE_DIR}/net/net_peer.cpp)
target_compile_options(brontix2_net_peer PRIVATE -Wall -Wextra)
target_include_directories(brontix2_net_peer PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/net)
target_link_libraries(brontix2_net_peer PRIVATE brontix2_network)

add_executable(brontix2_net_broker_tests ${CMAKE_CURRENT_SOURCE_DIR}/net/mqtt_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_support.h ${CMAKE_CURRENT_SOURCE_DIR}/net/net_support.cpp)
target_compile_options(brontix2_net_broker_tests PRIVATE -Wall -Wextra)
target_link_libraries(brontix2_net_broker_tests PRIVATE brontix2_test_support SDL2_mixer::SDL2_mixer SDL2::SDL2)
target_compile_definitions(brontix2_net_broker_tests PRIVATE BRONTIX_BROKER_DIR="${BRONTIX_BROKER_DIR}"
    BRONTIX_BROKER_CODES="${broker_codes}" BRONTIX_NET_PEER="$<TARGET_FILE:brontix2_net_peer>")
add_dependencies(brontix2_net_broker_tests brontix2_net_peer)
gtest_discover_tests(brontix2_net_broker_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 FIXTURES_REQUIRED net_broker)
