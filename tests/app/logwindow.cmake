kr_add_test(test_logwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_logwindow.cpp DEPS app)
