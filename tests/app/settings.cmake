kr_add_test(test_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_settings.cpp DEPS app)
