#include <util/formats/compound_file.h>

#include <util/formats/binary.h>

#include <classlib/base.h>

#include <objbase.h>
#include <ole2.h>
#include <wrl/client.h>

namespace util {
namespace {

using Microsoft::WRL::ComPtr;

constexpr DWORD kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;
constexpr DWORD kRead = STGM_READ | STGM_SHARE_EXCLUSIVE;

void Check(HRESULT result) {
    Require(SUCCEEDED(result), "structured storage failed");
}

ComPtr<ILockBytes> MemoryFile() {
    ComPtr<ILockBytes> memory;
    Check(CreateILockBytesOnHGlobal(nullptr, TRUE, memory.GetAddressOf()));
    return memory;
}

template <class Object>
ULONGLONG SizeOf(const ComPtr<Object>& object) {
    STATSTG status{};
    Check(object->Stat(&status, STATFLAG_NONAME));
    return status.cbSize.QuadPart;
}

void WriteStorage(ILockBytes* memory, const wchar_t* streamName, std::string_view content) {
    ComPtr<IStorage> storage;
    Check(StgCreateDocfileOnILockBytes(memory, kCreate, 0, storage.GetAddressOf()));
    ComPtr<IStream> stream;
    Check(storage->CreateStream(streamName, kCreate, 0, 0, stream.GetAddressOf()));
    Check(stream->Write(content.data(), Narrow<ULONG>(content.size()), nullptr));
    stream.Reset();
    Check(storage->Commit(STGC_DEFAULT));
}

} // namespace

std::string MakeCompoundFile(const wchar_t* streamName, std::string_view content) {
    const ComPtr<ILockBytes> memory = MemoryFile();
    WriteStorage(memory.Get(), streamName, content);
    std::string file(static_cast<size_t>(SizeOf(memory)), '\0');
    ULONG read = 0;
    Check(memory->ReadAt({}, file.data(), Narrow<ULONG>(file.size()), &read));
    return file;
}

std::string ReadCompoundStream(std::string_view file, const wchar_t* streamName) {
    const ComPtr<ILockBytes> memory = MemoryFile();
    Check(memory->WriteAt({}, file.data(), Narrow<ULONG>(file.size()), nullptr));
    ComPtr<IStorage> storage;
    Check(StgOpenStorageOnILockBytes(memory.Get(), nullptr, kRead, nullptr, 0, storage.GetAddressOf()));
    ComPtr<IStream> stream;
    Check(storage->OpenStream(streamName, nullptr, kRead, 0, stream.GetAddressOf()));
    const ULONGLONG size = SizeOf(stream);
    Require(size <= file.size(), "a stream longer than its file");
    std::string content(static_cast<size_t>(size), '\0');
    ULONG read = 0;
    Check(stream->Read(content.data(), static_cast<ULONG>(size), &read));
    Require(read == size, "cut short");
    return content;
}

} // namespace util
