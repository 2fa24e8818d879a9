#pragma once
// Export macro for the classes of SarvUI.dll. The library is built with
// SARVUI_BUILDING defined; host programs import the classes.
#if defined(_WIN32)
#  if defined(SARVUI_BUILDING)
#    define SARVUI_API __declspec(dllexport)
#  else
#    define SARVUI_API __declspec(dllimport)
#  endif
#else
#  define SARVUI_API
#endif

#if defined(_MSC_VER)
// Exported classes hold standard containers; host and library share one runtime.
#  pragma warning(disable : 4251 4275)
#endif
