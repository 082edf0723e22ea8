#pragma once
// RTW_FTAPI, the calling convention the chip maker's library exports its calls with:
// stdcall on 32-bit Windows, the C convention everywhere else.
#if defined(_WIN32) && !defined(_WIN64)
#define RTW_FTAPI __stdcall
#else
#define RTW_FTAPI
#endif
