kr_add_test(test_krconnection
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krconnection.cpp ${CMAKE_CURRENT_LIST_DIR}/webservicesim.cpp
          ${CMAKE_CURRENT_LIST_DIR}/webservicesim.h
  DEPS service TIMEOUT 300)
kr_add_test(test_krproxylist
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krproxylist.cpp ${CMAKE_CURRENT_LIST_DIR}/webservicesim.cpp
          ${CMAKE_CURRENT_LIST_DIR}/webservicesim.h
  DEPS service TIMEOUT 300)
kr_add_test(test_krsocket
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krsocket.cpp ${CMAKE_CURRENT_LIST_DIR}/webservicesim.cpp
          ${CMAKE_CURRENT_LIST_DIR}/webservicesim.h
  DEPS service TIMEOUT 120)
