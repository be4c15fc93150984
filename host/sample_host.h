// A small but complete host for the library: its service tables, over services that keep everything in memory.
#pragma once

#include "host/tables.h"

#include <plinth/config/config_table.h>
#include <plinth/fieldfmt/field_table.h>
#include <plinth/frame.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

// Offers a slot: HOST_OFFER(host, _IDataInterface, IsHoliday, [this](auto* date, auto* key) { ... });
// The table and slot name a member, which parentheses would break.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define HOST_OFFER(host, Table, slot, ...) (host).Offer<&Table::slot>(#slot, __VA_ARGS__)

namespace host {

// What the sub-table words of a hollow table hold.
enum class SubTables { Empty, Absent };

struct HostOptions {
    // Holds the configuration folders; ends in a backslash.
    std::wstring folder;
    // Keeps what the host is asked, for somebody to look at.
    bool recording = false;
    // Without them, timers tick only when they are fired.
    bool realTimers = true;
};

// A part of the host. Its constructor takes the SampleHost and offers the slots and commands that it answers.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;
};

// There is one at a time. Making it initialises the library and its configuration service.
class SampleHost {
public:
    static constexpr const wchar_t* kUserName = L"demo";

    explicit SampleHost(HostOptions options);
    SampleHost(const SampleHost&) = delete;
    SampleHost& operator=(const SampleHost&) = delete;
    ~SampleHost();

    const HostOptions& Options() const { return m_options; }
    std::wstring OwnFolder() const { return m_options.folder + L"own\\"; }
    std::wstring SystemFolder() const { return m_options.folder + L"system\\"; }
    std::wstring UserFolder() const { return m_options.folder + L"users\\" + kUserName + L"\\"; }

    // The library's own tables.
    static _IConfigFuncs& Config();
    static _ICalcuFieldFuns& Fields();
    // Starts the configuration service afresh, which makes it read the files again.
    void InitConfig() const;

    // The service of that type, which is started on first use.
    template <class S>
    S& Get() {
        Service*& service = m_serviceByType[typeid(S)];
        if (!service) {
            auto started = std::make_unique<S>(*this);
            service = m_services.emplace_back(std::move(started)).get();
        }
        return static_cast<S&>(*service);
    }

    template <class Table>
    void Publish() {
        m_tables[Table::kModuleId] = &table<Table>;
    }

    template <auto Member>
    void Offer(const char* name, typename Slot<Member>::Handler handler) {
        Slot<Member>::name = name;
        Slot<Member>::Install();
        Replace<Member>(std::move(handler));
        m_slotResets.push_back([] { Slot<Member>::handler = nullptr; });
    }

    // Adds an entry to a service's record of what it was asked, if the host is recording.
    template <class Entry>
    void Record(std::vector<Entry>& record, std::type_identity_t<Entry> entry) const {
        if (m_options.recording)
            record.push_back(std::move(entry));
    }

    // From here on: watching the host, and making it misbehave.

    template <auto Member>
    void Replace(typename Slot<Member>::Handler handler) {
        Slot<Member>::handler = std::move(handler);
    }

    // Shows `spy` the arguments of each call before the slot's handler runs.
    template <auto Member, class Watcher>
    void Spy(Watcher spy) {
        Replace<Member>([spy, handler = Slot<Member>::handler](auto... args) mutable {
            spy(args...);
            return handler(args...);
        });
    }

    template <auto Member>
    void Fail(std::remove_const_t<decltype(Slot<Member>::kFailure)> answer = Slot<Member>::kFailure) {
        Replace<Member>([answer](auto...) { return answer; });
    }

    // Makes the resolver give this answer, and no table, for the module; the function objects forget theirs.
    void Withdraw(DWORD moduleId, long answer = OBJR_FAILED);
    // Makes the resolver answer 1 with a table of the module that has its size word and no slot at all: a host that
    // offers none of its services. Its sub-tables are as hollow, or missing.
    void Hollow(DWORD moduleId, SubTables subTables = SubTables::Empty);
    // Makes the resolver throw when it is asked for the module.
    void ThrowFor(DWORD moduleId);
    void Restore(DWORD moduleId);

    // Runs `hook` after each slot has answered and before its answer reaches the library, as a host does whose answer
    // goes on to close a window or delete an object. An empty hook ends that.
    void OnAnswer(std::function<void(std::string_view slotName)> hook) { m_onAnswer = std::move(hook); }

    // Makes the nth call from now fail, whichever slot it is for, or the resolver.
    void FailNthCall(size_t n) { m_failingCall = m_callCount + n; }
    size_t CallCount() const { return m_callCount; }
    // The names of the slots called, in order.
    std::vector<std::string>& Calls() { return m_calls; }
    size_t CallsTo(std::string_view slotName) const;

private:
    friend bool AdmitCall(const char* slotName);
    friend void NoteAnswer(const char* slotName);
    static long Resolve(DWORD moduleId, void** table);

    HostOptions m_options;
    std::map<DWORD, void*> m_tables;
    std::map<DWORD, long> m_withdrawn;
    std::map<DWORD, void*> m_hollow;
    std::set<DWORD> m_throwing;
    std::vector<std::unique_ptr<Service>> m_services;
    std::map<std::type_index, Service*> m_serviceByType;
    std::vector<void (*)()> m_slotResets;
    std::vector<std::string> m_calls;
    std::function<void(std::string_view slotName)> m_onAnswer;
    size_t m_callCount = 0;
    size_t m_failingCall = 0;
};

// Starts every service of the sample host.
void StartServices(SampleHost& host);

} // namespace host
