kr_add_test(test_krstartup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krstartup.cpp DEPS app)
