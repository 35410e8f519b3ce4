#include "files/system_calls_win32.h"

#include <cerrno>

#include <shellapi.h>
#include <shobjidl.h>

#include "files/fault_point.h"

// The shell's moves to the Recycle Bin, behind the wrappers of
// system_calls_win32.h.
namespace files::sys {

namespace {

int Errno_Of_Result(HRESULT result)
{
    if (result == E_NOTIMPL || result == REGDB_E_CLASSNOTREG || result == E_NOINTERFACE)
        return ENOSYS;
    if (HRESULT_FACILITY(result) == FACILITY_WIN32)
        return Errno_Of(HRESULT_CODE(result));
    return EIO;
}

// Holds COM for the length of one call, on a thread that may already have it
// (the window's thread has Qt's): each successful start is ended.
class Com_Use
{
public:
    Com_Use() : started_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~Com_Use()
    {
        if (started_)
            ::CoUninitialize();
    }
    Com_Use(const Com_Use &) = delete;
    Com_Use &operator=(const Com_Use &) = delete;

private:
    bool started_;
};

template <typename Interface> class Com_Pointer
{
public:
    Com_Pointer() = default;
    ~Com_Pointer()
    {
        if (pointer_)
            pointer_->Release();
    }
    Com_Pointer(const Com_Pointer &) = delete;
    Com_Pointer &operator=(const Com_Pointer &) = delete;
    Interface *operator->() const { return pointer_; }
    Interface *Get() const { return pointer_; }
    void **Out() { return reinterpret_cast<void **>(&pointer_); }

private:
    Interface *pointer_ = nullptr;
};

// Hears of the one deletion: refuses it when the shell would not recycle
// the file (it would delete it for good), and keeps where the bin put it.
class Recycle_Sink : public IFileOperationProgressSink
{
public:
    HRESULT refused = S_OK;  // set when the shell was stopped from deleting for good
    HRESULT result = E_FAIL; // the deletion's own result
    std::wstring recycled;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void **object) override
    {
        if (id == IID_IUnknown || id == IID_IFileOperationProgressSink) {
            *object = static_cast<IFileOperationProgressSink *>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the caller's stack, for the call alone.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE PreDeleteItem(DWORD flags, IShellItem *) override
    {
        if (flags & TSF_DELETE_RECYCLE_IF_POSSIBLE)
            return S_OK;
        refused = HRESULT_FROM_WIN32(ERROR_CANCELLED);
        return refused;
    }
    HRESULT STDMETHODCALLTYPE PostDeleteItem(DWORD, IShellItem *, HRESULT deleted, IShellItem *created) override
    {
        result = deleted;
        PWSTR path = nullptr;
        if (SUCCEEDED(deleted) && created && SUCCEEDED(created->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
            recycled = path;
            ::CoTaskMemFree(path);
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE StartOperations() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE FinishOperations(HRESULT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PreRenameItem(DWORD, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostRenameItem(DWORD, IShellItem *, LPCWSTR, HRESULT, IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreMoveItem(DWORD, IShellItem *, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostMoveItem(DWORD, IShellItem *, IShellItem *, LPCWSTR, HRESULT,
                                           IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreCopyItem(DWORD, IShellItem *, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostCopyItem(DWORD, IShellItem *, IShellItem *, LPCWSTR, HRESULT,
                                           IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE PreNewItem(DWORD, IShellItem *, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PostNewItem(DWORD, IShellItem *, LPCWSTR, LPCWSTR, DWORD, HRESULT,
                                          IShellItem *) override
    {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE UpdateProgress(UINT, UINT) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResetTimer() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE PauseTimer() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ResumeTimer() override { return S_OK; }
};

constexpr DWORD Quiet_Flags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT | FOF_NOCONFIRMMKDIR;

int Failed_With(HRESULT result)
{
    errno = Errno_Of_Result(result);
    return -1;
}

} // namespace

int Recycle(const char *path, std::string &recycled)
{
    if (QUARVEL_FAILS_NOW(Trash))
        return -1;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return -1;
    const Com_Use com;
    Com_Pointer<IFileOperation> operation;
    HRESULT result = ::CoCreateInstance(CLSID_FileOperation, nullptr, CLSCTX_ALL, IID_IFileOperation,
                                        operation.Out());
    if (SUCCEEDED(result))
        result = operation->SetOperationFlags(FOF_ALLOWUNDO | Quiet_Flags | FOFX_RECYCLEONDELETE
                                              | FOFX_EARLYFAILURE);
    if (FAILED(result)) {
        errno = ENOSYS;
        return -1;
    }
    Com_Pointer<IShellItem> item;
    result = ::SHCreateItemFromParsingName(wide.c_str(), nullptr, IID_IShellItem, item.Out());
    if (FAILED(result))
        return Failed_With(result);
    Recycle_Sink sink;
    DWORD cookie = 0;
    result = operation->Advise(&sink, &cookie);
    if (SUCCEEDED(result))
        result = operation->DeleteItem(item.Get(), nullptr);
    if (SUCCEEDED(result))
        result = operation->PerformOperations();
    if (cookie != 0)
        operation->Unadvise(cookie);
    if (FAILED(sink.refused)) {
        errno = ENOTSUP;
        return -1;
    }
    if (FAILED(result) || FAILED(sink.result))
        return Failed_With(FAILED(result) ? result : sink.result);
    // Gone from its place, and the shell told no place in the bin: as a
    // shell that cannot report, the older call's way is left to the caller.
    if (sink.recycled.empty() || !Utf8_Name(sink.recycled.c_str(), recycled)) {
        recycled.clear();
        return 0;
    }
    return 0;
}

int Recycle_With_Old_Shell(const char *path)
{
    if (QUARVEL_FAILS_NOW(Trash))
        return -1;
    std::wstring wide;
    if (!Wide_Path(path, wide))
        return -1;
    // The shell takes a list of names, each ended by a NUL, the list by one
    // more; and no long form.
    if (wide.rfind(L"\\\\?\\", 0) == 0)
        wide.erase(0, 4);
    wide.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = wide.c_str();
    // A file the bin cannot take would be deleted for good: the shell asks
    // first, and the answer no leaves it.
    operation.fFlags = FOF_ALLOWUNDO | FOF_WANTNUKEWARNING | Quiet_Flags;
    const int result = ::SHFileOperationW(&operation);
    if (operation.fAnyOperationsAborted) {
        errno = ENOTSUP;
        return -1;
    }
    if (result != 0) {
        // Its results are Win32 errors for most failures, and its own
        // numbers (0x71 to 0x10000) for the rest.
        errno = result < 0x71 ? Errno_Of(static_cast<DWORD>(result)) : EIO;
        return -1;
    }
    return 0;
}

} // namespace files::sys
