#pragma once
// KR_MODULE_BUILD_NOTE(id): written once in a module the program loads at run time (its entry
// point's file), it puts the build's id into the module as an ELF note, where the loader reads it
// from the file before mapping it (krmodulefile.h). The id (krbuildid.h, KR_BUILD_ID) is made
// once per build tree when it is configured: the program and its modules built together carry the
// same id, and a module of any other build is refused even with the same interface version.
//
// The note is written in assembler so that its section is a note whatever the compiler
// (SHT_NOTE, which the linker keeps in a note segment and never collects as unused).

#include "krbuildid.h"

#define KR_MODULE_NOTE_STRINGIFY2(x) #x
#define KR_MODULE_NOTE_STRINGIFY(x) KR_MODULE_NOTE_STRINGIFY2(x)

// id: a string literal of exactly KR_BUILD_ID_LENGTH characters.
#define KR_MODULE_BUILD_NOTE(id)                                                                      \
    static_assert(sizeof(id) == KR_BUILD_ID_LENGTH + 1, "a build id has KR_BUILD_ID_LENGTH characters"); \
    __asm__(".pushsection .note.kr.build,\"a\",@note\n"                                               \
            ".balign 4\n"                                                                             \
            ".long 3\n"                                                                               \
            ".long " KR_MODULE_NOTE_STRINGIFY(KR_BUILD_ID_LENGTH) "\n"                                \
            ".long 0x4b52\n"                                                                          \
            ".asciz \"KR\"\n"                                                                         \
            ".balign 4\n"                                                                             \
            ".ascii \"" id "\"\n"                                                                     \
            ".balign 4\n"                                                                             \
            ".popsection\n")
