#pragma once
#include "SarvUI/host/PaintManager.h"

namespace SarvUI {

// Marks the time an event is routed through a host. Controls removed while
// it lasts are destroyed when the outermost scope ends, so that no walk or
// routing step is left holding a destroyed control.
class DispatchScope {
public:
    explicit DispatchScope(PaintManager& host) : m_host(host) { ++m_host.m_nDispatchDepth; }
    ~DispatchScope()
    {
        if (--m_host.m_nDispatchDepth == 0) {
            m_host.FlushDisposed();
            m_host.AnnounceAccessibleFocus();
        }
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    PaintManager& m_host;
};

} // namespace SarvUI
