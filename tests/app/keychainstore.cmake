kr_add_test(test_keychainstore SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_keychainstore.cpp DEPS app TIMEOUT 90)
