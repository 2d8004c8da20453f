kr_add_test(test_krstateengine SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_krstateengine.cpp DEPS app)
