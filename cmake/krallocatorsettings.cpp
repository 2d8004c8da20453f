// The client's jemalloc settings, read by jemalloc at its start (see kr_client_allocator).
//
// One arena for every thread. By default each thread allocates from an arena of its own, and a
// workbook read starts new reading and preparing threads each time: the shapes of one read land
// in one arena, are freed there by the window's thread, and the next read's threads may take
// other arenas, so each read touches fresh pages again (on a virtual machine a fresh page costs
// far more than the work done in it). With one arena, memory freed by any thread serves the next
// allocation of any thread; the threads' caches keep the arena's lock rare.
//
// Freed memory that may be split for any request. Once a workbook's shapes are freed, their
// memory lies in free runs of tens of megabytes; by default jemalloc takes a free run for a new
// run of small objects only up to 64 times the size asked for, so the next workbook's shapes went
// to untouched memory instead (thousands of fresh pages per open, and the process grew with each
// workbook). Up to 4096 times, the freed runs are used again.
//
// Huge pages for the arena's memory where the system offers them on request (transparent huge
// pages in "madvise" mode, the common default; a system set to "never" keeps small pages). The
// first slide sent whole to a participant, or received whole, builds thousands of shapes, maps
// and undo steps in memory the process never touched before: with small pages that is one page
// fault per 4 KB, each costly on a virtual machine, and more so on a busy one; a huge page takes
// one fault per 2 MB. The process keeps somewhat more memory resident for it (about a tenth more
// at its peak when opening a large workbook).
extern "C" const char *malloc_conf;
const char *malloc_conf = "narenas:1,lg_extent_max_active_fit:12,thp:always";
