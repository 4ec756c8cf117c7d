# Network play: the messages and their checks, the carriers on loopback and the match session.
brontix2_add_tests(brontix2_net_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/net/net_samples.h
    ${CMAKE_CURRENT_SOURCE_DIR}/net/steps_codec_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/messages_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/invite_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/net/gate_test.cpp
)
