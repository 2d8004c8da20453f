kr_add_test(test_krconnection
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krconnection.cpp
  DEPS service kr_testsupport TIMEOUT 300 LABELS peers)
kr_add_test(test_krproxylist
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krproxylist.cpp
  DEPS service kr_testsupport TIMEOUT 120 LABELS peers)
kr_add_test(test_krsocket
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krsocket.cpp
  DEPS service kr_testsupport TIMEOUT 120 LABELS peers)
