kr_add_test(test_tq4program SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tq4program.cpp DEPS app TIMEOUT 120)
add_dependencies(test_tq4program tq4)
