kr_add_test(test_krstate SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krstate.cpp DEPS app)
