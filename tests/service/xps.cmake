kr_add_test(test_xps_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_xps_records.cpp DEPS service)
kr_add_test(test_xps_service
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_xps_service.cpp ${CMAKE_CURRENT_LIST_DIR}/xpstestpeer.cpp
          ${CMAKE_CURRENT_LIST_DIR}/xpstestpeer.h
  DEPS service kr_testsupport TIMEOUT 240 LABELS peers)
