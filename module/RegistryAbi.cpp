// CRegistry's binary interface for hosts built with the Microsoft compiler.
// Member functions are __thiscall (this in ECX, the callee pops its stack
// arguments), constructors return this in EAX, and an object that a host
// allocates carries the exported five-slot virtual table in its first word.
// Kelvora.def maps each entry point to its decorated name (ordinals 11-47).
//
// The module's own objects keep this compiler's table; an object built here
// for a host is only ever called non-virtually. String and collection
// arguments are the host's objects, which the framework's classes match byte
// for byte; the module reads and writes them through their members only.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include "module/Registry.h"

#define KV_THISCALL __attribute__((thiscall))

// The host's view of the object: table pointer, then the members in order.
static_assert(sizeof(void*) == 4 && sizeof(CRegistry) == 28, "CRegistry must be 28 bytes");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(CRegistry, m_lResult) == 4, "m_lResult");
static_assert(offsetof(CRegistry, m_dwType) == 8, "m_dwType");
static_assert(offsetof(CRegistry, m_dwSize) == 12, "m_dwSize");
static_assert(offsetof(CRegistry, m_hKeyRoot) == 16, "m_hKeyRoot");
static_assert(offsetof(CRegistry, m_hKey) == 20, "m_hKey");
static_assert(offsetof(CRegistry, m_strPath) == 24, "m_strPath");
#pragma GCC diagnostic pop

namespace {

// No C++ exception may unwind into a host's frames.
template <class Call>
BOOL Guarded(Call call) {
    try {
        return call();
    } catch (...) {
        return FALSE;
    }
}

// Run-time class record in the layout a host's class library reads (name,
// object size, schema, creation function, base class, next class): that of
// CObject, with no base, so a walk up the class chain ends here.
struct HostRuntimeClass {
    LPCSTR pszClassName;
    int nObjectSize;
    UINT nSchema;
    const void* pfnCreateObject;
    const void* pfnBaseClass;
    const void* pNextClass;
};
const HostRuntimeClass kObjectClass = {"CObject", 4, 0xFFFF, nullptr, nullptr, nullptr};

template <class Value>
BOOL ReadGuarded(CRegistry* self, LPCSTR name, Value& value) {
    return Guarded([&] { return self->Read(name, value); });
}
template <class Value>
BOOL WriteGuarded(CRegistry* self, LPCSTR name, Value& value) {
    return Guarded([&] { return self->Write(name, value); });
}

}  // namespace

