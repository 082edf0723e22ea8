// What a Windows screen reader learns of a window through UI Automation, for the Windows
// stage under Wine:  rtw_uia_probe TITLE  prints the element of the top-level window titled
// TITLE as "name<TAB>control type id<TAB>enabled" (one line, UTF-8) and exits 0; 1 when no
// such window shows within a minute or UI Automation gives no element for it.
// Wine 8 answers for the window's own element only: UiaNodeFromFocus and UiaNodeFromPoint
// are not implemented there and UiaNavigate into the window's provider does not return, so
// the probe asks the window's element and nothing below it.
#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <string>

namespace {

// The client functions of uiautomationcore.dll, as its documentation gives them; the
// cross compiler's headers lack them, and the library is loaded at run time for the same
// reason.
DECLARE_HANDLE(HUIANODE);
using NodeFromHandle = HRESULT(WINAPI*)(HWND, HUIANODE*);
using GetPropertyValue = HRESULT(WINAPI*)(HUIANODE, int, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(HUIANODE);

constexpr int kControlTypeProperty = 30003;
constexpr int kNameProperty = 30005;
constexpr int kIsEnabledProperty = 30010;

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string out(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

// Through void*, as a symbol's address is a function of its own type, not FARPROC's.
template <typename Function> Function symbol(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

HWND windowTitled(const wchar_t* title) {
    for (int tries = 0; tries < 600; ++tries) {
        if (HWND window = FindWindowW(nullptr, title)) {
            return window;
        }
        Sleep(100);
    }
    return nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: rtw_uia_probe TITLE\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (core == nullptr) {
        std::fputs("rtw_uia_probe: no uiautomationcore.dll\n", stderr);
        return 1;
    }
    const auto nodeFromHandle = symbol<NodeFromHandle>(core, "UiaNodeFromHandle");
    const auto getProperty = symbol<GetPropertyValue>(core, "UiaGetPropertyValue");
    const auto release = symbol<NodeRelease>(core, "UiaNodeRelease");
    if (nodeFromHandle == nullptr || getProperty == nullptr || release == nullptr) {
        std::fputs("rtw_uia_probe: UI Automation's client functions are missing\n", stderr);
        return 1;
    }
    HWND window = windowTitled(argv[1]);
    if (window == nullptr) {
        std::fputs("rtw_uia_probe: no such window\n", stderr);
        return 1;
    }
    HUIANODE node = nullptr;
    if (FAILED(nodeFromHandle(window, &node)) || node == nullptr) {
        std::fputs("rtw_uia_probe: no element for the window\n", stderr);
        return 1;
    }
    VARIANT name;
    VARIANT type;
    VARIANT enabled;
    VariantInit(&name);
    VariantInit(&type);
    VariantInit(&enabled);
    const bool answered = SUCCEEDED(getProperty(node, kNameProperty, &name)) &&
                          SUCCEEDED(getProperty(node, kControlTypeProperty, &type)) &&
                          SUCCEEDED(getProperty(node, kIsEnabledProperty, &enabled)) &&
                          name.vt == VT_BSTR && type.vt == VT_I4 && enabled.vt == VT_BOOL;
    if (answered) {
        std::printf("%s\t%ld\t%d\n", utf8(name.bstrVal).c_str(), type.lVal,
                    enabled.boolVal != VARIANT_FALSE ? 1 : 0);
    } else {
        std::fputs("rtw_uia_probe: the element does not tell its name, type and state\n", stderr);
    }
    VariantClear(&name);
    VariantClear(&type);
    VariantClear(&enabled);
    release(node);
    return answered ? 0 : 1;
}
