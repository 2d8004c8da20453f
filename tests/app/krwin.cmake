# The folders for all users point into the test's own home, so nothing outside it is touched.
set(krwin_home ${CMAKE_BINARY_DIR}/testhome/test_krwin)
kr_add_test(test_krwin SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krwin.cpp DEPS app
  ENV "XDG_DATA_DIRS=${krwin_home}/system/share" "XDG_CONFIG_DIRS=${krwin_home}/system/xdg")
