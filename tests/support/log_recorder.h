// Catches the diagnostic log.
#pragma once

#include <util/log.h>

#include <vector>

namespace test {

// Keeps the lines that are written while it lives.
class LogRecorder {
public:
    LogRecorder() : m_previous(util::SetLogSink([this](const util::LogLine& line) { m_lines.push_back(line); })) {}
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { util::SetLogSink(std::move(m_previous)); }

    const std::vector<util::LogLine>& Lines() const { return m_lines; }

    std::vector<std::wstring> Texts() const {
        std::vector<std::wstring> texts;
        for (const util::LogLine& line : m_lines)
            texts.push_back(line.text);
        return texts;
    }

private:
    std::vector<util::LogLine> m_lines;
    util::LogSink m_previous;
};

} // namespace test
