/*
 * Builds a structured storage file in memory by giving the system's storage code a growing byte
 * array to use as its disk. MakeCompoundFile owns that array, WriteStorage creates the one stream
 * in it, and the finished bytes are copied out. The storage and stream objects live only inside
 * WriteStorage, so they are released before the copy is made. A failed system call leaves as an
 * exception through Check.
 */
#include <util/formats/compound_file.h>

#include <classlib/base.h>
#include <util/formats/binary.h>

#include <ole2.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstring>

namespace util {
namespace {

using Microsoft::WRL::ComPtr;

// CreateStream accepts only exclusive sharing, so the same mode serves the file and its stream.
constexpr DWORD kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

void Check(HRESULT result) {
    Require(SUCCEEDED(result), "structured storage failed");
}

// Bytes in memory that read as zero wherever nothing was written. The system's lock bytes over a global block grow
// it without clearing, and some storage implementations leave unused directory entries unwritten, so the file would
// carry stale memory that strict readers reject.
class ZeroFilledBytes final : public ILockBytes {
public:
    const std::string& Bytes() const { return m_bytes; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_ILockBytes)) {
            *object = static_cast<ILockBytes*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the stack of its one user, which outlives every storage over it.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    // Frees nothing at zero. The count starts at one for the owner on the stack, so balanced calls
    // never get that far.
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }

    HRESULT STDMETHODCALLTYPE ReadAt(ULARGE_INTEGER offset, void* buffer, ULONG count, ULONG* read) override {
        // A read at or past the end succeeds with no bytes, and one that crosses the end is cut
        // short: with 1000 bytes held, 512 wanted at offset 768 give 232.
        const ULONG done = offset.QuadPart >= m_bytes.size()
                               ? 0
                               : static_cast<ULONG>(std::min<ULONGLONG>(count, m_bytes.size() - offset.QuadPart));
        if (done != 0)
            std::memcpy(buffer, m_bytes.data() + offset.QuadPart, done);
        if (read != nullptr)
            *read = done;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE WriteAt(ULARGE_INTEGER offset, const void* buffer, ULONG count, ULONG* written) override {
        if (written != nullptr)
            *written = 0;
        const ULONGLONG end = offset.QuadPart + count;
        // The first test catches a sum that wrapped around 64 bits. A refusal comes before the
        // resize and leaves the bytes as they were.
        if (end < offset.QuadPart || end > kLargest)
            return STG_E_MEDIUMFULL;
        if (end > m_bytes.size())
            m_bytes.resize(static_cast<size_t>(end)); // resize clears what it adds
        if (count != 0)
            std::memcpy(m_bytes.data() + offset.QuadPart, buffer, count);
        if (written != nullptr)
            *written = count;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Flush() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override {
        if (size.QuadPart > kLargest)
            return STG_E_MEDIUMFULL;
        m_bytes.resize(static_cast<size_t>(size.QuadPart));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Stat(STATSTG* status, DWORD) override {
        if (status == nullptr)
            return E_POINTER;
        *status = {};
        // The name stays null from the clearing above, so the caller has none to free.
        status->type = STGTY_LOCKBYTES;
        status->cbSize.QuadPart = m_bytes.size();
        status->grfLocksSupported = LOCK_EXCLUSIVE;
        return S_OK;
    }

private:
    // The highest signed 32-bit number, so the casts to size_t lose nothing even in a 32-bit
    // build.
    static constexpr ULONGLONG kLargest = 0x7FFFFFFF;
    std::string m_bytes;
    ULONG m_references = 1;
};

void WriteStorage(ILockBytes* memory, const wchar_t* streamName, std::string_view content) {
    ComPtr<IStorage> storage;
    Check(StgCreateDocfileOnILockBytes(memory, kCreate, 0, storage.GetAddressOf()));
    ComPtr<IStream> stream;
    Check(storage->CreateStream(streamName, kCreate, 0, 0, stream.GetAddressOf()));
    Check(stream->Write(content.data(), Narrow<ULONG>(content.size()), nullptr));
    stream.Reset();
    // Without STGM_TRANSACTED the storage works in direct mode, where a commit serves to flush
    // buffers into the lock bytes.
    Check(storage->Commit(STGC_DEFAULT));
}

} // namespace

std::string MakeCompoundFile(const wchar_t* streamName, std::string_view content) {
    ZeroFilledBytes memory;
    WriteStorage(&memory, streamName, content);
    return memory.Bytes();
}

} // namespace util
