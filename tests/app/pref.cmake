kr_add_test(test_pref SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_pref.cpp DEPS app)
