# Network play: the messages and their checks, the carriers on loopback and the match session.
brontix2_add_tests(brontix2_net_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_samples.h
    ${CMAKE_CURRENT_SOURCE_DIR}/net/steps_codec_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/messages_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/invite_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/gate_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_support.h
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_support.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/session_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/lan_test.cpp
)
target_link_libraries(brontix2_net_tests PRIVATE brontix2_net)

