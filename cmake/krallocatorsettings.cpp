// The client's jemalloc settings, read by jemalloc at its start (see kr_client_allocator).
//
// One arena for every thread. By default each thread allocates from an arena of its own, and a
// workbook read starts new reading and preparing threads each time: the shapes of one read land
// in one arena, are freed there by the window's thread, and the next read's threads may take
// other arenas, so each read touches fresh pages again (on a virtual machine a fresh page costs
// far more than the work done in it). With one arena, memory freed by any thread serves the next
// allocation of any thread; the threads' caches keep the arena's lock rare.
extern "C" const char *malloc_conf;
const char *malloc_conf = "narenas:1";
