brontix2_add_tests(brontix2_shared_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/shared/modmain_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/shared/numeric_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/shared/settings_json_test.cpp
)
