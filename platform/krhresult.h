#pragma once
// HRESULT-style results shared by both deliverables: 0 or more is success, negative is failure.
// The sharing library and the code at its edge speak these; new client code answers KrResult<T>
// (app/core/krresult.h) instead.

#include <cstdint>

using KRHRESULT = long;

constexpr long KR_S_OK = 0;
constexpr long KR_S_FALSE = 1;
constexpr long KR_E_NOTIMPL = static_cast<int32_t>(0x80004001u);
constexpr long KR_E_NOINTERFACE = static_cast<int32_t>(0x80004002u);
constexpr long KR_E_POINTER = static_cast<int32_t>(0x80004003u);
constexpr long KR_E_FAIL = static_cast<int32_t>(0x80004005u);
constexpr long KR_E_ABORT = static_cast<int32_t>(0x80004004u);
constexpr long KR_E_UNEXPECTED = static_cast<int32_t>(0x8000FFFFu);
constexpr long KR_E_OUTOFMEMORY = static_cast<int32_t>(0x8007000Eu);
constexpr long KR_E_INVALIDARG = static_cast<int32_t>(0x80070057u);

inline bool KR_SUCCEEDED(long hr) { return hr >= 0; }
inline bool KR_FAILED(long hr) { return hr < 0; }
