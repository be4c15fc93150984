#include <util/formats/compound_file.h>

#include <classlib/base.h>
#include <util/formats/binary.h>

#include <ole2.h>
#include <wrl/client.h>

namespace util {
namespace {

using Microsoft::WRL::ComPtr;

constexpr DWORD kCreate = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

void Check(HRESULT result) {
    Require(SUCCEEDED(result), "structured storage failed");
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
    ComPtr<ILockBytes> memory;
    Check(CreateILockBytesOnHGlobal(nullptr, TRUE, memory.GetAddressOf()));
    WriteStorage(memory.Get(), streamName, content);

    STATSTG status{};
    Check(memory->Stat(&status, STATFLAG_NONAME));
    std::string file(static_cast<size_t>(status.cbSize.QuadPart), '\0');
    ULONG read = 0;
    Check(memory->ReadAt({}, file.data(), Narrow<ULONG>(file.size()), &read));
    return file;
}

} // namespace util
