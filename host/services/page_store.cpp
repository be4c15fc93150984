/*
 * Keeps page data in a map under a type and key, and offers saving, measuring and loading through
 * the data table. A page asks for the size first, then loads into a buffer of its own.
 */
#include "host/services/page_store.h"

#include <plinth/host/data_table.h>

#include <util/fixed_text.h>

namespace host {

PageStore::PageStore(SampleHost& host) {
    // Null data deletes the entry, while an empty string is stored as one.
    HOST_OFFER(host, _IDataInterface, SaveWebData, [this](long type, const wchar_t* key, const wchar_t* data) {
        if (data)
            entries[{type, key}] = data;
        else
            entries.erase({type, key});
        return OBJR_OK;
    });
    HOST_OFFER(host, _IDataInterface, GetWebDataSize, [this](long type, const wchar_t* key, long* size) {
        const auto entry = entries.find({type, key});
        if (entry == entries.end())
            return OBJR_ERROR;
        *size = static_cast<long>(entry->second.size());
        return OBJR_OK;
    });
    // Sizes leave out the terminator, so for a size of 5 the data buffer must hold 6 characters.
    // The tag's size is its whole room.
    HOST_OFFER(host, _IDataInterface, LoadWebData,
               [this](long type, const wchar_t* key, wchar_t* tag, long* tagSize, wchar_t* data, long* size) {
                   const auto entry = entries.find({type, key});
                   if (entry == entries.end())
                       return OBJR_ERROR;
                   *tagSize = static_cast<long>(util::CopyCut({tag, static_cast<size_t>(*tagSize)}, kTag));
                   *size = static_cast<long>(util::CopyCut({data, static_cast<size_t>(*size) + 1}, entry->second));
                   return OBJR_OK;
               });
}

} // namespace host
