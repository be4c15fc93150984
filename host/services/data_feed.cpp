#include "host/services/data_feed.h"

#include <plinth/funcobj/function_obj_ex.h>

#include <limits>

namespace host {

DataFeed::DataFeed(SampleHost& host) : m_host(host), m_loop(host.Get<MessageLoop>()) {
    host.Publish<_IDataInterface>();

    HOST_OFFER(host, _IDataInterface, GetInfo,
               [this](DWORD command, void* query) { return Run(m_queries, command, query); });
    HOST_OFFER(host, _IDataInterface, DoInfoCmd, [this](DWORD command, void* record) {
        m_host.Record(commands, command);
        return Run(m_commands, command, record);
    });
    HOST_OFFER(host, _IDataInterface, PrepareData,
               [this](WORD dataType, void* request) { return Book(dataType, request); });
    // The sample market answers at once and keeps nothing per request, so there is nothing to take back.
    HOST_OFFER(host, _IDataInterface, CancelPrepareData, [](auto...) { return OBJR_OK; });
    HOST_OFFER(host, _IDataInterface, DeleteData, [](auto...) { return OBJR_OK; });

    HOST_OFFER(host, _IObjFactoryFuncs, RegisterWebCtrl, [this](CFunctionObj* process) {
        Subscribe(process);
        return OBJR_OK;
    });
    HOST_OFFER(host, _IObjFactoryFuncs, UnregisterWebCtrl, [this](CFunctionObj* process) {
        Unsubscribe(process);
        return OBJR_OK;
    });
}

long DataFeed::Run(const Handlers& handlers, DWORD command, void* record) {
    const auto handler = handlers.find(command);
    return handler == handlers.end() ? OBJR_NOTSUPPORTED : handler->second(record);
}

WORD DataFeed::NextRequestNumber() {
    m_lastNumber = static_cast<WORD>(m_lastNumber % std::numeric_limits<WORD>::max() + 1);
    return m_lastNumber;
}

long DataFeed::Book(WORD dataType, void* request) {
    const WORD number = NextRequestNumber();
    m_host.Record(requests, {dataType, number});
    if (const auto handler = m_requests.find(dataType); handler != m_requests.end())
        handler->second(request, number);
    return number;
}

void DataFeed::Deliver(const void* reply) {
    for (CFunctionObj* subscriber : std::set(m_subscribers)) {
        if (m_subscribers.contains(subscriber) && CFunctionObjEx::IsFuncObj(subscriber))
            subscriber->OnDataPrepared(reply);
    }
}

} // namespace host
