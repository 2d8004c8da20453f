kr_add_test(test_xps_records SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_xps_records.cpp DEPS service)
