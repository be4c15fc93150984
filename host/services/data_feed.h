// The data table's requests and information commands: hands each to the service that answers it, and delivers replies.
#pragma once

#include "host/services/message_loop.h"

#include <plinth/funcobj/function_obj.h>
#include <plinth/host/data_replies.h>
#include <plinth/host/data_table.h>

#include <algorithm>
#include <set>
#include <span>

namespace host {

class DataFeed : public Service {
public:
    explicit DataFeed(SampleHost& host);

    // What GetInfo and DoInfoCmd do for a command: `handler` takes the Record and answers the result.
    template <class Record, class Handler>
    void OnQuery(DWORD command, Handler handler) {
        m_queries[command] = [handler](void* record) mutable { return handler(*static_cast<Record*>(record)); };
    }
    template <class Record, class Handler>
    void OnCommand(DWORD command, Handler handler) {
        m_commands[command] = [handler](void* record) mutable { return handler(*static_cast<Record*>(record)); };
    }
    template <class Handler>
    void OnBareCommand(DWORD command, Handler handler) {
        m_commands[command] = [handler](void*) mutable { return handler(); };
    }
    // What PrepareData does for a data type: `handler` takes the Record and the request's number.
    template <class Record, class Handler>
    void OnRequest(WORD dataType, Handler handler) {
        m_requests[dataType] = [handler](void* record, WORD number) mutable {
            handler(*static_cast<Record*>(record), number);
        };
    }

    void FailQuery(DWORD command, long answer = OBJR_ERROR) {
        m_queries[command] = [answer](void*) { return answer; };
    }
    void FailCommand(DWORD command, long answer = OBJR_ERROR) {
        m_commands[command] = [answer](void*) { return answer; };
    }

    WORD NextRequestNumber();

    // Replies go to every subscriber. Page bridges subscribe by registering with the host.
    void Subscribe(CFunctionObj* object) { m_subscribers.insert(object); }
    void Unsubscribe(CFunctionObj* object) { m_subscribers.erase(object); }
    const std::set<CFunctionObj*>& Subscribers() const { return m_subscribers; }

    template <class Record>
    void ReplyNow(const Record& reply) {
        Deliver(&reply);
    }
    template <class Record>
    void ReplyLater(const Record& reply) {
        m_loop.Later([this, reply] { Deliver(&reply); });
    }

    struct Request {
        WORD dataType;
        WORD number;
    };
    std::vector<Request> requests;
    std::vector<DWORD> commands; // Of DoInfoCmd.

private:
    using Handlers = std::map<DWORD, std::function<long(void*)>>;

    static long Run(const Handlers& handlers, DWORD command, void* record);
    long Book(WORD dataType, void* request);
    void Deliver(const void* reply);

    SampleHost& m_host;
    MessageLoop& m_loop;
    Handlers m_queries;
    Handlers m_commands;
    std::map<WORD, std::function<void(void*, WORD)>> m_requests;
    std::set<CFunctionObj*> m_subscribers;
    WORD m_lastNumber = 0;
};

// The first step of a list: stores how many items there are.
template <class Query, class Items>
long AnswerCount(Query& query, const Items& items) {
    query.count = static_cast<decltype(query.count)>(std::size(items));
    return OBJR_OK;
}

// The second step: copies as many items as the record has room for, and stores how many that were.
template <class Record, class Items>
long AnswerItems(Record& record, const Items& items) {
    const auto count = std::clamp<long long>(record.count, 0, std::ssize(items));
    std::copy_n(std::begin(items), count, record.items);
    record.count = static_cast<decltype(record.count)>(count);
    return OBJR_OK;
}

} // namespace host
