#pragma once
// A FILE* over a growing memory buffer: writers that print to a stream
// build their text here first and hand it on only when it is complete.

#include <cstdio>
#include <cstdlib>
#include <string>

class MemoryStream {
public:
    MemoryStream() : m_file(open_memstream(&m_buffer, &m_size)) {}
    ~MemoryStream() {
        if (m_file) std::fclose(m_file);
        std::free(m_buffer);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    FILE* File() const { return m_file; }
    bool Ok() const { return m_file && !std::ferror(m_file); }
    std::string Text() {
        if (!m_file) return {};
        std::fflush(m_file);
        return std::string(m_buffer ? m_buffer : "", m_size);
    }

private:
    char* m_buffer = nullptr;
    size_t m_size = 0;
    FILE* m_file;
};