extern "C" {

extern const void* const KvReg_VTable[5];

// Virtual table slots.

const HostRuntimeClass* KV_THISCALL KvReg_GetRuntimeClass(CRegistry*) { return &kObjectClass; }

// Scalar deleting destructor: bit 0 of the flags frees the object with the
// shared C runtime, which the host's operator new allocated it from.
CRegistry* KV_THISCALL KvReg_DeletingDtor(CRegistry* self, unsigned flags) {
    self->CRegistry::~CRegistry();
    if (flags & 1) free(self);
    return self;
}

void KV_THISCALL KvReg_Serialize(CRegistry*, void*) {}
void KV_THISCALL KvReg_AssertValid(CRegistry*) {}
void KV_THISCALL KvReg_Dump(CRegistry*, void*) {}

const void* const KvReg_VTable[5] = {
    reinterpret_cast<const void*>(&KvReg_GetRuntimeClass), reinterpret_cast<const void*>(&KvReg_DeletingDtor),
    reinterpret_cast<const void*>(&KvReg_Serialize), reinterpret_cast<const void*>(&KvReg_AssertValid),
    reinterpret_cast<const void*>(&KvReg_Dump)};

// Construction and destruction.

CRegistry* KV_THISCALL KvReg_Ctor(void* self, HKEY hKeyRoot) {
    CRegistry* object = new (self) CRegistry(hKeyRoot);
    const void* table = KvReg_VTable;
    memcpy(self, &table, sizeof table);
    // The host may assign to the path with its own library, which would
    // release this module's shared empty string as a block: give it one.
    try {
        object->m_strPath.SetString("", 0);
    } catch (...) {
    }
    return object;
}

void KV_THISCALL KvReg_DefaultCtor(void* self) { KvReg_Ctor(self, HKEY_LOCAL_MACHINE); }
void KV_THISCALL KvReg_Dtor(CRegistry* self) { self->CRegistry::~CRegistry(); }

// Keys.

void KV_THISCALL KvReg_Close(CRegistry* self) { self->Close(); }
BOOL KV_THISCALL KvReg_CreateKeyIn(CRegistry* self, HKEY root, LPCSTR path) { return self->CreateKey(root, path); }
BOOL KV_THISCALL KvReg_CreateKey(CRegistry* self, LPCSTR path) { return self->CreateKey(path); }
BOOL KV_THISCALL KvReg_DeleteValue(CRegistry* self, LPCSTR name) { return self->DeleteValue(name); }
BOOL KV_THISCALL KvReg_DeleteKeyIn(CRegistry* self, HKEY root, LPCSTR path) {
    return self->DeleteValueKey(root, path);
}
BOOL KV_THISCALL KvReg_DeleteKey(CRegistry* self, LPCSTR path) { return self->DeleteValueKey(path); }
BOOL KV_THISCALL KvReg_OpenIn(CRegistry* self, HKEY root, LPCSTR path) {
    return Guarded([&] { return self->Open(root, path); });
}
BOOL KV_THISCALL KvReg_Open(CRegistry* self, LPCSTR path) {
    return Guarded([&] { return self->Open(path); });
}
BOOL KV_THISCALL KvReg_OpenForReadIn(CRegistry* self, HKEY root, LPCSTR path) {
    return Guarded([&] { return self->OpenForRead(root, path); });
}
BOOL KV_THISCALL KvReg_OpenForRead(CRegistry* self, LPCSTR path) {
    return Guarded([&] { return self->OpenForRead(path); });
}
BOOL KV_THISCALL KvReg_VerifyKeyIn(CRegistry* self, HKEY root, LPCSTR path) { return self->VerifyKey(root, path); }
BOOL KV_THISCALL KvReg_VerifyKey(CRegistry* self, LPCSTR path) { return self->VerifyKey(path); }
BOOL KV_THISCALL KvReg_VerifyValue(CRegistry* self, LPCSTR name) { return self->VerifyValue(name); }

// Values.

BOOL KV_THISCALL KvReg_ReadInt(CRegistry* self, LPCSTR name, int& v) { return self->Read(name, v); }
BOOL KV_THISCALL KvReg_ReadDWord(CRegistry* self, LPCSTR name, DWORD& v) { return self->Read(name, v); }
BOOL KV_THISCALL KvReg_ReadPoint(CRegistry* self, LPCSTR name, POINT*& v) { return ReadGuarded(self, name, v); }
BOOL KV_THISCALL KvReg_ReadRect(CRegistry* self, LPCSTR name, RECT*& v) { return ReadGuarded(self, name, v); }
BOOL KV_THISCALL KvReg_ReadByteArray(CRegistry* self, LPCSTR name, CByteArray& v) {
    return ReadGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_ReadDWordArray(CRegistry* self, LPCSTR name, CDWordArray& v) {
    return ReadGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_ReadString(CRegistry* self, LPCSTR name, CString& v) { return ReadGuarded(self, name, v); }
BOOL KV_THISCALL KvReg_ReadStringArray(CRegistry* self, LPCSTR name, CStringArray& v) {
    return ReadGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_ReadStringList(CRegistry* self, LPCSTR name, CStringList& v) {
    return ReadGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_ReadWordArray(CRegistry* self, LPCSTR name, CWordArray& v) {
    return ReadGuarded(self, name, v);
}

BOOL KV_THISCALL KvReg_WriteText(CRegistry* self, LPCSTR name, LPCSTR text) { return self->Write(name, text); }
BOOL KV_THISCALL KvReg_WritePoint(CRegistry* self, LPCSTR name, POINT*& v) { return WriteGuarded(self, name, v); }
BOOL KV_THISCALL KvReg_WriteByteArray(CRegistry* self, LPCSTR name, CByteArray& v) {
    return WriteGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_WriteDWordArray(CRegistry* self, LPCSTR name, CDWordArray& v) {
    return WriteGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_WriteStringArray(CRegistry* self, LPCSTR name, CStringArray& v) {
    return WriteGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_WriteStringList(CRegistry* self, LPCSTR name, CStringList& v) {
    return WriteGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_WriteWordArray(CRegistry* self, LPCSTR name, CWordArray& v) {
    return WriteGuarded(self, name, v);
}
BOOL KV_THISCALL KvReg_WriteInt(CRegistry* self, LPCSTR name, int v) { return self->Write(name, v); }
BOOL KV_THISCALL KvReg_WriteDWord(CRegistry* self, LPCSTR name, DWORD v) { return self->Write(name, v); }
BOOL KV_THISCALL KvReg_WriteRect(CRegistry* self, LPCSTR name, const RECT* v) {
    return WriteGuarded(self, name, v);
}

}  // extern "C"
