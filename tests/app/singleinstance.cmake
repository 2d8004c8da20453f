kr_add_test(test_singleinstance SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_singleinstance.cpp DEPS app TIMEOUT 120)
add_dependencies(test_singleinstance tq4)
