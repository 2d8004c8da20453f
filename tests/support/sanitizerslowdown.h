#pragma once
// How much longer the program's own work takes in a build under AddressSanitizer (every memory
// access checked, every allocation kept aside for a while): a bound on how soon the program does
// something, which the load stretch (loadstretch.h) alone keeps for the optimised build, widens by
// this much there.

constexpr double krSanitizerSlowdown()
{
#if defined(__SANITIZE_ADDRESS__)
    return 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return 3;
#else
    return 1;
#endif
#else
    return 1;
#endif
}
