kr_add_test(test_kr SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_kr.cpp DEPS app)
