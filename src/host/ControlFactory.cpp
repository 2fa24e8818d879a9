#include "ControlFactory.h"
#include <cwchar>
#include <map>
#include <string>
#include "SarvUI/Lock.h"

namespace SarvUI {

namespace {

// Classes the host program registered, by name.
struct Registered {
    CriticalSection lock;
    std::map<std::wstring, ControlCreator> classes;
};

Registered& TheRegistered()
{
    static Registered registered;
    return registered;
}

ControlCreator FindRegistered(const wchar_t* name)
{
    Registered& r = TheRegistered();
    ScopedLock lock(r.lock);
    auto it = r.classes.find(name);
    return it == r.classes.end() ? nullptr : it->second;
}

// The rows, in the order in which names are compared. Classes join the
// tables as they are built.
const FactoryRow kHostRows[] = {
    {L"", nullptr},
};

const FactoryRow kContainerRows[] = {
    {L"", nullptr},
};

} // namespace

const FactoryRow* HostFactoryRows(size_t& count)
{
    count = sizeof(kHostRows) / sizeof(kHostRows[0]);
    return kHostRows;
}

const FactoryRow* ContainerFactoryRows(size_t& count)
{
    count = sizeof(kContainerRows) / sizeof(kContainerRows[0]);
    return kContainerRows;
}

MControl* CreateFromRows(const FactoryRow* rows, size_t count, MObject* parent, const wchar_t* className,
                         UINT id, CRect rect, const wchar_t* text, int a, int b)
{
    if (!className || !*className)
        return nullptr;
    std::wstring name(className);
    for (size_t i = 0; i < count; ++i)
        if (rows[i].create && name == rows[i].name)
            return rows[i].create(parent, id, rect, text, a, b);
    if (ControlCreator create = FindRegistered(name.c_str()))
        return create(parent, id, rect, text, a, b);
    return nullptr;
}

int RegisterControlClass(const wchar_t* className, ControlCreator creator)
{
    if (!className || !*className || !creator)
        return 0;
    Registered& r = TheRegistered();
    ScopedLock lock(r.lock);
    r.classes[className] = creator;
    return 1;
}

int UnregisterControlClass(const wchar_t* className)
{
    if (!className)
        return 0;
    Registered& r = TheRegistered();
    ScopedLock lock(r.lock);
    return r.classes.erase(className) ? 1 : 0;
}

} // namespace SarvUI
