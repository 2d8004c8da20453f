kr_add_test(test_tqapp SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tqapp.cpp DEPS app)
kr_add_test(test_cappbar SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cappbar.cpp DEPS app)
kr_add_test(test_desktopx11 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desktopx11.cpp DEPS app X11)
