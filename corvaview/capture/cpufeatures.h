#pragma once
// Which wider vector instructions the processor has, asked once. The encoders choose their
// eight- and sixteen-lane forms by it; every form gives the same bytes.

namespace KR {

// Whether the processor has AVX2. The compiler's own test is initialised first, so encoders
// made by static objects before main get the right answer too.
inline bool ProcessorHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

} // namespace KR
