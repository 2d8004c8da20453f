kr_add_test(test_skin SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_skin.cpp DEPS app)
